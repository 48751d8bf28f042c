/*
 * Checks that column layouts survive the trip through the per-user files and that unusable ones
 * are refused. The fixture empties the user folder before each of its tests, so a layout found
 * there was written by that test, through SalvaLarghezzaColonne or by hand with Scrivi. Grids
 * start with all columns at 100, so another width after loading shows that a layout was applied.
 */
#include "core/files/cartelle.h"
#include "core/files/widgets/layoutgriglie.h"
#include "tests/support/registratoremessaggi.h"
#include "tests/support/stampaqt.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QStandardPaths>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;

namespace {

class LayoutGriglieTest : public ::testing::Test
{
protected:
    // The files outlive a test, so without this a layout saved by one test would be loaded by the
    // next.
    void SetUp() override { QDir(GetCartellaUtenteApplicazione()).removeRecursively(); }
    static std::unique_ptr<QTableWidget> Griglia(int colonne)
    {
        auto g = std::make_unique<QTableWidget>(2, colonne);
        // Set explicitly, so that the expected widths do not depend on the style's default section
        // size.
        for (int i = 0; i < colonne; ++i)
            g->horizontalHeader()->resizeSection(i, 100);
        return g;
    }
    // Listed by logical column, so moving a column does not change its place in the list.
    static QList<int> Larghezze(const QTableWidget &g)
    {
        QList<int> l;
        for (int i = 0; i < g.columnCount(); ++i)
            l.append(g.horizontalHeader()->sectionSize(i));
        return l;
    }
    // Stores raw bytes, which allows broken layouts that saving a real grid would not give. A
    // failed ASSERT_TRUE leaves only this helper, not the test that called it.
    static void Scrivi(const QString &nome, const QByteArray &testo)
    {
        QFile f(GetCartellaUtenteApplicazione() + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
    }
};

TEST(GetNumeroColonneLayout, CountBeforeTheFirstHash)
{
    // "7" gives 0 although it is a number, because there is no "#" after it; "#3#4" gives 0
    // because nothing stands before the first one.
    const std::pair<const char16_t *, int> casi[] = {
        {u"12#80,80#0,1#1,1", 12}, {u"3#", 3}, {u"abc#1", 0}, {u"#3#4", 0}, {u"7", 0}, {u"", 0}};
    for (const auto &[testo, n] : casi)
        EXPECT_EQ(GetNumeroColonneLayout(QString::fromUtf16(testo)), n) << QString::fromUtf16(testo).toStdString();
}

TEST_F(LayoutGriglieTest, SavedPerUserAndAppliedBack)
{
    auto aziende = Griglia(4);
    QHeaderView *h = aziende->horizontalHeader();
    h->resizeSection(0, 150);
    h->resizeSection(2, 60);
    // With column 3 in first place the positions read 1,2,3,0, and hiding column 1 makes its width
    // 0. The text saved is 4#150,0,60,100#1,2,3,0#1,0,1,1.
    h->moveSection(3, 0);
    h->setSectionHidden(1, true);
    auto reparti = Griglia(2), dipendenti = Griglia(2), esami = Griglia(2);
    SalvaLarghezzaColonne(aziende.get(), reparti.get(), dipendenti.get(), esami.get());

    const QString cartella = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + u'/';
    EXPECT_EQ(GetCartellaUtenteApplicazione(), cartella);
    // entryList sorts by name, hence this order. Listing every file also shows that saving leaves
    // no temporary file behind.
    EXPECT_EQ(QDir(cartella).entryList(QDir::Files),
              (QStringList{u"GrigliaAziende.ini"_qs, u"GrigliaDipendenti.ini"_qs, u"GrigliaEsami.ini"_qs,
                           u"GrigliaReparti.ini"_qs}));
    QFile f(cartella + u"GrigliaAziende.ini"_qs);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString testo = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(testo.startsWith(u"[GRID]\r\nSETTINGS=4#"_qs)) << testo.toStdString();

    auto nuova = Griglia(4);
    // The other three files exist too, but their grids are null and are skipped.
    EXPECT_TRUE(CaricaLarghezzaColonne(nuova.get(), nullptr, nullptr, nullptr));
    QHeaderView *n = nuova->horizontalHeader();
    EXPECT_EQ(n->sectionSize(0), 150);
    EXPECT_EQ(n->sectionSize(2), 60);
    EXPECT_EQ(n->logicalIndex(0), 3);
    EXPECT_TRUE(n->isSectionHidden(1));
    // One comparison covers widths, order and visibility of all columns, the hidden one's 0
    // included.
    EXPECT_EQ(GetStatoColonne(n), GetStatoColonne(h));
}

TEST_F(LayoutGriglieTest, EmployeesLayoutNeedsTheSameColumnCountCompaniesDoNot)
{
    auto dodici = Griglia(12);
    dodici->horizontalHeader()->resizeSection(0, 40);
    // The same 12-column grid is stored as companies and as employees, so the two loads below
    // differ only in the rule applied to them.
    SalvaLarghezzaColonne(dodici.get(), nullptr, dodici.get(), nullptr);

    auto dipendenti = Griglia(13);
    // 12 saved columns against 13 present: the layout is passed over, and with nothing else to
    // apply the result is false.
    EXPECT_FALSE(CaricaLarghezzaColonne(nullptr, nullptr, dipendenti.get(), nullptr));
    EXPECT_EQ(Larghezze(*dipendenti), QList<int>(13, 100));

    auto aziende = Griglia(13);
    EXPECT_TRUE(CaricaLarghezzaColonne(aziende.get(), nullptr, dipendenti.get(), nullptr));
    EXPECT_EQ(aziende->horizontalHeader()->sectionSize(0), 40);
    // Column 12 lies beyond the 12 saved ones, 0 to 11, and keeps its 100.
    EXPECT_EQ(aziende->horizontalHeader()->sectionSize(12), 100);

    auto giuste = Griglia(12);
    EXPECT_TRUE(CaricaLarghezzaColonne(nullptr, nullptr, giuste.get(), nullptr));
    EXPECT_EQ(giuste->horizontalHeader()->sectionSize(0), 40);
}

TEST_F(LayoutGriglieTest, ALayoutThatCannotBeAppliedKeepsTheStandardWidths)
{
    test::RegistratoreMessaggi messaggi;
    auto aziende = Griglia(2);
    aziende->horizontalHeader()->resizeSection(1, 70);
    SalvaLarghezzaColonne(aziende.get(), nullptr, nullptr, nullptr);
    // Each text breaks a different rule: a width that is no number, position 0 used twice, two
    // entries for a count of three, and a count that is no number.
    for (const QByteArray &rotto : {QByteArray("3#80,x,80#0,1,2#1,1,1"), QByteArray("3#80,80,80#0,0,2#1,1,1"),
                                    QByteArray("3#80,80#0,1#1,1"), QByteArray("tre#")}) {
        // Emptied on each pass, so that one message below means one for this text.
        messaggi.Pulisci();
        Scrivi(u"GrigliaReparti.ini"_qs, "[GRID]\r\nSETTINGS=" + rotto + "\r\n");
        auto nuove = Griglia(2);
        auto reparti = Griglia(3);
        // True in spite of the failure, because the companies' grid comes first and was already
        // applied.
        EXPECT_TRUE(CaricaLarghezzaColonne(nuove.get(), reparti.get(), nullptr, nullptr)) << rotto.constData();
        EXPECT_EQ(nuove->horizontalHeader()->sectionSize(1), 70); // applied before the failure
        EXPECT_EQ(Larghezze(*reparti), QList<int>(3, 100));
        ASSERT_EQ(messaggi.Messaggi().size(), 1) << rotto.constData();
        EXPECT_EQ(messaggi.Messaggi().first().testo,
                  u"Problemi nel caricamento della larghezza della colonne griglia.\r\n"
                  " Saranno impostate le larghezze standard."_qs);
    }
}

TEST_F(LayoutGriglieTest, NothingStoredLeavesTheGridsAlone)
{
    test::RegistratoreMessaggi messaggi;
    auto aziende = Griglia(3);
    EXPECT_FALSE(CaricaLarghezzaColonne(aziende.get(), nullptr, nullptr, nullptr));
    // A valid layout under another heading counts as nothing stored, so it brings neither a change
    // nor a message.
    Scrivi(u"GrigliaAziende.ini"_qs, "[ALTRO]\r\nSETTINGS=3#1,1,1#0,1,2#1,1,1\r\n");
    EXPECT_FALSE(CaricaLarghezzaColonne(aziende.get(), nullptr, nullptr, nullptr));
    EXPECT_EQ(Larghezze(*aziende), QList<int>(3, 100));
    EXPECT_TRUE(messaggi.Messaggi().isEmpty());
}

} // namespace
