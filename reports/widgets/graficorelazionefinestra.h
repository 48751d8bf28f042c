#pragma once

#include "reports/graficorelazione.h"

namespace vorkan::reports {

// The health report's pie drawn by the chart window, off screen, at 600 by 400 pixels.
class GraficoRelazioneFinestra final : public GraficoRelazione
{
public:
    bool SalvaGrafico(const QString &titolo, const QList<std::pair<QString, int>> &voci, int tipo,
                      const QString &file) override;
};

} // namespace vorkan::reports
