#pragma once

#include "reports/widgets/f_elencoscadenze.h"

class QLabel;

namespace vorkan::core {
class TML_CheckBox;
}

namespace vorkan::reports {

// The three-yearly training deadlines of the companies' first-aid staff (kind 6) or safety
// representatives (kind 7), as a grid and a Word list.
class TF_ScadenzePrimoSoccorso : public TF_ElencoScadenze
{
    Q_OBJECT
public:
    // nullptr is the data module's database.
    explicit TF_ScadenzePrimoSoccorso(QWidget *parent = nullptr, core::Database *db = nullptr);

    // The texts of the person kind, 6 or 7.
    void ImpostaTipoPersona(int tipo);

    // The commands, also for the tests.
    void Elabora();
    void Anteprima() { ScriviElenco(m_griglia); }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    QStringList colonne() const;

    int m_tipo = 6;
    core::TML_CheckBox *MLChB_ConsideraAncheNomiSenzaDateValorizzate;
    core::TML_CheckBox *MLChB_ConsideraAncheGiaScadute;
    QToolButton *I_Elabora;
    QToolButton *I_Anteprima;
    QLabel *L_Anteprima;
};

// Opens the window of the person kind (6 first aid, 7 safety representatives) modally.
void ApriScadenzePrimoSoccorso(int tipo, QWidget *parent = nullptr);

} // namespace vorkan::reports
