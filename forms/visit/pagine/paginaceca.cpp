/*
 * Builds the questionnaire's yes/no pairs from the field table of its record and adds a button
 * that sets them all to "No" at once.
 */
#include "forms/visit/pagine/paginaceca.h"

#include "forms/visit/f_visita_costruzione.h"
#include "records/exams/vis_ceca.h"

#include <QAbstractButton>
#include <QToolButton>

namespace vorkan::forms {

PaginaCeca::PaginaCeca(QWidget *parent)
    : PaginaCampi(parent, u"TS_CECA"_qs, GruppoCampi::Ceca, costruzionevisita::CampiDellaTabella<records::TR_Vis_Ceca>())
{ }

void PaginaCeca::Prepara()
{
    I_CecaTuttoNo = TuttiNoInCima(u"I_CecaTuttoNo"_qs);
    connect(I_CecaTuttoNo, &QToolButton::clicked, this, &PaginaCeca::TuttiNo);
    PaginaCampi::Prepara();
}

void PaginaCeca::TuttiNo()
{
    // Both boxes are set by hand because setChecked does not trigger the pair's clicked
    // connection. Fields that are not pairs keep their content.
    for (const costruzionevisita::CampoPagina &domanda : Campi()) {
        if (domanda.regola != RegolaCampo::Coppia)
            continue;
        if (auto *si = Campo<QAbstractButton>(domanda.controlli.value(0)))
            si->setChecked(false);
        if (auto *no = Campo<QAbstractButton>(domanda.controlli.value(1)))
            no->setChecked(true);
    }
}

} // namespace vorkan::forms
