#include "core/db/contoistruzioni.h"

#include <atomic>

namespace vorkan::core {

namespace {
// Relaxed: the counts are read only as totals, never to order anything.
std::atomic<std::uint64_t> g_letture{0};
std::atomic<std::uint64_t> g_altre{0};
} // namespace

ContoIstruzioni IstruzioniEseguite()
{
    return {g_letture.load(std::memory_order_relaxed), g_altre.load(std::memory_order_relaxed)};
}

void ContaIstruzione(bool lettura) { (lettura ? g_letture : g_altre).fetch_add(1, std::memory_order_relaxed); }

} // namespace vorkan::core
