// The bookmark values of the emergency-staff visit and questionnaire (document 81), whose
// template carries the doctor, town, date and signature three times.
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

// Both keys of a tick box, the ticked one with "X".
void Coppia(QStringList &righe, const QString &no, const QString &si, int risposta)
{
    RigaStampa(righe, no, risposta == 2 ? u"X"_qs : QString());
    RigaStampa(righe, si, risposta == 1 ? u"X"_qs : QString());
}

// Street, then the postcode, the town and the province in parentheses, each when set.
QString IndirizzoStabilimento(const TR_Azi_Stabilimento &s)
{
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

void TR_Vis_Questionario_AGE::ValoriStampa(bool comuneDottore, QStringList &righe)
{
    Database *db = GetDatabase();
    TR_Visita *visita = GetVisita();
    const bool conVisita = visita->GetCOD_VIS() != 0;
    // Each read only from a row found: a code of 0 reads nothing.
    const std::unique_ptr<TRL_Dipendente> dipendenti = DipendenteStampa(conVisita ? visita->GetCOD_DIP() : 0, db);
    TR_Dipendente *d = dipendenti ? dipendenti->GetCorrente() : nullptr;
    const std::unique_ptr<TRL_Azienda> aziende = AziendaStampa(d ? d->GetCOD_AZI() : 0, db);
    const TR_Azienda *azienda = aziende ? aziende->GetCorrente() : nullptr;
    const std::unique_ptr<TRL_Reparto> reparti = RepartoStampa(d ? d->GetCOD_REP() : 0, db);
    const TR_Reparto *reparto = reparti ? reparti->GetCorrente() : nullptr;
    const std::unique_ptr<TRL_Azi_Stabilimento> stabilimenti = StabilimentoStampa(reparto ? reparto->GetCOD_STA() : 0,
                                                                                  db);
    const TR_Azi_Stabilimento *stabilimento = stabilimenti ? stabilimenti->GetCorrente() : nullptr;

    QString mansione;
    if (d) {
        TR_Dip_Storico *storico = d->GetStoricoAllaData(Oggi());
        if (storico)
            mansione = storico->GetDescrizioniMansioni() + storico->GetULT_DES_MAN();
    }
    const DatiIntestatario intestatario = GetDatiIntestatario(true);
    const QString firma = conVisita ? visita->GetFIRMA().trimmed() : QString();
    const QString nominativo = d ? d->GetCOGNOME() + u' ' + d->GetNOME() : QString();
    const QString dataVisita = conVisita ? DataDocumento(visita->GetDAT_VIS()) : QString();
    const QString comune = conVisita ? ComuneEmissione(comuneDottore, d) : QString();
    const QString nomeAzienda = azienda ? azienda->GetNOM_AZI() : QString();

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
    RigaStampa(righe, u"altezza"_qs, QString::number(m_ALTEZZA));
    RigaStampa(righe, u"peso"_qs, QString::number(m_PESO));
    RigaStampa(righe, u"preMin"_qs, QString::number(m_PRE_MIN));
    RigaStampa(righe, u"preMax"_qs, QString::number(m_PRE_MAX));
    RigaStampa(righe, u"frequenza"_qs, QString::number(m_FREQUENZA));
    RigaStampa(righe, u"anamnesi"_qs, m_ANAMNESI);
    RigaStampa(righe, u"ecg"_qs, m_ECG);
    RigaStampa(righe, u"glicemia"_qs, QString::number(m_GLICEMIA));
    RigaStampa(righe, u"noteGlicemia"_qs, m_NOT_GLICE);
    RigaStampa(righe, u"idoneo"_qs, m_IDONEO == 1 ? u"X"_qs : QString());
    RigaStampa(righe, u"nonIdoneo"_qs, m_IDONEO == 2 ? u"X"_qs : QString());
    RigaStampa(righe, u"comuneVisita1"_qs, comune);
    RigaStampa(righe, u"dataVisita1"_qs, dataVisita);
    RigaStampa(righe, u"firmaDottore1"_qs, firma);
    Coppia(righe, u"maiSveNo"_qs, u"maiSveSi"_qs, m_MAI_SVE);
    Coppia(righe, u"proSanNo"_qs, u"proSanSi"_qs, m_PRO_VSA);
    Coppia(righe, u"preEmeNo"_qs, u"preEmeSi"_qs, m_PRE_EMA);
    Coppia(righe, u"avuProNo"_qs, u"avuProSi"_qs, m_PRO_EMA);
    RigaStampa(righe, u"qualiPro"_qs, m_DES_PEA);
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
    RigaStampa(righe, u"provinciaNascitaDipendente"_qs,
               d && !d->GetPRO_NAS().isEmpty() ? u"("_qs + d->GetPRO_NAS() + u')' : QString());
    RigaStampa(righe, u"dataNascitaDipendente"_qs, d ? DataDocumento(d->GetDAT_NAS()) : QString());
    RigaStampa(righe, u"mansione"_qs, mansione);
    RigaStampa(righe, u"mansioneDipendente"_qs, mansione);
    RigaStampa(righe, u"reparto"_qs, reparto ? reparto->GetDES_REP() : QString());
    RigaStampa(righe, u"dataVisita4"_qs, dataVisita);
    RigaStampa(righe, u"statoIdoneita"_qs,
               m_IDONEO == 1 ? u"IDONEO"_qs : (m_IDONEO == 2 ? u"NON IDONEO"_qs : QString()));
    RigaStampa(righe, u"comuneVisita3"_qs, comune);
    RigaStampa(righe, u"dataVisita3"_qs, dataVisita);
    RigaStampa(righe, u"firmaDottore3"_qs, firma);
    RigaStampa(righe, u"dataTrasmissioneDipendente"_qs, dataVisita);
    RigaStampa(righe, u"dataTrasmissioneDatoreLavoro"_qs, dataVisita);
}

} // namespace vorkan::records
