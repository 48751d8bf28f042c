#include "forms/visit/mappecampivisita.h"

#include "forms/visit/mappecampivisita_righe.h"
#include "records/exams/vis_ceca.h"
#include "records/exams/vis_covid.h"
#include "records/exams/vis_dis_nasali.h"
#include "records/exams/vis_matricewest.h"
#include "records/exams/vis_quelavnot.h"
#include "records/exams/vis_questionario_age.h"
#include "records/exams/vis_sonno_osas.h"
#include "records/exams/vis_vestibolare.h"

#include <deque>
#include <string>

namespace vorkan::forms {

void AggiungiCampiModuli(std::vector<CampoVisita> &c)
{
    using namespace righecampi;
    constexpr const char16_t *SPI = u"VIS_SPIRO";
    constexpr const char16_t *TDR = u"VIS_TEST_DROGHE";
    constexpr const char16_t *VDT = u"VIS_QUE_VDT";
    constexpr const char16_t *RIE = u"VIS_RIE_TRA";

    // The names the rows build from parts, kept for the table's lifetime (a deque never moves them).
    static std::deque<std::u16string> nomi;
    const auto nome = [](std::u16string testo) { return nomi.emplace_back(std::move(testo)).c_str(); };

    // Audiometry: the 32 thresholds, air right and left by frequency, then bone.
    for (const auto &[via, suffisso] : {std::pair{u"_Aereo", u""}, {u"_Osseo", u"O"}}) {
        int n = 1;
        for (const char16_t *hz : {u"250", u"500", u"1000", u"2000", u"3000", u"4000", u"6000", u"8000"}) {
            for (const auto &[lato, lettera] : {std::pair{u"Dx", u"DD"}, {u"Sx", u"DS"}})
                c.push_back(C(G::Audio, AUO, nome(lettera + std::u16string(suffisso) + char16_t(u'0' + n)), R::Testo,
                              nome(u"MLE_Hz" + std::u16string(hz) + lato + via)));
            ++n;
        }
    }

    c.insert(c.end(), {
        S(G::Audio, AUO, u"MER", u"MLE_MerluzziDx", u"Merluzzi destro"),
        S(G::Audio, AUO, u"MERS", u"MLE_MerluzziSx", u"Merluzzi sinistro"),
        C(G::Audio, AUO, u"MERLUZZI", R::Testo, u"MLE_MerluzziGen"),
        C(G::Audio, AUO, u"AMBIENTE", R::Codice, u"MLCB_Ambiente"),
        P(G::Audio, AUO, u"RAFFREDDORE", R::RadioSiNo, u"MLRB_RaffreddoreSi", u"MLRB_RaffreddoreNo"),
        B(G::Audio, AUO, u"TAPPO_CERUME", R::CaselleLettere,
          {u"MLChB_TappoCerumeSiDx", u"MLChB_TappoCerumeSiSx", u"MLChB_TappoCerumeNo", nullptr}),
        C(G::Audio, AUO, u"DIAGN", R::Testo, u"MLM_AudioDiagnosi"),
        C(G::Audio, AUO, u"ALB_BEA", R::Intero, u"MLE_AlbBea"),
        C(G::Audio, AUO, u"MPB_DX", R::Testo, u"MLE_MPBDx"),
        C(G::Audio, AUO, u"MPB_SX", R::Testo, u"MLE_MPBSx"),
        C(G::Audio, AUO, u"RIP_ACU", R::Codice, u"MLCB_RipostoAcustico"),
        C(G::Audio, AUO, u"ORE_RIP_ACU", R::Intero, u"MLE_OreRipAcu"),
        C(G::Audio, AUO, u"VA_VO", R::Casella10, u"MLCHB_VaVo"),
        C(G::Audio, AUO, u"RSM_RIS", R::Codice, u"MLCB_RisAudioRsm"),

        // The audiological questionnaire.
        P(G::SchedaAudiologica, AUO, u"ESP_FRU", R::Coppia, u"MLChB_EspFru_SI", u"MLChB_EspFru_NO"),
        P(G::SchedaAudiologica, AUO, u"SOF_OTI", R::Coppia, u"MLChB_SofOti_SI", u"MLChB_SofOti_NO"),
        B(G::SchedaAudiologica, AUO, u"SOT_DOV", R::Lato,
          {u"MLChB_SotDov_DX", u"MLChB_SotDov_SX", u"MLChB_SotDov_NR", nullptr}),
        C(G::SchedaAudiologica, AUO, u"SOT_ETA", R::Intero, u"MLE_SotEta"),
        P(G::SchedaAudiologica, AUO, u"INT_CHI", R::Coppia, u"MLChB_IntChi_SI", u"MLChB_IntChi_NO"),
        P(G::SchedaAudiologica, AUO, u"TRA_CRA", R::Coppia, u"MLChB_TraCra_SI", u"MLChB_TraCra_NO"),
        P(G::SchedaAudiologica, AUO, u"MAL_ORE", R::Coppia, u"MLChB_MalOre_SI", u"MLChB_MalOre_NO"),
        C(G::SchedaAudiologica, AUO, u"MAL_QUA", R::TestoTrim, u"MLE_MalQua"),
        P(G::SchedaAudiologica, AUO, u"UFD_STR", R::Coppia, u"MLChB_UfdStr_SI", u"MLChB_UfdStr_NO"),
        P(G::SchedaAudiologica, AUO, u"UFD_CHI", R::Coppia, u"MLChB_UfdChi_SI", u"MLChB_UfdChi_NO"),
        P(G::SchedaAudiologica, AUO, u"UFD_AAM", R::Coppia, u"MLChB_UfdAam_SI", u"MLChB_UfdAam_NO"),
        P(G::SchedaAudiologica, AUO, u"UFD_SAL", R::Coppia, u"MLChB_UfdSal_SI", u"MLChB_UfdSal_NO"),
        P(G::SchedaAudiologica, AUO, u"UFD_DIU", R::Coppia, u"MLChB_UfdDiu_SI", u"MLChB_UfdDiu_NO"),
        P(G::SchedaAudiologica, AUO, u"ESP_AGO", R::Coppia, u"MlChB_EspAgo_SI", u"MlChB_EspAgo_NO"),
        B(G::SchedaAudiologica, AUO, u"USA_INS", R::Scelta,
          {u"MLChB_UsaIns_Mai", u"MLChB_UsaIns_Sal", u"MLChB_UsaIns_Sem", nullptr}, {1, 2, 3, 0}),
        B(G::SchedaAudiologica, AUO, u"USA_CUF", R::Scelta,
          {u"MLChB_UsaCuf_Mai", u"MLChB_UsaCuf_Sal", u"MLChB_UsaCuf_Sem", nullptr}, {1, 2, 3, 0}),
        B(G::SchedaAudiologica, AUO, u"SEC_UDI", R::UditoRiferito,
          {u"MLChB_SelUdi_Nor", u"MLChB_SelUdi_RidDx", u"MLChB_SelUdi_RidSx", nullptr}),
        C(G::SchedaAudiologica, AUO, u"TEM_CAL", R::TestoTrim, u"MLE_TemCal"),
        B(G::SchedaAudiologica, AUO, u"CAL_INS", R::Scelta, {u"MlChB_CalIns_Len", u"MlChB_CalIns_Bru", nullptr, nullptr},
          {1, 2, 0, 0}),
        B(G::SchedaAudiologica, AUO, u"RON_SIB", R::Scelta,
          {u"MLChB_RonSub_Mai", u"MLChB_RonSub_Sal", u"MLChB_RonSub_Sem", nullptr}, {1, 2, 3, 0}),
        B(G::SchedaAudiologica, AUO, u"RON_QUA", R::Scelta,
          {u"MLChB_RonQua_FinLav", u"MLChB_RonQua_DurLav", u"MLChB_RonQua_SenLav", nullptr}, {1, 2, 3, 0}),
        C(G::SchedaAudiologica, AUO, u"ALT_DIS", R::TestoTrim, u"MLE_AltDis"),
        C(G::SchedaAudiologica, AUO, u"NOT_SCA", R::TestoTrim, u"MLM_NotSca"),
    });

    // Spirometry: the measured and predicted values, the outcome, height and weight.
    for (const char16_t *colonna :
         {u"M_FVC_M", u"M_FVC_T", u"M_FEV1_M", u"M_FEV1_T", u"FVC_M", u"FVC_T", u"FEV1_FVC_M", u"FEV1_FVC_T", u"PEF_M",
          u"PEF_T", u"PEF_2575_M", u"PEF_2575_T", u"FEF_25_M", u"FEF_25_T", u"FEF_50_M", u"FEF_50_T", u"FEF_75_M",
          u"FEF_75_T"}) {
        c.push_back(C(G::Spirometria, SPI, colonna, R::Testo, nome(u"MLE_" + std::u16string(colonna))));
    }
    c.insert(c.end(), {
        C(G::Spirometria, SPI, u"ESITO", R::Codice, u"MLCB_EsitoSpiro"),
        C(G::Spirometria, SPI, u"ALTEZZA", R::InteroMostratoAParte, u"MLE_AltezzaAudio"),
        C(G::Spirometria, SPI, u"PESO", R::InteroMostratoAParte, u"MLE_PesoAudio"),

        // The urine drug test (its substance grid is the window's own) and the visit's hour.
        C(G::TestDroghe, TDR, u"QT_URINA", R::Intero, u"MLE_QtUrina"),
        C(G::TestDroghe, VIS, u"ORA_VIS", R::SoloMostrato, u"L_Ora"),
        C(G::TestDroghe, TDR, u"FARMACI", R::Testo, u"MLM_FarmaciSettPrec"),
        C(G::TestDroghe, TDR, u"DICHIAR", R::Testo, u"MLM_Dichiarazioni"),
        C(G::TestDroghe, TDR, u"MAN_DRO", R::Codice, u"MLCB_MansioneDroghe"),

        // The toxicology visit: what the worker reports.
        C(G::VisMedDroghe, VMD, u"PS_ACC", R::Casella12, u"MLChB_AccessiPS"),
        C(G::VisMedDroghe, VMD, u"PS_MOT", R::Testo, u"MLM_Motivi"),
        C(G::VisMedDroghe, VMD, u"RICOVERI", R::Testo, u"MLM_Ricoveri"),
        C(G::VisMedDroghe, VMD, u"ASS_MAL", R::Testo, u"MLM_AssMal"),
        C(G::VisMedDroghe, VMD, u"INFORT", R::Testo, u"MLM_Infortuni"),
        C(G::VisMedDroghe, VMD, u"RIT_PAT", R::Testo, u"MLM_RitPat"),
        C(G::VisMedDroghe, VMD, u"DOC_SAN", R::Testo, u"MLM_DocSan"),
        C(G::VisMedDroghe, VMD, u"SEGNAL", R::Testo, u"MLM_Segnalazioni"),
    });
    // Symptoms, notes and therapy, then the signs; each box Box 1/2.
    for (const auto &[controllo, colonna] :
         {std::pair{u"MLChB_Nausea", u"NAUSEA"}, {u"MLChB_Vomito", u"VOMITO"}, {u"MLChB_Insonnia", u"INSONN"},
          {u"MlCHB_Sonnolenza", u"SONNOL"}, {u"MLChB_Ansia", u"ANSIA"}, {u"MLChB_Agitazione", u"AGITAZ"},
          {u"MLChB_Tabagismo", u"TABAGI"}, {u"MLChB_Sudorazione", u"SUDORA"}, {u"MLChB_Orripilazione", u"ORRIPI"},
          {u"MLChB_Appetito", u"APPETI"}, {u"MLChB_TurbeMnesiche", u"TUR_MNE"}, {u"MLChB_PercezioniColori", u"PER_COL"},
          {u"MLCHB_IgienePersonale", u"IGI_PER"}, {u"MLChB_ApneeNotturne", u"APN_NOT"}})
        c.push_back(C(G::VisMedDroghe, VMD, colonna, R::Casella12, controllo));
    c.push_back(C(G::VisMedDroghe, VMD, u"NOT_VMT", R::Testo, u"MLM_NoteVMT"));
    c.push_back(C(G::VisMedDroghe, VMD, u"TER_FAR", R::Testo, u"MLM_TerPsico"));
    for (const auto &[controllo, colonna] :
         {std::pair{u"MLCHB_PresenzaPilifera", u"PRE_PIL"}, {u"MLChB_MucosaIperemica", u"MUC_IPE"},
          {u"MLChB_PerforazioneSetto", u"PER_SET"}, {u"MLChB_Alitosi", u"ALITOSI"},
          {u"MLChB_CicatriciNonCh", u"CIC_N_C"}, {u"MLChB_UstioniBruciature", u"UST_BRU"},
          {u"MLChB_Venipuntura", u"VENIPUN"}, {u"MLChB_Tatuaggi", u"TATOO"}, {u"MLChB_Piercing", u"PIERCIN"},
          {u"MLChB_SpiderNevi", u"SPI_NEV"}, {u"MLChB_PupilleReagenti", u"PUP_REA"}, {u"MLChB_Isocoriche", u"ISOCORI"},
          {u"MLChB_Anisocoriche", u"ANISOCO"}, {u"MLChB_Miosi", u"MIOSI"}, {u"MLChB_Midriasi", u"MIDRIAS"},
          {u"MLChB_IperemiaConguintivele", u"IPE_CON"}})
        c.push_back(C(G::VisMedDroghe, VMD, colonna, R::Casella12, controllo));

    // Nasal disorders: the years and durations beside the answers.
    AggiungiCampiTabella<records::TR_Vis_Dis_Nasali>(c, G::DisNasali,
                                                     {records::VideoCampo::Intero, records::VideoCampo::TestoTalQuale});

    c.insert(c.end(), {
        // Display-screen work (the symptom grids are the window's own).
        C(G::QuestionarioVDT, VDT, u"PIE_BEN", R::Casella, u"MLChB_AttualePienoBenessere"),
        C(G::QuestionarioVDT, VDT, u"NOTE", R::TestoTrim, u"MLM_NoteQuestVDT"),
        C(G::QuestionarioVDT, VDT, u"VIS_LND", R::Intero, u"MLE_VisLonNatDx"),
        C(G::QuestionarioVDT, VDT, u"VIS_LLD", R::Intero, u"MLE_VisLonLenDx"),
        C(G::QuestionarioVDT, VDT, u"VIS_LNS", R::Intero, u"MLE_VisLonNatSx"),
        C(G::QuestionarioVDT, VDT, u"VIS_LLS", R::Intero, u"MLE_VisLonLenSx"),
        C(G::QuestionarioVDT, VDT, u"VIS_VND", R::Intero, u"MLE_VisVicNatDx"),
        C(G::QuestionarioVDT, VDT, u"VIS_VLD", R::Intero, u"MLE_VisVicLenDx"),
        C(G::QuestionarioVDT, VDT, u"VIS_VNS", R::Intero, u"MLE_VisVicNatSx"),
        C(G::QuestionarioVDT, VDT, u"VIS_VLS", R::Intero, u"MLE_VisVicLenSx"),
        C(G::QuestionarioVDT, VDT, u"MOT_OCU", R::Testo, u"MLE_MotOcu"),
        C(G::QuestionarioVDT, VDT, u"COT_LSL", R::Testo, u"MLE_CovTesLonSenzaLenti"),
        C(G::QuestionarioVDT, VDT, u"COT_LCL", R::Testo, u"MLE_CovTesLonConLenti"),
        C(G::QuestionarioVDT, VDT, u"COT_VSL", R::Testo, u"MLE_CovTesVicSenzaLenti"),
        C(G::QuestionarioVDT, VDT, u"COT_VCL", R::Testo, u"MLE_CovTesVicConLenti"),
        C(G::QuestionarioVDT, VDT, u"CONVERG", R::Testo, u"MLE_Convergenza"),
        C(G::QuestionarioVDT, VDT, u"STEREOP", R::Testo, u"MLE_Stereopsi"),
        C(G::QuestionarioVDT, VDT, u"SEN_CRO", R::Testo, u"MLE_SensoCromatico"),
        C(G::QuestionarioVDT, VDT, u"ASTIG", R::Testo, u"MLE_Astigmatismo"),
        C(G::QuestionarioVDT, VDT, u"AMSLER", R::Testo, u"MLE_Amsler"),
    });

    // Emergency management.
    AggiungiCampiTabella<records::TR_Vis_Questionario_AGE>(
        c, G::QuestionarioAGE, {records::VideoCampo::Coppia, records::VideoCampo::Intero, records::VideoCampo::Nota},
        OrdineRighe::Posto);

    // Vestibular examination: the findings, then the vertigo history's answers.
    AggiungiCampiTabella<records::TR_Vis_Vestibolare>(c, G::Vestibolare,
                                                      {records::VideoCampo::Testo, records::VideoCampo::NotaMemorizzataTrim,
                                                       records::VideoCampo::TestoTalQuale});

    // Night work: each question, no box first, then its text.
    AggiungiCampiTabella<records::TR_Vis_QueLavNot>(c, G::QueLavNot,
                                                    {records::VideoCampo::CoppiaNoPrima, records::VideoCampo::Testo,
                                                     records::VideoCampo::TestoTrim, records::VideoCampo::NotaTrim});

    // The smoking questionnaire: the boxes in value order from 1.
    AggiungiCampiTabella<records::TR_Vis_MatriceWest>(c, G::MatriceWest, {records::VideoCampo::Scelta});

    // Sleepiness: never, slight, moderate, high chance, values 0 to 3.
    AggiungiCampiTabella<records::TR_Vis_Sonno_Osas>(c, G::SonnoOsas, {records::VideoCampo::Scelta});

    c.insert(c.end(), {
        // Return from abroad.
        C(G::RieTra, RIE, u"NAZIONE", R::Testo, u"MLE_NazioneTrasferta"),
        C(G::RieTra, RIE, u"DT_INIZ", R::Data, u"MLDTE_DataInizioTrasferta"),
        C(G::RieTra, RIE, u"DT_FINE", R::Data, u"MLDTE_DataFineTrasferta"),
        C(G::RieTra, RIE, u"NOTE", R::Testo, u"MLM_NoteTrasferta"),
    });

    // The CECA questionnaire: the yes/no questions and the ages and counts between them.
    AggiungiCampiTabella<records::TR_Vis_Ceca>(
        c, G::Ceca, {records::VideoCampo::Coppia, records::VideoCampo::Intero, records::VideoCampo::Nota});
    // COVID serology.
    AggiungiCampiTabella<records::TR_Vis_Covid>(c, G::Covid, {records::VideoCampo::Coppia, records::VideoCampo::Nota});
}

} // namespace vorkan::forms
