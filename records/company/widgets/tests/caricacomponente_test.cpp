/*
 * Checks the fillers of combos and check lists against a few known rows, comparing the items, as
 * pairs of text and data, with literal lists in their expected order. Most tests walk a table of
 * cases, and SCOPED_TRACE names the case that failed. Controls usually start with an item of an
 * earlier fill, so a filler that did not clear them would be caught. The last test runs on a
 * database without the tables and therefore stands outside the fixture, whose constructor inserts
 * rows.
 */
#include "records/company/azienda.h"
#include "records/company/cancerogeni.h"
#include "records/company/reparto.h"
#include "records/company/stabilimento.h"
#include "records/company/tests/provaaziende.h"
#include "records/company/widgets/caricacomponente.h"
#include "tests/support/attese.h"

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>

#include <algorithm>
#include <functional>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

// The lists and fillers called here without a database read the rows inserted through t. DOTTORI
// and CANCEROGENI get none from the constructor, because their tests begin with an empty table.
class CaricaComponenteAziende : public test::ProvaAziende
{
protected:
    CaricaComponenteAziende()
    {
        // The odd rows each serve a case: company 2 is inactive and company 3 nameless; site 12,
        // department 22 and body 35 have no name; site 14 and department 25 belong to company 2;
        // body 34 is of a kind that is neither AS nor SE. Codes do not follow the alphabet, so a
        // list in code order would differ from one by name. A doubled apostrophe is SQL's way of
        // writing one.
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA) VALUES (1, 'Officine Beta', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA) VALUES (2, 'Alfa Chiusa', 'N');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA) VALUES (3, '', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA) VALUES (4, 'Gamma L''Aquila', 'S');
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (10, 'Sede', 'ROMA', 'RM', 1);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (11, 'Deposito', 'ROMA', 'RM', 1);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (12, '', 'ROMA', 'RM', 1);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (13, 'Cantiere', 'ROMA', 'RM', 1);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (14, 'Altrove', 'MILANO', 'MI', 2);
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP) VALUES (20, 1, 10, 'Officina');
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP) VALUES (21, 1, 11, 'Magazzino');
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP) VALUES (22, 1, 10, '');
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP) VALUES (23, 1, 10, 'Amministrazione');
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP) VALUES (24, 1, 13, 'Scavi');
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP) VALUES (25, 2, 14, 'Altro reparto');
INSERT INTO ENTI (COD_ENT, TIP_ENT, DES_ENT, COM_ENT, PRO_ENT, IND_ENT) VALUES (31, 'AS', 'ASL DI MILANO', 'MILANO', 'MI', 'Via Statuto 5');
INSERT INTO ENTI (COD_ENT, TIP_ENT, DES_ENT, COM_ENT, PRO_ENT, IND_ENT) VALUES (32, 'AS', 'ASL DI BERGAMO', 'BERGAMO', 'BG', 'Via Gallicciolli 4');
INSERT INTO ENTI (COD_ENT, TIP_ENT, DES_ENT, COM_ENT, PRO_ENT, IND_ENT) VALUES (33, 'SE', 'SERT DI MONZA', 'MONZA', 'MB', 'Via Boito 2');
INSERT INTO ENTI (COD_ENT, TIP_ENT, DES_ENT, COM_ENT, PRO_ENT, IND_ENT) VALUES (34, 'XX', 'CONSULTORIO', 'COMO', 'CO', 'Via Napoleona 60');
INSERT INTO ENTI (COD_ENT, TIP_ENT, DES_ENT, COM_ENT, PRO_ENT, IND_ENT) VALUES (35, 'AS', '', 'LECCO', 'LC', 'Via Ghislanzoni 1');
)SQL"_qs);
    }

    // Called by a test once it wants doctors. The third row has no name and must not turn up in
    // any control.
    void InserisciDottori()
    {
        t.Esegui(uR"SQL(
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dott.ssa D''Amico');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dott. Rossi');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('');
)SQL"_qs);
    }

    // Each item as text and its Qt::UserRole data (an invalid QVariant for none).
    using Voci = QList<std::pair<QString, QVariant>>;
    // Reads every item in order, so that one comparison covers text, data, order and count.
    static Voci voci(const QComboBox &c)
    {
        Voci out;
        for (int i = 0; i < c.count(); ++i)
            out.append({c.itemText(i), c.itemData(i, Qt::UserRole)});
        return out;
    }
    // Gives the same shape as for a combo, so one expected list can serve both controls once the
    // empty first item is dropped.
    static Voci voci(const QListWidget &l)
    {
        Voci out;
        for (int i = 0; i < l.count(); ++i)
            out.append({l.item(i)->text(), l.item(i)->data(Qt::UserRole)});
        return out;
    }
    // A combo with an item of an earlier fill, which must go.
    static void Sporca(QComboBox &c) { c.addItem(u"di prima"_qs, 99); }
};

TEST_F(CaricaComponenteAziende, CompaniesLeaveOutTheCodeAndStartEmpty)
{
    // Company 3 is active but nameless, so it is missing from every expected list. Company 2 is
    // inactive and drops out only with soloAttive.
    const struct {
        const char *nome;
        int escludi;
        bool soloAttive;
        Voci attese;
    } casi[] = {
        {"every named company by name",
         0,
         false,
         {{QString(), QVariant()}, {u"Alfa Chiusa"_qs, 2}, {u"Gamma L'Aquila"_qs, 4}, {u"Officine Beta"_qs, 1}}},
        {"the code left out", 4, false, {{QString(), QVariant()}, {u"Alfa Chiusa"_qs, 2}, {u"Officine Beta"_qs, 1}}},
        {"active ones only", 0, true, {{QString(), QVariant()}, {u"Gamma L'Aquila"_qs, 4}, {u"Officine Beta"_qs, 1}}},
        {"active ones, one left out", 1, true, {{QString(), QVariant()}, {u"Gamma L'Aquila"_qs, 4}}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        QComboBox combo;
        Sporca(combo);
        TRL_Azienda lista;
        VORKAN_ASSERT_OK(PopolaCombo(lista, &combo, c.escludi, c.soloAttive));
        // The item put in by Sporca() would show up here as one entry too many.
        EXPECT_EQ(voci(combo), c.attese);
    }
}

TEST_F(CaricaComponenteAziende, SitesAndDepartmentsOfOneCompanyByName)
{
    // The start shared by all the expected lists below, to which each case adds its own rows with
    // +.
    const Voci vuota{{QString(), QVariant()}};
    const struct {
        const char *nome;
        // Wrapping the call lets fillers with different list types and arguments share one table;
        // each lambda builds a list of its own, so no case sees rows loaded by another.
        std::function<Esito(QComboBox *)> riempi;
        Voci attese;
    } casi[] = {
        {"the sites of the company",
         [](QComboBox *c) {
             TRL_Azi_Stabilimento lista;
             return PopolaCombo(lista, c, 1, PrimaVoceStabilimenti::Vuota);
         },
         vuota + Voci{{u"Cantiere"_qs, 13}, {u"Deposito"_qs, 11}, {u"Sede"_qs, 10}}},
        {"one site left out",
         [](QComboBox *c) {
             TRL_Azi_Stabilimento lista;
             // Only escludi is named and the other options keep their defaults, so the nameless
             // site 12 is missing as well as 11.
             return PopolaCombo(lista, c, 1, PrimaVoceStabilimenti::Vuota, {.escludi = 11});
         },
         vuota + Voci{{u"Cantiere"_qs, 13}, {u"Sede"_qs, 10}}},
        {"a company without sites",
         [](QComboBox *c) {
             TRL_Azi_Stabilimento lista;
             // Company 4 has no sites: finding none is a success and leaves the first item alone.
             return PopolaCombo(lista, c, 4, PrimaVoceStabilimenti::Vuota);
         },
         vuota},
        {"every department of the company",
         [](QComboBox *c) {
             TRL_Reparto lista;
             // The zeros mean no particular site and no department left out, so those of sites 10,
             // 11 and 13 come together; only the nameless 22 is missing.
             return PopolaCombo(lista, c, 1, 0, 0);
         },
         vuota + Voci{{u"Amministrazione"_qs, 23}, {u"Magazzino"_qs, 21}, {u"Officina"_qs, 20}, {u"Scavi"_qs, 24}}},
        {"the departments of one site, one left out",
         [](QComboBox *c) {
             TRL_Reparto lista;
             // Site 10 holds departments 20, 22 and 23: 20 is left out by code and 22 for want of
             // a name, which leaves 23.
             return PopolaCombo(lista, c, 1, 10, 20);
         },
         vuota + Voci{{u"Amministrazione"_qs, 23}}},
        {"the departments of a list of sites",
         [](QComboBox *c) {
             TRL_Reparto lista;
             // Sites 11 and 13 hold departments 21 and 24; those of site 10 must stay out.
             return PopolaComboStabilimenti(lista, c, 1, {11, 13}, 0);
         },
         vuota + Voci{{u"Magazzino"_qs, 21}, {u"Scavi"_qs, 24}}},
        {"a list of sites, one department left out",
         [](QComboBox *c) {
             TRL_Reparto lista;
             // Sites 10 and 13 hold 20, 22, 23 and 24. 24 is left out by code and 22 has no name,
             // so 23 and 20 remain, in order of name.
             return PopolaComboStabilimenti(lista, c, 1, {10, 13}, 24);
         },
         vuota + Voci{{u"Amministrazione"_qs, 23}, {u"Officina"_qs, 20}}},
        // The other company's site holds no department of this company.
        {"a site of another company",
         [](QComboBox *c) {
             TRL_Reparto lista;
             return PopolaComboStabilimenti(lista, c, 1, {14}, 0);
         },
         vuota},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        QComboBox combo;
        Sporca(combo);
        VORKAN_ASSERT_OK(c.riempi(&combo));
        EXPECT_EQ(voci(combo), c.attese);
    }
}

// The site lists of the windows differ in text, order, first item, nameless sites and what
// company code 0 gives; the two sites of company 3 share a name.
TEST_F(CaricaComponenteAziende, SiteListOptions)
{
    // The codes run against the towns, 15 in ROMA and 16 in ANCONA, so an order by code differs
    // from one by the text shown. Company 3 itself has no name, which does not keep its sites out
    // of the list for code 0.
    t.Esegui(uR"SQL(
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (15, 'Magazzino', 'ROMA', 'RM', 3);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (16, 'Magazzino', 'ANCONA', 'AN', 3);
)SQL"_qs);
    using P = PrimaVoceStabilimenti;
    // Without perTesto the sites keep the order in which they were loaded; the nameless site 12
    // comes first.
    const OpzioniStabilimenti complete{.descrizioneCompleta = true, .soloConNome = false};
    // soloConNome keeps its default, so site 12 is missing wherever this set is used.
    const OpzioniStabilimenti comeMostrate{.descrizioneCompleta = true, .perTesto = true};
    // Differs from the set above in two ways: nameless sites are kept, and company code 0 gives no
    // sites at all.
    const OpzioniStabilimenti delleSchede{
        .descrizioneCompleta = true, .perTesto = true, .soloConNome = false, .zeroPerTutte = false};
    const struct {
        const char *nome;
        int azienda;
        P prima;
        OpzioniStabilimenti opzioni;
        // The texts end in a space because the address, which follows the province in a full
        // description, is not filled in for these rows.
        Voci attese;
    } casi[] = {
        {"full descriptions by name, the nameless one too",
         1,
         P::Vuota,
         complete,
         {{QString(), QVariant()},
          {u" - ROMA (RM) "_qs, 12},
          {u"Cantiere - ROMA (RM) "_qs, 13},
          {u"Deposito - ROMA (RM) "_qs, 11},
          {u"Sede - ROMA (RM) "_qs, 10}}},
        {"full descriptions, one left out, no first item",
         1,
         P::Nessuna,
         {.descrizioneCompleta = true, .escludi = 13},
         {{u"Deposito - ROMA (RM) "_qs, 11}, {u"Sede - ROMA (RM) "_qs, 10}}},
        {"one name twice: sorted by the text shown",
         3,
         P::Nessuna,
         comeMostrate,
         {{u"Magazzino - ANCONA (AN) "_qs, 16}, {u"Magazzino - ROMA (RM) "_qs, 15}}},
        {"code 0: every company's named sites",
         0,
         P::Nessuna,
         comeMostrate,
         {{u"Altrove - MILANO (MI) "_qs, 14},
          {u"Cantiere - ROMA (RM) "_qs, 13},
          {u"Deposito - ROMA (RM) "_qs, 11},
          {u"Magazzino - ANCONA (AN) "_qs, 16},
          {u"Magazzino - ROMA (RM) "_qs, 15},
          {u"Sede - ROMA (RM) "_qs, 10}}},
        {"code 0 lists none when asked", 0, P::VuotaZero, delleSchede, {{QString(), 0}}},
        {"the empty first item holds 0 (no site)",
         1,
         P::VuotaZero,
         delleSchede,
         {{QString(), 0},
          {u" - ROMA (RM) "_qs, 12},
          {u"Cantiere - ROMA (RM) "_qs, 13},
          {u"Deposito - ROMA (RM) "_qs, 11},
          {u"Sede - ROMA (RM) "_qs, 10}}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        QComboBox combo;
        Sporca(combo);
        TRL_Azi_Stabilimento lista;
        VORKAN_ASSERT_OK(PopolaCombo(lista, &combo, c.azienda, c.prima, c.opzioni));
        EXPECT_EQ(voci(combo), c.attese);
        // The lister gives the same sites without the first item.
        QList<VoceElenco> elencate{{u"di prima"_qs, 99}};
        // elencate already holds an entry, so this also checks that the lister empties the list it
        // is given before adding to it.
        VORKAN_ASSERT_OK(ElencaStabilimenti(c.azienda, c.opzioni, elencate));
        Voci lette;
        for (const VoceElenco &v : elencate)
            lette.append({v.testo, v.oggetto});
        // Only Nessuna has no first item to drop. Elsewhere mid(1) removes it, which for code 0
        // with delleSchede leaves an empty list to compare with.
        EXPECT_EQ(lette, c.prima == P::Nessuna ? c.attese : c.attese.mid(1));
    }
}

TEST_F(CaricaComponenteAziende, DoctorsByNameEmptyItemOnlyInAComboWithDoctors)
{
    // No doctor at all: not even the empty item.
    QComboBox combo;
    // With no doctors the old item must still go, although nothing takes its place.
    Sporca(combo);
    VORKAN_ASSERT_OK(CaricaComponenteDottori(&combo));
    EXPECT_EQ(combo.count(), 0);
    QListWidget lista;
    lista.addItem(u"di prima"_qs);
    VORKAN_ASSERT_OK(CaricaComponenteDottori(&lista));
    EXPECT_EQ(lista.count(), 0);

    // The same two controls are filled again below, now with rows to load.
    InserisciDottori();
    VORKAN_ASSERT_OK(CaricaComponenteDottori(&combo));
    // The two names part at the sixth character, where a space sorts before the s, so Rossi
    // precedes D'Amico. Each name is expected twice, as text and as data.
    EXPECT_EQ(voci(combo),
              (Voci{{QString(), QVariant()},
                    {u"Dott. Rossi"_qs, u"Dott. Rossi"_qs},
                    {u"Dott.ssa D'Amico"_qs, u"Dott.ssa D'Amico"_qs}}));
    VORKAN_ASSERT_OK(CaricaComponenteDottori(&lista));
    EXPECT_EQ(voci(lista),
              (Voci{{u"Dott. Rossi"_qs, u"Dott. Rossi"_qs}, {u"Dott.ssa D'Amico"_qs, u"Dott.ssa D'Amico"_qs}}));
    for (int i = 0; i < lista.count(); ++i) {
        // checkState() also answers Unchecked for an item that was never given a state, so it is
        // the flag that shows the items can be ticked.
        EXPECT_TRUE(lista.item(i)->flags() & Qt::ItemIsUserCheckable);
        EXPECT_EQ(lista.item(i)->checkState(), Qt::Unchecked);
    }
}

TEST_F(CaricaComponenteAziende, BodiesOfTheKindWithTheirCodes)
{
    // Kind 1 selects the rows stored as AS and kind 2 those stored as SE. Body 35 is an AS without
    // a name, so it is missing under kind 1 and under 0 alike.
    const struct {
        const char *nome;
        int tipo;
        Voci attese;
    } casi[] = {
        {"ASL",
         1,
         {{QString(), QVariant()}, {u"ASL DI BERGAMO - BERGAMO (BG)"_qs, 32}, {u"ASL DI MILANO - MILANO (MI)"_qs, 31}}},
        {"SERT", 2, {{QString(), QVariant()}, {u"SERT DI MONZA - MONZA (MB)"_qs, 33}}},
        // A kind stored as neither AS nor SE only among every kind.
        {"every kind",
         0,
         {{QString(), QVariant()},
          {u"ASL DI BERGAMO - BERGAMO (BG)"_qs, 32},
          {u"ASL DI MILANO - MILANO (MI)"_qs, 31},
          {u"CONSULTORIO - COMO (CO)"_qs, 34},
          {u"SERT DI MONZA - MONZA (MB)"_qs, 33}}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        QComboBox combo;
        Sporca(combo);
        VORKAN_ASSERT_OK(CaricaComponenteEnti(&combo, c.tipo));
        EXPECT_EQ(voci(combo), c.attese);
        // A check list: the same items without the empty one, none ticked.
        QListWidget lista;
        lista.addItem(u"di prima"_qs);
        VORKAN_ASSERT_OK(CaricaComponenteEnti(&lista, c.tipo));
        // The expected list is the combo's without its first entry, as a check list gets no empty
        // item.
        EXPECT_EQ(voci(lista), c.attese.mid(1));
        for (int i = 0; i < lista.count(); ++i)
            EXPECT_EQ(lista.item(i)->checkState(), Qt::Unchecked);
    }
    // No body of the kind: the empty item alone.
    t.Esegui(u"DELETE FROM ENTI WHERE TIP_ENT = 'SE'"_qs);
    QComboBox combo;
    // Body 33 was the only SE, so the load finds nothing and still succeeds. Unlike the doctors'
    // combo, this one keeps its empty item when there are no rows.
    VORKAN_ASSERT_OK(CaricaComponenteEnti(&combo, 2));
    EXPECT_EQ(voci(combo), (Voci{{QString(), QVariant()}}));
}

TEST_F(CaricaComponenteAziende, UnsupportedControlFailsUntouched)
{
    // With doctors in the table, a memo left as it was shows that the control was refused, not
    // that there was nothing to put in it.
    InserisciDottori();
    const struct {
        const char *nome;
        std::function<Esito(QWidget *)> riempi;
        QString classe;
    } casi[] = {
        {"doctors", [](QWidget *w) { return CaricaComponenteDottori(w); }, u"TR_Dottori"_qs},
        {"bodies", [](QWidget *w) { return CaricaComponenteEnti(w, 0); }, u"TR_Enti"_qs},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        // A text editor is neither a QComboBox nor a QListWidget, so both casts in Elenco give
        // nullptr.
        QPlainTextEdit memo(u"resta"_qs);
        // The message quotes this object name, which is how a maintainer can tell which control
        // was passed.
        memo.setObjectName(u"MM_Medici"_qs);
        const Esito e = c.riempi(&memo);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.messaggio,
                  u"Il tipo di Componente MM_Medici non è stato gestito nella classe base "_qs + c.classe
                      + u" nel metodo di Caricameno."_qs);
        EXPECT_EQ(memo.toPlainText(), u"resta"_qs);
        // A null control has no object name to quote, so only the failure itself is checked.
        EXPECT_FALSE(c.riempi(nullptr).ok);
    }
}

TEST_F(CaricaComponenteAziende, CarcinogensByNameWithTheirCodes)
{
    // An empty table: no item, not even an empty one, and no failure.
    QComboBox combo;
    Sporca(combo);
    TRL_Cancerogeni lista;
    VORKAN_ASSERT_OK(PopolaCombo(lista, &combo));
    EXPECT_EQ(combo.count(), 0);

    // Code 3 is a row with a code and an empty name, code 0 one whose name is NULL, and codes 1
    // and 4 share a name. Between them they cover both halves of the filler's condition and the
    // repeated text.
    t.Esegui(uR"SQL(
INSERT INTO CANCEROGENI (COD_SOS, DESCRIZ, CAS) VALUES (1, 'BENZENE', '71-43-2');
INSERT INTO CANCEROGENI (COD_SOS, DESCRIZ, CAS) VALUES (2, 'AMIANTO', '1332-21-4');
INSERT INTO CANCEROGENI (COD_SOS, DESCRIZ, CAS) VALUES (3, '', '7440-43-9');
INSERT INTO CANCEROGENI (COD_SOS, DESCRIZ, CAS) VALUES (4, 'BENZENE', '71-43-2');
INSERT INTO CANCEROGENI (COD_SOS, DESCRIZ, CAS) VALUES (5, 'OLIO D''ANTRACENE', '90640-80-5');
INSERT INTO CANCEROGENI (COD_SOS, DESCRIZ, CAS) VALUES (0, NULL, '');
)SQL"_qs);
    Sporca(combo);
    // The list object is the one used while the table was empty, so it has to read the rows added
    // since.
    VORKAN_ASSERT_OK(PopolaCombo(lista, &combo));
    // Code 3 has no name; the row without a code is kept, name or not; both BENZENE stay.
    const Voci attese{
        {QString(), 0}, {u"AMIANTO"_qs, 2}, {u"BENZENE"_qs, 1}, {u"BENZENE"_qs, 4}, {u"OLIO D'ANTRACENE"_qs, 5}};
    Voci lette = voci(combo);
    // Must stop the test on a mismatch: the sort below works on positions 2 and 3, the two BENZENE
    // entries, and would run past the end of a shorter list.
    ASSERT_EQ(lette.size(), attese.size());
    // Rows of the same name come in no fixed order.
    std::sort(lette.begin() + 2, lette.begin() + 4,
              [](const auto &a, const auto &b) { return a.second.toInt() < b.second.toInt(); });
    EXPECT_EQ(lette, attese);

    // Null is the one case in which a QComboBox pointer is refused, and the list is not loaded for
    // it.
    EXPECT_FALSE(PopolaCombo(lista, nullptr).ok);
    // A failed load is reported, the combo left empty.
    test::DatabaseTemporaneo vuoto;
    TRL_Cancerogeni listaVuota(&vuoto.db());
    // The combo still holds the five items of the fill above, so the count of 0 checked below
    // shows that it was emptied although the load failed.
    const Esito e = PopolaCombo(listaVuota, &combo);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.messaggio, u"Impossibile leggere la tabella CANCEROGENI."_qs);
    EXPECT_EQ(combo.count(), 0);
}

// A database without the tables: every filler fails with the database's message and
// leaves no item but a combo's empty one.
TEST(CaricaComponenteAziendeFallita, AFailedLoadIsReportedNotTakenForNone)
{
    // The lambdas below capture only a pointer to this database, so it has to live until the last
    // of them has run.
    test::DatabaseTemporaneo vuoto;
    Database *db = &vuoto.db();
    const struct {
        const char *nome;
        std::function<Esito(QComboBox *)> riempi;
        // The items left after the failure: 1 where the filler adds its empty item whatever the
        // load gives, 0 for the doctors, whose empty item needs a successful load.
        int vociCombo;
    } casi[] = {
        {"companies",
         [db](QComboBox *c) {
             TRL_Azienda lista(db);
             return PopolaCombo(lista, c, 0, false);
         },
         1},
        {"sites",
         [db](QComboBox *c) {
             TRL_Azi_Stabilimento lista(db);
             // Asking for Vuota is what leaves one item here; with Nessuna the combo would end up
             // empty, as the last part of this test shows.
             return PopolaCombo(lista, c, 1, PrimaVoceStabilimenti::Vuota);
         },
         1},
        {"departments",
         [db](QComboBox *c) {
             TRL_Reparto lista(db);
             return PopolaCombo(lista, c, 1, 0, 0);
         },
         1},
        {"departments of sites",
         [db](QComboBox *c) {
             TRL_Reparto lista(db);
             return PopolaComboStabilimenti(lista, c, 1, {1}, 0);
         },
         1},
        {"doctors", [db](QComboBox *c) { return CaricaComponenteDottori(c, db); }, 0},
        {"bodies", [db](QComboBox *c) { return CaricaComponenteEnti(c, 1, db); }, 1},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        QComboBox combo;
        // The old item has the same count as the single empty one expected in most cases, so the
        // text has to be checked too.
        combo.addItem(u"di prima"_qs, 99);
        const Esito e = c.riempi(&combo);
        EXPECT_FALSE(e.ok);
        // Only the start is compared, because the table's name after it differs from case to case.
        EXPECT_TRUE(e.messaggio.startsWith(u"Impossibile leggere la tabella "_qs)) << e.messaggio.toStdString();
        EXPECT_FALSE(e.dettagli.isEmpty());
        // itemText(0) gives an empty string for a missing item too, so the count has to be settled
        // before the text means anything.
        ASSERT_EQ(combo.count(), c.vociCombo);
        if (c.vociCombo) {
            EXPECT_EQ(combo.itemText(0), QString());
        }
    }

    // The period dialogs' wording of the same failure; company code 0 that lists none reads nothing.
    QComboBox combo;
    TRL_Azi_Stabilimento lista(db);
    // Naming errore alone leaves the other options at their defaults, and Nessuna adds no first
    // item, so a count of 0 is expected rather than 1.
    const Esito e = PopolaCombo(lista, &combo, 1, PrimaVoceStabilimenti::Nessuna,
                                {.errore = OpzioniStabilimenti::Errore::Lettura});
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.messaggio, u"Errore durante la lettura dei dati."_qs);
    EXPECT_FALSE(e.dettagli.isEmpty());
    EXPECT_EQ(combo.count(), 0);
    // The list has just failed to load, yet this call succeeds, because with company code 0 and
    // zeroPerTutte off it returns before touching the list.
    VORKAN_EXPECT_OK(PopolaCombo(lista, &combo, 0, PrimaVoceStabilimenti::Vuota, {.zeroPerTutte = false}));
}

} // namespace
