// The controls the field interlocks add to the visit window's pages: the hours of acoustic
// rest, the Albera-Beatrice button and the body-mass-index legend button. A control another part of the window already built is
// left as it is.

#include "forms/visit/f_visita.h"
#include "forms/visit/f_visita_costruzione.h"

#include "core/ui/ml_controlli.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>

namespace vorkan::forms {

using namespace costruzionevisita;

void TF_Visita::creaControlliVincoli()
{
    const auto manca = [this](const char16_t *nome) { return !findChild<QWidget *>(QString::fromUtf16(nome)); };

    if (manca(u"SB_IMC")) {
        QToolButton *b = core::CreaPulsanteRapido(ui.L_IMC->parentWidget(), u"SB_IMC"_qs, u"?"_qs);
        b->setToolTip(u"Maggiori informazioni"_qs);
        AccantoA(ui.L_IMC, b);
    }
}

} // namespace vorkan::forms
