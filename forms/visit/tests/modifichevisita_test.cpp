/*
 * Checks when the visit window counts as changed, and what closing, saving and reloading then do
 * to the stored visit. Each test creates a visit, opens it, edits controls found by name and reads
 * Modificata, and those that close the window do so through PSB_Annulla. The messaggi object both
 * records the messages and supplies the answer to the question, so it is cleared before the step
 * whose messages are examined, and the answer is set before the click. What was stored is read
 * back from the database, not from the window.
 */
#include "core/base/notificatore.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/tests/righe.h"
#include "forms/visit/tests/dati_visita.h"
#include "tests/support/controlli.h"

#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>

#include <functional>

using namespace vorkan;
using namespace vorkan::forms;
using test::kVisitaMedica;

namespace {

// The visit window as a record window, on the real store.
class ModificheVisita : public test::ProvaVisita
{ };

TEST_F(ModificheVisita, AVisitShownAndLeftUntouchedClosesWithoutAQuestion)
{
    // Exams with different pages: the medical visit with its side menu, questionnaires, vision.
    for (const int esame : {kVisitaMedica, 101, 102, 104}) {
        auto v = Visita(NuovaVisita(esame));
        auto f = Apri(*v);
        f->show();
        // Lets the events queued by show() run first, so that anything the pages do on being shown
        // is counted by the check below.
        QCoreApplication::processEvents();
        EXPECT_FALSE(f->Modificata()) << esame;
        // Drops whatever opening the window reported, leaving only the messages of the close.
        messaggi.Pulisci();
        test::Controllo<QToolButton>(*f, u"PSB_Annulla"_qs)->click();
        EXPECT_EQ(f->result(), QDialog::Rejected) << esame;
        EXPECT_TRUE(messaggi.Testi().isEmpty()) << esame << messaggi.Testi().join(u' ').toStdString();
    }
}

TEST_F(ModificheVisita, ClosingWithChangesAsksAndDoesWhatTheAnswerSays)
{
    struct Caso {
        int risposta;
        int risultato;
        bool memorizzata;
    };
    // The 0 for Cancel is the result of a dialog that has not finished, and it equals
    // QDialog::Rejected. The result alone therefore doesn't tell No from Cancel.
    const Caso casi[] = {
        {core::mbSi, QDialog::Accepted, true},
        {core::mbNo, QDialog::Rejected, false},
        {core::mbAnnulla, 0, false},
    };
    for (const Caso &c : casi) {
        const int codice = NuovaVisita(101);
        // Read before the edit, so No and Cancel are compared with what the store really held.
        const QString prima = NoteMemorizzate(codice);
        auto v = Visita(codice);
        auto f = Apri(*v);
        test::Controllo<core::TML_Memo>(*f, u"MLM_Note"_qs)->setPlainText(u"da salvare"_qs);
        EXPECT_TRUE(f->Modificata());
        messaggi.Pulisci();
        messaggi.ImpostaRisposta(c.risposta);
        test::Controllo<QToolButton>(*f, u"PSB_Annulla"_qs)->click();
        // Stops here when no question was asked, because first() needs a list that isn't empty.
        ASSERT_FALSE(messaggi.Messaggi().isEmpty()) << c.risposta;
        EXPECT_EQ(messaggi.Messaggi().first().testo, FinestraRecord::DomandaModifiche);
        // The question is the only message: storing through Yes doesn't add the confirmation that
        // PSB_SalvaVisita gives.
        EXPECT_EQ(messaggi.Messaggi().size(), 1) << messaggi.Testi().join(u' ').toStdString();
        EXPECT_EQ(f->result(), c.risultato) << c.risposta;
        EXPECT_EQ(NoteMemorizzate(codice), c.memorizzata ? u"da salvare"_qs : prima) << c.risposta;
        // Left open, the edit is still there.
        if (c.risultato == 0) {
            // Rejected is 0 as well, so this also runs after No: the memo keeps the typed text
            // while the store keeps the old notes.
            EXPECT_EQ(test::Controllo<core::TML_Memo>(*f, u"MLM_Note"_qs)->toPlainText(), u"da salvare"_qs);
        }
    }
}

TEST_F(ModificheVisita, SalvaIsTheNewUnchangedStateAndCaricaShowsTheStore)
{
    const int codice = NuovaVisita(kVisitaMedica);
    auto v = Visita(codice);
    auto f = Apri(*v);
    test::Controllo<core::TML_Memo>(*f, u"MLM_Note"_qs)->setPlainText(u"salvata"_qs);
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"PSB_SalvaVisita"_qs)->click();
    ASSERT_EQ(messaggi.Testi(), QStringList{u"Salvataggio effettuato."_qs});
    EXPECT_FALSE(f->Modificata());
    // A failed save keeps the change a change.
    test::Controllo<core::TML_Memo>(*f, u"MLM_Note"_qs)->setPlainText(u"non salvata"_qs);
    // Text in the weight field makes the next save fail with a single message. The notes edited
    // beside it must then stay unsaved too.
    test::Controllo<core::TML_Edit>(*f, u"MLE_Peso"_qs)->setText(u"sett"_qs);
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"PSB_SalvaVisita"_qs)->click();
    EXPECT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_TRUE(f->Modificata());
    // Loaded again: the stored visit, unchanged.
    messaggi.Pulisci();
    // Loading again drops both pending edits, the notes and the weight, and leaves the window
    // unchanged.
    ASSERT_TRUE(f->Carica()) << messaggi.Testi().join(u' ').toStdString();
    EXPECT_EQ(test::Controllo<core::TML_Memo>(*f, u"MLM_Note"_qs)->toPlainText(), u"salvata"_qs);
    EXPECT_NE(test::Controllo<core::TML_Edit>(*f, u"MLE_Peso"_qs)->text(), u"sett"_qs);
    EXPECT_FALSE(f->Modificata());
    // Still the text of the first save: the failed one wrote nothing to the notes.
    EXPECT_EQ(NoteMemorizzate(codice), u"salvata"_qs);
}

TEST_F(ModificheVisita, AChangedListIsAChangeToo)
{
    struct Caso {
        const char *caso;
        std::function<void(TF_Visita &)> cambia;
        // An empty text stands for no rows left, as expected once the risk is removed.
        QString dopo; // the query's rows after the store
        QString query;
    };
    const Caso casi[] = {
        {"a diagnosis typed in its grid",
         [](TF_Visita &f) {
             // The grid takes ownership of the new item and deletes the one it replaces.
             test::Controllo<QTableWidget>(f, u"ASG_DiagPri"_qs)
                 ->setItem(0, 0, new QTableWidgetItem(u"Ipertensione"_qs));
         },
         u"Ipertensione"_qs, u"SELECT DIA_PRI FROM VIS_DIA_PRI WHERE COD_VIS = %1"_qs},
        {"a risk removed with its command",
         [](TF_Visita &f) {
             // The risk to remove is chosen by making its row current before the command is
             // clicked.
             test::Controllo<QTableWidget>(f, u"ASG_Rischi"_qs)->setCurrentCell(0, 0);
             test::Controllo<QToolButton>(f, u"SB_DelRischio"_qs)->click();
         },
         QString(), u"SELECT COD_RIS FROM VIS_RISCHI WHERE COD_VIS = %1"_qs},
    };
    for (const Caso &c : casi) {
        const int codice = NuovaVisita(kVisitaMedica);
        // Inserted before the window is opened, so that the risk grid has a row 0 to remove. The
        // diagnosis case gets the row too, but its query doesn't look at it.
        t.Esegui(u"INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) VALUES (%1, 1, 8);"_qs.arg(codice));
        auto v = Visita(codice);
        auto f = Apri(*v);
        ASSERT_FALSE(f->Modificata()) << c.caso;
        // With Yes, closing stores the visit, which the query at the end relies on.
        messaggi.ImpostaRisposta(core::mbSi);
        c.cambia(*f);
        EXPECT_TRUE(f->Modificata()) << c.caso;
        messaggi.Pulisci();
        test::Controllo<QToolButton>(*f, u"PSB_Annulla"_qs)->click();
        // value(0) gives an empty string when there are no messages, so a missing question fails
        // the comparison instead of reading past the list.
        EXPECT_EQ(messaggi.Testi().value(0), FinestraRecord::DomandaModifiche) << c.caso;
        EXPECT_EQ(f->result(), QDialog::Accepted) << c.caso;
        EXPECT_EQ(test::Righe(t, c.query.arg(codice)), c.dopo) << c.caso;
    }
}

TEST_F(ModificheVisita, AMarkOrAValueInAPagesGridIsAChange)
{
    struct Caso {
        const char *caso;
        std::function<void(QTableWidget &)> cambia;
        QString griglia;
    };
    // The symptom is marked by emitting the grid's click signal, so the window's own handler has
    // to change the cell. The other two cases put the item in directly.
    const Caso casi[] = {
        {"a symptom marked", [](QTableWidget &g) { emit g.cellClicked(1, 2); }, u"ASG_SintomiAstenopici"_qs},
        {"a substance marked", [](QTableWidget &g) { g.setItem(0, 3, new QTableWidgetItem(u"X"_qs)); },
         u"ASG_SostanzeTestDroghe"_qs},
        {"a blood result typed", [](QTableWidget &g) { g.setItem(0, 2, new QTableWidgetItem(u"95"_qs)); },
         u"ASG_Esaus"_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        auto v = Visita(NuovaVisita(kVisitaMedica));
        auto f = Apri(*v);
        ASSERT_FALSE(f->Modificata());
        auto *g = test::Controllo<QTableWidget>(*f, c.griglia);
        const QString prima = test::TestiGriglia(g);
        c.cambia(*g);
        // Proves that the action really altered the grid's texts. Without it, a click that did
        // nothing would be blamed on Modificata.
        ASSERT_NE(test::TestiGriglia(g), prima);
        EXPECT_TRUE(f->Modificata());
    }
}

} // namespace
