#pragma once

#include "forms/visit/pagine/paginacampi.h"

class QToolButton;

namespace vorkan::forms {

// "Quest.Lavoro Notturno": the night-work questionnaire's yes/no questions, headed by the
// button that answers them all "No".
class PaginaLavoroNotturno : public PaginaCampi
{
    Q_OBJECT
public:
    explicit PaginaLavoroNotturno(QWidget *parent);

    // The "Tutti No" button above the questions the window's map laid out.
    void Prepara() override;

private:
    // Every question answered "No".
    void TuttiNo();

    QToolButton *SB_QueNot_TuttiNo = nullptr;
};

} // namespace vorkan::forms
