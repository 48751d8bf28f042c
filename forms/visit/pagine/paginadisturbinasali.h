#pragma once

#include "forms/visit/pagine/paginacampi.h"

class QToolButton;

namespace vorkan::core {
class TML_ComboBox;
}

namespace vorkan::forms {

// "Quest. Disturbi Nasali": the nine questions of the nasal-disorders module, with the
// button that answers them all "No".
class PaginaDisturbiNasali : public PaginaCampi
{
    Q_OBJECT
public:
    explicit PaginaDisturbiNasali(QWidget *parent);

    // The answers' fixed lists.
    void Prepara() override;

private:
    // Every question answered "No".
    void TuttiNo();

    core::TML_ComboBox *MLCB_IntChiNas, *MLCB_TraNasInt, *MLCB_UtiFarNas, *MLCB_TumGenSup, *MLCB_MalTesFro,
        *MLCB_PerSanNaso, *MLCB_RespBeneNaso, *MLCB_SenMenoOdori, *MLCB_SenFormicolii;
    QToolButton *SB_SetDefQuestDistNasali;
};

} // namespace vorkan::forms
