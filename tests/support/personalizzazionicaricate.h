#pragma once

// The settings row a test loads, through the one writer the program has. Once a test of the
// program has used these, every test ends with no row loaded, whatever it loaded, so the next
// one starts as the program does.

#include "records/settings/personalizzazioni.h"

#include <gtest/gtest.h>

#include <memory>

namespace vorkan::test {

namespace dettaglio {

class SvuotaDopoOgniTest final : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        if (records::PersonalizzazioniCaricate())
            records::SostituisciPersonalizzazioniCorrenti(nullptr);
    }
};

inline void SvuotaDopoOgniTestInstallato()
{
    static const bool installato = [] {
        ::testing::UnitTest::GetInstance()->listeners().Append(new SvuotaDopoOgniTest);
        return true;
    }();
    (void)installato;
}

} // namespace dettaglio

// The loaded row, for the test to change in place; nullptr while none is loaded. The program
// only reads it; every row loaded was made writable by whoever loaded it.
inline records::TR_Personalizzazioni *Personalizzazioni()
{
    dettaglio::SvuotaDopoOgniTestInstallato();
    return const_cast<records::TR_Personalizzazioni *>(records::PersonalizzazioniCaricate());
}

// Makes `riga` the loaded row (nullptr: none) and gives it back to change.
inline records::TR_Personalizzazioni *ImpostaPersonalizzazioni(std::unique_ptr<records::TR_Personalizzazioni> riga)
{
    dettaglio::SvuotaDopoOgniTestInstallato();
    records::SostituisciPersonalizzazioniCorrenti(std::move(riga));
    return Personalizzazioni();
}

// An empty row in state update, as a test that sets a few columns wants it.
inline records::TR_Personalizzazioni *ImpostaPersonalizzazioniVuote()
{
    return ImpostaPersonalizzazioni(std::make_unique<records::TR_Personalizzazioni>(core::tstrUpdate));
}

inline void SvuotaPersonalizzazioni()
{
    ImpostaPersonalizzazioni(nullptr);
}

} // namespace vorkan::test
