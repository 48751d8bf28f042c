/*
 * Checks the archive generator by running it on small inputs and querying the databases it makes.
 * The fixture keeps its archives in one temporary directory shared by the suite, and each test
 * opens its own connection to the first of them. Archives are compared as sorted row texts, which
 * makes the order of fetching irrelevant. The plain tests need no shared archive: they cover the
 * command line, the refusal to overwrite, the removal of a half-made file and the demo owner's
 * name.
 */
#include "bench/generatore.h"

#include "core/codes/tipitabella.h"
#include "core/db/database.h"
#include "core/filters/filtri_visita.h"
#include "core/services/codicefiscale.h"
#include "records/company/dottore.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"
#include "tests/support/attese.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace vorkan;

namespace {

// The day the archives are generated for. It is fixed so that results do not depend on the clock;
// the date limits written as SQL text in the suspension and deadline test must move with it.
const QDate kRiferimento(2025, 6, 30);

// Columns that differ between two runs by design: the administrator's salted hash and
// what the clock stamps.
const QSet<QString> kColonneDelMomento{u"UTENTI.PSW_HASH"_qs, u"UTENTI.MOD_PSW"_qs};

// A failed open is recorded as a test failure but does not stop the caller, which still receives
// the object.
std::unique_ptr<core::Database> Apri(const QString &file)
{
    auto db = std::make_unique<core::Database>();
    core::fb::ParametriConnessione p;
    p.database = file;
    db->SetParametri(p);
    EXPECT_TRUE(db->Open()) << file.toStdString();
    return db;
}

// The rows of a table as sorted texts, without the columns of the moment.
QStringList Righe(core::Database &db, const QString &tabella)
{
    const core::fb::ResultSet rs = db.Seleziona(u"SELECT * FROM "_qs + tabella);
    QStringList righe;
    for (int r = 0; r < rs.ContaRighe(); ++r) {
        QStringList valori;
        for (int c = 0; c < rs.ContaColonne(); ++c) {
            // The exclusion key is table and column joined by a dot, so a column of the same name
            // in another table is still compared. The column name goes into the text too, so equal
            // values in different columns do not match.
            if (!kColonneDelMomento.contains(tabella + u'.' + rs.colonna(c).nome))
                valori << rs.colonna(c).nome + u'=' + rs.valore(r, c).Letterale();
        }
        righe << valori.join(u", "_qs);
    }
    // The select has no ORDER BY, so the sort is what makes two lists comparable. Duplicate rows
    // are kept, and a differing number of copies shows up.
    righe.sort();
    return righe;
}

QStringList Tabelle(core::Database &db)
{
    // Relation names can come back padded with blanks, hence the TRIM. The conditions leave out
    // system tables and views, and the fixed order lets two archives' lists be compared directly.
    const core::fb::ResultSet rs = db.Seleziona(u"SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS"
                                                " WHERE RDB$SYSTEM_FLAG = 0 AND RDB$VIEW_BLR IS NULL ORDER BY 1"_qs);
    QStringList tabelle;
    for (int r = 0; r < rs.ContaRighe(); ++r)
        tabelle << rs.valore(r, 0).toString();
    return tabelle;
}

// Expects a query that returns at least one row, such as a COUNT; only the first column of the
// first row is read.
int Conta(core::Database &db, const QString &sql) { return db.Seleziona(sql).valore(0, 0).toInt(); }

// Small archives of the suite, each made once per test program, when first asked for.
class GeneratoreTest : public ::testing::Test
{
protected:
    // Dropping the QTemporaryDir deletes the archives. By then each test's m_db is gone, since a
    // fixture object is destroyed before the suite is torn down.
    static void TearDownTestSuite() { s_cartella.reset(); }
    void SetUp() override { m_db = Archivio(u"Primo.fdb"_qs, 7); }

    // The file name alone decides whether an archive is reused: asking for an existing name with
    // another seed returns the one already made. Each seed under test therefore needs a name of
    // its own.
    static std::unique_ptr<core::Database> Archivio(const QString &file, std::uint64_t seme)
    {
        if (!s_cartella)
            s_cartella = std::make_unique<QTemporaryDir>();
        bench::OpzioniGeneratore o;
        o.file = s_cartella->filePath(file);
        o.seme = seme;
        o.riferimento = kRiferimento;
        // These sizes fix the counts the first test expects: 2 companies, 2 x 2 = 4 departments, 4
        // x 3 = 12 employees and 12 x 3 = 36 visits.
        o.aziende = 2;
        o.repartiPerAzienda = 2;
        o.dipendentiPerReparto = 3;
        o.visitePerDipendente = 3;
        if (!QFileInfo::exists(o.file)) {
            bench::ArchivioGenerato a;
            const core::Esito e = bench::GeneraArchivio(o, a);
            EXPECT_TRUE(e) << e.messaggio.toStdString() << '\n' << e.dettagli.toStdString();
        }
        return Apri(o.file);
    }

    static inline std::unique_ptr<QTemporaryDir> s_cartella;
    std::unique_ptr<core::Database> m_db;
};

TEST_F(GeneratoreTest, TheSameOptionsGiveTheSameRowsAndAnotherSeedOthers)
{
    EXPECT_EQ(Conta(*m_db, u"SELECT COUNT(*) FROM AZIENDE"_qs), 2);
    EXPECT_EQ(Conta(*m_db, u"SELECT COUNT(*) FROM REPARTI"_qs), 4);
    EXPECT_EQ(Conta(*m_db, u"SELECT COUNT(*) FROM DIPENDENTI"_qs), 12);
    EXPECT_EQ(Conta(*m_db, u"SELECT COUNT(*) FROM VISITE"_qs), 36);
    EXPECT_EQ(Conta(*m_db, u"SELECT COUNT(*) FROM UTENTI WHERE NOM_UTE = 'admin' AND ATTIVO = 'S'"_qs), 1);
    // Filled without forced writes, then kept with them as every practice archive.
    EXPECT_EQ(Conta(*m_db, u"SELECT MON$FORCED_WRITES FROM MON$DATABASE"_qs), 1);

    // Same seed in a different file, so the generator really runs a second time instead of the
    // first archive being reopened.
    auto secondo = Archivio(u"Secondo.fdb"_qs, 7);
    const QStringList tabelle = Tabelle(*m_db);
    // Stops the test if the lists differ, because the loop uses one list of names to query both
    // archives.
    ASSERT_EQ(Tabelle(*secondo), tabelle);
    for (const QString &t : tabelle) {
        // GIORNALE is left out as a whole, while UTENTI is compared without its two columns of the
        // moment.
        if (t != u"GIORNALE"_qs) {
            EXPECT_EQ(Righe(*secondo, t), Righe(*m_db, t)) << t.toStdString();
        }
    }
    // The lists only have to differ somewhere; a single changed row is enough.
    auto altro = Archivio(u"Altro.fdb"_qs, 8);
    EXPECT_NE(Righe(*altro, u"DIPENDENTI"_qs), Righe(*m_db, u"DIPENDENTI"_qs));
    EXPECT_NE(Righe(*altro, u"VISITE"_qs), Righe(*m_db, u"VISITE"_qs));
}

TEST_F(GeneratoreTest, EveryFiscalCodeDecodesToItsPersonsData)
{
    records::TRL_Dipendente dipendenti(m_db.get());
    ASSERT_TRUE(dipendenti.Carica(core::TFiltroDipendente(), {}, false));
    for (int i = 0; i < dipendenti.Conta(); ++i) {
        records::TR_Dipendente &d = *dipendenti.Elemento(i);
        // Adds the fiscal code to any failure message of this round of the loop.
        SCOPED_TRACE(d.GetCOD_FIS().toStdString());
        const core::DatiCodiceFiscale cf = core::DecodificaCodiceFiscale(d.GetCOD_FIS(), m_db.get());
        ASSERT_TRUE(cf.valido);
        EXPECT_EQ(cf.dataNascita, d.GetDAT_NAS());
        EXPECT_EQ(cf.sesso, d.GetSessoMF() == 2 ? u"F"_qs : u"M"_qs);
        // The comparison above reads every value but 2 as male, so an unset sex of 0 would pass as
        // M without this check.
        EXPECT_NE(d.GetSessoMF(), 0);
        EXPECT_EQ(cf.luogo.comune, d.GetCOM_NAS());
        EXPECT_EQ(cf.luogo.provincia, d.GetPRO_NAS());
    }
    records::TRL_Dottori dottori(m_db.get());
    ASSERT_TRUE(dottori.Carica(core::TFiltroDottori(), {}, false));
    EXPECT_EQ(dottori.Conta(), 3);
    for (int i = 0; i < dottori.Conta(); ++i) {
        const records::TR_Dottore &d = *dottori.Elemento(i);
        const core::DatiCodiceFiscale cf = core::DecodificaCodiceFiscale(d.GetCOD_FIS(), m_db.get());
        EXPECT_EQ(cf.dataNascita, d.GetDAT_NAS()) << d.GetNOM_DOT().toStdString();
        EXPECT_EQ(cf.sesso, d.GetSESSO() == 2 ? u"F"_qs : u"M"_qs) << d.GetNOM_DOT().toStdString();
        EXPECT_EQ(cf.luogo.comune, d.GetCOM_NAS()) << d.GetNOM_DOT().toStdString();
    }
}

TEST_F(GeneratoreTest, HoldsAnOpenSuspensionAndDeadlinesOnBothSidesOfTheDay)
{
    // A suspended judgement that no later medical visit of the employee superseded.
    EXPECT_GT(Conta(*m_db,
                    u"SELECT COUNT(*) FROM VISITE V WHERE V.IDONEIT IN (SELECT CODICE FROM TABELLE"
                    " WHERE TABELLA = 'IDONEITA'' DIPENDENTE' AND UPPER(DESCRIZ) LIKE '%SOSPENS%')"
                    " AND NOT EXISTS (SELECT * FROM VISITE V2 JOIN TABELLE E ON E.CODICE = V2.COD_ESA"
                    " AND E.TABELLA = 'ESAMI' WHERE E.DESCRIZ = 'VISITA MEDICA' AND V2.COD_DIP = V.COD_DIP"
                    " AND V2.DAT_VIS > V.DAT_VIS)"_qs),
              0);
    // The next visits of the employees in service, by the deadline rule of their periodicity.
    const auto prossime = [&](const QDate &da, const QDate &a) {
        // A failed load returns 0, which the callers' greater-than-zero checks turn into a
        // failure.
        core::TFiltroVisita filtro;
        filtro.SetScadenzaDa(da);
        filtro.SetScadenzaA(a);
        filtro.SetSoloUltima(true);
        records::TRL_Visita visite(m_db.get());
        return visite.Carica(filtro, {}, false, false) ? visite.Conta() : 0;
    };
    // With the day at 2025-06-30 the two ranges run from 2024-06-30 to 2025-06-29 and from
    // 2025-07-01 to 2030-06-30. The day itself is in neither, so overdue and future deadlines are
    // proved separately.
    EXPECT_GT(prossime(kRiferimento.addYears(-1), kRiferimento.addDays(-1)), 0);
    EXPECT_GT(prossime(kRiferimento.addDays(1), kRiferimento.addYears(5)), 0);
    // Every visit within the ten years up to the day.
    EXPECT_EQ(Conta(*m_db, u"SELECT COUNT(*) FROM VISITE WHERE DAT_VIS < '2015-06-30' OR DAT_VIS > '2025-06-30'"_qs),
              0);
    // At least one employee must have the dismissed status. The join goes through the description,
    // so the test does not depend on the number of the code.
    EXPECT_GT(Conta(*m_db,
                    u"SELECT COUNT(*) FROM DIPENDENTI D JOIN TABELLE S ON S.CODICE = D.STATO"
                    " AND S.TABELLA = 'STATO DEL DIPENDENTE' WHERE S.DESCRIZ = 'LICENZIATO'"_qs),
              0);
}

TEST(Generatore, TheCommandLineNamesWhatItRefuses)
{
    struct Caso {
        QStringList argomenti;
        QString nominato; // what the message names
    };
    // Each case has one reason to be refused: an unknown option, a zero count, a word for a
    // number, a negative number, a day missing from the calendar, no file, and a file given
    // together with --installazione. Where the expected text has quotes, the message must quote
    // the value.
    const QList<Caso> casi{
        {{u"--file"_qs, u"a.fdb"_qs, u"--sconosciuta"_qs}, u"--sconosciuta"_qs},
        {{u"--file"_qs, u"a.fdb"_qs, u"--aziende"_qs, u"0"_qs}, u"aziende"_qs},
        {{u"--file"_qs, u"a.fdb"_qs, u"--visite"_qs, u"tre"_qs}, u"\"tre\""_qs},
        {{u"--file"_qs, u"a.fdb"_qs, u"--reparti"_qs, u"-2"_qs}, u"\"-2\""_qs},
        {{u"--file"_qs, u"a.fdb"_qs, u"--data"_qs, u"2025-02-30"_qs}, u"2025-02-30"_qs},
        {{u"--seme"_qs, u"1"_qs}, u"--file"_qs},
        {{u"--installazione"_qs, u"--file"_qs, u"a.fdb"_qs}, u"--file"_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.argomenti.join(u' ').toStdString());
        // Fresh options for each case, so that nothing parsed in one round can affect the next.
        bench::OpzioniGeneratore o;
        QString testo;
        // The program name takes the first place, as in a real argument list.
        EXPECT_EQ(bench::LeggiRigaDiComando(QStringList{u"generatore"_qs} + c.argomenti, o, testo),
                  bench::Comando::Errore);
        EXPECT_TRUE(testo.contains(c.nominato)) << testo.toStdString();
    }

    bench::OpzioniGeneratore o;
    QString testo;
    // The four sizes are all different, so a value stored in the wrong field is noticed. The date
    // is a real leap day, the counterpart of the 30 February refused above.
    ASSERT_EQ(bench::LeggiRigaDiComando({u"generatore"_qs, u"--file"_qs, u"/tmp/a.fdb"_qs, u"--seme"_qs, u"42"_qs,
                                         u"--data"_qs, u"2024-02-29"_qs, u"--aziende"_qs, u"3"_qs, u"--reparti"_qs,
                                         u"2"_qs, u"--dipendenti"_qs, u"5"_qs, u"--visite"_qs, u"6"_qs},
                                        o, testo),
              bench::Comando::Genera);
    EXPECT_EQ(o.file, u"/tmp/a.fdb"_qs);
    EXPECT_EQ(o.seme, 42u);
    EXPECT_EQ(o.riferimento, QDate(2024, 2, 29));
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping and
    // would split the macro's arguments at the commas.
    EXPECT_EQ((std::array{o.aziende, o.repartiPerAzienda, o.dipendentiPerReparto, o.visitePerDipendente}),
              (std::array{3, 2, 5, 6}));
}

TEST(Generatore, AnExistingFileIsLeftAsItWasAndAFailedFillLeavesNoFile)
{
    QTemporaryDir cartella;
    bench::OpzioniGeneratore o;
    o.aziende = o.repartiPerAzienda = o.dipendentiPerReparto = o.visitePerDipendente = 1;
    o.file = cartella.filePath(u"Esistente.fdb"_qs);
    {
        // The inner block closes the file, so its text is on disk before the generator meets it.
        QFile f(o.file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("non un database");
    }
    bench::ArchivioGenerato a;
    core::Esito e = bench::GeneraArchivio(o, a);
    EXPECT_FALSE(e);
    EXPECT_TRUE(e.messaggio.contains(o.file)) << e.messaggio.toStdString();
    // Reads the file again to prove that the refusal came without touching its content.
    QFile f(o.file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("non un database"));

    // The base schema with a trigger that refuses every visit: the archive is made, its
    // filling fails, and the file goes.
    const QString schema = cartella.filePath(u"schema"_qs);
    ASSERT_TRUE(QDir().mkpath(schema));
    const QDir origine(bench::CartellaSchemaRepository());
    // The scripts are copied so that the faulty one can be added without changing the repository's
    // own schema folder.
    for (const QString &nome : origine.entryList({u"*.sql"_qs}, QDir::Files))
        ASSERT_TRUE(QFile::copy(origine.filePath(nome), schema + u'/' + nome));
    // The trigger can be created only once VISITE exists, so this script has to come after the one
    // creating that table; its prefix sorts it late by name.
    QFile guasto(schema + u"/zz_guasto.sql"_qs);
    ASSERT_TRUE(guasto.open(QIODevice::WriteOnly));
    // The trigger body contains semicolons, so the terminator is switched to ^ around it and then
    // restored.
    guasto.write("CREATE EXCEPTION GUASTO_DI_PROVA 'visita rifiutata';\n"
                 "SET TERM ^ ;\n"
                 "CREATE TRIGGER GUASTO_VISITE FOR VISITE BEFORE INSERT AS BEGIN EXCEPTION GUASTO_DI_PROVA; END^\n"
                 "SET TERM ; ^\n");
    // Closing writes out the buffered text; the generator would otherwise risk reading an
    // incomplete script.
    guasto.close();
    o.cartellaSchema = schema;
    o.file = cartella.filePath(u"Guasto.fdb"_qs);
    e = bench::GeneraArchivio(o, a);
    EXPECT_FALSE(e);
    // The exception's own text must reach the details, which proves that the fill failed at the
    // trigger and not earlier for another reason.
    EXPECT_TRUE(e.dettagli.contains(u"visita rifiutata"_qs)) << e.dettagli.toStdString();
    EXPECT_FALSE(QFileInfo::exists(o.file));
    // A failed run must not hand back a password, as there is no archive left to open with it.
    EXPECT_TRUE(a.password.isEmpty());
}

TEST(Generatore, TheDemoOwnerMatchesNoSwitchText)
{
    // The texts the installation switches look for in the owner's name.
    const QStringList testi{u"Tosvani"_qs,    u"Vescolla"_qs, u"Corvasi Egidio"_qs, u"Velmar"_qs,   u"Claverno"_qs,
                            u"Borveda"_qs,    u"Vernaqua"_qs, u"Tarvessi"_qs,       u"Velmora"_qs,  u"Drovena"_qs,
                            u"Verdesca"_qs,   u"Varnetti"_qs, u"Morvella"_qs,       u"Murzetta"_qs, u"Brusenti"_qs,
                            u"Tolsati"_qs,    u"Dalvane"_qs,  u"San Dalmiro"_qs,    u"Tramelva"_qs, u"Ostrel"_qs,
                            u"Universita"_qs, u"Lobrisi"_qs};
    // The check is for a substring in any letter case, so a switch text buried inside a longer
    // word of the name would fail too.
    const QString titolare = QString::fromUtf16(bench::TitolareDemo);
    for (const QString &t : testi)
        EXPECT_FALSE(titolare.contains(t, Qt::CaseInsensitive)) << t.toStdString();
}

} // namespace
