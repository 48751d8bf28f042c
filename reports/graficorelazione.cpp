/*
 * Keeps one process-wide pointer to the chart drawer, unowned and null until registered.
 */
#include "reports/graficorelazione.h"

namespace vorkan::reports {

namespace {
GraficoRelazione *g_grafico = nullptr;
}

void RegistraGraficoRelazione(GraficoRelazione *implementazione) { g_grafico = implementazione; }

GraficoRelazione *GetGraficoRelazione() { return g_grafico; }

} // namespace vorkan::reports
