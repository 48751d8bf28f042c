/*
 * Builds the emergency questionnaire from the record's field table and, in Prepara, adds what the
 * table does not cover: the body-mass index taken again when a measure is left, and a pick button
 * beside two of the memos.
 */
#include "forms/visit/pagine/paginaquestionarioage.h"

#include "forms/visit/sceltevisita.h"
#include "records/exams/vis_questionario_age.h"

#include <QPlainTextEdit>

#include <tuple>

namespace vorkan::forms {

using namespace costruzionevisita;

PaginaQuestionarioAGE::PaginaQuestionarioAGE(QWidget *parent)
    : PaginaCampi(parent, u"TS_Quest_AGE"_qs, GruppoCampi::QuestionarioAGE,
                  CampiDellaTabella<records::TR_Vis_Questionario_AGE>())
{ }

void PaginaQuestionarioAGE::Prepara()
{
    PaginaCampi::Prepara();
    IndiceMassaAllUscita({u"MLE_AltezzaAge"_qs, u"MLE_PesoAge"_qs, u"MLE_GlicemiaAge"_qs});
    // Each tuple holds the button's name, the memo's name and the single text offered. A memo that
    // is not found is skipped and gets no button.
    for (const auto &[pulsante, nome, voce] :
         {std::tuple{u"SB_NotAnaAge"_qs, u"MLM_NotAnaAge"_qs, u"Non variazioni nel periodo intercorso"_qs},
          std::tuple{u"SB_EcgAge"_qs, u"MLM_EcgAge"_qs, u"Nei limiti della norma"_qs}})
        if (auto *memo = Campo<QPlainTextEdit>(nome))
            CollegaScelte(PulsanteAccantoCampo(memo, pulsante), memo, {voce});
}

} // namespace vorkan::forms
