/*
 * Drives the selection routines against a temporary database and checks what they leave in the
 * caller's variables. A test sets up the rows or paths to choose from, then hands GuidaSeleziona
 * the routine call and a function that ticks, types, confirms or cancels in the TF_Seleziona
 * dialog. GuidaSeleziona gives back the routine's EsitoDialogo and, on request, whether the dialog
 * showed. The routines answer through reference arguments, which usually hold a recognisable value
 * beforehand so that an overwrite and an untouched variable can be told apart. Code tables are
 * filled through Voci, while municipalities, provinces and countries use rows already in the
 * database.
 */
#include "core/base/codici.h"
#include "core/base/interruttori.h"
#include "core/ui/f_seleziona.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "core/ui/richiestetesto.h"
#include "core/ui/selezionaelenchi.h"
#include "core/ui/selezionaluoghi.h"
#include "core/ui/selezionatabelle.h"
#include "core/ui/tests/guidaseleziona.h"
#include "tests/support/controlli.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/registratoremessaggi.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using vorkan::test::GuidaSeleziona;
using vorkan::test::TestiElenco;
using vorkan::test::TestiSpuntati;

namespace {

// GoogleTest builds a new fixture for every test, so the database, the recorded messages and the
// id counter start afresh and no test sees rows left by another.
class RoutineSeleziona : public ::testing::Test
{
protected:
    // Runs after the test body even when an ASSERT has ended it early.
    // JoinedResultsKeepTheListOrderAndTheirSeparator installs a predicate that refers to its own
    // local array, which must not be consulted once that test is over.
    void TearDown() override { test::SpegniInterruttori(); }

    // The entries of the kind become these descriptions, by code in this order.
    void Voci(TipoTabella tipo, const QStringList &descrizioni)
    {
        // Apostrophes are doubled because the name is pasted into SQL literals; a single one would
        // end the literal early.
        const QString nome = NomeTipoTabella(tipo).replace(u'\'', u"''"_qs);
        // The old rows go first, so an empty list of descriptions leaves the kind with no entries
        // at all, which the empty-list test relies on.
        QString sql = u"DELETE FROM TABELLE WHERE TABELLA = '%1';"_qs.arg(nome);
        for (qsizetype i = 0; i < descrizioni.size(); ++i) {
            // The description is the last argument filled in, so a percent sign with a digit in it
            // is not taken for a placeholder. A null QString ends up as '' and not as NULL. CODICE
            // restarts from 1 at each call: GAMMA, BETA, ALFA get 1, 2, 3.
            sql += u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (%1, '%2', %3, '%4', 'S');"_qs
                       .arg(m_id++)
                       .arg(nome)
                       .arg(i + 1)
                       .arg(QString(descrizioni[i]).replace(u'\'', u"''"_qs));
        }
        // The delete and all the inserts go out as one script, with each statement closed by its
        // own semicolon.
        t.Esegui(sql);
    }

    // Must stay declared before modulo, whose initialiser asks it for the path. Members are
    // destroyed in reverse order, so modulo is also gone before the database it was given.
    test::ArchivioDiTest t;
    test::ModuloDatiDiTest modulo{t.Percorso()};
    test::RegistratoreMessaggi messaggi;
    // Grows across calls to Voci within a test, so rows of two kinds filled one after the other
    // never get the same ID.
    int m_id = 5000;
};

// What a routine is called with: its text in and out, and whether its dialog showed.
using Routine = std::function<EsitoDialogo(QString &)>;

// The function passed for the dialog is Annulla, so if a dialog did open it would be cancelled.
// Confermato together with a dialog that never showed means the routine took the single entry by
// itself.
TEST_F(RoutineSeleziona, ATableOfOneEntryIsTakenWithoutTheDialog)
{
    // Two of the routines below receive this by reference. The value 2 is the append choice, as
    // TheReplaceOrAppendChoiceComesBack shows, yet a lone entry still replaces the earlier text
    // and leaves the 2 as it was.
    quint8 tipoTesto = 2;
    const struct {
        const char *nome;
        TipoTabella tipo;
        Routine routine;
    } casi[] = {
        {"note idoneita 7", TipoTabella::NoteIdoneita,
         [&](QString &s) { return SelezionaNoteIdoneita(u"Note"_qs, s, tipoTesto); }},
        {"mezzo trasmissione 21", TipoTabella::MezzoTrasmissioneIdoneita,
         [](QString &s) { return SelezionaMezzoTrasmissioneIdoneita(u"Mezzi"_qs, s); }},
        {"esami integrativi 43", TipoTabella::EsamiIntegrativi,
         [&](QString &s) { return SelezionaEsamiIntegrativi(u"Esami"_qs, s, tipoTesto); }},
        {"risultato 25", TipoTabella::Risultati, [](QString &s) { return SelezionaRisultato(u"Risultati"_qs, s); }},
    };
    for (const auto &c : casi) {
        // Adds the name of the case to any failure inside the loop, since all the cases share the
        // same EXPECT lines.
        SCOPED_TRACE(c.nome);
        // An entry without a description is no choice: the one beside it is still alone.
        Voci(c.tipo, c.tipo == TipoTabella::Risultati ? QStringList{QString(), u"UNICA VOCE"_qs}
                                                      : QStringList{u"UNICA VOCE"_qs});
        QString testo = u"testo di prima"_qs;
        bool mostrato = false;
        EXPECT_EQ(GuidaSeleziona([&] { return c.routine(testo); }, test::Annulla, &mostrato), EsitoDialogo::Confermato);
        EXPECT_FALSE(mostrato);
        EXPECT_EQ(testo, u"UNICA VOCE"_qs);
        EXPECT_EQ(tipoTesto, 2);
    }
}

// An empty table has three possible outcomes, depending on the routine: confirmed without a
// dialog, cancelled without a dialog, or an empty dialog that opens. The caller's text survives
// all three, so Confermato alone does not tell a caller that something was chosen.
TEST_F(RoutineSeleziona, AnEmptyListConfirmsCancelsOrShowsByMode)
{
    // Both the result and the visibility are needed per case. Annullato for 49 and 50 comes from
    // the routine itself, as no dialog shows, while for 23 it comes from Annulla acting on the
    // open dialog.
    const struct {
        const char *nome;
        TipoTabella tipo;
        Routine routine;
        EsitoDialogo atteso;
        bool mostrato;
    } casi[] = {
        {"mezzo trasmissione 21", TipoTabella::MezzoTrasmissioneIdoneita,
         [](QString &s) { return SelezionaMezzoTrasmissioneIdoneita(u"Mezzi"_qs, s); }, EsitoDialogo::Confermato,
         false},
        {"mansioni 40", TipoTabella::Mansione, [](QString &s) { return SelezionaMansioni(u"Mansioni"_qs, s); },
         EsitoDialogo::Confermato, false},
        {"esame 14", TipoTabella::Esame, [](QString &s) { return SelezionaEsame(u"Esame"_qs, s); },
         EsitoDialogo::Confermato, false},
        {"audiometria 49", TipoTabella::AudiometriaRisultati, [](QString &s) { return SelezionaRisultatoAudiometria(s); },
         EsitoDialogo::Annullato, false},
        {"spirometria 50", TipoTabella::SpirometriaRisultati, [](QString &s) { return SelezionaRisultatoSpirometria(s); },
         EsitoDialogo::Annullato, false},
        // Nothing to choose from, but the joined modes still open on it.
        {"ulteriori motivazioni 23", TipoTabella::UlterioriMotivazioniVisitaMedica,
         [](QString &s) { return SelezionaUlterioriMotivazioni(u"Motivazioni"_qs, s); }, EsitoDialogo::Annullato, true},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        // With no descriptions only the DELETE is run, so the kind is left without rows.
        Voci(c.tipo, {});
        QString testo = u"INVARIATO"_qs;
        bool mostrato = false;
        EXPECT_EQ(GuidaSeleziona([&] { return c.routine(testo); }, test::Annulla, &mostrato), c.atteso);
        EXPECT_EQ(mostrato, c.mostrato);
        EXPECT_EQ(testo, u"INVARIATO"_qs);
    }
    // A lone entry without a description is not taken over the caller's text.
    Voci(TipoTabella::Risultati, {QString()});
    // Compare the previous test, where a blank entry beside UNICA VOCE let the latter be taken at
    // once. Here only the blank one exists, so nothing can be taken, the dialog opens and the text
    // stays INVARIATO.
    QString risultato = u"INVARIATO"_qs;
    bool aperto = false;
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaRisultato(u"Risultato"_qs, risultato); }, test::Annulla, &aperto),
              EsitoDialogo::Annullato);
    EXPECT_TRUE(aperto);
    EXPECT_EQ(risultato, u"INVARIATO"_qs);
    // A visit kind with no reasons lists nothing and confirms.
    QString motivo = u"INVARIATO"_qs;
    // No call to Voci comes before this one: the visit kind passed as 4 yields no reasons, and the
    // routine confirms without opening the dialog.
    bool mostrato = false;
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaMotivazioneVisita(u"Motivo"_qs, 4, motivo); }, test::Annulla,
                             &mostrato),
              EsitoDialogo::Confermato);
    EXPECT_FALSE(mostrato);
    EXPECT_EQ(motivo, u"INVARIATO"_qs);
}

// The entries are stored as GAMMA, BETA, ALFA, listed as ALFA, BETA, GAMMA and ticked as BETA,
// ALFA. A result of ALFA then BETA can therefore come only from the order of the list, not from
// the codes or the order of ticking.
TEST_F(RoutineSeleziona, JoinedResultsKeepTheListOrderAndTheirSeparator)
{
    quint8 tipoTesto = 0;
    // The separator depends on the routine and on the switch that lobrisi turns on. With it on,
    // the fitness notes join with a space and the intercorrente history with nothing, even after
    // the existing text, so X becomes XALFABETA. The familiare history keeps the comma and space
    // with the switch on, and medico curante joins with nothing while it is off.
    const struct {
        const char *nome;
        TipoTabella tipo;
        Routine routine;
        bool lobrisi;
        QString prima;
        QString dopo;
    } casi[] = {
        {"anamnesi patologica", TipoTabella::AnamnesiPatologica,
         [&](QString &s) { return SelezionaAnamnesiPatologica(u"Anamnesi"_qs, s, tipoTesto); }, false, {},
         u"ALFA, BETA"_qs},
        {"anamnesi patologica dopo un testo", TipoTabella::AnamnesiPatologica,
         [&](QString &s) { return SelezionaAnamnesiPatologica(u"Anamnesi"_qs, s, tipoTesto); }, false, u"X"_qs,
         u"X, ALFA, BETA"_qs},
        {"note idoneita variante", TipoTabella::NoteIdoneita,
         [&](QString &s) { return SelezionaNoteIdoneita(u"Note"_qs, s, tipoTesto); }, true, {}, u"ALFA BETA"_qs},
        {"anamnesi intercorrente variante", TipoTabella::AnamnesiIntercorrente,
         [&](QString &s) { return SelezionaAnamnesiIntercorrente(u"Anamnesi"_qs, s, tipoTesto); }, true, u"X"_qs,
         u"XALFABETA"_qs},
        {"anamnesi familiare variante", TipoTabella::AnamnesiFamiliare,
         [&](QString &s) { return SelezionaAnamnesiFamiliare(u"Anamnesi"_qs, s, tipoTesto); }, true, {},
         u"ALFA, BETA"_qs},
        {"farmaci", TipoTabella::Farmaci, [](QString &s) { return SelezionaFarmaci(u"Farmaci"_qs, s); }, false, {},
         u"ALFA, BETA"_qs},
        {"medico curante", TipoTabella::MedicoCurante,
         [](QString &s) { return SelezionaMedicoCurante(u"Medico"_qs, s); }, false, {}, u"ALFABETA"_qs},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        // Installed anew for each case, so the switch of one row does not carry over to the next.
        // Every other switch reads as off, and the captured c is valid only during this iteration.
        test::AccendiInterruttori([&c](Interruttore i) { return c.lobrisi && i == Interruttore::ClienteLobrisi; });
        Voci(c.tipo, {u"GAMMA"_qs, u"BETA"_qs, u"ALFA"_qs});
        QString testo = c.prima;
        // Set again at each pass because the routines take it by reference and may write the
        // choice back. The value 2 means append, which is why an earlier X is kept in front of the
        // new entries.
        tipoTesto = 2;
        const EsitoDialogo esito = GuidaSeleziona([&] { return c.routine(testo); }, [](TF_Seleziona &d) {
            // The codes would give GAMMA first, so this shows that the list is sorted by
            // description.
            EXPECT_EQ(TestiElenco(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs)), (QStringList{u"ALFA"_qs, u"BETA"_qs, u"GAMMA"_qs}));
            test::Spunta(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs), {u"BETA"_qs, u"ALFA"_qs});
            test::Conferma(d);
        });
        EXPECT_EQ(esito, EsitoDialogo::Confermato);
        EXPECT_EQ(testo, c.dopo);
    }
}

TEST_F(RoutineSeleziona, TheReplaceOrAppendChoiceComesBack)
{
    Voci(TipoTabella::PatologieAttuali, {u"ASMA"_qs, u"DIABETE"_qs});
    // Starting from 2 makes the dialog open on MLRB_Accoda. Choosing MLRB_Sostituisci has to bring
    // back 1, so the two numbers are fixed by the checks in this test.
    quint8 tipoTesto = 2;
    QString testo;
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaPatologieAttuali(u"Patologie"_qs, testo, tipoTesto); },
                             [](TF_Seleziona &d) {
                                 EXPECT_TRUE(test::Controllo<core::TML_GroupBox>(d, u"MLGB_TipoTesto"_qs)->isVisible());
                                 EXPECT_TRUE(test::Controllo<core::TML_RadioButton>(d, u"MLRB_Accoda"_qs)->isChecked());
                                 test::Controllo<core::TML_RadioButton>(d, u"MLRB_Sostituisci"_qs)->setChecked(true);
                                 test::Spunta(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs), {u"ASMA"_qs});
                                 test::Conferma(d);
                             }),
              EsitoDialogo::Confermato);
    EXPECT_EQ(tipoTesto, 1);
    // The text was empty at the start, so it would read ASMA under either choice; tipoTesto is
    // what tells replacing from appending here.
    EXPECT_EQ(testo, u"ASMA"_qs);
    // A cancel keeps the caller's choice and text.
    tipoTesto = 2;
    // The text still holds ASMA from the first run. The dialog is changed in both respects,
    // replace chosen and DIABETE ticked, before it is cancelled, so unchanged variables show that
    // the caller's values are written on confirmation only.
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaPatologieAttuali(u"Patologie"_qs, testo, tipoTesto); },
                             [](TF_Seleziona &d) {
                                 test::Controllo<core::TML_RadioButton>(d, u"MLRB_Sostituisci"_qs)->setChecked(true);
                                 test::Spunta(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs), {u"DIABETE"_qs});
                                 test::Annulla(d);
                             }),
              EsitoDialogo::Annullato);
    EXPECT_EQ(tipoTesto, 2);
    EXPECT_EQ(testo, u"ASMA"_qs);
}

TEST_F(RoutineSeleziona, SingleChoicesOpenOnTheCallersTextAndReplaceIt)
{
    // Four rows are stored, with the blank one in second place, but three are offered. They are
    // listed by description, so the stored order NEGATIVO, POSITIVO, DUBBIO becomes DUBBIO,
    // NEGATIVO, POSITIVO.
    Voci(TipoTabella::Risultati, {u"NEGATIVO"_qs, QString(), u"POSITIVO"_qs, u"DUBBIO"_qs});
    QString testo = u"POSITIVO"_qs;
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaRisultato(u"Risultato"_qs, testo); },
                             [](TF_Seleziona &d) {
                                 // The entry without a description is left out.
                                 EXPECT_EQ(TestiElenco(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs)),
                                           (QStringList{u"DUBBIO"_qs, u"NEGATIVO"_qs, u"POSITIVO"_qs}));
                                 // The tick comes from matching the caller's text with an entry,
                                 // so the dialog opens on the present value.
                                 EXPECT_EQ(TestiSpuntati(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs)), QStringList{u"POSITIVO"_qs});
                                 test::Spunta(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs), {u"DUBBIO"_qs});
                                 test::Conferma(d);
                             }),
              EsitoDialogo::Confermato);
    // POSITIVO is gone rather than joined with the new entry, unlike in the routines that gather
    // several entries into one text.
    EXPECT_EQ(testo, u"DUBBIO"_qs);

    // The visit kinds need no call to Voci. They also keep an order of their own: Preventiva
    // stands before Periodica, which sorting by description would reverse.
    QString tipo = u"Periodica"_qs;
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaTipoVisita(u"Tipo"_qs, tipo); },
                             [](TF_Seleziona &d) {
                                 EXPECT_EQ(test::Controllo<QLabel>(d, u"L_Elenco"_qs)->text(), u"Tipo visita"_qs);
                                 EXPECT_EQ(TestiElenco(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs)),
                                           (QStringList{u"Preventiva"_qs, u"Periodica"_qs, u"Straordinaria"_qs}));
                                 EXPECT_EQ(TestiSpuntati(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs)), QStringList{u"Periodica"_qs});
                                 test::Spunta(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs), {u"Preventiva"_qs});
                                 test::Conferma(d);
                             }),
              EsitoDialogo::Confermato);
    EXPECT_EQ(tipo, u"Preventiva"_qs);

    // The results of the instruments tick one at a time.
    Voci(TipoTabella::SpirometriaRisultati, {u"NORMALE"_qs, u"OSTRUTTIVO"_qs});
    QString spirometria = u"NORMALE"_qs;
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaRisultatoSpirometria(spirometria); },
                             [](TF_Seleziona &d) {
                                 EXPECT_EQ(d.windowTitle(), u"Seleziona risultato spirometria"_qs);
                                 // The item is ticked directly, without the Spunta helper, so that
                                 // it is the dialog itself that has to clear the tick on NORMALE.
                                 // Row 1 is OSTRUTTIVO in the sorted list.
                                 test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs)->item(1)->setCheckState(Qt::Checked);
                                 EXPECT_EQ(TestiSpuntati(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs)), QStringList{u"OSTRUTTIVO"_qs});
                                 test::Conferma(d);
                             }),
              EsitoDialogo::Confermato);
    EXPECT_EQ(spirometria, u"OSTRUTTIVO"_qs);
}

// Here the text is both the source of the ticks and the target of the result. It is rebuilt from
// the ticked entries, not added to, so confirming without touching anything can still change its
// order and its spacing.
TEST_F(RoutineSeleziona, JobRolesAreTickedFromTheTextAndJoinedInListOrder)
{
    Voci(TipoTabella::Mansione, {u"MAGAZZINIERE"_qs, u"IMPIEGATO"_qs, u"CARRELLISTA"_qs});
    QString testo = u"MAGAZZINIERE, CARRELLISTA"_qs;
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaMansioni(u"Mansioni"_qs, testo); },
                             [](TF_Seleziona &d) {
                                 EXPECT_EQ(TestiSpuntati(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs)),
                                           (QStringList{u"CARRELLISTA"_qs, u"MAGAZZINIERE"_qs}));
                                 test::Conferma(d);
                             }),
              EsitoDialogo::Confermato);
    // The text went in as MAGAZZINIERE, CARRELLISTA with a space after the comma and comes back in
    // list order with a bare comma.
    EXPECT_EQ(testo, u"CARRELLISTA,MAGAZZINIERE"_qs);
    // The second run starts from the text written by the first. Both roles must be recognised
    // again with the bare comma, or they would be missing from the final three.
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaMansioni(u"Mansioni"_qs, testo); },
                             [](TF_Seleziona &d) {
                                 // The list is CARRELLISTA, IMPIEGATO, MAGAZZINIERE, so row 1 adds
                                 // the middle one and must land between the other two in the
                                 // result.
                                 test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs)->item(1)->setCheckState(Qt::Checked);
                                 test::Conferma(d);
                             }),
              EsitoDialogo::Confermato);
    EXPECT_EQ(testo, u"CARRELLISTA,IMPIEGATO,MAGAZZINIERE"_qs);
}

TEST_F(RoutineSeleziona, MunicipalitiesBeginningWithTheSearch)
{
    // The province code is read from PROVINCE, so the row fits whatever code the reference data
    // gives RM. The name contains a hyphen on purpose: the label ROMANO-DI PROVA (RM) - 00199 has
    // a second one, and the name must still come back whole.
    t.Esegui(u"INSERT INTO COMUNI (COD_PRV, COD_COM, CAP, DESCRIZ) SELECT COD_PRV, 9999, '00199', 'ROMANO-DI PROVA'"
             " FROM PROVINCE WHERE SIGLA = 'RM';"_qs);
    // The expected count is taken from the database, so the test does not depend on how many
    // municipalities the reference data holds. It includes the row just added, so more than one
    // means that at least one other name matches.
    const qint64 romani = t.Scalare(u"SELECT COUNT(*) FROM COMUNI WHERE DESCRIZ STARTING WITH 'ROMA'"_qs).toInt64();
    ASSERT_GT(romani, 1);
    // The postcode starts with a value of its own, so finding 00199 afterwards shows that it was
    // replaced and not merely filled because it was empty.
    QString nome, cap = u"prima"_qs, provincia;
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaComune(u"Comune"_qs, u"roma"_qs, nome, cap, provincia); },
                             [&](TF_Seleziona &d) {
                                 EXPECT_EQ(d.windowTitle(), u"Comune"_qs);
                                 // The caller passed roma in small letters; the search box shows
                                 // it in capitals, the form in which the matching names are
                                 // stored.
                                 EXPECT_EQ(test::Controllo<core::TML_Edit>(d, u"MLE_Descrizione"_qs)->text(), u"ROMA"_qs);
                                 const QStringList voci = TestiElenco(test::Controllo<QListWidget>(d, u"LB_Elenco"_qs));
                                 EXPECT_EQ(voci.size(), romani);
                                 for (const QString &v : voci)
                                     EXPECT_TRUE(v.startsWith(u"ROMA"_qs)) << v.toStdString();
                                 test::Scegli(test::Controllo<QListWidget>(d, u"LB_Elenco"_qs), u"ROMANO-DI PROVA (RM) - 00199"_qs);
                                 test::Conferma(d);
                             }),
              EsitoDialogo::Confermato);
    EXPECT_EQ(nome, u"ROMANO-DI PROVA"_qs);
    EXPECT_EQ(cap, u"00199"_qs);
    EXPECT_EQ(provincia, u"RM"_qs);

    // The province names of the reference list are stored in capitals.
    QString codice;
    // The variable nome still holds ROMANO-DI PROVA from the first part and has to be replaced by
    // ROMA. The label joins name and code, but the two come back in separate variables.
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaProvincia(u"Provincia"_qs, u"ROM"_qs, nome, codice); },
                             [](TF_Seleziona &d) {
                                 test::Scegli(test::Controllo<QListWidget>(d, u"LB_Elenco"_qs), u"ROMA (RM)"_qs);
                                 test::Conferma(d);
                             }),
              EsitoDialogo::Confermato);
    EXPECT_EQ(nome, u"ROMA"_qs);
    EXPECT_EQ(codice, u"RM"_qs);
}

TEST_F(RoutineSeleziona, TheCitizenshipOfACountryWithAnApostrophe)
{
    // The citizenship is set here so that the expected value does not depend on the reference
    // data. The apostrophe is doubled for SQL, whereas the search text below carries it single, as
    // a user would type it.
    t.Esegui(u"UPDATE NAZIONI SET DES_CIT = 'IVORIANA' WHERE DESCRIZ = 'COSTA D''AVORIO';"_qs);
    QString nome, cittadinanza = u"prima"_qs;
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaNazione(u"Nazione"_qs, u"COSTA D'"_qs, nome, cittadinanza); },
                             [](TF_Seleziona &d) {
                                 // Only one country is left, so the apostrophe took part in the
                                 // search and neither broke it nor was dropped from the label.
                                 EXPECT_EQ(TestiElenco(test::Controllo<QListWidget>(d, u"LB_Elenco"_qs)), QStringList{u"COSTA D'AVORIO"_qs});
                                 test::Controllo<QListWidget>(d, u"LB_Elenco"_qs)->setCurrentRow(0);
                                 test::Conferma(d);
                             }),
              EsitoDialogo::Confermato);
    EXPECT_EQ(nome, u"COSTA D'AVORIO"_qs);
    EXPECT_EQ(cittadinanza, u"IVORIANA"_qs);
}

TEST_F(RoutineSeleziona, AListThatCannotBeReadIsToldAndOpensNothing)
{
    // With the connection closed both routines fail while reading, before there is anything to
    // list. Fallito keeps this apart from an empty list, which gives Confermato or Annullato.
    modulo.db().Close();
    QString testo = u"INVARIATO"_qs, cap, provincia;
    quint8 tipoTesto = 2;
    bool mostrato = false;
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaNoteIdoneita(u"Note"_qs, testo, tipoTesto); }, test::Annulla,
                             &mostrato),
              EsitoDialogo::Fallito);
    // The same variable testo now stands for the municipality's name, so the check on INVARIATO
    // below covers both routines.
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaComune(u"Comune"_qs, u"ROMA"_qs, testo, cap, provincia); },
                             test::Annulla, &mostrato),
              EsitoDialogo::Fallito);
    EXPECT_FALSE(mostrato);
    EXPECT_EQ(testo, u"INVARIATO"_qs);
    // One message for each failed call: the routines report the error themselves, and the caller
    // only gets Fallito.
    EXPECT_EQ(messaggi.Testi(),
              (QStringList{u"Errore durante la lettura dei dati."_qs, u"Errore durante la lettura dei dati."_qs}));
    EXPECT_EQ(messaggi.Messaggi().first().tipo, TipoMessaggio::Errore);
    EXPECT_FALSE(messaggi.Messaggi().first().dettagli.isEmpty());
    // Leaves the connection open again, as the fixture had it at the start of the test.
    ASSERT_TRUE(modulo.db().Open());
}

TEST_F(RoutineSeleziona, SearchedCodeTableEntries)
{
    Voci(TipoTabella::Mansione, {u"Magazziniere"_qs, u"Impiegato"_qs, u"Manutentore"_qs});
    // A single variable carries the search in and the choice out, so Ma is overwritten by the
    // chosen description.
    QString mansione = u"Ma"_qs;
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaMansione(u"Mansione"_qs, mansione); },
                             [](TF_Seleziona &d) {
                                 // The search keeps the caller's letters as they are.
                                 EXPECT_EQ(TestiElenco(test::Controllo<QListWidget>(d, u"LB_Elenco"_qs)),
                                           (QStringList{u"Magazziniere"_qs, u"Manutentore"_qs}));
                                 // Impiegato does not begin with Ma and is not in the narrowed
                                 // list. Emptying the search box brings back all three entries,
                                 // and only then can it be picked.
                                 test::Controllo<core::TML_Edit>(d, u"MLE_Descrizione"_qs)->clear();
                                 EXPECT_EQ(test::Controllo<QListWidget>(d, u"LB_Elenco"_qs)->count(), 3);
                                 test::Scegli(test::Controllo<QListWidget>(d, u"LB_Elenco"_qs), u"Impiegato"_qs);
                                 test::Conferma(d);
                             }),
              EsitoDialogo::Confermato);
    EXPECT_EQ(mansione, u"Impiegato"_qs);
}

TEST_F(RoutineSeleziona, TheMainDiagnosesAddToTheCallersList)
{
    Voci(TipoTabella::DiagnosiPrincipali, {u"IPERTENSIONE"_qs, u"ASMA"_qs, u"LOMBALGIA"_qs});
    // The existing item stays in front and the ticked ones are appended as separate items.
    // LOMBALGIA, ticked beforehand through the first argument, is added as well, although the test
    // never touches it.
    QStringList scelte{u"GIA' SCELTA"_qs};
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaDiagnosiPrincipali({u"LOMBALGIA"_qs}, scelte); },
                             [](TF_Seleziona &d) {
                                 EXPECT_TRUE(test::Controllo<QToolButton>(d, u"PSB_AddDiaPri"_qs)->isVisible());
                                 EXPECT_EQ(TestiSpuntati(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs)), QStringList{u"LOMBALGIA"_qs});
                                 // Row 0 is ASMA, as the list is sorted by description and not in
                                 // the order given to Voci.
                                 test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs)->item(0)->setCheckState(Qt::Checked);
                                 test::Conferma(d);
                             }),
              EsitoDialogo::Confermato);
    EXPECT_EQ(scelte, (QStringList{u"GIA' SCELTA"_qs, u"ASMA"_qs, u"LOMBALGIA"_qs}));
}

TEST_F(RoutineSeleziona, DocumentsOfTheCaller)
{
    // The list goes in as the paths on offer and comes back as the chosen ones. The dialog shows
    // only the file names, so each row has to lead back to its full path, folder included.
    QStringList percorsi{u"/doc/a/2024_05_03_idoneita.pdf"_qs, u"/doc/b/cartella.pdf"_qs, u"/doc/c/lettera.pdf"_qs};
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaDocumenti(u"Documenti"_qs, percorsi); },
                             [](TF_Seleziona &d) {
                                 EXPECT_EQ(TestiElenco(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs)),
                                           (QStringList{u"2024_05_03_idoneita.pdf"_qs, u"cartella.pdf"_qs,
                                                        u"lettera.pdf"_qs}));
                                 EXPECT_TRUE(test::Controllo<QToolButton>(d, u"PSB_SelectAll"_qs)->isVisible());
                                 EXPECT_TRUE(test::Controllo<core::TML_CheckBox>(d, u"MLChB_SelezionaDocumentiDiOggi"_qs)->isVisible());
                                 // Ticked in reverse order, yet the paths come back in the
                                 // caller's order, with cartella.pdf removed.
                                 test::Spunta(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs), {u"lettera.pdf"_qs, u"2024_05_03_idoneita.pdf"_qs});
                                 test::Conferma(d);
                             }),
              EsitoDialogo::Confermato);
    EXPECT_EQ(percorsi, (QStringList{u"/doc/a/2024_05_03_idoneita.pdf"_qs, u"/doc/c/lettera.pdf"_qs}));

    // One document: nothing ticks them all.
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaDocumentoSingolo(u"Documento"_qs, percorsi); },
                             [](TF_Seleziona &d) {
                                 EXPECT_FALSE(test::Controllo<QToolButton>(d, u"PSB_SelectAll"_qs)->isVisible());
                                 EXPECT_FALSE(test::Controllo<core::TML_CheckBox>(d, u"MLChB_SelezionaDocumentiDiOggi"_qs)->isVisible());
                                 // Two paths are left from the first part. Both rows are ticked in
                                 // turn, and the result holds only the second, so each new tick
                                 // replaces the one before.
                                 test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs)->item(0)->setCheckState(Qt::Checked);
                                 test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs)->item(1)->setCheckState(Qt::Checked);
                                 test::Conferma(d);
                             }),
              EsitoDialogo::Confermato);
    EXPECT_EQ(percorsi, QStringList{u"/doc/c/lettera.pdf"_qs});

    // The instruments' file chooser: the same list without today's box; cancelled, the paths stay.
    QStringList file{u"/pdf/a.pdf"_qs, u"/pdf/b.pdf"_qs, u"/pdf/c.pdf"_qs};
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaFileDaElenco(u"Seleziona il file Pdf da importare."_qs, file); },
                             [](TF_Seleziona &d) {
                                 EXPECT_TRUE(test::Controllo<QToolButton>(d, u"PSB_SelectAll"_qs)->isVisible());
                                 EXPECT_FALSE(test::Controllo<core::TML_CheckBox>(d, u"MLChB_SelezionaDocumentiDiOggi"_qs)->isVisible());
                                 d.reject();
                             }),
              EsitoDialogo::Annullato);
    // A cancel must not empty or shorten the list, since the next call offers the same three files
    // again.
    EXPECT_EQ(file.size(), 3);
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaFileDaElenco(u"Seleziona il file Pdf da importare."_qs, file); },
                             [](TF_Seleziona &d) {
                                 test::Spunta(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs), {u"c.pdf"_qs, u"b.pdf"_qs});
                                 test::Conferma(d);
                             }),
              EsitoDialogo::Confermato);
    EXPECT_EQ(file, (QStringList{u"/pdf/b.pdf"_qs, u"/pdf/c.pdf"_qs}));
}

TEST_F(RoutineSeleziona, RequestDocumentsByFilter)
{
    // The 9 is replaced, not joined by the new choice. The result 6 is not the row either, as the
    // chosen entry is at row 1 of a list of two: the filter shortens the list but the original
    // index is given back.
    QList<int> indici{9};
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaProfiliEsami(u"Richieste"_qs, indici, false, 2); },
                             [](TF_Seleziona &d) {
                                 EXPECT_EQ(TestiElenco(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs)),
                                           (QStringList{u"Esame in regime di service"_qs, u"Esami extra richiesti"_qs}));
                                 test::Spunta(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs), {u"Esami extra richiesti"_qs});
                                 test::Conferma(d);
                             }),
              EsitoDialogo::Confermato);
    EXPECT_EQ(indici, QList<int>{6});
    QStringList modelli{u"di prima"_qs};
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaModelliRichiesta(u"Modelli"_qs, modelli, true); },
                             [](TF_Seleziona &d) {
                                 EXPECT_EQ(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs)->count(), 6);
                                 test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs)->item(2)->setCheckState(Qt::Checked);
                                 test::Conferma(d);
                             }),
              EsitoDialogo::Confermato);
    // What comes back is a file name, and the earlier item of the list is discarded.
    EXPECT_EQ(modelli, QStringList{u"richiesta impegnativa dosaggio MPR.doc"_qs});
}

TEST_F(RoutineSeleziona, KindsTextsAndDates)
{
    // Starts at -1, which is not a row of the list, so the 3 can only have been written by the
    // routine. No search box is shown for this fixed list of ten kinds.
    int indice = -1;
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaTipoScadenza(u"Scadenze"_qs, indice); },
                             [](TF_Seleziona &d) {
                                 EXPECT_FALSE(test::Controllo<core::TML_Edit>(d, u"MLE_Descrizione"_qs)->isVisible());
                                 EXPECT_EQ(test::Controllo<QListWidget>(d, u"LB_Elenco"_qs)->count(), 10);
                                 test::Scegli(test::Controllo<QListWidget>(d, u"LB_Elenco"_qs), u"Vaccinazioni"_qs);
                                 test::Conferma(d);
                             }),
              EsitoDialogo::Confermato);
    EXPECT_EQ(indice, 3);

    int tipo = -1;
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaTabellaBase(u"Tabelle"_qs, true, tipo); },
                             [](TF_Seleziona &d) {
                                 EXPECT_EQ(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs)->count(), 18);
                                 test::Spunta(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs), {u"MANSIONI"_qs});
                                 test::Conferma(d);
                             }),
              EsitoDialogo::Confermato);
    // The list has 18 rows, so 33 cannot be a row number: the routine turns the chosen entry into
    // the number of its table.
    EXPECT_EQ(tipo, 33);

    QList<VoceElenco> scelte;
    // Starts as true so that the check below also shows that GuidaSeleziona clears it when no
    // dialog appears.
    bool mostrato = true;
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaDaElenco(u"Voci"_qs, {}, scelte); }, test::Annulla, &mostrato),
              EsitoDialogo::Confermato);
    EXPECT_FALSE(mostrato);

    QString testo = u"prima"_qs;
    // The same dialog serves for plain text: the list is hidden, the edit box is labelled with the
    // given caption and the window gets a size of its own.
    EXPECT_EQ(GuidaSeleziona([&] { return ChiediTesto(u"Testo"_qs, u"Oggetto"_qs, testo); },
                             [](TF_Seleziona &d) {
                                 EXPECT_EQ(test::Controllo<QLabel>(d, u"L_Descrizione"_qs)->text(), u"Oggetto"_qs);
                                 EXPECT_FALSE(test::Controllo<QListWidget>(d, u"LB_Elenco"_qs)->isVisible());
                                 EXPECT_EQ(d.size(), QSize(600, 175));
                                 // Puts the cursor after the last character with nothing selected,
                                 // so the typed words follow prima instead of replacing it.
                                 test::Controllo<core::TML_Edit>(d, u"MLE_Descrizione"_qs)->end(false);
                                 QTest::keyClicks(test::Controllo<core::TML_Edit>(d, u"MLE_Descrizione"_qs), u" e dopo"_qs);
                                 test::Conferma(d);
                             }),
              EsitoDialogo::Confermato);
    EXPECT_EQ(testo, u"prima e dopo"_qs);

    QDate data(2024, 5, 3);
    // The date works like the text above: the caller's value is shown first, and the one set in
    // the dialog comes back on confirmation.
    EXPECT_EQ(GuidaSeleziona([&] { return ChiediData(u"Data"_qs, u"Data visita"_qs, data); },
                             [](TF_Seleziona &d) {
                                 EXPECT_TRUE(test::Controllo<core::TML_DTEdit>(d, u"MLDT_Data"_qs)->isVisible());
                                 EXPECT_EQ(test::Controllo<core::TML_DTEdit>(d, u"MLDT_Data"_qs)->LeggiData(), QDate(2024, 5, 3));
                                 test::Controllo<core::TML_DTEdit>(d, u"MLDT_Data"_qs)->ImpostaData(QDate(2025, 1, 31));
                                 test::Conferma(d);
                             }),
              EsitoDialogo::Confermato);
    EXPECT_EQ(data, QDate(2025, 1, 31));
}

} // namespace
