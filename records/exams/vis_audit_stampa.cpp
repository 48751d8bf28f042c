// The bookmark values of the AUDIT documents (29 AUDIT, 30 AUDIT-C, and within 74).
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

// The marker keys of each answer, 1 first, in the order of the print.
struct Marcatori {
    int TR_Vis_Audit::*risposta;
    const char *chiavi[5];
};

// Whether the employee had, on the visit's day at the same company, a drug test and an
// AUDIT, by the descriptions of the visits' exam types.
void EsamiDelGiorno(TR_Visita &visita, bool &narcotest, bool &audit, Database *db)
{
    TFiltroVisita f;
    f.SetCOD_AZI(visita.GetCOD_AZI());
    f.SetCOD_DIP(visita.GetCOD_DIP());
    f.SetDAT_VIS_DA(visita.GetDAT_VIS());
    f.SetDAT_VIS_A(visita.GetDAT_VIS());
    TRL_Visita visite(db);
    if (!visite.Carica(f, {}, false, false))
        return;
    for (int i = 0; i < visite.Conta(); ++i) {
        const QString esame = visite.Elemento(i)->GetEsame()->GetDESCRIZ().toUpper();
        narcotest = narcotest || esame.contains(u"NARCOTEST URINE"_qs);
        audit = audit || esame.contains(u"AUDIT"_qs);
    }
}

} // namespace

void TR_Vis_Audit::ValoriStampa(const QString &suffisso, bool comuneDottore, QStringList &righe)
{
    static const Marcatori kMarcatori[] = {
        {&TR_Vis_Audit::m_FRQ_CON,
         {"frq_con_mai", "frq_con_1_mese", "frq_con_2_4_mese", "frq_con_2_3_settimana", "frq_con_4_settimana"}},
        {&TR_Vis_Audit::m_FRQ_GIO, {"frq_gio_1_2", "frq_gio_3_4", "frq_gio_5_6", "frq_gio_7_9", "frq_gio_10"}},
        {&TR_Vis_Audit::m_FRQ_SEI,
         {"frq_sei_mai", "frq_sei_meno_1_mese", "frq_sei_1_mese", "frq_sei_1_settimana", "frq_sei_ogni_gg"}},
        {&TR_Vis_Audit::m_FRQ_NON_SME,
         {"frq_sme_mai", "frq_sme_meno_1_mese", "frq_sme_1_mese", "frq_sme_1_settimana", "frq_sme_ogni_gg"}},
        {&TR_Vis_Audit::m_FRQ_NON_NOR,
         {"frq_nor_mai", "frq_nor_meno_1_mese", "frq_nor_1_mese", "frq_nor_1_settimana", "frq_nor_ogni_gg"}},
        {&TR_Vis_Audit::m_FRQ_BER_MAT,
         {"frq_mat_mai", "frq_mat_meno_1_mese", "frq_mat_1_mese", "frq_mat_1_settimana", "frq_mat_ogni_gg"}},
        {&TR_Vis_Audit::m_FRQ_SEN_COL,
         {"frq_sen_col_mai", "frq_sen_col_meno_1_mese", "frq_sen_col_1_mese", "frq_sen_col_1_settimana",
          "frq_sen_col_ogni_gg"}},
        {&TR_Vis_Audit::m_FRQ_NON_RIC,
         {"frq_non_ric_mai", "frq_non_ric_meno_1_mese", "frq_non_ric_1_mese", "frq_non_ric_1_settimana",
          "frq_non_ric_ogni_gg"}},
        {&TR_Vis_Audit::m_FAT_MAL, {"fat_mal_no", "fat_mal_si_no_ult_anno", "fat_mal_si_ult_anno"}},
        {&TR_Vis_Audit::m_SUG_SMT, {"sug_smt_no", "sug_smt_si_no_ult_anno", "sug_smt_si_ult_anno"}},
        {&TR_Vis_Audit::m_ARR_CON, {"arr_con_assente", "arr_con_lieve", "arr_con_moderato", "arr_con_severp"}},
        {&TR_Vis_Audit::m_VAS_CUT, {"vas_cut_assente", "vas_cut_lieve", "vas_cut_moderato", "vas_cut_severo"}},
        {&TR_Vis_Audit::m_TRE_MAN, {"tre_man_assente", "tre_man_lieve", "tre_man_moderato", "tre_man_severo"}},
        {&TR_Vis_Audit::m_TRE_LIN, {"tre_lin_assente", "tre_lin_lieve", "tre_lin_moderato", "tre_lin_severo"}},
        {&TR_Vis_Audit::m_EPATOME, {"epatome_assente", "epatome_lieve", "epatome_moderato", "epatome_severo"}},
        {&TR_Vis_Audit::m_LIV_GAM, {"liv_gam_bas_nor", "liv_gam_doppio_nor"}},
    };
    const auto riga = [&](const char *chiave, const QString &valore) {
        righe << QString::fromLatin1(chiave) + suffisso + u'=' + valore;
    };
    Database *db = GetDatabase();

    for (const Marcatori &m : kMarcatori) {
        const int risposta = this->*m.risposta;
        if (risposta >= 1 && risposta <= 5 && m.chiavi[risposta - 1])
            riga(m.chiavi[risposta - 1], u"X"_qs);
    }
    if (!m_NOT_AUD.isEmpty())
        riga("note_audit", m_NOT_AUD);

    TR_Visita *visita = GetVisita();
    const bool conVisita = visita->GetCOD_VIS() != 0;
    const int punteggio = PunteggioAudit();
    QString interpretazione;
    if (conVisita)
        InterpretaPunteggioAudit(punteggio, visita->GetCOD_DIP(), visita->EsamePrevedeAUDITC(),
                                 visita->EsamePrevedeAUDIT(), interpretazione, db);
    riga("punteggio_audit", QString::number(punteggio) + u' ' + interpretazione);
    const int clinico = PunteggioAuditClinico();
    QString interpretazioneClinica;
    InterpretaPunteggioAuditClinico(clinico, interpretazioneClinica);
    riga("punteggio_audit_clinico", QString::number(clinico) + u' ' + interpretazioneClinica);

    const std::unique_ptr<TRL_Azienda> aziende = AziendaStampa(m_COD_AZI, db);
    TR_Azienda *azienda = aziende ? aziende->GetCorrente() : nullptr;
    const QString nomeAzienda = azienda ? azienda->GetNOM_AZI() : QString();
    if (azienda)
        riga("nome_azienda", nomeAzienda);

    QString nascita, mansione, luogo;
    if (conVisita) {
        riga("data_visita", DataDocumento(visita->GetDAT_VIS()));
        const std::unique_ptr<TRL_Dipendente> dipendenti = DipendenteStampa(visita->GetCOD_DIP(), db);
        if (TR_Dipendente *d = dipendenti ? dipendenti->GetCorrente() : nullptr) {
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
        riga("presenteNarcotest", narcotest ? u"X"_qs : QString());
        riga("presenteAudit", audit ? u"X"_qs : QString());
    }

    const QString firmatario = conVisita ? visita->GetFIRMA().trimmed() : QString();
    const QString firma = conVisita ? FirmaTitolata(*visita, firmatario) : u"Dr. "_qs;
    riga("firmadottore", firma);

    righe << RigaIntestazione(intestatario) << u"datiDipendente="_qs + nascita << u"datiDitta="_qs + nomeAzienda
          << u"datiMansione="_qs + mansione
          << u"dataLuogoVisita="_qs + DataEmissioneStampa(conVisita ? visita->GetDAT_VIS() : QDate()) + u' ' + luogo
          << u"firma="_qs + firma << RigaImmagineFirma(u"immagineFirmaDottore="_qs, firmatario);
}

} // namespace vorkan::records
