#pragma once

#include "core/base/esito.h"
#include "core/codes/tabelle.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/dialogobase.h"
#include "core/ui/esitodialogo.h"

#include <QList>

#include <array>

class QLabel;
class QPlainTextEdit;
class QTableWidget;
class QToolButton;
class QWidget;

namespace vorkan::core {

class TML_CheckBox;
class TML_ComboBox;
class TML_Edit;
class TML_GroupBox;
class TML_RadioButton;

// The controls of the code-table editor.
struct Ui_F_Tabelle {
    QWidget *P_Gestione;
    QWidget *P_Bottom;
    QLabel *L_Descrizione;
    TML_Edit *MLE_Descrizione;
    TML_CheckBox *MLChB_Visibile;
    QLabel *L_RischioAll3B;
    TML_ComboBox *MLCB_RischioAll3B;
    QLabel *L_Rischi_D8999;
    TML_ComboBox *MLCB_Rischi_D8999;
    QLabel *L_EsameCodice;
    TML_Edit *MLE_EsameCodice;
    QLabel *L_DocQuelm;
    TML_Edit *MLE_DocQuelm;
    QLabel *L_Dettaglio;
    QPlainTextEdit *M_Dettaglio;
    // The exam flags, by FlagEsame; MLChB_EsameUrineSangue is the one of ESAUS.
    QWidget *P_Flag;
    std::array<TML_CheckBox *, NumeroFlagEsame> MLChB_Flag;
    TML_CheckBox *MLChB_EsameUrineSangue;
    TML_GroupBox *GB_Allegato3B;
    TML_CheckBox *MLChB_RadiazioniIonizzanti;
    QTableWidget *AdvStringGrid1;
    QToolButton *PSB_AddRow;
    QToolButton *PSB_RemoveRow;
    QToolButton *PSB_AddEsameUrineSangue;
    TML_GroupBox *MLGB_TipoTesto;
    TML_RadioButton *MLRB_Sostituisci;
    TML_RadioButton *MLRB_Accoda;
    QToolButton *PSB_Salva;
    QToolButton *PSB_Annulla;

    // Creates the controls in their tab order and lays every one of them out; which of them
    // a kind shows is the window's choice.
    void setupUi(QWidget *finestra);
};

// The editor of one code-table entry of any kind. The window holds no SQL: it reads
// and writes through the code-table records and services.
class TF_Tabelle : public DialogoBase
{
    Q_OBJECT
public:
    // Lays the window out for the entry's kind and shows its values; the entry stays the
    // caller's. tipoTesto is the incoming text mode (0 none, 1 replace, 2 append).
    TF_Tabelle(TR_Tabelle &voce, quint8 tipoTesto, int chiediTipoTesto, QWidget *parent = nullptr);

    // A failure to read the entry's components, its extended description or the panel's
    // drop-down items.
    const Esito &EsitoCaricamento() const { return m_caricamento; }
    // The messages of the confirmation checks, each followed by a line break; empty
    // when the entry may be saved.
    QString Valida();
    // Copies the controls into the entry.
    void CopiaInVoce();
    // Writes the entry, its panel components and its extended description in one
    // transaction: all or nothing. On failure the entry keeps its state.
    Esito Salva();
    // 2 when the text-mode choice shows "Accoda", else 1.
    quint8 TipoTestoScelto() const;

    void I_ConfermaClick();
    void I_AnnullaClick();

    Ui_F_Tabelle ui;

protected:
    void CtrlPressUp(QObject *sender, QKeyEvent *evento) override;

private:
    // What the entry's kind shows, the field limits and the window's size.
    void disponiPerTipo(quint8 tipoTesto, int chiediTipoTesto);
    void mostraPannello(bool visibile);
    void mostraVoce();
    void MLChB_EsameUrineSangueClick(bool spuntato);
    void PSB_AddRowClick();
    void PSB_RemoveRowClick();
    void PSB_AddEsameUrineSangueClick();
    // Every kind-79 entry, visible or not, by description: the panel's drop-down items,
    // loaded again into m_vociPannello. A failure is logged and leaves the list empty.
    Esito caricaVociPannello();
    // The panel's drop-down items for the cell editor; a failure to load them is shown once
    // the editor is open.
    const QList<VoceElenco> &vociPerEditor();
    // The component code of every grid row; nothing when the items for a typed text
    // cannot be loaded.
    std::optional<std::vector<std::optional<int>>> righePannello(Esito &esito);
    int lunghezzaMassima() const;

    TR_Tabelle &m_voce;
    bool m_isRsm = false;
    bool m_descrizioneVuotaConsentita = false;
    bool m_conDettaglio = false;
    bool m_conGruppoTipoTesto = false;
    QList<VoceElenco> m_vociPannello;
    Esito m_caricamento;
};

// Opens the editor modally on the entry. Confermato when the user confirmed and the entry
// was saved; then the entry holds the shown values, its code included, and tipoTesto
// the chosen text mode (1 replace, 2 append). Annullato when the user cancelled: nothing
// is written and tipoTesto keeps its value. Fallito when the entry could not be read or
// saved: the message ("Errore durante la memorizzazione dei dati." for a save, with the
// database's error) has been shown and logged, nothing is written, tipoTesto keeps its
// value and the entry's GetUltimoErrore() holds the database's error.
[[nodiscard]] EsitoDialogo ModificaTabella(TR_Tabelle &voce, quint8 &tipoTesto, int chiediTipoTesto = 1);

} // namespace vorkan::core
