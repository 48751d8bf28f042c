#pragma once

#include "core/ui/dialogobase.h"
#include "services/modellogriglia.h"

class QTableView;
class QToolButton;

namespace vorkan::exchange {

class RiepilogoImportazione;

// "Resoconto importazione (da PORTATILE a FISSO)": the counts of the summary by entity and
// kind of change, the detail text below them, and the grid handed to Word or Excel.
class TF_ResocontoImportazionePortatileFisso : public core::DialogoBase
{
    Q_OBJECT
public:
    // The conflict column is shown only with tracciaModifiche.
    TF_ResocontoImportazionePortatileFisso(const RiepilogoImportazione &riepilogo, const QString &dettaglio,
                                           bool tracciaModifiche, QWidget *parent = nullptr);

    const services::TModelloGriglia &Griglia() const { return m_griglia; }
    QTableView *ASG_Dati = nullptr;

    // The commands, also for the tests. The Word list goes to the temporary folder as
    // "Importazione portatile verso fisso <time>" with the office suite's extension, and is
    // shown; without an office suite nothing is written.
    void PSB_ApriInWordClick();
    void PSB_ApriInExcelClick();

private:
    void RiempiGriglia(const RiepilogoImportazione &riepilogo, const QString &dettaglio);

    services::TModelloGriglia m_griglia;
    bool m_traccia;
    QToolButton *PSB_ApriInWord = nullptr;
    QToolButton *PSB_ApriInExcel = nullptr;
    QToolButton *PSB_Esci = nullptr;
};

// Shows the summary modally over the parent, with the change tracking of the installation.
void MostraResoconto(const RiepilogoImportazione &riepilogo, const QString &dettaglio, QWidget *parent = nullptr);

} // namespace vorkan::exchange
