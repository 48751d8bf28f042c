/*
 * Checks the cleaning of employee data read from an import, first field by field and then for the
 * values that become codes. ControllaCampo changes the text in place and appends errors and
 * warnings to two separate strings; DividiNominativo splits a full name. The tests on the fixture
 * look up sex and job codes in the TABELLE table through a cache that serves one import run, and a
 * job that isn't found is added to the table.
 */
#include "exchange/controlliimportazione.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

#include <array>
#include <tuple>

using namespace vorkan;
using namespace vorkan::exchange;

namespace {

// One call of ControllaCampo: the field and its text, then the text and the two messages expected
// afterwards. Empty messages mean that none may be written.
struct CasoCampo {
    CampoImportato campo;
    QString valore;
    QString atteso;
    QString errori;
    QString avvertimenti;
};

} // namespace

// Only a missing name is an error. Other faults give a warning, and the text is cut, kept or
// emptied according to the field.
TEST(ControlliImportazione, OgniCampoPulitoConIlSuoMessaggio)
{
    // The alphabet and five more letters make 31, one above the limit of 30 for full name and
    // surname.
    const QString lettere31 = u"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDE"_qs;
    const QString lettere30 = lettere31.left(30);
    // A date of ten characters that is wrong, in form like "1970-03-15" or in value like
    // "31/02/1970", is kept and quoted in the warning. The shorter "15/3/1970" is emptied and the
    // warning quotes nothing. The tax code is never changed: 15 or 17 characters give a warning,
    // while 16 or none pass.
    const QList<CasoCampo> casi = {
        {CampoImportato::Nominativo, lettere31, lettere30, {}, u"Nominativo dipendente troncato al 30° carattere"_qs},
        {CampoImportato::Nominativo, lettere30, lettere30, {}, {}},
        {CampoImportato::Nominativo, {}, {}, u"Nominativo dipendente non impostato"_qs, {}},
        {CampoImportato::Cognome, lettere31, lettere30, {}, u"Cognome dipendente troncato al 30° carattere"_qs},
        {CampoImportato::Cognome, {}, {}, u"Cognome dipendente non impostato"_qs, {}},
        // The first name is cut from 30 characters on, to 29.
        {CampoImportato::Nome, lettere30, lettere30.left(29), {}, u"Nome dipendente troncato al 29° carattere"_qs},
        {CampoImportato::Nome, lettere30.left(29), lettere30.left(29), {}, {}},
        {CampoImportato::Nome, {}, {}, u"Nome dipendente non impostato"_qs, {}},
        {CampoImportato::DataNascita, u"15/03/1970"_qs, u"15/03/1970"_qs, {}, {}},
        {CampoImportato::DataNascita, u"1970-03-15"_qs, u"1970-03-15"_qs, {},
         u"Data di nascita (1970-03-15) non impostata correttamente"_qs},
        {CampoImportato::DataNascita, u"15/3/1970"_qs, {}, {}, u"Data di nascita non impostata correttamente"_qs},
        {CampoImportato::DataNascita, {}, {}, {}, u"Data di nascita non impostata correttamente"_qs},
        {CampoImportato::DataNascita, u"31/02/1970"_qs, u"31/02/1970"_qs, {},
         u"Data di nascita (31/02/1970) non impostata correttamente"_qs},
        {CampoImportato::DataAssunzione, u"2001-02-01"_qs, u"2001-02-01"_qs, {},
         u"Data di assunzione (2001-02-01) non impostata correttamente"_qs},
        {CampoImportato::DataAssunzione, u"1/2/2001"_qs, {}, {}, u"Data di assunzione non impostata correttamente"_qs},
        {CampoImportato::CodiceFiscale, u"RSSMRA70C15H501"_qs, u"RSSMRA70C15H501"_qs, {},
         u"Codice fiscale non impostato correttamente"_qs},
        {CampoImportato::CodiceFiscale, u"RSSMRA70C15H501XY"_qs, u"RSSMRA70C15H501XY"_qs, {},
         u"Codice fiscale non impostato correttamente"_qs},
        {CampoImportato::CodiceFiscale, u"RSSMRA70C15H501X"_qs, u"RSSMRA70C15H501X"_qs, {}, {}},
        {CampoImportato::CodiceFiscale, {}, {}, {}, {}},
        {CampoImportato::ProvinciaResidenza, u"ROM"_qs, u"RO"_qs, {},
         u"Provincia di residenza troncata al 2° carattere"_qs},
        {CampoImportato::ProvinciaNascita, u"ROM"_qs, u"RO"_qs, {}, u"Provincia di nascita troncato al 2° carattere"_qs},
        {CampoImportato::MedicoCurante, QString(21, u'X'), QString(20, u'X'), {},
         u"Medico curante troncato al 20° carattere"_qs},
        {CampoImportato::Telefono, QString(15, u'1'), QString(15, u'1'), {}, {}},
    };
    for (const CasoCampo &c : casi) {
        // A copy, because the check rewrites its argument. The message strings are new for each
        // case, since messages are appended to what they hold.
        QString valore = c.valore;
        QString errori;
        QString avvertimenti;
        ControllaCampo(c.campo, valore, errori, avvertimenti);
        EXPECT_EQ(valore, c.atteso) << c.valore.toStdString();
        EXPECT_EQ(errori, c.errori) << c.valore.toStdString();
        EXPECT_EQ(avvertimenti, c.avvertimenti) << c.valore.toStdString();
    }
}

TEST(ControlliImportazione, OgniMessaggioSuUnaRigaPropria)
{
    QString nascita = u"1/1/1970"_qs;
    QString provincia = u"ROMA"_qs;
    QString errori;
    QString avvertimenti;
    // Both calls share the same strings. The separator goes between messages, so there is none
    // before the first or after the last.
    ControllaCampo(CampoImportato::DataNascita, nascita, errori, avvertimenti);
    ControllaCampo(CampoImportato::ProvinciaResidenza, provincia, errori, avvertimenti);
    EXPECT_EQ(avvertimenti,
              u"Data di nascita non impostata correttamente\r\nProvincia di residenza troncata al 2° carattere"_qs);
}

TEST(ControlliImportazione, NominativoDivisoInCognomeENome)
{
    // The first word is the surname and the rest the name. A leading "DE" or "DELLA" takes the
    // next word with it, but only if a word is left for the name: "DE AAA BBB" gives "DE AAA" and
    // "BBB", while "DE AAA" gives "DE" and "AAA". A single word can't be split and leaves both
    // parts empty.
    const QList<std::array<QString, 3>> casi = {
        {u"AAA"_qs, {}, {}},
        {u"AAA BBB"_qs, u"AAA"_qs, u"BBB"_qs},
        {u"AAA BBB CCC"_qs, u"AAA"_qs, u"BBB CCC"_qs},
        {u"DE AAA BBB"_qs, u"DE AAA"_qs, u"BBB"_qs},
        {u"DELLA AAA BBB"_qs, u"DELLA AAA"_qs, u"BBB"_qs},
        {u"DE AAA"_qs, u"DE"_qs, u"AAA"_qs},
        {u"D'AMICO NICOLÒ"_qs, u"D'AMICO"_qs, u"NICOLÒ"_qs},
    };
    for (const auto &[nominativo, cognome, nome] : casi) {
        // Filled beforehand, so that the single word case proves the function empties both results
        // instead of leaving them alone.
        QString c = u"x"_qs;
        QString n = u"y"_qs;
        DividiNominativo(nominativo, c, n);
        EXPECT_EQ(c, cognome) << nominativo.toStdString();
        EXPECT_EQ(n, nome) << nominativo.toStdString();
    }
}

// Adds two sexes and three jobs to the database. "AUTISTA" is there twice, as code 7 and as the
// hidden code 8, which is also the highest job code added here.
class CodiciImportazione : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        t.Esegui(uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (10051, 'SESSO', 1, 'Maschio', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (10052, 'SESSO', 2, 'Femmina', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (10033, 'MANSIONI', 4, 'SALDATORE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (10034, 'MANSIONI', 7, 'AUTISTA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (10035, 'MANSIONI', 8, 'AUTISTA', 'N');
)SQL"_qs);
    }
    // Counts the entries with this description whether visible or not, so the hidden "AUTISTA" is
    // included.
    int ContaMansioni(const QString &descrizione)
    {
        return int(t.Scalare(u"SELECT COUNT(*) FROM TABELLE WHERE TABELLA = 'MANSIONI' AND DESCRIZ = '"_qs
                             + descrizione + u'\'')
                       .toInt64());
    }
};

TEST_F(CodiciImportazione, SessoDallaPrimaLettera)
{
    CacheImportazioneDipendenti cache(db());
    const QString avviso = u"Sesso non presente, impostato ad M"_qs;
    // The first letter decides, so "FEMMINA" counts as "F". An empty cell and an unknown letter
    // both give code 1, with the same warning.
    const QList<std::tuple<QString, int, QString>> casi = {
        {u"F"_qs, 2, {}},  {u"FEMMINA"_qs, 2, {}}, {u"M"_qs, 1, {}},
        {u"MASCHIO"_qs, 1, {}}, {QString(), 1, avviso}, {u"X"_qs, 1, avviso},
    };
    for (const auto &[cella, codice, avvertimento] : casi) {
        QString testo = cella;
        QString avvertimenti;
        EXPECT_EQ(ControllaSesso(testo, avvertimenti, cache), codice) << cella.toStdString();
        EXPECT_EQ(avvertimenti, avvertimento) << cella.toStdString();
    }
}

// A known job gives its code, an empty cell gives 0, and an unknown job is inserted. None of the
// three writes a warning.
TEST_F(CodiciImportazione, MansioneTrovataOAggiuntaUnaVolta)
{
    CacheImportazioneDipendenti cache(db());
    QString avvertimenti;
    EXPECT_EQ(CodiceMansioneDaRiga(u"SALDATORE"_qs, avvertimenti, cache), 4);
    EXPECT_EQ(CodiceMansioneDaRiga(QString(), avvertimenti, cache), 0);
    const int nuova = CodiceMansioneDaRiga(u"OPERAIO"_qs, avvertimenti, cache);
    // The new code must lie above 8, the highest one inserted by the fixture.
    EXPECT_GT(nuova, 8);
    EXPECT_EQ(CodiceMansioneDaRiga(u"OPERAIO"_qs, avvertimenti, cache), nuova);
    // An empty cache stands for a second import. It must find "OPERAIO" in the table, where the
    // first run stored it, and not add it again.
    CacheImportazioneDipendenti altraCorsa(db());
    EXPECT_EQ(CodiceMansioneDaRiga(u"OPERAIO"_qs, avvertimenti, altraCorsa), nuova);
    EXPECT_EQ(ContaMansioni(u"OPERAIO"_qs), 1);
    EXPECT_EQ(t.Scalare(u"SELECT VISIBILE FROM TABELLE WHERE TABELLA = 'MANSIONI' AND DESCRIZ = 'OPERAIO'"_qs)
                  .toString(),
              u"S"_qs);
    EXPECT_TRUE(avvertimenti.isEmpty());
}

TEST_F(CodiciImportazione, MansioneInseritaQuandoNonUnica)
{
    CacheImportazioneDipendenti cache(db());
    EXPECT_EQ(CodiceMansioneInserisci(u"SALDATORE"_qs, cache), 4);
    // Two entries "AUTISTA": a third one is added, once for the run.
    const int autista = CodiceMansioneInserisci(u"AUTISTA"_qs, cache);
    // Neither 7 nor 8 is picked when the description is ambiguous. The repeated call returns the
    // same new code, so the cache must remember the entry: a fresh search of the table would still
    // find several.
    EXPECT_GT(autista, 8);
    EXPECT_EQ(CodiceMansioneInserisci(u"AUTISTA"_qs, cache), autista);
    // The two entries of the fixture and the one added by the first call.
    EXPECT_EQ(ContaMansioni(u"AUTISTA"_qs), 3);
    const int gruista = CodiceMansioneInserisci(u"GRUISTA"_qs, cache);
    EXPECT_GT(gruista, autista);
    EXPECT_EQ(ContaMansioni(u"GRUISTA"_qs), 1);
}
