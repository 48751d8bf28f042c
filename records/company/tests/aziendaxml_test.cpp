/*
 * Tests the XML exchange of a company in both directions, and the merge of a read company into a
 * stored one. The fixture creates the full company before each test; azienda() loads it back from
 * the database and scrivi() writes it into a new element of a shared document. The write tests
 * compare child names, texts, errors and log lines, and the read tests feed hand-made or freshly
 * written elements to LeggiXML. ConfrontaImportazione is checked by its result, 1 for no change
 * and 2 for changes taken, by its log lines, and by what the stored record holds afterwards.
 */
#include "core/base/conversioni.h"
#include "records/company/azienda.h"
#include "records/company/esportazionexml.h"
#include "records/company/tests/aziendacompleta.h"
#include "tests/support/attese.h"
#include "tests/support/localediprova.h"

#include <functional>

#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

// A missing child and an empty one both give an empty string, so the presence of an element has to
// be checked through the list of names.
QString Testo(const pugi::xml_node &nodo, const char *figlio) { return QString::fromUtf8(nodo.child_value(figlio)); }

// These are the 77 children written for any company, in order. The number returns below as
// mid(77), which skips them to reach what the options add. Names are compared with their case, so
// "ostrel" and "Ostrel2" must stay as they are.
const QStringList kColonneAzienda{
    u"codice"_qs,
    u"nome"_qs,
    u"telefono"_qs,
    u"fax"_qs,
    u"dataIns"_qs,
    u"dataUltSop"_qs,
    u"dataUltVis"_qs,
    u"email"_qs,
    u"partitaIva"_qs,
    u"attivita"_qs,
    u"sedeComune"_qs,
    u"sedeProv"_qs,
    u"sedeCap"_qs,
    u"sedeIndir"_qs,
    u"respNome"_qs,
    u"respComNas"_qs,
    u"respDatNas"_qs,
    u"respIndRes"_qs,
    u"respTel"_qs,
    u"respCel"_qs,
    u"respEmail"_qs,
    u"lavMin"_qs,
    u"orarioLav"_qs,
    u"ostrel"_qs,
    u"cicloLav"_qs,
    u"momiPS"_qs,
    u"dataFormPS"_qs,
    u"dataAggtoPS"_qs,
    u"nomiAC"_qs,
    u"dataFormAC"_qs,
    u"dataAggtoAC"_qs,
    u"nomiRilRis"_qs,
    u"dataRilRis"_qs,
    u"nomiRilRum"_qs,
    u"dataRilRum"_qs,
    u"nomiRilVib"_qs,
    u"dataRilVib"_qs,
    u"nomiRSPP"_qs,
    u"dataRSPP"_qs,
    u"nomiRSL"_qs,
    u"dataRSL"_qs,
    u"annotazioni"_qs,
    u"codAteco"_qs,
    u"desAteco"_qs,
    u"codFis"_qs,
    u"attiva"_qs,
    u"consCar"_qs,
    u"codiceDestinatario"_qs,
    u"pec"_qs,
    u"dataProssimaVisita"_qs,
    u"dataProssimaVisita2"_qs,
    u"dataProssimaVisita3"_qs,
    u"dataProssimaVisita4"_qs,
    u"bancaNome"_qs,
    u"bancaFiliale"_qs,
    u"bancaIban"_qs,
    u"tipoOstrel"_qs,
    u"firmaOstrel1"_qs,
    u"Ostrel2"_qs,
    u"TipoOstrel2"_qs,
    u"FirmaOstrel2"_qs,
    u"Ostrel3"_qs,
    u"TipoOstrel3"_qs,
    u"FirmaOstrel3"_qs,
    u"Ostrel4"_qs,
    u"TipoOstrel4"_qs,
    u"FirmaOstrel4"_qs,
    u"Ostrel5"_qs,
    u"TipoOstrel5"_qs,
    u"FirmaOstrel5"_qs,
    u"codReferente"_qs,
    u"nrDipAttivi"_qs,
    u"tipoPagamento"_qs,
    u"abi"_qs,
    u"cab"_qs,
    u"dvr"_qs,
    u"dataUltScaSop"_qs,
};

class AziendeXml : public test::ProvaAziende
{
protected:
    // The codes are kept because the sites and departments get theirs on saving; tests should
    // compare with these and not with fixed numbers.
    void SetUp() override { codici = test::CreaAziendaCompleta(t, db()); }

    // Loads the company through a filtered list and returns a separate record in update state, or
    // null when the load fails. The list is local, so the caller gets a copy that does not depend
    // on it.
    std::unique_ptr<TR_Azienda> azienda()
    {
        TRL_Azienda lista(db());
        TFiltroAzienda filtro;
        filtro.SetCodice(codici.azienda);
        if (!lista.Carica(filtro, true))
            return nullptr;
        auto a = std::make_unique<TR_Azienda>(tstrUpdate, db());
        a->CreaCopia(*lista.Elemento(0));
        // The code is set by itself after the copy, so the result names the stored company
        // whatever CreaCopia does with the key.
        a->SetCOD_AZI(lista.Elemento(0)->GetCOD_AZI());
        return a;
    }
    // The company's element as written with the options.
    pugi::xml_node scrivi(const OpzioniScritturaXML &opzioni, QStringList &errori)
    {
        // The company is loaded anew for each write, so a test can change the database between two
        // calls and see the effect.
        std::unique_ptr<TR_Azienda> a = azienda();
        // Each call appends another element to the same document; earlier ones stay valid and can
        // still be compared. The returned node is only a handle and must not outlive doc.
        pugi::xml_node e = doc.append_child("azienda");
        // If the load fails the element stays empty and errori is untouched, so an empty error
        // list alone does not prove that something was written.
        if (a)
            a->ScriviXML(e, opzioni, errori);
        return e;
    }

    test::AziendaCompleta codici;
    pugi::xml_document doc;
};

// The company's element is the same in every locale.
using AziendeXmlLocali = test::InOgniLocale<AziendeXml>;
// Only tests declared with TEST_P on the alias are repeated for the locales. Those declared with
// TEST_F on AziendeXml run once.
VORKAN_IN_OGNI_LOCALE(AziendeXmlLocali);

// Writes the company, compares form and order, writes it again with the offline setting on, then
// reads that second element back and merges it into the original to show that the round trip loses
// nothing.
TEST_P(AziendeXmlLocali, ColumnsInTheExchangeOrderAndForm)
{
    std::unique_ptr<TR_Azienda> a = azienda();
    ASSERT_NE(a, nullptr);
    QStringList errori;
    QStringList log;
    test::GrigliaDiProva griglia;
    OpzioniScritturaXML opzioni;
    // The options hold plain pointers to the log and the grid, so both have to outlive the write.
    opzioni.log = &log;
    opzioni.griglia = &griglia;
    pugi::xml_node e = doc.append_child("azienda");
    a->ScriviXML(e, opzioni, errori);
    EXPECT_TRUE(errori.isEmpty()) << errori.join(u'\n').toStdString();
    // Equality of the whole list also shows that nothing extra is there: no sites, no sub-records
    // and no change stamp with these options.
    EXPECT_EQ(test::FigliXML(e), kColonneAzienda);
    EXPECT_EQ(Testo(e, "codice"), u"1"_qs);
    EXPECT_EQ(Testo(e, "nome"), u"ACME Meccanica Srl"_qs);
    // Every date dd/mm/yyyy, those the old writer handed over as date values too.
    for (const auto &[figlio, data] :
         {std::pair{"dataIns", a->GetDAT_INS()}, std::pair{"dataUltSop", a->GetDAT_ULT_SOP()},
          std::pair{"dataUltVis", a->GetDAT_ULT_VIS()}, std::pair{"dataUltScaSop", a->GetDAT_ULT_SCA_SOP()},
          std::pair{"dataRSL", a->GetDAT_RSL()}})
        EXPECT_EQ(Testo(e, figlio), data.toString(u"dd/MM/yyyy"_qs)) << figlio;
    // The fixture cleared this date. A missing date is written as 30/12/1899, not as an empty
    // element, and reading turns it back into an invalid date.
    EXPECT_EQ(Testo(e, "respDatNas"), u"30/12/1899"_qs);
    EXPECT_EQ(Testo(e, "attiva"), u"S"_qs);
    EXPECT_EQ(Testo(e, "lavMin"), QString::number(a->GetLAV_MIN()));
    EXPECT_EQ(Testo(e, "tipoOstrel"), ConvertiRuoloMedicoInCodice(a->GetTP_MDL1()));
    // The expected value above comes from the same kind of conversion as the written one, so two
    // empty strings would match. This line rules that out.
    EXPECT_FALSE(Testo(e, "tipoOstrel").isEmpty());
    EXPECT_EQ(Testo(e, "firmaOstrel1"), a->GetFR_MDL1() ? u"S"_qs : u"N"_qs);
    EXPECT_EQ(Testo(e, "dvr"), ConvertiTriStatoInSN(a->GetDVR()));
    EXPECT_EQ(Testo(e, "cicloLav"), u"Taglio laser\nSaldatura a filo"_qs);
    EXPECT_EQ(log, QStringList{u"Azienda ACME Meccanica Srl esportazione => OK"_qs});
    // The grid shows two entries for one outcome because the row was not kept: the result itself
    // and then the end of the row.
    EXPECT_EQ(griglia.righe, (QStringList{u"esito Azienda ACME Meccanica Srl esportazione OK"_qs, u"riga"_qs}));

    // On the portable copy the change stamp follows.
    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET OFFLINE = 'S'"_qs);
    // The record was loaded before the setting changed and is not reloaded, so the stamp appears
    // only because the writer looks at the setting when it writes. The default options passed here
    // have no log and no grid.
    pugi::xml_node portatile = doc.append_child("azienda");
    a->ScriviXML(portatile, {}, errori);
    const QStringList nomi = test::FigliXML(portatile);
    // The 77 usual columns plus the two of the stamp. The check stops the test on failure, since
    // the slices below rely on this size.
    ASSERT_EQ(nomi.size(), 79);
    EXPECT_EQ(nomi.mid(0, 77), kColonneAzienda);
    EXPECT_EQ(nomi.mid(77), (QStringList{u"lastModifiedOffLine"_qs, u"lastModifiedOffLineHour"_qs}));
    EXPECT_EQ(Testo(portatile, "lastModifiedOffLine"), u"30/12/1899"_qs);

    // Read back: the same values, a new company to be numbered.
    const std::unique_ptr<TR_Azienda> letta = TR_Azienda::LeggiXML(portatile, false, db());
    // With false as second argument the code in the element is dropped and stays 0, ready for a
    // new number. With true, in the check after next, the code 1 is taken from the file.
    EXPECT_EQ(letta->GetStato(), tstrInsert);
    EXPECT_EQ(letta->GetCOD_AZI(), 0);
    EXPECT_EQ(TR_Azienda::LeggiXML(portatile, true, db())->GetCOD_AZI(), 1);
    EXPECT_FALSE(letta->GetDNA_RAP().isValid());
    EXPECT_FALSE(letta->GetLAST_MODIFIED().isValid());
    QStringList differenze;
    // The result 1 means that no merged column differs. The log is passed so that a failure lists
    // the columns that did.
    EXPECT_EQ(TR_Azienda::ConfrontaImportazione(*a, *letta, &differenze), 1) << differenze.join(u'\n').toStdString();
    // The merge does not look at the name, so its round trip needs a check of its own.
    EXPECT_EQ(letta->GetNOM_AZI(), a->GetNOM_AZI());
    // The health-authority code is not among the exchanged columns, so a company that was read has
    // 0 there.
    EXPECT_EQ(letta->GetCOD_ASL(), 0);
}

TEST_F(AziendeXml, SelectedSitesAndActivePersons)
{
    (void)test::SitoDellAzienda(db(), codici.azienda, u"Deposito"_qs, u"RIMINI"_qs);
    // The extra site saved above is left out of the selection below. Its name also sorts before
    // the other two, which makes it the first one when no selection is given.
    QStringList errori;
    OpzioniScritturaXML opzioni;
    opzioni.conStabilimenti = true;
    // Given as Sede, Magazzino but expected as Magazzino, Sede: the selection decides which sites
    // are written, not their order.
    opzioni.stabilimenti = {codici.sede, codici.magazzino};
    pugi::xml_node e = scrivi(opzioni, errori);
    EXPECT_TRUE(errori.isEmpty()) << errori.join(u'\n').toStdString();
    // The offline setting is not switched on in this test, so position 77 directly follows the
    // ordinary columns with no stamp in between.
    EXPECT_EQ(test::FigliXML(e).mid(77), QStringList{u"stabilimenti"_qs});
    QStringList siti;
    for (pugi::xml_node s : e.child("stabilimenti").children("stabilimento"))
        siti << Testo(s, "desStab");
    EXPECT_EQ(siti, (QStringList{u"Magazzino"_qs, u"Sede"_qs}));
    // Departments only when asked.
    EXPECT_FALSE(e.child("stabilimenti").child("stabilimento").child("reparti"));

    // A selection that matches nothing still writes the enclosing element, but empty. This differs
    // from an empty selection, which stands for all sites and is tried next.
    opzioni.stabilimenti = {99998, 99999};
    pugi::xml_node nessuno = scrivi(opzioni, errori);
    // Checked first because pugixml returns a null child for a null node as well: without this,
    // the next line would also pass if the element were missing.
    ASSERT_TRUE(nessuno.child("stabilimenti"));
    EXPECT_FALSE(nessuno.child("stabilimenti").first_child());

    // Every site, by name; then the sub-records, persons only when active.
    opzioni.stabilimenti.clear();
    // Sub-records are an option of their own and are written directly under the company, next to
    // the sites and not inside them.
    opzioni.conSottoRecord = true;
    pugi::xml_node tutto = scrivi(opzioni, errori);
    EXPECT_TRUE(errori.isEmpty()) << errori.join(u'\n').toStdString();
    // The fixture has two persons, but one "persona" is expected, because the inactive one is
    // skipped.
    EXPECT_EQ(test::FigliXML(tutto).mid(77),
              (QStringList{u"stabilimenti"_qs, u"sopralluogo"_qs, u"prezziario"_qs, u"servizio"_qs,
                           u"numeroDipendenti"_qs, u"fattura"_qs, u"persona"_qs}));
    // The two sites of the fixture and the one added at the start of this test.
    EXPECT_EQ(test::FigliXML(tutto.child("stabilimenti")).size(), 3);
    EXPECT_EQ(Testo(tutto.child("stabilimenti").first_child(), "desStab"), u"Deposito"_qs);
    EXPECT_EQ(Testo(tutto.child("persona"), "nome"), u"Mario Verdi"_qs);

    // Sub-records without sites.
    opzioni.conStabilimenti = false;
    // The first name after the columns is that of a sub-record, so no element for the sites was
    // written, not even an empty one.
    EXPECT_EQ(test::FigliXML(scrivi(opzioni, errori)).mid(77).first(), u"sopralluogo"_qs);
}

TEST_F(AziendeXml, AFailureIsReportedAndWhatWasWrittenStays)
{
    // Invoices that cannot be read.
    t.Esegui(u"ALTER TABLE AZ_FATT ADD GUASTO COMPUTED BY (CAST('x' AS INTEGER))"_qs);
    // The column added above is computed when it is read, and its cast of 'x' to a number fails,
    // so the error arises while invoices are fetched. The list starts with an older message to
    // show that the writer appends and does not clear it.
    QStringList errori{u"errore di prima"_qs};
    QStringList log;
    OpzioniScritturaXML opzioni;
    opzioni.conSottoRecord = true;
    opzioni.log = &log;
    pugi::xml_node e = scrivi(opzioni, errori);
    // One old message and one new one: a single failure gives a single entry.
    ASSERT_EQ(errori.size(), 2);
    EXPECT_EQ(errori.first(), u"errore di prima"_qs);
    EXPECT_TRUE(errori.last().startsWith(u"Azienda \"ACME Meccanica Srl\" occorso il seguente errore: "_qs))
        << errori.last().toStdString();
    // The prefix checked above has 57 characters, so more than 60 means that some text about the
    // cause follows it.
    EXPECT_GT(errori.last().size(), 60);
    // The writer stops at the invoices. Persons come after them in the order of writing, so they
    // are missing too, although their table is intact.
    EXPECT_EQ(test::FigliXML(e).mid(77),
              (QStringList{u"sopralluogo"_qs, u"prezziario"_qs, u"servizio"_qs, u"numeroDipendenti"_qs}));
    // The log still reports the company as exported. A caller learns of the failed sub-records
    // from errori and not from here.
    EXPECT_EQ(log, QStringList{u"Azienda ACME Meccanica Srl esportazione => OK"_qs});
}

TEST_F(AziendeXml, ReadingTakesWhatItCan)
{
    // Each row sets one child and tests one property of the result. A bad number gives 0, and a
    // text too long for the province is cut, "Rimini" becoming "Ri". The insertion date falls back
    // to today when empty or 30/12/1899, but stays invalid for an impossible day such as
    // 31/02/2020.
    const struct {
        const char *figlio;
        const char *testo;
        // The predicate receives the company that was read, so rows for numbers, dates, flags and
        // texts can share one table. The flag is case-sensitive: "s" does not count as "S".
        std::function<bool(const TR_Azienda &)> atteso;
    } casi[] = {
        {"codice", "12", [](const auto &a) { return a.GetCOD_AZI() == 12; }},
        {"codice", "dodici", [](const auto &a) { return a.GetCOD_AZI() == 0; }},
        {"dataIns", "", [](const auto &a) { return a.GetDAT_INS() == QDate::currentDate(); }},
        {"dataIns", "30/12/1899", [](const auto &a) { return a.GetDAT_INS() == QDate::currentDate(); }},
        {"dataIns", "31/02/2020", [](const auto &a) { return !a.GetDAT_INS().isValid(); }},
        {"dataIns", "2020-02-03", [](const auto &a) { return a.GetDAT_INS() == QDate(2020, 2, 3); }},
        {"respDatNas", "30/12/1899", [](const auto &a) { return !a.GetDNA_RAP().isValid(); }},
        {"respDatNas", "03/02/1970", [](const auto &a) { return a.GetDNA_RAP() == QDate(1970, 2, 3); }},
        {"lavMin", "tre", [](const auto &a) { return a.GetLAV_MIN() == 0; }},
        {"attiva", "s", [](const auto &a) { return !a.GetATTIVA(); }},
        {"tipoOstrel", "X", [](const auto &a) { return a.GetTP_MDL1() == 0; }},
        {"tipoOstrel", "O", [](const auto &a) { return a.GetTP_MDL1() != 0; }},
        {"sedeProv", "Rimini", [](const auto &a) { return a.GetPRO_LEG() == u"Ri"_qs; }},
        {"lastModifiedOffLine", "07/08/2024", [](const auto &a) { return a.GetLAST_MODIFIED() == QDate(2024, 8, 7); }},
        {"lastModifiedOffLineHour", "10:11:12:130",
         [](const auto &a) { return a.GetLAST_MODIFIED_HOUR() == u"10:11:12:130"_qs; }},
    };
    for (const auto &c : casi) {
        // The trace names child and text, as in "codice=dodici", because a failed predicate by
        // itself would only say false.
        SCOPED_TRACE(std::string(c.figlio) + "=" + c.testo);
        // A new element for each case keeps the cases apart: the company read has just this one
        // child, and its other columns take their defaults.
        pugi::xml_node e = doc.append_child("azienda");
        e.append_child(c.figlio).text().set(c.testo);
        // The record lives until the end of the full expression, long enough for the predicate to
        // use it. The second argument is true so that the "codice" rows can see the code from the
        // file.
        EXPECT_TRUE(c.atteso(*TR_Azienda::LeggiXML(e, true, db())));
    }
    // Nothing given: a new active company with no code, no stamp.
    const std::unique_ptr<TR_Azienda> vuota = TR_Azienda::LeggiXML(doc.append_child("azienda"), true, db());
    // The same call keeps a code when there is one, so 0 here is the result of a missing "codice".
    EXPECT_EQ(vuota->GetCOD_AZI(), 0);
    EXPECT_FALSE(vuota->GetLAST_MODIFIED().isValid());
    EXPECT_TRUE(vuota->GetLAST_MODIFIED_HOUR().isEmpty());
    EXPECT_TRUE(vuota->GetNOM_AZI().isEmpty());
}

TEST_F(AziendeXml, ReadKeepingTheCodesIntoAnotherArchive)
{
    // The importer that keeps the codes inserts them as they came: the key triggers give a
    // code only to a row that has none.
    QStringList errori;
    OpzioniScritturaXML opzioni;
    // Both options are needed: the sites bring the "stabilimento" elements, and conReparti puts
    // the departments inside them.
    opzioni.conStabilimenti = true;
    opzioni.conReparti = true;
    pugi::xml_node e = scrivi(opzioni, errori);
    ASSERT_TRUE(errori.isEmpty()) << errori.join(u'\n').toStdString();
    // A second, separate database. It is declared before the records that use it, so it is still
    // there when they are destroyed.
    test::ArchivioDiTest altro;
    Database *db2 = &altro.db();
    const std::unique_ptr<TR_Azienda> a = TR_Azienda::LeggiXML(e, true, db2);
    // Saved from the top down: the company first, as its code is then passed to the site and to
    // the department.
    VORKAN_ASSERT_OK(SalvaRecord(a.get(), true, false), a);
    EXPECT_EQ(a->GetCOD_AZI(), codici.azienda);
    // The first site in the element is Magazzino, since sites are written by name. That is why the
    // checks below expect its code and not that of Sede.
    pugi::xml_node sito = e.child("stabilimenti").child("stabilimento");
    const std::unique_ptr<TR_Azi_Stabilimento> s = TR_Azi_Stabilimento::LeggiXML(sito, a->GetCOD_AZI(), db2, true);
    VORKAN_ASSERT_OK(SalvaRecord(s.get(), true, false), s);
    EXPECT_EQ(s->GetCOD_STA(), codici.magazzino);
    // Only the company's code is handed over here. The link to the site has to come from the
    // element itself, which the check of COD_STA confirms.
    const std::unique_ptr<TR_Reparto> r = TR_Reparto::LeggiXML(sito.child("reparti").child("reparto"), a->GetCOD_AZI(),
                                                               db2, true);
    VORKAN_ASSERT_OK(SalvaRecord(r.get(), true, false), r);
    EXPECT_EQ(r->GetCOD_REP(), codici.produzione);
    EXPECT_EQ(r->GetCOD_STA(), codici.magazzino);
    // The row is read back with SQL, so the link is verified in the database and not only in the
    // record held in memory.
    EXPECT_EQ(
        altro.Scalare(u"SELECT COD_STA FROM REPARTI WHERE COD_REP = "_qs + QString::number(codici.produzione)).toInt(),
        codici.magazzino);
}

// Runs a chain of merges into the same stored record. Each step starts from what the previous one
// left, so the order matters and a new step in the middle changes the ones after it.
TEST_F(AziendeXml, MergeLines)
{
    std::unique_ptr<TR_Azienda> memorizzata = azienda();
    ASSERT_NE(memorizzata, nullptr);
    // The stored notes have CR LF and the incoming ones LF; the merge must treat the two as equal.
    memorizzata->SetAZI_NOT(u"Note su\r\ndue righe"_qs);
    // These codes meet 0 in the incoming company. Zero counts as not given, so 3 and 4 must
    // survive the merge without a log line.
    memorizzata->SetCOD_ASL(3);
    memorizzata->SetCOD_SERT(4);
    TR_Azienda uguale(tstrInsert, db());
    uguale.CreaCopia(*memorizzata);
    uguale.SetAZI_NOT(u"Note su\ndue righe"_qs);
    uguale.SetCOD_ASL(0);
    uguale.SetCOD_SERT(0);
    // Name, code and change stamp differ on purpose: the merge neither reports nor copies them,
    // and the result stays 1.
    uguale.SetNOM_AZI(u"Altro nome"_qs);
    uguale.SetCOD_AZI(77);
    uguale.SetLAST_MODIFIED(QDate(2024, 1, 1));
    QStringList log;
    EXPECT_EQ(TR_Azienda::ConfrontaImportazione(*memorizzata, uguale, &log), 1);
    EXPECT_TRUE(log.isEmpty()) << log.join(u'\n').toStdString();
    EXPECT_EQ(memorizzata->GetNOM_AZI(), u"ACME Meccanica Srl"_qs);
    EXPECT_EQ(memorizzata->GetCOD_ASL(), 3);
    EXPECT_EQ(memorizzata->GetCOD_SERT(), 4);
    EXPECT_EQ(memorizzata->GetCOD_AZI(), 1);
    // Notes sent with CR LF ("&#13;&#10;" in the file) are the same notes.
    uguale.SetAZI_NOT(u"Note su\r\ndue righe"_qs);
    EXPECT_EQ(TR_Azienda::ConfrontaImportazione(*memorizzata, uguale, &log), 1);
    EXPECT_TRUE(log.isEmpty()) << log.join(u'\n').toStdString();
    // Back to plain LF, because the next incoming company is copied from this one.
    uguale.SetAZI_NOT(u"Note su\ndue righe"_qs);

    // A copy with one flag inverted isolates a single difference: the result is 2, there is
    // exactly one line, and the stored record takes the new flag.
    TR_Azienda firma(tstrInsert, db());
    firma.CreaCopia(uguale);
    firma.SetFR_MDL3(!memorizzata->GetFR_MDL3());
    EXPECT_EQ(TR_Azienda::ConfrontaImportazione(*memorizzata, firma, &log), 2);
    EXPECT_EQ(log, QStringList{u"Azienda - Firma Medico del Lavoro 3 modificato"_qs});
    EXPECT_EQ(memorizzata->GetFR_MDL3(), firma.GetFR_MDL3());

    // A health-authority code that comes is taken, with its line.
    TR_Azienda asl(tstrInsert, db());
    // Copied from the company just merged, so the flag already matches and the code set below is
    // the only difference left.
    asl.CreaCopia(firma);
    asl.SetCOD_ASL(9);
    // The merge appends to the log, so it is emptied before each exact comparison.
    log.clear();
    EXPECT_EQ(TR_Azienda::ConfrontaImportazione(*memorizzata, asl, &log), 2);
    EXPECT_EQ(log, QStringList{u"Azienda - ASL modificata"_qs});
    EXPECT_EQ(memorizzata->GetCOD_ASL(), 9);
    EXPECT_EQ(memorizzata->GetCOD_SERT(), 4);

    // Every column of the exchange at once, in the merge's order; without a log the same.
    TR_Azienda tutto(tstrInsert, db());
    // A different start from the one used by the fixture makes the generated values differ from
    // those already stored.
    test::Riempimento valori{500};
    test::RiempiColonne(tutto, valori, 3);
    // Zero keeps both codes out of the merge; otherwise a line about the ASL would join the
    // expected list.
    tutto.SetCOD_ASL(0);
    tutto.SetCOD_SERT(0);
    // Flags and columns with few values could match by chance after the filling, so from here on
    // each is derived from the stored value and is sure to differ.
    tutto.SetATTIVA(!memorizzata->GetATTIVA());
    tutto.SetCON_CAR(memorizzata->GetCON_CAR() == 1 ? 2 : 1);
    // The pairs in a braced list must share one type, so the integer columns are handled here and
    // the flags in a second loop. A stored 1 becomes 2, and anything else becomes 1.
    for (auto [get, set] : {std::pair{&TR_Azienda::GetTP_MDL1, &TR_Azienda::SetTP_MDL1},
                            std::pair{&TR_Azienda::GetTP_MDL2, &TR_Azienda::SetTP_MDL2},
                            std::pair{&TR_Azienda::GetTP_MDL3, &TR_Azienda::SetTP_MDL3},
                            std::pair{&TR_Azienda::GetTP_MDL4, &TR_Azienda::SetTP_MDL4},
                            std::pair{&TR_Azienda::GetTP_MDL5, &TR_Azienda::SetTP_MDL5},
                            std::pair{&TR_Azienda::GetTIP_PAG, &TR_Azienda::SetTIP_PAG},
                            std::pair{&TR_Azienda::GetDVR, &TR_Azienda::SetDVR}})
        (tutto.*set)((memorizzata.get()->*get)() == 1 ? 2 : 1);
    for (auto [get, set] : {std::pair{&TR_Azienda::GetFR_MDL1, &TR_Azienda::SetFR_MDL1},
                            std::pair{&TR_Azienda::GetFR_MDL2, &TR_Azienda::SetFR_MDL2},
                            std::pair{&TR_Azienda::GetFR_MDL3, &TR_Azienda::SetFR_MDL3},
                            std::pair{&TR_Azienda::GetFR_MDL4, &TR_Azienda::SetFR_MDL4},
                            std::pair{&TR_Azienda::GetFR_MDL5, &TR_Azienda::SetFR_MDL5}})
        (tutto.*set)(!(memorizzata.get()->*get)());
    // Taken before the logged merge changes the stored record. Both start equal and merge the same
    // company, one without a log and one with it, so they can be compared at the end.
    TR_Azienda copia(tstrUpdate, db());
    copia.CreaCopia(*memorizzata);
    EXPECT_EQ(TR_Azienda::ConfrontaImportazione(copia, tutto, nullptr), 2);
    log.clear();
    EXPECT_EQ(TR_Azienda::ConfrontaImportazione(*memorizzata, tutto, &log), 2);
    // The lines follow the order of the exchanged columns. The list is compared as a whole, so a
    // changed order, wording or spacing fails the test.
    const QStringList attese{
        u"Azienda - Numero telefono modificato"_qs,
        u"Azienda - Fax modificato"_qs,
        u"Azienda - Data inserimento modificata"_qs,
        u"Azienda - Data ultimo sopralluogo modificata"_qs,
        u"Azienda - Data ultima visita modificato"_qs,
        u"Azienda - Email modificata"_qs,
        u"Azienda - Partita IVA modificata"_qs,
        u"Azienda - Attività modificata"_qs,
        u"Azienda - Sede Comune modificato"_qs,
        u"Azienda - Sede Provincia modificata"_qs,
        u"Azienda - Sede CAP modificato"_qs,
        u"Azienda - Sede indirizzo modificato"_qs,
        u"Azienda - Responsabile nome modificato"_qs,
        u"Azienda - Responsabile comune di nascita modificato"_qs,
        u"Azienda - Responsabile data di nascita modificata"_qs,
        u"Azienda - Responsabile indirizzo modificato"_qs,
        u"Azienda - Responsabile telefono modificato"_qs,
        u"Azienda - Responsabile cellulare modificato"_qs,
        u"Azienda - Responsabile email modificato"_qs,
        u"Azienda - Lavoro minorile modificato"_qs,
        u"Azienda - Orario di lavoro modificato"_qs,
        u"Azienda - Medico del Lavoro modificato"_qs,
        u"Azienda - Ciclo lavorazioni modificate"_qs,
        u"Azienda - Nomi PS modificato"_qs,
        u"Azienda - Data formazione PS modificata"_qs,
        u"Azienda - Data aggiornamento PS modificata"_qs,
        u"Azienda - Nomi AC modificato"_qs,
        u"Azienda - Data formazione AC modificata"_qs,
        u"Azienda - Data aggiornamento AC  modificato"_qs,
        u"Azienda - Nomi Ril Ris modificati"_qs,
        u"Azienda - Data Ril Ris modificata"_qs,
        u"Azienda - Nomi Ril Rum modificati"_qs,
        u"Azienda - Data Ril Rum modificata"_qs,
        u"Azienda - Nomi Ril Vib modificati"_qs,
        u"Azienda - Data Ril Vib modificata"_qs,
        u"Azienda - Nomi RSPP modificati"_qs,
        u"Azienda - Data RSPP modificata"_qs,
        u"Azienda - Nomi RSL modificati"_qs,
        u"Azienda - Data RSL modificata"_qs,
        u"Azienda - Annotazioni modificate"_qs,
        u"Azienda - Codice Ateco modificato"_qs,
        u"Azienda - Descrizione Ateco modificata"_qs,
        u"Azienda - Codice fiscale modificato"_qs,
        u"Azienda - Attiva modificato"_qs,
        u"Azienda - Consegnate cartelle modificato"_qs,
        u"Azienda - Codice Destinatario modificata"_qs,
        u"Azienda - PEC modificata"_qs,
        u"Azienda - Data prossima visita 1 modificata"_qs,
        u"Azienda - Data prossima visita 2 modificata"_qs,
        u"Azienda - Data prossima visita 3 modificata"_qs,
        u"Azienda - Data prossima visita 4 modificata"_qs,
        u"Azienda - Banca nome modificato"_qs,
        u"Azienda - Banca filiale modificato"_qs,
        u"Azienda - Banca IBAN modificato"_qs,
        u"Azienda - Tipo Medico del Lavoro 1 modificato"_qs,
        u"Azienda - Firma Medico del Lavoro 1 modificato"_qs,
        u"Azienda - Nome Medico del Lavoro 2 modificato"_qs,
        u"Azienda - Tipo Medico del Lavoro 2 modificato"_qs,
        u"Azienda - Firma Medico del Lavoro 2 modificato"_qs,
        u"Azienda - Nome Medico del Lavoro 3 modificato"_qs,
        u"Azienda - Tipo Medico del Lavoro 3 modificato"_qs,
        u"Azienda - Firma Medico del Lavoro 3 modificato"_qs,
        u"Azienda - Nome Medico del Lavoro 4 modificato"_qs,
        u"Azienda - Tipo Medico del Lavoro 4 modificato"_qs,
        u"Azienda - Firma Medico del Lavoro 4 modificato"_qs,
        u"Azienda - Nome Medico del Lavoro 5 modificato"_qs,
        u"Azienda - Tipo Medico del Lavoro 5 modificato"_qs,
        u"Azienda - Firma Medico del Lavoro 5 modificato"_qs,
        u"Azienda - Referente modificato"_qs,
        u"Azienda - Nr. Dip. Attivi modificato"_qs,
        u"Azienda - Tipo pagamento emissione modificato"_qs,
        u"Azienda - Abi modificato"_qs,
        u"Azienda - Cab modificato"_qs,
        u"Azienda - DVR modificato"_qs,
        u"Azienda - Data ultima scadenza sopralluogo modificata"_qs,
    };
    EXPECT_EQ(log, attese);
    // That is the 77 exchanged columns less "codice" and "nome", which the merge leaves alone.
    EXPECT_EQ(log.size(), 75);
    EXPECT_EQ(memorizzata->GetPEC(), tutto.GetPEC());
    // Even when everything else is replaced, the stored company keeps its name.
    EXPECT_EQ(memorizzata->GetNOM_AZI(), u"ACME Meccanica Srl"_qs);
    // The stored company took every value: copied without a log it is the same.
    EXPECT_EQ(TR_Azienda::ConfrontaImportazione(copia, *memorizzata, nullptr), 1);
}

} // namespace
