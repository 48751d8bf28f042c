/*
 * Drives the visit window and its sections through their real widgets, looked up by object name,
 * and compares the resulting texts, colours, enabled states, messages and rewritten rows with
 * expected values. The window tests share one path: prepare database rows, create a visit, load it
 * as a record, open the window on it, then set values, emit signals or send keys. Expectations
 * mostly sit in small case tables run in a loop, and in several tests the cases share one open
 * window, so their order matters. Two text helpers are also tested by direct calls, without a
 * window.
 */
#include "core/base/date.h"
#include "core/base/imc.h"
#include "core/base/orologio.h"
#include "core/filters/filtri_dipendente.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/fr_normopatologie.h"
#include "forms/visit/pagine/sezioneallergie.h"
#include "forms/visit/pagine/sezioneanamnesilavorativa.h"
#include "forms/visit/pagine/sezionediagnosiprincipali.h"
#include "forms/visit/pagine/sezioneesameobiettivo.h"
#include "forms/visit/pagine/sezioneinfortuni.h"
#include "forms/visit/tests/dati_visita.h"
#include "forms/visit/vocetabellavisita.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "services/modellogriglia.h"
#include "tests/support/controlli.h"
#include "tests/support/personalizzazionicaricate.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace vorkan;
using namespace vorkan::forms;
using test::kVisitaMedica;

namespace {

class ComportamentiVisita : public test::ProvaVisita
{
protected:
    // Creates a visit of the medical kind, loads its record and opens the window on it. The record
    // is a fixture member, so it outlives a window held by the test body. A second call in one
    // test replaces m_visita and destroys the earlier record, so the earlier window has to be gone
    // by then; the loop over the two objective-exam pages does this by declaring its window inside
    // the loop body.
    std::unique_ptr<TF_Visita> ApriVisitaMedica()
    {
        m_visita = Visita(NuovaVisita(kVisitaMedica));
        return Apri(*m_visita);
    }
    // Gives one string per row, so comparing the result with a list checks the row count as well
    // as the texts. A cell without an item reads as an empty string, the same as an item with
    // empty text.
    static QStringList Colonna(const QTableWidget *g, int colonna)
    {
        QStringList testi;
        for (int r = 0; r < g->rowCount(); ++r)
            testi << (g->item(r, colonna) ? g->item(r, colonna)->text() : QString());
        return testi;
    }
    std::unique_ptr<records::TR_Visita> m_visita;
};

// The arguments are the memo text, the line to take out and the line to put in. Removal compares
// whole lines, and the new line goes to the end: from "Epicondilite Dx\nCute integra", Dx out and
// Sx in gives "Cute integra\nEpicondilite Sx", not a replacement in place.
TEST(RigheMemoApparato, LinesAreAddedAndRemovedWhole)
{
    struct Caso {
        const char *caso;
        // An empty togli removes nothing and an empty aggiungi adds nothing; with both empty the
        // call still drops blank lines, including those made of spaces or tabs.
        QString testo, togli, aggiungi, atteso;
    };
    // The line break found in the text is also used to join the added line:
    // "uno\r\ndue\r\nMeniscectomia Dx" with Dx replaced by Sx keeps CR LF before the new last line
    // too. Changing the break style here would alter lines the user never touched.
    const Caso casi[] = {
        {"added to an empty memo", {}, {}, u"Epicondilite Dx"_qs, u"Epicondilite Dx"_qs},
        {"replaced, the first line too", u"Epicondilite Dx\nCute integra"_qs, u"Epicondilite Dx"_qs,
         u"Epicondilite Sx"_qs, u"Cute integra\nEpicondilite Sx"_qs},
        {"another line holding the text stays",
         u"Epicondilite Dx operata\nEpicondilite Dx"_qs,
         u"Epicondilite Dx"_qs,
         {},
         u"Epicondilite Dx operata"_qs},
        {"a line present is not added twice", u"Asma bronchiale"_qs, {}, u"Asma bronchiale"_qs, u"Asma bronchiale"_qs},
        {"blank lines dropped", u"uno\n\n   \ndue\n\t\n"_qs, {}, {}, u"uno\ndue"_qs},
        {"CR LF kept", u"uno\r\ndue\r\nMeniscectomia Dx"_qs, u"Meniscectomia Dx"_qs, u"Meniscectomia Sx"_qs,
         u"uno\r\ndue\r\nMeniscectomia Sx"_qs},
        {"the same line out and in stays", u"a\nMeniscectomia Dx"_qs, u"Meniscectomia Dx"_qs, u"Meniscectomia Dx"_qs,
         u"a\nMeniscectomia Dx"_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(RigheMemoApparato(c.testo, c.togli, c.aggiungi), c.atteso);
    }
}

// A side combo stands for one memo line, its condition followed by the chosen side. Each change
// has to take out the line of the previous choice before adding the new one, so the combo must
// remember what it last stood for.
TEST_F(ComportamentiVisita, SideCombosWriteOneLineIntoTheOsteoMuscularMemo)
{
    auto f = ApriVisitaMedica();
    TFR_Normopatologie *n = test::Controllo<TFR_Normopatologie>(*f, u"FR_Normopatologie"_qs);
    core::TML_ComboBox *epi = test::Controllo<core::TML_ComboBox>(*n, u"MLCB_Epicondilite"_qs);
    core::TML_Memo *osteo = test::Controllo<core::TML_Memo>(*n, u"MLM_OsteoMuscolare"_qs);
    // findText matches the whole entry by default, so looking for "Dx" does not stop at "Dx/Sx".
    // It returns -1 for a missing entry, and setCurrentIndex(-1) would clear the selection instead
    // of choosing a side.
    ASSERT_GE(epi->findText(u"Dx/Sx"_qs), 0);
    // "Epicondilite Dx operata" contains the combo's line as a prefix and has to survive the three
    // changes below, which a removal by substring would not allow. The blank lines disappear at
    // the first change, as the whole text is rebuilt.
    osteo->setPlainText(u"Rachide in asse\r\n\r\n \r\n\r\nEpicondilite Dx operata"_qs);
    epi->setCurrentIndex(epi->findText(u"Dx"_qs));
    // The memo itself keeps its lines with LF; the stored text's CR LF are the field map's.
    EXPECT_EQ(osteo->toPlainText(), u"Rachide in asse\nEpicondilite Dx operata\nEpicondilite Dx"_qs);
    epi->setCurrentIndex(epi->findText(u"Sx"_qs));
    EXPECT_EQ(osteo->toPlainText(), u"Rachide in asse\nEpicondilite Dx operata\nEpicondilite Sx"_qs);
    // The empty entry stands for no side: the previous line is removed and none is added.
    epi->setCurrentIndex(epi->findText(QString()));
    EXPECT_EQ(osteo->toPlainText(), u"Rachide in asse\nEpicondilite Dx operata"_qs);
    // While the visit is shown the combos leave the memo, but know the line they stand for.
    auto v = Visita(NuovaVisita(kVisitaMedica));
    // Built by hand rather than with Apri, so that the test can act between Carica and
    // FineCaricamento, while the window still counts as loading.
    auto g = std::make_unique<TF_Visita>(nullptr, db());
    ASSERT_TRUE(g->Carica(*v, 3, false, false).ok);
    core::TML_Memo *suo = test::Controllo<core::TML_Memo>(*g, u"MLM_OsteoMuscolare"_qs);
    core::TML_ComboBox *menisco = test::Controllo<core::TML_ComboBox>(*g, u"MLCB_Meniscectomia"_qs);
    suo->setPlainText(u"Meniscectomia Dx"_qs);
    menisco->setCurrentIndex(menisco->findText(u"Dx"_qs));
    EXPECT_EQ(suo->toPlainText(), u"Meniscectomia Dx"_qs);
    g->FineCaricamento();
    // Replacing the Dx line here is possible because the combo took note of Dx during loading. If
    // it had ignored that change entirely, the old line would stay and the memo would end with two
    // Meniscectomia lines.
    menisco->setCurrentIndex(menisco->findText(u"Dx/Sx"_qs));
    EXPECT_EQ(suo->toPlainText(), u"Meniscectomia Dx/Sx"_qs);
}

// In a visit of another kind the combo and the memo are both still present, and the lookups
// succeed; it is the kind of visit that keeps the choice out of the memo.
TEST_F(ComportamentiVisita, OnlyAMedicalVisitWritesTheMemo)
{
    auto v = Visita(NuovaVisita(101));
    auto f = Apri(*v);
    core::TML_ComboBox *menisco = test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Meniscectomia"_qs);
    menisco->setCurrentIndex(menisco->findText(u"Sx"_qs));
    EXPECT_TRUE(test::Controllo<core::TML_Memo>(*f, u"MLM_OsteoMuscolare"_qs)->toPlainText().isEmpty());
}

TEST_F(ComportamentiVisita, ObjectiveExamColoursAgainstTheNormalFindings)
{
    // The table is emptied first so that the inserted row is the one set of normal findings. It
    // fills just the cardiovascular and respiratory columns, which leaves the other memos without
    // a normal finding. The row is in place before the window opens, whenever the window reads it.
    t.Esegui(u"DELETE FROM NORMOPATOLOGIE"_qs);
    t.Esegui(u"INSERT INTO NORMOPATOLOGIE (APP_CAR, APP_RES) VALUES ('Toni validi', 'MV presente')"_qs);
    auto f = ApriVisitaMedica();
    const auto memo = [&f](const char16_t *nome) {
        return test::Controllo<core::TML_Memo>(*f, QString::fromUtf16(nome));
    };
    struct Caso {
        const char *caso;
        core::TML_Memo *memo;
        QString testo;
        QColor colore;
    };
    // The comparison ignores blanks and line breaks around the text, so "  Toni validi \n" still
    // counts as normal. An empty memo is white even with no normal finding to match, while any
    // text is red when there is none, as with "Nulla".
    const Caso casi[] = {
        {"normal finding with blanks", memo(u"MLM_Cardiovascolare"), u"  Toni validi \n"_qs, Qt::white},
        {"another finding", memo(u"MLM_Respiratorio"), u"Sibili"_qs, Qt::red},
        {"empty", memo(u"MLM_Urogenitale"), QString(), Qt::white},
        {"no normal finding", memo(u"MLM_Altro"), u"Nulla"_qs, Qt::red},
    };
    // The memos are filled in a loop of their own because a single click afterwards judges them
    // together; the colours are read only after that.
    for (const Caso &c : casi)
        c.memo->setPlainText(c.testo);
    // A box of the general data recolours the memos too (the window's link between the pages).
    test::Controllo<QCheckBox>(*f, u"MLChB_Fatturabile"_qs)->click();
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(c.memo->palette().color(QPalette::Base), c.colore);
    }
}

TEST_F(ComportamentiVisita, TheNewObjectiveExamPageTakesAndChecksTheNormalFindings)
{
    t.Esegui(u"DELETE FROM NORMOPATOLOGIE"_qs);
    t.Esegui(u"INSERT INTO NORMOPATOLOGIE (APP_CAR, APP_RES) VALUES ('Toni validi', 'MV presente')"_qs);
    auto f = ApriVisitaMedica();
    const auto memo = [&](const char16_t *nome) {
        // The search starts from the new page, so a memo of the same name elsewhere in the window
        // could not be picked up. The lambda returns a value, which rules out the ASSERT macros;
        // it reports a missing memo with EXPECT, and the ASSERT_TRUE on the three pointers stops
        // the test before they are used.
        auto *m = test::Controllo<QWidget>(*f, u"TS_EsameObiettivoNew"_qs)
                      ->findChild<QPlainTextEdit *>(QString::fromUtf16(nome));
        EXPECT_NE(m, nullptr) << QString::fromUtf16(nome).toStdString();
        return m;
    };
    QPlainTextEdit *cardio = memo(u"MLM_CardiovascolareNew");
    QPlainTextEdit *respiro = memo(u"MLM_RespiratorioNew");
    QPlainTextEdit *altro = memo(u"MLM_AltroNew");
    ASSERT_TRUE(cardio && respiro && altro);

    // Declined, nothing changes; confirmed, every memo takes its normal finding, white.
    altro->setPlainText(u"Obeso"_qs);
    // The answer must be set before the click, because the question is asked and answered while
    // the click is being handled.
    messaggi.ImpostaRisposta(core::mbNo);
    f->findChild<QToolButton *>(u"I_SetDefNormoNew"_qs)->click();
    EXPECT_EQ(altro->toPlainText(), u"Obeso"_qs);
    messaggi.ImpostaRisposta(core::mbSi);
    f->findChild<QToolButton *>(u"I_SetDefNormoNew"_qs)->click();
    // value(1) is the second recorded text: the declined click has already left the same question
    // at position 0. Out of range, value gives an empty string rather than failing an access
    // check.
    EXPECT_EQ(messaggi.Testi().value(1),
              u"Continuando verranno impostate le descrizione di default della "
              u"Normopatologie.\r\nSei sicuro di voler continuare?"_qs);
    EXPECT_EQ(cardio->toPlainText(), u"Toni validi"_qs);
    EXPECT_EQ(respiro->toPlainText(), u"MV presente"_qs);
    // Confirming overwrites as well as fills: "Obeso" is replaced by the missing normal finding,
    // that is, by nothing.
    EXPECT_TRUE(altro->toPlainText().isEmpty());

    struct Caso {
        const char *caso;
        QPlainTextEdit *memo;
        QString testo;
        QColor colore;
    };
    const Caso casi[] = {
        {"normal finding with blanks", cardio, u"  Toni validi \n"_qs, Qt::white},
        {"another finding", respiro, u"Sibili"_qs, Qt::red},
        {"no normal finding", altro, u"Nulla"_qs, Qt::red},
    };
    for (const Caso &c : casi)
        c.memo->setPlainText(c.testo);
    // Leaving a memo checks the page.
    auto *uscito = qobject_cast<core::TML_Memo *>(cardio);
    ASSERT_NE(uscito, nullptr);
    emit uscito->Uscita();
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(c.memo->palette().color(QPalette::Base), c.colore);
    }
}

TEST_F(ComportamentiVisita, ChoosingTheObjectiveExamInTheSideMenuChecksThePageShown)
{
    t.Esegui(u"DELETE FROM NORMOPATOLOGIE"_qs);
    t.Esegui(u"INSERT INTO NORMOPATOLOGIE (APP_CAR, APP_RES) VALUES ('Toni validi', 'MV presente')"_qs);
    struct Caso {
        const char *caso;
        bool nuovo; // the new objective-exam page
        const char16_t *memo;
    };
    for (const Caso &c : {Caso{"frame", false, u"MLM_Respiratorio"}, Caso{"new page", true, u"MLM_RespiratorioNew"}}) {
        SCOPED_TRACE(c.caso);
        // Chosen before the window is opened, so that the window is built with the setting of this
        // case in place.
        test::Personalizzazioni()->SetNEW_ESA_OBB(c.nuovo);
        auto f = ApriVisitaMedica();
        QWidget *pagina = c.nuovo ? test::Controllo<QWidget>(*f, u"TS_EsameObiettivoNew"_qs)
                                  : static_cast<QWidget *>(test::Controllo<QWidget>(*f, u"TS_EsameObiettivo"_qs));
        auto *memo = pagina->findChild<QPlainTextEdit *>(QString::fromUtf16(c.memo));
        ASSERT_NE(memo, nullptr);
        memo->setPlainText(u"Sibili"_qs);
        QListWidget *menu = test::Controllo<QListWidget>(*f, u"ALV_MenuVisMed"_qs);
        // Finds a menu row by the code kept in the item's user data, since rows and codes need not
        // agree. It gives -1 when no item has the code.
        const auto riga = [menu](int codice) {
            for (int i = 0; i < menu->count(); ++i)
                if (menu->item(i)->data(Qt::UserRole).toInt() == codice)
                    return i;
            return -1;
        };
        // Another item leaves the memo as it was painted.
        menu->setCurrentRow(riga(1));
        // "Sibili" already differs from the normal finding "MV presente"; the memo is still white
        // because nothing has checked the page yet.
        EXPECT_EQ(memo->palette().color(QPalette::Base), Qt::white);
        // A row of -1 would clear the menu's selection instead of choosing the objective exam, so
        // the code must exist before it is used.
        ASSERT_GE(riga(10), 0);
        menu->setCurrentRow(riga(10));
        EXPECT_EQ(test::Controllo<QStackedWidget>(*f, u"PC_VisMed"_qs)->currentWidget(), pagina);
        EXPECT_EQ(memo->palette().color(QPalette::Base), Qt::red);
    }
    // The setting outlives the windows opened here; put back so that later tests open with the
    // ordinary page.
    test::Personalizzazioni()->SetNEW_ESA_OBB(false);
}

TEST_F(ComportamentiVisita, AltShortcutsSaveConfirmAndCancelFromAnyInputAndOtherKeysDoNothing)
{
    auto f = ApriVisitaMedica();
    // QDialog uses 0 for Rejected and 1 for Accepted, and a dialog nobody has closed also reports
    // 0. Setting -1 before each key tells a real cancel from a key that did nothing.
    constexpr int kAperta = -1; // the window neither confirmed nor cancelled
    struct Caso {
        const char *caso;
        QWidget *controllo;
        Qt::Key tasto;
        Qt::KeyboardModifiers modificatori;
        QStringList messaggi;
        // The defaults describe a key without effect, no row rewritten and the window still open,
        // so such cases give just an empty message list.
        qint64 salvataggi = 0;
        int risultato = kAperta;
    };
    // The modifiers must be Alt exactly: adding Shift or leaving Alt out does nothing. Saving
    // keeps the window open and rewrites one row, whichever control has the key. Alt+A ends as
    // Rejected without a question because there is nothing unsaved at that point.
    const Caso casi[] = {
        {"Alt+S in an edit",
         test::Controllo<core::TML_Edit>(*f, u"MLE_Peso"_qs),
         Qt::Key_S,
         Qt::AltModifier,
         {u"Salvataggio effettuato."_qs},
         1},
        {"Alt+S in a grid",
         test::Controllo<QTableWidget>(*f, u"ASG_SinMusSch"_qs),
         Qt::Key_S,
         Qt::AltModifier,
         {u"Salvataggio effettuato."_qs},
         1},
        {"Alt+Shift+S",
         test::Controllo<core::TML_Edit>(*f, u"MLE_Peso"_qs),
         Qt::Key_S,
         Qt::AltModifier | Qt::ShiftModifier,
         {}},
        {"S alone", test::Controllo<core::TML_Edit>(*f, u"MLE_Peso"_qs), Qt::Key_S, Qt::NoModifier, {}},
        {"Alt+X", test::Controllo<core::TML_Edit>(*f, u"MLE_Peso"_qs), Qt::Key_X, Qt::AltModifier, {}},
        {"Alt+A, nothing changed",
         test::Controllo<core::TML_Edit>(*f, u"MLE_Peso"_qs),
         Qt::Key_A,
         Qt::AltModifier,
         {},
         0,
         QDialog::Rejected},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        messaggi.Pulisci();
        // The count of rewritten rows keeps growing across the cases, so each one compares the
        // difference from its own starting value.
        const qint64 prima = RigheVisitaRiscritte();
        f->setResult(kAperta);
        // Just a release is sent, with no press before it, so the shortcuts have to react to key
        // release.
        QTest::keyRelease(c.controllo, c.tasto, c.modificatori);
        EXPECT_EQ(messaggi.Testi(), c.messaggi);
        EXPECT_EQ(RigheVisitaRiscritte() - prima, c.salvataggi);
        EXPECT_EQ(f->result(), c.risultato);
    }
    // Alt+C confirms through the window's checks: refused while the fitness is missing.
    messaggi.Pulisci();
    f->setResult(kAperta);
    // One starting value serves both attempts: the refused one must leave the count equal to it,
    // and the accepted one must bring it to one more.
    const qint64 prima = RigheVisitaRiscritte();
    QTest::keyRelease(test::Controllo<core::TML_Edit>(*f, u"MLE_Altezza"_qs), Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Idoneità non impostata.\r\n"_qs});
    EXPECT_EQ(f->result(), kAperta);
    EXPECT_EQ(RigheVisitaRiscritte(), prima);
    // findData searches the codes stored with the entries, so 4 is a fitness code here and not a
    // position in the list.
    test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Idoneita"_qs)->setCurrentIndex(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Idoneita"_qs)->findData(4));
    messaggi.Pulisci();
    QTest::keyRelease(test::Controllo<core::TML_Edit>(*f, u"MLE_Altezza"_qs), Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(messaggi.Testi(), QStringList{});
    EXPECT_EQ(RigheVisitaRiscritte() - prima, 1);
    EXPECT_EQ(f->result(), QDialog::Accepted);
}

// Keys arrive one at a time and a refused one is dropped without ending the entry: "3a,5x" loses
// the a and the x and leaves "3,5", with the comma as decimal separator. The percentage field
// refuses the digits as well and stays empty.
TEST_F(ComportamentiVisita, SpirometryValuesTakeADecimalNumberAndThePercentageIsNotTyped)
{
    auto f = ApriVisitaMedica();
    struct Caso {
        const char16_t *nome;
        QString atteso;
    };
    for (const Caso &c :
         {Caso{u"MLE_M_FVC_M", u"3,5"_qs}, Caso{u"MLE_M_FVC_T", u"3,5"_qs}, Caso{u"MLE_M_FVC_SC", {}}}) {
        const QString nome = QString::fromUtf16(c.nome);
        SCOPED_TRACE(nome.toStdString());
        auto *e = f->findChild<QLineEdit *>(nome);
        ASSERT_NE(e, nullptr);
        // Emptied first, so that the text read afterwards comes from the typed keys alone.
        e->clear();
        QTest::keyClicks(e, u"3a,5x"_qs);
        EXPECT_EQ(e->text(), c.atteso);
    }
}

// The letter, the comma and the minus are dropped and the digits around them join up: "7a,5-0"
// becomes "750". These fields can therefore receive neither a decimal nor a negative number from
// the keyboard.
TEST_F(ComportamentiVisita, WholeNumberFieldsTakeDigitsOnly)
{
    auto f = ApriVisitaMedica();
    for (const char *nome : {"MLE_Peso", "MLE_Altezza", "MLE_PrMax", "MLE_PrMin", "MLE_Freq", "MLE_GGIdo",
                             "MLE_MerluzziDx", "MLE_MerluzziSx"}) {
        SCOPED_TRACE(nome);
        auto *e = f->findChild<QLineEdit *>(QString::fromLatin1(nome));
        ASSERT_NE(e, nullptr);
        e->clear();
        QTest::keyClicks(e, u"7a,5-0"_qs);
        EXPECT_EQ(e->text(), u"750"_qs);
    }
}

// Emitting cellClicked reaches the window's handler without needing the grid to be visible or the
// cell's position on screen. Two clicks on a mark cell put the X and take it away; on the name and
// caption cells they change nothing.
TEST_F(ComportamentiVisita, TheDrugTestCellsToggleTheirMark)
{
    auto v = Visita(NuovaVisita(105));
    auto f = Apri(*v);
    QTableWidget *g = test::Controllo<QTableWidget>(*f, u"ASG_SostanzeTestDroghe"_qs);
    struct Caso {
        const char *caso;
        int colonna;
        QStringList dopo; // the cell's text after each of two clicks
    };
    const Caso casi[] = {
        {"negative", 3, {u"X"_qs, QString()}},
        {"positive", 5, {u"X"_qs, QString()}},
        {"the substance's name", 1, {u"Oppiacei/Morfina"_qs, u"Oppiacei/Morfina"_qs}},
        {"the caption", 4, {u"positivo"_qs, u"positivo"_qs}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        for (const QString &atteso : c.dopo) {
            emit g->cellClicked(1, c.colonna);
            EXPECT_EQ(g->item(1, c.colonna)->text(), atteso);
        }
        // The cells are not editable, so a mark can't be typed over; the click handler is the way
        // it changes.
        EXPECT_FALSE(g->item(1, c.colonna)->flags() & Qt::ItemIsEditable);
    }
    // The second click has emptied this cell by now; the bold face belongs to the cell and stays
    // without the X.
    EXPECT_TRUE(g->item(1, 3)->font().bold());
    EXPECT_EQ(g->item(1, 2)->background().color(), QColor(0xF1, 0xF5, 0xFA));
}

TEST_F(ComportamentiVisita, AFindingsBoxWritesItsLineIntoItsBodySystemsMemo)
{
    auto f = ApriVisitaMedica();
    TFR_Normopatologie *n = test::Controllo<TFR_Normopatologie>(*f, u"FR_Normopatologie"_qs);
    const auto condizioni = CondizioniNormopatologie();
    int i = 0;
    // Skips the conditions that have a side and stops at the first without one, whose control is a
    // check box. The index i is then used for both the condition list and the frame's controls, so
    // the two must keep the same order.
    while (i < int(condizioni.size()) && condizioni[i].Lato())
        ++i;
    ASSERT_LT(i, int(condizioni.size()));
    auto *casella = qobject_cast<QCheckBox *>(n->Condizione(i));
    core::TML_Memo *memo = n->Memo(condizioni[i].gruppo);
    ASSERT_TRUE(casella && memo);
    // The box's tooltip holds the exact line it writes to the memo. An empty one is ruled out,
    // since the comparisons below would then not show a line being added and removed.
    const QString riga = casella->toolTip();
    ASSERT_FALSE(riga.isEmpty());
    memo->setPlainText(u"Nulla di rilevante"_qs);
    casella->click();
    EXPECT_EQ(memo->toPlainText(), u"Nulla di rilevante\n"_qs + riga);
    casella->click();
    EXPECT_EQ(memo->toPlainText(), u"Nulla di rilevante"_qs);
}

TEST_F(ComportamentiVisita, GridsAreRebuiltFromTheLists)
{
    // Gives allergy code 3 its description, which the grid has to show as "Pollini" in place of
    // the code.
    t.Esegui(
        u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9100, 'ALLERGIE', 3, 'Pollini', 'S')"_qs);
    auto f = ApriVisitaMedica();
    // Without allergies the kinds are off.
    test::Controllo<core::TML_CheckBox>(*f, u"MLChB_Asmigene"_qs)->setChecked(true);
    f->findChild<SezioneAllergie *>()->Mostra();
    // An empty list still leaves one blank row; the previous-jobs and main-diagnoses grids do the
    // same when emptied further down.
    EXPECT_EQ(test::Controllo<QTableWidget>(*f, u"ASG_Allergie"_qs)->rowCount(), 1);
    EXPECT_FALSE(test::Controllo<core::TML_CheckBox>(*f, u"MLChB_Asmigene"_qs)->isEnabled());
    // Disabling is not enough: the box ticked above must also lose its tick, or a kind of allergy
    // would remain set with no allergy listed.
    EXPECT_FALSE(test::Controllo<core::TML_CheckBox>(*f, u"MLChB_Asmigene"_qs)->isChecked());
    auto allergia = std::make_unique<records::TR_Vis_Allergia>(core::tstrInsert, db());
    allergia->SetCOD_ALL(3);
    allergia->SetNOT_ALL(u"primaverile"_qs);
    // The list takes ownership of the record, so the pointer is empty after the move and must not
    // be used again. Mostra then has to be called for the grid to follow the list.
    f->Liste().Allergie().Aggiungi(std::move(allergia));
    f->findChild<SezioneAllergie *>()->Mostra();
    EXPECT_EQ(Colonna(test::Controllo<QTableWidget>(*f, u"ASG_Allergie"_qs), 0), QStringList{u"Pollini"_qs});
    // The first cell carries the allergy's code beside its text, so the row can be tied to its
    // entry without relying on the description.
    EXPECT_EQ(
        test::Controllo<QTableWidget>(*f, u"ASG_Allergie"_qs)->item(0, 0)->data(services::RuoloCodice).toLongLong(), 3);
    EXPECT_EQ(Colonna(test::Controllo<QTableWidget>(*f, u"ASG_Allergie"_qs), 1), QStringList{u"primaverile"_qs});
    EXPECT_TRUE(test::Controllo<QTableWidget>(*f, u"ASG_Allergie"_qs)->item(0, 0)->font().bold());
    EXPECT_TRUE(test::Controllo<core::TML_CheckBox>(*f, u"MLChB_Dermatologiche"_qs)->isEnabled());

    // Previous jobs: the period from the dates, the period text or the description.
    struct Lavoro {
        QDate inizio, fine;
        QString periodo, descrizione, azienda;
    };
    // One case per rule, in order of precedence. Dates win over the period text, so "ignorato" is
    // not displayed. A missing start becomes "Dalla data assunzione". Without dates the period
    // text is used, then the description, and with none of these the cell is blank while the firm
    // "Delta" still appears.
    const Lavoro lavori[] = {
        {QDate(2001, 2, 3), QDate(2005, 6, 7), u"ignorato"_qs, {}, u"Acme"_qs},
        {{}, QDate(2010, 1, 31), {}, {}, u"Beta"_qs},
        {{}, {}, u"1990-1995"_qs, {}, u"Gamma"_qs},
        {{}, {}, {}, u"Sempre disoccupato"_qs, u"non mostrata"_qs},
        {{}, {}, {}, {}, u"Delta"_qs},
    };
    for (const Lavoro &l : lavori) {
        auto r = std::make_unique<records::TR_Vis_Lav_Prec>(core::tstrInsert, db());
        r->SetDAT_INI(l.inizio);
        r->SetDAT_FIN(l.fine);
        r->SetPERIODO(l.periodo);
        r->SetDESCRIZ(l.descrizione);
        r->SetAZIENDA(l.azienda);
        f->Liste().LavoriPrecedenti().Aggiungi(std::move(r));
    }
    // The section works on its own, outside the window, but on the window's lists: Imposta must
    // come before Mostra, and the window has to outlive the section. Being declared later, the
    // section is destroyed first.
    SezioneAnamnesiLavorativa lavorativa(nullptr);
    lavorativa.Imposta(f->Liste(), f->Visita());
    lavorativa.Mostra();
    const QStringList periodi{u"Dal 03/02/2001 al 07/06/2005"_qs, u"Dalla data assunzione al 31/01/2010"_qs,
                              u"1990-1995"_qs, u"Sempre disoccupato"_qs, QString()};
    EXPECT_EQ(Colonna(test::Controllo<QTableWidget>(lavorativa, u"ASG_AnamnesiLavorativa"_qs), 0), periodi);
    EXPECT_EQ(Colonna(test::Controllo<QTableWidget>(lavorativa, u"ASG_AnamnesiLavorativa"_qs), 1),
              (QStringList{u"Acme"_qs, u"Beta"_qs, u"Gamma"_qs, QString(), u"Delta"_qs}));
    // A job with just a description fills the row across six columns, which is why its firm, "non
    // mostrata", reads as empty in the second column.
    EXPECT_EQ(test::Controllo<QTableWidget>(lavorativa, u"ASG_AnamnesiLavorativa"_qs)->columnSpan(3, 0), 6);
    // The list holds the first four periods; the fifth job has an empty period and is left out
    // instead of adding a blank entry.
    EXPECT_EQ(lavorativa.ElencoAnamnesiLavorativa(), periodi.mid(0, 4));
    // The cell also keeps the job's raw period data, including the period text that the displayed
    // dates override, so nothing is lost by reading the row back from the cell.
    const auto periodo = test::Controllo<QTableWidget>(lavorativa, u"ASG_AnamnesiLavorativa"_qs)
                             ->item(0, 0)
                             ->data(Qt::UserRole)
                             .value<TRecPeriodo>();
    EXPECT_EQ(periodo.inizio, QDate(2001, 2, 3));
    EXPECT_EQ(periodo.periodo, u"ignorato"_qs);
    // Rows alternate white and light, first white.
    EXPECT_EQ(test::Controllo<QTableWidget>(lavorativa, u"ASG_AnamnesiLavorativa"_qs)->item(0, 1)->background().color(),
              QColor(Qt::white));
    EXPECT_EQ(test::Controllo<QTableWidget>(lavorativa, u"ASG_AnamnesiLavorativa"_qs)->item(1, 1)->background().color(),
              QColor::fromRgb(0xF1F5FA));
    EXPECT_FALSE(test::Controllo<QTableWidget>(lavorativa, u"ASG_AnamnesiLavorativa"_qs)->item(0, 0)->font().bold());
    // Refilled with fewer rows, the spans go.
    f->Liste().LavoriPrecedenti().Svuota();
    lavorativa.Mostra();
    EXPECT_EQ(test::Controllo<QTableWidget>(lavorativa, u"ASG_AnamnesiLavorativa"_qs)->rowCount(), 1);
    EXPECT_TRUE(lavorativa.ElencoAnamnesiLavorativa().isEmpty());

    // Accidents: the date, else period and year when both are set.
    struct Infortunio {
        QDate data;
        QString periodo;
        int anno;
        QString atteso;
    };
    // The date is used even when period and year are there: 04/05/2020, day first. Without it both
    // others are needed, giving "estate - 2019". Year 0 counts as not set, so "estate" alone shows
    // nothing, and neither does 2018 alone.
    const Infortunio infortuni[] = {
        {QDate(2020, 5, 4), u"estate"_qs, 2020, u"04/05/2020"_qs},
        {{}, u"estate"_qs, 2019, u"estate - 2019"_qs},
        {{}, u"estate"_qs, 0, QString()},
        {{}, QString(), 2018, QString()},
    };
    for (const Infortunio &i : infortuni) {
        auto r = std::make_unique<records::TR_Vis_Infortunio>(core::tstrInsert, db());
        r->SetDAT_INF(i.data);
        r->SetPER_INF(i.periodo);
        r->SetANN_INF(i.anno);
        r->SetDES_INF(u"Caduta"_qs);
        f->Liste().Infortuni().Aggiungi(std::move(r));
    }
    SezioneInfortuni sezione(nullptr);
    sezione.Imposta(f->Liste(), f->Visita());
    sezione.Mostra();
    QStringList date;
    for (const Infortunio &i : infortuni)
        date << i.atteso;
    EXPECT_EQ(Colonna(test::Controllo<QTableWidget>(sezione, u"ASG_Infortuni"_qs), 1), date);
    EXPECT_EQ(Colonna(test::Controllo<QTableWidget>(sezione, u"ASG_Infortuni"_qs), 0).first(), u"Caduta"_qs);

    SezioneDiagnosiPrincipali diagnosi(nullptr);
    diagnosi.Imposta(f->Liste());
    // The list is assigned after Imposta and still appears, so the section must read the window's
    // live list at each Mostra and not a copy taken earlier.
    f->Liste().DiagnosiPrincipali() = {u"Ipertensione"_qs, u"Diabete"_qs};
    diagnosi.Mostra();
    EXPECT_EQ(Colonna(test::Controllo<QTableWidget>(diagnosi, u"ASG_DiagPri"_qs), 0),
              (QStringList{u"Ipertensione"_qs, u"Diabete"_qs}));
    f->Liste().DiagnosiPrincipali().clear();
    diagnosi.Mostra();
    EXPECT_EQ(test::Controllo<QTableWidget>(diagnosi, u"ASG_DiagPri"_qs)->rowCount(), 1);
}

TEST_F(ComportamentiVisita, ComputedLabels)
{
    // The literal is month first: 15 June 1980, the date the age is worked out from below.
    // Employee 10 is the one whose visit is opened here.
    t.Esegui(u"UPDATE DIPENDENTI SET DAT_NAS = '06/15/1980' WHERE COD_DIP = 10"_qs);
    auto f = ApriVisitaMedica();
    struct Imc {
        int peso, altezza;
        QString testo;
    };
    // 70 kg at 175 cm is 70 / (1.75 × 1.75) = 22.857, shown as "22,86" with two decimals and a
    // comma. A weight or height of 0 leaves the bare caption, which for the height also avoids
    // dividing by zero.
    const Imc imc[] = {
        {70, 175, u"I.M.C. :  22,86"_qs},
        {0, 175, u"I.M.C. :  "_qs},
        {70, 0, u"I.M.C. :  "_qs},
    };
    // The index follows the measures as the user leaves them.
    const auto misure = [&f](int peso, int altezza) {
        test::Controllo<core::TML_Edit>(*f, u"MLE_Peso"_qs)->setText(QString::number(peso));
        test::Controllo<core::TML_Edit>(*f, u"MLE_Altezza"_qs)->setText(QString::number(altezza));
        emit test::Controllo<core::TML_Edit>(*f, u"MLE_Peso"_qs)->Uscita();
    };
    for (const Imc &c : imc) {
        SCOPED_TRACE(c.testo.toStdString());
        misure(c.peso, c.altezza);
        EXPECT_EQ(test::Controllo<QLabel>(*f, u"L_IMC"_qs)->text(), c.testo);
    }
    // The last case left the label without a value, so the valid measures are entered again before
    // its colour is checked.
    misure(70, 175);
    EXPECT_EQ(test::Controllo<QLabel>(*f, u"L_IMC"_qs)->palette().color(QPalette::Window),
              QColor::fromRgb(core::GetColoreIMC(22.857)));

    // Shown with the visit.
    EXPECT_EQ(test::Controllo<QLabel>(*f, u"L_Eta"_qs)->text(),
              u"Età: %1 anni"_qs.arg(core::CalcolaAnniTraDate(QDate(1980, 6, 15), core::Oggi())));
    // Dependence 3 + 2, motivation 1 + 2.
    for (const QString &nome : {u"L_MW_MinRis_5"_qs, u"ML_MW_SigGio_21_30"_qs, u"L_MW_PiaSme_Si"_qs,
                                u"L_MW_IntSme_Abbastanza"_qs})
        test::Controllo<QCheckBox>(*f, nome)->click();
    // The four ticks add up to 5 for dependence and 3 for motivation, which fall in the ALTA and
    // BASSA bands.
    EXPECT_EQ(test::Controllo<QLabel>(*f, u"L_MW_GradoDipendenzaValore"_qs)->text(), u"ALTA"_qs);
    EXPECT_EQ(test::Controllo<QLabel>(*f, u"L_MW_MotivazioneSmettereValue"_qs)->text(), u"BASSA"_qs);

    // Without a birth date the caption alone.
    auto v = Visita(NuovaVisita(kVisitaMedica, 11));
    auto g = Apri(*v);
    EXPECT_EQ(test::Controllo<QLabel>(*g, u"L_Eta"_qs)->text(), u"Età: "_qs);
}

TEST_F(ComportamentiVisita, EarWaxNoExcludesBothYes)
{
    auto f = ApriVisitaMedica();
    // Ear wax, on the audiometry page: "No" against both "Sì", which may both be ticked; a
    // stored answer shown is left as it is.
    auto *no = test::Controllo<QCheckBox>(*f, u"MLChB_TappoCerumeNo"_qs);
    auto *dx = test::Controllo<QCheckBox>(*f, u"MLChB_TappoCerumeSiDx"_qs);
    auto *sx = test::Controllo<QCheckBox>(*f, u"MLChB_TappoCerumeSiSx"_qs);
    dx->click();
    sx->click();
    EXPECT_TRUE(dx->isChecked());
    no->click();
    EXPECT_FALSE(dx->isChecked());
    EXPECT_FALSE(sx->isChecked());
    dx->click();
    EXPECT_FALSE(no->isChecked());
    // setChecked does not emit clicked, so a tick set from code, as when a stored answer is shown,
    // must not clear the other boxes. Tying the exclusion to the toggled signal would break this.
    no->setChecked(true);
    EXPECT_TRUE(dx->isChecked());
    // Unticking changes nothing else.
    no->click();
    EXPECT_TRUE(dx->isChecked());
}

TEST_F(ComportamentiVisita, SymptomGridsKeepOneFrequencyPerRow)
{
    auto v = Visita(NuovaVisita(103));
    auto f = Apri(*v);
    QTableWidget *a = test::Controllo<QTableWidget>(*f, u"ASG_SintomiAstenopici"_qs);
    const auto testo = [](QTableWidget *g, int r, int c) { return g->item(r, c) ? g->item(r, c)->text() : QString(); };
    // Columns 2 to 4 are the frequencies of one symptom. Each click moves the mark, so after 2, 3,
    // 4, 3 it rests on column 3.
    for (int c : {2, 3, 4, 3})
        emit a->cellClicked(1, c);
    // The three texts joined give a single X only if exactly one of the cells is marked, whichever
    // it is; the next check says which.
    EXPECT_EQ(testo(a, 1, 2) + testo(a, 1, 3) + testo(a, 1, 4), u"X"_qs);
    EXPECT_EQ(testo(a, 1, 3), u"X"_qs);
    EXPECT_TRUE(a->item(1, 3)->font().bold());
    // A non-frequency column is independent; a second click clears it; headers stay.
    emit a->cellClicked(1, 5);
    emit a->cellClicked(1, 6);
    emit a->cellClicked(1, 6);
    EXPECT_EQ(testo(a, 1, 5), u"X"_qs);
    EXPECT_EQ(testo(a, 1, 6), QString());
    EXPECT_EQ(testo(a, 1, 3), u"X"_qs);
    // Row 0 holds the captions: a click there must not turn "< 1 volta/set" into a mark.
    emit a->cellClicked(0, 2);
    EXPECT_EQ(testo(a, 0, 2), u"< 1 volta/set"_qs);

    QTableWidget *m = test::Controllo<QTableWidget>(*f, u"ASG_SinMusSch"_qs);
    struct Caso {
        int riga, colonna;
        QString atteso;
    };
    // In this grid some cells take no mark: (5,1) and (8,2) stay empty, while (4,2) and (8,3)
    // accept one. The last case leaves its X in row 8 for the check after the loop.
    const Caso casi[] = {{1, 1, u"X"_qs}, {4, 2, u"X"_qs}, {5, 1, QString()}, {8, 2, QString()}, {8, 3, u"X"_qs}};
    for (const Caso &c : casi) {
        // Packs the cell into one number for the failure message: 802 is row 8, column 2.
        SCOPED_TRACE(c.riga * 100 + c.colonna);
        emit m->cellClicked(c.riga, c.colonna);
        EXPECT_EQ(testo(m, c.riga, c.colonna), c.atteso);
    }
    // The one-frequency rule holds in this grid too: a mark requested in column 5 clears the one
    // in column 3 of the same row.
    emit m->cellClicked(8, 5);
    EXPECT_EQ(testo(m, 8, 3), QString());
    EXPECT_EQ(m->item(6, 1)->flags(), Qt::NoItemFlags);
}

TEST_F(ComportamentiVisita, TheSpaceBarMarksTheSymptomGridsCurrentCellAsAClick)
{
    auto v = Visita(NuovaVisita(103));
    auto f = Apri(*v);
    const auto testo = [](QTableWidget *g, int r, int c) { return g->item(r, c) ? g->item(r, c)->text() : QString(); };
    QTableWidget *a = test::Controllo<QTableWidget>(*f, u"ASG_SintomiAstenopici"_qs);
    QTableWidget *m = test::Controllo<QTableWidget>(*f, u"ASG_SinMusSch"_qs);
    struct Caso {
        QTableWidget *griglia;
        int riga, colonna;
        QString atteso;
        int altra = -1; // a frequency cell of the row cleared by it
    };
    // The cases build on each other in one window: the first marks column 2, the second marks
    // column 4 and clears column 2, the third presses again on column 4 and clears it. Reordering
    // them changes the expected texts.
    const Caso casi[] = {
        {a, 1, 2, u"X"_qs}, {a, 1, 4, u"X"_qs, 2}, {a, 1, 4, QString()}, {a, 0, 2, u"< 1 volta/set"_qs},
        {m, 2, 1, u"X"_qs}, {m, 8, 4, u"X"_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.griglia->objectName().toStdString() << " " << c.riga << "," << c.colonna);
        // The key acts on the grid's current cell, so the cell has to be made current before the
        // space is sent.
        c.griglia->setCurrentCell(c.riga, c.colonna);
        QTest::keyClick(c.griglia, Qt::Key_Space);
        EXPECT_EQ(testo(c.griglia, c.riga, c.colonna), c.atteso);
        if (c.altra >= 0) {
            EXPECT_EQ(testo(c.griglia, c.riga, c.altra), QString());
        }
    }
    // Only the bare space bar.
    a->setCurrentCell(2, 3);
    QTest::keyClick(a, Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(testo(a, 2, 3), QString());
}

TEST_F(ComportamentiVisita, DefaultButtons)
{
    auto v = Visita(NuovaVisita(107));
    auto f = Apri(*v);
    test::Controllo<QToolButton>(*f, u"I_SetDefAudit"_qs)->click();
    // The casts give the braced list a single element type, which the range loop needs. Code 1 is
    // the default the button chooses in these two combos.
    for (QComboBox *c : {static_cast<QComboBox *>(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_FrqCon"_qs)),
                         static_cast<QComboBox *>(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_SugSmt"_qs))})
        EXPECT_EQ(c->currentData().toInt(), 1) << c->objectName().toStdString();
    EXPECT_NE(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_FrqGio"_qs)->currentData().toInt(), 1);

    struct Caso {
        bool tosvani;
        bool treLin;
    };
    // The switch turned on in the second case is not turned off inside the loop, so the case
    // without it has to run first. The window is already open by then, which means the switch must
    // be read when the button is clicked.
    for (const Caso &c : {Caso{false, true}, Caso{true, false}}) {
        SCOPED_TRACE(c.tosvani);
        if (c.tosvani)
            Accendi({core::Interruttore::ClienteTosvani});
        // Cleared before each click, otherwise the choice made by the first case would still be
        // there in the second, where the button must leave this combo alone.
        test::Controllo<core::TML_ComboBox>(*f, u"MLCB_TreLin"_qs)->setCurrentIndex(-1);
        test::Controllo<QToolButton>(*f, u"I_SetDefAuditClinico"_qs)->click();
        EXPECT_EQ(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_ArrCon"_qs)->currentData().toInt(), 1);
        EXPECT_EQ(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_TreLin"_qs)->currentIndex() >= 0
                      && test::Controllo<core::TML_ComboBox>(*f, u"MLCB_TreLin"_qs)->currentData().toInt() == 1,
                  c.treLin);
    }
}

TEST_F(ComportamentiVisita, MemoTextModes)
{
    struct Caso {
        QString prima;
        int modo;
        QString dopo;
    };
    // Mode 1 replaces the text, mode 2 appends on a new line and mode 3 leaves a filled memo as it
    // is. On an empty memo modes 0 and 2 give just the new text, with no line break in front.
    const Caso casi[] = {
        {QString(), 0, u"nuovo"_qs},       {QString(), 2, u"nuovo"_qs},
        {u"vecchio"_qs, 1, u"nuovo"_qs},   {u"vecchio"_qs, 2, u"vecchio\nnuovo"_qs},
        {u"vecchio"_qs, 3, u"vecchio"_qs},
    };
    core::TML_Memo memo;
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.modo);
        memo.setPlainText(c.prima);
        AggiungiTestoMemo(&memo, u"nuovo"_qs, c.modo);
        EXPECT_EQ(memo.toPlainText(), c.dopo);
    }
}

TEST_F(ComportamentiVisita, HeightSmokerAndWeightOfTheLastMedicalVisit)
{
    t.Esegui(
        u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9101, 'FUMATORE', 1, 'No', 'S')"_qs);
    t.Esegui(
        u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9102, 'FUMATORE', 2, '10 al giorno', 'S')"_qs);
    // Loads the employee again on each call, so the values come from the rows as they are at that
    // moment. The list returned is height, smoker, weight, in that order.
    const auto dati = [&](int dipendente) {
        records::TRL_Dipendente lista(db());
        core::TFiltroDipendente filtro;
        filtro.SetCodice(dipendente);
        EXPECT_TRUE(lista.Carica(filtro, {}, true));
        PaginaSpirometria::DatiVisitaMedica d;
        EXPECT_TRUE(PaginaSpirometria::DatiUltimaVisitaMedica(*lista.GetCorrente(), d));
        return QStringList{d.altezza, d.fumatore, d.peso};
    };
    // With no medical visit created yet the function still reports success and gives "0", "NO" and
    // "0" instead of empty texts.
    EXPECT_EQ(dati(10), (QStringList{u"0"_qs, u"NO"_qs, u"0"_qs}));
    const int visita = NuovaVisita(kVisitaMedica);
    // The weight is stored with the visit itself, while height and smoker come from VIS_ANAM_PER;
    // with just the weight set, the other two keep their defaults.
    t.Esegui(u"UPDATE VISITE SET PESO = 72 WHERE COD_VIS = %1"_qs.arg(visita));
    EXPECT_EQ(dati(10), (QStringList{u"0"_qs, u"NO"_qs, u"72"_qs}));
    struct Caso {
        int fumatore;
        QString atteso;
    };
    // The smoker answer depends on the looked-up entry: code 1, described "No", gives NO, and code
    // 2, "10 al giorno", gives SI. Code 0 has no entry inserted here and counts as NO.
    for (const Caso &c : {Caso{1, u"NO"_qs}, Caso{2, u"SI"_qs}, Caso{0, u"NO"_qs}}) {
        SCOPED_TRACE(c.fumatore);
        // Removes the row of the previous case, so the visit has a single personal-history row
        // when it is read.
        t.Esegui(u"DELETE FROM VIS_ANAM_PER WHERE COD_VIS = %1"_qs.arg(visita));
        t.Esegui(
            u"INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, STATURA, FUMAT) VALUES (%1, 1, 168, %2)"_qs.arg(visita).arg(
                c.fumatore));
        EXPECT_EQ(dati(10), (QStringList{u"168"_qs, c.atteso, u"72"_qs}));
    }
}

} // namespace
