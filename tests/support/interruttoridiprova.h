#pragma once

#include "core/base/interruttori.h"

#include <functional>
#include <utility>

namespace vorkan::test {

// The switches as a test sets them: on where the predicate says so.
class InterruttoriDiProva final : public core::FornitoreInterruttori
{
public:
    std::function<bool(core::Interruttore)> accesi;
    bool Valuta(core::Interruttore interruttore) const override { return accesi && accesi(interruttore); }
};

// Registers the one double of the test program with the switches the predicate turns on,
// until SpegniInterruttori.
inline void AccendiInterruttori(std::function<bool(core::Interruttore)> accesi)
{
    static InterruttoriDiProva doppio;
    doppio.accesi = std::move(accesi);
    core::RegistraFornitoreInterruttori(&doppio);
}

// Every switch off again, as at start.
inline void SpegniInterruttori() { core::RegistraFornitoreInterruttori(nullptr); }

} // namespace vorkan::test
