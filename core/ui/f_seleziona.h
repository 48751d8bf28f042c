#pragma once

#include "core/ui/aiutiinput.h"
#include "core/ui/dialogobase.h"

#include <QList>
#include <QSize>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QToolButton;
class QWidget;

namespace vorkan::core {

class TML_CheckBox;
class TML_DTEdit;
class TML_Edit;
class TML_GroupBox;
class TML_RadioButton;

// The controls of the pick-list dialog, which the entry routines configure and read.
struct Ui_F_Seleziona {
    QWidget *P_Gestione;
    QToolButton *PSB_Salva;
    QToolButton *PSB_Annulla;
    QWidget *Panel1;
    QLabel *L_Descrizione;
    TML_Edit *MLE_Descrizione;
    QLabel *L_Elenco;
    QListWidget *LB_Elenco;
    QListWidget *ChLB_Elenco;
    TML_DTEdit *MLDT_Data;
    TML_CheckBox *MLChB_SelezionaDocumentiDiOggi;
    TML_GroupBox *MLGB_TipoTesto;
    TML_RadioButton *MLRB_Sostituisci;
    TML_RadioButton *MLRB_Accoda;
    QToolButton *SB_AddDiaPri;
    QToolButton *PSB_AddDiaPri;
    QToolButton *PSB_SelectAll;

    // Creates the controls and lays all of them out; the controls that only some modes use
    // start hidden.
    void setupUi(QWidget *finestra);
};

// The one modal pick-list dialog: each use is a mode (0 to 50) with its own
// confirmation rule. An entry routine creates it, sets the mode and fills the lists,
// shows it modally and reads the result back.
class TF_Seleziona : public DialogoBase
{
    Q_OBJECT
public:
    static constexpr int Larghezza = 564;
    static constexpr int Altezza = 604;

    explicit TF_Seleziona(QWidget *parent = nullptr);

    quint8 GetModalita() const { return m_modalita; }
    void SetModalita(quint8 modalita) { m_modalita = modalita; }
    // The previous replace-or-append choice: 2 append, anything else replace.
    quint8 GetTipoTesto() const { return m_tipoTesto; }
    void SetTipoTesto(quint8 tipoTesto) { m_tipoTesto = tipoTesto; }
    // The full list the search filters (modes 0, 1, 2, 8, 46, 47, 48).
    const QList<VoceElenco> &GetElencoCompleto() const { return m_elencoCompleto; }
    void SetElencoCompleto(const QList<VoceElenco> &elenco) { m_elencoCompleto = elenco; }
    // In the check list, ticking an entry unticks the others and clicking the ticked one
    // leaves it ticked.
    bool GetSceltaSingola() const { return m_sceltaSingola; }
    void SetSceltaSingola(bool singola) { m_sceltaSingola = singola; }
    // The window's size before the list makes it grow: the design's unless a routine gives
    // its own (the text and date prompts, the wider carcinogen list).
    QSize GetDimensioneBase() const { return m_dimensioneBase; }
    void SetDimensioneBase(const QSize &dimensione) { m_dimensioneBase = dimensione; }
    // 1 replace, 2 append: 1 also when the choice is not shown.
    quint8 TipoTestoScelto() const;
    // The selected row of LB_Elenco, -1 when none.
    int IndiceSelezionato() const;

    // Validates by mode and closes with Accepted when valid; otherwise shows the mode's
    // message (modes 45 and above 50 confirm nothing and say nothing).
    void I_ConfermaClick();
    void I_AnnullaClick();

    Ui_F_Seleziona ui;

protected:
    void showEvent(QShowEvent *evento) override;
    void CtrlPressUp(QObject *sender, QKeyEvent *evento) override;

private:
    void MLE_DescrizioneChange();
    void ChLB_ElencoClick();
    void ChLB_ElencoClickCheck(QListWidgetItem *voce);
    void ChLB_ElencoDblClick(QListWidgetItem *voce);
    void PSB_SelectAllClick();
    void MLChB_SelezionaDocumentiDiOggiClick(bool spuntato);
    void SB_AddDiaPriClick();
    // What the mode itself shows: the text-mode group and "Seleziona tutti".
    void mostraPerModalita();
    // The window's height by the number of entries in the shown list.
    void dimensionaAllaLista();
    void spuntaSolo(QListWidgetItem *voce);

    quint8 m_tipoTesto = 0;
    quint8 m_modalita = 0;
    QList<VoceElenco> m_elencoCompleto;
    bool m_sceltaSingola = false;
    bool m_spuntando = false;
    QSize m_dimensioneBase{Larghezza, Altezza};
};

} // namespace vorkan::core
