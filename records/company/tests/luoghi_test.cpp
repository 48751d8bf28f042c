/*
 * Checks the lists and records of municipalities, provinces and countries against the lists in the
 * template database. A filter is loaded into a list, its current record is read or changed and
 * saved through SalvaRecord, and the stored result is read with plain SQL, independently of the
 * classes under test. Municipalities and provinces refuse to be inserted, while a new country
 * takes its code from a generator. Records remember the key they were loaded with, which lets a
 * save change the key itself.
 */
#include "records/company/luoghi.h"
#include "records/company/tests/provaaziende.h"
#include "tests/support/attese.h"
#include "tests/support/salvataggioditest.h"

#include <algorithm>
#include <functional>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

using Luoghi = test::ProvaSuArchivio;

// Loads the one row of the filter, sets it back to new and saves it with its own key:
// what the save answered.
template<class L, class F> QString Reinserisci(Database *db, const F &filtro)
{
    L lista(db);
    // The last argument demands a single match, so a filter that finds no row or several ends here
    // with a text that equals none of the expected messages.
    if (!lista.Carica(filtro, {}, true))
        return u"non caricato"_qs;
    auto *r = lista.GetCorrente();
    r->SetStato(tstrInsert);
    // With true as second argument the save keeps the record's own key. The error text is handed
    // back so that the caller can compare the reason and not just the failure.
    return SalvaRecord(r, true, false) ? u"inserito"_qs : r->GetUltimoErrore();
}

TEST_F(Luoghi, MunicipalitiesAndProvincesAreNeverInserted)
{
    TFiltroComune comune;
    comune.SetCOD_BEL(u"D019"_qs);
    TFiltroProvincia provincia;
    provincia.SetCodice(108);
    const struct {
        const char *nome;
        QString tabella;
        // There are two ways to a new record: constructing it with tstrInsert, which throws, and
        // setting a loaded one back to tstrInsert, which only fails when it is saved.
        std::function<void()> nuovo;
        std::function<QString()> reinserisci;
        QString messaggio;
    } casi[] = {
        {"municipality", u"COMUNI"_qs, [this] { TR_Comune c(tstrInsert, db()); },
         [&] { return Reinserisci<TRL_Comune>(db(), comune); }, u"Non è possibile inserire Comuni."_qs},
        {"province", u"PROVINCE"_qs, [this] { TR_Provincia p(tstrInsert, db()); },
         [&] { return Reinserisci<TRL_Provincia>(db(), provincia); }, u"Non è possibile inserire Province."_qs},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        const qint64 righe = t.Conta(c.tabella);
        try {
            c.nuovo();
            // Reached only when the constructor did not throw. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "made new";
        } catch (const ErroreInserimentoRifiutato &e) {
            EXPECT_EQ(e.messaggio(), c.messaggio);
        }
        // A loaded row set back to new is refused by its field list.
        EXPECT_EQ(c.reinserisci(), c.messaggio);
        // Neither attempt may leave a row behind.
        EXPECT_EQ(t.Conta(c.tabella), righe);
    }
}

TEST_F(Luoghi, ExactLookupsOfTheTaxCodeAndTheirMisses)
{
    // CORNATE D'ADDA is 108/53, D019; GERMANIA is 13, Z112, in the template's lists.
    const auto comune = [this](const std::function<void(TFiltroComune &)> &imposta, bool unico) {
        // The name is read only after a successful load; on a miss the pair carries an empty
        // string, which is what the table of cases expects beside false.
        TFiltroComune f;
        imposta(f);
        TRL_Comune lista(db());
        const bool ok = lista.Carica(f, {}, unico);
        return std::pair(ok, ok ? lista.GetCorrente()->GetDESCRIZ() : QString());
    };
    const auto nazione = [this](const std::function<void(TFiltroNazione &)> &imposta) {
        TFiltroNazione f;
        imposta(f);
        TRL_Nazione lista(db());
        const bool ok = lista.Carica(f, {}, true);
        return std::pair(ok, ok ? lista.GetCorrente()->GetDESCRIZ() : QString());
    };
    // Picks a name held by at least two rows, for the pair of cases that differ only in the flag:
    // asking for one row fails, asking for any succeeds.
    const QString doppio =
        t.Scalare(u"SELECT FIRST 1 DESCRIZ FROM COMUNI GROUP BY DESCRIZ HAVING COUNT(*) > 1"_qs).toString();
    // Without such a name both of those cases would filter on an empty description and prove
    // nothing.
    ASSERT_FALSE(doppio.isEmpty()) << "the template has municipalities sharing a name";
    const struct {
        const char *nome;
        std::function<std::pair<bool, QString>()> cerca;
        bool trovato;
        QString descrizione;
    } casi[] = {
        {"name with an apostrophe",
         [&] { return comune([](auto &f) { f.SetDescrizione(u"CORNATE D'ADDA"_qs); }, true); }, true,
         u"CORNATE D'ADDA"_qs},
        {"the name is matched whole",
         [&] { return comune([](auto &f) { f.SetDescrizione(u"CORNATE D'ADD"_qs); }, false); },
         false,
         {}},
        {"cadastral code", [&] { return comune([](auto &f) { f.SetCOD_BEL(u"D019"_qs); }, true); }, true,
         u"CORNATE D'ADDA"_qs},
        {"ISTAT code", [&] { return comune([](auto &f) { f.SetCOD_IST(u"0108053"_qs); }, true); }, true,
         u"CORNATE D'ADDA"_qs},
        {"unknown cadastral code", [&] { return comune([](auto &f) { f.SetCOD_BEL(u"Z999"_qs); }, true); }, false, {}},
        {"two of the name, one asked",
         [&] { return comune([&](auto &f) { f.SetDescrizione(doppio); }, true); },
         false,
         {}},
        {"two of the name, any asked", [&] { return comune([&](auto &f) { f.SetDescrizione(doppio); }, false); }, true,
         doppio},
        // The municipality filter's code criterion is no criterion of COMUNI.
        {"code of a municipality ignored", [&] { return comune([](auto &f) { f.SetCodice(53); }, true); }, false, {}},
        {"country by cadastral code", [&] { return nazione([](auto &f) { f.SetCOD_BEL(u"Z112"_qs); }); }, true,
         u"GERMANIA"_qs},
        {"country by code", [&] { return nazione([](auto &f) { f.SetCodice(13); }); }, true, u"GERMANIA"_qs},
        {"country by name start", [&] { return nazione([](auto &f) { f.SetInizioNome(u"GERMAN"_qs); }); }, true,
         u"GERMANIA"_qs},
        {"country criteria together",
         [&] {
             // Z112 belongs to GERMANIA, so no row has both this code and the name FRANCIA.
             return nazione([](auto &f) {
                 f.SetCOD_BEL(u"Z112"_qs);
                 f.SetDescrizione(u"FRANCIA"_qs);
             });
         },
         false,
         {}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        const auto [trovato, descrizione] = c.cerca();
        EXPECT_EQ(trovato, c.trovato);
        EXPECT_EQ(descrizione, c.descrizione);
    }
}

TEST_F(Luoghi, NameStartFindsEveryMunicipalityInNameOrder)
{
    TFiltroComune f;
    f.SetInizioNome(u"SAN"_qs);
    TRL_Comune lista(db());
    // No order is given, yet the names are expected sorted below: the name is the list's own
    // default order.
    ASSERT_TRUE(lista.Carica(f, {}, false));
    // The plain count shows that no match is lost, which checking the loaded names alone could not
    // tell.
    EXPECT_EQ(lista.Conta(), t.Scalare(u"SELECT COUNT(*) FROM COMUNI WHERE DESCRIZ STARTING WITH 'SAN'"_qs).toInt());
    QStringList nomi;
    for (int i = 0; i < lista.Conta(); ++i)
        nomi << lista.Elemento(i)->GetDESCRIZ();
    EXPECT_TRUE(std::all_of(nomi.begin(), nomi.end(), [](const QString &n) { return n.startsWith(u"SAN"_qs); }));
    // QString compares by character code, without regard to language, so the database has to sort
    // these names the same way.
    EXPECT_TRUE(std::is_sorted(nomi.begin(), nomi.end()));
    EXPECT_TRUE(nomi.contains(u"SANT'AGATA FELTRIA"_qs));
    // Another order is taken as given.
    ASSERT_TRUE(lista.Carica(f, u"DESCRIZ DESC"_qs, false));
    // After a load the current record is the first one, and descending order puts the last of the
    // ascending names there.
    EXPECT_EQ(lista.GetCorrente()->GetDESCRIZ(), nomi.last());
}

TEST_F(Luoghi, MunicipalityUpdateMovesTheLoadedRow)
{
    const qint64 righe = t.Conta(u"COMUNI"_qs);
    TFiltroComune f;
    f.SetCOD_BEL(u"D019"_qs);
    TRL_Comune lista(db());
    ASSERT_TRUE(lista.Carica(f, {}, true));
    TR_Comune *c = lista.GetCorrente();
    ASSERT_EQ(c->GetCOD_PRV(), 108);
    ASSERT_EQ(c->GetCOD_COM(), 53);
    // Both key columns change. The save must still look for the row under 108/53, the values it
    // was loaded with; searching for 900/7 would find nothing to update.
    c->SetCOD_PRV(900);
    c->SetCOD_COM(7);
    c->SetCAP(u"208721"_qs); // cut to 5
    VORKAN_ASSERT_OK(SalvaRecord(c, false, false), c);
    // An unchanged count, together with the old key being gone, shows that the row was moved and
    // not copied.
    EXPECT_EQ(t.Conta(u"COMUNI"_qs), righe);
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM COMUNI WHERE COD_PRV = 108 AND COD_COM = 53"_qs).toInt(), 0);
    EXPECT_EQ(t.Scalare(u"SELECT DESCRIZ || '/' || CAP FROM COMUNI WHERE COD_PRV = 900 AND COD_COM = 7"_qs).toString(),
              u"CORNATE D'ADDA/20872"_qs);
}

TEST_F(Luoghi, ProvinceOfAMunicipalityFollowsItsCode)
{
    const QString attesa = t.Scalare(u"SELECT DESCRIZ || '/' || SIGLA FROM PROVINCE WHERE COD_PRV = 108"_qs).toString();
    ASSERT_FALSE(attesa.isEmpty());
    TFiltroComune f;
    f.SetCOD_BEL(u"D019"_qs);
    TRL_Comune lista(db());
    ASSERT_TRUE(lista.Carica(f, {}, true));
    TR_Comune *c = lista.GetCorrente();
    // The province is looked up from the municipality's current COD_PRV, so it follows a change of
    // that code even before any save.
    TR_Provincia *p = c->GetProvincia();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetDESCRIZ() + u'/' + p->GetSIGLA(), attesa);
    EXPECT_EQ(p->GetCOD_PRV(), 108);
    EXPECT_EQ(p->ValoreChiave(u"COD_PRV"_qs).toInt(), 108);
    EXPECT_EQ(p->GetStato(), tstrUpdate);

    // An unknown code: the same object, emptied.
    c->SetCOD_PRV(9999);
    // The pointer taken earlier stays valid but its content changes with the code: whoever needs
    // the old province must copy its values before asking again.
    EXPECT_EQ(c->GetProvincia(), p);
    EXPECT_EQ(p->GetCOD_PRV(), 0);
    EXPECT_TRUE(p->GetDESCRIZ().isEmpty());
    EXPECT_TRUE(p->GetSIGLA().isEmpty());
    c->SetCOD_PRV(108);
    // The emptied object is filled again once the code is known.
    ASSERT_EQ(c->GetProvincia(), p);
    EXPECT_EQ(p->GetDESCRIZ() + u'/' + p->GetSIGLA(), attesa);
}

TEST_F(Luoghi, ThreeLetterCountryCodeReadsAndSavesAsTwo)
{
    TFiltroNazione f;
    f.SetDescrizione(u"SERBIA"_qs);
    TRL_Nazione lista(db());
    ASSERT_TRUE(lista.Carica(f, {}, true));
    TR_Nazione *n = lista.GetCorrente();
    EXPECT_EQ(n->GetSIGLA(), u"SR"_qs);
    // Only the citizenship is changed, yet the save leaves the two-letter SIGLA in the table.
    n->SetDES_CIT(u"SERBA"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(n, false, false), n);
    EXPECT_EQ(t.Scalare(u"SELECT SIGLA FROM NAZIONI WHERE DESCRIZ = 'SERBIA'"_qs).toString(), u"SR"_qs);
    n->SetSIGLA(u"SRB"_qs);
    // The setter cuts as well: SRB becomes SR.
    EXPECT_EQ(n->GetSIGLA(), u"SR"_qs);
}

TEST_F(Luoghi, CountryCodesComeFromTheGenerator)
{
    // The whole round trip: insert with the key read back, load, update, delete.
    test::ProvaSalvataggio(test::CasoDi<TR_Nazione, TRL_Nazione>(
                               "TR_Nazione", u"NAZIONI"_qs,
                               [](TR_Nazione &n) {
                                   test::Riempimento v;
                                   test::RiempiColonne(n, v);
                               },
                               [](TR_Nazione &n) { n.SetDES_CIT(u"KOSOVARA"_qs); },
                               [](TRL_Nazione &l, const TR_Nazione &n) {
                                   TFiltroNazione f;
                                   // The record is found again by the code it holds after the
                                   // insert, so this also depends on the generated key being read
                                   // back.
                                   f.SetCodice(n.GetCOD_NAZ());
                                   return l.Carica(f, {}, true);
                               }),
                           t, db());

    // An increment of 0 reads the generator without advancing it. It is read after the round trip
    // above, whose insert may already have drawn a number.
    const qint64 generatore = t.Scalare(u"SELECT GEN_ID(GEN_NAZIONI, 0) FROM RDB$DATABASE"_qs).toInt64();
    TR_Nazione nuova(tstrInsert, db());
    nuova.SetDESCRIZ(u"KOSOVO"_qs);
    nuova.SetCOD_BEL(u"Z160"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(&nuova, false, false), nuova);
    // The save writes the drawn code into the field and into the stored key and turns the record
    // to tstrUpdate, so a further save would address this same row.
    EXPECT_EQ(nuova.GetCOD_NAZ(), generatore + 1);
    EXPECT_EQ(nuova.ValoreChiave(u"COD_NAZ"_qs).toInt64(), generatore + 1);
    EXPECT_EQ(nuova.GetStato(), tstrUpdate);

    // With the key kept the record's own code is written and the generator left alone.
    TR_Nazione propria(tstrInsert, db());
    // SalvaRecord gets true as second argument below, so 900 goes into the table as it is.
    propria.SetCOD_NAZ(900);
    propria.SetDESCRIZ(u"ATLANTIDE"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(&propria, true, false), propria);
    EXPECT_EQ(t.Scalare(u"SELECT DESCRIZ FROM NAZIONI WHERE COD_NAZ = 900"_qs).toString(), u"ATLANTIDE"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT GEN_ID(GEN_NAZIONI, 0) FROM RDB$DATABASE"_qs).toInt64(), generatore + 1);
}

} // namespace
