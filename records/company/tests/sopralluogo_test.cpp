/*
 * Tests the inspection records of a company against a temporary database: filter terms and order,
 * saving by key, rows without a site, replacing a company's whole list, the XML exchange and the
 * merge of imported data. The fixture inserts the same rows before each test, and the tests
 * compare the dates or columns stored afterwards with those expected. A record's key is company,
 * day and site, and much of the work here lies in keeping that key right when the site is NULL,
 * unknown or numbered otherwise in another archive.
 */
#include "records/company/sopralluogo.h"
#include "records/company/tests/provaaziende.h"
#include "tests/support/attese.h"
#include "tests/support/localediprova.h"

#include <functional>

#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

// Holds three inspections of company 1 at one site, which differ only by day in their key, and one
// of company 2 without a site.
class Sopralluoghi : public test::ProvaAziende
{
protected:
    void SetUp() override
    {
        // The dates sit on the edges of 2024 to test the year term. The inspection of 31 December
        // 2024 was invoiced in 2025, so a filter that looked at the invoice year by mistake would
        // give other rows.
        t.Esegui(uR"SQL(
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (5, 'Sede', 'ROMA', 'RM', 1);
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, NUM_FAT, ANN_FAT) VALUES (1, '12/31/2023', 5, '', 0);
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, NUM_FAT, ANN_FAT) VALUES (1, '01/01/2024', 5, NULL, 0);
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, NUM_FAT, ANN_FAT) VALUES (1, '12/31/2024', 5, '7', 2025);
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA) VALUES (2, '06/01/2024', NULL);
)SQL"_qs);
    }
    // Keeps the order in which the list loaded the rows, because the order itself is tested:
    // newest first. A load that returns false gives an empty list.
    QList<QDate> date(const TFiltroAziendaSopralluogo &filtro)
    {
        TRL_Azi_Sopralluogo lista(db());
        QList<QDate> d;
        if (lista.Carica(filtro, false)) {
            for (int i = 0; i < lista.Conta(); ++i)
                d << lista.Elemento(i)->GetDAT_SOP();
        }
        return d;
    }
};

TEST_F(Sopralluoghi, FilterTermsAndOrder)
{
    TFiltroAziendaSopralluogo f;
    f.SetCOD_AZI(1);
    EXPECT_EQ(date(f), (QList<QDate>{QDate(2024, 12, 31), QDate(2024, 1, 1), QDate(2023, 12, 31)}));
    // The year is that of the inspection: both 1 January and 31 December 2024 are in, and 31
    // December 2023 is out.
    f.SetAnno(2024);
    EXPECT_EQ(date(f), (QList<QDate>{QDate(2024, 12, 31), QDate(2024, 1, 1)}));
    f.SetAnno(0);
    f.SetDAT_SOP_DA(QDate(2024, 6, 1));
    f.SetDAT_SOP_A(QDate(2024, 1, 1)); // reversed: no range term
    EXPECT_EQ(date(f).size(), 3);
    f.SetDAT_SOP_DA({});
    f.SetDAT_SOP_A({});
    // State 1 finds the row with an empty invoice number and the one with NULL; state 2 finds the
    // row with number 7.
    f.SetStatoFatturazione(1);
    EXPECT_EQ(date(f), (QList<QDate>{QDate(2024, 1, 1), QDate(2023, 12, 31)}));
    f.SetStatoFatturazione(2);
    EXPECT_EQ(date(f), (QList<QDate>{QDate(2024, 12, 31)}));
}

TEST_F(Sopralluoghi, RoundTripUpdateAndDeleteByKey)
{
    TR_Azi_Sopralluogo s(tstrInsert, db());
    s.SetCOD_AZI(3);
    s.SetDAT_SOP(QDate(2024, 5, 2));
    s.SetCOD_STA(5);
    s.SetNOT_SOP(u"Note con l'apostrofo\nsu due righe"_qs);
    s.SetLUOGO(u"Capannone"_qs);
    s.SetFATTURA(true);
    // Money counts ten-thousandths, so 1505000 units are 150.50.
    s.SetPRZ_SOP(Money::FromUnits(1505000)); // 150.50
    s.SetIVA_SOP(22);
    VORKAN_ASSERT_OK(SalvaRecord(&s, false, false), s);
    // The expiry date was not set. It is stored as 30 December 1899 and must read back as an
    // invalid date, not as a day in 1899.
    EXPECT_EQ(
        t.Scalare(u"SELECT COUNT(*) FROM AZ_SOPRALLUOGHI WHERE COD_AZI = 3 AND DAT_SCA = '12/30/1899'"_qs).toInt(), 1);

    TRL_Azi_Sopralluogo lista(db());
    TFiltroAzienda azienda;
    azienda.SetCodice(3);
    ASSERT_TRUE(lista.CaricaPerAzienda(azienda, true));
    TR_Azi_Sopralluogo *letto = lista.GetCorrente();
    EXPECT_EQ(letto->GetNOT_SOP(), u"Note con l'apostrofo\nsu due righe"_qs);
    EXPECT_TRUE(letto->GetFATTURA());
    EXPECT_EQ(letto->GetPRZ_SOP(), Money::FromUnits(1505000));
    EXPECT_EQ(letto->GetIVA_SOP(), 22);
    EXPECT_FALSE(letto->GetDAT_SCA().isValid());
    // The site belongs to company 1 and the inspection to company 3, so the site is found by its
    // code alone. The check stops the test here, before a null pointer is used.
    ASSERT_NE(letto->GetStabilimento(), nullptr);
    EXPECT_EQ(letto->GetStabilimento()->GetDES_STA(), u"Sede"_qs);

    TFiltroAziendaSopralluogo cerca;
    cerca.SetCOD_AZI(3);
    cerca.SetDAT_SOP(QDate(2024, 5, 2));
    cerca.SetCOD_STA(5);
    // Cerca returns the list's own record and not a copy, so changes made through the result are
    // changes to the list.
    EXPECT_EQ(lista.Cerca(cerca), letto);

    // The company's three inspections: one update touches one row, the delete removes all.
    TFiltroAzienda prima;
    prima.SetCodice(1);
    ASSERT_TRUE(lista.CaricaPerAzienda(prima, false));
    // With the newest first, index 1 is 1 January 2024. The three rows share company and site, so
    // only the day in the key keeps the update to one row.
    lista.Elemento(1)->SetLUOGO(u"Uffici"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(lista.Elemento(1), false, false), lista.Elemento(1));
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM AZ_SOPRALLUOGHI WHERE LUOGO = 'Uffici'"_qs).toInt(), 1);
    EXPECT_TRUE(lista.EliminaPerAzienda(prima));
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM AZ_SOPRALLUOGHI WHERE COD_AZI = 1"_qs).toInt(), 0);
    EXPECT_FALSE(lista.EliminaPerAzienda(TFiltroAzienda()));
    // The rows of companies 2 and 3 are left: the filter without a company was refused and deleted
    // nothing.
    EXPECT_EQ(t.Conta(u"AZ_SOPRALLUOGHI"_qs), 2);
}

TEST_F(Sopralluoghi, RowWithoutSiteIsStillFoundByKey)
{
    TRL_Azi_Sopralluogo lista(db());
    TFiltroAzienda azienda;
    azienda.SetCodice(2);
    ASSERT_TRUE(lista.CaricaPerAzienda(azienda, true));
    TR_Azi_Sopralluogo *s = lista.GetCorrente();
    // A NULL site reads as 0, and there is no site record, so callers must check the pointer.
    EXPECT_EQ(s->GetCOD_STA(), 0);
    EXPECT_EQ(s->GetStabilimento(), nullptr);
    s->SetLUOGO(u"Cortile"_qs);
    // In SQL a comparison with NULL is not true, so a condition such as COD_STA = 0 would miss
    // this row. The update has to find it all the same.
    VORKAN_ASSERT_OK(SalvaRecord(s, false, false), s);
    EXPECT_EQ(t.Scalare(u"SELECT LUOGO FROM AZ_SOPRALLUOGHI WHERE COD_AZI = 2"_qs).toString(), u"Cortile"_qs);

    ASSERT_TRUE(lista.CaricaPerAzienda(azienda, true));
    // Puts NULL back whatever the save above wrote in the column, so that the delete too meets a
    // row without a site.
    t.Esegui(u"UPDATE AZ_SOPRALLUOGHI SET COD_STA = NULL WHERE COD_AZI = 2"_qs);
    ASSERT_TRUE(lista.CaricaPerAzienda(azienda, true));
    EXPECT_TRUE(lista.EliminaPerAzienda(azienda));
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM AZ_SOPRALLUOGHI WHERE COD_AZI = 2"_qs).toInt(), 0);
}

TEST_F(Sopralluoghi, WholeListSaveReplacesTheCompanysRowsOrNone)
{
    // The local name hides the fixture's method, hence the explicit "this" in the call.
    const auto date = [&](int azienda) {
        TFiltroAziendaSopralluogo f;
        f.SetCOD_AZI(azienda);
        return this->date(f);
    };
    TFiltroAzienda azienda;
    azienda.SetCodice(1);
    TRL_Azi_Sopralluogo lista(db());
    ASSERT_TRUE(lista.CaricaPerAzienda(azienda, false));
    // The window drops the newest, edits one and adds one.
    lista.Primo();
    lista.EliminaCorrente();
    // The current row, 31 December 2024, has just been removed, so index 0 is now 1 January 2024.
    lista.Elemento(0)->SetLUOGO(u"Reparto verniciatura"_qs);
    // No company is set on the new record; SalvaPerAzienda gives it the one being saved.
    auto nuovo = std::make_unique<TR_Azi_Sopralluogo>(tstrInsert, db());
    nuovo->SetDAT_SOP(QDate(2025, 3, 3));
    nuovo->SetCOD_STA(5);
    lista.Aggiungi(std::move(nuovo));
    VORKAN_ASSERT_OK(lista.SalvaPerAzienda(1), lista);
    EXPECT_EQ(date(1), (QList<QDate>{QDate(2025, 3, 3), QDate(2024, 1, 1), QDate(2023, 12, 31)}));
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM AZ_SOPRALLUOGHI WHERE LUOGO = 'Reparto verniciatura'"_qs).toInt(), 1);
    EXPECT_EQ(date(2).size(), 1); // another company's stay

    // The same day and site twice: the insert fails half-way and the stored rows stay.
    auto doppio = std::make_unique<TR_Azi_Sopralluogo>(tstrInsert, db());
    doppio->SetDAT_SOP(QDate(2025, 3, 3));
    doppio->SetCOD_STA(5);
    lista.Aggiungi(std::move(doppio));
    EXPECT_FALSE(lista.SalvaPerAzienda(1));
    EXPECT_FALSE(lista.GetUltimoErrore().isEmpty());
    // All three rows are back, so the removal of the old rows and the inserts count as one step
    // that happens whole or not at all.
    EXPECT_EQ(date(1).size(), 3);
    EXPECT_FALSE(lista.SalvaPerAzienda(0));
    EXPECT_EQ(date(2).size(), 1);
}

// The exchange reads and writes the same in every locale.
using SopralluoghiXml = test::InOgniLocale<Sopralluoghi>;
VORKAN_IN_OGNI_LOCALE(SopralluoghiXml);

TEST_P(SopralluoghiXml, XmlWrittenInTheExchangeOrderAndReadIntoAnotherArchive)
{
    TRL_Azi_Sopralluogo lista(db());
    TFiltroAzienda azienda;
    azienda.SetCodice(1);
    ASSERT_TRUE(lista.CaricaPerAzienda(azienda, false));
    TR_Azi_Sopralluogo *s = lista.Elemento(0); // 12/31/2024, invoiced
    // These changes stay in memory: ScriviXML writes the record as it stands and needs no save
    // before it.
    s->SetNOT_SOP(u"Prima riga\nseconda è qui"_qs);
    s->SetLUOGO(u"Magazzino"_qs);
    s->SetFATTURA(true);
    s->SetPRZ_SOP(Money::FromUnits(1505000));
    s->SetIVA_SOP(22);
    pugi::xml_document doc;
    pugi::xml_node e = doc.append_child("sopralluogo");
    VORKAN_ASSERT_OK(s->ScriviXML(e), s);
    QStringList figli;
    for (pugi::xml_node f : e.children())
        figli << QString::fromUtf8(f.name()) + u'=' + QString::fromUtf8(f.child_value());
    // The children come in a fixed order. The price has a comma and no padding zero (150,5), a
    // true flag is S, and the missing expiry date goes out as 30/12/1899, which the reader below
    // takes as no date.
    EXPECT_EQ(figli,
              (QStringList{u"datSop=31/12/2024"_qs, u"stabilimento=Sede"_qs, u"luogo=Magazzino"_qs,
                           u"notSop=Prima riga\nseconda è qui"_qs, u"fatturabile=S"_qs, u"numeroFattura=7"_qs,
                           u"annoFattura=2025"_qs, u"prezzo=150,5"_qs, u"iva=22"_qs, u"datScadenza=30/12/1899"_qs}));
    // A site that does not exist goes out empty.
    s->SetCOD_STA(77);
    pugi::xml_node senza = doc.append_child("sopralluogo");
    VORKAN_ASSERT_OK(s->ScriviXML(senza), s);
    EXPECT_STREQ(senza.child_value("stabilimento"), "");

    // The other archive numbers its sites its own way; the site is found by name.
    test::ArchivioDiTest altro;
    // Company 4 has one site named Sede, company 6 has two and company 5 none, one company for
    // each outcome of the search by name.
    altro.Esegui(uR"SQL(
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (8, 'Sede', 'RIMINI', 'RN', 4);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (9, 'Sede', 'RIMINI', 'RN', 6);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (10, 'Sede', 'RIMINI', 'RN', 6);
)SQL"_qs);
    std::unique_ptr<TR_Azi_Sopralluogo> letto = TR_Azi_Sopralluogo::LeggiXML(e, 4, &altro.db());
    EXPECT_EQ(letto->GetStato(), tstrInsert);
    EXPECT_TRUE(letto->GetUltimoErrore().isEmpty());
    EXPECT_EQ(letto->GetCOD_AZI(), 4);
    // Code 5 of the first archive became 8, the code of company 4's own Sede; the sites of company
    // 6 with the same name were not considered.
    EXPECT_EQ(letto->GetCOD_STA(), 8);
    EXPECT_EQ(letto->GetDAT_SOP(), QDate(2024, 12, 31));
    EXPECT_FALSE(letto->GetDAT_SCA().isValid());
    EXPECT_EQ(letto->GetNOT_SOP(), s->GetNOT_SOP());
    EXPECT_EQ(letto->GetPRZ_SOP(), Money::FromUnits(1505000));
    EXPECT_EQ(letto->GetNUM_FAT(), u"7"_qs);
    EXPECT_EQ(letto->GetANN_FAT(), 2025);
    EXPECT_TRUE(letto->GetFATTURA());
    VORKAN_ASSERT_OK(SalvaRecord(letto.get(), false, false), letto);
    EXPECT_EQ(altro.Scalare(u"SELECT PRZ_SOP FROM AZ_SOPRALLUOGHI WHERE COD_AZI = 4 AND COD_STA = 8"_qs).toDouble(),
              150.5);
    // Two sites of that name, or none: no site.
    EXPECT_EQ(TR_Azi_Sopralluogo::LeggiXML(e, 6, &altro.db())->GetCOD_STA(), 0);
    EXPECT_EQ(TR_Azi_Sopralluogo::LeggiXML(e, 5, &altro.db())->GetCOD_STA(), 0);
    // An empty name matches no site, so the code is 0 here as well.
    EXPECT_EQ(TR_Azi_Sopralluogo::LeggiXML(senza, 6, &altro.db())->GetCOD_STA(), 0);
}

TEST_P(SopralluoghiXml, XmlValuesThatDoNotReadAreZeroOrNoDate)
{
    // A point is a decimal sign and not a thousands separator: "1.500" is 1.5, or 15000 units. 31
    // February gives no date instead of rolling over into March, "22,5" is no whole number and
    // gives 0, and both the flag and the site name must match in case.
    const struct {
        const char *figlio;
        const char *testo;
        std::function<bool(const TR_Azi_Sopralluogo &)> atteso;
    } casi[] = {
        {"datSop", "30/12/1899", [](const auto &s) { return !s.GetDAT_SOP().isValid(); }},
        {"datSop", "", [](const auto &s) { return !s.GetDAT_SOP().isValid(); }},
        {"datSop", "5/2/2024", [](const auto &s) { return s.GetDAT_SOP() == QDate(2024, 2, 5); }},
        {"datSop", "31/02/2024", [](const auto &s) { return !s.GetDAT_SOP().isValid(); }},
        {"datScadenza", "ieri", [](const auto &s) { return !s.GetDAT_SCA().isValid(); }},
        {"datScadenza", "01/03/2026", [](const auto &s) { return s.GetDAT_SCA() == QDate(2026, 3, 1); }},
        {"prezzo", "12,25", [](const auto &s) { return s.GetPRZ_SOP() == Money::FromUnits(122500); }},
        {"prezzo", "12.25", [](const auto &s) { return s.GetPRZ_SOP() == Money::FromUnits(122500); }},
        {"prezzo", "1.500", [](const auto &s) { return s.GetPRZ_SOP() == Money::FromUnits(15000); }},
        {"prezzo", "dieci", [](const auto &s) { return s.GetPRZ_SOP() == Money(); }},
        {"annoFattura", "2O24", [](const auto &s) { return s.GetANN_FAT() == 0; }},
        {"iva", "22,5", [](const auto &s) { return s.GetIVA_SOP() == 0; }},
        {"fatturabile", "s", [](const auto &s) { return !s.GetFATTURA(); }},
        {"stabilimento", "sede", [](const auto &s) { return s.GetCOD_STA() == 0; }},
        {"stabilimento", "Sede", [](const auto &s) { return s.GetCOD_STA() == 5; }},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(std::string(c.figlio) + "=" + c.testo);
        pugi::xml_document doc;
        pugi::xml_node e = doc.append_child("sopralluogo");
        e.append_child(c.figlio).text().set(c.testo);
        // Company 1 owns the site Sede with code 5, which the last case needs.
        const std::unique_ptr<TR_Azi_Sopralluogo> s = TR_Azi_Sopralluogo::LeggiXML(e, 1, db());
        EXPECT_TRUE(c.atteso(*s));
    }
}

TEST_F(Sopralluoghi, MergeCopiesEachChangedFieldWithItsLine)
{
    // Fills the fields that the fixture leaves empty, so that each change below starts from a real
    // value. The notes use CR LF as their line break.
    t.Esegui(u"UPDATE AZ_SOPRALLUOGHI SET NOT_SOP = 'riga uno' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'riga due',"
             " LUOGO = 'Officina', FATTURA = 'S', PRZ_SOP = 80, IVA_SOP = 22, DAT_SCA = '06/30/2025'"
             " WHERE COD_AZI = 1 AND DAT_SOP = '01/01/2024'"_qs);
    TFiltroAziendaSopralluogo chiave;
    chiave.SetCOD_AZI(1);
    chiave.SetDAT_SOP(QDate(2024, 1, 1));
    TRL_Azi_Sopralluogo lista(db());
    ASSERT_TRUE(lista.Carica(chiave, true));
    TR_Azi_Sopralluogo *stored = lista.Elemento(0);
    pugi::xml_document doc;
    pugi::xml_node e = doc.append_child("sopralluogo");
    VORKAN_ASSERT_OK(stored->ScriviXML(e), stored);
    const std::unique_ptr<TR_Azi_Sopralluogo> importato = TR_Azi_Sopralluogo::LeggiXML(e, 1, db());
    // Built in memory the element keeps the CR; a parsed file brings LF line ends.
    EXPECT_EQ(importato->GetNOT_SOP(), u"riga uno\r\nriga due"_qs);
    // From here on the imported record differs from the stored one only in its line ends, which
    // the merge must not count as a change.
    importato->SetNOT_SOP(u"riga uno\nriga due"_qs);
    QStringList righe;
    EXPECT_EQ(TR_Azi_Sopralluogo::ConfrontaImportazione(*stored, *importato, &righe), 1);
    EXPECT_TRUE(righe.isEmpty());
    // The list of lines may be left out; the result is the same without it.
    EXPECT_EQ(TR_Azi_Sopralluogo::ConfrontaImportazione(*stored, *importato, nullptr), 1);

    // One change for each compared field, with its line. Small differences count: "officina"
    // against "Officina", and 800001 units against the stored 800000, which is 80.0001 against 80.
    const struct {
        std::function<void(TR_Azi_Sopralluogo &)> cambia;
        QString riga;
    } casi[] = {
        {[](auto &s) { s.SetDAT_SOP(QDate(2024, 1, 2)); }, u"Sopralluogo - Data sopralluogo modificata"_qs},
        {[](auto &s) { s.SetCOD_STA(0); }, u"Sopralluogo - Stabilimento modificato"_qs},
        {[](auto &s) { s.SetNOT_SOP(u"riga uno\nriga tre"_qs); }, u"Sopralluogo - Note modificate"_qs},
        {[](auto &s) { s.SetLUOGO(u"officina"_qs); }, u"Sopralluogo - Luogo modificato"_qs},
        {[](auto &s) { s.SetANN_FAT(2024); }, u"Sopralluogo - Anno fattura modificato"_qs},
        {[](auto &s) { s.SetFATTURA(false); }, u"Sopralluogo - Fatturabile modificato"_qs},
        {[](auto &s) { s.SetNUM_FAT(u"12"_qs); }, u"Sopralluogo - Numero fattura modificato"_qs},
        {[](auto &s) { s.SetPRZ_SOP(Money::FromUnits(800001)); }, u"Sopralluogo - Prezzo modificato"_qs},
        {[](auto &s) { s.SetIVA_SOP(10); }, u"Sopralluogo - IVA modificata"_qs},
        {[](auto &s) { s.SetDAT_SCA({}); }, u"Sopralluogo - Data scadenza modificata"_qs},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.riga.toStdString());
        // The merge writes into its first argument, so each case gets its own copy and the loaded
        // row stays unchanged for the step after the loop.
        auto m = std::make_unique<TR_Azi_Sopralluogo>(tstrUpdate, db());
        m->CreaCopia(*stored);
        TR_Azi_Sopralluogo arrivato(tstrInsert, db());
        arrivato.CreaCopia(*importato);
        c.cambia(arrivato);
        // The list starts with a line of its own, to show that the merge adds its lines at the end
        // and does not clear what is there.
        QStringList log{u"prima"_qs};
        EXPECT_EQ(TR_Azi_Sopralluogo::ConfrontaImportazione(*m, arrivato, &log), 2);
        EXPECT_EQ(log, (QStringList{u"prima"_qs, c.riga}));
        // Now equal: a second merge changes nothing.
        EXPECT_EQ(TR_Azi_Sopralluogo::ConfrontaImportazione(*m, arrivato, nullptr), 1);
    }
    // The merged record saves over the stored row.
    importato->SetLUOGO(u"Reparto verniciatura"_qs);
    importato->SetIVA_SOP(4);
    righe.clear();
    // Only place and VAT differ, so there are two lines: fields that are equal add none.
    ASSERT_EQ(TR_Azi_Sopralluogo::ConfrontaImportazione(*stored, *importato, &righe), 2);
    EXPECT_EQ(righe.size(), 2);
    // The merge changed no key field and left the record in its update state, so the save writes
    // over the stored row instead of adding one.
    VORKAN_ASSERT_OK(SalvaRecord(stored, false, false), stored);
    EXPECT_EQ(
        t.Scalare(
             u"SELECT LUOGO || '/' || IVA_SOP FROM AZ_SOPRALLUOGHI WHERE COD_AZI = 1 AND DAT_SOP = '01/01/2024'"_qs)
            .toString(),
        u"Reparto verniciatura/4"_qs);
}

} // namespace
