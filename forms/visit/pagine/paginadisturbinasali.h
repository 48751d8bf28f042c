#pragma once

#include "forms/visit/pagine/paginacampi.h"

class QToolButton;

namespace vorkan::forms {

// "Quest. Disturbi Nasali": the nine questions of the nasal-disorders module with their
// years and durations, and the button that answers them all "No".
class PaginaDisturbiNasali : public PaginaCampi
{
    Q_OBJECT
public:
    explicit PaginaDisturbiNasali(QWidget *parent);

private:
    // Every question answered "No".
    void TuttiNo();

    QToolButton *SB_SetDefQuestDistNasali;
};

} // namespace vorkan::forms
