/*
 * A newly created database must match an old one that went through the upgrades, and a failed
 * creation must leave no file behind. The suite setup does the slow work once: it creates the new
 * database, builds and upgrades a WIN1252 one, and keeps both files in a shared folder. Each
 * fixture test then opens its own copy of the new file. The remaining tests run creation
 * themselves with a missing or broken input.
 */
#include "core/base/orologio.h"
#include "core/codes/tabelle.h"
#include "records/company/fileuten.h"
#include "shell/upgrade/aggiornamenti.h"
#include "shell/upgrade/nuovodatabase.h"
#include "shell/upgrade/tests/fixturebase.h"
#include "tests/support/attese.h"
#include "tests/support/cartelladati.h"
#include "tests/support/registratoremessaggi.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace vorkan::test {
namespace {

// The parameters come as data folder, then schema, but the structure takes the schema first. Both
// are strings, so a swap would compile.
shell::OpzioniNuovoDatabase Opzioni(const QString &dati = QString::fromUtf8(vorkan::test::percorsi::DatiProgramma),
                                    const QString &schema = QString::fromUtf8(vorkan::test::percorsi::SchemaBase))
{
    return {schema, dati, u"Studio Medico Rossi"_qs, false};
}

// One new database and one oldest-release WIN1252 database upgraded once, made once for
// the suite; the tests read copies.
class NuovoDatabaseTest : public ::testing::Test
{
protected:
    // Runs once, before the first test of the suite. The outcome of the creation is only stored
    // here, and SetUp checks it.
    static void SetUpTestSuite()
    {
        s_cartella = std::make_unique<QTemporaryDir>();
        // Has to come first: the disease list is not part of the options, so its path must be set
        // before creation and upgrade run.
        ImpostaElenchiDiTest();
        s_nuovo = s_cartella->filePath(u"nuovo.fdb"_qs);
        // Declared before the creation so that it can record the messages raised there.
        RegistratoreMessaggi messaggi;
        s_esito = shell::CreaNuovoDatabase(s_nuovo, Opzioni());
        s_messaggi = messaggi.Testi();
        for (const auto &m : messaggi.Messaggi())
            s_dettagli << m.dettagli;

        const QString base = s_cartella->filePath(u"base1252.fdb"_qs);
        s_vecchio = s_cartella->filePath(u"vecchio.fdb"_qs);
        CreaDatabaseBase(base, core::fb::Charset::Win1252);
        CopiaDatabase copia(base);
        QStringList tempi;
        shell::EseguiAggiornamenti(tempi, QDateTime::currentDateTime(), &copia.db());
        // Closed so that the upgraded file can be copied whole. The copy is needed because the
        // folder of copia disappears when this function ends.
        copia.db().Close();
        ASSERT_TRUE(QFile::copy(copia.Percorso(), s_vecchio));
    }
    // Deletes the folder and both databases once the last test is done.
    static void TearDownTestSuite() { s_cartella.reset(); }

    void SetUp() override
    {
        // If creation failed, each test stops here with the recorded details, because gtest skips
        // the body after a fatal failure in SetUp.
        VORKAN_ASSERT_OK(s_esito) << s_dettagli.join(u'\n').toStdString();
        m_db = std::make_unique<CopiaDatabase>(s_nuovo);
    }

    qint64 Intero(const QString &sql) { return m_db->Scalare(sql).toInt64(); }
    // Trimmed because CHAR columns come back padded with blanks.
    QString Testo(const QString &sql) { return m_db->Scalare(sql).toString().trimmed(); }

    // Static because gtest makes a new fixture object for each test, while these results must last
    // for the whole suite.
    static inline std::unique_ptr<QTemporaryDir> s_cartella;
    static inline QString s_nuovo;
    static inline QString s_vecchio;
    static inline core::Esito s_esito;
    static inline QStringList s_messaggi;
    static inline QStringList s_dettagli;
    // Belongs to one test: rows that a test adds disappear with its copy.
    std::unique_ptr<CopiaDatabase> m_db;
};

TEST_F(NuovoDatabaseTest, HoldsTheSeedRowsAndTheReferenceLists)
{
    EXPECT_TRUE(s_messaggi.isEmpty()) << s_messaggi.join(u'\n').toStdString();
    EXPECT_EQ(m_db->db().Charset(), core::fb::Charset::Utf8);
    // A new database must already carry the program's version, with no step left to run.
    EXPECT_EQ(Testo(u"SELECT VER_DB FROM FILEUTEN"_qs), shell::VersioneProgramma().Testo());
    EXPECT_EQ(Intero(u"SELECT COUNT(*) FROM FILEUTEN"_qs), 1);
    EXPECT_EQ(Intero(u"SELECT COUNT(*) FROM PERSONALIZZAZIONI"_qs), 1);
    // The values the chain's fills give.
    EXPECT_EQ(Testo(u"SELECT PDF_MODE || '/' || GG_PROX_VIS || '/' || GES_MIRSPIRO FROM PERSONALIZZAZIONI"_qs),
              u"W/30/N"_qs);
    // The first invoice is number 1 of this year.
    EXPECT_EQ(Intero(u"SELECT NUM_FAT FROM PERSONALIZZAZIONI"_qs), 1);
    EXPECT_EQ(Intero(u"SELECT ANN_FAT FROM PERSONALIZZAZIONI"_qs), core::Oggi().year());
    EXPECT_EQ(Intero(u"SELECT COUNT(*) FROM SETTING_EMAIL"_qs), 1);
    EXPECT_EQ(Intero(u"SELECT COUNT(*) FROM TABELLE WHERE TABELLA = 'UNITA MISURA RISCHI' AND DESCRIZ = 'm/sec2'"_qs),
              1);
    EXPECT_EQ(Intero(u"SELECT COUNT(*) FROM ATECO_2007"_qs), 1239);
    // Minimums, so additions to these lists do not break the test; ATECO_2007 is held to the exact
    // count its file gives.
    EXPECT_GE(Intero(u"SELECT COUNT(*) FROM COMUNI"_qs), 7900);
    EXPECT_GE(Intero(u"SELECT COUNT(*) FROM PROVINCE"_qs), 107);
    EXPECT_GE(Intero(u"SELECT COUNT(*) FROM NAZIONI"_qs), 224);
    EXPECT_EQ(Testo(u"SELECT DESCRIZ FROM COMUNI WHERE COD_BEL = 'F205'"_qs), u"MILANO"_qs);
    EXPECT_EQ(Intero(u"SELECT COUNT(*) FROM COMUNI WHERE DESCRIZ = 'POGGIO TORRIANA'"_qs), 1);
    EXPECT_EQ(Intero(u"SELECT COUNT(*) FROM NAZIONI WHERE COD_NAZ IS NULL OR COD_NAZ = 0"_qs), 0);
}

TEST_F(NuovoDatabaseTest, SecondUpgradeChangesNothing)
{
    // The catalogue describes structure only. The two row counts are there to catch reference rows
    // inserted a second time.
    const QStringList prima = DescriviCatalogo(m_db->db());
    const qint64 comuni = Intero(u"SELECT COUNT(*) FROM COMUNI"_qs);
    const qint64 voci = Intero(u"SELECT COUNT(*) FROM TABELLE"_qs);
    RegistratoreMessaggi messaggi;
    QStringList tempi;
    shell::EseguiAggiornamenti(tempi, QDateTime::currentDateTime(), &m_db->db());
    EXPECT_TRUE(messaggi.Messaggi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    EXPECT_EQ(DescriviCatalogo(m_db->db()), prima);
    EXPECT_EQ(Intero(u"SELECT COUNT(*) FROM COMUNI"_qs), comuni);
    EXPECT_EQ(Intero(u"SELECT COUNT(*) FROM TABELLE"_qs), voci);
}

TEST_F(NuovoDatabaseTest, SameCatalogueAsAnUpgradedOldDatabase)
{
    CopiaDatabase vecchio(s_vecchio);
    // Confirms that the two databases differ in character set, so the comparison below also shows
    // that the set does not affect the described schema.
    EXPECT_EQ(vecchio.db().Charset(), core::fb::Charset::Win1252);
    const QStringList nuovo = DescriviCatalogo(m_db->db());
    const QStringList aggiornato = DescriviCatalogo(vecchio.db());
    QStringList soloNuovo, soloVecchio;
    // Both directions are needed to see an object missing on either side. A column defined
    // differently appears in both lists, once with each definition.
    for (const QString &r : nuovo)
        if (!aggiornato.contains(r))
            soloNuovo << r;
    for (const QString &r : aggiornato)
        if (!nuovo.contains(r))
            soloVecchio << r;
    EXPECT_TRUE(soloNuovo.isEmpty() && soloVecchio.isEmpty())
        << "only in the new database:\n"
        << soloNuovo.join(u'\n').toStdString() << "\nonly in the upgraded one:\n"
        << soloVecchio.join(u'\n').toStdString();
    // Two almost empty catalogues would also be equal, so a minimum size is required.
    EXPECT_GT(nuovo.size(), 500);
}

TEST_F(NuovoDatabaseTest, RecordClassesLoadAndSaveTheirRows)
{
    records::TRL_FileUten studi(&m_db->db());
    ASSERT_TRUE(studi.Carica({}, true));
    EXPECT_EQ(studi.GetCorrente()->GetNOM_UTE(), u"Studio Medico Rossi"_qs);
    // The row is written through the record class and counted with plain SQL, which shows that it
    // reached the table under the name MANSIONI.
    core::TR_Tabelle voce(core::tstrInsert, core::TRL_Tabelle::TipoTabellaDaNome(u"MANSIONI"_qs), &m_db->db());
    voce.SetDESCRIZ(u"Saldatore"_qs);
    voce.SetVISIBILE(true);
    VORKAN_ASSERT_OK(core::SalvaRecord(&voce, false, false), voce);
    EXPECT_EQ(Intero(u"SELECT COUNT(*) FROM TABELLE WHERE TABELLA = 'MANSIONI' AND DESCRIZ = 'Saldatore'"_qs), 1);
}

// The reference lists, one of them missing or damaged each time.
TEST(NuovoDatabaseRiferimenti, MissingOrDamagedFileStopsWithItsNameAndLeavesNoFile)
{
    // The shared ATECO path points to a good file here. The case without ateco2007.csv can
    // therefore fail only if creation reads the folder given in the options.
    ImpostaElenchiDiTest();
    const struct {
        const char16_t *file;
        const char *contenuto; // nullptr: the file is missing
    } casi[] = {
        {u"comuni.csv", nullptr},
        {u"province.csv", "sigla,nome\nAG,Agrigento\n"},
        {u"nazioni.csv", "belfiore_code,istat_code,name,iso_alpha2\nZ100,201,\"ALBANIA,AL\n"},
        {u"comuni.csv", "istat_code,belfiore_code,name,province_istat_code,region,cap,status\n028001,A001,ABANO\n"},
        {u"ateco2007.csv", nullptr},
    };
    for (const auto &c : casi) {
        const QString nome = QString::fromUtf16(c.file);
        QTemporaryDir cartella;
        // All four files are copied anew for each case, so only the one named is bad.
        for (const char16_t *f : {u"comuni.csv", u"province.csv", u"nazioni.csv", u"ateco2007.csv"})
            ASSERT_TRUE(
                QFile::copy(QString::fromUtf8(vorkan::test::percorsi::DatiProgramma) + u'/' + QString::fromUtf16(f),
                            cartella.filePath(QString::fromUtf16(f))));
        // Removed even when a damaged version follows, so that one is a new file and does not
        // inherit a read-only mode from the copy.
        QFile::remove(cartella.filePath(nome));
        if (c.contenuto) {
            QFile file(cartella.filePath(nome));
            // The file closes at the end of this block, before creation reads it.
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.contenuto);
        }
        const QString percorso = cartella.filePath(u"nuovo.fdb"_qs);
        const core::Esito esito = shell::CreaNuovoDatabase(percorso, Opzioni(cartella.path()));
        EXPECT_FALSE(esito.ok) << nome.toStdString();
        EXPECT_TRUE(esito.messaggio.contains(nome)) << esito.messaggio.toStdString();
        EXPECT_FALSE(QFile::exists(percorso)) << nome.toStdString();
    }
}

TEST(NuovoDatabaseRiferimenti, FailureAfterTheFileIsMadeRemovesIt)
{
    QTemporaryDir cartella;
    // QFile does not create folders, so the open below would fail without this one.
    QDir(cartella.path()).mkdir(u"schema"_qs);
    QFile sql(cartella.filePath(u"schema/a.sql"_qs));
    ASSERT_TRUE(sql.open(QIODevice::WriteOnly));
    // The first statement is valid and the second is not, so the failure comes when the database
    // file already exists and has to be deleted again.
    sql.write("CREATE TABLE FILEUTEN (NOM_UTE VARCHAR(100));\nCREATE TABLE ROTTA (;\n");
    // Closed by hand because sql is still in scope while creation reads the script; unwritten text
    // could otherwise be missing.
    sql.close();
    const QString percorso = cartella.filePath(u"nuovo.fdb"_qs);
    const core::Esito esito = shell::CreaNuovoDatabase(
        percorso, Opzioni(QString::fromUtf8(vorkan::test::percorsi::DatiProgramma), cartella.filePath(u"schema"_qs)));
    EXPECT_FALSE(esito.ok);
    EXPECT_TRUE(esito.messaggio.contains(u"a.sql"_qs)) << esito.messaggio.toStdString();
    EXPECT_FALSE(QFile::exists(percorso));
}

} // namespace
} // namespace vorkan::test
