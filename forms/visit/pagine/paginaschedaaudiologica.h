#pragma once

#include "forms/visit/pagine/paginacampi.h"

namespace vorkan::forms {

// "Scheda Audiologica": audiometry's questionnaire. Its yes/no pairs hold one answer; the
// questions with three answers are laid out below the others, and a ticked answer unticks
// those it excludes.
class PaginaSchedaAudiologica : public PaginaCampi
{
    Q_OBJECT
public:
    explicit PaginaSchedaAudiologica(QWidget *parent);
};

} // namespace vorkan::forms
