#include "forms/visit/mappecampivisita.h"

#include "forms/visit/mappecampivisita_righe.h"
#include "records/exams/vis_audio.h"
#include "records/exams/vis_ceca.h"
#include "records/exams/vis_covid.h"
#include "records/exams/vis_dis_nasali.h"
#include "records/exams/vis_matricewest.h"
#include "records/exams/vis_quelavnot.h"
#include "records/exams/vis_questionario_age.h"
#include "records/exams/vis_questionario_vdt.h"
#include "records/exams/vis_sonno_osas.h"
#include "records/exams/vis_spiro.h"
#include "records/exams/vis_test_droghe.h"
#include "records/exams/vis_vestibolare.h"
#include "records/exams/vis_vismed_droghe.h"

namespace vorkan::forms {

void AggiungiCampiModuli(std::vector<CampoVisita> &c)
{
    using namespace righecampi;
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

    // Display-screen work: the fields by their place (the symptom grids are the page's own),
    // then the ergophthalmological evaluation's.
    using VdtRecord = records::TR_Vis_Questionario_VDT;
    AggiungiCampiTabella<VdtRecord>(c, G::QuestionarioVDT, {records::VideoCampo::Spunta, records::VideoCampo::NotaTrim},
                                    VdtRecord::SezionePagina, OrdineRighe::Posto);
    AggiungiCampiTabella<VdtRecord>(c, G::ValutazioneErgoftalmologica,
                                    {records::VideoCampo::Intero, records::VideoCampo::TestoTalQuale},
                                    VdtRecord::SezioneValutazioneErgoftalmologica, OrdineRighe::Posto);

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
