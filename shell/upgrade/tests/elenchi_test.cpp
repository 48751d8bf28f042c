/*
 * Reference lists are followed here from CSV text to rows in a database. Text is split into rows,
 * rows become typed entries, and the disease entries missing from the table are inserted. The
 * readers return a value that tests false on failure and put the reason in errore, where the tests
 * look for a path, a column name or a row number. The last test runs the upgrade steps on a copy
 * of a base database and depends on list paths that stay set between calls.
 */
#include "core/files/csv.h"
#include "shell/upgrade/aggiornamenti.h"
#include "shell/upgrade/elenchi_riferimento.h"
#include "shell/upgrade/tests/fixturebase.h"
#include "tests/support/attese.h"
#include "tests/support/cartelladati.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/registratoremessaggi.h"

#include <gtest/gtest.h>

#include <QFile>

namespace vorkan::test {
namespace {

// Each call replaces the whole file, since WriteOnly truncates. The text is on disk when the
// function returns because f closes on leaving scope. A failed open ends this helper only, not the
// calling test.
void Scrivi(const QString &percorso, const QByteArray &testo)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(testo);
}

TEST(AggiornamentiCsv, ReadsQuotedFieldsAndLineEnds)
{
    QTemporaryDir dir;
    const QString percorso = dir.filePath(u"a.csv"_qs);
    // Four records on five physical lines: the first two end in CRLF, the third in LF, the last
    // has no line end, and the break inside "multi\nriga" belongs to its field.
    Scrivi(percorso, "a,b,c\r\n\"x, y\",\"dice \"\"ciao\"\"\",\r\n1,2,3\n\"multi\nriga\",,z");
    QString errore;
    const auto righe = core::LeggiCsv(percorso, errore);
    ASSERT_TRUE(righe) << errore.toStdString();
    ASSERT_EQ(righe->size(), 4);
    // The comma at the end of the record yields a third, empty field, and each doubled quote
    // inside a quoted field becomes one.
    EXPECT_EQ(righe->at(1), (QStringList{u"x, y"_qs, u"dice \"ciao\""_qs, QString()}));
    EXPECT_EQ(righe->at(2), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs}));
    EXPECT_EQ(righe->at(3), (QStringList{u"multi\nriga"_qs, QString(), u"z"_qs}));

    // The quote before aperto is never closed, so the reader must refuse the file instead of
    // returning a shortened row.
    Scrivi(percorso, "a,b\n\"aperto,b\n");
    EXPECT_FALSE(core::LeggiCsv(percorso, errore));
    EXPECT_TRUE(errore.contains(percorso));
    EXPECT_FALSE(core::LeggiCsv(dir.filePath(u"manca.csv"_qs), errore));
}

TEST(AggiornamentiElenchi, AtecoListHasTheLevelSixRowsInCapitals)
{
    QString errore;
    const auto voci = shell::LeggiAteco(QString::fromUtf8(vorkan::test::percorsi::DatiProgramma) + u"/ateco2007.csv"_qs,
                                        errore);
    ASSERT_TRUE(voci) << errore.toStdString();
    EXPECT_EQ(voci->size(), 1239);
    EXPECT_EQ(voci->first().codice, u"01.11.30"_qs);
    EXPECT_EQ(voci->first().descrizione, u"COLTIVAZIONE DI LEGUMI DA GRANELLA"_qs);
    EXPECT_EQ(voci->last().codice, u"99.00.00"_qs);
    for (const auto &v : *voci)
        EXPECT_EQ(v.descrizione, v.descrizione.toUpper());
}

// No key is declared, so the table itself would accept the same disease twice. COD_LIS holds three
// characters, the limit the failed load below runs into.
const QString kTabellaMalattie =
    u"CREATE TABLE MAL_PROF_DM_11_12_2011 (IDENT VARCHAR(30) NOT NULL, COD_LIS VARCHAR(3) NOT NULL,"
    u" DES_LIS VARCHAR(255) NOT NULL, COD_GRP SMALLINT NOT NULL, DES_GRP VARCHAR(255) NOT NULL,"
    u" COD_AGE VARCHAR(10) NOT NULL, DES_AGE BLOB NOT NULL, DES_MAL VARCHAR(150) NOT NULL);"_qs;

TEST(AggiornamentiElenchi, DiseaseListIsCompletedWhenTheTableHoldsFewerRows)
{
    QString errore;
    const auto voci = shell::LeggiMalattieProfessionali(
        vorkan::test::CartellaDati() + u"/malattie_professionali.csv"_qs, errore);
    ASSERT_TRUE(voci) << errore.toStdString();
    ASSERT_EQ(voci->size(), 4);
    EXPECT_EQ(voci->at(1).DES_AGE, u"RUMORE otolesivo, esposizione a"_qs);
    EXPECT_EQ(voci->at(3).COD_GRP, 6);

    // One row is already there and the list has four. The total must end at 4, not 5, so that row
    // may not be added on top of the full list.
    DatabaseTemporaneo db(kTabellaMalattie
                          + u"INSERT INTO MAL_PROF_DM_11_12_2011 VALUES ('I.2.01.H83.3', 'I', 'x', 2, 'y', '01', 'z',"
                            u" 'IPOACUSIA DA RUMORE');"_qs);
    const core::Esito esito = shell::CompletaMalattieProfessionali(db.db(), *voci);
    VORKAN_EXPECT_OK(esito);
    EXPECT_EQ(db.Conta(u"MAL_PROF_DM_11_12_2011"_qs), 4);
    // With the table complete, a second call has to succeed and insert nothing.
    VORKAN_EXPECT_OK(shell::CompletaMalattieProfessionali(db.db(), *voci));
    EXPECT_EQ(db.Conta(u"MAL_PROF_DM_11_12_2011"_qs), 4);
}

TEST(AggiornamentiElenchi, FailedLoadLeavesNoRow)
{
    QList<shell::MalattiaProfessionale> voci(2);
    // Values follow the column order of the CSV header, which ends with IDENT, while the table
    // begins with it.
    voci[0] = {u"I"_qs, u"x"_qs, 1, u"y"_qs, u"01"_qs, u"a"_qs, u"b"_qs, u"I.1"_qs};
    // Too long for COD_LIS: the whole load is undone.
    voci[1] = {u"IIII"_qs, u"x"_qs, 1, u"y"_qs, u"01"_qs, u"a"_qs, u"c"_qs, u"I.2"_qs};
    DatabaseTemporaneo db(kTabellaMalattie);
    EXPECT_FALSE(shell::CompletaMalattieProfessionali(db.db(), voci).ok);
    // The first entry fits the table, so 0 instead of 1 shows that its insert was rolled back as
    // well.
    EXPECT_EQ(db.Conta(u"MAL_PROF_DM_11_12_2011"_qs), 0);
}

TEST(AggiornamentiElenchi, WrongHeaderOrDamagedRowNamesTheFile)
{
    QTemporaryDir dir;
    const QString percorso = dir.filePath(u"m.csv"_qs);
    QString errore;
    Scrivi(percorso, "COD_LIS,DES_LIS\nI,x\n");
    EXPECT_FALSE(shell::LeggiMalattieProfessionali(percorso, errore));
    EXPECT_TRUE(errore.contains(u"COD_GRP"_qs));
    // COD_GRP must be a number and "uno" is not. The message says riga 2 because the header counts
    // as row 1.
    Scrivi(percorso, "COD_LIS,DES_LIS,COD_GRP,DES_GRP,COD_AGE,DES_AGE,DES_MAL,IDENT\nI,x,uno,y,01,a,b,c\n");
    EXPECT_FALSE(shell::LeggiMalattieProfessionali(percorso, errore));
    EXPECT_TRUE(errore.contains(u"riga 2"_qs));
}

// The list step 1.1.4 could not find is noted, and loaded by the first start that finds its
// file.
TEST(AggiornamentiElenchi, MissingDiseaseFileIsANoticeNotAnError)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(u"base.fdb"_qs);
    CreaDatabaseBase(base);
    ImpostaElenchiDiTest(dir.filePath(u"nessuno.csv"_qs));
    CopiaDatabase copia(base);
    RegistratoreMessaggi messaggi;
    QStringList tempi;
    shell::EseguiAggiornamentiFinoA(shell::VersioneDB::DaTesto(u"1.1.4"_qs), tempi, QDateTime::currentDateTime(),
                                    &copia.db());
    // The paths outlast the call that set them, so the default ones are put back for the second
    // run and for later tests.
    ImpostaElenchiDiTest();
    EXPECT_TRUE(messaggi.Messaggi().isEmpty());
    EXPECT_EQ(tempi.filter(u"Elenco delle malattie professionali non caricato"_qs).size(), 1);
    EXPECT_EQ(copia.Scalare(u"SELECT COUNT(*) FROM MAL_PROF_DM_11_12_2011"_qs).toInt64(), 0);
    // The version advances although the table is still empty, so the version alone cannot tell
    // whether the list was loaded.
    EXPECT_EQ(copia.Scalare(u"SELECT VER_DB FROM FILEUTEN"_qs).toString(), u"1.1.4"_qs);

    // Without this the notice of the first run would still be found by the filter below.
    tempi.clear();
    shell::EseguiAggiornamenti(tempi, QDateTime::currentDateTime(), &copia.db());
    EXPECT_TRUE(messaggi.Messaggi().isEmpty());
    EXPECT_TRUE(tempi.filter(u"Elenco delle malattie professionali non caricato"_qs).isEmpty());
    EXPECT_EQ(copia.Scalare(u"SELECT COUNT(*) FROM MAL_PROF_DM_11_12_2011"_qs).toInt64(), 4);
}

} // namespace
} // namespace vorkan::test
