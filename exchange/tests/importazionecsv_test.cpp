/*
 * Runs the CSV import of employees against a test archive, then the closing step that saves the
 * log and shows the counters. The fixture loads kArchivio before each test; a test writes its
 * bytes to a file with Scrivi, runs the importer and reads the stored rows back with SQL through
 * Valore. Return value, counters, log list and rows are checked side by side, because one input
 * line can affect them all. Each import gets its own CacheImportazioneDipendenti on the connection
 * under test. The last test uses no archive and works in a redirected cache folder.
 */
#include "core/base/cp1252.h"
#include "exchange/conclusioneimportazione.h"
#include "exchange/importazionecsv.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/registratoremessaggi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>

using namespace vorkan;
using namespace vorkan::exchange;

namespace {

// Two companies; ROSSI MARIO born 15/03/1970 already works for the second one.
const QString kArchivio = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (10051, 'SESSO', 1, 'Maschio', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (10052, 'SESSO', 2, 'Femmina', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (10057, 'STATO DEL DIPENDENTE', 3, 'ATTIVO', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Alfa S.p.A.');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (2, 'Beta S.r.l.');
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (5, 'Officina', 1, 0);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, DAT_NAS, STATO) VALUES (900, 2, 'ROSSI MARIO', '1970-03-15', 3);
)SQL"_qs;

// Twenty fields, each closed by a semicolon; the twentieth, "extra", has no column that the tests
// look for. The name has outer blanks and mixed case, so finding ROSSI MARIO shows that it was
// trimmed and upper-cased, while the street must keep its case.
const QString kRigaCompleta = u" Rossi Mario ;m;roma;rm;15/03/1970;rssmra70c15h501x;milano;mi;Via Roma 1;0612345;"
                              u"Dott. Bianchi;roma;rm;Via Verdi 2;0698765;01/02/2001;OPERAIO;italiana;"
                              u"mario@example.it;extra;"_qs;

} // namespace

class ImportazioneCsv : public test::ProvaSuArchivio
{
protected:
    void SetUp() override { t.Esegui(kArchivio); }

    // Returning destroys the QFile, which flushes and closes it, so the importer reads the whole
    // content. WriteOnly truncates, so the loop in TestoAnsiOUtf8 can reuse the one file name. The
    // check is an EXPECT because ASSERT needs a function that returns void.
    QString Scrivi(const QByteArray &contenuto)
    {
        const QString nome = m_cartella.filePath(u"dipendenti.csv"_qs);
        QFile f(nome);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
        return nome;
    }
    core::Valore Valore(const QString &sql) { return t.Scalare(sql); }

    QTemporaryDir m_cartella;
};

TEST_F(ImportazioneCsv, RigheInseriteORifiutateComeDice)
{
    QByteArray testo = kRigaCompleta.toUtf8() + "\r\n";
    // The same line without its final ";": inserted again, warned as present in the company.
    testo += kRigaCompleta.chopped(1).toUtf8() + "\r\n";
    // A line of blanks enters neither counter: the five other lines account for 3 inserted plus 2
    // refused.
    testo += "   \r\n";
    testo += ";M;ROMA;\r\n";
    // Length decides how a bad date ends. "1970-03-15" has ten characters and reaches the SQL
    // command, whose error refuses the employee; "15/3/1970" on the next line has nine, so AAA is
    // stored without a birth date.
    testo += "VERDI LUCA;M;;;1970-03-15;\r\n";
    // Ends in a bare \n where the other lines end in \r\n; both must split.
    testo += "AAA;F;;;15/3/1970\n";
    QStringList log;
    ContatoriImportazione contatori;
    QString errore;
    CacheImportazioneDipendenti cache(db());
    ASSERT_TRUE(ImportaDipendentiCsv(Scrivi(testo), 1, 5, log, contatori, errore, cache));
    EXPECT_EQ(contatori.inseriti, 3);
    EXPECT_EQ(contatori.nonInseriti, 2);
    EXPECT_EQ(contatori.aggiornati, 0);

    const QString rossi = u" FROM DIPENDENTI WHERE COD_AZI = 1 AND NOM_DIP = 'ROSSI MARIO'"_qs;
    // The same name and birth date give a warning and no refusal, so both lines become rows of
    // company 1.
    EXPECT_EQ(Valore(u"SELECT COUNT(*)"_qs + rossi).toInt64(), 2);
    // MIN folds the two rows into one scalar. In SQL a NULL operand makes the whole concatenation
    // NULL, so the comparison also fails if no row has all five columns filled.
    EXPECT_EQ(Valore(u"SELECT MIN(COGNOME || '/' || NOME || '/' || SESSO || '/' || COD_REP || '/' || STATO)"_qs + rossi)
                  .toString(),
              u"ROSSI/MARIO/1/5/3"_qs);
    EXPECT_EQ(Valore(u"SELECT MIN(DAT_NAS)"_qs + rossi).toDate(), QDate(1970, 3, 15));
    EXPECT_EQ(Valore(u"SELECT MIN(DAT_ASS)"_qs + rossi).toDate(), QDate(2001, 2, 1));
    EXPECT_EQ(Valore(u"SELECT MIN(COD_FIS || '/' || COM_NAS || '/' || PRO_NAS || '/' || NAZIONALITA)"_qs + rossi)
                  .toString(),
              u"RSSMRA70C15H501X/ROMA/RM/ITALIANA"_qs);
    // The job comes as text and is stored as a code of TABELLE. The code is read back here because
    // kArchivio fixes none for OPERAIO; the history check below compares it with S.MANSION.
    const int operaio = int(
        Valore(u"SELECT CODICE FROM TABELLE WHERE TABELLA = 'MANSIONI' AND DESCRIZ = 'OPERAIO'"_qs).toInt64());
    EXPECT_GT(operaio, 0);
    const QString storico = u" FROM DIP_STORICO S JOIN DIPENDENTI D ON D.COD_DIP = S.COD_DIP"
                            u" WHERE D.COD_AZI = 1 AND D.NOM_DIP = 'ROSSI MARIO'"_qs;
    EXPECT_EQ(Valore(u"SELECT COUNT(*)"_qs + storico).toInt64(), 2);
    // The history row is dated 1900-01-01, not with the hiring date 2001-02-01. The test with the
    // stray history row needs this same date to collide.
    EXPECT_EQ(Valore(u"SELECT MIN(S.DAT_STO)"_qs + storico).toDate(), QDate(1900, 1, 1));
    EXPECT_EQ(Valore(u"SELECT MAX(S.COM_DIP || '/' || S.PRO_DIP || '/' || S.IND_DIP || '/' || S.TELEFON || '/' ||"
                     u" S.MED_CUR || '/' || S.MED_COM || '/' || S.MED_PRV || '/' || S.MED_VIA || '/' || S.MED_TEL"
                     u" || '/' || S.EMAIL || '/' || S.MANSION)"_qs
                     + storico)
                  .toString(),
              u"MILANO/MI/Via Roma 1/0612345/Dott. Bianchi/ROMA/RM/Via Verdi 2/0698765/mario@example.it/"_qs
                  + QString::number(operaio));
    // Without a blank the name cannot be split; a nine-character date is no birth date.
    EXPECT_EQ(Valore(u"SELECT COALESCE(COGNOME, '') || '/' || COALESCE(NOME, '') || '/' || SESSO"
                     u" FROM DIPENDENTI WHERE NOM_DIP = 'AAA'"_qs)
                  .toString(),
              u"//2"_qs);
    EXPECT_FALSE(Valore(u"SELECT DAT_NAS FROM DIPENDENTI WHERE NOM_DIP = 'AAA'"_qs).toDate().isValid());
    EXPECT_EQ(Valore(u"SELECT COUNT(*) FROM DIPENDENTI WHERE NOM_DIP = 'VERDI LUCA'"_qs).toInt64(), 0);
    EXPECT_EQ(Valore(u"SELECT COUNT(*) FROM TABELLE WHERE TABELLA = 'MANSIONI' AND DESCRIZ = 'OPERAIO'"_qs).toInt64(),
              1);

    const QString sep(95, u'=');
    const QString altra = u"\r\nDIPENDENTE già presente in un'altra azienda \r\n"_qs;
    const QString stessa = u"\r\nDIPENDENTE già presente per l'azienda corrente (nominativo e data di nascita) \r\n"_qs;
    // Each message takes four entries: separator, text, separator, empty string. Five lines give
    // six messages, so 24 entries, because VERDI LUCA gets an error and then a warning. The second
    // ROSSI line joins both warnings in one text, since the first line's row is in company 1 by
    // then.
    const QStringList atteso = {
        sep, u"ATTENZIONE!!! Per il dipendente ROSSI MARIO sono state rilevate le seguenti segnalazioni : "_qs + altra,
        sep, QString(),
        sep,
        u"ATTENZIONE!!! Per il dipendente ROSSI MARIO sono state rilevate le seguenti segnalazioni : "_qs + altra
            + stessa,
        sep, QString(),
        sep,
        u"ERRORE!!! Dipendente  non inserito per i seguenti motivi: "
        u"\r\nDipendente non inserito perchè il nome non è stato specificato"_qs,
        sep, QString(),
        sep,
        u"ERRORE!!! Dipendente VERDI LUCA non inserito per i seguenti motivi: "
        u"Errore in comando SQL : \"1970-03-15\" non è una data valida"_qs,
        sep, QString(),
        sep,
        u"ATTENZIONE!!! Per il dipendente VERDI LUCA sono state rilevate le seguenti segnalazioni : "
        u"Data di nascita (1970-03-15) non impostata correttamente"_qs,
        sep, QString(),
        sep,
        u"ATTENZIONE!!! Per il dipendente AAA sono state rilevate le seguenti segnalazioni : "
        u"Data di nascita non impostata correttamente"_qs,
        sep, QString(),
    };
    EXPECT_EQ(log, atteso);
}

TEST_F(ImportazioneCsv, TestoAnsiOUtf8)
{
    const QString nome = u"D'AMICO NICOLÒ;M;"_qs;
    // In Windows-1252 the Ò is the single byte D2, and the semicolon after it cannot continue a
    // UTF-8 sequence, so the text is not valid UTF-8. In UTF-8 the same letter is C3 92. The third
    // case puts a byte order mark in front, which must not end up in the name.
    const QList<std::tuple<QByteArray, bool>> casi = {
        {core::CodificaCp1252(nome), true},
        {nome.toUtf8(), false},
        {"\xEF\xBB\xBF" + nome.toUtf8(), false},
    };
    for (const auto &[contenuto, ansi] : casi) {
        // Company 1 is emptied before each round, so the scalar SELECT below can only return the
        // row of this encoding.
        t.Esegui(u"DELETE FROM DIP_STORICO; DELETE FROM DIPENDENTI WHERE COD_AZI = 1;"_qs);
        QStringList log;
        ContatoriImportazione contatori;
        QString errore;
        CacheImportazioneDipendenti cache(db());
        ASSERT_TRUE(ImportaDipendentiCsv(Scrivi(contenuto), 1, 5, log, contatori, errore, cache));
        EXPECT_EQ(contatori.inseriti, 1);
        // The first 14 characters are the name up to the semicolon. Its apostrophe must also come
        // through the insert unchanged.
        EXPECT_EQ(Valore(u"SELECT NOM_DIP FROM DIPENDENTI WHERE COD_AZI = 1"_qs).toString(), nome.left(14));
        EXPECT_EQ(!log.isEmpty() && log.front().contains(u"Windows-1252"_qs), ansi);
    }
}

TEST_F(ImportazioneCsv, StoricoNonSalvatoRiportaIndietroIlDipendente)
{
    // A stray history row under the key the next employee will take makes his own fail.
    const qint64 prossimo = Valore(u"SELECT GEN_ID(GEN_DIPENDENTE, 0) + 1 FROM RDB$DATABASE"_qs).toInt64();
    // GEN_ID with step 0 reads the generator without moving it, so prossimo is the key the import
    // will draw. Nothing may draw from GEN_DIPENDENTE between this read and the import.
    t.Esegui(u"INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO) VALUES (%1, 1, '1900-01-01');"_qs.arg(prossimo));
    QStringList log;
    CacheImportazioneDipendenti cache(db());
    EXPECT_FALSE(ImportaRigaDipendenteCsv(u"BIANCHI ANNA;F;"_qs, log, 1, 5, cache));
    // The employee is written before his history, so a count of 0 means that his row was taken
    // back when the history failed.
    EXPECT_EQ(Valore(u"SELECT COUNT(*) FROM DIPENDENTI WHERE NOM_DIP = 'BIANCHI ANNA'"_qs).toInt64(), 0);
    // Four entries are one message block; its text is at index 1, after the separator.
    ASSERT_EQ(log.size(), 4);
    EXPECT_TRUE(log[1].startsWith(u"ERRORE!!! Dipendente BIANCHI ANNA non inserito per i seguenti motivi: "
                                  u"\r\n Record storico Dipendente BIANCHI ANNA non inserito : "_qs))
        << log[1].toStdString();
}

TEST_F(ImportazioneCsv, FileIlleggibileNonImportaNulla)
{
    QStringList log;
    ContatoriImportazione contatori;
    QString errore;
    CacheImportazioneDipendenti cache(db());
    EXPECT_FALSE(ImportaDipendentiCsv(m_cartella.filePath(u"manca.csv"_qs), 1, 5, log, contatori, errore, cache));
    EXPECT_TRUE(errore.contains(u"manca.csv"_qs));
    EXPECT_EQ(contatori.inseriti + contatori.nonInseriti, 0);
}

TEST(ConclusioneImportazione, LogSalvatoContatoriMostratiLogAperto)
{
    QTemporaryDir cartella;
    const QByteArray prima = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cartella.path()));
    test::RegistratoreMessaggi messaggi;
    test::RegistratoreAperture aperture;
    const QString percorso = ConcludiImportazione(TipoCaricamento::Dipendenti, {u"uno"_qs, u"è due"_qs}, {3, 2, 0});
    // Put back before the first check, so that an ASSERT leaving the test early cannot skip it.
    qputenv("XDG_CACHE_HOME", prima);

    EXPECT_TRUE(percorso.endsWith(u"/processo_caricamento_dipendenti.log"_qs));
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Each entry is closed by \r\n, the last one too, and the text is written as UTF-8.
    EXPECT_EQ(QString::fromUtf8(f.readAll()), u"uno\r\nè due\r\n"_qs);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Procedura di caricamento dipendenti ultimata\n\n"
                                            u"Dipendenti inseriti......:3\nDipendenti non inseriti..:2\n"
                                            u"Dipendenti aggiornati....:0"_qs});
    EXPECT_EQ(aperture.Percorsi(), QStringList{percorso});
    // The wording follows the type: companies take the feminine forms and get no line for updated
    // rows, so the third counter does not show.
    EXPECT_EQ(MessaggioConclusione(TipoCaricamento::Aziende, {4, 1, 0}),
              u"Procedura di caricamento aziende ultimata\n\nAziende inserite......:4\nAziende non inserite..:1"_qs);
}
