/*
 * Checks the fixed option lists of visits and hearing-test rooms: their size, codes and texts, and
 * the choice of a reason list by visit kind. No database is involved.
 */
#include "core/codes/opzionivisita.h"

#include <gtest/gtest.h>

using namespace vorkan::core;

namespace {

TEST(OpzioniVisita, ListsHoldEveryCodeInOrder)
{
    struct Caso {
        const char *nome;
        std::unique_ptr<TOL_Opzioni> lista;
        int quante;
        int ultimo;
        QString testoUltimo;
    };
    // In the visit lists the last code is the count less one (4 entries, last code 3). The room
    // list ends one lower (3 entries, last code 1), because its blank entry has code -1.
    Caso casi[] = {
        {"TipoVisita", std::make_unique<TOL_TipoVisita>(), 4, 3, u"Straordinaria"_qs},
        {"Preventiva", std::make_unique<TOL_TipoVisitaPreventiva>(), 2, 1, u"in fase preassuntiva"_qs},
        {"Periodica", std::make_unique<TOL_TipoVisitaPeriodica>(), 10, 9,
         u"ripresa lavoro dopo assenza per motivi di salute superiore ai 60 gg."_qs},
        {"Straordinaria", std::make_unique<TOL_TipoVisitaStraordinaria>(), 8, 7,
         u"ripresa lavoro dopo assenza per motivi di salute superiore ai 60 gg."_qs},
        {"AmbienteAudio", std::make_unique<TOL_AmbienteAudio>(), 3, 1, u"Ambiente silenzioso"_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_EQ(c.lista->Conta(), c.quante);
        EXPECT_TRUE(c.lista->Elemento(0).GetDescrizione().isEmpty());
        EXPECT_EQ(c.lista->Elemento(c.quante - 1).GetCodice(), c.ultimo);
        EXPECT_EQ(c.lista->Elemento(c.quante - 1).GetDescrizione(), c.testoUltimo);
    }
}

TEST(OpzioniVisita, EndOfEmploymentHasDifferentCodesPerKind)
{
    EXPECT_EQ(TO_TipoVisitaStraordinaria(3).GetDescrizione(), u"fine rapporto di lavoro"_qs);
    // The same text is code 4 among the periodic reasons and 3 among the extraordinary ones, so a
    // reason code means nothing without its visit kind.
    EXPECT_EQ(TO_TipoVisitaPeriodica(4).GetDescrizione(), TO_TipoVisitaStraordinaria(3).GetDescrizione());
    EXPECT_EQ(TO_TipoVisita(2).GetDescrizione(), u"Periodica"_qs);
}

TEST(OpzioniVisita, RoomPositionsGiveTheStoredRoomCodes)
{
    // The constructor takes the position in the list and the code is one less: position 2 gives
    // code 1.
    EXPECT_EQ(TO_AmbienteAudio(0).GetCodice(), -1);
    EXPECT_EQ(TO_AmbienteAudio(1).GetCodice(), 0);
    EXPECT_EQ(TO_AmbienteAudio(1).GetDescrizione(), u"Cabina silente"_qs);
    EXPECT_EQ(TO_AmbienteAudio(2).GetCodice(), 1);
    // Out of range: not set, no text.
    EXPECT_EQ(TO_AmbienteAudio(3).GetCodice(), -1);
    EXPECT_TRUE(TO_AmbienteAudio(3).GetDescrizione().isEmpty());
    EXPECT_TRUE(TO_TipoVisita(9).GetDescrizione().isEmpty());
}

TEST(OpzioniVisita, ReasonsFollowTheVisitKind)
{
    // Kinds outside 1 to 3 have no reason list, so callers must test the pointer before using it.
    // The counts below match the lists checked in the first test.
    EXPECT_EQ(MotiviDelTipoVisita(0), nullptr);
    EXPECT_EQ(MotiviDelTipoVisita(4), nullptr);
    EXPECT_EQ(MotiviDelTipoVisita(1)->Conta(), 2);
    EXPECT_EQ(MotiviDelTipoVisita(2)->Conta(), 10);
    EXPECT_EQ(MotiviDelTipoVisita(3)->Conta(), 8);
}

} // namespace
