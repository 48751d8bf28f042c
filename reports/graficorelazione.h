#pragma once

#include <QList>
#include <QString>

#include <utility>

// The pie pictures of the health reports, drawn by the windows' chart above this layer.
namespace vorkan::reports {

class GraficoRelazione
{
public:
    virtual ~GraficoRelazione() = default;
    // Writes the pie of the labelled values, under the title, in the palette of the chart
    // kind (0 to 8), as the JPEG file; false when it cannot be written.
    [[nodiscard]] virtual bool SalvaGrafico(const QString &titolo, const QList<std::pair<QString, int>> &voci,
                                            int tipo, const QString &file) = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraGraficoRelazione(GraficoRelazione *implementazione);
// The installed implementation, or nullptr when none is: the report then has no picture.
GraficoRelazione *GetGraficoRelazione();

} // namespace vorkan::reports
