/*
 * Exercises the six kinds of row that hang from a visit (risks, protections, health programme
 * items, vaccinations, previous jobs, occupational diseases) against a test database. The
 * fixture's builders make filled records for the merge and XML tests, while the tests of keys,
 * deletes and finders insert their rows with plain SQL and then go through the list classes.
 * Template helpers hold the steps shared by several record types, and small case tables supply
 * what differs. Results are checked in two places, on the object in memory and with a direct count
 * or select, so that a write reported as good but stored wrongly still shows.
 */
#include "records/employee_visit/vis_sottorecord.h"

#include "core/base/date.h"
#include "core/db/contoistruzioni.h"
#include "records/company/colonnexml.h"
#include "records/employee_visit/tests/dipendentivisiteditest.h"
#include "tests/support/attese.h"
#include "tests/support/localediprova.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;
using test::Figli;
using test::PerVisita;

namespace {

// Entries of the kinds the fixture leaves out.
const QString kVociSottoRecord = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9300, 'MEZZI PROTEZIONE', 1, 'CUFFIE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9301, 'SCADENZE', 2, 'BIENNALE', 'S');
)SQL"_qs;

// Fixture of all the tests here, plain and per locale. The six builders share one signature, a
// line ending in and a record out, so that ProvaConfronto can call each of them alike; those whose
// record has no multi-line text ignore the argument. They all use visit 5 of company 1, the pair
// the lists and finders below ask for.
class VisSottoRecord : public test::DipendentiVisiteTest
{
protected:
    // Code 1 of MEZZI PROTEZIONE is what Protezione() points to: the XML test expects it to be
    // written as CUFFIE. Code 2 of SCADENZE is the second periodicity that the programme tests
    // move an item to.
    void SetUp() override { t.Esegui(kVociSottoRecord); }

    // Records of visit 5 of company 1 with a value in every column, the lines of their
    // texts ended by `acapo` (stored rows CR LF, the exchange's LF).
    std::unique_ptr<TR_Vis_Rischio> Rischio(const QString &acapo = u"\r\n"_qs)
    {
        // The builders give records in the update state, as if read from the archive, though no
        // such row is stored. The tests that use them compare or export them; what gets saved is
        // the copy read back from XML, which is in the insert state.
        auto r = std::make_unique<TR_Vis_Rischio>(tstrUpdate, db());
        r->SetCOD_VIS(5);
        r->SetCOD_AZI(1);
        r->SetCOD_RIS(8);
        r->SetUMI_RIS(test::kUnitaDecibel);
        r->SetVAL_RIS(u"85"_qs);
        r->SetUMI_TEM(test::kUnitaOre);
        r->SetVAL_TEM(6);
        r->SetNOT_RIS(u"cuffie"_qs + acapo + u"sempre"_qs);
        // NON_IDO is left at its initial value, which the XML test expects as N and the merge test
        // turns to true to get its line.
        r->SetIDO_PRZ(true);
        return r;
    }
    std::unique_ptr<TR_Vis_Protezione> Protezione(const QString & = {})
    {
        auto r = std::make_unique<TR_Vis_Protezione>(tstrUpdate, db());
        r->SetCOD_VIS(5);
        r->SetCOD_AZI(1);
        // Company, visit and protection code are all this record carries, so its merge cases can
        // only give "same" or "another row".
        r->SetCOD_PRO(1);
        return r;
    }
    std::unique_ptr<TR_Vis_Prg_Srv_San> Programma(const QString & = {})
    {
        auto r = std::make_unique<TR_Vis_Prg_Srv_San>(tstrUpdate, db());
        r->SetCOD_VIS(5);
        r->SetCOD_AZI(1);
        // With exam and periodicity both set, the merge test can change either one: another exam
        // is another row, another periodicity of the same exam is a change.
        r->SetCOD_ESA(test::kEsameAudiometria);
        r->SetCOD_SCA(1);
        return r;
    }
    std::unique_ptr<TR_Vis_Vaccinazione> Vaccinazione(const QString &acapo = u"\r\n"_qs)
    {
        auto r = std::make_unique<TR_Vis_Vaccinazione>(tstrUpdate, db());
        r->SetCOD_VIS(5);
        r->SetCOD_AZI(1);
        r->SetCOD_VAC(1);
        r->SetDAT_VAC(QDate(2023, 5, 1));
        r->SetPER_VAC(u"richiamo"_qs);
        r->SetNOT_VAC(u"braccio"_qs + acapo + u"sinistro"_qs);
        // A manual expiry. It wins over the vaccine's rules, so the records from this builder
        // don't depend on the rule tables.
        r->SetDAT_SCA(QDate(2033, 5, 1));
        r->SetFATTUR(true);
        r->SetNUM_FAT(u"12/A"_qs);
        r->SetANN_FAT(2023);
        return r;
    }
    std::unique_ptr<TR_Vis_Lav_Prec> LavoroPrecedente(const QString &acapo = u"\r\n"_qs)
    {
        auto r = std::make_unique<TR_Vis_Lav_Prec>(tstrUpdate, db());
        r->SetCOD_VIS(5);
        r->SetCOD_AZI(1);
        r->SetDAT_INI(QDate(1990, 1, 1));
        r->SetDAT_FIN(QDate(1995, 12, 31));
        r->SetPERIODO(u"anni novanta"_qs);
        r->SetAZIENDA(u"Cantiere Navale"_qs);
        // The role's code does not travel in the XML, only its description does; the round trip
        // has to leave this column out of its comparison.
        r->SetCOD_MAN(1);
        r->SetMAN_DES(u"saldatore"_qs);
        r->SetRISCHI(u"fumi"_qs + acapo + u"rumore"_qs);
        r->SetREPARTO(u"scafi"_qs);
        r->SetCONTRATTO(u"tempo pieno"_qs);
        r->SetDESCRIZ(u"saldatura"_qs + acapo + u"a filo"_qs);
        return r;
    }
    std::unique_ptr<TR_Vis_Mal_Pro> MalattiaProfessionale(const QString & = {})
    {
        auto r = std::make_unique<TR_Vis_Mal_Pro>(tstrUpdate, db());
        r->SetCOD_VIS(5);
        r->SetCOD_AZI(1);
        r->SetDES_MAL(u"ipoacusia"_qs);
        r->SetDAT_MAL(QDate(2023, 2, 3));
        r->SetIDENT(u"I.1.05.H83.3"_qs);
        // 1 is written to XML as S and 0, the flag not given, as an empty text.
        r->SetRIC_INA(1);
        r->SetPUN_INV(12);
        return r;
    }
};

// ---------------------------------------------------------------- vaccination expiry

TEST_F(VisSottoRecord, VaccinationExpiryFromTheRulesReadPerRecordOrOncePerLoad)
{
    // Each case has its own vaccine code, so its rules can't serve another case. The dates are
    // picked to tell calendar steps from plain days: 31/01/2024 plus 30 days would be 01/03/2024,
    // a month gives 29/02/2024; 15/03/2023 plus 365 days would be 14/03/2024, a year gives
    // 15/03/2024. With 90 days it is the other way round: 10/01/2024 gives 09/04/2024, not
    // 10/04/2024.
    const struct {
        const char *caso;
        int vaccino;
        QDate data;
        QDate scadenzaManuale;
        std::optional<int> giorni;
        std::optional<int> mesi;
        QDate attesa;
    } casi[] = {
        {"a manual expiry wins", 11, QDate(2023, 3, 15), QDate(2023, 9, 1), 365, 18, QDate(2023, 9, 1)},
        {"365 days are a year, 29/02 to 28/02", 12, QDate(2024, 2, 29), {}, 365, {}, QDate(2025, 2, 28)},
        {"30 days are a month, to its last day", 13, QDate(2024, 1, 31), {}, 30, {}, QDate(2024, 2, 29)},
        {"180 days are six months", 14, QDate(2023, 8, 31), {}, 180, {}, QDate(2024, 2, 29)},
        {"3650 days are ten years", 15, QDate(2013, 6, 1), {}, 3650, {}, QDate(2023, 6, 1)},
        {"90 days are days", 16, QDate(2024, 1, 10), {}, 90, {}, QDate(2024, 4, 9)},
        {"a months rule", 17, QDate(2023, 3, 15), {}, {}, 18, QDate(2024, 9, 15)},
        {"the days rule before the months rule", 18, QDate(2023, 3, 15), {}, 365, 18, QDate(2024, 3, 15)},
        {"no rule, no expiry", 19, QDate(2023, 3, 15), {}, {}, {}, QDate()},
        {"no date, no expiry", 20, QDate(), {}, 365, {}, QDate()},
    };
    for (const auto &c : casi) {
        // In the insert that follows, the first arg() fills both %1 markers, so the vaccine code
        // also serves as the rule's priority and no two rules share one.
        if (c.giorni)
            t.Esegui(u"INSERT INTO VAC_SCADENZE (PRIORITA, COD_VAC, GG_SCAD) VALUES (%1, %1, %2)"_qs.arg(c.vaccino).arg(
                *c.giorni));
        // Day rules and month rules live in two tables. Vaccines 11 and 18 get a row in both,
        // which is what puts the order of precedence to the test.
        if (c.mesi)
            t.Esegui(
                u"INSERT INTO VAC_SCADENZE_NO_TETAN (COD_VAC, NR_MESI) VALUES (%1, %2)"_qs.arg(c.vaccino).arg(*c.mesi));
        // Only what a user would enter is stored: the date and, for vaccine 11, the manual expiry.
        // The computed expiry is worked out again on each of the two paths checked below.
        TR_Vis_Vaccinazione v(tstrInsert, db());
        v.SetCOD_VIS(5);
        v.SetCOD_AZI(1);
        v.SetCOD_VAC(c.vaccino);
        v.SetDAT_VAC(c.data);
        v.SetDAT_SCA(c.scadenzaManuale);
        VORKAN_ASSERT_OK(SalvaRecord(&v, false, false), v);
    }

    TRL_Vis_Vaccinazione lista(db());
    TFiltroVisitaVaccinazione filtro;
    filtro.SetCOD_AZI(1);
    ASSERT_TRUE(lista.CaricaPerFiltro(filtro, false));
    // The vaccination without a date has to be loaded too; were it dropped, its case would have no
    // row to look for.
    ASSERT_EQ(lista.Conta(), int(std::size(casi)));
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        // Read now, two queries.
        TR_Vis_Vaccinazione propria(tstrInsert, db());
        // This record is not saved and belongs to no list, so it has to look up its rules by
        // itself from the vaccine code alone.
        propria.SetCOD_VAC(c.vaccino);
        propria.SetDAT_VAC(c.data);
        propria.SetDAT_SCA(c.scadenzaManuale);
        EXPECT_EQ(propria.DataScadenzaVaccinazione(), c.attesa);
        // The rule's own number comes back, 0 when there is none, and a manual expiry doesn't hide
        // it: vaccine 11 still answers 365 and 18.
        EXPECT_EQ(propria.GetGiorniScadenza(), c.giorni.value_or(0));
        EXPECT_EQ(propria.GetMesiScadenza(), c.mesi.value_or(0));
        // GetRegolaScadenza stands for the days rule alone. Vaccine 17, which has only a months
        // rule, gets a null pointer and yet has an expiry.
        EXPECT_EQ(propria.GetRegolaScadenza() != nullptr, c.giorni.has_value());
        // From the list's rules.
        TR_Vis_Vaccinazione *caricata = nullptr;
        // Rows are matched by vaccine code, since the order of the list need not be that of the
        // cases. A code occurs once, so going on after a match does no harm.
        for (int i = 0; i < lista.Conta(); ++i)
            if (lista.Elemento(i)->GetCOD_VAC() == c.vaccino)
                caricata = lista.Elemento(i);
        // Stops the test here rather than letting the next lines go through a null pointer.
        ASSERT_NE(caricata, nullptr);
        EXPECT_EQ(caricata->DataScadenzaVaccinazione(), c.attesa);
        EXPECT_EQ(caricata->GetGiorniScadenza(), c.giorni.value_or(0));
        EXPECT_EQ(caricata->GetMesiScadenza(), c.mesi.value_or(0));
    }

    // The loaded rows keep the rules their load read; a record of its own and the next
    // load read them again.
    t.Esegui(u"DELETE FROM VAC_SCADENZE; DELETE FROM VAC_SCADENZE_NO_TETAN;"_qs);
    // Vaccine 17 has a months rule only: 15/03/2023 plus 18 months is still 15/09/2024 although
    // both tables are now empty.
    for (int i = 0; i < lista.Conta(); ++i) {
        if (lista.Elemento(i)->GetCOD_VAC() == 17) {
            EXPECT_EQ(lista.Elemento(i)->DataScadenzaVaccinazione(), QDate(2024, 9, 15));
        }
    }
    // Loading the same list again replaces the rules it held along with its rows. Vaccine 17 then
    // has no rule left, and its expiry becomes the null date.
    filtro.SetCOD_VAC(17);
    ASSERT_TRUE(lista.CaricaPerFiltro(filtro, true));
    EXPECT_EQ(lista.GetCorrente()->DataScadenzaVaccinazione(), QDate());
    TR_Vis_Vaccinazione propria(tstrInsert, db());
    // Vaccine 12 gave 28/02/2025 earlier in this test. A new record has nothing held from that
    // time and finds the table empty.
    propria.SetCOD_VAC(12);
    propria.SetDAT_VAC(QDate(2024, 2, 29));
    EXPECT_EQ(propria.DataScadenzaVaccinazione(), QDate());
    EXPECT_EQ(propria.GetRegolaScadenza(), nullptr);
}

// A record keeps the rule it has found, and that rule belongs to the vaccine code it was found
// for. If SetCOD_VAC left it in place, vaccine 2, which has no rule, would be given the year of
// vaccine 1.
TEST_F(VisSottoRecord, ARuleOfAnotherVaccineIsNotKeptAfterTheCodeChanges)
{
    t.Esegui(u"INSERT INTO VAC_SCADENZE (PRIORITA, COD_VAC, GG_SCAD) VALUES (1, 1, 365)"_qs);
    TR_Vis_Vaccinazione v(tstrInsert, db());
    v.SetCOD_VAC(1);
    v.SetDAT_VAC(QDate(2023, 3, 15));
    // Asking for the rule first makes the record hold it before the code changes; without this the
    // second half would prove nothing about a held rule.
    ASSERT_NE(v.GetRegolaScadenza(), nullptr);
    EXPECT_EQ(v.DataScadenzaVaccinazione(), QDate(2024, 3, 15));
    v.SetCOD_VAC(2);
    EXPECT_EQ(v.GetRegolaScadenza(), nullptr);
    EXPECT_EQ(v.DataScadenzaVaccinazione(), QDate());
}

// Goes through three states of the rule tables in order: filled, emptied, then one of them gone.
// The point is to keep apart "there is no expiry", where the date is null and the flag false, and
// "the rule could not be read", where the date is null too but the flag is true.
TEST_F(VisSottoRecord, ARuleHeldStaysWhenTheLookupMissesAndAnUnreadRuleIsNotKnown)
{
    t.Esegui(u"INSERT INTO VAC_SCADENZE (PRIORITA, COD_VAC, GG_SCAD) VALUES (1, 1, 365);\n"
             u"INSERT INTO VAC_SCADENZE_NO_TETAN (COD_VAC, NR_MESI) VALUES (2, 18);\n"_qs);
    // Builds an unsaved vaccination of visit 5. Without a third argument the manual expiry is the
    // null date, which counts as not given.
    const auto vaccinazione = [&](int vaccino, const QDate &data, const QDate &manuale = {}) {
        auto v = std::make_unique<TR_Vis_Vaccinazione>(tstrInsert, db());
        v->SetCOD_VIS(5);
        v->SetCOD_AZI(1);
        v->SetCOD_VAC(vaccino);
        v->SetDAT_VAC(data);
        v->SetDAT_SCA(manuale);
        return v;
    };
    // Found once, the rule stays when its row is gone.
    auto annuale = vaccinazione(1, QDate(2023, 3, 15));
    // One record is given a days rule and the other a months rule, because the two are held
    // separately and both must survive the deletion of their rows.
    auto mesi = vaccinazione(2, QDate(2023, 3, 15));
    // These two calls are what makes the records take hold of their rules, so they have to come
    // before the DELETE.
    EXPECT_EQ(annuale->DataScadenzaVaccinazione(), QDate(2024, 3, 15));
    EXPECT_EQ(mesi->DataScadenzaVaccinazione(), QDate(2024, 9, 15));
    t.Esegui(u"DELETE FROM VAC_SCADENZE; DELETE FROM VAC_SCADENZE_NO_TETAN;"_qs);
    EXPECT_EQ(annuale->DataScadenzaVaccinazione(), QDate(2024, 3, 15));
    EXPECT_NE(annuale->GetRegolaScadenza(), nullptr);
    EXPECT_EQ(mesi->DataScadenzaVaccinazione(), QDate(2024, 9, 15));
    // Stores vaccines 2, 3 and 4 for the list load at the end. The elements of a braced list are
    // const, so the unique_ptrs are taken by reference: they can be neither copied nor moved out
    // of it.
    for (const auto &r : {vaccinazione(2, QDate(2023, 3, 15)), vaccinazione(3, QDate(2023, 3, 15)),
                          vaccinazione(4, QDate(2023, 3, 15), QDate(2023, 12, 1))})
        VORKAN_ASSERT_OK(SalvaRecord(r.get(), false, false), *r);

    // A table that cannot be read: held rules stand in, the others are not known.
    t.Esegui(u"INSERT INTO VAC_SCADENZE (PRIORITA, COD_VAC, GG_SCAD) VALUES (1, 3, 30);\n"
             u"DROP TABLE VAC_SCADENZE_NO_TETAN;\n"_qs);
    // The expected flag depends on whether the missing months table is needed at all. A manual
    // expiry, an absent date or a days rule settles the result before it; for vaccine 3, 30 days
    // count as a month, so 15/03/2023 gives 15/04/2023. Only a vaccine with no days rule and
    // nothing held is left unknown. The record `mesi` is moved into the table and can't be used
    // afterwards.
    const struct {
        const char *caso;
        std::unique_ptr<TR_Vis_Vaccinazione> v;
        QDate attesa;
        bool nonDisponibile;
    } casi[] = {
        {"a rule held", std::move(mesi), QDate(2024, 9, 15), false},
        {"a months rule not read", vaccinazione(2, QDate(2023, 3, 15)), QDate(), true},
        {"no rule of either table", vaccinazione(5, QDate(2023, 3, 15)), QDate(), true},
        {"the days rule decides alone", vaccinazione(3, QDate(2023, 3, 15)), QDate(2023, 4, 15), false},
        {"a manual expiry", vaccinazione(5, QDate(2023, 3, 15), QDate(2023, 12, 1)), QDate(2023, 12, 1), false},
        {"no date", vaccinazione(5, QDate()), QDate(), false},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        // Date and flag come from one call, so a caller can tell an unknown expiry from one that
        // doesn't exist; DataScadenzaVaccinazione hands out the date only.
        const ScadenzaCalcolata s = c.v->CalcolaScadenza();
        EXPECT_EQ(s.data, c.attesa);
        EXPECT_EQ(s.regolaNonDisponibile, c.nonDisponibile);
    }

    // The rows of a load share one reading of each table.
    TRL_Vis_Vaccinazione lista(db());
    TFiltroVisitaVaccinazione filtro;
    filtro.SetCOD_AZI(1);
    ASSERT_TRUE(lista.CaricaPerFiltro(filtro, false));
    QStringList stati;
    // The three stored rows are new objects with no rule of their own held, so they depend on what
    // the load could read: vaccine 2 needs the months table and is unknown, 3 has its days rule, 4
    // its manual date.
    for (int i = 0; i < lista.Conta(); ++i) {
        const ScadenzaCalcolata s = lista.Elemento(i)->CalcolaScadenza();
        stati << u"%1:%2"_qs.arg(lista.Elemento(i)->GetCOD_VAC())
                     .arg(s.regolaNonDisponibile ? QString::fromUtf16(kRegolaNonDisponibile)
                                                 : s.data.toString(Qt::ISODate));
    }
    // Each text starts with the vaccine code, so sorting gives a fixed order whatever the order of
    // the load.
    stati.sort();
    EXPECT_EQ(stati, (QStringList{u"2:regola non disponibile"_qs, u"3:2023-04-15"_qs, u"4:2023-12-01"_qs}));
}

// ---------------------------------------------------------------- single-row addressing

// Two rows of visit 5 of company 1 that differ only in what the key lines must tell apart,
// with a marker column of 1 and 2.
template<class R, class L> struct CasoRighe {
    // One case of ProvaUnaRigaPerVolta. `righe` must insert exactly two rows marked 1 and 2;
    // `leggi` and `scrivi` reach the marker in memory, and `marcatore` names the same column for
    // the counts in SQL.
    const char *caso;
    QString tabella;
    QString marcatore;
    QString righe;
    std::function<int(const R &)> leggi;
    std::function<void(R &, int)> scrivi;
};

// Updates one of the two rows twice and then deletes it, checking after each step that the other
// is untouched. A key too weak to tell them apart would hit both rows or be refused; one that
// fails to match a NULL column would find none.
template<class R, class L>
void ProvaUnaRigaPerVolta(test::DatabaseTemporaneo &t, Database *db, const CasoRighe<R, L> &c)
{
    SCOPED_TRACE(c.caso);
    // The cases of a test share one database and often one table, so each starts by emptying it.
    t.Esegui(u"DELETE FROM "_qs + c.tabella + u";"_qs + c.righe);
    // Counts stored rows by marker, past the list and its objects, which would show the new value
    // even if nothing had been written.
    const auto conta = [&](int valore) {
        return t
            .Scalare(u"SELECT COUNT(*) FROM "_qs + c.tabella + u" WHERE "_qs + c.marcatore + u" = "_qs
                     + QString::number(valore))
            .toInt();
    };
    L lista(db);
    TFiltroVisita visita;
    visita.SetCodice(5);
    visita.SetCOD_AZI(1);
    ASSERT_TRUE(lista.CaricaPerVisita(visita, false));
    ASSERT_EQ(lista.Conta(), 2);
    // Takes the row marked 1 whichever place it has in the list; the checks below rely on 2 being
    // the mark of the row left alone.
    R *prima = c.leggi(*lista.Elemento(0)) == 1 ? lista.Elemento(0) : lista.Elemento(1);
    // Neither row starts with 9 or 8, so a count of one for either value means that one row was
    // written, and by this save.
    c.scrivi(*prima, 9);
    VORKAN_ASSERT_OK(SalvaRecord(prima, false, false), prima);
    EXPECT_EQ(conta(9), 1);
    EXPECT_EQ(conta(2), 1);
    // Saved again, the row is found by the values just written.
    c.scrivi(*prima, 8);
    VORKAN_ASSERT_OK(SalvaRecord(prima, false, false), prima);
    EXPECT_EQ(conta(8), 1);
    // The record is put in the delete state before Cancella is called, as in the test of exact
    // duplicates.
    prima->SetStato(tstrDelete);
    VORKAN_ASSERT_OK(prima->Cancella(), prima);
    // One row left and the mark 2 on it: together they show that the right one was deleted.
    EXPECT_EQ(t.Conta(c.tabella), 1);
    EXPECT_EQ(conta(2), 1);
}

TEST_F(VisSottoRecord, RowsThatShareTheOldKeyAreUpdatedAndDeletedOneByOne)
{
    using M = TR_Vis_Mal_Pro;
    using V = TR_Vis_Vaccinazione;
    using J = TR_Vis_Lav_Prec;
    // The getter and setter of the marker, shared by the cases of one record type so that a case
    // states only its rows.
    const auto punti = [](const M &r) { return r.GetPUN_INV(); };
    const auto puntiScrivi = [](M &r, int v) { r.SetPUN_INV(v); };
    const auto anno = [](const V &r) { return r.GetANN_FAT(); };
    const auto annoScrivi = [](V &r, int v) { r.SetANN_FAT(v); };
    // The first pair differs in the text of the disease. In the second pair neither row has a
    // text, and the first has no identifier either, so both columns are NULL there. In SQL a
    // comparison with = does not hold for NULL, so the key has to treat such a column apart or the
    // row would not be found.
    const CasoRighe<M, TRL_Vis_Mal_Pro> malattie[] = {
        {"two diseases without a date", u"VIS_MAL_PRO"_qs, u"PUN_INV"_qs,
         u"INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DES_MAL, DAT_MAL, IDENT, PUN_INV)"
         " VALUES (5, 1, 'asma', '12/30/1899', 'I.1', 1);"
         "INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DES_MAL, DAT_MAL, IDENT, PUN_INV)"
         " VALUES (5, 1, 'rinite', '12/30/1899', 'I.1', 2);"_qs,
         punti, puntiScrivi},
        {"two diseases of older versions, without a text, told by their identifier", u"VIS_MAL_PRO"_qs, u"PUN_INV"_qs,
         u"INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DAT_MAL, PUN_INV) VALUES (5, 1, '12/30/1899', 1);"
         "INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DAT_MAL, IDENT, PUN_INV) VALUES (5, 1, '12/30/1899', 'I.2', 2);"_qs,
         punti, puntiScrivi},
    };
    for (const auto &c : malattie)
        ProvaUnaRigaPerVolta(t, db(), c);
    const CasoRighe<V, TRL_Vis_Vaccinazione> vaccinazioni[] = {
        {"two vaccinations of one day and vaccine, two periods", u"VIS_VACCINAZIONI"_qs, u"ANN_FAT"_qs,
         u"INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, PER_VAC, ANN_FAT)"
         " VALUES (5, 1, 1, '05/01/2023', 'I dose', 1);"
         "INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, PER_VAC, ANN_FAT)"
         " VALUES (5, 1, 1, '05/01/2023', 'II dose', 2);"_qs,
         anno, annoScrivi},
        {"a vaccination of an older version, without a period, beside one with it", u"VIS_VACCINAZIONI"_qs,
         u"ANN_FAT"_qs,
         u"INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, ANN_FAT)"
         " VALUES (5, 1, 1, '05/01/2023', 1);"
         "INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, PER_VAC, ANN_FAT)"
         " VALUES (5, 1, 1, '05/01/2023', 'I dose', 2);"_qs,
         anno, annoScrivi},
    };
    for (const auto &c : vaccinazioni)
        ProvaUnaRigaPerVolta(t, db(), c);
    // Employer and role text are NULL in both rows and both dates are the zero date, 30/12/1899,
    // so the period is what sets them apart beside the marker. COD_MAN also counts in telling jobs
    // apart in a merge, so here the writes change one of those very columns.
    const CasoRighe<J, TRL_Vis_Lav_Prec> lavoro{
        "previous jobs of an older version, without employer and role",
        u"VIS_LAV_PREC"_qs,
        u"COD_MAN"_qs,
        u"INSERT INTO VIS_LAV_PREC (COD_VIS, COD_AZI, DAT_INI, DAT_FIN, PERIODO, COD_MAN)"
        " VALUES (5, 1, '12/30/1899', '12/30/1899', 'anni ottanta', 1);"
        "INSERT INTO VIS_LAV_PREC (COD_VIS, COD_AZI, DAT_INI, DAT_FIN, PERIODO, COD_MAN)"
        " VALUES (5, 1, '12/30/1899', '12/30/1899', 'anni novanta', 2);"_qs,
        [](const J &r) { return r.GetCOD_MAN(); },
        [](J &r, int v) { r.SetCOD_MAN(v); }};
    ProvaUnaRigaPerVolta(t, db(), lavoro);
}

// No column can tell the first two rows apart, so a write meant for one of them has no single
// target and must be refused whole. Deleting by visit doesn't have to choose, and takes both.
TEST_F(VisSottoRecord, ExactDuplicatesRefuseASingleRowWriteButGoWithTheirVisit)
{
    // Two identical rows of visit 5 of company 1, then the same disease in another company and in
    // another visit. The last two are there to be spared by the delete at the end.
    t.Esegui(
        u"INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DES_MAL, DAT_MAL, PUN_INV) VALUES (5, 1, 'asma', '12/30/1899', 1);"
        "INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DES_MAL, DAT_MAL, PUN_INV) VALUES (5, 1, 'asma', '12/30/1899', 1);"
        "INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DES_MAL, DAT_MAL, PUN_INV) VALUES (5, 2, 'asma', '12/30/1899', 1);"
        "INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DES_MAL, DAT_MAL, PUN_INV) VALUES (6, 1, 'asma', '12/30/1899', 1);"_qs);
    TRL_Vis_Mal_Pro lista(db());
    ASSERT_TRUE(lista.CaricaPerVisita(PerVisita(5, 1), false));
    ASSERT_EQ(lista.Conta(), 2);
    TR_Vis_Mal_Pro *r = lista.Elemento(0);
    // Changes the object only. The values it was loaded with still fit both stored rows, which is
    // why the save that follows counts two.
    r->SetPUN_INV(9);
    EXPECT_FALSE(SalvaRecord(r, false, false));
    // The message has to carry the number of rows found, so that the refusal can be told from
    // other errors.
    EXPECT_TRUE(r->GetUltimoErrore().contains(u"2 righe"_qs)) << r->GetUltimoErrore().toStdString();
    r->SetStato(tstrDelete);
    EXPECT_FALSE(r->Cancella());
    EXPECT_FALSE(r->GetUltimoErrore().isEmpty());
    // After both refusals all four rows are there and none has the new value: nothing may be left
    // half written.
    EXPECT_EQ(t.Conta(u"VIS_MAL_PRO"_qs), 4);
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM VIS_MAL_PRO WHERE PUN_INV = 9"_qs).toInt(), 0);

    // Of the four rows the two duplicates go; those of company 2 and of visit 6 remain.
    VORKAN_EXPECT_OK(lista.CancellaPerVisita(PerVisita(5, 1)), lista);
    EXPECT_EQ(t.Conta(u"VIS_MAL_PRO"_qs), 2);
}

// ---------------------------------------------------------------- delete by visit

// Three rows of visit 5 of company 1 and one each of another company and another visit,
// from an INSERT with the visit, the company and a distinguishing number.
template<class L>
void ProvaCancellaPerVisita(test::DatabaseTemporaneo &t, Database *db, const QString &tabella, const QString &inserisci)
{
    // The steps must keep this order: refusal without a company, the real delete, then the same
    // delete with nothing left to take.
    SCOPED_TRACE(tabella.toStdString());
    // Visit, company and a number that keeps the rows distinct. Row 4 shares only the visit with
    // the first three and row 5 only the company, so a delete that left out either condition would
    // take one row too many.
    const std::tuple<int, int, int> righe[] = {{5, 1, 1}, {5, 1, 2}, {5, 1, 3}, {5, 2, 4}, {6, 1, 5}};
    for (const auto &[visita, azienda, n] : righe)
        t.Esegui(inserisci.arg(visita).arg(azienda).arg(n));
    L lista(db);
    // A visit's code alone doesn't identify it, since company 2 has a visit 5 as well. The filter
    // is left without a company first, to see the delete refused and all five rows kept.
    TFiltroVisita f;
    f.SetCodice(5);
    EXPECT_FALSE(lista.CancellaPerVisita(f)); // no company: refused
    EXPECT_FALSE(lista.GetUltimoErrore().isEmpty());
    EXPECT_EQ(t.Conta(tabella), 5);
    f.SetCOD_AZI(1);
    VORKAN_EXPECT_OK(lista.CancellaPerVisita(f), lista);
    EXPECT_EQ(t.Conta(tabella), 2);
    // CancellaPerVisita returns false both when it is refused and when there was nothing to
    // delete. The error text tells them apart: it is filled in the first case and empty here.
    EXPECT_FALSE(lista.CancellaPerVisita(f)); // none left
    EXPECT_TRUE(lista.GetUltimoErrore().isEmpty());
}

TEST_F(VisSottoRecord, DeleteByVisitTakesTheVisitsRowsOnly)
{
    // In each INSERT the third marker, %3, goes to a column that can hold a different number per
    // row; here it is the risk code.
    ProvaCancellaPerVisita<TRL_Vis_Rischio>(
        t, db(), u"VIS_RISCHI"_qs, u"INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) VALUES (%1, %2, %3)"_qs);
    ProvaCancellaPerVisita<TRL_Vis_Protezione>(
        t, db(), u"VIS_PROTEZIONI"_qs,
        u"INSERT INTO VIS_PROTEZIONI (COD_VIS, COD_AZI, COD_PRO) VALUES (%1, %2, %3)"_qs);
    // The number goes to the exam and the periodicity stays 1.
    ProvaCancellaPerVisita<TRL_Vis_Prg_Srv_San>(
        t, db(), u"VIS_PRG_SRV_SAN"_qs,
        u"INSERT INTO VIS_PRG_SRV_SAN (COD_VIS, COD_AZI, COD_ESA, COD_SCA) VALUES (%1, %2, %3, 1)"_qs);
    ProvaCancellaPerVisita<TRL_Vis_Vaccinazione>(
        t, db(), u"VIS_VACCINAZIONI"_qs,
        u"INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC) VALUES (%1, %2, %3, '05/01/2023')"_qs);
    // The number becomes part of the period's text, p1 to p5, because both dates are the zero date
    // in all five rows.
    ProvaCancellaPerVisita<TRL_Vis_Lav_Prec>(t, db(), u"VIS_LAV_PREC"_qs,
                                             u"INSERT INTO VIS_LAV_PREC (COD_VIS, COD_AZI, DAT_INI, DAT_FIN, PERIODO)"
                                             " VALUES (%1, %2, '12/30/1899', '12/30/1899', 'p%3')"_qs);
    ProvaCancellaPerVisita<TRL_Vis_Mal_Pro>(
        t, db(), u"VIS_MAL_PRO"_qs,
        u"INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DAT_MAL, PUN_INV) VALUES (%1, %2, '12/30/1899', %3)"_qs);
}

// A delete by visit has to join the unit of work already open on its database. If it made its own
// changes final, the rollback would come too late and the count would be 0 instead of 2.
TEST_F(VisSottoRecord, DeleteByVisitIsUndoneWithTheUnitOfWorkItRunsIn)
{
    t.Esegui(u"INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) VALUES (5, 1, 7);"
             "INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) VALUES (5, 1, 8);"_qs);
    TRL_Vis_Rischio lista(db());
    {
        UnitOfWork lavoro(db());
        // The delete must succeed first; had it failed, the two rows would still be there and the
        // last check would pass for the wrong reason.
        VORKAN_ASSERT_OK(lista.CancellaPerVisita(PerVisita(5, 1)), lista);
        lavoro.Rollback();
    }
    EXPECT_EQ(t.Conta(u"VIS_RISCHI"_qs), 2);
}

// ---------------------------------------------------------------- finders

TEST_F(VisSottoRecord, VaccinationFoundByDateByPeriodOrFirstOfItsVaccine)
{
    // The later dose is inserted before the earlier one, so finding "the first of the vaccine"
    // shows date order and not the order of insertion.
    t.Esegui(
        u"INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, PER_VAC) VALUES (5, 1, 1, '05/01/2023', 'II dose');"
        "INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, PER_VAC) VALUES (5, 1, 1, '02/02/2022', 'I dose');"
        "INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, PER_VAC) VALUES (5, 1, 2, '01/01/2021', 'I dose');"_qs);
    TRL_Vis_Vaccinazione lista(db());
    ASSERT_TRUE(lista.CaricaPerVisita(PerVisita(5, 1), false));
    const struct {
        const char *caso;
        int visita;
        int vaccino;
        QDate data;
        const char *periodo;
        QDate trovata; // none: not found
    } casi[] = {
        {"the first of the vaccine in date order", 5, 1, {}, "", QDate(2022, 2, 2)},
        {"by date", 5, 1, QDate(2023, 5, 1), "", QDate(2023, 5, 1)},
        {"the date before the period", 5, 1, QDate(2023, 5, 1), "I dose", QDate(2023, 5, 1)},
        {"by period", 5, 1, {}, "II dose", QDate(2023, 5, 1)},
        {"another vaccine", 5, 2, {}, "I dose", QDate(2021, 1, 1)},
        {"no such period", 5, 1, {}, "III dose", {}},
        {"no such date", 5, 1, QDate(2023, 5, 2), "", {}},
        {"another visit", 6, 1, {}, "", {}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        // A new filter for each case, so that no date or period of the case before remains in the
        // search.
        TFiltroVisitaVaccinazione f;
        f.SetCOD_AZI(1);
        f.SetCOD_VIS(c.visita);
        f.SetCOD_VAC(c.vaccino);
        f.SetDAT_VAC(c.data);
        f.SetPER_VAC(QString::fromUtf8(c.periodo));
        TR_Vis_Vaccinazione *r = lista.Trova(f);
        if (!c.trovata.isValid()) {
            EXPECT_EQ(r, nullptr);
            // A failed search leaves the list at its end, and a good one makes the row found the
            // current one. Callers may use either the returned pointer or the list's position.
            EXPECT_TRUE(lista.Fine());
            continue;
        }
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->GetDAT_VAC(), c.trovata);
        EXPECT_EQ(lista.GetCorrente(), r);
    }
}

// Checks which fields of the filter a search in memory looks at. The filter holds two visit codes,
// one for the queries and one for the finder, and filling the wrong one finds nothing.
TEST_F(VisSottoRecord, KeyedFindersReadTheFiltersOwnVisitAndEveryText)
{
    t.Esegui(
        u"INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) VALUES (5, 1, 7);"
        "INSERT INTO VIS_PRG_SRV_SAN (COD_VIS, COD_AZI, COD_ESA, COD_SCA) VALUES (5, 1, 2, 1);"
        "INSERT INTO VIS_PRG_SRV_SAN (COD_VIS, COD_AZI, COD_ESA, COD_SCA) VALUES (5, 1, 2, 2);"
        "INSERT INTO VIS_LAV_PREC (COD_VIS, COD_AZI, DAT_INI, DAT_FIN, PERIODO, AZIENDA, MAN_DES)"
        " VALUES (5, 1, '12/30/1899', '12/30/1899', 'anni novanta', 'Cantiere', 'saldatore');"
        "INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DES_MAL, DAT_MAL, IDENT) VALUES (5, 1, 'asma', '12/30/1899', 'I.1');"_qs);

    // Each list is loaded through PerVisita, the filter of the queries, before its own type of
    // filter is used to search it.
    TRL_Vis_Rischio rischi(db());
    ASSERT_TRUE(rischi.CaricaPerVisita(PerVisita(5, 1), true));
    TFiltroVisitaRischio r;
    r.SetCodice(5); // the queries' visit, not the finder's
    r.SetCOD_AZI(1);
    r.SetCOD_RIS(7);
    EXPECT_EQ(rischi.Trova(r), nullptr);
    r.SetCOD_VIS(5);
    EXPECT_NE(rischi.Trova(r), nullptr);

    TRL_Vis_Prg_Srv_San programma(db());
    ASSERT_TRUE(programma.CaricaPerVisita(PerVisita(5, 1), false));
    // Exam 2 is stored with periodicities 1 and 2. Asking for 2 shows that the finder compares
    // both parts of the key; stopping at the exam could return the row with 1.
    TFiltroVisitaPrgSrvSan p;
    p.SetCOD_VIS(5);
    p.SetCOD_AZI(1);
    p.SetCOD_ESA(2);
    p.SetCOD_SCA(2);
    ASSERT_NE(programma.Trova(p), nullptr);
    EXPECT_EQ(programma.Trova(p)->GetCOD_SCA(), 2);

    TRL_Vis_Lav_Prec lavori(db());
    ASSERT_TRUE(lavori.CaricaPerVisita(PerVisita(5, 1), true));
    TFiltroVisitaLavoroPrecedente l;
    l.SetCOD_VIS(5);
    l.SetCOD_AZI(1);
    l.SetPERIODO(u"anni novanta"_qs);
    l.SetAZIENDA(u"Cantiere"_qs);
    l.SetMAN_DES(u"saldatore"_qs);
    EXPECT_NE(lavori.Trova(l), nullptr); // no dates either way; the NULL texts read as empty
    // One trailing space is enough to miss: the employer is compared as it stands, not trimmed.
    l.SetAZIENDA(u"Cantiere "_qs);
    EXPECT_EQ(lavori.Trova(l), nullptr);

    TRL_Vis_Mal_Pro malattie(db());
    ASSERT_TRUE(malattie.CaricaPerVisita(PerVisita(5, 1), true));
    TFiltroVisitaMalattiaProfessionale m;
    m.SetCOD_VIS(5);
    m.SetCOD_AZI(1);
    m.SetDES_MAL(u"asma"_qs);
    m.SetIDENT(u"I.1"_qs);
    EXPECT_NE(malattie.Trova(m), nullptr);
    // Without a date the filter matched a row that holds the zero date. Once a real date is set it
    // must be equal, so the same row is no longer found.
    m.SetDAT_MAL(QDate(2023, 2, 3));
    EXPECT_EQ(malattie.Trova(m), nullptr);
}

// ---------------------------------------------------------------- merges

// An imported change and the line it gives; no line: the records are other rows, or the
// same, and nothing is taken. The imported record's texts end their lines with LF.
template<class R> struct Modifica {
    // The line expected in the log, or null when the comparison must take nothing.
    const char *riga;
    std::function<void(R &)> cambia;
};

template<class R>
void ProvaConfronto(const std::function<std::unique_ptr<R>(const QString &)> &pieno,
                    const std::vector<Modifica<R>> &casi)
{
    // Both records are built anew for each case, because a comparison that finds a change writes
    // it into the stored one.
    for (const auto &c : casi) {
        SCOPED_TRACE(c.riga ? c.riga : "(no line)");
        // The two start out equal but for the ends of lines, CR LF against LF. The cases that
        // change nothing thus also show that this difference alone is not taken for a change.
        auto memorizzato = pieno(u"\r\n"_qs);
        auto importato = pieno(u"\n"_qs);
        c.cambia(*importato);
        QStringList log;
        if (!c.riga) {
            // ConfrontaImportazione answers 1 when it has taken nothing, which covers both an
            // equal record and one that is another row; the log must then stay empty.
            EXPECT_EQ(memorizzato->ConfrontaImportazione(*importato, &log), 1);
            EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
            continue;
        }
        // The answer 2 means that something was taken over. One altered column must give exactly
        // one line, so a second line would show that another column was wrongly seen as different.
        EXPECT_EQ(memorizzato->ConfrontaImportazione(*importato, &log), 2);
        // Read as UTF-8 because one of the lines, that of the disability points, has an accented
        // letter.
        EXPECT_EQ(log, QStringList{QString::fromUtf8(c.riga)});
        EXPECT_EQ(memorizzato->ConfrontaImportazione(*importato, nullptr), 1); // taken over
    }
}

TEST_F(VisSottoRecord, MergeLinesPerColumnAndTheKeysThatMakeAnotherRow)
{
    using Ri = TR_Vis_Rischio;
    // A case without a line changes a part of the key, or nothing at all. The others touch one
    // column each, so a line attached to the wrong column can't go unseen.
    ProvaConfronto<Ri>([this](const QString &acapo) { return Rischio(acapo); },
                       {
                           {nullptr, [](Ri &r) { r.SetCOD_RIS(7); }},
                           {nullptr, [](Ri &) {}},
                           {nullptr, [](Ri &r) { r.SetCOD_VIS(99); }},
                           {"Visita - UMiRis modificata", [](Ri &r) { r.SetUMI_RIS(0); }},
                           {"Visita - ValRis modificata", [](Ri &r) { r.SetVAL_RIS(u"90"_qs); }},
                           {"Visita - UMiTem modificata", [](Ri &r) { r.SetUMI_TEM(0); }},
                           {"Visita - ValTem modificata", [](Ri &r) { r.SetVAL_TEM(8); }},
                           {"Visita - NotRis modificata", [](Ri &r) { r.SetNOT_RIS(u"tappi"_qs); }},
                           {"Visita - IdoPrz modificata", [](Ri &r) { r.SetIDO_PRZ(false); }},
                           {"Visita - NonIdo modificata", [](Ri &r) { r.SetNON_IDO(true); }},
                       });
    using Pr = TR_Vis_Protezione;
    // A different protection is another row; there is no column left that could be merged.
    ProvaConfronto<Pr>([this](const QString &acapo) { return Protezione(acapo); },
                       {{nullptr, [](Pr &) {}}, {nullptr, [](Pr &r) { r.SetCOD_PRO(2); }}});
    using Ps = TR_Vis_Prg_Srv_San;
    // The periodicity counts as a change only while the exam is the same. With exam 3 and
    // periodicity 2 the record is another item, and no line may be written for the periodicity.
    ProvaConfronto<Ps>([this](const QString &acapo) { return Programma(acapo); },
                       {
                           {nullptr, [](Ps &) {}},
                           {nullptr, [](Ps &r) { r.SetCOD_ESA(3); }},
                           {nullptr,
                            [](Ps &r) {
                                r.SetCOD_ESA(3);
                                r.SetCOD_SCA(2);
                            }},
                           {"Visita - Scadenza modificata", [](Ps &r) { r.SetCOD_SCA(2); }},
                       });
    using Va = TR_Vis_Vaccinazione;
    // Here only another vaccine makes another row. Date and period are merged as changes, although
    // both take part in the search of Trova.
    ProvaConfronto<Va>([this](const QString &acapo) { return Vaccinazione(acapo); },
                       {
                           {nullptr, [](Va &r) { r.SetCOD_VAC(2); }},
                           {nullptr, [](Va &) {}},
                           {"Visita - DatVac modificata", [](Va &r) { r.SetDAT_VAC(QDate(2023, 5, 2)); }},
                           {"Visita - PerVac modificata", [](Va &r) { r.SetPER_VAC(u"I dose"_qs); }},
                           {"Visita - NotVac modificata", [](Va &r) { r.SetNOT_VAC(u"destro"_qs); }},
                           {"Visita - DatSca modificata", [](Va &r) { r.SetDAT_SCA(QDate()); }},
                           {"Visita - Fatturabile modificata", [](Va &r) { r.SetFATTUR(false); }},
                           {"Visita - Numero fattura modificata", [](Va &r) { r.SetNUM_FAT(QString()); }},
                           {"Visita - AnnoFattura modificata", [](Va &r) { r.SetANN_FAT(2024); }},
                       });
    using La = TR_Vis_Lav_Prec;
    // Both dates, the period and the role's code decide whether it is the same job; a difference
    // in the remaining texts is merged.
    ProvaConfronto<La>(
        [this](const QString &acapo) { return LavoroPrecedente(acapo); },
        {
            {nullptr, [](La &r) { r.SetDAT_INI(QDate()); }},
            {nullptr, [](La &r) { r.SetDAT_FIN(QDate(1996, 1, 1)); }},
            {nullptr, [](La &r) { r.SetPERIODO(u"anni ottanta"_qs); }},
            {nullptr, [](La &r) { r.SetCOD_MAN(2); }},
            {nullptr, [](La &) {}},
            {"Visita - lav. prec. - Azienda lav. prec. modificata", [](La &r) { r.SetAZIENDA(u"Arsenale"_qs); }},
            {"Visita - lav. prec. - mansione modificata", [](La &r) { r.SetMAN_DES(u"tornitore"_qs); }},
            {"Visita - lav. prec. - rischi modificata", [](La &r) { r.SetRISCHI(u"fumi"_qs); }},
            {"Visita - lav. prec. - Reparto modificata", [](La &r) { r.SetREPARTO(u"motori"_qs); }},
            {"Visita - lav. prec. - Contratto modificata", [](La &r) { r.SetCONTRATTO(u"part time"_qs); }},
            {"Visita - lav. prec. - Descrizione Completa modificata", [](La &r) { r.SetDESCRIZ(QString()); }},
        });
    using Ma = TR_Vis_Mal_Pro;
    // Text, date and identifier of a disease are merged as changes, even though they are what
    // tells two stored rows apart when one of them is written.
    ProvaConfronto<Ma>([this](const QString &acapo) { return MalattiaProfessionale(acapo); },
                       {
                           {nullptr, [](Ma &r) { r.SetCOD_AZI(2); }},
                           {"Visita - Descrizione malattia modificata", [](Ma &r) { r.SetDES_MAL(u"asma"_qs); }},
                           {"Visita - Data malattia modificata", [](Ma &r) { r.SetDAT_MAL(QDate()); }},
                           {"Visita - Identificativo modificata", [](Ma &r) { r.SetIDENT(u"I.1"_qs); }},
                           {"Visita - Ric. Ina. modificata", [](Ma &r) { r.SetRIC_INA(2); }},
                           {"Visita - Punti invalidità modificata", [](Ma &r) { r.SetPUN_INV(0); }},
                       });
}

// The periodicity is part of what identifies a stored item, and the merge has just changed it in
// memory. The save must still find the row by the old value, 1, and turn it into 2; a search by
// the new value would find nothing.
TEST_F(VisSottoRecord, AProgrammeItemMergedWithAnotherPeriodicityMovesItsRow)
{
    t.Esegui(u"INSERT INTO VIS_PRG_SRV_SAN (COD_VIS, COD_AZI, COD_ESA, COD_SCA) VALUES (5, 1, 2, 1);"_qs);
    TRL_Vis_Prg_Srv_San lista(db());
    TFiltroVisitaPrgSrvSan chiave;
    chiave.SetCodice(5);
    chiave.SetCOD_AZI(1);
    chiave.SetCOD_ESA(2);
    ASSERT_TRUE(lista.CaricaPerChiave(chiave, true));
    // The builder's exam has to be the stored one, 2. With another exam the comparison would
    // answer 1 and the assertion below would stop the test.
    auto importato = Programma();
    importato->SetCOD_SCA(2);
    TR_Vis_Prg_Srv_San *memorizzato = lista.GetCorrente();
    ASSERT_EQ(memorizzato->ConfrontaImportazione(*importato, nullptr), 2);
    VORKAN_ASSERT_OK(SalvaRecord(memorizzato, false, false), memorizzato);
    // A count of one shows that the row was moved and not added beside the old one.
    EXPECT_EQ(t.Conta(u"VIS_PRG_SRV_SAN"_qs), 1);
    EXPECT_EQ(t.Scalare(u"SELECT COD_SCA FROM VIS_PRG_SRV_SAN"_qs).toInt(), 2);
}

// ---------------------------------------------------------------- XML

// Writes the record, checks the children, reads them back for company 3 and visit 40 and
// compares every column but the keys of the visit and those that do not travel.
template<class R>
void ProvaAndataRitorno(R &originale, const char *elemento, const QStringList &figli, Database *db,
                        const QStringList &nonViaggiano = {})
{
    // The element's name marks each failure, since one test runs this for all six record types.
    SCOPED_TRACE(elemento);
    pugi::xml_document doc;
    pugi::xml_node e = doc.append_child(elemento);
    originale.ScriviXML(e);
    // Compares names, texts and order of the children at once, so a missing, extra or displaced
    // one makes the check fail.
    EXPECT_EQ(Figli(e), figli);
    auto letto = R::LeggiXML(e, 3, 40, db);
    // Company 3 and visit 40 differ from the 1 and 5 of the original. Finding them in the record
    // shows that they come from the arguments and not from the XML.
    EXPECT_TRUE(letto->GetUltimoErrore().isEmpty()) << letto->GetUltimoErrore().toStdString();
    EXPECT_EQ(letto->GetStato(), tstrInsert);
    EXPECT_EQ(letto->GetCOD_AZI(), 3);
    EXPECT_EQ(letto->GetCOD_VIS(), 40);
    const auto &tabella = R::Colonne();
    // Goes through the record type's own table of columns, so a column added there is compared
    // without a change to this test. Those in `nonViaggiano` are skipped because the XML doesn't
    // carry them.
    for (const auto &c : tabella.Colonne()) {
        if (c.def.nome == u"COD_VIS"_qs || c.def.nome == u"COD_AZI"_qs || nonViaggiano.contains(c.def.nome))
            continue;
        EXPECT_TRUE(tabella.ValoreDi(originale, c) == tabella.ValoreDi(*letto, c))
            << c.def.nome.toStdString() << ": " << tabella.ValoreDi(*letto, c).toString().toStdString();
    }
    // Last, the record read is stored as a new row, to show that what the reader builds can also
    // be saved.
    VORKAN_EXPECT_OK(SalvaRecord(letto.get(), false, false), letto);
}

using VisSottoRecordXml = test::InOgniLocale<VisSottoRecord>;
// Repeats the TEST_P cases below under different locales. Dates, numbers and S/N flags in the XML
// have to come out the same in each of them.
VORKAN_IN_OGNI_LOCALE(VisSottoRecordXml);

TEST_P(VisSottoRecordXml, EveryRecordReadsBackWhatItWrites)
{
    // Codes travel as descriptions: risk 8 becomes Piombo, and the two units become dB(A) and ORE.
    // The reader has to turn them back into the same codes for the comparison of columns to hold.
    ProvaAndataRitorno(*Rischio(), "rischio",
                       {u"descrizione=Piombo"_qs, u"UMiRis=dB(A)"_qs, u"ValRis=85"_qs, u"UMiTem=ORE"_qs, u"ValTem=6"_qs,
                        u"NotRis=cuffie\r\nsempre"_qs, u"IdoPrz=S"_qs, u"NonIdo=N"_qs},
                       db());
    ProvaAndataRitorno(*Protezione(), "protezione", {u"descrizione=CUFFIE"_qs}, db());
    ProvaAndataRitorno(*Programma(), "programmaSorveglianzaSanitaria",
                       {u"esame=AUDIOMETRIA"_qs, u"scadenza=ANNUALE"_qs}, db());
    // The vaccine is the one entry here that is written with both its code and its description.
    ProvaAndataRitorno(*Vaccinazione(), "vaccinazione",
                       {u"CodVac=1"_qs, u"DesVac=ANTITETANICA"_qs, u"DatVac=01/05/2023"_qs, u"PerVac=richiamo"_qs,
                        u"NotVac=braccio\r\nsinistro"_qs, u"DatSca=01/05/2033"_qs, u"Fatturabile=S"_qs,
                        u"NumeroFattura=12/A"_qs, u"AnnoFattura=2023"_qs},
                       db());
    // COD_MAN is 1 in this record but has no child among those expected, so it is passed as a
    // column that doesn't travel.
    auto lavoro = LavoroPrecedente();
    ProvaAndataRitorno(*lavoro, "anamnesiLavorativa",
                       {u"DatIni=01/01/1990"_qs, u"DatFin=31/12/1995"_qs, u"Periodo=anni novanta"_qs,
                        u"AziendaLP=Cantiere Navale"_qs, u"DescrizioneMansione=saldatore"_qs,
                        u"Rischi=fumi\r\nrumore"_qs, u"Reparto=scafi"_qs, u"Contratto=tempo pieno"_qs,
                        u"DescrizioneCompleta=saldatura\r\na filo"_qs},
                       db(), {u"COD_MAN"_qs});
    // An empty node has no children to read, and the reader still returns a record, with the
    // role's code at 0.
    EXPECT_EQ(TR_Vis_Lav_Prec::LeggiXML(pugi::xml_node(), 3, 40, db())->GetCOD_MAN(), 0);
    ProvaAndataRitorno(*MalattiaProfessionale(), "malattieProfessionali",
                       {u"DesMal=ipoacusia"_qs, u"DatMal=03/02/2023"_qs, u"Identificativo=I.1.05.H83.3"_qs,
                        u"RicIna=S"_qs, u"PunInv=12"_qs},
                       db());

    // No dates, no units, a flag not given.
    auto senzaDate = LavoroPrecedente();
    // From here the records hold values that are not given, which must come back as not given and
    // not as an error or a new entry.
    senzaDate->SetDAT_INI(QDate());
    senzaDate->SetDAT_FIN(QDate());
    auto malattia = MalattiaProfessionale();
    malattia->SetDAT_MAL(QDate());
    malattia->SetRIC_INA(0);
    auto rischio = Rischio();
    rischio->SetUMI_RIS(0);
    rischio->SetUMI_TEM(0);
    // Counted before anything is read back: an empty unit must not be taken for an unknown
    // description and added to the table. The last check of the test compares this number.
    const qint64 voci = t.Conta(u"TABELLE"_qs);
    pugi::xml_document doc;
    senzaDate->ScriviXML(doc.append_child("anamnesiLavorativa"));
    malattia->ScriviXML(doc.append_child("malattieProfessionali"));
    rischio->ScriviXML(doc.append_child("rischio"));
    // A null date is written as the zero date, 30/12/1899, instead of an empty text; the reader
    // gives back a date that IsDataZero recognises.
    EXPECT_STREQ(doc.child("anamnesiLavorativa").child_value("DatIni"), "30/12/1899");
    EXPECT_STREQ(doc.child("malattieProfessionali").child_value("RicIna"), "");
    EXPECT_STREQ(doc.child("rischio").child_value("UMiRis"), "");
    auto lettoLavoro = TR_Vis_Lav_Prec::LeggiXML(doc.child("anamnesiLavorativa"), 3, 40, db());
    EXPECT_TRUE(IsDataZero(lettoLavoro->GetDAT_INI()));
    EXPECT_TRUE(IsDataZero(lettoLavoro->GetDAT_FIN()));
    EXPECT_EQ(TR_Vis_Mal_Pro::LeggiXML(doc.child("malattieProfessionali"), 3, 40, db())->GetRIC_INA(), 0);
    auto lettoRischio = TR_Vis_Rischio::LeggiXML(doc.child("rischio"), 3, 40, db());
    EXPECT_EQ(lettoRischio->GetUMI_RIS(), 0);
    EXPECT_EQ(lettoRischio->GetUMI_TEM(), 0);
    EXPECT_EQ(t.Conta(u"TABELLE"_qs), voci);
}

// Shows what readers do with content from another archive: an unknown description gets an entry
// and a code here, and text that can't be understood gives the column its zero value without
// refusing the record.
TEST_P(VisSottoRecordXml, ReadersTakeThisArchivesCodesAndAddWhatItLacks)
{
    pugi::xml_document doc;
    pugi::xml_node r = doc.append_child("rischio");
    r.append_child("descrizione").text().set("Vibrazioni");
    // "molto" is not a number, so the value becomes 0, and the lower-case "s" set next does not
    // count as S, so the flag stays false.
    r.append_child("ValTem").text().set("molto");
    r.append_child("IdoPrz").text().set("s");
    auto rischio = TR_Vis_Rischio::LeggiXML(r, 1, 5, db());
    EXPECT_TRUE(rischio->GetUltimoErrore().isEmpty());
    EXPECT_GT(rischio->GetCOD_RIS(), 0);
    // The risk must have an entry in the table under the very code the record was given; otherwise
    // the record would point to nothing.
    EXPECT_EQ(t.Scalare(u"SELECT CODICE FROM TABELLE WHERE TABELLA = 'RISCHI DIPENDENTE' AND DESCRIZ = 'Vibrazioni'"_qs)
                  .toInt(),
              rischio->GetCOD_RIS());
    EXPECT_EQ(rischio->GetVAL_TEM(), 0);
    EXPECT_FALSE(rischio->GetIDO_PRZ());

    // The vaccine comes by its name, whatever code the other archive gave it.
    pugi::xml_node v = doc.append_child("vaccinazione");
    // This code disagrees with the name on purpose. The record must get 1, the code of
    // ANTITETANICA in this archive, and not 77.
    v.append_child("CodVac").text().set("77");
    v.append_child("DesVac").text().set("ANTITETANICA");
    v.append_child("DatVac").text().set("30/12/1899");
    v.append_child("DatSca").text().set("15/03/2030");
    v.append_child("AnnoFattura").text().set("duemila");
    auto vaccinazione = TR_Vis_Vaccinazione::LeggiXML(v, 1, 5, db());
    EXPECT_EQ(vaccinazione->GetCOD_VAC(), 1);
    EXPECT_TRUE(IsDataZero(vaccinazione->GetDAT_VAC()));
    EXPECT_EQ(vaccinazione->GetDAT_SCA(), QDate(2030, 3, 15));
    EXPECT_EQ(vaccinazione->GetANN_FAT(), 0);
    // The element has no Fatturabile child, and a missing flag reads as false.
    EXPECT_FALSE(vaccinazione->GetFATTUR());
}

// LeggiXML takes no cache as an argument here; it uses the one put in use for its database by a
// CodiciInUso, for as long as that object lives. The test counts the reading statements to see
// whether a description came from the cache or from the table.
TEST_F(VisSottoRecord, ReadersWithoutACacheUseTheOneInUseOnTheirDatabase)
{
    pugi::xml_document doc;
    pugi::xml_node r = doc.append_child("rischio");
    r.append_child("descrizione").text().set("Polveri");
    // Only differences between two readings of this counter are used, so it doesn't matter what
    // was executed before.
    const auto letture = [] { return IstruzioniEseguite().letture; };

    // Declared outside the block so that it outlives the scope object that refers to it and still
    // holds its codes when the scope is closed.
    CacheCodici codici;
    int codice = 0;
    {
        const CodiciInUso inUso(codici, db());
        codice = TR_Vis_Rischio::LeggiXML(r, 1, 5, db())->GetCOD_RIS();
        EXPECT_GT(codice, 0);
        // The reader was not given this cache, and yet the code is now in it: that is how the test
        // sees that the scope was used.
        EXPECT_EQ(codici.Codice(TR_RischioDipendente::Tipo, u"Polveri"_qs), codice);
        // Read again within the scope, the description is not looked up again.
        const std::uint64_t prima = letture();
        EXPECT_EQ(TR_Vis_Rischio::LeggiXML(r, 1, 6, db())->GetCOD_RIS(), codice);
        EXPECT_EQ(letture(), prima);

        // A scope on another database does not serve this one.
        test::ArchivioDiTest altro;
        // The inner scope is open together with the outer one, and the reader must choose by
        // database. Objects are destroyed in reverse order, so this scope ends before its cache
        // and its archive do.
        CacheCodici altri;
        const CodiciInUso inUsoAltrove(altri, &altro.db());
        EXPECT_GT(TR_Vis_Rischio::LeggiXML(r, 1, 7, &altro.db())->GetCOD_RIS(), 0);
        EXPECT_TRUE(altri.Codice(TR_RischioDipendente::Tipo, u"Polveri"_qs).has_value());
        // Reading from the second archive must not change what the first cache holds for the same
        // description.
        EXPECT_EQ(codici.Codice(TR_RischioDipendente::Tipo, u"Polveri"_qs), codice);
    }
    // Once the scope is closed, each reader looks the description up again.
    const std::uint64_t prima = letture();
    // The code is the same as before because the entry is stored in the archive by now. It has to
    // be read from there, though `codici` still knows it, since a cache no longer in use is not
    // consulted.
    EXPECT_EQ(TR_Vis_Rischio::LeggiXML(r, 1, 8, db())->GetCOD_RIS(), codice);
    EXPECT_GT(letture(), prima);
}

} // namespace
