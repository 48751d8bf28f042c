#pragma once

#include "forms/visit/pagine/paginacampi.h"

namespace vorkan::forms {

// "Valutazione Ergoftalmologica": the display-screen module's visual acuities (tenths) and
// the evaluation's texts (motility, cover tests, convergence, stereopsis, colour sense,
// astigmatism, Amsler), built from their section of the module's field table, each text with
// its pick button of standard answers; the right eye's acuities, left, recompute the body-mass
// index. The window shows the page only with the practice's evaluation on, but shows and
// stores its fields with the questionnaire either way, so stored values stay.
class PaginaValutazioneErgoftalmologica : public PaginaCampi
{
    Q_OBJECT
public:
    explicit PaginaValutazioneErgoftalmologica(QWidget *parent);
};

} // namespace vorkan::forms
