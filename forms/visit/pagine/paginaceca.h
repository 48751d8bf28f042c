#pragma once

#include "forms/visit/pagine/paginacampi.h"

class QToolButton;

namespace vorkan::forms {

// "CECA": the respiratory-symptoms questionnaire, headed by the button that answers every
// question "No".
class PaginaCeca : public PaginaCampi
{
    Q_OBJECT
public:
    explicit PaginaCeca(QWidget *parent);

    // The "Tutti No" button above the questions.
    void Prepara() override;

private:
    // Every question answered "No".
    void TuttiNo();

    QToolButton *I_CecaTuttoNo = nullptr;
};

} // namespace vorkan::forms
