/*
 * Defines three building steps of the visit window's interface with empty bodies, so calling them
 * creates no control and changes no state.
 */
#include "forms/visit/f_visita_ui.h"

#include "core/ui/ml_controlli.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/pagine/costruzionepagine.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace vorkan::forms {

using namespace costruzionevisita;

void Ui_F_Visita::creaAudiometriaSpirometria()
{
}

void Ui_F_Visita::creaDrogheAudit()
{
}

void Ui_F_Visita::creaQuestionari()
{
}

} // namespace vorkan::forms
