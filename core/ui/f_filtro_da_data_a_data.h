#pragma once

#include "core/ui/dialogobase.h"
#include "core/ui/esitodialogo.h"

#include <QDate>
#include <QString>

class QComboBox;
class QGridLayout;
class QLabel;
class QToolButton;
class QWidget;

namespace vorkan::core {

class TML_CheckBox;
class TML_DTEdit;

// A period of the period dialogs is set when both dates are and the second is not before
// the first.
bool PeriodoValido(const QDate &da, const QDate &a);
// The date edit of the period dialogs: empty allowed, no upper-date check.
TML_DTEdit *CreaDataFiltro(QWidget *parent, const QString &nome);

// The controls of the period dialog.
struct Ui_F_Filtro_Da_Data_A_Data {
    QWidget *P_Gestione;
    QLabel *L_DaDataVis;
    TML_DTEdit *MLDTE_DaDataVis;
    QLabel *L_ADataVis;
    TML_DTEdit *MLDTE_ADataVis;
    QLabel *L_Azienda;
    QComboBox *MLCB_Azienda;
    TML_CheckBox *MLCHB_DocDip;
    TML_CheckBox *MLChB_UltCopiaDesktop;
    // The rows of the controls; the derived dialogs add theirs below.
    QGridLayout *G_Campi;
    QWidget *P_Bottom;
    QToolButton *PSB_Salva;
    QToolButton *PSB_Annulla;

    void setupUi(QWidget *finestra);
};

// The dialog that asks a period before a print or a list, with a company combo (shown)
// and the two saving boxes (hidden); the derived dialogs add their own choices. It
// confirms only a valid period, or with SoloData one set date.
class TF_Filtro_Da_Data_A_Data : public DialogoBase
{
    Q_OBJECT
public:
    explicit TF_Filtro_Da_Data_A_Data(QWidget *parent = nullptr);

    // The caption, the two date labels and the dates shown.
    void Imposta(const QString &titolo, const QString &etichettaDa, const QString &etichettaA, const QDate &da,
                 const QDate &a);
    // One date only: the to-date, the company and the boxes hidden, the window lower.
    bool GetSoloData() const { return m_soloData; }
    void SetSoloData(bool soloData);
    QDate DaData();
    QDate AData();
    // The company combo and its label.
    void MostraAzienda(bool visibile);

    // Closes with Accepted when the dates are valid; otherwise says why and stays open.
    void I_ConfermaClick();
    void I_AnnullaClick();

    Ui_F_Filtro_Da_Data_A_Data ui;

protected:
    // A row of the controls under those of the base: a label and its field, or a field
    // over both columns when etichetta is null.
    void AggiungiRiga(QWidget *etichetta, QWidget *campo);
    void CtrlPressUp(QObject *sender, QKeyEvent *evento) override;

private:
    void MLCHB_DocDipClick(bool spuntato);

    bool m_soloData = false;
};

// The entry routines: the caption and the date labels come first, the dates are shown and,
// on Confermato, written back with the routine's choices; on Annullato nothing is written.
// The dates alone.
[[nodiscard]] EsitoDialogo ChiediPeriodo(const QString &titolo, const QString &etichettaDa, const QString &etichettaA,
                                         QDate &da, QDate &a);
// The dates and the two boxes: save in the employees' folders, and a further copy on the
// desktop (which can be ticked only with the first).
[[nodiscard]] EsitoDialogo ChiediPeriodoSalvataggio(const QString &titolo, const QString &etichettaDa,
                                                    const QString &etichettaA, QDate &da, QDate &a,
                                                    bool &salvaNeiDipendenti, bool &copiaSulDesktop);
// One date, starting empty.
[[nodiscard]] EsitoDialogo ChiediDataFiltro(const QString &titolo, const QString &etichetta, QDate &data);

} // namespace vorkan::core
