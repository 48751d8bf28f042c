/*
 * Stores deadline checks, their details and their activities through the record classes, then
 * looks at the outcome both through freshly loaded lists and through plain SQL on the same test
 * database. InserisciControlloScadenze saves a check and its details as one whole, and details and
 * activities are tied to their check by ID. The SQL side shows what the records hide: letters for
 * flags and kinds, and a zero date where the record has none. Within a test the steps build on one
 * another, so rows inserted early decide the ids and counts expected later. The last test puts the
 * three record classes through the common save cycle.
 */
#include "records/company/scadenze.h"

#include "core/base/date.h"
#include "records/company/azienda.h"
#include "records/company/tests/provaaziende.h"
#include "tests/support/attese.h"

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

using ControlliScadenze = test::ProvaAziende;

// Builds a detail that is not yet saved and belongs to the caller. It has no ID, since that comes
// from the check it is inserted with. The deadline is the day before the visit's anniversary: a
// visit on 2025-03-10 gives 2026-03-09. An invalid visit gives an invalid deadline.
std::unique_ptr<TR_ScadenzeDettaglio> Dettaglio(const QString &nome, const QString &esame, const QDate &visita,
                                                Database *db)
{
    auto d = std::make_unique<TR_ScadenzeDettaglio>(tstrInsert, db);
    d->SetNOM_DIP(nome);
    d->SetDES_ESA(esame);
    d->SetDAT_VIS(visita);
    d->SetDES_SCA(u"ANNUALE"_qs);
    d->SetDT_SCAD(visita.isValid() ? visita.addYears(1).addDays(-1) : QDate());
    return d;
}

TEST_F(ControlliScadenze, ARecordWithItsDetailsTakesTheNextIdAndTheDetailsFollowIt)
{
    // GetAzienda on the reloaded check reads this row, so its code has to be the one set on the
    // check.
    t.Esegui(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (7, 'Alfa')"_qs);
    // With 41 the highest ID present, the check saved below has to get 42. This row is also the
    // one that remains in the last count of the test.
    t.Esegui(u"INSERT INTO SCADENZE (ID, COD_AZI, DAT_INI_SCA, DAT_FIN_SCA, DAT_CREA, CHIUSA)"
             " VALUES (41, 7, '2025-01-01', '2025-01-31', '2024-12-20', 'S')"_qs);
    TR_Scadenze c(tstrInsert, db());
    c.SetCOD_AZI(7);
    c.SetDAT_INI_SCA(QDate(2026, 3, 1));
    c.SetDAT_FIN_SCA(QDate(2026, 3, 31));
    c.SetDAT_CREA(QDate(2026, 1, 15));
    c.SetDOTTORE(u"Dr. Rossi"_qs);
    std::vector<std::unique_ptr<TR_ScadenzeDettaglio>> dettagli;
    dettagli.push_back(Dettaglio(u"ROSSI MARIO"_qs, u"AUDIOMETRIA"_qs, QDate(2025, 3, 10), db()));
    // The second detail covers two cases at once: an apostrophe in the name and a visit that never
    // took place.
    dettagli.push_back(Dettaglio(u"D'ARCO LIA"_qs, u"Nessuna visita effettuata"_qs, QDate(), db()));
    VORKAN_ASSERT_OK(InserisciControlloScadenze(c, dettagli), c);
    // The new ID is written back into the record passed in, so the caller can go on using it
    // without a reload.
    EXPECT_EQ(c.GetID(), 42);
    EXPECT_EQ(t.Conta(u"SCADENZE_DETT WHERE ID = 42"_qs), 2);
    // No visit date: the zero date in the row, none in the record.
    EXPECT_EQ(t.Conta(u"SCADENZE_DETT WHERE NOM_DIP = 'D''ARCO LIA' AND DAT_VIS = '1899-12-30' AND DT_SCAD = '1899-12-30'"_qs),
              1);

    TRL_Scadenze lista(db());
    TFiltroScadenze filtro;
    filtro.SetID(42);
    ASSERT_TRUE(lista.Carica(filtro, true));
    TR_Scadenze *letto = lista.Elemento(0);
    EXPECT_EQ(letto->GetCOD_AZI(), 7);
    EXPECT_EQ(letto->GetDAT_FIN_SCA(), QDate(2026, 3, 31));
    EXPECT_EQ(letto->GetDOTTORE(), u"Dr. Rossi"_qs);
    EXPECT_FALSE(letto->GetCHIUSA());
    ASSERT_TRUE(letto->GetAzienda());
    EXPECT_EQ(letto->GetAzienda()->GetNOM_AZI(), u"Alfa"_qs);
    // No activity has been stored for check 42, and the getter answers with null rather than an
    // empty record.
    EXPECT_FALSE(letto->GetUltimaEmail());

    TRL_ScadenzeDettaglio righe(db());
    TFiltroScadenzeDettaglio perId;
    perId.SetID(42);
    ASSERT_TRUE(righe.Carica(perId, false));
    ASSERT_EQ(righe.Conta(), 2);
    // D'ARCO LIA was inserted second, so finding it at position 0 proves the sorting. The steps
    // below that use element 0 rely on it being this undated detail.
    EXPECT_EQ(righe.Elemento(0)->GetNOM_DIP(), u"D'ARCO LIA"_qs) << "ordered by name";
    EXPECT_FALSE(righe.Elemento(0)->GetDAT_VIS().isValid());
    EXPECT_FALSE(righe.Elemento(0)->GetDT_SCAD().isValid());
    // A detail without a date is addressed by its key all the same.
    righe.Elemento(0)->SetDES_SCA(u"UNA TANTUM"_qs);
    // The stored key holds 1899-12-30 while the record's date is invalid, so the update finds the
    // row only if the missing date is turned into the zero date again. The second argument is
    // false for a row already stored and true for the new activities in a later test.
    VORKAN_ASSERT_OK(SalvaRecord(righe.Elemento(0), false, false), *righe.Elemento(0));
    EXPECT_EQ(t.Conta(u"SCADENZE_DETT WHERE DES_SCA = 'UNA TANTUM'"_qs), 1);
    // Cancella needs this state first; the check further down shows it refusing a record that is
    // not marked.
    righe.Elemento(0)->SetStato(tstrDelete);
    VORKAN_ASSERT_OK(righe.Elemento(0)->Cancella(), *righe.Elemento(0));
    EXPECT_EQ(t.Conta(u"SCADENZE_DETT"_qs), 1);

    letto->SetCHIUSA(true);
    VORKAN_ASSERT_OK(SalvaRecord(letto, false, false), *letto);
    // Read by SQL because the record would show only true or false: the closed flag is stored as
    // the letter S.
    EXPECT_EQ(t.Scalare(u"SELECT CHIUSA FROM SCADENZE WHERE ID = 42"_qs).toString(), u"S"_qs);
    EXPECT_FALSE(letto->Cancella()) << "only a record marked for deletion";
    letto->SetStato(tstrDelete);
    VORKAN_ASSERT_OK(letto->Cancella(), *letto);
    // Only the check with ID 41 is left, so the deletion reached its own row and no other.
    EXPECT_EQ(t.Conta(u"SCADENZE"_qs), 1);
}

TEST_F(ControlliScadenze, AFailedDetailLeavesNothingBehind)
{
    TR_Scadenze c(tstrInsert, db());
    c.SetCOD_AZI(7);
    std::vector<std::unique_ptr<TR_ScadenzeDettaglio>> dettagli;
    dettagli.push_back(Dettaglio(u"ROSSI MARIO"_qs, u"AUDIOMETRIA"_qs, QDate(2025, 3, 10), db()));
    dettagli.push_back(Dettaglio(u"ROSSI MARIO"_qs, u"AUDIOMETRIA"_qs, QDate(2025, 3, 10), db())); // same key
    EXPECT_FALSE(InserisciControlloScadenze(c, dettagli));
    // The detail is what fails, yet the error text is found on the check, the only record the
    // caller has to ask.
    EXPECT_FALSE(c.GetUltimoErrore().isEmpty());
    // The check and the first detail are valid by themselves and fail only together with the
    // duplicate. Empty tables therefore mean that the whole insertion was undone, not just its
    // last statement.
    EXPECT_EQ(t.Conta(u"SCADENZE"_qs), 0);
    EXPECT_EQ(t.Conta(u"SCADENZE_DETT"_qs), 0);
    EXPECT_EQ(c.GetStato(), tstrInsert) << "the record can be saved again";
}

TEST_F(ControlliScadenze, ActivitiesKeepTheirKeyAndOneOfAKindADay)
{
    TR_ScadenzeAttivita a(tstrInsert, db());
    a.SetID(5);
    a.SetTIP_ATT(1);
    a.SetDAT_ATT(QDate(2026, 2, 1));
    a.SetNOTE(u"Inviata all'ufficio"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(&a, true, false), a);
    // The record's kind 1 is the letter E in the table; further down, kind 2 is stored as T.
    EXPECT_EQ(t.Scalare(u"SELECT TIP_ATT FROM SCADENZE_ATT"_qs).toString(), u"E"_qs);

    TR_ScadenzeAttivita doppia(tstrInsert, db());
    doppia.SetID(5);
    doppia.SetTIP_ATT(1);
    doppia.SetDAT_ATT(QDate(2026, 2, 1));
    // The note is missing here, but ID, kind and day equal those of the first activity, and these
    // three make up the key.
    EXPECT_FALSE(SalvaRecord(&doppia, true, false)) << "two e-mails of one record on one day";
    EXPECT_EQ(t.Conta(u"SCADENZE_ATT"_qs), 1);

    // Inserted after the e-mail of 1 February but dated before it, so a getter that took the row
    // added last instead of the latest day would be caught.
    t.Esegui(u"INSERT INTO SCADENZE_ATT (ID, TIP_ATT, DAT_ATT) VALUES (5, 'E', '2026-01-10')"_qs);
    t.Esegui(u"INSERT INTO SCADENZE_ATT (ID, TIP_ATT, DAT_ATT) VALUES (5, 'X', '2026-01-11')"_qs);
    TR_Scadenze controllo(tstrUpdate, db());
    // The check is neither loaded nor stored: an ID and a database are enough for it to look up
    // its activities.
    controllo.SetID(5);
    TR_ScadenzeAttivita *ultima = controllo.GetUltimaEmail();
    ASSERT_TRUE(ultima);
    EXPECT_EQ(ultima->GetDAT_ATT(), QDate(2026, 2, 1));
    EXPECT_EQ(ultima->GetNOTE(), u"Inviata all'ufficio"_qs);
    // The row of kind X must not pass for a telephone call either.
    EXPECT_FALSE(controllo.GetUltimaTelefonata());

    // The day and kind changed by an update still address the stored row.
    ultima->SetDAT_ATT(QDate(2026, 2, 3));
    // Both changed columns belong to the key. The update has to search for the values as loaded,
    // kind E on 1 February; searching for T on 3 February would match no row.
    ultima->SetTIP_ATT(2);
    VORKAN_ASSERT_OK(SalvaRecord(ultima, false, false), *ultima);
    EXPECT_EQ(t.Conta(u"SCADENZE_ATT WHERE TIP_ATT = 'T' AND DAT_ATT = '2026-02-03'"_qs), 1);
    // Still three rows, so the activity was moved and not added a second time.
    EXPECT_EQ(t.Conta(u"SCADENZE_ATT"_qs), 3);
    // The same object answered null above. It finds the call now, so an empty answer is not kept
    // for later requests.
    ASSERT_TRUE(controllo.GetUltimaTelefonata());

    TRL_ScadenzeAttivita lista(db());
    TFiltroScadenzeAttivita filtro;
    filtro.SetID(5);
    ASSERT_TRUE(lista.Carica(filtro, false, u"DAT_ATT"_qs));
    ASSERT_EQ(lista.Conta(), 3);
    // By day the rows are E on 10 January, X on 11 January and T on 3 February, so position 1 is
    // the unknown letter.
    EXPECT_EQ(lista.Elemento(1)->GetTIP_ATT(), 0) << "an unknown letter reads as no kind";
}

// The reload functions pass an empty filter and ignore the record, so the query itself does not
// single out the row, as the codes do in the cases of the company classes.
TEST_F(ControlliScadenze, RoundTrips)
{
    test::ProvaSalvataggio(test::CasoDi<TR_Scadenze, TRL_Scadenze>(
                               "TR_Scadenze", u"SCADENZE"_qs,
                               [](TR_Scadenze &c) {
                                   // The ID is not filled in, because a check gets its own when it
                                   // is inserted. Details and activities set theirs, having no
                                   // check here to take it from.
                                   test::Riempimento v;
                                   c.SetCOD_AZI(v.Intero());
                                   c.SetDAT_INI_SCA(v.Giorno());
                                   c.SetDAT_FIN_SCA(v.Giorno());
                                   c.SetDAT_CREA(v.Giorno());
                                   c.SetDOTTORE(v.Testo(100));
                                   // Starts as false so that the change step, which sets true,
                                   // really alters the row.
                                   c.SetCHIUSA(false);
                               },
                               [](TR_Scadenze &c) { c.SetCHIUSA(true); },
                               [](TRL_Scadenze &l, const TR_Scadenze &) { return l.Carica({}, true); }),
                           t, db());
    test::ProvaSalvataggio(test::CasoDi<TR_ScadenzeDettaglio, TRL_ScadenzeDettaglio>(
                               "TR_ScadenzeDettaglio", u"SCADENZE_DETT"_qs,
                               [](TR_ScadenzeDettaglio &d) {
                                   test::Riempimento v;
                                   d.SetID(v.Intero());
                                   d.SetNOM_DIP(v.Testo(60));
                                   d.SetDES_ESA(v.Testo(100));
                                   d.SetDAT_VIS(v.Giorno());
                                   d.SetDES_SCA(v.Testo(255));
                                   d.SetDT_SCAD(v.Giorno());
                               },
                               [](TR_ScadenzeDettaglio &d) { d.SetDES_SCA(u"BIENNALE"_qs); },
                               [](TRL_ScadenzeDettaglio &l, const TR_ScadenzeDettaglio &) { return l.Carica({}, true); }),
                           t, db());
    test::ProvaSalvataggio(test::CasoDi<TR_ScadenzeAttivita, TRL_ScadenzeAttivita>(
                               "TR_ScadenzeAttivita", u"SCADENZE_ATT"_qs,
                               [](TR_ScadenzeAttivita &a) {
                                   test::Riempimento v;
                                   a.SetID(v.Intero());
                                   // A fixed kind instead of the filler's next integer: kinds are
                                   // stored as letters, and a number without a letter could not
                                   // come back unchanged.
                                   a.SetTIP_ATT(3);
                                   a.SetDAT_ATT(v.Giorno());
                                   a.SetNOTE(v.Testo(255));
                                   a.SetID_EMAIL(v.Intero());
                                   a.SetID_SMS(v.Intero());
                               },
                               [](TR_ScadenzeAttivita &a) { a.SetNOTE(u"Richiamare"_qs); },
                               [](TRL_ScadenzeAttivita &l, const TR_ScadenzeAttivita &) { return l.Carica({}, true, {}); }),
                           t, db());
}

} // namespace
