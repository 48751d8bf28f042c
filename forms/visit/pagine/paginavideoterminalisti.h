#pragma once

#include "forms/visit/pagine/paginacampi.h"

class QTableWidget;

namespace vorkan::forms {

// "Quest. Videoterminalisti": the asthenopic symptoms' grid (frequency, during and outside
// work), the musculoskeletal regions' grid (side where the region has one, frequency, six
// signs) and the questionnaire's fields below the first grid. A click or the space bar on
// a cell marks it or clears it; a frequency clears the row's other frequencies.
class PaginaVideoterminalisti : public PaginaCampi
{
    Q_OBJECT
public:
    explicit PaginaVideoterminalisti(QWidget *parent);

    // The grids' answers by click and by key; the side cells of the regions without a side
    // locked.
    void Prepara() override;
    // The grids' headers, for a visit with the questionnaire.
    void ScriviIntestazioni();

protected:
    void Mostrata(ListeVisita &liste, records::TR_Visita &visita) override;
    void Memorizzata(ListeVisita &liste, records::TR_Visita &visita) override;

private:
    void CellaCliccata(QTableWidget *griglia, int riga, int colonna);

    QTableWidget *ASG_SintomiAstenopici = nullptr;
    QTableWidget *ASG_SinMusSch = nullptr;
};

} // namespace vorkan::forms
