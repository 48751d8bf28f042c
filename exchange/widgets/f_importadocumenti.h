#pragma once

#include "core/ui/dialogobase.h"
#include "exchange/importazionedocumenti.h"
#include "services/modellogriglia.h"

class QLineEdit;
class QPushButton;
class QTableView;

namespace vorkan::exchange {

// "Importa documenti": the files of a folder, each with the employee its name gives, copied
// into the employees' document folders under the name chosen.
class TF_ImportaDocumenti : public core::DialogoBase
{
    Q_OBJECT
public:
    explicit TF_ImportaDocumenti(QWidget *parent = nullptr);

    const services::TModelloGriglia &Griglia() const { return m_griglia; }

    // The commands, also for the tests.
    void PSB_SelezionaCartellaClick();
    // Reads the folder into the grid: "Cartella non trovata" when it is not there.
    void LeggiCartella(const QString &cartella);
    void PSB_ImportaClick();
    // "Risultato importazione documenti" in the temporary folder, written by the office
    // suite of the practice and shown.
    void PSB_RisultatoClick();

    QLineEdit *E_SelezionaCartella = nullptr;
    QLineEdit *E_RinominaDoc = nullptr;
    QPushButton *PSB_SelezionaCartella = nullptr;
    QPushButton *PSB_Importa = nullptr;
    QPushButton *PSB_Risultato = nullptr;
    QTableView *ASG_Dati = nullptr;

private:
    void MostraRighe();

    services::TModelloGriglia m_griglia;
    QList<DocumentoDaImportare> m_righe;
};

// Opens the window modally over the parent.
void ApriImportaDocumenti(QWidget *parent = nullptr);

} // namespace vorkan::exchange
