#include "instruments/scanner.h"
#include "shell/settings/servizipersonalizzazioni.h"
#include "tests/support/cartelladati.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace vorkan;

namespace {

// SANE reads dll.conf of the test's data folder: only its test backend, which offers two
// virtual scanners whatever hardware the machine has.
class Scanner : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::setenv("SANE_CONFIG_DIR", qPrintable(vorkan::test::CartellaDati() + QStringLiteral("/sane")), 1);
    }
    void TearDown() override
    {
        ::unsetenv("SANE_CONFIG_DIR");
        shell::RegistraElencoScanner(nullptr);
    }
};

TEST_F(Scanner, SaneListsTheScannersOfTheComputer)
{
    const QStringList nomi = instruments::ElencoScanner();
    EXPECT_EQ(nomi, (QStringList{u"test:0"_qs, u"test:1"_qs}));
    // Listed afresh on every call.
    EXPECT_EQ(instruments::ElencoScanner(), nomi);
}

TEST_F(Scanner, CaricaListaScannerAndTheSettingsWindowsListGiveSanesNames)
{
    QComboBox lista;
    lista.addItem(u"vecchio"_qs);
    instruments::CaricaListaScanner(&lista);
    ASSERT_EQ(lista.count(), 2);
    EXPECT_EQ(lista.itemText(0), u"test:0"_qs);
    instruments::ElencoScannerSane sane;
    EXPECT_EQ(sane.Elenca(), (QStringList{u"test:0"_qs, u"test:1"_qs}));
}

} // namespace
