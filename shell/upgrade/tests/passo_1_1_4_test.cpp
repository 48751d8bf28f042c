/*
 * Checks the 1.1.4 database upgrade against a real Firebird file, by reading the system catalogue
 * and the rows afterwards. The suite set-up builds one old database, upgrades a copy of it and
 * stores the result under its own path, together with the timing lines and messages of that run.
 * Every test of the fixture then opens a private copy of the upgraded file, so the tests may write
 * to it and run in any order. The later tests start the upgrade again themselves: on the upgraded
 * copy, on the old database with a conflicting column, with a higher stored version and on a
 * read-only file.
 */
#include "shell/upgrade/aggiornamenti.h"
#include "shell/upgrade/tests/fixturebase.h"
#include "tests/support/attese.h"
#include "tests/support/registratoremessaggi.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace vorkan::test {
namespace {

// One oldest-release database, upgraded once for the whole suite; the tests read it or
// work on copies.
class Passo114Test : public ::testing::Test
{
protected:
    // Runs once before the first test. The order is fixed: folder, old database, test lists,
    // upgrade, close, and only then the copy of the file that the tests will use.
    static void SetUpTestSuite()
    {
        // The folder has to exist first, because both database paths are formed inside it.
        s_cartella = std::make_unique<QTemporaryDir>();
        s_base = s_cartella->filePath(u"base.fdb"_qs);
        s_aggiornato = s_cartella->filePath(u"aggiornato.fdb"_qs);
        CreaDatabaseBase(s_base);
        ASSERT_TRUE(QFile::copy(s_base, s_aggiornato));
        ImpostaElenchiDiTest();
        // The upgrade works on a copy, so the file at s_base keeps its old state. Two later tests
        // need it that way.
        CopiaDatabase copia(s_base);
        // Created before the upgrade call so that it is in place to record whatever the upgrade
        // shows.
        RegistratoreMessaggi messaggi;
        // The timing test reads this list by fixed positions from the front, so it has to be empty
        // when the upgrade begins, also when the suite is repeated in one process.
        s_tempi = {};
        shell::EseguiAggiornamentiFinoA(shell::VersioneDB::DaTesto(u"1.1.4"_qs), s_tempi, QDateTime::currentDateTime(),
                                        &copia.db());
        // The recorder is local to this method, so its messages are copied into the static list
        // that outlives it.
        s_messaggi = messaggi.Messaggi();
        // The connection is closed before the file is copied. A copy taken from under an open
        // connection could miss pages not yet written to disk.
        copia.db().Close();
        // QFile::copy refuses to overwrite, and the path already holds the file copied above. It
        // has to go before the upgraded database can take its place.
        QFile::remove(s_aggiornato);
        ASSERT_TRUE(QFile::copy(copia.Percorso(), s_aggiornato));
    }
    // Destroying the QTemporaryDir deletes the folder with the database files in it, so no test
    // may hold one open at this point.
    static void TearDownTestSuite() { s_cartella.reset(); }

    // A fresh copy for each test keeps its inserts and updates away from the others. Some tests
    // expect exact row counts and generator values, which depend on this.
    void SetUp() override { m_db = std::make_unique<CopiaDatabase>(s_aggiornato); }

    qint64 Intero(const QString &sql) { return m_db->Scalare(sql).toInt64(); }
    // CHAR values, among them the names in the system tables, come padded with blanks to their
    // declared length. Trimming lets them compare equal to plain literals.
    QString Testo(const QString &sql) { return m_db->Scalare(sql).toString().trimmed(); }
    // Gives the first column of every row in the order of the query, so a caller that compares
    // positions needs an ORDER BY.
    QStringList Colonne(const QString &sql)
    {
        QStringList out;
        const auto rs = m_db->db().Seleziona(sql);
        for (int i = 0; i < rs.ContaRighe(); ++i)
            out << rs.valore(i, 0).toString().trimmed();
        return out;
    }

    static inline std::unique_ptr<QTemporaryDir> s_cartella;
    // The database before any upgrade, for tests that need the step to run again from the start.
    static inline QString s_base;
    static inline QString s_aggiornato;
    // The timing lines of the suite's one upgrade, not of upgrades that a test starts itself.
    static inline QStringList s_tempi;
    static inline QList<RegistratoreMessaggi::Messaggio> s_messaggi;
    std::unique_ptr<CopiaDatabase> m_db;
};

// "T.C TYPE": every column the step adds or widens, with its declared type.
const char *const kColonneAttese_1_1_4 = R"(
PERSONALIZZAZIONI.GEST_AUDIOCONSOLE VARCHAR(1)
PERSONALIZZAZIONI.PATH_AUDIOCONSOLE_XML VARCHAR(225)
PERSONALIZZAZIONI.PATH_AUDIOCONSOLE_APPL VARCHAR(225)
PERSONALIZZAZIONI.PATH_AUDIOCONSOLE_DB VARCHAR(225)
PERSONALIZZAZIONI.GEST_WINSPIROPRO VARCHAR(1)
PERSONALIZZAZIONI.SESSOF_SPIRO2000 INTEGER
PERSONALIZZAZIONI.SESSOM_SPIRO2000 INTEGER
PERSONALIZZAZIONI.GEST_SPIRO2000 VARCHAR(1)
PERSONALIZZAZIONI.PATH_SPIRO2000 VARCHAR(225)
PERSONALIZZAZIONI.CAR_MUL_AZI VARCHAR(25)
PERSONALIZZAZIONI.CAR_AZI_ATT VARCHAR(1)
PERSONALIZZAZIONI.BUPRENORFINA VARCHAR(1)
PERSONALIZZAZIONI.PDF_MODE VARCHAR(1)
PERSONALIZZAZIONI.PDFCREATOR VARCHAR(20)
PERSONALIZZAZIONI.GG_PROX_VIS INTEGER
PERSONALIZZAZIONI.RIS_DEFAULT INTEGER
TABELLE.ALL3B_TEST_DROGHE VARCHAR(1)
TABELLE.ALL3B_TEST_ALCOL VARCHAR(1)
TABELLE.TITMUS VARCHAR(1)
TABELLE.TEST_DROGHE VARCHAR(1)
TABELLE.VERBPRELLIQBIO VARCHAR(1)
TABELLE.AUDIT VARCHAR(1)
TABELLE.AUDITC VARCHAR(1)
TABELLE.VISMED_DROGHE VARCHAR(1)
TABELLE.QUEST_DIST_NASALI VARCHAR(1)
VIS_RISCHI.NOT_RIS VARCHAR(255)
PERSONALIZZAZIONI.INST_RETE VARCHAR(1)
VIS_NORMOPATOLOGIE.INS_VEN_ART_INF VARCHAR(1)
VIS_NORMOPATOLOGIE.ASO_TSA VARCHAR(1)
VIS_NORMOPATOLOGIE.ASO_ART_INF VARCHAR(1)
VIS_NORMOPATOLOGIE.RIN_ALL VARCHAR(1)
VIS_NORMOPATOLOGIE.EPICON VARCHAR(2)
VIS_NORMOPATOLOGIE.SPONDIL VARCHAR(1)
VIS_NORMOPATOLOGIE.ASTENOPIA VARCHAR(1)
VIS_NORMOPATOLOGIE.ANS_DEP VARCHAR(1)
VIS_NORMOPATOLOGIE.ALT_PSI VARCHAR(1)
VIS_NORMOPATOLOGIE.GASTRITE VARCHAR(1)
VIS_NORMOPATOLOGIE.MAL_REF_GAS VARCHAR(1)
VIS_NORMOPATOLOGIE.COLON_IRR VARCHAR(1)
FILEUTEN.NOM_BAN VARCHAR(75)
FILEUTEN.IBAN VARCHAR(27)
VIS_AUDIO.ALB_BEA INTEGER
VIS_NORMOPATOLOGIE.PAR_ART_SUP VARCHAR(2)
VIS_NORMOPATOLOGIE.PAR_ART_INF VARCHAR(2)
AZIENDE.TEL_RAP VARCHAR(16)
AZIENDE.CEL_RAP VARCHAR(16)
AZIENDE.EMAIL_RAP VARCHAR(50)
AZIENDE.COD_ASL INTEGER
AZIENDE.COD_SERT INTEGER
PERSONALIZZAZIONI.MAN_DAT_ULT_VIS CHAR(1)
VIS_ANAM_PER.DIGEST SMALLINT
VIS_VACCINAZIONI.PER_VAC VARCHAR(20)
VIS_INFORTUNI.PER_INF VARCHAR(20)
VIS_INFORTUNI.ANN_INF INTEGER
PERSONALIZZAZIONI.TIT_SOPR VARCHAR(50)
PERSONALIZZAZIONI.SFONDO_TITOLO VARCHAR(1)
DIPENDENTI.COGNOME VARCHAR(30)
DIPENDENTI.NOME VARCHAR(29)
DIPENDENTI.NOM_DIP VARCHAR(60)
DIP_STORICO.MED_CUR VARCHAR(50)
AZ_SOPRALLUOGHI.COD_STA INTEGER
REPARTI.COD_STA INTEGER
PERSONALIZZAZIONI.NON_CANC_AZI_CON_DIP VARCHAR(1)
PERSONALIZZAZIONI.NON_CANC_REP_CON_DIP VARCHAR(1)
PERSONALIZZAZIONI.NON_CANC_DIP_CON_VIS VARCHAR(1)
VIS_AUDIO.MPB_DX VARCHAR(10)
VIS_AUDIO.MPB_SX VARCHAR(10)
PERSONALIZZAZIONI.LETTERA_BACKUP VARCHAR(1)
PERSONALIZZAZIONI.DEF_MSG_ANAM_PAT VARCHAR(50)
AZIENDE.ATTIVA CHAR(1)
PERSONALIZZAZIONI.TIPO_OFFICE VARCHAR(1)
VIS_ALLERGIE.NOT_ALL VARCHAR(255)
PERSONALIZZAZIONI.TIT_PRO_SAN VARCHAR(50)
REPARTI.DEF_VAL_RUM VARCHAR(10)
PERSONALIZZAZIONI.OFFLINE VARCHAR(1)
VISITE.IDO_LVN INTEGER
AZIENDE.OFFLINE VARCHAR(1)
VIS_AUDIT.NOT_AUD BLOB
VIS_TITMUS.TL_NOTE VARCHAR(50)
VIS_TITMUS.TI_OSX_NOTE VARCHAR(50)
AZIENDE.CON_CAR VARCHAR(1)
PERSONALIZZAZIONI.MARG_SUP VARCHAR(5)
PERSONALIZZAZIONI.DIS_BOR_INT VARCHAR(5)
VISITE.FATTURA CHAR(1)
AZIENDE.PEC VARCHAR(50)
AZIENDE.MED_LAV VARCHAR(70)
FILEUTEN.IND_STU VARCHAR(100)
FILEUTEN.COM_STU VARCHAR(60)
FILEUTEN.PRO_STU VARCHAR(2)
FILEUTEN.CAP_STU VARCHAR(5)
AZIENDE.PRS_VIS DATE
DOTTORI.NUM_RSM VARCHAR(20)
DIPENDENTI.SOR_SAN CHAR(1)
DIPENDENTI.NAZIONALITA VARCHAR(50)
VIS_LAV_PREC.REPARTO VARCHAR(50)
VIS_LAV_PREC.CONTRATTO VARCHAR(50)
VISITE.DAT_ESP_IDO DATE
VISITE.DAT_TI_DIP DATE
VISITE.TIP_TI_DIP VARCHAR(25)
FILEUTEN.COM_NAS VARCHAR(50)
FILEUTEN.PRO_NAS VARCHAR(2)
FILEUTEN.DAT_NAS DATE
DOTTORI.COM_NAS VARCHAR(50)
DOTTORI.PRO_NAS VARCHAR(2)
DOTTORI.DAT_NAS DATE
VISITE.VAL_RIS VARCHAR(255)
DIP_STORICO.EMAIL VARCHAR(255)
AZIENDE.PRS_VIS_2 DATE
AZIENDE.PRS_VIS_3 DATE
VISITE.NOT_IDO_2 VARCHAR(255)
VIS_TEST_DROGHE.T_BUP VARCHAR(1)
VIS_AUDIO.RIP_ACU VARCHAR(1)
VIS_AUDIO.ORE_RIP_ACU INTEGER
VIS_AUDIO.VA_VO VARCHAR(1)
DIP_STORICO.ULT_DES_MAN VARCHAR(255)
VISITE.ORA_VIS VARCHAR(8)
FILEUTEN.VER_DB VARCHAR(15)
VIS_DIS_NAS.COD_VIS INTEGER
MAL_PROF_DM_11_12_2011.DES_AGE BLOB
)";

// Takes the list above line by line and has the database spell each column's type in the same
// words. For "AZIENDE.PEC VARCHAR(50)" the catalogue gives type 37 and length 50, which the query
// turns into "VARCHAR(50)".
TEST_F(Passo114Test, AddsEveryColumnWithItsType)
{
    // Types 12 and 35 both read as DATE, because a dialect 1 DATE is stored as type 35. The length
    // is taken in characters, not bytes, so a multi-byte character set does not change the number.
    // An unforeseen type becomes ALTRO and fails the comparison.
    const QString sql =
        u"SELECT CASE F.RDB$FIELD_TYPE WHEN 7 THEN 'SMALLINT' WHEN 8 THEN 'INTEGER' WHEN 12 THEN 'DATE' WHEN 35 THEN 'DATE'"
        u" WHEN 14 THEN 'CHAR(' || F.RDB$CHARACTER_LENGTH || ')' WHEN 37 THEN 'VARCHAR('"
        u" || F.RDB$CHARACTER_LENGTH || ')' WHEN 261 THEN 'BLOB' ELSE 'ALTRO' END"
        u" FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE"
        u" WHERE R.RDB$RELATION_NAME = '%1' AND R.RDB$FIELD_NAME = '%2'"_qs;
    // The raw string begins and ends with a line break. Skipping empty parts keeps those from
    // being taken for columns.
    const QStringList righe = QString::fromUtf8(kColonneAttese_1_1_4).split(u'\n', Qt::SkipEmptyParts);
    // Without this guard an empty or badly split list would let the loop below pass without
    // checking anything.
    ASSERT_GT(righe.size(), 100);
    for (const QString &riga : righe) {
        const QString colonna = riga.section(u' ', 0, 0);
        // Everything after the first blank is the type, while the part before it is split at the
        // dot into table and column.
        const QString tipo = riga.section(u' ', 1);
        EXPECT_EQ(Testo(sql.arg(colonna.section(u'.', 0, 0), colonna.section(u'.', 1))), tipo) << colonna.toStdString();
    }
    // The five site columns must be gone from the company table. The site test below finds their
    // data in AZ_STABILIMENTI.
    EXPECT_EQ(Intero(u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'AZIENDE'"
                     u" AND RDB$FIELD_NAME IN ('COM_STA', 'PRO_STA', 'IND_STA', 'CAP_STA', 'TEL_STA')"_qs),
              0);
}

// Looks the new objects up by name in the system tables, then inserts into ENTI to see its trigger
// at work.
TEST_F(Passo114Test, CreatesTablesGeneratorsAndTriggers)
{
    for (const char16_t *t : {u"APPUNTAMENTI",   u"REP_MANSIONI",  u"REP_MAN_PRG_SRV_SAN",
                              u"REP_MAN_RIS",    u"TABELLA_LOCK",  u"AZ_STABILIMENTI",
                              u"ENTI",           u"VIS_TITMUS",    u"VIS_TEST_DROGHE",
                              u"STAMPE_OPZIONI", u"DIP_RIS",       u"DIP_PRG_SRV_SAN",
                              u"VIS_AUDIT",      u"VIS_VM_DROGHE", u"VIS_DIS_NAS",
                              u"VIS_ESITI_A3B",  u"AZ_NR_DIP",     u"MAL_PROF_DM_11_12_2011",
                              u"ATECO_2007",     u"DEF_MUL_VIS"})
        EXPECT_EQ(
            Intero(u"SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '%1'"_qs.arg(QString::fromUtf16(t))),
            1)
            << QString::fromUtf16(t).toStdString();
    EXPECT_EQ(Intero(u"SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'AZ_SOP_TMP'"_qs), 0);
    EXPECT_EQ(
        Intero(
            u"SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME IN ('GEN_AZ_STABILIMENTI', 'GEN_ENTI')"_qs),
        2);
    // Type 1 is BEFORE INSERT and inactive 0 means switched on. A trigger that exists but is
    // disabled, or fires at another moment, lowers the count.
    EXPECT_EQ(Intero(u"SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME IN ('GEN_COD_AZI_STAB', 'GEN_COD_ENTI')"
                     u" AND RDB$TRIGGER_INACTIVE = 0 AND RDB$TRIGGER_TYPE = 1"_qs),
              2);
    // Key columns of the created tables are NOT NULL.
    EXPECT_EQ(Intero(u"SELECT RDB$NULL_FLAG FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'VIS_DIS_NAS'"
                     u" AND RDB$FIELD_NAME = 'COD_VIS'"_qs),
              1);
    // The trigger of ENTI numbers a new row and keeps a given key.
    m_db->Esegui(
        u"INSERT INTO ENTI (COD_ENT, TIP_ENT, DES_ENT, COM_ENT, PRO_ENT, IND_ENT) VALUES (0, '1', 'ASL', 'X', 'MI', 'Y')"_qs);
    // A key other than 0 is the case the trigger has to leave alone.
    m_db->Esegui(
        u"INSERT INTO ENTI (COD_ENT, TIP_ENT, DES_ENT, COM_ENT, PRO_ENT, IND_ENT) VALUES (50, '2', 'SERT', 'X', 'MI', 'Y')"_qs);
    // Key 0 asks for a number. The result 1 also shows that the upgrade itself drew nothing from
    // the generator of ENTI.
    EXPECT_EQ(Intero(u"SELECT COD_ENT FROM ENTI WHERE DES_ENT = 'ASL'"_qs), 1);
    EXPECT_EQ(Intero(u"SELECT COD_ENT FROM ENTI WHERE DES_ENT = 'SERT'"_qs), 50);
}

// Each company's site data becomes one row of AZ_STABILIMENTI whose code equals the company code,
// and inspections and departments are pointed at that site.
TEST_F(Passo114Test, SplitsCompanySitesIntoTheirTable)
{
    // The total and the filtered count below are both 3, so no site falls outside the rule COD_STA
    // = COD_AZI.
    EXPECT_EQ(Intero(u"SELECT COUNT(*) FROM AZ_STABILIMENTI"_qs), 3);
    EXPECT_EQ(
        Intero(
            u"SELECT COUNT(*) FROM AZ_STABILIMENTI WHERE COD_STA = COD_AZI AND DES_STA = 'Stabilimento principale'"_qs),
        3);
    // Joining with || gives NULL as soon as one part is NULL, so this one comparison also fails if
    // any of the three values was lost.
    EXPECT_EQ(Testo(u"SELECT IND_STA || '|' || COM_STA || '|' || TEL_STA FROM AZ_STABILIMENTI WHERE COD_AZI = 1"_qs),
              u"Via Po 2|MILANO|02123456"_qs);
    // Only the part before the first bar is compared, which keeps the text form of the date out of
    // the test. The date and the note still have to be filled, or the whole expression would be
    // NULL.
    EXPECT_EQ(Testo(u"SELECT COD_STA || '|' || DAT_SOP || '|' || NOT_SOP FROM AZ_SOPRALLUOGHI"_qs).section(u'|', 0, 0),
              u"1"_qs);
    EXPECT_EQ(Testo(u"SELECT NOT_SOP FROM AZ_SOPRALLUOGHI WHERE COD_AZI = 1"_qs), u"Reparto verniciatura"_qs);
    EXPECT_EQ(Intero(u"SELECT COD_STA FROM REPARTI WHERE COD_REP = 10"_qs), 1);
    // Code 0 leaves the numbering to the trigger.
    m_db->Esegui(
        u"INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (0, 'Magazzino', 'MILANO', 'MI', 1)"_qs);
    // New sites are numbered from 1001 up, clear of the low codes, such as 1 and 2, that were
    // taken over from the companies.
    EXPECT_GE(Intero(u"SELECT COD_STA FROM AZ_STABILIMENTI WHERE DES_STA = 'Magazzino'"_qs), 1001);
    // The position in the index decides the order of the key columns, so the query sorts by it and
    // the list is compared in that order.
    EXPECT_EQ(Colonne(u"SELECT S.RDB$FIELD_NAME FROM RDB$RELATION_CONSTRAINTS C JOIN RDB$INDEX_SEGMENTS S ON"
                      u" S.RDB$INDEX_NAME = C.RDB$INDEX_NAME WHERE C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' AND"
                      u" C.RDB$RELATION_NAME = 'AZ_STABILIMENTI' ORDER BY S.RDB$FIELD_POSITION"_qs),
              (QStringList{u"COD_STA"_qs, u"COD_AZI"_qs}));
}

// The primary keys of three visit tables give way to indexes. Both halves are checked: the key
// must be gone and the index must sit on the right table with the right uniqueness.
TEST_F(Passo114Test, ReplacesVisitKeysByIndexes)
{
    const QString pk = u"SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"
                       u" AND RDB$RELATION_NAME = '%1'"_qs;
    for (const char16_t *t : {u"VIS_VACCINAZIONI", u"VIS_INFORTUNI", u"VIS_MAL_PRO"})
        EXPECT_EQ(Intero(pk.arg(QString::fromUtf16(t))), 0) << QString::fromUtf16(t).toStdString();
    // Gives "unique flag:table", for example "1:VIS_VACCINAZIONI" for a unique index. The flag may
    // be NULL on an index that is not unique, and without COALESCE that would turn the whole text
    // into NULL.
    const QString indice = u"SELECT COALESCE(RDB$UNIQUE_FLAG, 0) || ':' || TRIM(RDB$RELATION_NAME) FROM RDB$INDICES"
                           u" WHERE RDB$INDEX_NAME = '%1'"_qs;
    EXPECT_EQ(Testo(indice.arg(u"IDX_VIS_VAC"_qs)), u"1:VIS_VACCINAZIONI"_qs);
    EXPECT_EQ(Testo(indice.arg(u"IDX_VIS_INF_1"_qs)), u"0:VIS_INFORTUNI"_qs);
    EXPECT_EQ(Testo(indice.arg(u"IDX_VIS_INF_2"_qs)), u"0:VIS_INFORTUNI"_qs);
    EXPECT_EQ(Testo(indice.arg(u"IDX_VIS_MAL_PRO_1"_qs)), u"0:VIS_MAL_PRO"_qs);
    EXPECT_EQ(Testo(indice.arg(u"IDX_VIS_MAL_PRO_2"_qs)), u"0:VIS_MAL_PRO"_qs);
    EXPECT_EQ(Testo(indice.arg(u"IDX_VIS_3"_qs)), u"0:VISITE"_qs);
    EXPECT_EQ(Testo(indice.arg(u"IDX_DIP_1"_qs)), u"0:DIPENDENTI"_qs);
    EXPECT_EQ(Testo(indice.arg(u"IDX_VIS_DIS_NAS_1"_qs)), u"0:VIS_DIS_NAS"_qs);
    // LIKE counts trailing blanks, so the padded name is trimmed first or the pattern would not
    // reach its end. An underscore in the pattern stands for any one character.
    EXPECT_EQ(Intero(u"SELECT COUNT(*) FROM RDB$INDICES WHERE TRIM(RDB$INDEX_NAME) LIKE 'IDX_VIS_%ON_COD_VIS'"_qs), 20);
    EXPECT_EQ(Colonne(u"SELECT S.RDB$FIELD_NAME FROM RDB$RELATION_CONSTRAINTS C JOIN RDB$INDEX_SEGMENTS S ON"
                      u" S.RDB$INDEX_NAME = C.RDB$INDEX_NAME WHERE C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' AND"
                      u" C.RDB$RELATION_NAME = 'VIS_TITMUS' ORDER BY S.RDB$FIELD_POSITION"_qs),
              (QStringList{u"COD_VIS"_qs, u"COD_AZI"_qs}));
    // Two vaccinations of one kind on one day now fit, in different periods.
    m_db->Esegui(
        u"INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, PER_VAC) VALUES (1000, 2, 3, '01/01/2011', 'II dose')"_qs);
    // The count is 2 after one insert, so the row that was there before has been kept.
    EXPECT_EQ(Intero(u"SELECT COUNT(*) FROM VIS_VACCINAZIONI"_qs), 2);
}

TEST_F(Passo114Test, FillsCodeTablesAndReferenceLists)
{
    // Counts visible entries only, so an entry added with another VISIBILE value is not found.
    const QString voci = u"SELECT COUNT(*) FROM TABELLE WHERE TABELLA = '%1' AND DESCRIZ = '%2' AND VISIBILE = 'S'"_qs;
    // These texts are pasted between SQL quotes. The doubled apostrophe in IDONEITA'' therefore
    // stands for a single one in the stored value.
    const std::pair<const char16_t *, const char16_t *> attese[] = {
        {u"UNITA MISURA RISCHI", u"m/sec2"},
        {u"UNITA MISURA RISCHI", u"Lex dB(A)"},
        {u"UNITA MISURA TEMPO", u"ore/settimana"},
        {u"UNITA MISURA TEMPO", u"gg/anno"},
        {u"DIGESTIONE", u"normale"},
        {u"DIGESTIONE", u"lenta"},
        {u"DIGESTIONE", u"irregolare"},
        {u"DIGESTIONE", u""},
        {u"IDONEITA'' DIPENDENTE", u"Idoneo parzialmente temporaneamente"},
        {u"IDONEITA'' DIPENDENTE", u"Idoneo parzialmente permanentemente"},
        {u"IDONEITA'' DIPENDENTE", u"Sospensione del giudizio di idoneità"},
        {u"VALUTAZIONI CONCLUSI", u"Nulla da segnalare"},
    };
    for (const auto &[tipo, descrizione] : attese)
        EXPECT_EQ(Intero(voci.arg(QString::fromUtf16(tipo), QString::fromUtf16(descrizione))), 1)
            << QString::fromUtf16(descrizione).toStdString();
    // An entry matching "mg/m3" was there, and a kind with entries takes none from the settings.
    EXPECT_EQ(
        Intero(u"SELECT COUNT(*) FROM TABELLE WHERE TABELLA = 'UNITA MISURA RISCHI' AND UPPER(DESCRIZ) = 'MG/M3'"_qs),
        1);
    EXPECT_EQ(Intero(u"SELECT COUNT(*) FROM TABELLE WHERE TABELLA = 'MEZZI TRASM IDONEITA'"_qs), 1);
    EXPECT_EQ(Intero(u"SELECT COUNT(*) FROM TABELLE WHERE TABELLA = 'ANAMNESI PATOLOGICA'"_qs), 0);
    // The list above has already looked for this empty entry, so what is tested here is its code,
    // 0.
    EXPECT_EQ(Intero(u"SELECT CODICE FROM TABELLE WHERE TABELLA = 'DIGESTIONE' AND DESCRIZ = ''"_qs), 0);

    // The exact total catches lines dropped or loaded twice, which the single lookups below would
    // not show.
    EXPECT_EQ(Intero(u"SELECT COUNT(*) FROM ATECO_2007"_qs), 1239);
    EXPECT_EQ(Testo(u"SELECT DESCRIZ FROM ATECO_2007 WHERE COD_ATE = '01.11.30'"_qs),
              u"COLTIVAZIONE DI LEGUMI DA GRANELLA"_qs);
    EXPECT_EQ(Intero(u"SELECT COUNT(*) FROM ATECO_2007 WHERE COD_ATE IN ('01.11.10', '01.11.20')"_qs), 0);
    EXPECT_EQ(Intero(u"SELECT COUNT(*) FROM MAL_PROF_DM_11_12_2011"_qs), 4);
    // The quotation marks belong to the stored text and have to survive the loading of the list.
    EXPECT_EQ(Testo(u"SELECT DES_AGE FROM MAL_PROF_DM_11_12_2011 WHERE IDENT = 'II.1.02.J45.0'"_qs),
              u"SOSTANZE \"SENSIBILIZZANTI\""_qs);
}

// Covers corrections to rows that already existed. Most checks join several columns into one text,
// so a NULL in any of them makes the check fail.
TEST_F(Passo114Test, CorrectsPlacesAndCompanyData)
{
    // The province is 99 and the municipality 21. The third value repeats them padded with zeros,
    // 099 and 021, behind a leading 0.
    EXPECT_EQ(
        Testo(
            u"SELECT COD_PRV || '|' || COD_COM || '|' || COD_IST || '|' || CAP FROM COMUNI WHERE DESCRIZ = 'CASTELDELCI'"_qs),
        u"99|21|0099021|47861"_qs);
    // Reads as postal code 47863 followed by province PU.
    EXPECT_EQ(Testo(u"SELECT CAP_LEG || PRO_LEG FROM AZIENDE WHERE COD_AZI = 1"_qs), u"47863PU"_qs);
    EXPECT_EQ(Testo(u"SELECT CAP_STA || PRO_STA FROM AZ_STABILIMENTI WHERE COD_AZI = 2"_qs), u"47862PU"_qs);
    EXPECT_EQ(Testo(u"SELECT PRO_NAS FROM DIPENDENTI WHERE COD_DIP = 102"_qs), u"PU"_qs);
    // Three values in one text: postal code 47863, province PU and the doctor's province, again
    // PU.
    EXPECT_EQ(Testo(u"SELECT CAP_DIP || PRO_DIP || MED_PRV FROM DIP_STORICO WHERE COD_DIP = 100"_qs), u"47863PUPU"_qs);
    // A count of 1 shows that the country is there and was not added a second time.
    EXPECT_EQ(Intero(u"SELECT COUNT(*) FROM NAZIONI WHERE DESCRIZ = 'STATI UNITI D''AMERICA'"_qs), 1);
    EXPECT_EQ(Intero(u"SELECT COUNT(*) FROM NAZIONI WHERE DESCRIZ = 'GERMANIA'"_qs), 1);
    EXPECT_EQ(Intero(u"SELECT COD_NAZ FROM NAZIONI WHERE DESCRIZ = 'SERBIA'"_qs), 280);
    EXPECT_GT(Intero(u"SELECT COD_NAZ FROM NAZIONI WHERE DESCRIZ = 'KOSOVO'"_qs), 300);
    EXPECT_EQ(Testo(u"SELECT SIGLA FROM NAZIONI WHERE DESCRIZ = 'MONTENEGRO'"_qs), u"MNE"_qs);
    // The empty insertion date becomes the first visit's date, or NULL without visits.
    EXPECT_EQ(m_db->Scalare(u"SELECT DAT_INS FROM AZIENDE WHERE COD_AZI = 2"_qs).toDate(), QDate(2010, 3, 4));
    EXPECT_TRUE(m_db->Scalare(u"SELECT DAT_INS FROM AZIENDE WHERE COD_AZI = 3"_qs).isNull());
    EXPECT_EQ(Testo(u"SELECT NAZIONALITA FROM DIPENDENTI WHERE COD_DIP = 100"_qs), u"ITALIANA"_qs);
    EXPECT_EQ(Testo(u"SELECT NAZIONALITA FROM DIPENDENTI WHERE COD_DIP = 101"_qs), u"GERMANIA"_qs);
    // The two tables are not joined, but each condition picks one row by its code, so the product
    // is a single row. The result is one S from each table.
    EXPECT_EQ(
        Testo(u"SELECT SOR_SAN || ATTIVA FROM DIPENDENTI, AZIENDE WHERE COD_DIP = 100 AND AZIENDE.COD_AZI = 1"_qs),
        u"SS"_qs);
    EXPECT_EQ(Testo(u"SELECT NOM_DIP FROM DIPENDENTI WHERE COD_DIP = 100"_qs), u"ROSSI MARIO"_qs);
    EXPECT_EQ(Testo(u"SELECT VAL_RIS FROM VISITE WHERE COD_VIS = 1000"_qs), u"Nella norma"_qs);
    // Reads as the four settings "1,00", "0,50", "M" and "W" written without a separator.
    EXPECT_EQ(Testo(u"SELECT MARG_SUP || DIS_BOR_INT || TIPO_OFFICE || PDF_MODE FROM PERSONALIZZAZIONI"_qs),
              u"1,000,50MW"_qs);
    EXPECT_EQ(Testo(u"SELECT FATTURA FROM VISITE WHERE COD_VIS = 1000"_qs), u"S"_qs);
}

TEST_F(Passo114Test, WritesVersionAndTimingLinesWithoutMessage)
{
    EXPECT_EQ(Testo(u"SELECT VER_DB FROM FILEUTEN"_qs), u"1.1.4"_qs);
    // first() may not be called on an empty list, so the detail text is only fetched when there is
    // a message.
    EXPECT_TRUE(s_messaggi.isEmpty()) << (s_messaggi.isEmpty() ? "" : s_messaggi.first().dettagli.toStdString());
    // The checks below index the list from both ends, so a shorter list has to stop the test here.
    ASSERT_GE(s_tempi.size(), 6);
    // A database that holds no version yet is reported as 0.0.0.
    EXPECT_EQ(s_tempi[0], u"Versione 0.0.0"_qs);
    EXPECT_TRUE(s_tempi[1].startsWith(u"Prima di aggiornamento 1.1.4 : "_qs));
    EXPECT_TRUE(s_tempi[2].startsWith(u"Dopo aggiornamento 1.1.4 : "_qs));
    EXPECT_TRUE(s_tempi.last().startsWith(u"Uscita effettiva Aggiornamenti : "_qs));
    // The line before the last must be the commit line and nothing more, since the pattern is
    // anchored at both ends.
    EXPECT_TRUE(QRegularExpression(u"^Dopo Commit : \\d\\d:\\d\\d:\\d\\d\\d$"_qs)
                    .match(s_tempi[s_tempi.size() - 2])
                    .hasMatch());
}

// Starts the same upgrade on a database already at 1.1.4 and compares object and row counts before
// and after.
TEST_F(Passo114Test, SecondStartAddsNothingAndShowsNoMessage)
{
    // Four counts in one text such as "900/120/300/200", made-up numbers here. RDB$DATABASE has
    // exactly one row, so the query returns one line.
    const QString conta =
        u"SELECT (SELECT COUNT(*) FROM RDB$RELATION_FIELDS) || '/' || (SELECT COUNT(*) FROM RDB$INDICES)"
        u" || '/' || (SELECT COUNT(*) FROM TABELLE) || '/' || (SELECT COUNT(*) FROM NAZIONI) FROM RDB$DATABASE"_qs;
    const QString prima = Testo(conta);
    RegistratoreMessaggi messaggi;
    QStringList tempi;
    shell::EseguiAggiornamentiFinoA(shell::VersioneDB::DaTesto(u"1.1.4"_qs), tempi, QDateTime::currentDateTime(),
                                    &m_db->db());
    EXPECT_TRUE(messaggi.Messaggi().isEmpty());
    EXPECT_EQ(Testo(conta), prima);
    // value() gives an empty text when the list is too short, so a missing line fails the check
    // and does not end the program.
    EXPECT_EQ(tempi.value(0), u"Versione 1.1.4"_qs);
    // Step 1.1.4 is behind the stored version: no step runs.
    EXPECT_TRUE(tempi.value(1).startsWith(u"Prima di Commit : "_qs));
}

TEST_F(Passo114Test, ConflictingColumnShowsOneMessageAndHoldsTheVersion)
{
    // Built from the old database and not from the upgraded one, because the step has to run for
    // the conflict to show.
    CopiaDatabase base(s_base);
    // A department site column of the wrong type: filling it fails.
    base.Esegui(u"ALTER TABLE REPARTI ADD COD_STA DATE"_qs);
    RegistratoreMessaggi messaggi;
    QStringList tempi;
    shell::EseguiAggiornamentiFinoA(shell::VersioneDB::DaTesto(u"1.1.4"_qs), tempi, QDateTime::currentDateTime(),
                                    &base.db());
    // The code below takes the first message, so any other count ends the test here.
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    const auto &m = messaggi.Messaggi().first();
    EXPECT_EQ(m.testo, u"ATTENZIONE! Sono occorsi errori durante l'aggiornamento."_qs);
    EXPECT_EQ(m.tipo, core::TipoMessaggio::Errore);
    EXPECT_FALSE(m.espandi);
    // Compared in full: one line for the failed column, ended by CR LF, and no follow-on errors.
    EXPECT_EQ(m.dettagli, u"Errori occorsi durante l'aggiornamentio del campo REPARTI.COD_STA\r\n"_qs);
    // The rest went on, the version stays where it was.
    EXPECT_EQ(base.Scalare(u"SELECT COUNT(*) FROM ATECO_2007"_qs).toInt64(), 1239);
    // The version is still empty although the lists were loaded, so the database does not claim a
    // step that was only partly done.
    EXPECT_EQ(base.Scalare(u"SELECT VER_DB FROM FILEUTEN"_qs).toString(), QString());
    EXPECT_TRUE(tempi.last().startsWith(u"Uscita effettiva Aggiornamenti : "_qs));
}

TEST_F(Passo114Test, LaterVersionIsNotDowngraded)
{
    // Higher than the version of the program, which the message below has to name beside the
    // stored one.
    m_db->Esegui(u"UPDATE FILEUTEN SET VER_DB = '9.0.0'"_qs);
    RegistratoreMessaggi messaggi;
    QStringList tempi;
    shell::EseguiAggiornamenti(tempi, QDateTime::currentDateTime(), &m_db->db());
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_TRUE(messaggi.Messaggi().first().testo.contains(u"9.0.0"_qs));
    EXPECT_TRUE(messaggi.Messaggi().first().testo.contains(shell::VersioneProgramma().Testo()));
    EXPECT_EQ(Testo(u"SELECT VER_DB FROM FILEUTEN"_qs), u"9.0.0"_qs);
    EXPECT_FALSE(tempi.join(u'\n').contains(u"Prima di aggiornamento 1.1.4"_qs));
    // The 1.3.9 line appears although 9.0.0 is stored, while the 1.1.4 line does not: a higher
    // version skips the earlier step but not this part.
    EXPECT_TRUE(tempi.join(u'\n').contains(u"Prima di aggiornamento 1.3.9"_qs));
}

TEST_F(Passo114Test, ReadOnlyDatabaseIsRefusedBeforeAnyChange)
{
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(u"sola_lettura.fdb"_qs);
    // Uses a file of its own because gfix needs a database that nobody has open, and m_db is
    // connected to its copy.
    ASSERT_TRUE(QFile::copy(s_base, percorso));
    // Read-only is a mode kept inside the database. The file itself must stay writable for gfix to
    // set it.
    QFile::setPermissions(percorso, QFile::ReadOwner | QFile::WriteOwner);
    // Needs the Firebird tool gfix on the search path. Unless it ends with 0 the database is still
    // writable and the rest would prove nothing.
    ASSERT_EQ(QProcess::execute(u"gfix"_qs, {u"-mode"_qs, u"read_only"_qs, u"-user"_qs, u"SYSDBA"_qs, percorso}), 0);
    core::Database db;
    core::fb::ParametriConnessione p;
    p.database = percorso;
    db.SetParametri(p);
    VORKAN_ASSERT_OK(db.Open());
    // Taken before the start and compared afterwards, to show that no column was added.
    const qint64 colonne = db.Seleziona(u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS"_qs).valore(0, 0).toInt64();
    RegistratoreMessaggi messaggi;
    QStringList tempi;
    shell::EseguiAggiornamenti(tempi, QDateTime::currentDateTime(), &db);
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi().first().tipo, core::TipoMessaggio::Errore);
    EXPECT_TRUE(messaggi.Messaggi().first().testo.contains(u"sola lettura"_qs));
    EXPECT_EQ(db.Seleziona(u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS"_qs).valore(0, 0).toInt64(), colonne);
    // One timing line only: the run ends before it reaches a step or a commit.
    EXPECT_EQ(tempi.size(), 1);
    db.Close();
}

} // namespace
} // namespace vorkan::test
