#pragma once

#include "core/ui/dialogobase.h"

#include <memory>

class QComboBox;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QToolButton;

namespace vorkan::core {
class TGrigliaDocumenti;
class TML_DTEdit;
class TML_Edit;
class TML_Memo;
enum class TipoFormatoDoc : quint8;
} // namespace vorkan::core
namespace vorkan::records {
class TR_Preventivo;
class TRL_Prev_Pres;
} // namespace vorkan::records

namespace vorkan::billing {

// "Preventivo": a quote's heading and its rows; a new quote is numbered within its year and
// starts from the rows of the default quote. The "Allegati" page keeps the files of the
// quote's own document folder.
class TF_GestionePreventivo : public core::DialogoBase
{
    Q_OBJECT
public:
    // Year and number 0 make a new quote.
    TF_GestionePreventivo(int anno, int numero, QWidget *parent = nullptr);
    ~TF_GestionePreventivo() override;

    // The grid's columns.
    enum Colonna { ColTipo, ColDettaglio, ColUno, ColDue, ColImporto, ColPeriodicita };

    // 1 new quote, 2 stored quote.
    int Modo() const { return m_modo; }

public slots:
    // Appends an empty row when every row is complete, else tells why not.
    void AggiungiRiga();
    // After the question, removes the current row (empties it when it is the only one).
    void RimuoviRiga();
    void PSB_SetDefaultClick();
    // Saves (without the checks) and writes the quote document; false when nothing was written.
    bool Stampa(core::TipoFormatoDoc tipo);
    void PSB_ConfermaClick();

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    core::TML_Edit *MLE_Anno, *MLE_Numero, *MLE_Azienda, *MLE_Indirizzo, *MLE_Comune, *MLE_Cap, *MLE_Prov,
        *MLE_Telefono, *MLE_Email, *MLE_PartitaIva;
    core::TML_DTEdit *MLDTE_Data, *MLDTE_DataUltimaModifica;
    QComboBox *MLCB_Stato;
    core::TML_Memo *MLM_Note;
    QTableWidget *ASG_Prestazioni;
    QPushButton *PSB_Aggiungi, *PSB_Rimuovi, *PSB_SetDefault, *PSB_Word, *PSB_Pdf, *PSB_Conferma, *PSB_Annulla;
    QTabWidget *PC_Preventivo;
    QWidget *TS_Preventivo, *TS_Allegati;
    core::TGrigliaDocumenti *ASG_Documenti;
    QToolButton *SB_Add_Documento, *SB_Del_Documento, *SB_Open_Documento, *SB_Ren_Documento;

    void caricaRighe(int anno, int numero);
    // The files of the folder of the year and number in the fields.
    void caricaAllegati();
    bool rigaCompleta(int riga) const;
    bool grigliaCompleta() const;
    // The grid's complete rows as quote rows; false, with the line in `errore`, for an
    // amount that is no number.
    bool leggiRighe(records::TRL_Prev_Pres &righe, QString &errore) const;
    // The heading from the fields, then heading and rows saved.
    bool salva();
    void alternaSegno(int riga, int colonna);
    // The pick list of the row's kind, from the cell's text.
    void scegliDettaglio(int riga);

    std::unique_ptr<records::TR_Preventivo> m_preventivo;
    int m_modo = 1;
    int m_numeroProposto = 0;
};

// Opens the editor modally; true when it closed with "Conferma" after saving.
bool ApriPreventivo(int anno, int numero, QWidget *parent = nullptr);

} // namespace vorkan::billing
