// The bookmark values of the nasal-disorders questionnaire (document 36).
#include "records/exams/vis_dis_nasali.h"

#include "core/base/date.h"
#include "core/base/orologio.h"
#include "core/identity/interruttori_installazione.h"
#include "core/identity/ricerche.h"
#include "records/employee_visit/visita.h"
#include "records/exams/esamestampa.h"
#include "records/exams/questionario_stampa.h"

namespace vorkan::records {

using namespace core;

namespace {

// The NO/SI pair of a three-state answer: only the ticked key.
void Risposta(QStringList &righe, const QString &prefisso, int risposta)
{
    if (risposta == 2)
        righe << prefisso + u"NO=X"_qs;
    else if (risposta == 1)
        righe << prefisso + u"SI=X"_qs;
}

// A side-coded answer: its text always, then NO, or SI with one side or both.
void Lateralita(QStringList &righe, const QString &prefisso, int codice, const QString &tempo)
{
    RigaStampa(righe, prefisso + u"Tempo"_qs, tempo);
    if (codice == 3) {
        righe << prefisso + u"NO=X"_qs;
    } else if (codice == 1 || codice == 2) {
        righe << prefisso + u"SI=X"_qs;
        righe << prefisso + (codice == 1 ? u"Monolaterale=X"_qs : u"Bilaterale=X"_qs);
    }
}

} // namespace

void TR_Vis_Dis_Nasali::ValoriStampa(bool comuneDottore, QStringList &righe, bool completo)
{
    Database *db = GetDatabase();
    const std::unique_ptr<TRL_Azienda> azienda = AziendaStampa(m_COD_AZI, db);
    TR_Visita *visita = GetVisita();
    const bool conVisita = visita->GetCOD_VIS() != 0;
    const QDate dataVisita = conVisita ? visita->GetDAT_VIS() : QDate();
    // A visit not found has no employee: its code 0 reads nothing.
    const std::unique_ptr<TRL_Dipendente> dipendente = DipendenteStampa(conVisita ? visita->GetCOD_DIP() : 0, db);
    TR_Dipendente *d = dipendente ? dipendente->GetCorrente() : nullptr;
    QString cognome, nome, eta, comune;
    if (conVisita) {
        if (d) {
            cognome = d->GetCOGNOME();
            nome = d->GetNOME();
            if (!IsDataZero(d->GetDAT_NAS()))
                eta = QString::number(CalcolaAnniTraDate(d->GetDAT_NAS(), dataVisita));
        }
        comune = ComuneEmissione(comuneDottore, d);
    }
    const DatiIntestatario intestatario = GetDatiIntestatario(false);
    const QString firma = conVisita ? visita->GetFIRMA().trimmed() : QString();

    if (!IsDataZero(dataVisita))
        RigaStampa(righe, u"data_visita"_qs, DataDocumento(dataVisita));
    RigaStampa(righe, u"nome_ditta"_qs, azienda ? azienda->GetCorrente()->GetNOM_AZI() : QString());
    RigaStampa(righe, u"cognome_dipendente"_qs, cognome);
    RigaStampa(righe, u"nome_dipendente"_qs, nome);
    RigaStampa(righe, u"eta_dipendente"_qs, eta);
    RigaStampa(righe, u"datiDipendente"_qs, cognome + u' ' + nome + u" (età "_qs + eta + u')');
    RigaStampa(righe, u"nomedottore"_qs, intestatario.nome);
    RigaStampa(righe, u"secondariga"_qs, intestatario.secondaRiga);
    RigaStampa(righe, u"specializzazione"_qs, intestatario.qualifica);
    RigaStampa(righe, u"firmadottore"_qs, core::TitolaDottore(firma, u"Dr. "_qs));
    if (m_INT_CHI_ANN != 0)
        RigaStampa(righe, u"interventichirurgiciAnno"_qs, QString::number(m_INT_CHI_ANN));
    Risposta(righe, u"interventichirurgici"_qs, m_INT_CHI_NAS);
    if (m_TRA_NAS_ANN != 0)
        RigaStampa(righe, u"trauminasaliAnno"_qs, QString::number(m_TRA_NAS_ANN));
    Risposta(righe, u"trauminasali"_qs, m_TRA_NAS_INT);
    RigaStampa(righe, u"utilizzafarmaciTempo"_qs, m_UTI_FAR_TEM);
    Risposta(righe, u"utilizzafarmaci"_qs, m_UTI_FAR_NAS);
    Lateralita(righe, u"perditenaso"_qs, m_PER_SAN_NAS, m_PER_SAN_TEM);
    Lateralita(righe, u"respirabene"_qs, m_RES_BEN_NAS, m_RES_BEN_TEM);
    Lateralita(righe, u"sentiremenoodori"_qs, m_SEN_MEN_ODO, m_SEN_MEN_TEM);
    Lateralita(righe, u"sentireformicolii"_qs, m_SEN_FORMICO, m_SEN_FOR_TEM);
    RigaStampa(righe, u"tumefazionegengiveTempo"_qs, m_TUM_GEN_TEM);
    Risposta(righe, u"tumefazionegengive"_qs, m_TUM_GEN_SUP);
    RigaStampa(righe, u"malditestafrontaleTempo"_qs, m_MAL_TES_TEM);
    Risposta(righe, u"malditestafrontale"_qs, m_MAL_TES_FRO);
    RigaStampa(righe, u"noteQDN"_qs, m_NOTE);
    RigaStampa(righe, u"comuneStampa"_qs, comune);
    if (!completo)
        return;
    righe << RigaImmagineFirma(u"immagineFirmaDottore="_qs, firma);
    AggiungiRigaLogo(righe);
    RigaStampa(righe, u"mansioneDipendente"_qs, conVisita ? visita->GetDescrizioneMansioni() : QString());
    RigaStampa(righe, u"dataLuogoVisita"_qs, comune + u' ' + DataEmissioneStampa(dataVisita));
    righe << RigaIntestazione(GetDatiIntestatario(true));
}

} // namespace vorkan::records
