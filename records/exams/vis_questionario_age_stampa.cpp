// The bookmark values of the emergency-staff visit and questionnaire (document 81), whose
// template carries the doctor, town, date and signature three times; the fields print from
// the module's field table.
#include "records/exams/vis_questionario_age.h"

#include "core/base/date.h"
#include "core/base/orologio.h"
#include "core/identity/ricerche.h"
#include "records/company/dipstorico.h"
#include "records/employee_visit/visita.h"
#include "records/exams/questionario_stampa.h"

namespace vorkan::records {

using namespace core;

namespace {

// Street, then the postcode, the town and the province in parentheses, each when set.
QString IndirizzoStabilimento(const TR_Azi_Stabilimento &s)
{
    // Example: street "Via Roma 1", postcode "00100", town "Roma" and province "RM" give "Via Roma
    // 1 00100 Roma (RM)"; without a province the line ends at the town, with no empty parentheses.
    QString riga = s.GetIND_STA();
    if (!s.GetCAP_STA().isEmpty())
        riga += u' ' + s.GetCAP_STA();
    if (!s.GetCOM_STA().isEmpty())
        riga += u' ' + s.GetCOM_STA();
    if (!s.GetPRO_STA().isEmpty())
        riga += u" ("_qs + s.GetPRO_STA() + u')';
    return riga;
}

} // namespace

// Works in two steps: first it reads the chain from visit to employee, from employee to company
// and department, and from department to site; then it appends the lines in a fixed order. A link
// that is missing passes code 0 to the next read, so whatever hangs on it comes out empty and the
// rest still prints.
void TR_Vis_Questionario_AGE::ValoriStampa(bool comuneDottore, QStringList &righe)
{
    Database *db = GetDatabase();
    TR_Visita *visita = GetVisita();
    // A visit with code 0 counts as absent: employee, signature, date and town of issue are then
    // all left empty.
    const bool conVisita = visita->GetCOD_VIS() != 0;
    // Each read only from a row found: a code of 0 reads nothing.
    const std::unique_ptr<TRL_Dipendente> dipendenti = DipendenteStampa(conVisita ? visita->GetCOD_DIP() : 0, db);
    // The lists stay in locals to the end of the method because the records used below are plain
    // pointers obtained from them.
    TR_Dipendente *d = dipendenti ? dipendenti->GetCorrente() : nullptr;
    // The company is the one on the employee's row, not this record's own m_COD_AZI.
    const std::unique_ptr<TRL_Azienda> aziende = AziendaStampa(d ? d->GetCOD_AZI() : 0, db);
    const TR_Azienda *azienda = aziende ? aziende->GetCorrente() : nullptr;
    const std::unique_ptr<TRL_Reparto> reparti = RepartoStampa(d ? d->GetCOD_REP() : 0, db);
    const TR_Reparto *reparto = reparti ? reparti->GetCorrente() : nullptr;
    // The site is reached only through the department, so an employee without a readable
    // department prints no site, even when the company was found.
    const std::unique_ptr<TRL_Azi_Stabilimento> stabilimenti = StabilimentoStampa(reparto ? reparto->GetCOD_STA() : 0,
                                                                                  db);
    const TR_Azi_Stabilimento *stabilimento = stabilimenti ? stabilimenti->GetCorrente() : nullptr;

    QString mansione;
    if (d) {
        // The job is looked up at today's date, not at the visit's; with no history row for today
        // it stays empty.
        TR_Dip_Storico *storico = d->GetStoricoAllaData(Oggi());
        if (storico)
            mansione = storico->GetDescrizioniMansioni() + storico->GetULT_DES_MAN();
    }
    const DatiIntestatario intestatario = GetDatiIntestatario(true);
    const QString firma = conVisita ? visita->GetFIRMA().trimmed() : QString();
    const QString nominativo = d ? d->GetCOGNOME() + u' ' + d->GetNOME() : QString();
    const QString dataVisita = conVisita ? DataDocumento(visita->GetDAT_VIS()) : QString();
    // The employee can be null here even when the visit exists, so ComuneEmissione has to accept a
    // null pointer.
    const QString comune = conVisita ? ComuneEmissione(comuneDottore, d) : QString();
    const QString nomeAzienda = azienda ? azienda->GetNOM_AZI() : QString();

    // The digit completes the key, for example "nomeDottore" and "2" give "nomeDottore2". All
    // three names are appended before the first qualification.
    for (const char16_t *n : {u"1", u"2", u"3"})
        RigaStampa(righe, u"nomeDottore"_qs + QString::fromUtf16(n), intestatario.nome);
    for (const char16_t *n : {u"1", u"2", u"3"})
        RigaStampa(righe, u"specializzazione"_qs + QString::fromUtf16(n), intestatario.qualifica);
    for (const char16_t *n : {u"1", u"2", u"3"})
        RigaStampa(righe, u"secondaRiga"_qs + QString::fromUtf16(n), intestatario.secondaRiga);
    RigaStampa(righe, u"nomeAzienda1"_qs, nomeAzienda);
    RigaStampa(righe, u"nomeAzienda2"_qs, nomeAzienda);
    RigaStampa(righe, u"nominativoDipendente1"_qs, nominativo);
    RigaStampa(righe, u"nominativoDipendente2"_qs, nominativo);
    // PrimaDomandaStampata ends this range and starts the next one, so the two calls split Campi()
    // at place 10 around the first signature. Moving a field across that place in the table moves
    // it to the other side of the signature.
    RigheCampi(righe, *this, Campi(), 0, PrimaDomandaStampata);
    RigaStampa(righe, u"comuneVisita1"_qs, comune);
    RigaStampa(righe, u"dataVisita1"_qs, dataVisita);
    RigaStampa(righe, u"firmaDottore1"_qs, firma);
    RigheCampi(righe, *this, Campi(), PrimaDomandaStampata, kOltreUltimoPosto);
    RigaStampa(righe, u"comuneVisita2"_qs, comune);
    RigaStampa(righe, u"dataVisita2"_qs, dataVisita);
    RigaStampa(righe, u"firmaDottore2"_qs, firma);
    RigaStampa(righe, u"indirizzoSedeLegale"_qs, azienda ? azienda->GetIND_LEG() : QString());
    RigaStampa(righe, u"capSedeLegale"_qs, azienda ? azienda->GetCAP_LEG() : QString());
    RigaStampa(righe, u"cittaSedeLegale"_qs, azienda ? azienda->GetCOM_LEG() : QString());
    RigaStampa(righe, u"provinciaSedeLegale"_qs, azienda ? azienda->GetPRO_LEG() : QString());
    RigaStampa(righe, u"nomeStabilimento"_qs, stabilimento ? stabilimento->GetDES_STA() : QString());
    RigaStampa(righe, u"indirizzoStabilimento"_qs, stabilimento ? IndirizzoStabilimento(*stabilimento) : QString());
    RigaStampa(righe, u"nominativoDipendente3"_qs, nominativo);
    RigaStampa(righe, u"comuneDiNascitaDipendente"_qs, d ? d->GetCOM_NAS() : QString());
    // The parentheses belong to the value, "RM" becoming "(RM)", so the empty case is tested first
    // to avoid printing "()".
    RigaStampa(righe, u"provinciaNascitaDipendente"_qs,
               d && !d->GetPRO_NAS().isEmpty() ? u"("_qs + d->GetPRO_NAS() + u')' : QString());
    RigaStampa(righe, u"dataNascitaDipendente"_qs, d ? DataDocumento(d->GetDAT_NAS()) : QString());
    RigaStampa(righe, u"mansione"_qs, mansione);
    RigaStampa(righe, u"mansioneDipendente"_qs, mansione);
    RigaStampa(righe, u"reparto"_qs, reparto ? reparto->GetDES_REP() : QString());
    RigaStampa(righe, u"dataVisita4"_qs, dataVisita);
    // Only 1 and 2 print a judgement; 0, not judged, and any other value give an empty text.
    RigaStampa(righe, u"statoIdoneita"_qs,
               m_IDONEO == 1 ? u"IDONEO"_qs : (m_IDONEO == 2 ? u"NON IDONEO"_qs : QString()));
    RigaStampa(righe, u"comuneVisita3"_qs, comune);
    RigaStampa(righe, u"dataVisita3"_qs, dataVisita);
    RigaStampa(righe, u"firmaDottore3"_qs, firma);
    // Both transmission dates repeat the visit's date; the record has no date of its own for them.
    RigaStampa(righe, u"dataTrasmissioneDipendente"_qs, dataVisita);
    RigaStampa(righe, u"dataTrasmissioneDatoreLavoro"_qs, dataVisita);
}

} // namespace vorkan::records
