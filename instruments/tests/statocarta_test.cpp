#include "instruments/accessotesserepcsc.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::instruments;

namespace {

// The PC/SC event-state bits: present, exclusive, in use, mute, empty.
constexpr unsigned long kPresente = 0x20, kEsclusiva = 0x80, kInUso = 0x100, kMuta = 0x200, kVuoto = 0x10;

TEST(StatoCarta, TheEventBitsGiveTheCardStateInTheTablesOrder)
{
    const struct {
        unsigned long eventi;
        unsigned long atr;
        int stato;
    } casi[] = {
        {kPresente | kEsclusiva, 17, forms::CartaEsclusiva},
        // Exclusive is tested before in use and mute.
        {kPresente | kEsclusiva | kInUso | kMuta, 17, forms::CartaEsclusiva},
        {kPresente | kInUso, 17, forms::CartaInUso},
        {kPresente | kInUso | kMuta, 17, forms::CartaInUso},
        {kPresente | kMuta, 0, forms::CartaMuta},
        {kPresente, 17, forms::CartaDisponibile},
        {kPresente | kVuoto, 0, forms::CartaDisponibile},
        {kVuoto, 17, forms::NessunaCarta},
        {0, 0, forms::NessunaCarta},
        {kEsclusiva, 0, forms::NessunaCarta},
        {0, 17, forms::CartaSconosciuta},
        {kInUso, 17, forms::CartaSconosciuta},
    };
    for (const auto &c : casi)
        EXPECT_EQ(StatoCartaDaEventi(c.eventi, c.atr), c.stato) << std::hex << c.eventi << " atr " << c.atr;
}

TEST(StatoCarta, TheAtrTextHasTwoUpperCaseDigitsAndABlankPerByte)
{
    EXPECT_EQ(TestoAtr(QByteArray("\x3b\x8f", 2)), u"3B 8F "_qs);
    EXPECT_EQ(TestoAtr(QByteArray("\x00\x0a\xff", 3)), u"00 0A FF "_qs);
    EXPECT_EQ(TestoAtr({}), QString());
}

} // namespace
