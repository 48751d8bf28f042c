/*
 * Exercises the code table TABELLE against a real Firebird database: filtered loads, the keys and
 * codes given out on insert, search-or-insert by description, the exchange lookups in both
 * directions, extended descriptions and XML export. The tests on the shared fixture start from the
 * same six rows, so the literal IDs and codes they expect follow from those rows plus what the
 * test itself has inserted so far. Many checks read the table back with plain SQL, so that a
 * mistake made alike in saving and loading still shows. Two tests build their own database
 * instead, one to remove columns and one to let two connections compete for the same key.
 */
#include "core/base/testosql.h"
#include "core/codes/stampeveloci.h"
#include "core/codes/tabelle.h"
#include "core/codes/tipitabella.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/serverditest.h"

#include <QDir>
#include <QRegularExpression>
#include <QUuid>
#include <QXmlStreamReader>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <chrono>
#include <sstream>
#include <thread>
#include <tuple>

using namespace vorkan;
using namespace vorkan::core;

namespace {

// The cases count the entries of every kind and the keys the table hands out: the
// entries the upgrade writes are taken out first.
const QString kRighe = uR"SQL(
DELETE FROM TABELLE;
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDIO, COVID, COD_RIS_89_99, ESA_COD)
  VALUES (1, 'ESAMI', 1, 'VISITA MEDICA', 'S', 'N', 'N', 0, 'VM');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDIO, COVID, COD_RIS_89_99, ESA_COD)
  VALUES (2, 'ESAMI', 2, 'Audiometria tonale', 'S', 'S', 'N', 0, 'AUD');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDIO, COVID, COD_RIS_89_99)
  VALUES (3, 'ESAMI', 3, 'Tampone covid', 'N', 'N', 'S', 0);
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (4, 'SESSO', 0, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, COD_RIS_A3B09, COD_RIS_89_99, AUDIO)
  VALUES (5, 'RISCHI DIPENDENTE', 7, 'Piombo', 'S', 3, 1, 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (6, 'esami', 9, 'minuscolo', 'S');
)SQL"_qs;

// The seed rows are chosen to collide. Exams hold codes 1 to 3, the sex entry has code 0 and the
// same description as exam 1, the risk entry carries an audiometry flag that its kind does not
// use, and 'esami' in lower case belongs to no kind. The highest ID is 6, so the first insert in a
// test gets 7. Adding a row here shifts the expected numbers in many tests.
class TabelleTest : public test::ProvaSuArchivio
{
protected:
    // GoogleTest builds a new fixture for each test and calls this before the body, so the rows
    // are back to the seed whatever the previous test did.
    void SetUp() override { t.Esegui(kRighe); }

    // Returns the codes in list order, without sorting, so comparing the result checks the ORDER
    // BY of the load as well as its filter.
    static QList<int> codici(const TRL_Tabelle &l)
    {
        QList<int> c;
        for (int i = 0; i < l.Conta(); ++i)
            c << l.Elemento(i)->GetCODICE();
        return c;
    }
};

TEST_F(TabelleTest, LoadBuildsTheFilterTerms)
{
    // The defaults describe a filter that restricts nothing. An empty expected list also means
    // that the load has to return false.
    struct Caso {
        const char *nome;
        int tipo;
        // A separate value stands for no code filter because 0 is a real code: the case on
        // TR_Sesso asks for code 0 and must find the entry with ID 4.
        int codice = TFiltroTabelle::QualsiasiCodice;
        QString descrizione;
        bool parziale = false;
        // Three states, here and for the audiometry flag: 0 does not filter, 1 asks for entries
        // with the flag, 2 for those without it. On the seed exams, visible 1 gives codes 1 and 2,
        // and visible 2 gives code 3.
        int visibile = 0;
        int audio = 0;
        QList<int> attesi;
    } casi[] = {
        {"whole kind by code", TR_Esame::Tipo, TFiltroTabelle::QualsiasiCodice, {}, false, 0, 0, {1, 2, 3}},
        {"exact description in another case",
         TR_Esame::Tipo,
         TFiltroTabelle::QualsiasiCodice,
         u"visita medica"_qs,
         false,
         0,
         0,
         {1}},
        {"exact is not partial", TR_Esame::Tipo, TFiltroTabelle::QualsiasiCodice, u"visita"_qs, false, 0, 0, {}},
        {"partial in any case", TR_Esame::Tipo, TFiltroTabelle::QualsiasiCodice, u"TONAL"_qs, true, 0, 0, {2}},
        {"visible", TR_Esame::Tipo, TFiltroTabelle::QualsiasiCodice, {}, false, 1, 0, {1, 2}},
        {"hidden", TR_Esame::Tipo, TFiltroTabelle::QualsiasiCodice, {}, false, 2, 0, {3}},
        {"audiometry", TR_Esame::Tipo, TFiltroTabelle::QualsiasiCodice, {}, false, 0, 1, {2}},
        {"not audiometry", TR_Esame::Tipo, TFiltroTabelle::QualsiasiCodice, {}, false, 0, 2, {1, 3}},
        {"code 0 is a code", TR_Sesso::Tipo, 0, {}, false, 0, 0, {0}},
        {"every kind", 0, TFiltroTabelle::QualsiasiCodice, u"VISITA MEDICA"_qs, false, 0, 0, {0, 1}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        TFiltroTabelle f;
        f.SetCODICE(c.codice);
        f.SetDESCRIZ(c.descrizione);
        f.SetRicercaParziale(c.parziale);
        f.SetVISIBILE(c.visibile);
        f.SetAUDIO(c.audio);
        // Kind 0 means no restriction by kind. In the last case "VISITA MEDICA" then matches exam
        // 1 and sex entry 0, and ordering by CODICE gives 0, 1.
        TRL_Tabelle l(c.tipo);
        // The load returns whether rows were found, not whether the query worked: a filter that
        // matches nothing is false too. The empty error text checked below is what tells the two
        // apart.
        EXPECT_EQ(l.Carica(f, false, u"CODICE"_qs), !c.attesi.isEmpty());
        EXPECT_EQ(codici(l), c.attesi);
        EXPECT_TRUE(l.GetUltimoErrore().isEmpty());
    }
    // Exactly one: two matches fail, one succeeds.
    TRL_Tabelle esami(TR_Esame::Tipo);
    // Exams 1 and 2 are both visible, so with the second argument true the load finds two rows and
    // fails. Adding code 2 to the same filter leaves one row and it succeeds.
    TFiltroTabelle visibili;
    visibili.SetVISIBILE(1);
    EXPECT_FALSE(esami.Carica(visibili, true, {}));
    visibili.SetCODICE(2);
    EXPECT_TRUE(esami.Carica(visibili, true, {}));
    // A query error stays with the list.
    EXPECT_FALSE(esami.Carica(TFiltroTabelle(), false, u"NON_ESISTE"_qs));
    EXPECT_FALSE(esami.GetUltimoErrore().isEmpty());
}

TEST_F(TabelleTest, SeveralKindsInOneStatement)
{
    // Amianto has a higher code than Piombo but comes first by description, so an order by code
    // would not pass. It is hidden as well, to show that this load does not filter on visibility.
    t.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (7, 'RISCHI DIPENDENTE', 8, 'Amianto', 'N');"_qs);
    TRL_Tabelle l(0);
    // The kinds are passed with the risks first, yet the exams are expected first: the order comes
    // from the names, 'ESAMI' before 'RISCHI DIPENDENTE', and not from the argument.
    ASSERT_TRUE(l.CaricaTipi({TR_RischioDipendente::Tipo, TR_Esame::Tipo}));
    // By the kinds' names, then by description; hidden entries too; one bound name each.
    QStringList righe;
    for (int i = 0; i < l.Conta(); ++i)
        righe << QString::number(l.Elemento(i)->GetTipoTabella()) + u'/' + QString::number(l.Elemento(i)->GetCODICE())
                + u'/' + l.Elemento(i)->GetDESCRIZ();
    const QString e = QString::number(TR_Esame::Tipo) + u'/';
    const QString r = QString::number(TR_RischioDipendente::Tipo) + u'/';
    EXPECT_EQ(righe, (QStringList{e + u"2/Audiometria tonale"_qs, e + u"3/Tampone covid"_qs, e + u"1/VISITA MEDICA"_qs,
                                  r + u"8/Amianto"_qs, r + u"7/Piombo"_qs}));
    EXPECT_TRUE(l.GetUltimoErrore().isEmpty());
    // No row is no error; a kind that is none is refused before any statement.
    EXPECT_FALSE(l.CaricaTipi({int(TipoTabella::Autonomia)}));
    EXPECT_TRUE(l.GetUltimoErrore().isEmpty());
    // 999 is not the number of a kind. It also returns false, but with an error, so a caller must
    // read the error text before taking false as "no entries".
    EXPECT_FALSE(l.CaricaTipi({999}));
    EXPECT_FALSE(l.GetUltimoErrore().isEmpty());
}

TEST_F(TabelleTest, LoadedEntriesCarryTheirKindAndColumns)
{
    TRL_Tabelle tutte(0);
    // Ordering by ID makes position i hold the row with ID i + 1, which the indexes below rely on:
    // element 1 is ID 2, element 4 is ID 5.
    ASSERT_TRUE(tutte.Carica(TFiltroTabelle(), false, u"ID"_qs));
    ASSERT_EQ(tutte.Conta(), 6);
    const TR_Tabelle *audio = tutte.Elemento(1);
    EXPECT_EQ(audio->GetTipoTabella(), TR_Esame::Tipo);
    EXPECT_EQ(audio->GetID(), 2);
    EXPECT_EQ(audio->ValoreChiave(u"ID"_qs).toInt64(), 2);
    // A loaded entry is already in the update state, so saving it changes its row instead of
    // adding one.
    EXPECT_EQ(audio->GetStato(), tstrUpdate);
    EXPECT_TRUE(audio->GetAUDIO());
    EXPECT_TRUE(audio->GetVISIBILE());
    EXPECT_EQ(audio->GetESA_COD(), u"AUD"_qs);
    EXPECT_TRUE(tutte.Elemento(2)->GetCOVID());
    // Flags belong to exams only; the risk codes to the risk entries as well.
    const TR_Tabelle *rischio = tutte.Elemento(4);
    EXPECT_EQ(rischio->GetTipoTabella(), TR_RischioDipendente::Tipo);
    // The seed row does have AUDIO = 'S'. The getter still answers false because the entry is a
    // risk and not an exam.
    EXPECT_FALSE(rischio->GetAUDIO());
    EXPECT_EQ(rischio->GetCOD_RIS_A3B09(), 3);
    EXPECT_EQ(rischio->GetCOD_RIS_89_99(), 1);
    // A kind name is matched exactly: "esami" is no kind.
    EXPECT_EQ(tutte.Elemento(5)->GetTipoTabella(), 0);
    EXPECT_EQ(TRL_Tabelle::TipoTabellaDaNome(u"esami"_qs), 0);
    EXPECT_EQ(TRL_Tabelle::TipoTabellaDaNome(u"ESAMI"_qs), TR_Esame::Tipo);
    // A trailing blank counts as a difference, unlike in an SQL comparison, where 'ESAMI ' and
    // 'ESAMI' are equal.
    EXPECT_EQ(TRL_Tabelle::TipoTabellaDaNome(u"ESAMI "_qs), 0);

    TR_Esame e(tstrUpdate);
    TFiltroTabelle f;
    f.SetCODICE(3);
    // The search fills the record itself, key included, from the single row that matches.
    ASSERT_TRUE(e.Cerca(f, true, u"DESCRIZ"_qs));
    EXPECT_EQ(e.GetDESCRIZ(), u"Tampone covid"_qs);
    EXPECT_EQ(e.ValoreChiave(u"ID"_qs).toInt64(), 3);
    // No exam has code 99. The failed search must not clear or half fill the record, so it still
    // holds exam 3 afterwards.
    f.SetCODICE(99);
    EXPECT_FALSE(e.Cerca(f, true, u"DESCRIZ"_qs));
    EXPECT_EQ(e.GetDESCRIZ(), u"Tampone covid"_qs); // unchanged
}

TEST_F(TabelleTest, NewEntriesTakeKeyAndCodeWhenInserted)
{
    // Both made before either is saved: each gets its own code.
    TR_Mansione a(tstrInsert);
    TR_Mansione b(tstrInsert);
    // The code stays 0 until the save. Were it taken on construction, both records would compute 1
    // and the second insert would clash with the first.
    EXPECT_EQ(a.GetCODICE(), 0);
    a.SetDESCRIZ(u"Saldatore"_qs);
    b.SetDESCRIZ(u"Carrellista"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(&a, false, false), a);
    VORKAN_ASSERT_OK(SalvaRecord(&b, false, false), b);
    EXPECT_EQ(a.GetCODICE(), 1); // an empty kind starts at 1
    EXPECT_EQ(b.GetCODICE(), 2);
    // IDs run across the whole table while codes run within a kind: the seed ends at ID 6, so
    // these two get 7 and 8, with codes 1 and 2.
    EXPECT_EQ(a.GetID(), 7); // the table's highest ID plus one
    EXPECT_EQ(b.GetID(), 8);
    EXPECT_EQ(b.ValoreChiave(u"ID"_qs).toInt64(), 8);
    EXPECT_EQ(t.Scalare(u"SELECT CODICE FROM TABELLE WHERE ID = 8"_qs).toInt64(), 2);

    // The next code follows the kind's highest, whatever other kinds hold; the
    // statement writes every column the table has.
    TR_Esame e(tstrInsert);
    // Holds both kinds of quote: the single one has to be doubled in the SQL text, and the double
    // ones have to pass unchanged.
    e.SetDESCRIZ(u"L'esame \"speciale\""_qs);
    e.SetECG(true);
    e.SetESA_COD(u"X1"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(&e, false, false), e);
    // The highest exam code is 3, so the next is 4. Neither risk code 7 nor code 9 of the
    // lower-case 'esami' row counts for this kind.
    EXPECT_EQ(e.GetCODICE(), 4);
    EXPECT_EQ(e.GetID(), 9);
    EXPECT_TRUE(e.GetUltimoSQL().startsWith(u"INSERT INTO TABELLE (ID,TABELLA,CODICE,DESCRIZ,VISIBILE,COD_RIS_A3B09,"
                                            "TITMUS,TEST_DROGHE,VERBPRELLIQBIO,AUDIT,AUDITC,VISMED_DROGHE,"_qs))
        << e.GetUltimoSQL().toStdString();
    EXPECT_TRUE(e.GetUltimoSQL().contains(u"'L''esame \"speciale\"'"_qs));
    // The end of the value list shows how unset fields are written: 'N' for a flag, an empty
    // literal for a text and 0 for a number, so the row holds no NULL in these columns.
    EXPECT_TRUE(e.GetUltimoSQL().endsWith(u"'S','N','N','N','N','N','N','N','N','',0,'X1','N')"_qs))
        << e.GetUltimoSQL().toStdString();

    // A loaded entry saves as an update of its own row.
    TRL_Esame esami;
    TFiltroTabelle f;
    f.SetCODICE(4);
    ASSERT_TRUE(esami.Carica(f, true, {}));
    // The entry is changed and saved through the list's own current element, so the list has to
    // outlive the pointer.
    TR_Tabelle *caricato = esami.GetCorrente();
    EXPECT_TRUE(caricato->GetECG());
    EXPECT_EQ(caricato->GetDESCRIZ(), u"L'esame \"speciale\""_qs);
    caricato->SetDESCRIZ(QString(300, u'x'));
    // The setter shortens 300 characters to the 255 expected of the column, so the record in
    // memory matches what the database stores and the save does not fail on the length.
    EXPECT_EQ(caricato->GetDESCRIZ().size(), 255); // cut on assignment
    VORKAN_ASSERT_OK(SalvaRecord(caricato, false, false), caricato);
    EXPECT_EQ(t.Scalare(u"SELECT CHAR_LENGTH(DESCRIZ) FROM TABELLE WHERE ID = 9"_qs).toInt64(), 255);
    // Six seed rows plus three inserts make nine. A tenth would mean that saving the loaded entry
    // had inserted a copy.
    EXPECT_EQ(t.Conta(u"TABELLE"_qs), 9);

    // A code set before the insert is kept.
    TR_Sesso s(tstrInsert);
    // The sex kind holds just code 0, so a computed code would be 1. Finding 40 in the row proves
    // that the preset value went through, while the ID is still assigned as the next one, 10.
    s.SetCODICE(40);
    s.SetDESCRIZ(u"X"_qs);
    ASSERT_TRUE(SalvaRecord(&s, false, false));
    EXPECT_EQ(t.Scalare(u"SELECT CODICE FROM TABELLE WHERE ID = 10"_qs).toInt64(), 40);
}

TEST_F(TabelleTest, SearchOrInsertByDescription)
{
    TR_Mansione m(tstrInsert);
    // The optional has three outcomes: a code when the entry was found or made, 0 when there is no
    // description to look for, and no value when the operation failed.
    const std::optional<int> primo = m.CercaOInserisci(u"Operaio dell'edilizia"_qs);
    VORKAN_ASSERT_OK(primo.has_value(), m);
    EXPECT_EQ(*primo, 1); // an empty kind
    EXPECT_EQ(t.Scalare(u"SELECT DESCRIZ FROM TABELLE WHERE TABELLA = 'MANSIONI'"_qs).toString(),
              u"Operaio dell'edilizia"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT VISIBILE FROM TABELLE WHERE TABELLA = 'MANSIONI'"_qs).toString(), u"S"_qs);
    // Found again in any letter case, without a new row.
    EXPECT_EQ(m.CercaOInserisci(u"OPERAIO DELL'EDILIZIA"_qs), std::optional<int>(1));
    EXPECT_EQ(m.CercaOInserisci(u"operaio dell'edilizia"_qs), std::optional<int>(1));
    EXPECT_EQ(m.CercaOInserisci(u"Impiegato"_qs), std::optional<int>(2));
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM TABELLE WHERE TABELLA = 'MANSIONI'"_qs).toInt64(), 2);
    // The calling record is left as it was.
    EXPECT_EQ(m.GetStato(), tstrInsert);
    // QString compares null and empty as equal, so this asks for no text without telling the two
    // apart. The search must not leave the found description in the record that started it.
    EXPECT_EQ(m.GetDESCRIZ(), QString());

    // Two entries differing in case: the one written alike, else the lowest code; no third.
    t.Esegui(
        u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (50, 'MANSIONI', 8, 'Autista', 'S');"
        "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (51, 'MANSIONI', 5, 'AUTISTA', 'S');"_qs);
    // Code 8 wins although 5 is lower, because its text is identical to the one asked for. The
    // next call matches neither spelling exactly, so the lowest code decides and gives 5.
    EXPECT_EQ(m.CercaOInserisci(u"Autista"_qs), std::optional<int>(8));
    EXPECT_EQ(m.CercaOInserisci(u"autista"_qs), std::optional<int>(5));
    // Operaio and Impiegato from above plus the two rows just added: the ambiguous searches
    // inserted nothing.
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM TABELLE WHERE TABELLA = 'MANSIONI'"_qs).toInt64(), 4);

    // A description longer than the column finds the entry it made.
    const QString lunga = QString(260, u'a');
    const std::optional<int> l1 = m.CercaOInserisci(lunga);
    VORKAN_ASSERT_OK(l1.has_value(), m);
    EXPECT_EQ(m.CercaOInserisci(lunga), l1);

    // Characters no exchange file may carry are dropped before the search: the entry is
    // found, not made twice; control characters only are no description.
    const std::optional<int> pulita = m.CercaOInserisci(u"MANSIONE"_qs);
    VORKAN_ASSERT_OK(pulita.has_value(), m);
    const qint64 prima = t.Scalare(u"SELECT COUNT(*) FROM TABELLE WHERE TABELLA = 'MANSIONI'"_qs).toInt64();
    // Removing U+0001 and U+001B leaves "MANSIONE", the entry made above. The call is repeated
    // because a duplicate made by the first one would be the thing to catch.
    EXPECT_EQ(m.CercaOInserisci(u"MANS\u0001IONE\u001B"_qs), pulita);
    EXPECT_EQ(m.CercaOInserisci(u"MANS\u0001IONE\u001B"_qs), pulita);
    // Once the three characters are dropped nothing is left, which gives the same answer as the
    // null string on the next line: code 0 and no row. The count below confirms it.
    EXPECT_EQ(m.CercaOInserisci(u"\u0001\u001B\uFFFF"_qs), std::optional<int>(0));
    EXPECT_EQ(m.CercaOInserisci(QString()), std::optional<int>(0));
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM TABELLE WHERE TABELLA = 'MANSIONI'"_qs).toInt64(), prima);

    // A failed insert is a failure, not code 0.
    t.Esegui(uR"SQL(
CREATE EXCEPTION VIETATO 'descrizione vietata';
SET TERM ^ ;
CREATE TRIGGER TABELLE_VIETA FOR TABELLE BEFORE INSERT AS
BEGIN
  IF (NEW.DESCRIZ = 'Vietata') THEN EXCEPTION VIETATO;
END^
SET TERM ; ^
)SQL"_qs);
    // A record of kind 0 has nowhere to search or insert. It fails even though entries with this
    // description exist under another kind.
    TR_Tabelle senzaTipo(tstrUpdate, 0);
    EXPECT_FALSE(senzaTipo.CercaOInserisci(u"Autista"_qs).has_value());
    TR_Mansione v(tstrUpdate);
    // The trigger rejects this description, so the search finds nothing and the insert raises the
    // exception. The message of the exception has to reach the record's error text.
    EXPECT_FALSE(v.CercaOInserisci(u"Vietata"_qs).has_value());
    EXPECT_TRUE(v.GetUltimoErrore().contains(u"descrizione vietata"_qs)) << v.GetUltimoErrore().toStdString();
}

// What the exchange's readers add to the search: kind 0 or no text is 0 without the
// database, and a failure is told apart from code 0 with its line in the log.
TEST_F(TabelleTest, ExchangeDescriptionToCode)
{
    QString log;
    // This connection is never opened, so a query through it would fail. Getting 0 with an empty
    // log shows that the function answered before touching the database.
    Database chiuso;
    EXPECT_EQ(RicercaInserisciCodiceTabella(0, u"Autista"_qs, log, &chiuso), std::optional<int>(0));
    EXPECT_EQ(RicercaInserisciCodiceTabella(int(TipoTabella::Mansione), QString(), log, &chiuso),
              std::optional<int>(0));
    EXPECT_TRUE(log.isEmpty());

    const int mansione = int(TipoTabella::Mansione);
    t.Esegui(
        u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (50, 'MANSIONI', 4, 'Autista', 'N');"_qs);
    // A hidden entry matches in any letter case; a new one is visible, and found the next time.
    EXPECT_EQ(RicercaInserisciCodiceTabella(mansione, u"AUTISTA"_qs, log, db()), std::optional<int>(4));
    EXPECT_EQ(RicercaInserisciCodiceTabella(mansione, u"Saldatore"_qs, log, db()), std::optional<int>(5));
    EXPECT_EQ(RicercaInserisciCodiceTabella(mansione, u"Saldatore"_qs, log, db()), std::optional<int>(5));
    EXPECT_EQ(t.Scalare(u"SELECT VISIBILE FROM TABELLE WHERE TABELLA = 'MANSIONI' AND CODICE = 5"_qs).toString(),
              u"S"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM TABELLE WHERE TABELLA = 'MANSIONI'"_qs).toInt64(), 2);
    EXPECT_TRUE(log.isEmpty());

    // The trigger tests the start of the text, so it refuses two different descriptions, and the
    // two log lines can then be told apart.
    t.Esegui(uR"SQL(
CREATE EXCEPTION VIETATO 'descrizione vietata';
SET TERM ^ ;
CREATE TRIGGER TABELLE_VIETA FOR TABELLE BEFORE INSERT AS
BEGIN
  IF (NEW.DESCRIZ STARTING WITH 'Vietata') THEN EXCEPTION VIETATO;
END^
SET TERM ; ^
)SQL"_qs);
    EXPECT_EQ(RicercaInserisciCodiceTabella(mansione, u"Vietata 1"_qs, log, db()), std::nullopt);
    EXPECT_EQ(RicercaInserisciCodiceTabella(mansione, u"Vietata 2"_qs, log, db()), std::nullopt);
    // Back to back, with no separator.
    EXPECT_TRUE(log.startsWith(u"Informazione \"Vietata 1\" non inserita in archivio : "_qs)) << log.toStdString();
    // The \S needs a non-blank character directly before the second line, so a line break or space
    // between the two messages would fail here.
    EXPECT_TRUE(log.contains(QRegularExpression(u"\\SInformazione \"Vietata 2\" non inserita in archivio : "_qs)))
        << log.toStdString();

    // Within a unit of work that is undone, the entry it inserted goes too.
    {
        // The function takes part in the transaction already open on this connection and does not
        // commit by itself. Code 6 is given out inside it, and after the rollback the row is gone,
        // so callers must not keep a code from a unit of work they undo.
        UnitOfWork lavoro(db());
        EXPECT_EQ(RicercaInserisciCodiceTabella(mansione, u"Gruista"_qs, log, db()), std::optional<int>(6));
        lavoro.Rollback();
    }
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM TABELLE WHERE DESCRIZ = 'Gruista'"_qs).toInt64(), 0);
}

// The way back for the writers: the one entry of the code (the table keeps codes unique
// within a kind), a line for a code without one, and a failed read told apart from an
// empty description.
TEST_F(TabelleTest, ExchangeCodeToDescription)
{
    const int esami = int(TipoTabella::Esame);
    Database chiuso;
    struct Caso {
        int tipo;
        int codice;
        Database *db;
        // An empty string and no value mean different things here: the first is a missing or
        // unspecified entry, the second a read that failed.
        std::optional<QString> attesa;
        QString riga;
    };
    const Caso casi[] = {
        {0, 1, &chiuso, QString(), {}},
        {esami, 0, &chiuso, QString(), {}},
        // Hidden entries are read too; an entry of another kind's name in other letters is not this kind.
        {esami, 3, db(), u"Tampone covid"_qs, {}},
        {esami, 9, db(), QString(), u"Informazione \"9\" non trovata in archivio."_qs},
        // The code of another kind's entry.
        {esami, 7, db(), QString(), u"Informazione \"7\" non trovata in archivio."_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.tipo << "/" << c.codice);
        QString log;
        EXPECT_EQ(RicercaDescrizioneTabella(c.tipo, c.codice, log, c.db), c.attesa);
        EXPECT_EQ(log, c.riga);
    }

    // Lines go back to back; a table that cannot be read is nothing, with its reason.
    QString log = u"prima."_qs;
    // The log starts with text already in it, to show that the function appends and does not
    // overwrite what earlier calls reported.
    EXPECT_EQ(RicercaDescrizioneTabella(esami, 99, log, db()), std::optional<QString>(QString()));
    EXPECT_EQ(log, u"prima.Informazione \"99\" non trovata in archivio."_qs);
    log.clear();
    // Code 1 exists, but the connection is closed. The result must not be an empty description,
    // and the log must not claim that the entry was not found.
    EXPECT_EQ(RicercaDescrizioneTabella(esami, 1, log, &chiuso), std::nullopt);
    EXPECT_FALSE(log.isEmpty());
    EXPECT_FALSE(log.contains(u"non trovata"_qs)) << log.toStdString();
}

TEST_F(TabelleTest, EachExamFlagIsStoredInItsOwnColumn)
{
    // The macro list is expanded with each column name turned into a string, so the array follows
    // the order of the list and index i must match FlagEsame(i). An extra entry in the list would
    // not compile, since the array size is fixed; a missing one would leave a null pointer at the
    // end.
    const char *const colonne[NumeroFlagEsame] = {
#define VORKAN_COLONNA(colonna, xml) #colonna,
        VORKAN_FLAG_ESAME(VORKAN_COLONNA)
#undef VORKAN_COLONNA
    };
    // Each pass inserts a new exam with one flag set and the column's name as description. Exams
    // from earlier passes stay in the table, so the checks select by the new ID or code.
    for (int i = 0; i < NumeroFlagEsame; ++i) {
        const QString colonna = QString::fromLatin1(colonne[i]);
        SCOPED_TRACE(colonne[i]);
        TR_Esame e(tstrInsert);
        e.SetDESCRIZ(colonna);
        e.SetFlag(FlagEsame(i), true);
        VORKAN_ASSERT_OK(SalvaRecord(&e, false, false), e);
        // Reads the column by name in SQL, past the class's own mapping. If saving and loading
        // swapped the same two columns, the round trip below would still pass and only this query
        // would notice.
        EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM TABELLE WHERE ID = %1 AND %2 = 'S'"_qs.arg(e.GetID()).arg(colonna))
                      .toInt64(),
                  1);

        TRL_Esame l;
        TFiltroTabelle f;
        f.SetCODICE(e.GetCODICE());
        VORKAN_ASSERT_OK(l.Carica(f, true, {}), l);
        // Compares the whole row of flags: flag i must be set and the others clear, so a value
        // leaking into a neighbouring column fails too.
        for (int j = 0; j < NumeroFlagEsame; ++j)
            EXPECT_EQ(l.GetCorrente()->GetFlag(FlagEsame(j)), i == j) << colonne[j];
    }
}

TEST_F(TabelleTest, ExtendedDescription)
{
    // Details live in a second table, matched by kind name and code together. The SESSO row has a
    // code that an exam also uses, so a match on the code alone would pick it up.
    t.Esegui(u"INSERT INTO TABELLE2 (TABELLA, CODICE, DETTAGLIO) VALUES ('ESAMI', 2, 'Esame in cabina, 20 minuti');"
             "INSERT INTO TABELLE2 (TABELLA, CODICE, DETTAGLIO) VALUES ('SESSO', 1, 'altro tipo');"_qs);
    TR_Esame e(tstrUpdate);
    TFiltroTabelle f;
    f.SetCODICE(2);
    ASSERT_TRUE(e.Cerca(f, true, {}));
    EXPECT_EQ(e.GetDETTAGLIO(), u"Esame in cabina, 20 minuti"_qs);
    // The same record is used again after a search that did find a detail, so this also shows that
    // the earlier text does not linger.
    f.SetCODICE(1);
    ASSERT_TRUE(e.Cerca(f, true, {}));
    EXPECT_EQ(e.GetDETTAGLIO(), QString()); // the row of code 1 belongs to another kind
}

TEST_F(TabelleTest, ExtendedDescriptionOfAServiceOrAnExamByItsName)
{
    // Entries 3 and 4 differ just in their capitals, and 3 has a detail: the search ignores case,
    // so the name is ambiguous and no detail may be chosen for it.
    t.Esegui(uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (7, 'SERVIZIO AZIENDA', 1, 'SOPRALLUOGO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (8, 'SERVIZIO AZIENDA', 2, 'FORMAZIONE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9, 'SERVIZIO AZIENDA', 3, 'Relazione', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (10, 'SERVIZIO AZIENDA', 4, 'RELAZIONE', 'S');
INSERT INTO TABELLE2 (TABELLA, CODICE, DETTAGLIO) VALUES ('SERVIZIO AZIENDA', 1, 'Sopralluogo annuale degli ambienti di lavoro');
INSERT INTO TABELLE2 (TABELLA, CODICE, DETTAGLIO) VALUES ('SERVIZIO AZIENDA', 3, 'Relazione scritta');
INSERT INTO TABELLE2 (TABELLA, CODICE, DETTAGLIO) VALUES ('ESAMI', 2, 'Esame in cabina, 20 minuti');
)SQL"_qs);
    // Both functions share one signature, so a plain function pointer selects the one under test.
    // When there is no single entry with a detail, the expected result is the text that was passed
    // in.
    const std::tuple<std::optional<QString> (*)(const QString &, QString &, Database *), const char16_t *,
                     const char16_t *>
        casi[] = {
        {DescrizioneEstesaServizio, u"SOPRALLUOGO", u"Sopralluogo annuale degli ambienti di lavoro"},
        {DescrizioneEstesaServizio, u"sopralluogo", u"Sopralluogo annuale degli ambienti di lavoro"},
        {DescrizioneEstesaServizio, u"FORMAZIONE", u"FORMAZIONE"},       // no detail
        {DescrizioneEstesaServizio, u"Relazione", u"Relazione"},         // two entries match
        {DescrizioneEstesaServizio, u"ASSENTE", u"ASSENTE"},             // none
        {DescrizioneEstesaServizio, u"Audiometria tonale", u"Audiometria tonale"}, // an exam
        {DescrizioneEstesaEsame, u"Audiometria tonale", u"Esame in cabina, 20 minuti"},
        {DescrizioneEstesaEsame, u"SOPRALLUOGO", u"SOPRALLUOGO"},       // a service
    };
    QString errore;
    for (const auto &[routine, testo, atteso] : casi)
        EXPECT_EQ(routine(QString::fromUtf16(testo), errore, db()), QString::fromUtf16(atteso))
            << QString::fromUtf16(testo).toStdString();
    EXPECT_TRUE(errore.isEmpty());

    // Tables that cannot be read are not "no detail".
    db()->LiberaIstruzioni();
    t.Esegui(u"DROP TABLE TABELLE2"_qs);
    // The entry exists in TABELLE but its detail can no longer be read. Returning the name here,
    // as for an entry without detail, would hide the failure from the caller.
    EXPECT_EQ(DescrizioneEstesaServizio(u"SOPRALLUOGO"_qs, errore, &t.db()), std::nullopt);
    EXPECT_TRUE(errore.contains(u"TABELLE2"_qs)) << errore.toStdString();
    // Cleared so that the last check proves a new message and does not pass on the previous one.
    errore.clear();
    t.db().Close();
    EXPECT_EQ(DescrizioneEstesaEsame(u"Audiometria tonale"_qs, errore, &t.db()), std::nullopt);
    EXPECT_FALSE(errore.isEmpty());
}

TEST(TabelleSchemaVecchio, ColumnsTheDatabaseLacksAreLeftAlone)
{
    // An older layout: no exam flags from VISIOTEST on, no texts, no second risk code.
    test::ArchivioDiTest t;
    // The literals join into one blank-separated list, and each column is dropped by its own
    // statement. This test has its own database because the change of layout would break the tests
    // that count on the full table.
    for (const QString &colonna : u"VISIOTEST QUEST_VDT RACHIDE ARTI_SUPERIORI QUEST_AGE VESTIBOLARE QUELAVNOT AUDIO "
                                  "QUEMUSSCH ECG MATWES SONNO_OSAS RIE_TRA CECA MON_BIO COVID COV_TA ESAUS RAD_ION "
                                  "DOC_QUELM COD_RIS_89_99 ESA_COD"_qs.split(u' '))
        t.Esegui(u"ALTER TABLE TABELLE DROP "_qs + colonna);
    t.Esegui(uR"SQL(
DELETE FROM TABELLE;
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, COD_RIS_A3B09, TITMUS, TEST_DROGHE, VISMED_DROGHE,
  VERBPRELLIQBIO, AUDIT, AUDITC, QUEST_DIST_NASALI, ALL3B_TEST_DROGHE, ALL3B_TEST_ALCOL)
  VALUES (1, 'ESAMI', 1, 'Drug test', 'S', 0, 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'S', 'N');
)SQL"_qs);
    // Created after the columns are gone and the row is written, so whatever it reads about the
    // table already reflects the older layout.
    test::ModuloDatiDiTest modulo(t.Percorso());
    TRL_Esame l;
    VORKAN_ASSERT_OK(l.Carica(TFiltroTabelle(), true, {}), l);
    const TR_Tabelle *e = l.GetCorrente();
    EXPECT_TRUE(e->GetTEST_DROGHE());
    EXPECT_TRUE(e->GetALL3B_TEST_DROGHE());
    // Fields without a column read as their defaults, false and empty, and the load does not fail
    // on them.
    EXPECT_FALSE(e->GetCOVID());
    EXPECT_EQ(e->GetESA_COD(), QString());

    TR_Esame nuovo(tstrInsert);
    nuovo.SetDESCRIZ(u"Covid"_qs);
    nuovo.SetCOVID(true);
    VORKAN_ASSERT_OK(SalvaRecord(&nuovo, false, false), nuovo);
    // The flag was set on the record, but its column does not exist, so the statement leaves it
    // out and the save succeeds. The comparison is case sensitive, so the description 'Covid' in
    // the same statement does not count as a match.
    EXPECT_FALSE(nuovo.GetUltimoSQL().contains(u"COVID"_qs));
    EXPECT_EQ(nuovo.GetCODICE(), 2);
    EXPECT_EQ(t.Conta(u"TABELLE"_qs), 2);
}

TEST_F(TabelleTest, XmlOfEveryKind)
{
    // One entry in every kind, in reverse order of kind, plus one of an unknown kind; code
    // 100 is free in every kind.
    QString righe;
    // IDs fall as the kind number rises: kind 1 gets 199, kind 24 gets 176, kind 79 gets 121. An
    // export in ID order would therefore come out backwards.
    for (int tipo = 1; tipo <= 79; ++tipo) {
        righe +=
            u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (%1, %2, 100, 'Voce %3', 'N');"_qs
                .arg(QString::number(200 - tipo), QuotaTesto(NomeTipoTabella(tipo)), QString::number(tipo));
    }
    t.Esegui(righe);
    // Gives exam 2 values that differ from the defaults in a flag, a text and a number, so the
    // element checks further down cannot pass on defaults.
    t.Esegui(u"UPDATE TABELLE SET QUELAVNOT = 'S', DOC_QUELM = 'doc.docx', COD_RIS_89_99 = 4 WHERE ID = 2;"_qs);

    pugi::xml_document documento;
    pugi::xml_node radice = documento.append_child("archivio");
    TRL_Tabelle lista(0);
    // The list was built for kind 0 and never loaded here, so the export has to read the table by
    // itself.
    const Esito esito = lista.ScriviXML(radice);
    VORKAN_ASSERT_OK(esito);

    // The document is saved as text and parsed again, so the checks see what a reader of the file
    // would get and not the tree in memory. load_string keeps its own copy, so the temporary
    // string may go away after the call.
    std::ostringstream testo;
    documento.save(testo);
    pugi::xml_document letto;
    ASSERT_TRUE(letto.load_string(testo.str().c_str()));
    const pugi::xml_node tabelle = letto.child("archivio").child("tabelle");
    ASSERT_TRUE(tabelle);

    // Kind by kind, each by description; the "esami" row of no kind is left out.
    QList<int> tipi;
    QStringList esami;
    for (pugi::xml_node r : tabelle.children("tabella")) {
        tipi << r.child("tipoTabella").text().as_int();
        if (tipi.last() == TR_Esame::Tipo)
            esami << QString::fromUtf8(r.child("descrizione").text().get());
    }
    // One entry for each of the 79 kinds, three more for the seed exams and one more each for the
    // risk and the sex entry: 84 in all. The sequence is compared whole, so a kind out of place
    // fails as well.
    QList<int> attesi;
    for (int tipo = 1; tipo <= 79; ++tipo) {
        attesi << tipo;
        if (tipo == TR_Esame::Tipo)
            attesi << TR_Esame::Tipo << TR_Esame::Tipo << TR_Esame::Tipo;
        if (tipo == TR_RischioDipendente::Tipo || tipo == TR_Sesso::Tipo)
            attesi << tipo;
    }
    EXPECT_EQ(tipi, attesi);
    EXPECT_EQ(esami, (QStringList{u"Audiometria tonale"_qs, u"Tampone covid"_qs, u"VISITA MEDICA"_qs, u"Voce 24"_qs}));

    // The elements of an entry, in order, with their values.
    const QStringList nomi = {u"id"_qs,
                              u"tipoTabella"_qs,
                              u"codice"_qs,
                              u"descrizione"_qs,
                              u"visibile"_qs,
                              u"codRisA3B09"_qs,
                              u"titmus"_qs,
                              u"testDroghe"_qs,
                              u"visMesDroghe"_qs,
                              u"verbPrelLiqBio"_qs,
                              u"audit"_qs,
                              u"auditC"_qs,
                              u"questDistNasali"_qs,
                              u"all3BTestDroghe"_qs,
                              u"all3BTestAlcol"_qs,
                              u"visiotest"_qs,
                              u"questVDT"_qs,
                              u"rachide"_qs,
                              u"artiSuperiori"_qs,
                              u"questAGE"_qs,
                              u"vestibolare"_qs,
                              u"aueLavNot"_qs,
                              u"audiometria"_qs,
                              u"queMusSch"_qs,
                              u"ecg"_qs,
                              u"matriceWest"_qs,
                              u"sonnoOsas"_qs,
                              u"rieTra"_qs,
                              u"ceca"_qs,
                              u"monBio"_qs,
                              u"covid"_qs,
                              u"covTA"_qs,
                              u"esameUrineSangue"_qs,
                              u"radiazioniIonizzanti"_qs,
                              u"documentoQUELM"_qs,
                              u"codRis89_99"_qs,
                              u"esameCodice"_qs};
    pugi::xml_node audiometria;
    pugi::xml_node voce24;
    for (pugi::xml_node r : tabelle.children("tabella")) {
        if (r.child("id").text().as_int() == 2)
            audiometria = r;
        // 176 is 200 - 24, the entry written above for the exam kind with nothing but the basic
        // columns filled.
        if (r.child("id").text().as_int() == 176)
            voce24 = r;
    }
    ASSERT_TRUE(audiometria && voce24);
    QStringList trovati;
    // Collects names in document order, so a missing, extra or moved element makes the comparison
    // fail.
    for (pugi::xml_node c : audiometria.children())
        trovati << QString::fromUtf8(c.name());
    EXPECT_EQ(trovati, nomi);
    // A child that does not exist also yields an empty string, so an empty value does not prove
    // that the element is there. That is why the presence of "esameCodice" is checked separately
    // below.
    auto valore = [](pugi::xml_node r, const char *nome) { return QString::fromUtf8(r.child(nome).text().get()); };
    EXPECT_EQ(valore(audiometria, "codice"), u"2"_qs);
    EXPECT_EQ(valore(audiometria, "visibile"), u"S"_qs);
    EXPECT_EQ(valore(audiometria, "audiometria"), u"S"_qs);
    EXPECT_EQ(valore(audiometria, "aueLavNot"), u"S"_qs);
    EXPECT_EQ(valore(audiometria, "covid"), u"N"_qs);
    EXPECT_EQ(valore(audiometria, "documentoQUELM"), u"doc.docx"_qs);
    EXPECT_EQ(valore(audiometria, "codRis89_99"), u"4"_qs);
    EXPECT_EQ(valore(audiometria, "esameCodice"), u"AUD"_qs);
    EXPECT_EQ(valore(voce24, "visibile"), u"N"_qs);
    EXPECT_EQ(valore(voce24, "esameCodice"), QString()); // an empty element
    EXPECT_TRUE(voce24.child("esameCodice"));
    // Entries of other kinds carry "N" in every flag.
    for (pugi::xml_node r : tabelle.children("tabella")) {
        if (r.child("tipoTabella").text().as_int() == TR_Sesso::Tipo) {
            EXPECT_EQ(valore(r, "aueLavNot"), u"N"_qs);
        }
    }
}

TEST_F(TabelleTest, QuickPrintFiles)
{
    // Row 2 shows the visit type choosing between two files, 1 for the preventive one and 2 for
    // the periodic one. Row 9 depends on the setting instead. Rows 0 and 25 lie just outside the
    // list and give an empty name.
    struct Caso {
        int riga, tipoVisita;
        bool buprenorfina;
        QString file;
    } casi[] = {
        {1, 1, false, u"certificato idoneita.fr3"_qs},
        {2, 1, false, u"cartella sanitaria preventiva.fr3"_qs},
        {2, 2, false, u"cartella sanitaria periodica.fr3"_qs},
        {4, 3, false, u"cartella sanitaria periodica.fr3"_qs},
        {4, 1, false, u"cartella sanitaria preventiva.fr3"_qs},
        {9, 1, false, u"test droghe primo livello.fr3"_qs},
        {9, 1, true, u"test droghe primo livello con buprenorfina.fr3"_qs},
        {24, 1, true, u"cartella sanitaria 3.fr3"_qs},
        {0, 1, false, QString()},
        {25, 1, false, QString()},
    };
    {
        // The settings object lives in this inner block, so the check after the block runs without
        // it. Its field is changed between calls, so the function has to read the current value
        // each time.
        test::PersonalizzazioniDiProva impostazioni;
        for (const Caso &c : casi) {
            impostazioni.BUPRENORFINA = c.buprenorfina;
            EXPECT_EQ(GetPrototipoVeloce(c.riga, c.tipoVisita), c.file) << c.riga << "/" << c.tipoVisita;
        }
    }
    // Without settings the setting is off.
    EXPECT_EQ(GetPrototipoVeloce(9, 1), u"test droghe primo livello.fr3"_qs);
}

// Two workstations insert an entry of the same kind at the same moment.
TEST(TabellePostazioni, UniqueViolationIsRetriedWithTheNextKeyAndCode)
{
    VORKAN_RICHIEDI_SERVER(server);
    // A copy of the template database in the server's folder, with the unique key of
    // kind and code, and no entries.
    const QString nome = QUuid::createUuid().toString(QUuid::WithoutBraces) + u".fdb"_qs;
    const QString file = QDir(server.cartella).filePath(nome);
    ASSERT_TRUE(QFile::copy(test::PercorsoArchivioModello(), file));
    // QFile::copy carries over the permissions of the source, so a read-only template would give a
    // database that cannot be written.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    const fb::ParametriConnessione parametri = server.Parametri(nome);
    {
        // This connection exists just to empty the table. The block ends it before the two
        // workstations connect.
        Database db;
        db.SetParametri(parametri);
        VORKAN_ASSERT_OK(db.Open());
        (void)db.Esegui(u"DELETE FROM TABELLE"_qs);
    }
    auto postazione = [&] {
        auto db = std::make_unique<Database>();
        db->SetParametri(parametri);
        // GoogleTest's fatal assertions return without a value, which a lambda that returns a
        // pointer cannot do, so the non-fatal form is used here.
        VORKAN_EXPECT_OK(db->Open());
        return db;
    };
    auto primo = postazione();
    auto secondo = postazione();

    // The first workstation inserts ID 1, code 1 and keeps its transaction open...
    auto uow = std::make_unique<UnitOfWork>(primo.get());
    TR_Mansione a(tstrInsert, primo.get());
    a.SetDESCRIZ(u"primo"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(&a, false, false), a);
    // ...while the second computes the same and waits on them.
    TR_Mansione b(tstrInsert, secondo.get());
    b.SetDESCRIZ(u"secondo"_qs);
    bool salvato = false;
    // The save runs in its own thread because it blocks until the first transaction ends, and that
    // transaction is ended from this thread. The result is read after the join, so the two threads
    // do not touch it at the same time.
    std::thread altro([&] { salvato = SalvaRecord(&b, false, false); });
    // The pause lets the second save compute ID 1 and code 1 and reach the wait. If the commit
    // came first, it would simply see the row and take 2, without a conflict.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_TRUE(uow->Commit());
    uow.reset();
    altro.join();

    VORKAN_EXPECT_OK(salvato, b);
    // After the commit the waiting insert hits the unique key, and the retry computes both numbers
    // again: highest ID 1 and highest code 1, so 2 and 2. The key kept in the record has to
    // follow, not just the row.
    EXPECT_EQ(b.GetID(), 2);
    EXPECT_EQ(b.GetCODICE(), 2);
    EXPECT_EQ(b.ValoreChiave(u"ID"_qs).toInt64(), 2);
    const fb::ResultSet rs = secondo->Seleziona(u"SELECT ID, CODICE, DESCRIZ FROM TABELLE ORDER BY ID"_qs);
    ASSERT_EQ(rs.ContaRighe(), 2);
    // Rows and columns count from 0, so this is the CODICE of the second row.
    EXPECT_EQ(rs.valore(1, 1).toInt64(), 2);
    EXPECT_EQ(rs.valore(1, 2).toString(), u"secondo"_qs);
    // Both connections are closed before the file is removed, since the server keeps the database
    // open while they last.
    secondo.reset();
    primo.reset();
    QFile::remove(file);
}

TEST_F(TabelleTest, AnExportWithPastedControlCharactersReadsBackInAStrictParser)
{
    // Written by SQL so that the characters bypass the cleaning done when a description is
    // assigned or searched. XML 1.0 forbids character 1, even as a reference, but allows the tab,
    // so one must vanish and the other survive.
    t.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (300, %1, 100, "
             u"'Saldatore' || ASCII_CHAR(1) || ' a filo' || ASCII_CHAR(9), 'S');"_qs.arg(QuotaTesto(NomeTipoTabella(1))));
    pugi::xml_document documento;
    TRL_Tabelle lista(0);
    VORKAN_ASSERT_OK(lista.ScriviXML(documento.append_child("archivio")));
    std::ostringstream testo;
    documento.save(testo);

    // Qt's reader stops with an error at a forbidden character, where a more tolerant parser could
    // accept the file and let the test pass for nothing.
    QXmlStreamReader lettore(QByteArray::fromStdString(testo.str()));
    QStringList descrizioni;
    // atEnd is also true after an error, so the loop ends on a malformed file too, and the error
    // check after it is what tells the two endings apart.
    while (!lettore.atEnd())
        if (lettore.readNext() == QXmlStreamReader::StartElement && lettore.name() == u"descrizione"_qs)
            descrizioni << lettore.readElementText();
    EXPECT_FALSE(lettore.hasError()) << lettore.errorString().toStdString();
    EXPECT_TRUE(descrizioni.contains(u"Saldatore a filo\t"_qs)) << descrizioni.join(u'|').toStdString();
}

} // namespace
