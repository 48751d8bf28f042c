#pragma once

#include "forms/visit/pagine/paginacampi.h"

class QLabel;
class QTabWidget;
class QToolButton;

namespace vorkan::forms {

// "Vestibolare": the examination's findings on one tab, headed by the button that writes
// their usual values, and the vertigo history's answers on the other; an installation
// shows one of the two.
class PaginaVestibolare : public PaginaCampi
{
    Q_OBJECT
public:
    explicit PaginaVestibolare(QWidget *parent);

    // The history's tab (`anamnesi`) or the examination's with its button.
    void MostraScheda(bool anamnesi);
    // The pick buttons beside the fields, each with its standard answers.
    void Prepara() override;

private:
    // The usual findings into the examination's fields.
    void ValoriPredefiniti();

    QTabWidget *PageControl2 = nullptr;
    QWidget *TS_Vestibolare1 = nullptr;
    QWidget *TS_Vestibolare2 = nullptr;
    QToolButton *I_SetDefVestibolare = nullptr;
    QLabel *L_SetDefVestibolare = nullptr;
};

} // namespace vorkan::forms
