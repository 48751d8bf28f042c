/*
 * Tests the service records of a company against a temporary database: filtering, saving by key,
 * replacing a company's whole list, the XML exchange and the merge of imported data. The fixture
 * inserts a small known set of rows before each test, and most tests then compare the table, read
 * back as sorted text lines, with the rows they expect. Records move from a loaded list or an XML
 * element into SalvaRecord or SalvaPerAzienda, and their state, insert or update, tells which kind
 * of save is due. The XML tests run as parameterised tests, so their results must not depend on
 * the locale.
 */
#include "records/company/servizi.h"
#include "records/company/tests/provaaziende.h"
#include "tests/support/attese.h"
#include "tests/support/localediprova.h"

#include <functional>

#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

// Holds three services of company 1 and one of company 2, so a test can see both what changes for
// one company and what must stay for the other.
class Servizi : public test::ProvaAziende
{
protected:
    void SetUp() override
    {
        // Date literals are month first: '03/01/2024' is 1 March 2024. Two of company 1's rows
        // share that day and differ in service, one with an empty invoice number and one with
        // NULL, so that both forms of "not invoiced" are covered.
        t.Esegui(uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (201, 'SERVIZIO AZIENDA', 1, 'SOPRALLUOGO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (202, 'SERVIZIO AZIENDA', 2, 'FORMAZIONE', 'S');
INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, NUM_SER, PRZ_SER, NUM_FAT, ANN_FAT, FIRMA) VALUES (1, 1, '03/01/2024', 1, 100, '', 0, 'Dott. Rossi');
INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, NUM_SER, PRZ_SER, NUM_FAT, ANN_FAT, FIRMA) VALUES (1, 2, '03/01/2024', 2, 50, NULL, 0, 'Dott. Bianchi');
INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, NUM_SER, PRZ_SER, NUM_FAT, ANN_FAT, FIRMA) VALUES (1, 1, '09/15/2024', 1, 100, '12', 2024, 'Dott. Rossi');
INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, NUM_SER, PRZ_SER) VALUES (2, 1, '05/05/2024', 3, 80);
)SQL"_qs);
    }
    // "company service day" of the rows the filter loads, sorted.
    QStringList righe(const TFiltroAziendaServizi &filtro)
    {
        // A fresh list is loaded on each call, so the result shows what the database holds and not
        // what another list has in memory. A load that returns false gives an empty result, the
        // same as no rows.
        QStringList r;
        TRL_Azi_Servizi lista(db());
        if (!lista.Carica(filtro, false))
            return r;
        for (int i = 0; i < lista.Conta(); ++i) {
            const TR_Azi_Servizi *s = lista.Elemento(i);
            r << QStringLiteral("%1 %2 %3")
                     .arg(s->GetCOD_AZI())
                     .arg(s->GetCOD_SER())
                     .arg(s->GetDAT_SER().toString(u"yyyy-MM-dd"_qs));
        }
        // Sorting the text frees the expectations from the list's own order. The day is written
        // year first, so for equal company and service the text order is also the date order.
        r.sort();
        return r;
    }
    QStringList tutte() { return righe(TFiltroAziendaServizi()); }
    std::unique_ptr<TR_Azi_Servizi> nuovo(int servizio, const QDate &giorno)
    {
        // The company is left unset: SalvaPerAzienda supplies it, as the saved rows of the
        // whole-list test show.
        auto s = std::make_unique<TR_Azi_Servizi>(tstrInsert, db());
        s->SetCOD_SER(servizio);
        s->SetDAT_SER(giorno);
        s->SetNUM_SER(1);
        return s;
    }
};

TEST_F(Servizi, FilterTerms)
{
    // One filter object serves the whole test and keeps its terms between calls, so each step has
    // to reset the terms it no longer wants.
    TFiltroAziendaServizi f;
    f.SetCOD_AZI(1);
    EXPECT_EQ(righe(f).size(), 3);
    f.SetStatoFatturazione(1); // empty and NULL invoice numbers alike
    EXPECT_EQ(righe(f), (QStringList{u"1 1 2024-03-01"_qs, u"1 2 2024-03-01"_qs}));
    // State 2 keeps the invoiced rows, here only the one with number 12.
    f.SetStatoFatturazione(2);
    EXPECT_EQ(righe(f), (QStringList{u"1 1 2024-09-15"_qs}));
    // State 0 takes the invoice term away again, so that the date terms are tested alone.
    f.SetStatoFatturazione(0);
    f.SetDAT_SER_DA(QDate(2024, 6, 1));
    f.SetDAT_SER_A(QDate(2024, 1, 1)); // reversed: no date term
    EXPECT_EQ(righe(f).size(), 3);
    f.SetDAT_SER_A(QDate(2024, 12, 31));
    EXPECT_EQ(righe(f), (QStringList{u"1 1 2024-09-15"_qs}));
    f.SetDAT_SER_DA({});
    f.SetDAT_SER_A({});
    // The percent sign works as a wildcard: "%Bianchi" finds "Dott. Bianchi".
    f.SetFIRMA(u"%Bianchi"_qs);
    EXPECT_EQ(righe(f), (QStringList{u"1 2 2024-03-01"_qs}));
    f.SetFIRMA({});
    f.SetCodice(2); // the base code is a company too: with another company nothing matches
    EXPECT_TRUE(righe(f).isEmpty());
}

TEST_F(Servizi, RoundTripAndUpdateOfOneRowByItsKey)
{
    TR_Azi_Servizi s(tstrInsert, db());
    s.SetCOD_AZI(3);
    s.SetCOD_SER(2);
    s.SetDAT_SER(QDate(2024, 4, 10));
    s.SetNUM_SER(4);
    s.SetORE_SER(2.5);
    // Money counts ten-thousandths: 1234500 / 10000 = 123.45.
    s.SetPRZ_SER(Money::FromUnits(1234500)); // 123,45
    s.SetIVA_SER(22);
    s.SetNOT_SER(u"Corso dell'addetto\nsu due giorni"_qs);
    s.SetNUM_FAT(u"12345678901234"_qs); // cut to 10
    s.SetANN_FAT(2024);
    s.SetFIRMA(u"Dott. Verdi"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(&s, false, false), s);
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM AZ_SERVIZI WHERE COD_AZI = 3 AND DAT_SCA = '12/30/1899'"_qs).toInt(), 1);

    TFiltroAzienda azienda;
    azienda.SetCodice(3);
    TRL_Azi_Servizi lista(db());
    ASSERT_TRUE(lista.CaricaPerAzienda(azienda, true));
    // Company 3 has just the row saved above, so the current row after the load is that one.
    TR_Azi_Servizi *letto = lista.GetCorrente();
    EXPECT_EQ(letto->GetStato(), tstrUpdate);
    EXPECT_EQ(letto->GetCOD_SER(), 2);
    EXPECT_EQ(letto->GetDAT_SER(), QDate(2024, 4, 10));
    EXPECT_EQ(letto->GetNUM_SER(), 4);
    EXPECT_EQ(letto->GetORE_SER(), 2.5);
    EXPECT_EQ(letto->GetPRZ_SER(), Money::FromUnits(1234500));
    EXPECT_EQ(letto->GetIVA_SER(), 22);
    EXPECT_EQ(letto->GetNOT_SER(), s.GetNOT_SER());
    // Fourteen digits went in and the first ten come back; the cut raises no error, since the save
    // above succeeded.
    EXPECT_EQ(letto->GetNUM_FAT(), u"1234567890"_qs);
    EXPECT_EQ(letto->GetANN_FAT(), 2024);
    EXPECT_FALSE(letto->GetDAT_SCA().isValid());
    EXPECT_EQ(letto->GetFIRMA(), u"Dott. Verdi"_qs);
    EXPECT_EQ(letto->GetServizio()->GetDESCRIZ(), u"FORMAZIONE"_qs);

    // Moving the day of a loaded row updates that row, found by its stored key.
    TFiltroAziendaServizi f;
    f.SetCOD_AZI(1);
    TRL_Azi_Servizi prima(db());
    ASSERT_TRUE(prima.Carica(f, false));
    TFiltroAziendaServizi chiave;
    chiave.SetCOD_AZI(1);
    chiave.SetCOD_SER(1);
    chiave.SetDAT_SER(QDate(2024, 3, 1));
    // The key is company, service and day together. Company 1 has another service on 1 March and
    // the same service on 15 September, so leaving out either part could pick the wrong row.
    TR_Azi_Servizi *marzo = prima.Cerca(chiave);
    ASSERT_NE(marzo, nullptr);
    marzo->SetDAT_SER(QDate(2024, 3, 2));
    marzo->SetDAT_SCA(QDate(2025, 3, 1));
    VORKAN_ASSERT_OK(SalvaRecord(marzo, false, false), marzo);
    // Still five rows: the moved day replaced the old one instead of adding a row, and service 2
    // of 1 March, which shares company and day with the old key, is untouched.
    EXPECT_EQ(tutte(),
              (QStringList{u"1 1 2024-03-02"_qs, u"1 1 2024-09-15"_qs, u"1 2 2024-03-01"_qs, u"2 1 2024-05-05"_qs,
                           u"3 2 2024-04-10"_qs}));
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM AZ_SERVIZI WHERE DAT_SCA = '03/01/2025'"_qs).toInt(), 1);
    // No loaded row has 3 March, so the search gives a null pointer, which callers have to check
    // for.
    chiave.SetDAT_SER(QDate(2024, 3, 3));
    EXPECT_EQ(prima.Cerca(chiave), nullptr);
}

TEST_F(Servizi, EliminaPerAziendaRemovesOnlyThatCompany)
{
    TFiltroAzienda azienda;
    azienda.SetCodice(1);
    TRL_Azi_Servizi lista(db());
    // The list was not loaded first: the delete works from the filter alone, on the database.
    EXPECT_TRUE(lista.EliminaPerAzienda(azienda));
    EXPECT_EQ(tutte(), (QStringList{u"2 1 2024-05-05"_qs}));
    // The result is true only if rows went away, so a second delete for the same company gives
    // false. A filter without a company is refused too, and does not empty the table.
    EXPECT_FALSE(lista.EliminaPerAzienda(azienda));
    EXPECT_FALSE(lista.EliminaPerAzienda(TFiltroAzienda()));
    EXPECT_EQ(tutte().size(), 1);
}

TEST_F(Servizi, WholeListSaveReplacesTheCompanysRows)
{
    TFiltroAzienda azienda;
    azienda.SetCodice(1);
    TRL_Azi_Servizi lista(db());
    ASSERT_TRUE(lista.CaricaPerAzienda(azienda, false));
    // The window drops one row, edits one and adds one.
    lista.Primo();
    // The loop also stops at the end of the list, so the check after it is needed before
    // EliminaCorrente, which acts on the current row.
    while (!lista.Fine() && lista.GetCorrente()->GetCOD_SER() != 2)
        lista.Successivo();
    ASSERT_FALSE(lista.Fine());
    lista.EliminaCorrente();
    // Two loaded rows are left after the removal, so index 0 is valid whichever of them comes
    // first.
    lista.Elemento(0)->SetNUM_SER(9);
    lista.Aggiungi(nuovo(2, QDate(2024, 10, 1)));

    VORKAN_ASSERT_OK(lista.SalvaPerAzienda(1), lista);
    // Company 1 had three rows, lost one and gained one, so three are stored, plus the one of
    // company 2 that the save must not touch.
    EXPECT_EQ(tutte(),
              (QStringList{u"1 1 2024-03-01"_qs, u"1 1 2024-09-15"_qs, u"1 2 2024-10-01"_qs, u"2 1 2024-05-05"_qs}));
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM AZ_SERVIZI WHERE NUM_SER = 9"_qs).toInt(), 1);
    // After a successful save the added row counts as stored too. If it stayed in the insert
    // state, a later single save would try to insert it again.
    for (int i = 0; i < lista.Conta(); ++i)
        EXPECT_EQ(lista.Elemento(i)->GetStato(), tstrUpdate);
    // Saved again as they stand, the rows replace themselves.
    VORKAN_ASSERT_OK(lista.SalvaPerAzienda(1), lista);
    EXPECT_EQ(tutte().size(), 4);
    // Company 0 means no company, and the save refuses it.
    EXPECT_FALSE(lista.SalvaPerAzienda(0));
}

TEST_F(Servizi, WholeListSaveFailingHalfWayLeavesTheOldRows)
{
    const QStringList prima = tutte();
    TRL_Azi_Servizi lista(db());
    // The list holds only new rows, so a save that went through would have removed company 1's
    // three stored ones. The second insert breaks the key after the old rows were replaced, and
    // all of that has to be undone.
    lista.Aggiungi(nuovo(1, QDate(2024, 11, 1)));
    lista.Aggiungi(nuovo(1, QDate(2024, 11, 1))); // the same key twice
    EXPECT_FALSE(lista.SalvaPerAzienda(1));
    EXPECT_FALSE(lista.GetUltimoErrore().isEmpty());
    EXPECT_EQ(tutte(), prima);
    // The first row keeps its insert state although the failure came from the second: nothing was
    // stored, so the list must still describe unsaved rows.
    EXPECT_EQ(lista.Elemento(0)->GetStato(), tstrInsert);
}

bool Rifiutato(const TR_Azi_Servizi &s, const char *elemento)
{
    // The name is looked for with its double quotes, so a longer name that merely contains it does
    // not match.
    return s.GetUltimoErrore().contains(u'"' + QString::fromLatin1(elemento) + u'"');
}

// The exchange reads and writes the same in every locale.
using ServiziXml = test::InOgniLocale<Servizi>;
VORKAN_IN_OGNI_LOCALE(ServiziXml);

TEST_P(ServiziXml, XmlCarriesTheServiceByNameAndCreatesMissingEntries)
{
    // The notes get a bare line feed and an accented letter, which must both pass through the XML
    // unchanged.
    t.Esegui(u"UPDATE AZ_SERVIZI SET ORE_SER = 1.5, IVA_SER = 22, NOT_SER = 'Prima riga' || ASCII_CHAR(10) || 'è qui',"
             " DAT_SCA = '09/15/2025' WHERE COD_AZI = 1 AND DAT_SER = '09/15/2024'"_qs);
    TFiltroAziendaServizi f;
    f.SetCOD_AZI(1);
    // Both ends of the range are included, so the same day twice selects just the row of 15
    // September.
    f.SetDAT_SER_DA(QDate(2024, 9, 15));
    f.SetDAT_SER_A(QDate(2024, 9, 15));
    TRL_Azi_Servizi lista(db());
    ASSERT_TRUE(lista.Carica(f, true));
    TR_Azi_Servizi *s = lista.Elemento(0);
    pugi::xml_document doc;
    pugi::xml_node e = doc.append_child("servizio");
    VORKAN_ASSERT_OK(s->ScriviXML(e), s);
    QStringList figli;
    for (pugi::xml_node c : e.children())
        figli << QString::fromUtf8(c.name()) + u'=' + QString::fromUtf8(c.child_value());
    // The order of the children is part of the exchange, so the names are compared as a list.
    // Decimals take a comma, a whole price has no decimals (100), and dates are day first, unlike
    // the SQL literals.
    EXPECT_EQ(figli,
              (QStringList{u"servizio=SOPRALLUOGO"_qs, u"dataServizio=15/09/2024"_qs, u"numeroServizio=1"_qs,
                           u"oreServizio=1,5"_qs, u"prezzo=100"_qs, u"iva=22"_qs, u"note=Prima riga\nè qui"_qs,
                           u"numeroFattura=12"_qs, u"annoFattura=2024"_qs, u"dataScadenza=15/09/2025"_qs,
                           u"firma=Dott. Rossi"_qs}));

    test::ArchivioDiTest altro;
    altro.Esegui(
        u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (900, 'SERVIZIO AZIENDA', 3, 'FORMAZIONE', 'S')"_qs);
    // The element carries no company, so the caller passes it: company 1's service becomes company
    // 6's. The service travels as a description because codes differ between archives: FORMAZIONE
    // is 2 in the fixture and 3 here.
    std::unique_ptr<TR_Azi_Servizi> letto = TR_Azi_Servizi::LeggiXML(e, 6, &altro.db());
    EXPECT_TRUE(letto->GetUltimoErrore().isEmpty()) << letto->GetUltimoErrore().toStdString();
    EXPECT_EQ(letto->GetStato(), tstrInsert);
    EXPECT_EQ(letto->GetCOD_AZI(), 6);
    EXPECT_EQ(letto->GetCOD_SER(), 4); // SOPRALLUOGO added after the archive's own entry
    EXPECT_EQ(letto->GetDAT_SER(), QDate(2024, 9, 15));
    EXPECT_EQ(letto->GetORE_SER(), 1.5);
    EXPECT_EQ(letto->GetPRZ_SER(), Money::FromUnits(1000000));
    EXPECT_EQ(letto->GetNOT_SER(), s->GetNOT_SER());
    EXPECT_EQ(letto->GetNUM_FAT(), u"12"_qs);
    EXPECT_EQ(letto->GetANN_FAT(), 2024);
    EXPECT_EQ(letto->GetDAT_SCA(), QDate(2025, 9, 15));
    EXPECT_EQ(letto->GetFIRMA(), u"Dott. Rossi"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(letto.get(), false, false), letto);
    EXPECT_EQ(
        altro.Scalare(u"SELECT DESCRIZ FROM TABELLE WHERE TABELLA = 'SERVIZIO AZIENDA' AND CODICE = 4"_qs).toString(),
        u"SOPRALLUOGO"_qs);
    // The second read finds the entry by name and gives 4 again; a further entry would have given
    // another code.
    EXPECT_EQ(TR_Azi_Servizi::LeggiXML(e, 6, &altro.db())->GetCOD_SER(), 4);
}

TEST_P(ServiziXml, XmlValuesThatDoNotReadAreZeroOrNoDate)
{
    // Decimals are read with a comma or a point, and dates day first or year first. A whole number
    // must be whole throughout: "3,5" gives 0 and not 3, and "2O24", with a letter O, gives 0 and
    // not 2.
    const struct {
        const char *figlio;
        const char *testo;
        std::function<bool(const TR_Azi_Servizi &)> atteso;
    } casi[] = {
        {"dataServizio", "30/12/1899", [](const auto &s) { return !s.GetDAT_SER().isValid(); }},
        {"dataServizio", "5/2/2024", [](const auto &s) { return s.GetDAT_SER() == QDate(2024, 2, 5); }},
        {"dataServizio", "2024-02-05", [](const auto &s) { return s.GetDAT_SER() == QDate(2024, 2, 5); }},
        {"dataScadenza", "", [](const auto &s) { return !s.GetDAT_SCA().isValid(); }},
        {"dataScadenza", "domani", [](const auto &s) { return !s.GetDAT_SCA().isValid(); }},
        {"oreServizio", "2.75", [](const auto &s) { return s.GetORE_SER() == 2.75; }},
        {"oreServizio", "2,75", [](const auto &s) { return s.GetORE_SER() == 2.75; }},
        {"prezzo", "nulla", [](const auto &s) { return s.GetPRZ_SER() == Money(); }},
        {"numeroServizio", "3,5", [](const auto &s) { return s.GetNUM_SER() == 0; }},
        {"annoFattura", "2O24", [](const auto &s) { return s.GetANN_FAT() == 0; }},
        {"servizio", "", [](const auto &s) { return s.GetCOD_SER() == 0; }},
        {"servizio", "FORMAZIONE", [](const auto &s) { return s.GetCOD_SER() == 2; }},
        // A number that no column holds is refused with the element's name, not stored as a
        // huge negative amount or as it comes; the widest amount the columns hold reads.
        {"prezzo", "1e300", [](const auto &s) { return s.GetPRZ_SER() == Money() && Rifiutato(s, "prezzo"); }},
        {"prezzo", "NaN", [](const auto &s) { return s.GetPRZ_SER() == Money() && Rifiutato(s, "prezzo"); }},
        {"prezzo", "-inf", [](const auto &s) { return Rifiutato(s, "prezzo"); }},
        {"prezzo", "100000000000001", [](const auto &s) { return Rifiutato(s, "prezzo"); }},
        {"prezzo", "-90000000000000",
         [](const auto &s) {
             // 90000000000000 times 10000 units is 900000000000000000, which still fits a signed
             // 64-bit integer. The empty error text tells an accepted amount from a refused one.
             return s.GetPRZ_SER() == Money::FromUnits(-900000000000000000) && s.GetUltimoErrore().isEmpty();
         }},
        {"oreServizio", "1e300", [](const auto &s) { return s.GetORE_SER() == 0 && Rifiutato(s, "oreServizio"); }},
        {"oreServizio", "nan", [](const auto &s) { return Rifiutato(s, "oreServizio"); }},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(std::string(c.figlio) + "=" + c.testo);
        pugi::xml_document doc;
        pugi::xml_node e = doc.append_child("servizio");
        e.append_child(c.figlio).text().set(c.testo);
        // A record comes back even when a value is refused, with the reason in its error text, so
        // a caller must look at that text before saving.
        const std::unique_ptr<TR_Azi_Servizi> s = TR_Azi_Servizi::LeggiXML(e, 1, db());
        EXPECT_TRUE(c.atteso(*s));
    }
    // Neither the empty service name nor the elements without one added an entry to the table.
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM TABELLE WHERE TABELLA = 'SERVIZIO AZIENDA'"_qs).toInt(), 2);
}

TEST_F(Servizi, MergeCopiesEachChangedFieldWithItsLine)
{
    // The stored notes break lines with CR LF while the imported ones use LF alone. The merge must
    // take the two as equal, or each import would report changed notes.
    t.Esegui(u"UPDATE AZ_SERVIZI SET NOT_SER = 'riga uno' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'riga due'"
             " WHERE COD_AZI = 1"_qs);
    TFiltroAziendaServizi f;
    f.SetCOD_AZI(1);
    f.SetCOD_SER(1);
    f.SetStatoFatturazione(1);
    TRL_Azi_Servizi lista(db());
    ASSERT_TRUE(lista.Carica(f, true));
    TR_Azi_Servizi &stored = *lista.Elemento(0);
    auto importato = std::make_unique<TR_Azi_Servizi>(tstrInsert, db());
    importato->CreaCopia(stored);
    importato->SetNOT_SER(u"riga uno\nriga due"_qs);
    QStringList righe;
    // The result is 1 when nothing differs and 2 when at least one field does.
    EXPECT_EQ(TR_Azi_Servizi::ConfrontaImportazione(stored, *importato, &righe), 1);
    EXPECT_TRUE(righe.isEmpty()) << righe.join(u'|').toStdString();

    // Each case changes one field and names the line it must produce. Text is compared by case:
    // "Riga uno" against "riga uno" and "dott. rossi" against "Dott. Rossi" are changes.
    const struct {
        std::function<void(TR_Azi_Servizi &)> cambia;
        const char16_t *riga;
    } casi[] = {
        {[](auto &s) { s.SetCOD_SER(2); }, u"Servizi - servizio modificato"},
        {[](auto &s) { s.SetDAT_SER(QDate(2024, 3, 4)); }, u"Servizi - data servizio modificato"},
        {[](auto &s) { s.SetNUM_SER(5); }, u"Servizi - quantità modificata"},
        {[](auto &s) { s.SetORE_SER(0.5); }, u"Servizi - ore modificato"},
        {[](auto &s) { s.SetPRZ_SER(Money::FromUnits(1)); }, u"Servizi - prezzo modificato"},
        {[](auto &s) { s.SetIVA_SER(4); }, u"Servizi - iva modificata"},
        {[](auto &s) { s.SetNOT_SER(u"Riga uno\nriga due"_qs); }, u"Servizi - note modificate"},
        {[](auto &s) { s.SetNUM_FAT(u"3"_qs); }, u"Servizi - numero fattura modificato"},
        {[](auto &s) { s.SetANN_FAT(2025); }, u"Servizi - anno fattura modificato"},
        {[](auto &s) { s.SetDAT_SCA(QDate(2025, 1, 1)); }, u"Servizi - data scadenza modificata"},
        {[](auto &s) { s.SetFIRMA(u"dott. rossi"_qs); }, u"Servizi - firma modificata"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(QString::fromUtf16(c.riga).toStdString());
        // The merge writes into its first argument, so each case starts from new copies; the
        // loaded row stays as it was for the last step.
        TR_Azi_Servizi copia(tstrUpdate, db());
        copia.CreaCopia(stored);
        TR_Azi_Servizi arrivo(tstrInsert, db());
        arrivo.CreaCopia(stored);
        c.cambia(arrivo);
        QStringList r;
        EXPECT_EQ(TR_Azi_Servizi::ConfrontaImportazione(copia, arrivo, &r), 2);
        EXPECT_EQ(r, QStringList{QString::fromUtf16(c.riga)});
        EXPECT_EQ(TR_Azi_Servizi::ConfrontaImportazione(copia, arrivo, nullptr), 1); // copied in
    }

    // All at once: one line each, in the fields' order, and the stored row saves them.
    for (const auto &c : casi)
        c.cambia(*importato);
    // The list still has to be empty here, because the merge adds its lines to what the list
    // already holds.
    righe.clear();
    EXPECT_EQ(TR_Azi_Servizi::ConfrontaImportazione(stored, *importato, &righe), 2);
    EXPECT_EQ(righe.size(), 11);
    EXPECT_EQ(righe.first(), u"Servizi - servizio modificato"_qs);
    EXPECT_EQ(righe.last(), u"Servizi - firma modificata"_qs);
    // The merge also moved the key, from service 1 on 1 March to service 2 on 4 March. The save
    // must still find the row under its old key; the query below looks for it under the new one.
    VORKAN_ASSERT_OK(SalvaRecord(&stored, false, false), stored);
    EXPECT_EQ(t.Scalare(u"SELECT FIRMA FROM AZ_SERVIZI WHERE COD_AZI = 1 AND COD_SER = 2 AND DAT_SER = '03/04/2024'"_qs)
                  .toString(),
              u"dott. rossi"_qs);
}

} // namespace
