/*
 * Checks the complete start-up upgrade on an old customer database and on archives put into
 * awkward states. The suite set-up builds the old file, runs one start on it and a second start on
 * the result, and keeps both files with their error texts and timing lines. The fixture's tests
 * read a private copy of the state after the first start. Several of them take a further copy,
 * drop an index or a key, insert duplicates and start again, to see that the upgrade reports the
 * duplicates and keeps the rows. The last two tests need no old file and work on an
 * ArchivioDiTest.
 */
#include "core/db/catalogo.h"
#include "shell/upgrade/aggiornamenti.h"
#include "shell/upgrade/tests/fixturebase.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/registratoremessaggi.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace vorkan::test {
namespace {

// What older customer databases hold besides the base tables: a journal whose day is a
// text, the sent-mail store with one code column, quotes that name their service by
// code, and visit notes in the two old columns.
const QString kRigheVecchie = RigheBase() + uR"SQL(
CREATE TABLE GIORNALE (NOM_UTE VARCHAR(10), DAT_OPE CHAR(10), ORA_OPE CHAR(12), TIP_OPE INTEGER,
  DES_OPE VARCHAR(255), PC_OPE VARCHAR(50));
CREATE INDEX IDX_GIORNALE_VECCHIO ON GIORNALE (DAT_OPE);
INSERT INTO GIORNALE VALUES ('anna', '03/15/2012', '10:00:00:000', 1, 'Accesso', 'PC1');
INSERT INTO GIORNALE VALUES ('anna', '3/16/2012', '11:00:00:000', 2, 'Uscita', 'PC1');
INSERT INTO GIORNALE VALUES ('bruno', 'ieri', '12:00:00:000', 3, 'Stampa', NULL);
CREATE TABLE EMAILS (TIP_DST CHAR(1) NOT NULL, CODICE INTEGER, TIP_EMA CHAR(2) NOT NULL,
  IND_DST VARCHAR(255) NOT NULL, IND_SRC VARCHAR(255) NOT NULL, DT_INVI DATE NOT NULL, ORA_INV CHAR(8) NOT NULL,
  OGGETTO VARCHAR(255) NOT NULL, TESTO BLOB, DES_ALL BLOB);
CREATE INDEX IDX_EMAILS_1 ON EMAILS (TIP_DST, CODICE);
INSERT INTO EMAILS (TIP_DST, CODICE, TIP_EMA, IND_DST, IND_SRC, DT_INVI, ORA_INV, OGGETTO, TESTO)
  VALUES ('A', 1, 'SC', 'ufficio@bassi.it', 'studio@rossi.it', '01/10/2015', '09:00:00', 'Scadenze', 'Testo scadenze');
INSERT INTO EMAILS (TIP_DST, CODICE, TIP_EMA, IND_DST, IND_SRC, DT_INVI, ORA_INV, OGGETTO)
  VALUES ('D', 101, 'DO', 'hans@muller.de', 'studio@rossi.it', '01/11/2015', '09:30:00', 'Giudizio');
CREATE TABLE PREV_PRES (ANNO SMALLINT NOT NULL, NUMERO INTEGER NOT NULL, NR_RIGA INTEGER NOT NULL,
  TIP_PRE CHAR(1) NOT NULL, COD_SER_ESA INTEGER NOT NULL, PREZZO FLOAT, PERIODICITA CHAR(1));
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (50, 'ESAMI', 7, 'AUDIOMETRIA', 'S');
INSERT INTO PREV_PRES VALUES (2015, 1, 1, 'E', 7, 30, 'A');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dott. Verdi');
UPDATE VISITE SET NOT_IDO = 'Evitare rumore' WHERE COD_VIS = 1000;
)SQL"_qs;

// One old database brought up by one start for the whole suite, and the same file after
// a second start; the tests read copies.
class PassoAvvioTest : public ::testing::Test
{
protected:
    // The second start takes the file left by the first, so the two calls of Avvia cannot change
    // places.
    static void SetUpTestSuite()
    {
        s_cartella = std::make_unique<QTemporaryDir>();
        const QString base = s_cartella->filePath(u"base.fdb"_qs);
        s_primo = s_cartella->filePath(u"primo.fdb"_qs);
        s_secondo = s_cartella->filePath(u"secondo.fdb"_qs);
        // The rows passed here begin with RigheBase(), so the old tables are added to the usual
        // base content and do not replace it.
        CreaDatabaseBase(base, kRigheVecchie);
        ImpostaElenchiDiTest();
        s_erroriPrimo = Avvia(base, s_primo, s_tempiPrimo);
        s_erroriSecondo = Avvia(s_primo, s_secondo, s_tempiSecondo);
    }
    static void TearDownTestSuite() { s_cartella.reset(); }

    // One start on a copy of `da`, kept as `a`; gives the collected error text.
    static QString Avvia(const QString &da, const QString &a, QStringList &tempi)
    {
        // The start runs on a copy, so the file `da` stays as it was. That matters for s_primo,
        // which is the input of the second start and also the file the tests read.
        CopiaDatabase copia(da);
        RegistratoreMessaggi messaggi;
        shell::EseguiAggiornamenti(tempi, QDateTime::currentDateTime(), &copia.db());
        // Closed before copying, so that the file on disk holds everything the start has written.
        copia.db().Close();
        // EXPECT and not ASSERT, because an ASSERT can only be used in a function that returns
        // void.
        EXPECT_TRUE(QFile::copy(copia.Percorso(), a));
        QString errori;
        // Only the details are joined, not the message texts. They carry their own line ends, and
        // the journal test splits the result by them.
        for (const auto &m : messaggi.Messaggi())
            errori += m.dettagli;
        return errori;
    }

    // Tests begin from the state after the first start. The state after the second is opened only
    // by the test that compares the two.
    void SetUp() override { m_db = std::make_unique<CopiaDatabase>(s_primo); }

    qint64 Intero(const QString &sql) { return m_db->Scalare(sql).toInt64(); }
    QString Testo(const QString &sql) { return m_db->Scalare(sql).toString().trimmed(); }
    // This helper and the two below ask about the test's own copy. A test that makes a further
    // copy has to call the core functions with that database.
    int Lunghezza(const QString &t, const QString &c) { return core::LunghezzaColonna(m_db->db(), t, c); }
    bool Colonna(const QString &t, const QString &c) { return core::EsisteColonna(m_db->db(), t, c); }
    bool Indice(const QString &t, const QString &i) { return core::EsisteIndiceSu(m_db->db(), t, i); }

    static inline std::unique_ptr<QTemporaryDir> s_cartella;
    static inline QString s_primo;
    static inline QString s_secondo;
    // Not empty by design: the old journal holds one day that is no date, and the first start
    // reports it.
    static inline QString s_erroriPrimo;
    static inline QString s_erroriSecondo;
    static inline QStringList s_tempiPrimo;
    static inline QStringList s_tempiSecondo;
    std::unique_ptr<CopiaDatabase> m_db;
};

TEST_F(PassoAvvioTest, AddsTheSettingsColumnsWithTheirValues)
{
    // Existence only. The values and lengths that matter are checked after the loop.
    for (const char16_t *c : {u"NOT_DIP_LIC",
                              u"PATH_ALL_SURESTEP",
                              u"MAESTRO_VERS",
                              u"MAESTRO_SUBVERS",
                              u"GES_MIRSPIRO",
                              u"MIRSPIRO_PDF",
                              u"GES_DIANA",
                              u"DIANA_PATH_INSTALL",
                              u"FIRMACERTA_CERT",
                              u"FIRMACERTA_PEM",
                              u"PREV_DES_1_STAR",
                              u"PREV_DES_2_STAR",
                              u"GES_FIRMACERTA",
                              u"PAT_FIRMACERTA",
                              u"PAT_LAB_ANA",
                              u"TER_SER",
                              u"PATH_WACOM_TER_SER",
                              u"GEST_CASSA_PREV",
                              u"PERC_CASSA_PREV",
                              u"GEST_EDANECG",
                              u"PATH_EDANECG_FILE_GDT_DIP",
                              u"PATH_EDANECG_PATH_PDF",
                              u"PATH_TOUCHECG_PDF_REGEX"})
        EXPECT_TRUE(Colonna(u"PERSONALIZZAZIONI"_qs, QString::fromUtf16(c))) << QString::fromUtf16(c).toStdString();
    // Five flags in one text. A flag left NULL would make the whole result NULL, so this also
    // proves that the existing settings row was filled.
    EXPECT_EQ(
        Testo(
            u"SELECT GES_MIRSPIRO || MIRSPIRO_PDF || GES_DIANA || GES_FIRMACERTA || TER_SER FROM PERSONALIZZAZIONI"_qs),
        u"NNNNN"_qs);
    EXPECT_EQ(Intero(u"SELECT MAESTRO_VERS + MAESTRO_SUBVERS FROM PERSONALIZZAZIONI"_qs), 0);
    EXPECT_EQ(Lunghezza(u"PERSONALIZZAZIONI"_qs, u"PERC_CASSA_PREV"_qs), 4);
    // Comparing with the total shows that every entry has the four marks, including the entries
    // that were there before the columns.
    EXPECT_EQ(
        Intero(u"SELECT COUNT(*) FROM TABELLE WHERE ESAUS = 'N' AND COV_TA = 'N' AND COVID = 'N' AND MON_BIO = 'N'"_qs),
        Intero(u"SELECT COUNT(*) FROM TABELLE"_qs));
}

// The old journal keeps its day as text: '03/15/2012', '3/16/2012' and 'ieri'. All three rows have
// to arrive in the table with the date column.
TEST_F(PassoAvvioTest, JournalWithTextDaysGetsTheDateLayoutKeepingEveryRow)
{
    // Joined as one UTF-16 literal: the pieces without a prefix take over the prefix of the first.
    EXPECT_EQ(Intero(u"SELECT F.RDB$FIELD_TYPE FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F"
                     " ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = 'GIORNALE'"
                     " AND RF.RDB$FIELD_NAME = 'DAT_OPE'"_qs),
              35); // DATE of dialect 1
    EXPECT_EQ(Intero(u"SELECT COUNT(*) FROM GIORNALE"_qs), 3);
    EXPECT_EQ(Testo(u"SELECT DES_OPE FROM GIORNALE WHERE DAT_OPE = '03/15/2012'"_qs), u"Accesso"_qs);
    // The old text was '3/16/2012', without the leading zero, and has to be read as the same day.
    EXPECT_EQ(Testo(u"SELECT DES_OPE FROM GIORNALE WHERE DAT_OPE = '03/16/2012'"_qs), u"Uscita"_qs);
    // A text that is no date takes the zero date; a NULL computer becomes empty.
    EXPECT_EQ(Testo(u"SELECT DES_OPE || '/' || PC_OPE FROM GIORNALE WHERE DAT_OPE = '12/30/1899'"_qs), u"Stampa/"_qs);
    // The time is part of the key, so one user can have many entries on a day as long as their
    // times differ.
    EXPECT_EQ(core::ColonneChiavePrimaria(m_db->db(), u"GIORNALE"_qs),
              (QStringList{u"NOM_UTE"_qs, u"DAT_OPE"_qs, u"ORA_OPE"_qs}));
    EXPECT_TRUE(Indice(u"GIORNALE"_qs, u"IDX_GIORNALE_1"_qs));
    EXPECT_TRUE(Indice(u"GIORNALE"_qs, u"IDX_GIORNALE_2"_qs));
    EXPECT_FALSE(core::ColonnaNullabile(m_db->db(), u"GIORNALE"_qs, u"DAT_OPE"_qs));
    // No table of this name may be left beside the converted journal.
    EXPECT_FALSE(core::EsisteTabella(m_db->db(), u"GIORNALE_CONV"_qs));
    // The one line of the first start: the day that could not be read.
    const QStringList righe = s_erroriPrimo.split(u"\r\n"_qs, Qt::SkipEmptyParts);
    // Stops here unless there is exactly one line, because first() is used next.
    ASSERT_EQ(righe.size(), 1) << s_erroriPrimo.toStdString();
    // The one row counted is the entry of bruno, whose day was 'ieri'.
    EXPECT_TRUE(righe.first().contains(u"da VARCHAR a DATE: 1 righe con una data non valida"_qs))
        << s_erroriPrimo.toStdString();
}

// Looks for the nineteen codes after the first start, then deletes most of them and starts again
// to see that they are not put back.
TEST_F(PassoAvvioTest, InsertsTheNineteenMunicipalitiesOnce)
{
    EXPECT_EQ(
        Intero(
            u"SELECT COUNT(*) FROM COMUNI WHERE COD_BEL IN ('M318', 'M382', 'M380', 'M413', 'M379', 'M331',"
            " 'M369', 'M320', 'M323', 'M410', 'M381', 'M409', 'M386', 'M367', 'M325', 'M411', 'M364', 'M368', 'M324')"_qs),
        19);
    // The two blanks inside the name are part of the expected text. Testo trims only the ends.
    EXPECT_EQ(Testo(u"SELECT DESCRIZ FROM COMUNI WHERE COD_BEL = 'M386'"_qs), u"ALTA  VAL TIDONE"_qs);

    // The marker alone keeps the list out.
    CopiaDatabase marcato(s_primo);
    // Leaves the row with code M324 in place as the marker. Rows without a COD_BEL stay too, since
    // comparing NULL with <> is not true in SQL.
    marcato.Esegui(u"DELETE FROM COMUNI WHERE COD_BEL <> 'M324' AND COD_PRV IN (33, 34, 35, 37, 38, 41, 42, 43, 99)"
                   " AND COD_COM > 20"_qs);
    RegistratoreMessaggi messaggi;
    QStringList tempi;
    shell::EseguiAggiornamenti(tempi, QDateTime::currentDateTime(), &marcato.db());
    // If the marker had been ignored, the start would have inserted the list again and this
    // municipality with it.
    EXPECT_EQ(marcato.Scalare(u"SELECT COUNT(*) FROM COMUNI WHERE COD_PRV = 42 AND COD_COM = 50"_qs).toInt64(), 0);
}

// Checks names only: for each table that it exists, and for each index that it sits on that table.
TEST_F(PassoAvvioTest, AddsChangeMarksTablesAndTheirIndexes)
{
    // The first element names std::pair and so fixes the type of the list. The plain braces after
    // it could not be deduced on their own.
    for (const auto &[t, sigla] :
         {std::pair{u"AZIENDE", u"AZI"}, {u"REPARTI", u"REP"}, {u"DIPENDENTI", u"DIP"}, {u"VISITE", u"VIS"}}) {
        const QString tabella = QString::fromUtf16(t);
        EXPECT_TRUE(Colonna(tabella, u"LAST_MODIFIED"_qs)) << tabella.toStdString();
        EXPECT_EQ(Lunghezza(tabella, u"LAST_MODIFIED_HOUR"_qs), 12) << tabella.toStdString();
        // Builds names such as I_AZI_LAST_MODIFIED_1 and I_AZI_LAST_MODIFIED_2 from the short code
        // of the table.
        for (const char16_t *n : {u"1", u"2"})
            EXPECT_TRUE(
                Indice(tabella, u"I_"_qs + QString::fromUtf16(sigla) + u"_LAST_MODIFIED_"_qs + QString::fromUtf16(n)))
                << tabella.toStdString();
    }
    // One row per table with its indexes. An empty list, as for SETTING_EMAIL, checks only that
    // the table exists. EMAILS lists only its second index because the first is removed together
    // with the old code column.
    const struct {
        const char16_t *tabella;
        // The lists live as long as the array because it is initialized directly with braces.
        // Copying such a list out of a temporary would leave it pointing at freed storage.
        std::initializer_list<const char16_t *> indici;
    } tabelle[] = {
        {u"VIS_ACC_INT", {u"IDX_VIS_ACC_INT_1"}},
        {u"USER_AZI_OFFLINE", {u"IDX_USER_AZI_OFFLINE_1"}},
        {u"INVII_VELTRA", {u"IDX_INVII_VELTRA_1", u"IDX_INVII_VELTRA_2"}},
        {u"PREVENTIVI", {u"IDX_PREVENTIVI_1"}},
        {u"PREV_PRES", {u"IDX_PREV_PRES_1", u"IDX_PREV_PRES_2"}},
        {u"TABELLE2", {u"IDX_TABELLE2_1"}},
        {u"EXPORT", {u"IDX_EXPORT_1"}},
        {u"GIORNALE", {u"IDX_GIORNALE_1", u"IDX_GIORNALE_2"}},
        {u"SCADENZE", {u"IDX_SCADENZE_1"}},
        {u"SCADENZE_DETT", {u"IDX_SCADENZE_DETT_1", u"IDX_SCADENZE_DETT_2"}},
        {u"SCADENZE_ATT", {u"IDX_SCADENZE_ATT_1", u"IDX_SCADENZE_ATT_2"}},
        {u"SETTING_EMAIL", {}},
        {u"VIS_COVID", {u"IDX_VIS_COVID_1", u"IDX_VIS_COVID_2"}},
        {u"EMAILS", {u"IDX_EMAILS_2"}},
        {u"VIS_ESA_INT", {u"IDX_VIS_ESA_INT_1", u"IDX_VIS_ESA_INT_2"}},
        {u"VIS_TOX_ALC", {u"IDX_VIS_TOX_ALC_1", u"IDX_VIS_TOX_ALC_2"}},
        {u"ESA_ESAUS", {u"IDX_ESA_ESAUS_1", u"IDX_ESA_ESAUS_2"}},
        {u"VIS_ESAUS", {u"IDX_VIS_ESAUS_1", u"IDX_VIS_ESAUS_2", u"IDX_VIS_ESAUS_3"}},
        {u"OPE_SLAVE", {u"IDX_OPE_SLAVE_1"}},
    };
    for (const auto &t : tabelle) {
        const QString tabella = QString::fromUtf16(t.tabella);
        EXPECT_TRUE(core::EsisteTabella(m_db->db(), tabella)) << tabella.toStdString();
        for (const char16_t *i : t.indici)
            EXPECT_TRUE(Indice(tabella, QString::fromUtf16(i))) << QString::fromUtf16(i).toStdString();
    }
    // The order of the columns counts as well, since the two lists are compared position by
    // position.
    EXPECT_EQ(core::ColonneChiavePrimaria(m_db->db(), u"VIS_ESAUS"_qs),
              (QStringList{u"COD_VIS"_qs, u"COD_AZI"_qs, u"COD_ESAUS"_qs}));
    // The columns the slave log writes.
    for (const char16_t *c : {u"NOME_TABELLA", u"KEY_SLAVE", u"DT_OPER", u"ORA_OPE", u"TIP_OPE", u"NOTE", u"PC_SLAVE",
                              u"KEY_SERVER", u"DT_ALLINEA", u"ORA_ALLINEA", u"ESITO_ALLINEA", u"NOTE_ALLINEA"})
        EXPECT_TRUE(Colonna(u"OPE_SLAVE"_qs, QString::fromUtf16(c))) << QString::fromUtf16(c).toStdString();
    EXPECT_TRUE(Colonna(u"SETTING_EMAIL"_qs, u"MAILBOX_SENT"_qs));
    EXPECT_TRUE(Colonna(u"ESA_ESAUS"_qs, u"PROGR"_qs));
}

TEST_F(PassoAvvioTest, ClosesExistingVisitsAndWidensNames)
{
    // Visits that existed before the column are all marked 'C'. Equal counts prove it for every
    // row.
    EXPECT_EQ(Intero(u"SELECT COUNT(*) FROM VISITE WHERE APE_CHI = 'C'"_qs), Intero(u"SELECT COUNT(*) FROM VISITE"_qs));
    // Without a visit in the database the comparisons around this line would hold as 0 = 0.
    EXPECT_GT(Intero(u"SELECT COUNT(*) FROM VISITE"_qs), 0);
    EXPECT_EQ(Intero(u"SELECT COUNT(*) FROM VISITE WHERE IS_ALTE = 'N' AND NO_AL3B = 'N'"_qs),
              Intero(u"SELECT COUNT(*) FROM VISITE"_qs));
    // The widths fit together: a surname of 40, one blank and a name of 39 make 80. After step
    // 1.1.4 they were 30, 1 and 29, which make 60.
    EXPECT_EQ(Lunghezza(u"DIPENDENTI"_qs, u"NOM_DIP"_qs), 80);
    EXPECT_EQ(Lunghezza(u"DIPENDENTI"_qs, u"COGNOME"_qs), 40);
    EXPECT_EQ(Lunghezza(u"DIPENDENTI"_qs, u"NOME"_qs), 39);
    // The stored name must come through the widening unchanged.
    EXPECT_EQ(Testo(u"SELECT NOM_DIP FROM DIPENDENTI WHERE COD_DIP = 100"_qs), u"ROSSI MARIO"_qs);
    EXPECT_EQ(Lunghezza(u"AZIENDE"_qs, u"EMAIL"_qs), 100);
    EXPECT_FALSE(Colonna(u"AZIENDE"_qs, u"NASCOSTA"_qs));
}

// Follows single old rows into their new columns. The old rows are those inserted by
// kRigheVecchie, so a change there has to be matched here.
TEST_F(PassoAvvioTest, KeepsOldDataWhereColumnsAreReplaced)
{
    // The sent-mail store: the one code becomes the company and employee codes.
    EXPECT_FALSE(Colonna(u"EMAILS"_qs, u"CODICE"_qs));
    EXPECT_FALSE(Indice(u"EMAILS"_qs, u"IDX_EMAILS_1"_qs));
    // The row of type A had code 1, which was a company: company 1, employee 0.
    EXPECT_EQ(Testo(u"SELECT COD_AZI || '/' || COD_DIP || '/' || FOR_EMA FROM EMAILS WHERE TIP_DST = 'A'"_qs),
              u"1/0/E"_qs);
    // The row of type D had code 101, an employee. The old row names no company, so company 1 has
    // to be found through the employee.
    EXPECT_EQ(Testo(u"SELECT COD_AZI || '/' || COD_DIP || '/' || FOR_EMA FROM EMAILS WHERE TIP_DST = 'D'"_qs),
              u"1/101/E"_qs);
    // The mail text is a BLOB and must still be there after the columns around it were exchanged.
    EXPECT_EQ(Testo(u"SELECT TESTO FROM EMAILS WHERE TIP_DST = 'A'"_qs), u"Testo scadenze"_qs);
    // The three columns were added to a table that already had rows, and they can only be NOT NULL
    // once those rows are filled.
    for (const char16_t *c : {u"COD_AZI", u"COD_DIP", u"FOR_EMA"})
        EXPECT_FALSE(core::ColonnaNullabile(m_db->db(), u"EMAILS"_qs, QString::fromUtf16(c)));
    // A quote line names its exam in a text.
    EXPECT_FALSE(Colonna(u"PREV_PRES"_qs, u"COD_SER_ESA"_qs));
    // The old line held code 7, and the entry ESAMI 7 in TABELLE is AUDIOMETRIA. The old column
    // may go only after this lookup.
    EXPECT_EQ(Testo(u"SELECT PRESTAZ FROM PREV_PRES"_qs), u"AUDIOMETRIA"_qs);
    // The fitness notes joined, an empty one kept out of the way.
    EXPECT_EQ(Testo(u"SELECT NOT_IDO_NEW FROM VISITE WHERE COD_VIS = 1000"_qs), u"Evitare rumore"_qs);
    // A doctor already there keeps an unknown sex.
    EXPECT_TRUE(m_db->Scalare(u"SELECT SESSO FROM DOTTORI WHERE NOM_DOT = 'Dott. Verdi'"_qs).isNull());
    // The drug-test job role gets its one empty entry.
    EXPECT_EQ(Intero(u"SELECT COUNT(*) FROM TABELLE WHERE TABELLA = 'MANSIONE DROGHE' AND CODICE = 0"_qs),
              core::EsisteTabella(m_db->db(), u"VIS_TEST_DROGHE"_qs) ? 1 : 0);
}

// Compares the file after the second start with the one after the first, by structure, by row
// counts and by the error text.
TEST_F(PassoAvvioTest, SecondStartChangesNothingAndWritesNoErrorLine)
{
    EXPECT_TRUE(s_erroriSecondo.isEmpty()) << s_erroriSecondo.toStdString();
    CopiaDatabase secondo(s_secondo);
    // Compares the two structures as a whole, so an object created again under another name shows
    // up even if no other test knows it.
    EXPECT_EQ(DescriviCatalogo(secondo.db()), DescriviCatalogo(m_db->db()));
    // The structure says nothing about rows. These five tables get rows inserted or converted at
    // the start, where a repeat would show as a higher count.
    for (const char16_t *t : {u"COMUNI", u"NAZIONI", u"TABELLE", u"GIORNALE", u"EMAILS"}) {
        const QString sql = u"SELECT COUNT(*) FROM "_qs + QString::fromUtf16(t);
        EXPECT_EQ(secondo.Scalare(sql).toInt64(), Intero(sql)) << sql.toStdString();
    }
    // The texts used twice appear twice in every start.
    for (const QStringList *tempi : {&s_tempiPrimo, &s_tempiSecondo}) {
        // The pattern is tied to the start of the line, so a line that only mentions the text
        // further on is not counted.
        EXPECT_EQ(tempi->filter(QRegularExpression(u"^Prima di IMAP SETTING_EMAIL: "_qs)).size(), 2);
        EXPECT_EQ(tempi->filter(QRegularExpression(u"^Prima di VIS_ESAUS : "_qs)).size(), 2);
    }
}

TEST_F(PassoAvvioTest, EmailStoreCreatedNowHasItsFinalLayout)
{
    CopiaDatabase copia(s_primo);
    // With the table gone, the start has to create it and cannot convert it. Both ways must end in
    // the same layout.
    copia.Esegui(u"DROP TABLE EMAILS"_qs);
    RegistratoreMessaggi messaggi;
    QStringList tempi;
    shell::EseguiAggiornamenti(tempi, QDateTime::currentDateTime(), &copia.db());
    // Steps meant for the old layout must not complain when they meet the new one.
    EXPECT_TRUE(messaggi.Messaggi().isEmpty());
    EXPECT_FALSE(core::ColonnaNullabile(copia.db(), u"EMAILS"_qs, u"FOR_EMA"_qs));
    EXPECT_TRUE(core::EsisteIndiceSu(copia.db(), u"EMAILS"_qs, u"IDX_EMAILS_2"_qs));
}

// Samples one or two results of each further area. The second half puts a database into a state
// that the next start has to repair.
TEST_F(PassoAvvioTest, RunsTheItemsOfOtherAreas)
{
    EXPECT_TRUE(Colonna(u"TABELLE"_qs, u"RAD_ION"_qs));
    EXPECT_TRUE(Indice(u"TABELLE"_qs, u"UNQ_TABELLE_TABELLA_CODICE"_qs));
    // This and the three lengths below are all 200, for the password columns of users, companies
    // and mail settings.
    EXPECT_EQ(Lunghezza(u"UTENTI"_qs, u"PSW_HASH"_qs), 200);
    EXPECT_EQ(Lunghezza(u"AZIENDE"_qs, u"POR_PSW"_qs), 200);
    EXPECT_EQ(Lunghezza(u"SETTING_EMAIL"_qs, u"PASSWOR"_qs), 200);
    EXPECT_EQ(Lunghezza(u"SETTING_EMAIL"_qs, u"PASSWOR_IMAP"_qs), 200);
    EXPECT_TRUE(Indice(u"COMUNI"_qs, u"IDX_COMUNI_COD_BEL"_qs));
    EXPECT_TRUE(Indice(u"DIPENDENTI"_qs, u"IDX_DIP_COD_AZI"_qs));
    EXPECT_TRUE(Indice(u"VISITE"_qs, u"IDX_VIS_DIP_ESA_DAT"_qs));
    // GEN_ID with step 0 reads the generator without moving it. A difference of 0 means that it
    // stands on the highest code, so the next country gets a free one.
    const auto nazioni = u"SELECT GEN_ID(GEN_NAZIONI, 0) - MAX(COD_NAZ) FROM NAZIONI"_qs;
    EXPECT_EQ(Intero(nazioni), 0); // above the codes the upgrade gave

    // The disease list is loaded once its table is found empty and the file is there; a
    // country generator left behind the codes is moved past them.
    CopiaDatabase copia(s_primo);
    copia.Esegui(u"DELETE FROM MAL_PROF_DM_11_12_2011"_qs);
    // Sets the generator back below codes in use. The highest code is above 300 after step 1.1.4,
    // so numbering from 10 would soon meet an existing country.
    copia.Esegui(u"SET GENERATOR GEN_NAZIONI TO 10"_qs);
    RegistratoreMessaggi messaggi;
    QStringList tempi;
    shell::EseguiAggiornamenti(tempi, QDateTime::currentDateTime(), &copia.db());
    EXPECT_TRUE(messaggi.Messaggi().isEmpty());
    // Only that the list is there again is checked, not how long it is.
    EXPECT_GT(copia.Scalare(u"SELECT COUNT(*) FROM MAL_PROF_DM_11_12_2011"_qs).toInt64(), 0);
    // The same query on the repaired copy: the generator stands on the highest code again.
    EXPECT_EQ(copia.Scalare(nazioni).toInt64(), 0);
}

TEST_F(PassoAvvioTest, LockIndexOnlyWithoutDuplicates)
{
    const QString indice = u"UNQ_TABELLA_LOCK_TABELLA_CODICE"_qs;
    EXPECT_TRUE(Indice(u"TABELLA_LOCK"_qs, indice));

    CopiaDatabase copia(s_primo);
    // The holder's workstation, empty on the rows written before it.
    EXPECT_TRUE(core::ColonnaNullabile(copia.db(), u"TABELLA_LOCK"_qs, u"POSTAZIONE"_qs));
    EXPECT_EQ(core::LunghezzaColonna(copia.db(), u"TABELLA_LOCK"_qs, u"POSTAZIONE"_qs), 100);
    // The index has to go first, or the database would refuse the second of the rows below.
    copia.Esegui(u"DROP INDEX UNQ_TABELLA_LOCK_TABELLA_CODICE"_qs);
    copia.Esegui(
        u"INSERT INTO TABELLA_LOCK (TABELLA, CODICE, UTENTE, DAT_LOCK) VALUES ('AZIENDE', 5, 'anna', '05/10/2024')"_qs);
    copia.Esegui(
        u"INSERT INTO TABELLA_LOCK (TABELLA, CODICE, UTENTE, DAT_LOCK) VALUES ('AZIENDE', 5, 'bruno', '05/10/2024')"_qs);
    // The same code in another table is no duplicate, because the index covers table and code
    // together. This row must not be reported.
    copia.Esegui(
        u"INSERT INTO TABELLA_LOCK (TABELLA, CODICE, UTENTE, DAT_LOCK) VALUES ('VISITE', 5, 'anna', '05/10/2024')"_qs);
    RegistratoreMessaggi messaggi;
    QStringList tempi;
    shell::EseguiAggiornamenti(tempi, QDateTime::currentDateTime(), &copia.db());
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    const QStringList righe = messaggi.Messaggi().first().dettagli.split(u"\r\n"_qs, Qt::SkipEmptyParts);
    ASSERT_EQ(righe.size(), 1);
    // One line for the pair, naming table, code and both holders, so that someone can decide which
    // lock to remove.
    EXPECT_TRUE(righe.first().contains(u"AZIENDE 5 (anna, bruno)"_qs)) << righe.first().toStdString();
    // With duplicates present the index is left out and not forced by deleting a row.
    EXPECT_FALSE(core::EsisteIndiceSu(copia.db(), u"TABELLA_LOCK"_qs, indice));
    // All three rows are still there, the two duplicates included.
    EXPECT_EQ(copia.Scalare(u"SELECT COUNT(*) FROM TABELLA_LOCK"_qs).toInt64(), 3);
}

// One invoice per number and year across the companies: the index comes where no two
// companies share one; shared numbers are listed with their companies and kept.
TEST_F(PassoAvvioTest, InvoiceNumberIndexOnlyWithoutDuplicates)
{
    const QString indice = u"UNQ_AZ_FATT_NUMERO_ANNO"_qs;
    EXPECT_TRUE(Indice(u"AZ_FATT"_qs, indice));

    CopiaDatabase copia(s_primo);
    copia.Esegui(u"DROP INDEX UNQ_AZ_FATT_NUMERO_ANNO"_qs);
    // Number 7 of 2025 is held by companies 1 and 2 and is the only clash. Number 7 of 2024
    // differs in the year and number 8 of 2025 in the number.
    for (const char16_t *riga : {u"1, '7', 2025", u"2, '7', 2025", u"2, '7', 2024", u"3, '8', 2025"})
        copia.Esegui(u"INSERT INTO AZ_FATT (COD_AZI, NUM_FAT, ANN_FAT, DAT_FAT) VALUES (%1, '2025-01-31')"_qs.arg(
            QString::fromUtf16(riga)));
    RegistratoreMessaggi messaggi;
    QStringList tempi;
    shell::EseguiAggiornamenti(tempi, QDateTime::currentDateTime(), &copia.db());
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    const QStringList righe = messaggi.Messaggi().first().dettagli.split(u"\r\n"_qs, Qt::SkipEmptyParts);
    ASSERT_EQ(righe.size(), 1);
    // The aggregate lists the companies in no set order.
    EXPECT_TRUE(righe.first().contains(u"7 2025 (aziende 1, 2)"_qs) || righe.first().contains(u"7 2025 (aziende 2, 1)"_qs))
        << righe.first().toStdString();
    // The number 7 of 2024 belongs to one company only and must not be drawn into the report.
    EXPECT_FALSE(righe.first().contains(u"2024"_qs)) << righe.first().toStdString();
    EXPECT_FALSE(core::EsisteIndiceSu(copia.db(), u"AZ_FATT"_qs, indice));
    // Removes one side of the clash, so that 7 of 2025 belongs to company 2 alone.
    copia.Esegui(u"DELETE FROM AZ_FATT WHERE COD_AZI = 1"_qs);
    // The missing index is tried again at each start, so it appears once the data allows it,
    // without any further action.
    shell::EseguiAggiornamenti(tempi, QDateTime::currentDateTime(), &copia.db());
    EXPECT_TRUE(core::EsisteIndiceSu(copia.db(), u"AZ_FATT"_qs, indice));
}

// One exam row per visit: the key comes where no visit has two rows; a visit with two is
// listed and keeps both.
TEST_F(PassoAvvioTest, ExamTablesGetTheirKeyOnlyWithoutDuplicates)
{
    // Tells whether the table has a primary key. It takes the database as an argument because it
    // is asked of both the test's copy and the altered one.
    const auto conChiave = [](CopiaDatabase &d, const QString &tabella) {
        return d.Scalare(u"SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$RELATION_NAME = '"_qs + tabella
                         + u"' AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"_qs)
                   .toInt64()
            == 1;
    };
    EXPECT_TRUE(conChiave(*m_db, u"VIS_AUDIO"_qs));
    EXPECT_TRUE(conChiave(*m_db, u"VIS_SPIRO"_qs));
    // Over an existing key the second start must stay silent, neither adding it again nor
    // reporting it.
    EXPECT_FALSE(s_erroriSecondo.contains(u"PK_VIS"_qs)) << s_erroriSecondo.toStdString();

    CopiaDatabase copia(s_primo);
    // Both keys are dropped, but only VIS_AUDIO gets duplicates. VIS_SPIRO shows that a fault in
    // one table does not keep the key from the other.
    copia.Esegui(u"ALTER TABLE VIS_AUDIO DROP CONSTRAINT PK_VIS_AUDIO"_qs);
    copia.Esegui(u"ALTER TABLE VIS_SPIRO DROP CONSTRAINT PK_VIS_SPIRO"_qs);
    copia.Esegui(u"INSERT INTO VIS_AUDIO (COD_VIS, COD_AZI, DIAGN) VALUES (77, 1, 'prima')"_qs);
    copia.Esegui(u"INSERT INTO VIS_AUDIO (COD_VIS, COD_AZI, DIAGN) VALUES (77, 1, 'seconda')"_qs);
    // A visit with a single row beside the doubled one.
    copia.Esegui(u"INSERT INTO VIS_AUDIO (COD_VIS, COD_AZI, DIAGN) VALUES (78, 1, 'sola')"_qs);
    copia.Esegui(u"INSERT INTO VIS_SPIRO (COD_VIS, COD_AZI) VALUES (77, 1)"_qs);
    RegistratoreMessaggi messaggi;
    QStringList tempi;
    shell::EseguiAggiornamenti(tempi, QDateTime::currentDateTime(), &copia.db());
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    const QString dettagli = messaggi.Messaggi().first().dettagli;
    EXPECT_TRUE(dettagli.contains(u"PK_VIS_AUDIO"_qs)) << dettagli.toStdString();
    // Visit 77 of company 1, the pair that occurs twice.
    EXPECT_TRUE(dettagli.contains(u": 77 1"_qs)) << dettagli.toStdString();
    EXPECT_FALSE(dettagli.contains(u"VIS_SPIRO"_qs)) << dettagli.toStdString();
    EXPECT_FALSE(conChiave(copia, u"VIS_AUDIO"_qs));
    // Dropped above and added back by this start, since its rows have no duplicates.
    EXPECT_TRUE(conChiave(copia, u"VIS_SPIRO"_qs));
    // Neither of the two rows, 'prima' or 'seconda', is chosen over the other.
    EXPECT_EQ(copia.Scalare(u"SELECT COUNT(*) FROM VIS_AUDIO WHERE COD_VIS = 77"_qs).toInt64(), 2);
}

// The display-screen table gets a unique index on the visit where no visit has two rows;
// a visit with two is listed and keeps both.
TEST_F(PassoAvvioTest, DisplayScreenKeyOnlyWithoutDuplicates)
{
    const QString indice = u"UNQ_VIS_QUE_VDT_VISITA"_qs;
    EXPECT_TRUE(Indice(u"VIS_QUE_VDT"_qs, indice));
    // With the index in place, a later start has nothing to say about it.
    EXPECT_FALSE(s_erroriSecondo.contains(indice)) << s_erroriSecondo.toStdString();

    CopiaDatabase copia(s_primo);
    // Dropped so that the double row for visit 77 can be inserted at all.
    copia.Esegui(u"DROP INDEX UNQ_VIS_QUE_VDT_VISITA"_qs);
    copia.Esegui(u"INSERT INTO VIS_QUE_VDT (COD_VIS, COD_AZI, PIE_BEN) VALUES (77, 1, 'S')"_qs);
    copia.Esegui(u"INSERT INTO VIS_QUE_VDT (COD_VIS, COD_AZI, PIE_BEN) VALUES (77, 1, 'N')"_qs);
    copia.Esegui(u"INSERT INTO VIS_QUE_VDT (COD_VIS, COD_AZI, PIE_BEN) VALUES (78, 1, 'S')"_qs);
    RegistratoreMessaggi messaggi;
    QStringList tempi;
    shell::EseguiAggiornamenti(tempi, QDateTime::currentDateTime(), &copia.db());
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    const QString dettagli = messaggi.Messaggi().first().dettagli;
    EXPECT_TRUE(dettagli.contains(indice)) << dettagli.toStdString();
    EXPECT_TRUE(dettagli.contains(u": 77 1"_qs)) << dettagli.toStdString();
    // Visit 78 has one row and must not be listed beside visit 77.
    EXPECT_FALSE(dettagli.contains(u"78 1"_qs)) << dettagli.toStdString();
    EXPECT_FALSE(core::EsisteIndiceSu(copia.db(), u"VIS_QUE_VDT"_qs, indice));
    EXPECT_EQ(copia.Scalare(u"SELECT COUNT(*) FROM VIS_QUE_VDT WHERE COD_VIS = 77"_qs).toInt64(), 2);
}

// Older databases number these keys with triggers that overwrite any key given: the
// start-up step rewrites them so that a kept key stays and a key 0 is numbered, once.
TEST(TriggerChiaveAvvio, UnconditionalKeyTriggersAreRewrittenGuarded)
{
    // The columns are the least an insert needs for each table. The order matters too, because the
    // end of the test picks ENTI by its position 3.
    const struct {
        const char16_t *trigger, *tabella, *colonna, *generatore;
        const char16_t *colonne; // the other columns a row needs
        const char16_t *valori;  // their values; %1 tells the rows apart
    } casi[] = {
        {u"GEN_COD_AZIENDA", u"AZIENDE", u"COD_AZI", u"GEN_AZIENDA", u"NOM_AZI", u"'Azienda %1'"},
        {u"GEN_COD_REPARTO", u"REPARTI", u"COD_REP", u"GEN_REPARTO", u"COD_AZI, DES_REP", u"1, 'Reparto %1'"},
        {u"GEN_COD_AZI_STAB", u"AZ_STABILIMENTI", u"COD_STA", u"GEN_AZ_STABILIMENTI",
         u"DES_STA, COM_STA, PRO_STA, COD_AZI", u"'Sede %1', 'ROMA', 'RM', 1"},
        {u"GEN_COD_ENTI", u"ENTI", u"COD_ENT", u"GEN_ENTI", u"TIP_ENT, DES_ENT, COM_ENT, PRO_ENT, IND_ENT",
         u"'1', 'ASL %1', 'ROMA', 'RM', 'Via %1'"},
        {u"GEN_COD_REFERENTI", u"REFERENTI", u"COD_REF", u"GEN_REFERENTI", u"NOM_REF", u"'Referente %1'"},
    };
    ArchivioDiTest t;
    const auto testo = [](const char16_t *s) { return QString::fromUtf16(s); };
    // Inserts a row with the key given; the key stored.
    const auto inserisci = [&](const auto &c, qint64 chiave, const QString &riga) {
        // RETURNING gives the key after the BEFORE INSERT trigger has run. This is how the test
        // sees whether the trigger kept the key or replaced it.
        core::ComandoSql insert(u"INSERT INTO "_qs + testo(c.tabella) + u" ("_qs + testo(c.colonna) + u", "_qs
                                + testo(c.colonne) + u") VALUES ("_qs);
        insert.Parametro(chiave).Testo(u", "_qs + testo(c.valori).arg(riga) + u") RETURNING "_qs + testo(c.colonna));
        return t.db().Esegui(insert).ritorno.at(0).toInt64();
    };
    const auto generatore = [&](const auto &c) {
        // Step 0 reads the last number given without using one up.
        return t.Scalare(u"SELECT GEN_ID("_qs + testo(c.generatore) + u", 0) FROM RDB$DATABASE"_qs).toInt64();
    };
    const auto incondizionato = [&](const auto &c, const QString &stato) {
        // Writes the trigger in its old form, which assigns the next number whatever key the row
        // brought. The state is passed in so that one can also be created switched off.
        t.db().Esegui(u"CREATE OR ALTER TRIGGER "_qs + testo(c.trigger) + u" FOR "_qs + testo(c.tabella) + u' ' + stato
                      + u" BEFORE INSERT POSITION 0 AS BEGIN NEW."_qs + testo(c.colonna) + u" = GEN_ID("_qs
                      + testo(c.generatore) + u", 1); END"_qs);
    };
    // Runs one start, turns each message into a test failure and returns how many triggers were
    // rewritten, counted in the log of statements.
    const auto avvia = [&] {
        RegistratoreMessaggi messaggi;
        QStringList tempi;
        QStringList registro;
        shell::EseguiAggiornamenti(tempi, QDateTime::currentDateTime(), &t.db(), &registro);
        for (const auto &m : messaggi.Messaggi())
            ADD_FAILURE() << m.testo.toStdString() << '\n' << m.dettagli.toStdString();
        return registro.filter(u"CREATE OR ALTER TRIGGER"_qs).size();
    };

    for (const auto &c : casi) {
        incondizionato(c, u"ACTIVE"_qs);
        // As the customer's database has it: the key given is lost.
        const qint64 perso = inserisci(c, 900001, u"a"_qs);
        // The row was given 900001 but carries the number the generator has just handed out.
        EXPECT_EQ(perso, generatore(c)) << testo(c.tabella).toStdString();
    }
    // One rewrite for each of the five triggers listed above.
    EXPECT_EQ(avvia(), 5);
    for (const auto &c : casi) {
        SCOPED_TRACE(testo(c.tabella).toStdString());
        // The same kind of insert as before the start, now with the key kept.
        EXPECT_EQ(inserisci(c, 900002, u"b"_qs), 900002);
        const qint64 nuovo = inserisci(c, 0, u"c"_qs);
        EXPECT_GT(nuovo, 0);
        // The number stored is also the last one drawn, so the generator was not moved again after
        // it.
        EXPECT_EQ(nuovo, generatore(c));
        EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM "_qs + testo(c.tabella) + u" WHERE "_qs + testo(c.colonna)
                            + u" = 900002"_qs)
                      .toInt64(),
                  1);
    }
    // Every later start finds them guarded and leaves them alone.
    EXPECT_EQ(avvia(), 0);

    // One the exchange has switched off is rewritten switched off.
    incondizionato(casi[3], u"INACTIVE"_qs);
    // Only the trigger of ENTI was put back into its old form, so the other four are not touched.
    EXPECT_EQ(avvia(), 1);
    EXPECT_EQ(t.Scalare(u"SELECT RDB$TRIGGER_INACTIVE FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'GEN_COD_ENTI'"_qs)
                  .toInt64(),
              1);
    // Switched on only now, to see that the body was rewritten as well: an old body would replace
    // the key 900003.
    t.Esegui(u"ALTER TRIGGER GEN_COD_ENTI ACTIVE"_qs);
    EXPECT_EQ(inserisci(casi[3], 900003, u"d"_qs), 900003);
}

// The agenda tables of an archive made before their key: the key comes on each code that
// no two rows share; an address book with a code twice is listed and keeps every row.
TEST(ChiaviAgendaAvvio, TheAgendaCodesGetTheirKeyOnlyWithoutDuplicates)
{
    ArchivioDiTest t;
    const std::pair<QString, QString> tabelle[] = {
        {u"RUBRICA"_qs, u"COD_RUB"_qs}, {u"NOTE"_qs, u"COD_NOT"_qs}, {u"NOTE_GENERICHE"_qs, u"COD_NOT"_qs}};
    for (const auto &[tabella, colonna] : tabelle) {
        // A new archive already has the three keys. They are dropped by the name the database
        // reports, so the test does not depend on how they were named.
        EXPECT_EQ(core::ColonneChiavePrimaria(t.db(), tabella), QStringList{colonna}) << tabella.toStdString();
        t.Esegui(u"ALTER TABLE "_qs + tabella + u" DROP CONSTRAINT "_qs + core::NomeChiavePrimaria(t.db(), tabella));
    }
    // The keys are gone at this point, so code 5 can be stored twice. The codes in NOTE differ and
    // give the contrasting case.
    t.Esegui(uR"SQL(
DELETE FROM RUBRICA;
DELETE FROM NOTE;
INSERT INTO RUBRICA (COD_RUB, NOMINATIVO) VALUES (5, 'Bassi srl');
INSERT INTO RUBRICA (COD_RUB, NOMINATIVO) VALUES (5, 'Bassi snc');
INSERT INTO RUBRICA (COD_RUB, NOMINATIVO) VALUES (6, 'Conti');
INSERT INTO NOTE (COD_NOT, NOME) VALUES (1, 'Ordine');
INSERT INTO NOTE (COD_NOT, NOME) VALUES (2, 'Telefonata');
)SQL"_qs);
    {
        // The block ends this recorder before the next one is created, so the second start is
        // judged by its own messages only.
        RegistratoreMessaggi messaggi;
        QStringList tempi;
        shell::EseguiAggiornamenti(tempi, QDateTime::currentDateTime(), &t.db());
        ASSERT_EQ(messaggi.Messaggi().size(), 1);
        const QString dettagli = messaggi.Messaggi().first().dettagli;
        // The line names the key, the column, the code and how many rows share it.
        EXPECT_TRUE(dettagli.contains(u"PK_RUBRICA : codici con più righe (COD_RUB): 5 (2 righe)"_qs))
            << dettagli.toStdString();
        // The text is also the beginning of PK_NOTE_GENERICHE, so this one check covers both of
        // the other tables.
        EXPECT_FALSE(dettagli.contains(u"PK_NOTE"_qs)) << dettagli.toStdString();
    }
    EXPECT_TRUE(core::ColonneChiavePrimaria(t.db(), u"RUBRICA"_qs).isEmpty());
    // Two rows with code 5 and one with code 6, none of them removed or renumbered.
    EXPECT_EQ(t.Conta(u"RUBRICA"_qs), 3);
    // One table with duplicates does not keep the others from getting their keys in the same
    // start.
    EXPECT_EQ(core::ColonneChiavePrimaria(t.db(), u"NOTE"_qs), QStringList{u"COD_NOT"_qs});
    EXPECT_EQ(core::ColonneChiavePrimaria(t.db(), u"NOTE_GENERICHE"_qs), QStringList{u"COD_NOT"_qs});

    // Once the practice has sorted its entries out, the next start adds the last key.
    t.Esegui(u"UPDATE RUBRICA SET COD_RUB = 7 WHERE NOMINATIVO = 'Bassi snc'"_qs);
    // The update above left the codes 5, 6 and 7, each used once.
    RegistratoreMessaggi messaggi;
    QStringList tempi;
    shell::EseguiAggiornamenti(tempi, QDateTime::currentDateTime(), &t.db());
    EXPECT_TRUE(messaggi.Messaggi().isEmpty());
    EXPECT_EQ(core::ColonneChiavePrimaria(t.db(), u"RUBRICA"_qs), QStringList{u"COD_RUB"_qs});
    // Code 6 belongs to 'Conti'. The refusal shows that the key is enforced and not only listed in
    // the catalogue.
    EXPECT_THROW((void)t.db().Esegui(u"INSERT INTO RUBRICA (COD_RUB, NOMINATIVO) VALUES (6, 'Doppio')"_qs),
                 core::fb::Error);
}

} // namespace
} // namespace vorkan::test
