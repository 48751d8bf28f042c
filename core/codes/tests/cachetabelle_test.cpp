// The code-table entries kept for a run: what the run's own connection writes, and
// whatever changed before the next run, must be seen.

#include "core/base/codici.h"
#include "core/codes/cachetabelle.h"
#include "core/codes/tipitabella.h"
#include "core/db/contoistruzioni.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;

namespace {

// Gives each test an archive already holding code 901 of SCADENZE. Statements run through t stand
// for another workstation, those through db() for the connection whose lookups are cached; which
// of the two a test uses decides what the cache may notice.
class CacheTabelleTest : public test::ProvaSuArchivio
{
protected:
    void SetUp() override { t.Esegui(Inserisci(901, u"ANNUALE"_qs)); }

    // The new ID is the highest plus one, taken in the insert itself. TABELLE must already hold a
    // row, since MAX over an empty table is NULL and the ID would be too.
    static QString Inserisci(int codice, const QString &descrizione)
    {
        return u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) SELECT MAX(ID) + 1, 'SCADENZE', %1, "
               "'%2', 'S' FROM TABELLE"_qs.arg(codice)
                   .arg(descrizione);
    }
    static QString Rinomina(int codice, const QString &descrizione)
    {
        // QString::arg fills the lowest number first, not the leftmost: codice goes to %1 and
        // descrizione to %2, although %2 stands earlier in the text.
        return u"UPDATE TABELLE SET DESCRIZ = '%2' WHERE TABELLA = 'SCADENZE' AND CODICE = %1"_qs.arg(codice).arg(
            descrizione);
    }
    // The entry's description, "-" when the kind has no single entry with the code.
    QString Descrizione(int codice)
    {
        // A new record for each lookup, so that no description is left over from the one before.
        TR_Scadenza voce(tstrUpdate, db());
        return CercaVoceCodice(voce, codice) ? voce.GetDESCRIZ() : u"-"_qs;
    }
};

TEST_F(CacheTabelleTest, WritesOfTheConnectionAndTheNextRunSeeChanges)
{
    {
        // The inner block bounds the first run: it is over before the rename to QUADRIENNALE,
        // which the next run must then see.
        const CacheTabelle run(db());
        EXPECT_EQ(Descrizione(901), u"ANNUALE"_qs);
        // Another workstation's change waits for the next run...
        t.Esegui(Rinomina(901, u"BIENNALE"_qs));
        // The old text is the proof that the answer came from memory, as the row already reads
        // BIENNALE.
        EXPECT_EQ(Descrizione(901), u"ANNUALE"_qs);
        // ...one made on the run's own connection does not, nor does a code added there.
        db()->Esegui(Rinomina(901, u"TRIENNALE"_qs));
        EXPECT_EQ(Descrizione(901), u"TRIENNALE"_qs);
        // Looked up before the insert on purpose: a remembered miss has to be dropped as well, or
        // 902 would still give "-" afterwards.
        EXPECT_EQ(Descrizione(902), u"-"_qs);
        db()->Esegui(Inserisci(902, u"MENSILE"_qs));
        EXPECT_EQ(Descrizione(902), u"MENSILE"_qs);
        db()->Esegui(u"DELETE FROM TABELLE WHERE TABELLA = 'SCADENZE' AND CODICE = 902"_qs);
        EXPECT_EQ(Descrizione(902), u"-"_qs);
    }
    t.Esegui(Rinomina(901, u"QUADRIENNALE"_qs));
    const CacheTabelle successivo(db());
    EXPECT_EQ(Descrizione(901), u"QUADRIENNALE"_qs);
}

TEST_F(CacheTabelleTest, AKindReadWholeAfterTwoCodesGivesWhatEachLookupGives)
{
    t.Esegui(Inserisci(904, u"BIENNALE"_qs));
    t.Esegui(Inserisci(905, u"TRIENNALE"_qs));
    t.Esegui(Inserisci(906, u"MENSILE"_qs));
    // 901 and 907 come twice, one present and one missing, so that both a found entry and a miss
    // are asked for again once the whole kind is in memory.
    const int codici[] = {901, 907, 904, 906, 907, 905, 901};
    QStringList daSole;
    for (int c : codici)
        daSole << Descrizione(c);
    EXPECT_EQ(daSole.join(u','), u"ANNUALE,-,BIENNALE,MENSILE,-,TRIENNALE,ANNUALE"_qs);

    const CacheTabelle run(db());
    // The counter keeps running across tests and lookups, so only differences from a value taken
    // beforehand mean anything.
    const std::uint64_t prima = IstruzioniEseguite().letture;
    QStringList nellaCache;
    for (int c : codici)
        nellaCache << Descrizione(c);
    EXPECT_EQ(nellaCache, daSole);
    // Two codes one by one, then the whole kind.
    EXPECT_EQ(IstruzioniEseguite().letture - prima, 3u);
}

TEST_F(CacheTabelleTest, LookupsForeseenReadWholeOnceTheKindsTheyWouldReadWhole)
{
    t.Esegui(Inserisci(904, u"BIENNALE"_qs));
    t.Esegui(Inserisci(905, u"TRIENNALE"_qs));
    const int allergia = TR_Allergia::Tipo;
    t.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) SELECT MAX(ID) + 1, '%1', 901, "
             "'POLLINI', 'S' FROM TABELLE"_qs.arg(NomeTipoTabella(allergia)));
    // The kind is a run-time argument here, because one case mixes two kinds; the fixture's
    // Descrizione knows SCADENZE only.
    const auto descrizione = [&](int tipo, int codice) {
        TR_Tabelle voce(tstrUpdate, tipo, db());
        return CercaVoceCodice(voce, codice) ? voce.GetDESCRIZ() : u"-"_qs;
    };
    const int scadenza = TR_Scadenza::Tipo;
    struct Caso {
        const char *nome;
        QList<int> primaUnoAUno; // looked up before, each read alone
        QHash<int, QSet<int>> previsti;
        std::uint64_t lettureInAnticipo;
    };
    // A kind is read ahead when the codes already read and the foreseen ones make at least three
    // different codes. 901 read, then 901 and 904 foreseen, makes two and reads nothing; 901 and
    // 904 read, then 905 foreseen, makes three and costs one read. Missing codes count like the
    // others, and several kinds share one statement.
    const Caso casi[] = {
        {"two codes are read one by one", {}, {{scadenza, {901, 904}}}, 0},
        {"three codes, two of them missing", {}, {{scadenza, {901, 907, 908}}}, 1},
        {"two new codes after one read", {901}, {{scadenza, {901, 904, 905}}}, 1},
        {"one new code after one read", {901}, {{scadenza, {901, 904}}}, 0},
        {"one new code after two reads", {901, 904}, {{scadenza, {905}}}, 1},
        {"two kinds in one statement", {}, {{scadenza, {901, 904, 905}}, {allergia, {901, 902, 903}}}, 1},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // What each lookup gives without a cache.
        QStringList attese;
        // Both loops walk the same unchanged hash, so its arbitrary order is the same in each and
        // the two lists can be compared position by position.
        for (auto it = c.previsti.cbegin(); it != c.previsti.cend(); ++it)
            for (int codice : it.value())
                attese << descrizione(it.key(), codice);

        CacheTabelle run(db());
        for (int codice : c.primaUnoAUno)
            (void)descrizione(scadenza, codice);
        const std::uint64_t prima = IstruzioniEseguite().letture;
        // True also in the cases where nothing is worth reading ahead.
        EXPECT_TRUE(run.Prevedi(c.previsti));
        EXPECT_EQ(IstruzioniEseguite().letture - prima, c.lettureInAnticipo);
        const std::uint64_t dopo = IstruzioniEseguite().letture;
        QStringList lette;
        for (auto it = c.previsti.cbegin(); it != c.previsti.cend(); ++it)
            for (int codice : it.value())
                lette << descrizione(it.key(), codice);
        EXPECT_EQ(lette, attese);
        // A kind read ahead answers its lookups from memory.
        if (c.lettureInAnticipo) {
            // Covers the missing codes too: 907 and 908 are known to be absent without another
            // read.
            EXPECT_EQ(IstruzioniEseguite().letture, dopo);
        }
    }
}

TEST_F(CacheTabelleTest, AUnitOfWorkReadsItsOwnRows)
{
    // Puts the miss in the cache first, so the unit of work has something outdated to replace.
    const CacheTabelle run(db());
    EXPECT_EQ(Descrizione(903), u"-"_qs);
    {
        UnitOfWork uow(db());
        db()->Esegui(Inserisci(903, u"SEMESTRALE"_qs));
        EXPECT_EQ(Descrizione(903), u"SEMESTRALE"_qs);
        uow.Rollback();
    }
    // After the rollback the row seen inside the unit must be gone from the cache as well as from
    // the table.
    EXPECT_EQ(Descrizione(903), u"-"_qs);
}

} // namespace
