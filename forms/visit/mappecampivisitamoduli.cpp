#include "forms/visit/mappecampivisita.h"

#include "forms/visit/mappecampivisita_righe.h"
#include "records/exams/vis_audio.h"
#include "records/exams/vis_ceca.h"
#include "records/exams/vis_covid.h"
#include "records/exams/vis_dis_nasali.h"
#include "records/exams/vis_matricewest.h"
#include "records/exams/vis_quelavnot.h"
#include "records/exams/vis_questionario_age.h"
#include "records/exams/vis_sonno_osas.h"
#include "records/exams/vis_spiro.h"
#include "records/exams/vis_test_droghe.h"
#include "records/exams/vis_vestibolare.h"
#include "records/exams/vis_vismed_droghe.h"

namespace vorkan::forms {

void AggiungiCampiModuli(std::vector<CampoVisita> &c)
{
    using namespace righecampi;
    constexpr const char16_t *VDT = u"VIS_QUE_VDT";
    constexpr const char16_t *RIE = u"VIS_RIE_TRA";

    // Audiometry: the 32 thresholds, air right and left by frequency, then bone, and the
    // exam's other fields; then the audiological card.
    using records::VideoCampo;
    AggiungiCampiTabella<records::TR_Vis_Audio>(
        c, G::Audio,
        {VideoCampo::TestoTalQuale, VideoCampo::InteroStretto, VideoCampo::Lista, VideoCampo::RadioSiNo,
         VideoCampo::CaselleLettere, VideoCampo::Nota, VideoCampo::Intero, VideoCampo::Casella10},
        0, OrdineRighe::Posto);
    AggiungiCampiTabella<records::TR_Vis_Audio>(c, G::SchedaAudiologica,
                                                {VideoCampo::Coppia, VideoCampo::LatoONonRicorda, VideoCampo::Intero,
                                                 VideoCampo::TestoTrim, VideoCampo::SceltaOZero,
                                                 VideoCampo::UditoRiferito, VideoCampo::NotaTrim},
                                                1);

    // Spirometry: the measured and predicted values, the outcome, height and weight.
    AggiungiCampiTabella<records::TR_Vis_Spiro>(
        c, G::Spirometria,
        {records::VideoCampo::TestoTalQuale, records::VideoCampo::Lista, records::VideoCampo::InteroAParte});
    // The urine drug test (its substance grid is the page's own), the visit's hour after the
    // quantity.
    AggiungiCampiTabella<records::TR_Vis_Test_Droghe>(c, G::TestDroghe, {records::VideoCampo::Intero});
    c.push_back(C(G::TestDroghe, VIS, u"ORA_VIS", R::SoloMostrato, u"L_Ora"));
    AggiungiCampiTabella<records::TR_Vis_Test_Droghe>(c, G::TestDroghe,
                                                      {records::VideoCampo::Nota, records::VideoCampo::Lista});
    // The toxicology visit: what the worker reports, the symptoms, notes and therapy, then
    // the signs.
    AggiungiCampiTabella<records::TR_Vis_VisMed_Droghe>(c, G::VisMedDroghe,
                                                        {records::VideoCampo::Casella12, records::VideoCampo::Nota});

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
        -1, OrdineRighe::Posto);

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
