/*
 * Checks a company's price rows against a temporary archive: the kind number that becomes a stored
 * letter and back, loads by filter, single-row updates and deletes, the block save of one kind,
 * and the trip through XML. The tests write through the record and list classes, then mostly check
 * with plain SQL, so an error made alike on load and save still shows. Five seeded price rows are
 * the common starting point, and the row counts expected later depend on them. The XML tests run
 * under each locale, and one uses a second archive as the receiving side.
 */
#include "records/company/prezziario.h"
#include "records/company/tests/provaaziende.h"
#include "tests/support/attese.h"
#include "tests/support/localediprova.h"

#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

class Prezziario : public test::ProvaAziende
{
protected:
    // The base constructor has already inserted the exam entries, so only the service and
    // vaccination entries are added here, with IDs above those. Code 1 occurs under E, S and V for
    // company 1 and again under E for company 2. A statement that leaves company or kind out of
    // its condition therefore hits several rows and upsets the expected lists.
    void SetUp() override
    {
        t.Esegui(uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (201, 'SERVIZIO AZIENDA', 1, 'SOPRALLUOGO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (202, 'VACCINAZIONI', 1, 'ANTITETANICA', 'S');
INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO, IVA) VALUES (1, 1, 'E', 40, 0);
INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO, IVA) VALUES (1, 2, 'E', 25, 0);
INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO, IVA) VALUES (1, 1, 'S', 150, 22);
INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO, IVA) VALUES (1, 1, 'V', 18, 0);
INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO, IVA) VALUES (2, 1, 'E', 45, 0);
)SQL"_qs);
    }
    // "company kind code price" of every stored row, in that order.
    QStringList righe()
    {
        QStringList r;
        TRL_Azi_Prezziario lista(db());
        // A failed load gives the same empty list as an empty table, so callers compare with a
        // content or size that is not empty.
        if (!lista.Carica(TFiltroAziendaPrezziario(), false))
            return r;
        for (int i = 0; i < lista.Conta(); ++i) {
            const TR_Azi_Prezziario *p = lista.Elemento(i);
            r << QStringLiteral("%1 %2 %3 %4")
                     .arg(p->GetCOD_AZI())
                     .arg(p->GetTIPO())
                     .arg(p->GetCODICE())
                     .arg(p->GetPREZZO().ToText());
        }
        // Sorting as text makes the result independent of the load order. The kind appears as its
        // number, not its letter, so the seeded service row reads "1 49 1 150".
        r.sort();
        return r;
    }
    // The company is left unset, because SalvaTipo receives it as an argument. The price is in
    // ten-thousandths: 10000 units are 1,00. The caller owns the record until it hands it to a
    // list.
    std::unique_ptr<TR_Azi_Prezziario> nuovo(int tipo, int codice, qint64 unita)
    {
        auto p = std::make_unique<TR_Azi_Prezziario>(tstrInsert, db());
        p->SetTIPO(tipo);
        p->SetCODICE(codice);
        p->SetPREZZO(Money::FromUnits(unita));
        return p;
    }
};

TEST_F(Prezziario, EachKindRoundTripsThroughItsLetter)
{
    const struct {
        int tipo;
        const char16_t *lettera;
    } casi[] = {{24, u"E"}, {49, u"S"}, {69, u"V"}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.tipo);
        TR_Azi_Prezziario p(tstrInsert, db());
        // Company 7 has no seeded rows, so what is found under it comes from this loop.
        p.SetCOD_AZI(7);
        p.SetCODICE(2);
        p.SetTIPO(c.tipo);
        p.SetPREZZO(Money::FromUnits(125000)); // 12,50
        p.SetIVA(22);
        VORKAN_ASSERT_OK(SalvaRecord(&p, false, false), p);
        // The query looks for the letter itself, so a row saved under another letter would not
        // yield 12.5. The value follows from 125000 / 10000.
        EXPECT_EQ(t.Scalare(u"SELECT PREZZO FROM AZ_PREZZIARIO WHERE COD_AZI = 7 AND TIPO = '"_qs
                            + QString::fromUtf16(c.lettera) + u"'"_qs)
                      .toDouble(),
                  12.5);

        TFiltroAziendaPrezziario f;
        f.SetCOD_AZI(7);
        f.SetTIPO(c.tipo);
        TRL_Azi_Prezziario lista(db());
        // The second argument asks for exactly one match, which is what lets the first element be
        // read without checking the count.
        ASSERT_TRUE(lista.Carica(f, true));
        const TR_Azi_Prezziario *letto = lista.Elemento(0);
        EXPECT_EQ(letto->GetStato(), tstrUpdate);
        EXPECT_EQ(letto->GetTIPO(), c.tipo);
        EXPECT_EQ(letto->GetCODICE(), 2);
        EXPECT_EQ(letto->GetPREZZO(), Money::FromUnits(125000));
        EXPECT_EQ(letto->GetIVA(), 22);
        // GetTIPO gives the number, while ValoreChiave gives the key as the table stores it, here
        // the letter.
        EXPECT_EQ(letto->ValoreChiave(u"TIPO"_qs).toString(), QString::fromUtf16(c.lettera));
    }
    TFiltroAzienda azienda;
    azienda.SetCodice(7);
    TRL_Azi_Prezziario lista(db());
    ASSERT_TRUE(lista.CaricaPerAzienda(azienda, false));
    // The three saved rows share company 7 and code 2 and differ only by kind, so finding three
    // shows that kind is part of the row's identity and that no save replaced an earlier one.
    EXPECT_EQ(lista.Conta(), 3);
}

TEST_F(Prezziario, LookupsReadTheEntryOfTheCodeAgainOnEveryCall)
{
    TR_Azi_Prezziario p(tstrInsert, db());
    // The record is never saved: the lookups work from the code in memory. Going from 2 to 1 on
    // one object would expose an entry kept from the first call.
    p.SetCODICE(2);
    EXPECT_EQ(p.GetEsame()->GetDESCRIZ(), u"AUDIOMETRIA"_qs);
    p.SetCODICE(1);
    EXPECT_EQ(p.GetEsame()->GetDESCRIZ(), u"VISITA MEDICA"_qs);
    // Code 1 means VISITA MEDICA among the exams and SOPRALLUOGO among the services. The method
    // called picks the table, as no kind has been set on this record.
    EXPECT_EQ(p.GetServizio()->GetDESCRIZ(), u"SOPRALLUOGO"_qs);
    p.SetCODICE(9);
    // A code without an entry still gives an object that can be dereferenced, with an empty
    // description, so callers need no null check.
    EXPECT_EQ(p.GetEsame()->GetDESCRIZ(), QString());
}

TEST_F(Prezziario, NewRowOfNoKindIsRefusedWithAClearError)
{
    TR_Azi_Prezziario p(tstrInsert, db());
    p.SetCOD_AZI(3);
    p.SetCODICE(1);
    // 12 is none of the kinds 24, 49 and 69, so there is no letter to store for it.
    p.SetTIPO(12);
    EXPECT_FALSE(SalvaRecord(&p, false, false));
    EXPECT_TRUE(p.GetUltimoErrore().contains(u"tipo di voce non previsto"_qs)) << p.GetUltimoErrore().toStdString();
    // The refused record stays in the insert state, so it can be corrected and saved again as a
    // new row.
    EXPECT_EQ(p.GetStato(), tstrInsert);
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM AZ_PREZZIARIO WHERE COD_AZI = 3"_qs).toInt(), 0);
}

TEST_F(Prezziario, StoredLetterOfNoKindLoadsAsZeroAndIsUpdatedAndDeletedByIt)
{
    // This row shares company 1 and code 1 with the seeded E, S and V rows. The filter below
    // matches four rows, hence the load without the exactly-one demand and the search by stored
    // letter.
    t.Esegui(u"INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO, IVA) VALUES (1, 1, 'X', 5, 0)"_qs);
    TFiltroAziendaPrezziario f;
    f.SetCOD_AZI(1);
    f.SetCODICE(1);
    TRL_Azi_Prezziario lista(db());
    ASSERT_TRUE(lista.Carica(f, false));
    TR_Azi_Prezziario *x = nullptr;
    for (int i = 0; i < lista.Conta(); ++i)
        if (lista.Elemento(i)->ValoreChiave(u"TIPO"_qs).toString() == u"X"_qs)
            x = lista.Elemento(i);
    ASSERT_NE(x, nullptr);
    // The number 0 no longer tells which letter was stored. Update and delete must therefore find
    // the row by the key value kept from the load, not by converting the kind back.
    EXPECT_EQ(x->GetTIPO(), 0);

    x->SetPREZZO(Money::FromUnits(70000));
    VORKAN_ASSERT_OK(SalvaRecord(x, false, false), x);
    const QString sql = x->GetUltimoSQL();
    // TIPO may appear only after WHERE. If it were among the assigned columns, saving a price
    // would also overwrite the unknown letter.
    EXPECT_FALSE(sql.left(sql.indexOf(u" WHERE "_qs)).contains(u"TIPO"_qs)) << sql.toStdString();
    EXPECT_EQ(t.Scalare(u"SELECT PREZZO FROM AZ_PREZZIARIO WHERE TIPO = 'X'"_qs).toDouble(), 7.0);
    // The E row has the same company and code, so it would have changed too if the condition had
    // ignored the letter.
    EXPECT_EQ(
        t.Scalare(u"SELECT PREZZO FROM AZ_PREZZIARIO WHERE COD_AZI = 1 AND CODICE = 1 AND TIPO = 'E'"_qs).toDouble(),
        40.0);

    // The object that was just updated is used again, so its stored key must also survive a save.
    x->SetStato(tstrDelete);
    VORKAN_ASSERT_OK(SalvaRecord(x, false, false), x);
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM AZ_PREZZIARIO WHERE TIPO = 'X'"_qs).toInt(), 0);
    EXPECT_EQ(righe().size(), 5);
}

TEST_F(Prezziario, UpdateOfAKnownKindLeavesTipoOutAndTouchesOnlyItsRow)
{
    TFiltroAziendaPrezziario f;
    f.SetCOD_AZI(1);
    f.SetCODICE(1);
    f.SetTIPO(24);
    TRL_Azi_Prezziario lista(db());
    ASSERT_TRUE(lista.Carica(f, true));
    TR_Azi_Prezziario *p = lista.Elemento(0);
    // The seeded rates are 0 and 22, so each row with rate 10 counted below was written by this
    // update. The S and V rows with the same code would raise the count if the kind were missing
    // from the condition.
    p->SetIVA(10);
    VORKAN_ASSERT_OK(SalvaRecord(p, false, false), p);
    const QString sql = p->GetUltimoSQL();
    EXPECT_FALSE(sql.left(sql.indexOf(u" WHERE "_qs)).contains(u"TIPO"_qs)) << sql.toStdString();
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM AZ_PREZZIARIO WHERE IVA = 10"_qs).toInt(), 1);
}

TEST_F(Prezziario, EliminaPerFiltroRemovesOnlyTheMatchingRows)
{
    TFiltroAziendaPrezziario f;
    f.SetCOD_AZI(1);
    f.SetTIPO(24);
    TRL_Azi_Prezziario lista(db());
    EXPECT_TRUE(lista.EliminaPerFiltro(f));
    // Both exams of company 1 are gone. Its service and vaccination stay because of the kind, and
    // the exam of company 2 because of the company.
    EXPECT_EQ(righe(), (QStringList{u"1 49 1 150"_qs, u"1 69 1 18"_qs, u"2 24 1 45"_qs}));
    // Nothing left to match: false, but no failure.
    EXPECT_FALSE(lista.EliminaPerFiltro(f));
    // A false result alone does not mean an error: callers tell "nothing matched" from "refused"
    // by whether the error text is empty.
    EXPECT_TRUE(lista.GetUltimoErrore().isEmpty());
    // No criterion would empty the table: refused.
    EXPECT_FALSE(lista.EliminaPerFiltro(TFiltroAziendaPrezziario()));
    EXPECT_FALSE(lista.GetUltimoErrore().isEmpty());
    EXPECT_EQ(righe().size(), 3);
}

TEST_F(Prezziario, SavingOneKindReplacesItAndLeavesTheOtherKinds)
{
    TRL_Azi_Prezziario lista(db());
    TFiltroAzienda azienda;
    azienda.SetCodice(1);
    ASSERT_TRUE(lista.CaricaPerAzienda(azienda, false));
    // The exam editor drops exam 2, changes exam 1 and edits nothing else.
    for (int i = lista.Conta() - 1; i >= 0; --i) {
        TR_Azi_Prezziario *p = lista.Elemento(i);
        if (p->GetTIPO() == 24 && p->GetCODICE() == 1)
            p->SetPREZZO(Money::FromUnits(425000));
        if (p->GetTIPO() == 49)
            p->SetPREZZO(Money::FromUnits(999)); // edited, but not this kind's save
    }
    lista.Primo();
    // EliminaCorrente acts on the list's cursor, not on an index, so the cursor is first moved to
    // exam 2.
    while (!lista.Fine() && !(lista.GetCorrente()->GetTIPO() == 24 && lista.GetCorrente()->GetCODICE() == 2))
        lista.Successivo();
    ASSERT_FALSE(lista.Fine());
    lista.EliminaCorrente();

    VORKAN_ASSERT_OK(lista.SalvaTipo(1, 24), lista);
    // Exam 1 now costs 425000 / 10000 = 42,5 and exam 2 is gone. The service still costs 150
    // although the list holds 999 units for it, since only rows of kind 24 are written.
    EXPECT_EQ(righe(), (QStringList{u"1 24 1 42,5"_qs, u"1 49 1 150"_qs, u"1 69 1 18"_qs, u"2 24 1 45"_qs}));
    // Company 0 and the unknown kind 12 are both refused before they change a row: the four rows
    // remain.
    EXPECT_FALSE(lista.SalvaTipo(0, 24));
    EXPECT_FALSE(lista.SalvaTipo(1, 12));
    EXPECT_EQ(righe().size(), 4);
}

TEST_F(Prezziario, SaveFailingHalfWayLeavesTheOldRows)
{
    // The snapshot holds all kinds and companies, so the comparison after the failure covers the
    // whole table.
    const QStringList prima = righe();
    TRL_Azi_Prezziario lista(db());
    lista.Aggiungi(nuovo(24, 5, 10000));
    lista.Aggiungi(nuovo(24, 5, 20000)); // the same exam twice: the key refuses it
    EXPECT_FALSE(lista.SalvaTipo(1, 24));
    EXPECT_FALSE(lista.GetUltimoErrore().isEmpty());
    // The save replaces the rows of the kind, so a failure at the second insert must also undo
    // what came before it. Otherwise the old exams would be lost or the first new one left behind.
    EXPECT_EQ(righe(), prima);
    // The first record was inserted and then undone. It must count as new again, or the next save
    // would try to update a row that does not exist.
    EXPECT_EQ(lista.Elemento(0)->GetStato(), tstrInsert);
    // Mended, the same list saves.
    lista.Elemento(1)->SetCODICE(6);
    VORKAN_ASSERT_OK(lista.SalvaTipo(1, 24), lista);
    // The two rows are exams 5 and 6: the seeded exams 1 and 2 are not in the list, so the
    // successful save removed them.
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM AZ_PREZZIARIO WHERE COD_AZI = 1 AND TIPO = 'E'"_qs).toInt(), 2);
}

// The exchange reads and writes the same in every locale.
using PrezziarioXml = test::InOgniLocale<Prezziario>;
VORKAN_IN_OGNI_LOCALE(PrezziarioXml);

TEST_P(PrezziarioXml, XmlCarriesTheItemByDescriptionAndCreatesMissingEntries)
{
    TFiltroAziendaPrezziario f;
    f.SetCOD_AZI(1);
    f.SetCODICE(2);
    f.SetTIPO(24);
    TRL_Azi_Prezziario lista(db());
    ASSERT_TRUE(lista.Carica(f, true));
    TR_Azi_Prezziario *p = lista.Elemento(0);
    // The price is changed only in memory. The table still holds 25, so the 12,5 in the XML shows
    // that the record itself is written.
    p->SetPREZZO(Money::FromUnits(125000));
    pugi::xml_document doc;
    pugi::xml_node e = doc.append_child("prezziario");
    VORKAN_ASSERT_OK(p->ScriviXML(e), p);
    QStringList figli;
    for (pugi::xml_node c : e.children())
        figli << QString::fromUtf8(c.name()) + u'=' + QString::fromUtf8(c.child_value());
    // The children are compared in order, with a decimal comma whatever the locale. The code is
    // not written, as the same exam may have another code in the receiving archive.
    EXPECT_EQ(figli, (QStringList{u"descrizione=AUDIOMETRIA"_qs, u"prezzo=12,5"_qs, u"tipo=24"_qs, u"iva=0"_qs}));

    // The other archive has no AUDIOMETRIA: it is added to its exams first.
    test::ArchivioDiTest altro;
    altro.Esegui(
        u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (900, 'ESAMI', 4, 'SPIROMETRIA', 'S')"_qs);
    std::unique_ptr<TR_Azi_Prezziario> letto = TR_Azi_Prezziario::LeggiXML(e, 8, &altro.db());
    EXPECT_TRUE(letto->GetUltimoErrore().isEmpty()) << letto->GetUltimoErrore().toStdString();
    EXPECT_EQ(letto->GetStato(), tstrInsert);
    // The company comes from the argument, not from the XML: the row left company 1 and arrives
    // under 8.
    EXPECT_EQ(letto->GetCOD_AZI(), 8);
    EXPECT_EQ(letto->GetTIPO(), 24);
    EXPECT_EQ(letto->GetPREZZO(), Money::FromUnits(125000));
    // The test does not fix which code the new exam gets. It looks that code up and checks that it
    // leads to the right description.
    EXPECT_EQ(altro
                  .Scalare(u"SELECT DESCRIZ FROM TABELLE WHERE TABELLA = 'ESAMI' AND CODICE = "_qs
                           + QString::number(letto->GetCODICE()))
                  .toString(),
              u"AUDIOMETRIA"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(letto.get(), false, false), letto);
    // Read again, the entry now there is found, not added twice.
    EXPECT_EQ(TR_Azi_Prezziario::LeggiXML(e, 8, &altro.db())->GetCODICE(), letto->GetCODICE());
    EXPECT_EQ(altro.Scalare(u"SELECT COUNT(*) FROM TABELLE WHERE DESCRIZ = 'AUDIOMETRIA'"_qs).toInt(), 1);

    // A code without an entry goes out with an empty description.
    p->SetCODICE(77);
    pugi::xml_node senza = doc.append_child("prezziario");
    VORKAN_ASSERT_OK(p->ScriviXML(senza), p);
    EXPECT_STREQ(senza.child_value("descrizione"), "");
    // An empty description gives code 0 and must not match or create a nameless entry.
    EXPECT_EQ(TR_Azi_Prezziario::LeggiXML(senza, 8, &altro.db())->GetCODICE(), 0);
}

TEST_P(PrezziarioXml, XmlValuesThatDoNotReadAreZero)
{
    // A decimal point is read as well as a comma, and never as a thousands mark: "1.500" is 1.5,
    // or 15000 units. The rate is a whole number, so "4,5" gives 0 and not 4. A value that cannot
    // be read becomes 0 without spoiling the others: "dieci" leaves kind 24 intact.
    const struct {
        const char *tipo;
        const char *prezzo;
        const char *iva;
        int tipoLetto;
        qint64 unita;
        int ivaLetta;
    } casi[] = {
        {"49", "12.25", "22", 49, 122500, 22},
        {"69", "1.500", "10", 69, 15000, 10},
        {"24", "dieci", "4,5", 24, 0, 0},
        {"x", "", "", 0, 0, 0},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.prezzo);
        pugi::xml_document doc;
        pugi::xml_node e = doc.append_child("prezziario");
        e.append_child("descrizione").text().set("SOPRALLUOGO");
        e.append_child("prezzo").text().set(c.prezzo);
        e.append_child("tipo").text().set(c.tipo);
        e.append_child("iva").text().set(c.iva);
        const std::unique_ptr<TR_Azi_Prezziario> p = TR_Azi_Prezziario::LeggiXML(e, 1, db());
        EXPECT_EQ(p->GetTIPO(), c.tipoLetto);
        EXPECT_EQ(p->GetPREZZO(), Money::FromUnits(c.unita));
        EXPECT_EQ(p->GetIVA(), c.ivaLetta);
        // The description is a seeded service. Under the exam and vaccination kinds it is missing
        // and gets created, so those rows have a code too. Without a valid kind there is no table
        // to look in, and the code stays 0.
        EXPECT_EQ(p->GetCODICE() == 0, c.tipoLetto == 0);
    }
}

} // namespace
