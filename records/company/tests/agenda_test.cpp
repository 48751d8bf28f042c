/*
 * Runs the records of four agenda tables against a test database to check how they are numbered,
 * saved, loaded and filtered. Two tests are driven by cases: a CasoChiave hides the record class
 * behind std::function, so one loop checks the key rule for every table, and a test::CasoDi hands
 * its callbacks to test::ProvaSalvataggio. The others cross raw SQL run through t with the record
 * and list classes, so what one side writes is read by the other. Records are saved through
 * SalvaRecord, whose second argument says whether the caller's key is kept or taken anew.
 */
#include "records/company/agenda.h"
#include "records/company/tests/provaaziende.h"
#include "tests/support/attese.h"
#include "tests/support/salvataggioditest.h"

#include <functional>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

using Agenda = test::ProvaSuArchivio;

// What a key test needs of one agenda class.
struct CasoChiave {
    // Goes into the failure trace, since one loop runs every case.
    const char *nome;
    QString tabella;
    // A new record with its columns set (the key as proposed); and its key.
    std::function<std::unique_ptr<TMyRecord>(Database *)> nuovo;
    // Works on the base class so the loop needs no record type. The cast inside is to a reference,
    // so a record of another class throws std::bad_cast instead of giving a wrong key.
    std::function<int(const TMyRecord &)> chiave;
    std::function<void(TMyRecord &, int)> impostaChiave;
};

// Member pointers let one template serve classes whose key columns have different names. riempi
// must set whatever the table's insert insists on, or the saves in the key test fail; it should
// leave the key alone, because the test reads the proposed one.
template<class R>
CasoChiave Chiave(const char *nome, int (R::*get)() const, void (R::*set)(int), std::function<void(R &)> riempi)
{
    // The lambdas take riempi and the member pointers by value: they are stored in the case and
    // run long after this call has returned.
    return {nome, QString::fromUtf16(R::Tabella),
            [riempi](Database *db) {
                // The database is passed at construction because the proposed key is read from the
                // table there. It is already in place before riempi runs.
                auto r = std::make_unique<R>(tstrInsert, db);
                riempi(*r);
                return std::unique_ptr<TMyRecord>(std::move(r));
            },
            [get](const TMyRecord &r) { return (dynamic_cast<const R &>(r).*get)(); },
            [set](TMyRecord &r, int v) { (dynamic_cast<R &>(r).*set)(v); }};
}

// The record class is written out in each entry because a lambda cannot be matched to
// std::function<void(R &)> while R is still being deduced.
const CasoChiave CasiChiave[] = {
    Chiave<TR_Rubrica>("RUBRICA", &TR_Rubrica::GetCOD_RUB, &TR_Rubrica::SetCOD_RUB,
                       [](TR_Rubrica &r) { r.SetNOMINATIVO(u"Studio Bianchi"_qs); }),
    Chiave<TR_Appunti>("NOTE", &TR_Appunti::GetCOD_NOT, &TR_Appunti::SetCOD_NOT,
                       [](TR_Appunti &r) { r.SetNOME(u"Promemoria"_qs); }),
    Chiave<TR_Appuntamenti>("APPUNTAMENTI", &TR_Appuntamenti::GetCOD_APP, &TR_Appuntamenti::SetCOD_APP,
                            [](TR_Appuntamenti &r) {
                                // An appointment without a date is refused on save, so this case
                                // could not be inserted without it.
                                r.SetDAT_APP(QDate(2024, 5, 10));
                                r.SetORA_APP(u"09:30"_qs);
                                r.SetDESCRIZ(u"Visite in azienda"_qs);
                            }),
    Chiave<TR_Note_Generiche>("NOTE_GENERICHE", &TR_Note_Generiche::GetCOD_NOT, &TR_Note_Generiche::SetCOD_NOT,
                              [](TR_Note_Generiche &r) { r.SetNOM_NOT(u"Sopralluogo"_qs); }),
};

// On an empty table two unsaved records both propose 1. The first is saved as 1, the second is
// renumbered to 2 by its own insert, and a record made after that proposes 3.
TEST_F(Agenda, KeysAreTheHighestPlusOneAndADuplicateIsRefused)
{
    // The template's inspection texts go, so that every table starts empty.
    t.Esegui(u"DELETE FROM NOTE_GENERICHE"_qs);
    for (const CasoChiave &c : CasiChiave) {
        SCOPED_TRACE(c.nome);
        ASSERT_EQ(t.Conta(c.tabella), 0);
        // Both records are made before either is saved; otherwise the second would already propose
        // 2 and the renumbering at the insert would not be seen.
        const auto prima = c.nuovo(db());
        const auto seconda = c.nuovo(db());
        EXPECT_EQ(c.chiave(*prima), 1);
        EXPECT_EQ(c.chiave(*seconda), 1);
        VORKAN_ASSERT_OK(SalvaRecord(prima.get(), false, false), prima);
        // Made before the first was saved: its insert takes the key again, and holds it.
        VORKAN_ASSERT_OK(SalvaRecord(seconda.get(), false, false), seconda);
        EXPECT_EQ(c.chiave(*seconda), 2);
        // The record holds its key twice, in the numbered column and in its key line. Both have to
        // move from 1 to 2.
        EXPECT_EQ(seconda->ValoreChiave(seconda->GetChiavi().front().nome).toInt(), 2);
        // This record is dropped unsaved. A proposal reserves nothing, so the table still holds
        // two rows afterwards.
        EXPECT_EQ(c.chiave(*c.nuovo(db())), 3);

        // A key kept by the caller that is taken already: the database's refusal.
        const auto doppia = c.nuovo(db());
        c.impostaChiave(*doppia, 2);
        // With true the insert keeps key 2 instead of taking 3, and so meets the row already
        // stored under 2.
        EXPECT_FALSE(SalvaRecord(doppia.get(), true, false));
        EXPECT_TRUE(doppia->GetUltimoErrore().contains(u"PRIMARY or UNIQUE KEY"_qs))
            << doppia->GetUltimoErrore().toStdString();
        EXPECT_EQ(t.Conta(c.tabella), 2);
    }
    // Other states show no key until one is loaded.
    EXPECT_EQ(TR_Rubrica(tstrUpdate, db()).GetCOD_RUB(), 0);
}

// Each case gives a filler for a new record, a change to one column and a loader by key. The
// loaders pass unico as true, so a key that finds no row or several makes the load fail.
TEST_F(Agenda, RoundTripByKey)
{
    const auto casi = {
        test::CasoDi<TR_Rubrica, TRL_Rubrica>(
            "TR_Rubrica", u"RUBRICA"_qs,
            [](TR_Rubrica &r) {
                test::Riempimento v;
                test::RiempiColonne(r, v);
            },
            [](TR_Rubrica &r) { r.SetEMAIL(u"studio@esempio.it"_qs); },
            [](TRL_Rubrica &l, const TR_Rubrica &r) {
                TFiltroRubrica f;
                f.SetCOD_RUB(r.GetCOD_RUB());
                return l.Carica(f, {}, true);
            }),
        test::CasoDi<TR_Appunti, TRL_Appunti>(
            "TR_Appunti", u"NOTE"_qs,
            [](TR_Appunti &r) {
                test::Riempimento v;
                test::RiempiColonne(r, v);
                // Set after RiempiColonne so that it replaces the filled value. It is a leap day,
                // and the change below moves it to the day after.
                r.SetDAT_NOT(QDate(2024, 2, 29));
            },
            [](TR_Appunti &r) { r.SetDAT_NOT(QDate(2024, 3, 1)); },
            [](TRL_Appunti &l, const TR_Appunti &r) {
                TFiltroAppunti f;
                f.SetCOD_NOT(r.GetCOD_NOT());
                return l.Carica(f, {}, true);
            }),
        test::CasoDi<TR_Appuntamenti, TRL_Appuntamenti>(
            "TR_Appuntamenti", u"APPUNTAMENTI"_qs,
            [](TR_Appuntamenti &r) {
                test::Riempimento v;
                test::RiempiColonne(r, v);
            },
            [](TR_Appuntamenti &r) { r.SetORA_APP(u"17:45"_qs); },
            [](TRL_Appuntamenti &l, const TR_Appuntamenti &r) {
                TFiltroAppuntamenti f;
                f.SetCOD_APP(r.GetCOD_APP());
                return l.Carica(f, {}, true);
            }),
        test::CasoDi<TR_Note_Generiche, TRL_Note_Generiche>(
            "TR_Note_Generiche", u"NOTE_GENERICHE"_qs,
            [](TR_Note_Generiche &r) {
                test::Riempimento v;
                test::RiempiColonne(r, v);
                // Set after the fill to make the kind one the record knows: 1 is stored as 'S' and
                // 0 as an empty text. The change below goes from one to the other.
                r.SetTIP_NOT(1);
            },
            [](TR_Note_Generiche &r) { r.SetTIP_NOT(0); },
            [](TRL_Note_Generiche &l, const TR_Note_Generiche &r) {
                TFiltroNoteGeneriche f;
                f.SetCOD_NOT(r.GetCOD_NOT());
                return l.Carica(f, {}, true);
            }),
    };
    for (const auto &caso : casi)
        test::ProvaSalvataggio(caso, t, db());
}

// A missing date is handled in two ways: an appointment is refused before its statement runs,
// while a memo is saved with NULL.
TEST_F(Agenda, AnAppointmentNeedsADateAMemoStoresNone)
{
    // Neither an insert nor an update of an appointment without a date runs.
    TR_Appuntamenti nuovo(tstrInsert, db());
    nuovo.SetORA_APP(u"10:00"_qs);
    nuovo.SetDESCRIZ(u"Senza data"_qs);
    EXPECT_FALSE(SalvaRecord(&nuovo, false, false));
    EXPECT_EQ(nuovo.GetUltimoErrore(), u"Data obbligatoria"_qs);
    // After a refused insert the record is still new, so it can be given a date and saved again as
    // an insert.
    EXPECT_EQ(nuovo.GetStato(), tstrInsert);
    EXPECT_EQ(t.Conta(u"APPUNTAMENTI"_qs), 0);

    // Date literals in the SQL are month first: 05/10 is the tenth of May, as the check on DAT_APP
    // further down shows.
    t.Esegui(
        u"INSERT INTO APPUNTAMENTI (COD_APP, DAT_APP, ORA_APP, DESCRIZ) VALUES (4, '05/10/2024', '09:00', 'A')"_qs);
    TRL_Appuntamenti appuntamenti(db());
    ASSERT_TRUE(appuntamenti.Carica(TFiltroAppuntamenti(), {}, true));
    TR_Appuntamenti &caricato = *appuntamenti.GetCorrente();
    caricato.SetDAT_APP({});
    caricato.SetDESCRIZ(u"B"_qs);
    EXPECT_FALSE(SalvaRecord(&caricato, false, false));
    EXPECT_EQ(caricato.GetUltimoErrore(), u"Data obbligatoria"_qs);
    // Read from the table, not from the record, which still holds "B" and no date. The valid
    // change of DESCRIZ must not get through alone.
    EXPECT_EQ(t.Scalare(u"SELECT DESCRIZ FROM APPUNTAMENTI"_qs).toString(), u"A"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT DAT_APP FROM APPUNTAMENTI"_qs).toDate(), QDate(2024, 5, 10));

    // A memo without a date stores NULL, on insert and on update, and reads as no date.
    TR_Appunti appunto(tstrInsert, db());
    appunto.SetNOME(u"Senza data"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(&appunto, false, false), appunto);
    t.Esegui(u"INSERT INTO NOTE (COD_NOT, DAT_NOT, NOME) VALUES (7, '05/10/2024', 'Con data')"_qs);
    TRL_Appunti appunti(db());
    TFiltroAppunti settimo;
    settimo.SetCOD_NOT(7);
    ASSERT_TRUE(appunti.Carica(settimo, {}, true));
    EXPECT_EQ(appunti.GetCorrente()->GetDAT_NOT(), QDate(2024, 5, 10));
    appunti.GetCorrente()->SetDAT_NOT({});
    VORKAN_ASSERT_OK(SalvaRecord(appunti.GetCorrente(), false, false), appunti.GetCorrente());
    // The two are the memo inserted without a date and row 7, whose date was cleared by the
    // update.
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM NOTE WHERE DAT_NOT IS NULL"_qs).toInt(), 2);
    ASSERT_TRUE(appunti.Carica(TFiltroAppunti(), {}, false));
    ASSERT_EQ(appunti.Conta(), 2);
    EXPECT_FALSE(appunti.Elemento(0)->GetDAT_NOT().isValid());
    EXPECT_FALSE(appunti.Elemento(1)->GetDAT_NOT().isValid());
}

TEST_F(Agenda, NoteKindsReadWriteAndFilter)
{
    // Only 'S' is kind 1; the empty text, 'N' and NULL all read as 0. Rows 1 and 5 are named so
    // that their order by name is the reverse of their order by code.
    t.Esegui(uR"SQL(
DELETE FROM NOTE_GENERICHE;
INSERT INTO NOTE_GENERICHE (COD_NOT, TIP_NOT, NOM_NOT) VALUES (1, 'S', 'B sopralluogo');
INSERT INTO NOTE_GENERICHE (COD_NOT, TIP_NOT, NOM_NOT) VALUES (2, '', 'Generica');
INSERT INTO NOTE_GENERICHE (COD_NOT, TIP_NOT, NOM_NOT) VALUES (3, 'N', 'Altra lettera');
INSERT INTO NOTE_GENERICHE (COD_NOT, TIP_NOT, NOM_NOT) VALUES (4, NULL, 'Senza tipo');
INSERT INTO NOTE_GENERICHE (COD_NOT, TIP_NOT, NOM_NOT) VALUES (5, 'S', 'A sopralluogo');
)SQL"_qs);
    // A load that fails or matches nothing gives an empty list, so the comparisons below catch
    // that too.
    const auto carica = [this](const TFiltroNoteGeneriche &f, const QString &ordine) {
        TRL_Note_Generiche lista(db());
        QList<std::pair<int, int>> righe; // code, kind
        if (lista.Carica(f, ordine, false))
            for (int i = 0; i < lista.Conta(); ++i)
                righe.append({lista.Elemento(i)->GetCOD_NOT(), lista.Elemento(i)->GetTIP_NOT()});
        return righe;
    };
    TFiltroNoteGeneriche sopralluoghi;
    sopralluoghi.SetTIP_NOT(1);
    // The list window's order: the empty and unknown kinds first, then the inspection texts by name.
    const QList<std::pair<int, int>> tutte = carica(TFiltroNoteGeneriche(), u"TIP_NOT,NOM_NOT"_qs);
    // Must stop the test on a short list, because first(3) below requires at least three elements.
    ASSERT_EQ(tutte.size(), 5);
    EXPECT_EQ(tutte.mid(3), (QList<std::pair<int, int>>{{5, 1}, {1, 1}}));
    // Only the kind is checked here; how these three rows are ordered among themselves is left
    // open.
    for (const auto &[codice, tipo] : tutte.first(3))
        EXPECT_EQ(tipo, 0) << codice;
    EXPECT_EQ(carica(sopralluoghi, u"COD_NOT"_qs), (QList<std::pair<int, int>>{{1, 1}, {5, 1}}));

    // A kind the record does not know is written back as a generic note.
    TRL_Note_Generiche lista(db());
    TFiltroNoteGeneriche terza;
    terza.SetCOD_NOT(3);
    ASSERT_TRUE(lista.Carica(terza, {}, true));
    VORKAN_ASSERT_OK(SalvaRecord(lista.GetCorrente(), false, false), lista.GetCorrente());
    // The brackets tell an empty text from NULL: joined with NULL the whole expression would be
    // NULL and not "[]".
    EXPECT_EQ(t.Scalare(u"SELECT '[' || TIP_NOT || ']' FROM NOTE_GENERICHE WHERE COD_NOT = 3"_qs).toString(), u"[]"_qs);
}

TEST_F(Agenda, MultiLineTextsWithApostrophesComeBackUnchanged)
{
    // Mixes both line endings, single and doubled apostrophes, a backslash and a tab. The doubled
    // apostrophes must come back doubled. The full stop keeps the tab from being a trailing blank.
    const QString testo = u"Alla Direzione dell'azienda\r\nSEDE: Sant'Agata Feltria\n\n''citato'' \\ fine\t."_qs;
    TR_Note_Generiche nota(tstrInsert, db());
    nota.SetTIP_NOT(1);
    nota.SetNOM_NOT(u"L'ispezione"_qs);
    nota.SetNOTE(testo);
    VORKAN_ASSERT_OK(SalvaRecord(&nota, false, false), nota);
    TR_Appunti appunto(tstrInsert, db());
    appunto.SetDAT_NOT(QDate(2024, 1, 31));
    appunto.SetNOTE(testo);
    VORKAN_ASSERT_OK(SalvaRecord(&appunto, false, false), appunto);

    TRL_Note_Generiche note(db());
    TFiltroNoteGeneriche f;
    // The filter is needed because this table may hold the template's own texts. NOTE starts
    // empty, so the memo below is loaded with no criterion.
    f.SetCOD_NOT(nota.GetCOD_NOT());
    ASSERT_TRUE(note.Carica(f, {}, true));
    EXPECT_EQ(note.GetCorrente()->GetNOTE(), testo);
    EXPECT_EQ(note.GetCorrente()->GetNOM_NOT(), u"L'ispezione"_qs);
    TRL_Appunti appunti(db());
    ASSERT_TRUE(appunti.Carica(TFiltroAppunti(), {}, true));
    EXPECT_EQ(appunti.GetCorrente()->GetNOTE(), testo);
    // Reads the column itself: the stored text is the original, not an escaped form that the
    // loader turns back.
    EXPECT_EQ(t.Scalare(u"SELECT NOTE FROM NOTE"_qs).toString(), testo);
}

} // namespace
