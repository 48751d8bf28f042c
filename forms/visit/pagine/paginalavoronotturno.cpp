/*
 * Adds to a table-driven questionnaire page a button that answers its yes/no pairs with No. The
 * button exists only after Prepara, which also runs the base's preparation.
 */
#include "forms/visit/pagine/paginalavoronotturno.h"

#include "forms/visit/f_visita_costruzione.h"
#include "records/exams/vis_quelavnot.h"

#include <QCheckBox>
#include <QToolButton>

namespace vorkan::forms {

PaginaLavoroNotturno::PaginaLavoroNotturno(QWidget *parent)
    : PaginaCampi(parent, u"TS_QueLavNot"_qs, GruppoCampi::QueLavNot,
                  costruzionevisita::CampiDellaTabella<records::TR_Vis_QueLavNot>())
{ }

void PaginaLavoroNotturno::Prepara()
{
    SB_QueNot_TuttiNo = TuttiNoInCima(u"SB_QueNot_TuttiNo"_qs);
    connect(SB_QueNot_TuttiNo, &QToolButton::clicked, this, &PaginaLavoroNotturno::TuttiNo);
    PaginaCampi::Prepara();
}

void PaginaLavoroNotturno::TuttiNo()
{
    for (const costruzionevisita::CampoPagina &domanda : Campi()) {
        // Other kinds of field are left as they are. In a pair, control 0 is the yes box and
        // control 1 the no box.
        if (domanda.regola != RegolaCampo::CoppiaNoPrimaMantenuta)
            continue;
        // A click, as the user's: the pair's other box follows it.
        if (auto *no = Campo<QCheckBox>(domanda.controlli.value(1)); no && !no->isChecked())
            no->click();
        // A pair whose No was already ticked gets no click, so its Yes is cleared here directly.
        if (auto *si = Campo<QCheckBox>(domanda.controlli.value(0)))
            si->setChecked(false);
    }
}

} // namespace vorkan::forms
