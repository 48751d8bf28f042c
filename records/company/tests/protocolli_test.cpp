/*
 * Checks the standard protocols, records with numbered pairs of an exam and its interval, through
 * save and reload. It covers when a new protocol gets its number, what happens when a given number
 * is taken, and that pairs survive a save that changes only one of them. The last step runs the
 * shared save test, which is given functions to fill, change and reload a record.
 */
#include "records/company/protocolli.h"
#include "records/company/tests/provaaziende.h"
#include "tests/support/attese.h"
#include "tests/support/salvataggioditest.h"

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

using ProtocolliStandard = test::ProvaAziende;

TFiltroBase PerCodice(int codice)
{
    TFiltroBase f;
    f.SetCodice(codice);
    return f;
}

TEST_F(ProtocolliStandard, TheNumberIsDecidedWhenTheProtocolIsSaved)
{
    TR_Protocolli_Standard primo(tstrInsert, db());
    TR_Protocolli_Standard secondo(tstrInsert, db());
    // A new record has number 0 until it is saved, so nothing may refer to it by number before
    // then.
    EXPECT_EQ(primo.GetCODICE(), 0);
    primo.SetESAME_1(1);
    primo.SetSCADE_1(1);
    VORKAN_ASSERT_OK(SalvaRecord(&primo, false, false), primo);
    EXPECT_EQ(primo.GetCODICE(), 1);
    // Made before the first was saved, it still takes the next number.
    VORKAN_ASSERT_OK(SalvaRecord(&secondo, false, false), secondo);
    EXPECT_EQ(secondo.GetCODICE(), 2);

    // Saved again, the new protocol keeps its number.
    primo.SetSCADE_1(2);
    VORKAN_ASSERT_OK(SalvaRecord(&primo, false, false), primo);
    // The inner query sets the order, since LIST by itself promises none. "1:2" is the first
    // protocol with its changed interval; "2:0" is the second, whose interval was never set.
    EXPECT_EQ(t.Scalare(u"SELECT LIST(CODICE || ':' || SCADE_1) FROM (SELECT * FROM PSS_STANDARD ORDER BY CODICE)"_qs)
                  .toString(),
              u"1:2,2:0"_qs);

    // A number already taken, kept as given, is refused by the table's key.
    TR_Protocolli_Standard doppio(tstrInsert, db());
    doppio.SetCODICE(2);
    // The second argument keeps the number already in the record. The saves above pass false and
    // have it assigned.
    EXPECT_FALSE(SalvaRecord(&doppio, true, false));
    EXPECT_TRUE(doppio.GetUltimoErrore().contains(u"PRIMARY"_qs)) << doppio.GetUltimoErrore().toStdString();
    EXPECT_EQ(t.Conta(u"PSS_STANDARD"_qs), 2);

    TRL_Protocolli_Standard lista(db());
    ASSERT_TRUE(lista.Carica(PerCodice(0), u"CODICE DESC"_qs, false)); // no code: every protocol
    EXPECT_EQ(lista.Elemento(0)->GetCODICE(), 2);
    ASSERT_TRUE(lista.Carica(PerCodice(1), {}, true));
    EXPECT_EQ(lista.GetCorrente()->GetSCADE_1(), 2);
}

TEST_F(ProtocolliStandard, EveryPairSurvivesLoadAndSave)
{
    TR_Protocolli_Standard nuovo(tstrInsert, db());
    // Each slot gets values of its own, 100 + n and 200 + n. Pair 13 must read 113/213, so a
    // column swapped with its neighbour, or an exam swapped with its interval, shows up.
    for (int n = 1; n <= TR_Protocolli_Standard::Coppie; ++n) {
        nuovo.SetEsame(n, 100 + n);
        nuovo.SetPeriodicita(n, 200 + n);
    }
    VORKAN_ASSERT_OK(SalvaRecord(&nuovo, false, false), nuovo);
    EXPECT_EQ(
        t.Scalare(u"SELECT ESAME_13 || '/' || SCADE_13 || ' ' || ESAME_14 || '/' || SCADE_14 FROM PSS_STANDARD"_qs)
            .toString(),
        u"113/213 114/214"_qs);

    // The editor offers pairs 1 to 10: a save from it keeps what 11 to 15 hold.
    TRL_Protocolli_Standard lista(db());
    ASSERT_TRUE(lista.Carica(PerCodice(nuovo.GetCODICE()), {}, true));
    TR_Protocolli_Standard *caricato = lista.GetCorrente();
    caricato->SetESAME_1(1);
    VORKAN_ASSERT_OK(SalvaRecord(caricato, false, false), caricato);
    // The reload replaces what the list held, so from here on the values come from the table and
    // not from the object just saved.
    ASSERT_TRUE(lista.Carica(PerCodice(nuovo.GetCODICE()), {}, true));
    for (int n = 2; n <= TR_Protocolli_Standard::Coppie; ++n) {
        EXPECT_EQ(lista.GetCorrente()->GetEsame(n), 100 + n) << n;
        EXPECT_EQ(lista.GetCorrente()->GetPeriodicita(n), 200 + n) << n;
    }
    EXPECT_EQ(lista.GetCorrente()->GetESAME_1(), 1);
    // Outside the slots nothing is held.
    EXPECT_EQ(nuovo.GetEsame(16), 0);
    // Slots count from 1, so 0 is as much out of range as 16; both read as 0.
    EXPECT_EQ(nuovo.GetPeriodicita(0), 0);

    // Pairs a row leaves NULL (rows of before pairs 11 to 15) read as empty slots.
    t.Esegui(u"INSERT INTO PSS_STANDARD (CODICE, ESAME_1, SCADE_1) VALUES (50, 2, 1)"_qs);
    ASSERT_TRUE(lista.Carica(PerCodice(50), {}, true));
    EXPECT_EQ(lista.GetCorrente()->GetESAME_15(), 0);

    test::ProvaSalvataggio(test::CasoDi<TR_Protocolli_Standard, TRL_Protocolli_Standard>(
                               "TR_Protocolli_Standard", u"PSS_STANDARD"_qs,
                               [](TR_Protocolli_Standard &p) {
                                   // The filler is created anew for each record. RiempiColonne
                                   // leaves out the numbered key, which the save assigns.
                                   test::Riempimento v;
                                   test::RiempiColonne(p, v);
                               },
                               [](TR_Protocolli_Standard &p) { p.SetSCADE_15(7); },
                               [](TRL_Protocolli_Standard &l, const TR_Protocolli_Standard &p) {
                                   // The number is read from the saved record, as it is not known
                                   // before the save.
                                   return l.Carica(PerCodice(p.GetCODICE()), {}, true);
                               }),
                           t, db());
}

} // namespace
