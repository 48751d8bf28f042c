/*
 * Checks the employee lookups, the namesake list, the last-export time, the text similarity and
 * the XML extraction. The base fixture loads one fixed script of rows before each test, and the
 * expected values are read off those rows, so changing a row there can break several tests. Most
 * lookups are called without a connection and must still see that data. The XML fixture adds a
 * temporary cache folder, where the extraction writes its file, and the tests then parse that file
 * again with pugixml.
 */
#include "services/ricerchedipendenti.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/registratoreavanzamento.h"
#include "tests/support/registratoremessaggi.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <pugixml.hpp>

#include <stdexcept>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::services;

namespace {

// Two companies with sites and departments, four employees (three namesakes) with their
// history and visits; the code-table entries above the template's own IDs.
const QString kDatiRicerche = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (10001, 'SESSO', 1, 'Maschio', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (10002, 'SESSO', 2, 'FEMMINA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (10010, 'STATO DEL DIPENDENTE', 1, 'ATTIVO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE)
  VALUES (10011, 'STATO DEL DIPENDENTE', 2, 'LICENZIATO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (10012, 'STATO DEL DIPENDENTE', 3, 'SOSPESO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE)
  VALUES (10013, 'STATO DEL DIPENDENTE', 4, 'PENSIONATO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (10020, 'ESAMI', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (10041, 'MANSIONI', 1, 'SALDATORE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (10042, 'MANSIONI', 2, 'MAGAZZINIERE', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (2, 'Altra Srl');
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (10, 'Sede', 'CAGLIARI', 'CA', 1);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (11, 'Magazzino', 'ASSEMINI', 'CA', 1);
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (5, 'Officina', 1, 11);
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (6, 'Uffici', 2, 0);
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (7, 'Cantiere', 1, 99);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, SESSO, STATO, COD_FIS)
  VALUES (1, 1, 'ROSSI MARIO', 5, 1, 1, 'RSSMRA80A01H501U');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, SESSO, STATO, COD_FIS)
  VALUES (2, 2, 'ROSSI MARIO', 6, 1, 2, 'RSSMRA80A01H501U');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, SESSO, STATO, COD_FIS)
  VALUES (3, 1, 'BIANCHI ANNA', 5, 2, 1, 'BNCNNA85M41B354X');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, SESSO, STATO, COD_FIS)
  VALUES (4, 1, 'ROSSI MARIO', 7, 1, 4, 'RSSMRA80A01H501U');
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (1, 1, '01/01/2020', 1);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (1, 1, '01/01/2022', 2);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (100, 1, 3, 1, '06/15/2023');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (101, 1, 99, 1, '06/15/2023');
)SQL"_qs;

// Every test starts from the rows of kDatiRicerche and may add its own on top, as the export test
// does.
class RicercheDipendenti : public test::ProvaSuArchivio
{
protected:
    // The database behind t is usable as soon as the fixture is constructed, so the script can run
    // here directly.
    void SetUp() override { t.Esegui(kDatiRicerche); }
};

TEST_F(RicercheDipendenti, NamesSexJobRoleAndSite)
{
    EXPECT_EQ(GetNomeDipendente(3), u"BIANCHI ANNA"_qs);
    // A code with no row, and the code 0, both give an empty text instead of an error.
    EXPECT_TRUE(GetNomeDipendente(99).isEmpty());
    EXPECT_TRUE(GetNomeDipendente(0).isEmpty());
    // The name is reached through the visit: visit 100 belongs to employee 3.
    EXPECT_EQ(GetNomeDipendenteVisita(100, &t.db()), u"BIANCHI ANNA"_qs);
    EXPECT_TRUE(GetNomeDipendenteVisita(101).isEmpty()); // the employee is missing
    EXPECT_TRUE(GetNomeDipendenteVisita(102).isEmpty());

    EXPECT_EQ(GetSessoDipendente(3), 2);
    EXPECT_EQ(GetSessoDipendente(1), 1);
    // An employee who does not exist gives 1, the same value as for employee 1, so a caller cannot
    // tell the two cases apart from the result.
    EXPECT_EQ(GetSessoDipendente(99), 1);

    // 1 June 2021 lies between the history rows of 1 January 2020 (job 1) and 1 January 2022 (job
    // 2), so the earlier row still applies.
    RepartoMansione r = GetRepartoMansioneAllaData(1, QDate(2021, 6, 1));
    EXPECT_TRUE(r.trovato);
    EXPECT_EQ(r.codiceReparto, 5);
    EXPECT_EQ(r.mansione, 1);
    // A history row counts from its own day: on 1 January 2022 the job is already 2.
    EXPECT_EQ(GetRepartoMansioneAllaData(1, QDate(2022, 1, 1)).mansione, 2);
    r = GetRepartoMansioneAllaData(1, QDate(2019, 12, 31)); // before any history row
    // The flag speaks of the employee and not of his history: he is found, with job 0, while
    // employee 99 below is not found.
    EXPECT_TRUE(r.trovato);
    EXPECT_EQ(r.mansione, 0);
    EXPECT_FALSE(GetRepartoMansioneAllaData(99, QDate(2021, 6, 1)).trovato);

    // Department 5 of company 1 points to site 11. The lookup needs both codes to match, as the
    // last case of this group shows.
    EXPECT_EQ(GetNomeStabilimentoReparto(1, 5), u"Magazzino"_qs);
    EXPECT_TRUE(GetNomeStabilimentoReparto(2, 6).isEmpty()); // no site
    EXPECT_TRUE(GetNomeStabilimentoReparto(1, 7).isEmpty()); // a site that is not there
    EXPECT_TRUE(GetNomeStabilimentoReparto(2, 5).isEmpty()); // another company's department
}

TEST_F(RicercheDipendenti, NamesakesByFiscalCode)
{
    // The second argument is the employee to leave out. Codes 1, 2 and 4 share this fiscal code,
    // so without 1 the employees 2 and 4 remain, one of them from another company.
    QStringList omonimi = ElencaOmonimi(u"RSSMRA80A01H501U"_qs, 1);
    // Sorted so that the test does not depend on the order in which the namesakes come back.
    omonimi.sort();
    EXPECT_EQ(omonimi,
              (QStringList{u"ROSSI MARIO Azienda Altra Srl Reparto Uffici (LICENZIATO)"_qs,
                           u"ROSSI MARIO Azienda Officine Sarde Reparto Cantiere (PENSIONATO)"_qs}));
    // No employee has code 0, so nobody is left out and all three namesakes are listed.
    EXPECT_EQ(ElencaOmonimi(u"RSSMRA80A01H501U"_qs, 0).size(), 3);
    // The only holder of this code is employee 3 herself, and she is left out.
    EXPECT_TRUE(ElencaOmonimi(u"BNCNNA85M41B354X"_qs, 3).isEmpty());
    EXPECT_TRUE(ElencaOmonimi(QString(), 1).isEmpty());
}

TEST_F(RicercheDipendenti, LastExportAndChangeTime)
{
    // The result when there is no usable export. It is a valid QDateTime, so isValid() cannot be
    // used to detect the case.
    const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
    EXPECT_EQ(GetDataUltimaEsportazione(), zero);
    // Dates are written month first. The latest day wins before the hour is looked at: 23:00 of 1
    // February loses to 1 March, and on that day 10:20:30 beats 09:00:00. The fourth part, 900, is
    // dropped.
    t.Esegui(u"INSERT INTO EXPORT (DAT_EXP, ORA_EXP) VALUES ('03/01/2024', '09:00:00');"
             "INSERT INTO EXPORT (DAT_EXP, ORA_EXP) VALUES ('03/01/2024', '10:20:30:900');"
             "INSERT INTO EXPORT (DAT_EXP, ORA_EXP) VALUES ('02/01/2024', '23:00:00');"_qs);
    EXPECT_EQ(GetDataUltimaEsportazione(), QDateTime(QDate(2024, 3, 1), QTime(10, 20, 30)));
    // The newest row now has an hour that cannot be read. The result is the zero date, neither 2
    // March at midnight nor the older export of 1 March.
    t.Esegui(u"INSERT INTO EXPORT (DAT_EXP, ORA_EXP) VALUES ('03/02/2024', 'ieri');"_qs);
    EXPECT_EQ(GetDataUltimaEsportazione(), zero);

    const QDate d(2024, 3, 1);
    EXPECT_EQ(AggiungiOraTesto(u"10:20:30:123"_qs, d), QDateTime(d, QTime(10, 20, 30)));
    // Two parts are not enough: the hour becomes midnight, not 10:20. Unlike the lookup above, the
    // date is kept when the hour is unreadable.
    EXPECT_EQ(AggiungiOraTesto(u"10:20"_qs, d), QDateTime(d, QTime(0, 0)));
    EXPECT_EQ(AggiungiOraTesto(u"ab:cd:ef"_qs, d), QDateTime(d, QTime(0, 0)));
}

TEST(RicercheDipendentiTesti, Similarity)
{
    // Neither case nor the order of the words lowers the score.
    EXPECT_DOUBLE_EQ(CalcolaSomiglianzaTesti(u"ROSSI MARIO"_qs, u"mario rossi"_qs), 100.0);
    // Five letters match, over the 11 characters of the longer text with its space: about 45.45.
    EXPECT_DOUBLE_EQ(CalcolaSomiglianzaTesti(u"ROSSI"_qs, u"ROSSI ELENA"_qs), 5.0 / 11.0 * 100.0);
    EXPECT_DOUBLE_EQ(CalcolaSomiglianzaTesti(u"ab12"_qs, u"AB"_qs), 50.0); // digits count only in the length
    EXPECT_DOUBLE_EQ(CalcolaSomiglianzaTesti(QString(), u"ABC"_qs), 0.0);
    // Two empty texts are equal and still score 0, so the zero length must not reach a division.
    EXPECT_DOUBLE_EQ(CalcolaSomiglianzaTesti(QString(), QString()), 0.0);
}

// A progress display that fails at one step, as a full disk would.
class AvanzamentoCheFallisce : public test::RegistratoreAvanzamento
{
public:
    // The step is counted from 1: with 2, the first call of Aggiorna passes and the second throws.
    explicit AvanzamentoCheFallisce(int passo)
        : m_passo(passo)
    { }
    void Aggiorna(int passi) override
    {
        // The base records the step before the exception leaves, so the recorder's state includes
        // the failing step.
        RegistratoreAvanzamento::Aggiorna(passi);
        // The test is for equality, so exactly one call fails and the employees after it can still
        // be processed.
        if (++m_passi == m_passo)
            throw std::runtime_error("disco pieno");
    }

private:
    int m_passo;
    int m_passi = 0;
};

// Redirects the cache folder through the environment, so that the extraction writes into a
// temporary directory and not into the user's own cache.
class RicercheDipendentiXml : public RicercheDipendenti
{
protected:
    void SetUp() override
    {
        // The override replaces the parent's SetUp, so it must be called here or there would be no
        // employees to extract.
        RicercheDipendenti::SetUp();
        // The old value has to be read before the next line overwrites it.
        m_cache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cartella.path()));
    }
    // GoogleTest runs this even when an ASSERT ends the test body early, so the changed variable
    // does not reach later tests.
    void TearDown() override { qputenv("XDG_CACHE_HOME", m_cache); }

    // The "nominativo" of each "dipendente" of the file.
    static QStringList Dipendenti(const pugi::xml_document &doc)
    {
        QStringList nomi;
        // Names are kept in file order, which lets a test check the order of the employees.
        for (pugi::xml_node d : doc.child("dipendenti").children("dipendente"))
            nomi << QString::fromUtf8(d.child_value("nominativo"));
        return nomi;
    }
    static bool Leggi(pugi::xml_document &doc)
    {
        // load_file discards what the document held before, so a test can reuse one document after
        // each extraction. The encoded path lives until the end of the statement.
        return doc.load_file(QFile::encodeName(GetPercorsoDipendentiXml()).constData());
    }

    // Deletes the directory and the extracted file when the fixture is destroyed.
    QTemporaryDir m_cartella;
    QByteArray m_cache;
};

TEST_F(RicercheDipendentiXml, WritesEveryEmployeeOfTheSelection)
{
    EXPECT_EQ(GetPercorsoDipendentiXml(), m_cartella.path() + u"/Orbeca/Vorkan/dipendenti.xml"_qs);
    {
        // The scope closes the file before the extraction writes to the same path. QFile does not
        // create folders, so a successful open also shows that the folder exists by now.
        QFile vecchio(GetPercorsoDipendentiXml());
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        vecchio.write("<vecchio/>");
    }
    // Neither recorder is passed to the extraction: it is enough that they are alive while it
    // runs.
    test::RegistratoreMessaggi messaggi;
    test::RegistratoreAvanzamento avanzamento;
    // Company 1 with no department and no employee chosen: employees 1, 3 and 4, hence the total
    // of 3 below.
    EXPECT_TRUE(EstraiDipendentiXml(1, 0, 0));
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Estrazione dati ultimata correttamente."_qs});
    ASSERT_FALSE(avanzamento.Chiamate().isEmpty());
    EXPECT_EQ(avanzamento.Chiamate().front().testi, QStringList{u"Estrazione in corso"_qs});
    EXPECT_EQ(avanzamento.Totale(), 3);
    EXPECT_EQ(avanzamento.Corrente(), 3);
    EXPECT_FALSE(avanzamento.Aperto());

    pugi::xml_document doc;
    ASSERT_TRUE(Leggi(doc));
    EXPECT_FALSE(doc.child("vecchio"));
    EXPECT_EQ(Dipendenti(doc), (QStringList{u"BIANCHI ANNA"_qs, u"ROSSI MARIO"_qs, u"ROSSI MARIO"_qs}));
    const pugi::xml_node anna = doc.child("dipendenti").child("dipendente");
    // The code of an exam element is the visit's own, 100, and not the exam type, which is 1 in
    // the data.
    EXPECT_STREQ(anna.child("esame").child_value("codice"), "100");
    pugi::xml_node uno;
    for (pugi::xml_node d : doc.child("dipendenti").children("dipendente")) {
        // Two employees are called ROSSI MARIO, so the one with history is picked by code.
        // QByteArray makes this a comparison of text and not of pointers.
        if (QByteArray(d.child_value("codice")) == "1")
            uno = d;
    }
    EXPECT_EQ(std::distance(uno.children("dipendenteStorico").begin(), uno.children("dipendenteStorico").end()), 2);

    // Department 7 narrows the selection to employee 4.
    EXPECT_TRUE(EstraiDipendentiXml(1, 7, 0));
    ASSERT_TRUE(Leggi(doc));
    EXPECT_EQ(Dipendenti(doc), QStringList{u"ROSSI MARIO"_qs});
    EXPECT_STREQ(doc.child("dipendenti").child("dipendente").child_value("codice"), "4");
    // A company code of 0 does not filter: employee 2 is found although he belongs to company 2.
    EXPECT_TRUE(EstraiDipendentiXml(0, 0, 2));
    ASSERT_TRUE(Leggi(doc));
    EXPECT_STREQ(doc.child("dipendenti").child("dipendente").child_value("codice"), "2");

    // No employee: an empty file.
    EXPECT_TRUE(EstraiDipendentiXml(5, 0, 0));
    ASSERT_TRUE(Leggi(doc));
    // The root element is written even with nobody in it, so a reader still gets a well-formed
    // document.
    EXPECT_TRUE(doc.child("dipendenti"));
    EXPECT_TRUE(Dipendenti(doc).isEmpty());
}

TEST_F(RicercheDipendentiXml, FailingEmployeeIsListedAndTheOthersWritten)
{
    test::RegistratoreMessaggi messaggi;
    // The second step falls on a ROSSI MARIO, as BIANCHI ANNA comes first by name.
    AvanzamentoCheFallisce avanzamento(2);
    EXPECT_FALSE(EstraiDipendentiXml(1, 0, 0));
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(
        messaggi.Messaggi().front().testo,
        u"Estrazione dati ultimata con ERRORI : Dipendente \"ROSSI MARIO\" occorso il seguente errore: disco pieno"_qs);
    EXPECT_EQ(messaggi.Messaggi().front().tipo, TipoMessaggio::Errore);
    EXPECT_FALSE(avanzamento.Aperto());

    pugi::xml_document doc;
    ASSERT_TRUE(Leggi(doc));
    // The one after the failure too.
    QStringList codici;
    for (pugi::xml_node d : doc.child("dipendenti").children("dipendente"))
        codici << QString::fromUtf8(d.child_value("codice"));
    codici.sort();
    // The failing employee is in the file as well: his step throws, but his data is kept. Codes
    // are sorted because the two namesakes may come in either order.
    EXPECT_EQ(codici, (QStringList{u"1"_qs, u"3"_qs, u"4"_qs}));
}

TEST_F(RicercheDipendentiXml, FailedLoadIsAnError)
{
    // Adding the column succeeds, because Firebird computes it only on reading. A load that reads
    // it then divides by zero.
    t.Esegui(u"ALTER TABLE DIPENDENTI ADD GUASTO COMPUTED BY (1 / (COD_DIP - COD_DIP))"_qs);
    test::RegistratoreMessaggi messaggi;
    test::RegistratoreAvanzamento avanzamento;
    EXPECT_FALSE(EstraiDipendentiXml(1, 0, 0));
    ASSERT_EQ(messaggi.Testi().size(), 1);
    // Only the prefix is fixed; the rest depends on the error that the load reports.
    EXPECT_TRUE(messaggi.Testi().front().startsWith(u"Estrazione dati ultimata con ERRORI : "_qs));
    pugi::xml_document doc;
    // Even after a failed load a file that can be parsed is left, with no employees in it.
    ASSERT_TRUE(Leggi(doc));
    EXPECT_TRUE(Dipendenti(doc).isEmpty());
}

} // namespace
