/*
 * Keeps one process-wide pointer to the installed progress display and lends out a shared object
 * that does nothing while none is installed.
 */
#include "core/base/avanzamento.h"

namespace vorkan::core {

namespace {

class AvanzamentoNullo final : public Avanzamento
{
public:
    void Apri(int, const QString &) override { }
    void Aggiorna(int) override { }
    void ImpostaTesti(const QString &, const QString &, const QString &) override { }
    void Chiudi() override { }
};

AvanzamentoNullo g_nullo;
// Not owned: uninstall the display before destroying it.
Avanzamento *g_avanzamento = nullptr;

} // namespace

void RegistraAvanzamento(Avanzamento *implementazione) { g_avanzamento = implementazione; }

Avanzamento *GetAvanzamentoInstallato() { return g_avanzamento; }

Avanzamento &GetAvanzamento() { return g_avanzamento ? *g_avanzamento : g_nullo; }

} // namespace vorkan::core
