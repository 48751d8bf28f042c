#pragma once

#include "records/company/esportazionexml.h"

class QTableWidget;
class QWidget;

namespace vorkan::exchange {

// The step grid of an exchange window, ASG_Operazioni: "Operazione" and the mark column of
// that width, one empty row, read-only, whole rows selected.
QTableWidget *CreaGrigliaOperazioni(QWidget *parent, int larghezzaEsito);

// The exchange writers' and readers' outcome grid over a window's step grid (column 0
// the text, column 1 the mark or value; the last row the step under way).
class GrigliaOperazioni final : public records::GrigliaEsiti
{
public:
    explicit GrigliaOperazioni(QTableWidget *griglia)
        : m_griglia(griglia)
    { }
    void ScriviEsito(const QString &testo, bool successo, bool mantieniRiga) override;
    void ScriviFase(const QString &testo, bool mantieniRiga) override;
    void ScriviPercentuale(const QString &testo) override;
    void ScriviEsitoFase(bool successo) override;
    void AggiungiRiga() override;

private:
    QTableWidget *m_griglia;
};

} // namespace vorkan::exchange
