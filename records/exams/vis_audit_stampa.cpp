// The bookmark values of the AUDIT documents (29 AUDIT, 30 AUDIT-C, and within 74); the
// answers print from the module's field table.
#include "records/exams/vis_audit.h"

#include "core/base/interruttori.h"
#include "core/base/orologio.h"
#include "core/identity/impostazioni_installazione.h"
#include "core/identity/ricerche.h"
#include "records/exams/esamestampa.h"
#include "records/exams/questionario_stampa.h"
#include "records/exams/stampa_visita.h"

namespace vorkan::records {

using namespace core;

namespace {

// Whether the employee had, on the visit's day at the same company, a drug test and an
// AUDIT, by the descriptions of the visits' exam types.
void EsamiDelGiorno(TR_Visita &visita, bool &narcotest, bool &audit, Database *db)
{
    // The range starts and ends on the visit's own date, so it covers that single day, and nothing
    // in the filter leaves out the visit being printed: its own exam type counts too.
    TFiltroVisita f;
    f.SetCOD_AZI(visita.GetCOD_AZI());
    f.SetCOD_DIP(visita.GetCOD_DIP());
    f.SetDAT_VIS_DA(visita.GetDAT_VIS());
    f.SetDAT_VIS_A(visita.GetDAT_VIS());
    TRL_Visita visite(db);
    // When the load fails the flags keep the values the caller gave them, which is why the caller
    // sets both to false first.
    if (!visite.Carica(f, {}, false, false))
        return;
    for (int i = 0; i < visite.Conta(); ++i) {
        // Upper case makes the search ignore how the description was typed. One visit can set both
        // flags: "Narcotest urine e Audit-C" contains both words, and AUDIT-C counts as an AUDIT.
        const QString esame = visite.Elemento(i)->GetEsame()->GetDESCRIZ().toUpper();
        narcotest = narcotest || esame.contains(u"NARCOTEST URINE"_qs);
        audit = audit || esame.contains(u"AUDIT"_qs);
    }
}

} // namespace

void TR_Vis_Audit::ValoriStampa(const QString &suffisso, bool comuneDottore, QStringList &righe)
{
    // With suffix "_AC", riga("mansione", v) appends "mansione_AC=" followed by v; the lines built
    // without this helper keep their bare key.
    const auto riga = [&](const char *chiave, const QString &valore) {
        righe << QString::fromLatin1(chiave) + suffisso + u'=' + valore;
    };
    Database *db = GetDatabase();

    // Each document names the answers' boxes with its own suffix.
    QStringList campi;
    RigheCampi(campi, *this, Campi());
    // The suffix goes in before the first equals sign, the end of the key, so an equals sign
    // inside the value is left alone: "chiave=a=b" becomes "chiave_AC=a=b".
    for (QString &r : campi)
        r.insert(r.indexOf(u'='), suffisso);
    righe << campi;

    TR_Visita *visita = GetVisita();
    // A missing visit shows as code 0, not as a null pointer; everything read from the visit below
    // depends on this flag.
    const bool conVisita = visita->GetCOD_VIS() != 0;
    // The sum runs over all ten answers for both documents; in an AUDIT-C the questions left
    // unanswered add no points.
    const int punteggio = PunteggioAudit();
    QString interpretazione;
    // The visit's exam type, not the suffix, picks the thresholds: 4 points from a woman are
    // positive for AUDIT-C but negative for the full AUDIT. Without a visit the score prints with
    // no interpretation.
    if (conVisita)
        InterpretaPunteggioAudit(punteggio, visita->GetCOD_DIP(), visita->EsamePrevedeAUDITC(),
                                 visita->EsamePrevedeAUDIT(), interpretazione, db);
    riga("punteggio_audit", QString::number(punteggio) + u' ' + interpretazione);
    const int clinico = PunteggioAuditClinico();
    QString interpretazioneClinica;
    InterpretaPunteggioAuditClinico(clinico, interpretazioneClinica);
    riga("punteggio_audit_clinico", QString::number(clinico) + u' ' + interpretazioneClinica);

    const std::unique_ptr<TRL_Azienda> aziende = AziendaStampa(m_COD_AZI, db);
    // This pointer belongs to the list above, which must therefore outlive its last use in the
    // place of the visit.
    TR_Azienda *azienda = aziende ? aziende->GetCorrente() : nullptr;
    const QString nomeAzienda = azienda ? azienda->GetNOM_AZI() : QString();
    if (azienda)
        riga("nome_azienda", nomeAzienda);

    // These stay empty when the visit or the employee is missing; their suffixed lines are then
    // skipped, while the fixed lines at the end are still written with empty values.
    QString nascita, mansione, luogo;
    if (conVisita) {
        riga("data_visita", DataDocumento(visita->GetDAT_VIS()));
        const std::unique_ptr<TRL_Dipendente> dipendenti = DipendenteStampa(visita->GetCOD_DIP(), db);
        if (TR_Dipendente *d = dipendenti ? dipendenti->GetCorrente() : nullptr) {
            // The history entry is the one valid on the visit's date, so reprinting an old visit
            // shows the job held then.
            TR_Dip_Storico *storico = d->GetStoricoAllaData(visita->GetDAT_VIS());
            nascita = TestoNascitaDipendente(*d);
            riga("dati_dipendente", TestoResidenzaDipendente(*d, *storico));
            mansione = storico->GetDescrizioniMansioni();
            riga("mansione", mansione);
            bool conLuogo = true;
            if (comuneDottore) {
                const DatiTitolare titolare = ImpostazioniInstallazione::Leggi().Titolare();
                luogo = titolare.comune + u" ("_qs + titolare.provincia + u") "_qs + titolare.indirizzo;
            } else {
                // The site is the company's: without the company there is no place.
                const std::unique_ptr<TRL_Reparto> reparti = RepartoStampa(d->GetCOD_REP(), db);
                conLuogo = reparti && azienda;
                if (conLuogo)
                    luogo = LuogoStabilimento(*azienda, reparti->GetCorrente()->GetCOD_STA());
            }
            if (conLuogo)
                riga("luogo_visita", luogo);
        }
    }

    const DatiIntestatario intestatario = GetDatiIntestatario(true);
    riga("nomedottore", intestatario.nome);
    riga("specializzazione", intestatario.qualifica);
    riga("secondariga", intestatario.secondaRiga);

    if (IsClienteTarsavi()) {
        bool narcotest = false, audit = false;
        if (conVisita)
            EsamiDelGiorno(*visita, narcotest, audit, db);
        // Both lines are written even without a match, with an empty value in place of the X.
        riga("presenteNarcotest", narcotest ? u"X"_qs : QString());
        riga("presenteAudit", audit ? u"X"_qs : QString());
    }

    const QString firmatario = conVisita ? visita->GetFIRMA().trimmed() : QString();
    const QString firma = conVisita ? FirmaTitolata(*visita, firmatario) : u"Dr. "_qs;
    riga("firmadottore", firma);

    // These keys carry no suffix, so calling the method twice on the same list, once for each
    // suffix, repeats them.
    righe << RigaIntestazione(intestatario) << u"datiDipendente="_qs + nascita << u"datiDitta="_qs + nomeAzienda
          << u"datiMansione="_qs + mansione
          << u"dataLuogoVisita="_qs + DataEmissioneStampa(conVisita ? visita->GetDAT_VIS() : QDate()) + u' ' + luogo
          << u"firma="_qs + firma << RigaImmagineFirma(u"immagineFirmaDottore="_qs, firmatario);
}

} // namespace vorkan::records
