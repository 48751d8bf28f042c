/*
 * Drives the message dialog, the progress dialog and the captions bound to picture buttons as real
 * widgets, found by their object names. A modal message blocks its caller, so its tests first arm
 * a callback through SulDialogo and then open the dialog; the callback copies what it sees into
 * locals and presses a button, and most checks run once the call has returned. The progress dialog
 * is stepped through static calls instead, all acting on one shared window that is looked up among
 * the top-level widgets. The caption tests click labels and count which buttons fire.
 */
#include "core/base/avanzamento.h"
#include "core/ui/dialogobase.h"
#include "core/ui/dialogocaricamentoincorso.h"
#include "core/ui/icone.h"
#include "core/ui/f_dlgerrmsg.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/registratoreavanzamento.h"
#include "tests/support/stampaqt.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using vorkan::test::QuandoModale;

namespace {

// The message dialog behind MostraMessaggio, removed again after each test.
class DialogoMessaggi : public ::testing::Test
{
protected:
    // Only the address is registered while the fixture owns the object, so TearDown has to
    // withdraw it before the member is destroyed.
    void SetUp() override { RegistraNotificatore(&notificatore); }
    void TearDown() override { RegistraNotificatore(nullptr); }
    NotificatoreDialogo notificatore;
};

// The search goes through nested children too, and gives null when no button has that number.
QToolButton *pulsante(QWidget *d, int n) { return d->findChild<QToolButton *>(u"SB_"_qs + QString::number(n)); }

// The captions of the shown buttons, from SB_1.
QStringList captions(QWidget *d)
{
    QStringList c;
    for (int i = 1; i <= 5; ++i) {
        // isHidden() tells whether the button itself was hidden, whatever the state of its
        // parents. The captions keep their "&", so the expected texts carry it as well.
        if (!pulsante(d, i)->isHidden())
            c << pulsante(d, i)->text();
    }
    return c;
}

// Runs azione once on the modal message dialog.
std::unique_ptr<QTimer> SulDialogo(std::function<void(TF_DlgErrMsg *)> azione)
{
    // The flag is shared, so copies of the callback see the same value. It turns true before
    // azione runs because waiting for activation processes events, which could enter the callback
    // again. The caller has to hold the returned timer until the dialog has ended.
    auto fatto = std::make_shared<bool>(false);
    return QuandoModale([fatto, azione = std::move(azione)](QWidget *w) {
        // Other modal windows are passed over without using up the single run.
        auto *d = qobject_cast<TF_DlgErrMsg *>(w);
        if (!d || *fatto)
            return;
        *fatto = true;
        // Keys reach the accelerators of the active window only.
        QApplication::setActiveWindow(d);
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        azione(d);
    });
}

TEST_F(DialogoMessaggi, PlacesButtonsAndReturnsThePressedKind)
{
    struct Caso {
        QList<int> tipi;
        QString dettagli;
        QStringList attese;
        int premuto; // 1-based button to press
        int risultato;
    };
    // Five buttons exist, so with six kinds the last one drops out; with details the fifth place
    // goes to "Dettagli" and kind 5 drops out too. Kinds 0 and 9 add no button: {0, 9, 7, 8} shows
    // two, and pressing the second returns 8, the kind and not the position.
    const QList<Caso> casi = {
        {{1, 2, 3, 4, 5, 6}, {}, {u"&Ok"_qs, u"&Annulla"_qs, u"&Sì"_qs, u"&No"_qs, u"Sì &tutti"_qs}, 5, 5},
        {{1, 2, 3, 4, 5, 6}, u"errore"_qs, {u"&Ok"_qs, u"&Annulla"_qs, u"&Sì"_qs, u"&No"_qs, u"&Dettagli >>"_qs}, 4, 4},
        {{0, 9, 7, 8}, {}, {u"&Ignora"_qs, u"&Help"_qs}, 2, 8},
        {{6}, {}, {u"No t&utti"_qs}, 1, 6},
        // No kind at all: an Ok button, so that the dialog can close.
        {{}, u"errore"_qs, {u"&Ok"_qs, u"&Dettagli >>"_qs}, 1, 1},
    };
    for (const Caso &c : casi) {
        QStringList viste;
        // The callback writes to viste and reads c by reference; both outlive the timer because it
        // is declared after them in the same pass.
        const auto t = SulDialogo([&](TF_DlgErrMsg *d) {
            viste = captions(d);
            pulsante(d, c.premuto)->click();
        });
        EXPECT_EQ(MostraMessaggio(u"Messaggio"_qs, c.tipi, TipoMessaggio::Domanda, c.dettagli), c.risultato);
        EXPECT_EQ(viste, c.attese);
    }
}

TEST_F(DialogoMessaggi, TitlesByType)
{
    const QList<std::pair<TipoMessaggio, QString>> casi = {
        {TipoMessaggio::Informazioni, u"Informazioni"_qs},
        {TipoMessaggio::Errore, u"Errore"_qs},
        {TipoMessaggio::Domanda, u"Rispondi alla domanda"_qs},
        {TipoMessaggio::Sistema, u"Messaggio di sistema"_qs},
    };
    for (const auto &[tipo, titolo] : casi) {
        QString visto, testo;
        // Starts false, so the check fails if the callback never ran.
        bool icona = false;
        const auto t = SulDialogo([&](TF_DlgErrMsg *d) {
            visto = d->windowTitle();
            testo = d->findChild<QLabel *>(u"L_Msg"_qs)->text();
            icona = !d->findChild<QLabel *>(u"I_IconaMsg"_qs)->pixmap().isNull();
            pulsante(d, 1)->click();
        });
        MostraMessaggio(u"Testo del messaggio"_qs, {mbOk}, tipo);
        EXPECT_EQ(visto, titolo);
        EXPECT_EQ(testo, u"Testo del messaggio"_qs);
        EXPECT_TRUE(icona);
    }
}

TEST_F(DialogoMessaggi, DetailsFoldAndUnfoldAndOnlyAButtonCloses)
{
    QList<QSize> dimensioni;
    QStringList dettagli;
    QRect memo;
    int pulsanteSotto = 0;
    bool memoVisibile = false;
    bool apertoDopoChiusure = false;
    const auto t = SulDialogo([&](TF_DlgErrMsg *d) {
        auto *me = d->findChild<QPlainTextEdit *>(u"ME_Dettagli"_qs);
        // Size and caption are taken three times: as opened, after unfolding and after folding
        // back. The checks below index them in that order.
        dimensioni << d->size();
        dettagli << pulsante(d, 5)->text();
        pulsante(d, 5)->click();
        dimensioni << d->size();
        dettagli << pulsante(d, 5)->text();
        memo = me->geometry();
        // The button may sit in a nested widget, so its lower edge is mapped to the dialog before
        // it is compared with the top of the details.
        pulsanteSotto = pulsante(d, 1)->mapTo(d, QPoint(0, pulsante(d, 1)->height())).y();
        memoVisibile = me->isVisible() && me->toPlainText() == u"ISC ERROR 335544344"_qs;
        pulsante(d, 5)->click();
        dimensioni << d->size();
        dettagli << pulsante(d, 5)->text();
        // The system close, Escape and Enter leave it open.
        d->close();
        QTest::keyClick(d, Qt::Key_Escape);
        QTest::keyClick(d, Qt::Key_Return);
        QTest::keyClick(d, Qt::Key_Enter);
        // A result of 0 means that no button has been pressed yet, so none of the four attempts
        // counted as an answer.
        apertoDopoChiusure = d->isVisible() && d->Risultato() == 0;
        // The second button is the one way out used here, and the call returns mbAnnulla because
        // of it.
        pulsante(d, 2)->click();
    });
    EXPECT_EQ(MostraMessaggio(u"Errore di scrittura."_qs, {mbOk, mbAnnulla}, TipoMessaggio::Errore,
                              u"ISC ERROR 335544344"_qs, false),
              mbAnnulla);
    // The details open below the buttons and fold back to the first size.
    ASSERT_EQ(dimensioni.size(), 3);
    // The margin of 200 pixels makes sure that a real text area opened, not just a line or two.
    EXPECT_GT(dimensioni[1].height(), dimensioni[0].height() + 200);
    EXPECT_EQ(dimensioni[2], dimensioni[0]);
    EXPECT_EQ(dettagli, (QStringList{u"&Dettagli >>"_qs, u"&Dettagli <<"_qs, u"&Dettagli >>"_qs}));
    EXPECT_GE(memo.top(), pulsanteSotto);
    EXPECT_TRUE(memoVisibile);
    EXPECT_TRUE(apertoDopoChiusure);
}

TEST_F(DialogoMessaggi, UnfoldFlagOpensWithDetailsShown)
{
    QSize aperto;
    const auto t = SulDialogo([&](TF_DlgErrMsg *d) {
        aperto = d->size();
        pulsante(d, 1)->click();
    });
    MostraMessaggio(u"Errore."_qs, {mbOk}, TipoMessaggio::Errore, u"dettagli"_qs, true);
    // The plain two-line message in the next test stays under 200 pixels, so more than 300 shows
    // that the details were open from the start, with no click on "Dettagli".
    EXPECT_GT(aperto.height(), 300);
}

TEST_F(DialogoMessaggi, ButtonsMakeOneRowUnderTheTextInTheOrderGiven)
{
    QRect testo, no, si, icona;
    QSize dimensione;
    bool centrato = false;
    // A large caller away from the screen's corner makes centring on it measurable.
    QWidget chiamante;
    chiamante.setGeometry(100, 80, 900, 600);
    chiamante.show();
    const auto t = SulDialogo([&](TF_DlgErrMsg *d) {
        // Text, icon and buttons may have different parents; only rectangles in dialog coordinates
        // can be compared with each other.
        const auto inD = [d](QWidget *w) { return QRect(w->mapTo(d, QPoint(0, 0)), w->size()); };
        testo = inD(d->findChild<QLabel *>(u"L_Msg"_qs));
        icona = inD(d->findChild<QLabel *>(u"I_IconaMsg"_qs));
        no = inD(pulsante(d, 1));
        si = inD(pulsante(d, 2));
        dimensione = d->size();
        // Odd and even sizes round their centres differently, so a total offset of two pixels is
        // accepted.
        centrato = (d->frameGeometry().center() - chiamante.frameGeometry().center()).manhattanLength() <= 2;
        pulsante(d, 2)->click();
    });
    // The dialog is built by hand instead of through MostraMessaggio: this gives it a parent to
    // centre on, and leaves it on the stack so that its buttons can still be read after exec().
    TF_DlgErrMsg dlg(&chiamante);
    dlg.ImpostaPulsanti({mbNo, mbSi}, false);
    dlg.ImpostaTipo(TipoMessaggio::Domanda, false);
    dlg.ImpostaTesti(u"Il dipendente ha già una visita in questa data.\nCreare comunque la nuova visita?"_qs, {});
    dlg.exec();
    EXPECT_EQ(dlg.Risultato(), mbSi);
    EXPECT_EQ(pulsante(&dlg, 1)->text(), u"&No"_qs);
    EXPECT_EQ(pulsante(&dlg, 2)->text(), u"&Sì"_qs);
    // "No" then "Sì", left to right on one row, under the text and the icon.
    EXPECT_LT(no.right(), si.left());
    EXPECT_EQ(no.top(), si.top());
    EXPECT_GT(no.top(), testo.bottom());
    EXPECT_GT(no.top(), icona.bottom());
    EXPECT_LT(icona.right(), testo.left());
    EXPECT_LT(dimensione.height(), 200);
    EXPECT_LT(dimensione.width(), 700);
    EXPECT_TRUE(centrato);
    // Framed buttons, as a message box has.
    EXPECT_FALSE(pulsante(&dlg, 1)->autoRaise());
}

TEST_F(DialogoMessaggi, AltAndTheMarkedLetterPressesAButton)
{
    // "&Sì" comes first, so the mbNo result proves that the letter chose the button, not the
    // position. SulDialogo has already made the dialog active, which the accelerator needs.
    const auto t = SulDialogo([](TF_DlgErrMsg *d) { QTest::keyClick(d, Qt::Key_N, Qt::AltModifier); });
    EXPECT_EQ(MostraMessaggio(u"Continuare?"_qs, {mbSi, mbNo}, TipoMessaggio::Domanda), mbNo);
}

TEST_F(DialogoMessaggi, FreeCaptionsAndOutputKinds)
{
    {
        QStringList viste;
        // Starts true so that the final check also proves that the callback ran.
        bool sopra = true;
        const auto t = SulDialogo([&](TF_DlgErrMsg *d) {
            viste = captions(d);
            sopra = d->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            pulsante(d, 2)->click();
        });
        // Free captions have no kind, so the result counts from 9 by position: the first gives 9,
        // the second 10.
        EXPECT_EQ(
            MostraMessaggioScelte(u"Quale?"_qs, TipoMessaggio::Domanda, {u"&Prima"_qs, u"&Seconda"_qs, u"&Terza"_qs}),
            10);
        EXPECT_EQ(viste, (QStringList{u"&Prima"_qs, u"&Seconda"_qs, u"&Terza"_qs}));
        EXPECT_FALSE(sopra);
    }
    {
        // The same count holds up to the last button: the fifth gives 9 + 4 = 13, even with six
        // captions passed.
        const auto t = SulDialogo([](TF_DlgErrMsg *d) { pulsante(d, 5)->click(); });
        EXPECT_EQ(MostraMessaggioPulsanti(u"Quale?"_qs, TipoMessaggio::Domanda,
                                          {u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs, u"6"_qs}, true, true),
                  13);
    }
    // Each pass arms a new callback, since one runs only once. Word is button 1 and gives 9, PDF
    // is button 2 and gives 10.
    for (int premuto : {1, 2}) {
        QStringList viste;
        QString titolo, testo;
        const auto t = SulDialogo([&](TF_DlgErrMsg *d) {
            viste = captions(d);
            titolo = d->windowTitle();
            testo = d->findChild<QLabel *>(u"L_Msg"_qs)->text();
            pulsante(d, premuto)->click();
        });
        EXPECT_EQ(ScegliTipoStampa(), 8 + premuto);
        EXPECT_EQ(viste, (QStringList{u"&Word"_qs, u"&PDF"_qs}));
        EXPECT_EQ(titolo, u"Seleziona tipo stampa"_qs);
        EXPECT_EQ(testo, u"Tipo di stampa?"_qs);
    }
    const auto t = SulDialogo([](TF_DlgErrMsg *d) { QTest::keyClick(d, Qt::Key_E, Qt::AltModifier); });
    EXPECT_EQ(ScegliTipoStampaExcel(), tsExcel);
}

// ---------------------------------------------------------------- progress dialog

QWidget *dialogoAperto()
{
    // Hidden windows are in this list too, so a null result means that the dialog is gone and not
    // merely out of sight.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == u"DialogoCaricamentoInCorso"_qs)
            return w;
    }
    return nullptr;
}

// Valid only while the dialog is open, because the lookup goes straight through the pointer that
// dialogoAperto() returns.
QLabel *etichetta(const QString &nome) { return dialogoAperto()->findChild<QLabel *>(nome); }

TEST(DialogoCaricamento, CountsToTheTotalAndShowsTheElapsedTime)
{
    TDialogCaricamentoInCorso::Apri(10, u"Caricamento aziende"_qs);
    ASSERT_NE(dialogoAperto(), nullptr);
    EXPECT_TRUE(TDialogCaricamentoInCorso::GetInizio().isValid());
    EXPECT_EQ(etichetta(u"L_Caricamento"_qs)->text(), u"Caricamento aziende"_qs);
    EXPECT_TRUE(etichetta(u"L_Record"_qs)->isVisible());
    // The count names the record in progress, so it reads 1 before any step is made.
    EXPECT_EQ(etichetta(u"L_Record"_qs)->text(), u"Record 1 di 10"_qs);
    EXPECT_TRUE(QRegularExpression(u"^Tempo trascorso: \\d\\d:\\d\\d:\\d\\d$"_qs)
                    .match(etichetta(u"L_Tempo"_qs)->text())
                    .hasMatch());
    // A second window is not opened: the open one keeps its texts.
    TDialogCaricamentoInCorso::Apri(5, u"Altro"_qs);
    EXPECT_EQ(etichetta(u"L_Caricamento"_qs)->text(), u"Caricamento aziende"_qs);
    // Eleven steps from 1 would give 12; the shown count stops at the total of 10.
    for (int i = 0; i < 11; ++i)
        TDialogCaricamentoInCorso::Aggiorna(1);
    EXPECT_EQ(etichetta(u"L_Record"_qs)->text(), u"Record 10 di 10"_qs);

    // An empty text hides its label, and a text given later shows it again: the time label goes
    // here and returns with the next call.
    TDialogCaricamentoInCorso::ImpostaTesti(u"Esportazione"_qs, u"3 file"_qs, {});
    EXPECT_EQ(etichetta(u"L_Caricamento"_qs)->text(), u"Esportazione"_qs);
    EXPECT_EQ(etichetta(u"L_Record"_qs)->text(), u"3 file"_qs);
    EXPECT_FALSE(etichetta(u"L_Tempo"_qs)->isVisible());
    TDialogCaricamentoInCorso::ImpostaTesti(u"Esportazione"_qs, {}, u"Quasi finito"_qs);
    EXPECT_FALSE(etichetta(u"L_Record"_qs)->isVisible());
    EXPECT_EQ(etichetta(u"L_Tempo"_qs)->text(), u"Quasi finito"_qs);

    TDialogCaricamentoInCorso::Chiudi();
    EXPECT_EQ(dialogoAperto(), nullptr);
    // The start time is valid only between Apri and Chiudi.
    EXPECT_FALSE(TDialogCaricamentoInCorso::GetInizio().isValid());
    // Without a window nothing happens.
    TDialogCaricamentoInCorso::Aggiorna(1);
    TDialogCaricamentoInCorso::ImpostaTesti(u"x"_qs, u"y"_qs, u"z"_qs);
    TDialogCaricamentoInCorso::Chiudi();
    EXPECT_EQ(dialogoAperto(), nullptr);
}

TEST(DialogoCaricamento, NoTotalShowsNeitherCountNorTime)
{
    // An empty caption falls back to the standard text, and a total of 0 leaves nothing to count
    // towards.
    TDialogCaricamentoInCorso::Apri(0, {});
    EXPECT_EQ(etichetta(u"L_Caricamento"_qs)->text(), u"Caricamento in corso"_qs);
    // Stepping is allowed without a total and must not bring the hidden labels back.
    TDialogCaricamentoInCorso::Aggiorna(1);
    EXPECT_FALSE(etichetta(u"L_Record"_qs)->isVisible());
    EXPECT_FALSE(etichetta(u"L_Tempo"_qs)->isVisible());
    TDialogCaricamentoInCorso::Chiudi();
}

TEST(DialogoCaricamento, ElapsedTimeFormat)
{
    EXPECT_EQ(FormattaTempoTrascorso(0), u"00:00:00"_qs);
    // 3,723,999 ms are 1 hour, 2 minutes, 3 seconds and 999 ms; the rest below a second is cut
    // off, not rounded up.
    EXPECT_EQ(FormattaTempoTrascorso(3'723'999), u"01:02:03"_qs);
    // Past midnight the count goes on.
    EXPECT_EQ(FormattaTempoTrascorso(25LL * 3600 * 1000 + 61'000), u"25:01:01"_qs);
}

TEST(DialogoCaricamento, ProgressInterfaceDrivesTheDialogOrTheRecorder)
{
    AvanzamentoDialogo dialogo;
    RegistraAvanzamento(&dialogo);
    // Callers reach the dialog only through the registered interface; one step from "Record 1"
    // gives "Record 2 di 3".
    GetAvanzamento().Apri(3, u"Import"_qs);
    GetAvanzamento().Aggiorna(1);
    ASSERT_NE(dialogoAperto(), nullptr);
    EXPECT_EQ(etichetta(u"L_Record"_qs)->text(), u"Record 2 di 3"_qs);
    GetAvanzamento().Chiudi();
    EXPECT_EQ(dialogoAperto(), nullptr);
    {
        // Creating the recorder is enough to make it the receiver in place of the dialog, so no
        // window opens inside this block.
        test::RegistratoreAvanzamento registro;
        GetAvanzamento().Apri(2, u"Import"_qs);
        GetAvanzamento().Aggiorna(1);
        GetAvanzamento().Aggiorna(1);
        // The recorder counts completed steps from 0, so two steps give 2, where the dialog would
        // show the record after them.
        EXPECT_EQ(registro.Corrente(), 2);
        GetAvanzamento().Chiudi();
        EXPECT_EQ(dialogoAperto(), nullptr);
        EXPECT_EQ(registro.Conta(test::RegistratoreAvanzamento::Operazione::Aggiorna), 2);
        EXPECT_FALSE(registro.Aperto());
    }
    // The registration has to go before dialogo, a local, is destroyed at the end of the test.
    RegistraAvanzamento(nullptr);
}

} // namespace

// A user clicks the word beside a picture button as often as the picture: both must press it.
TEST(DidascaliaPulsante, AClickOrTheAcceleratorOfTheCaptionPressesItsButtonOnlyWhileItIsEnabled)
{
    QDialog finestra;
    // Button and caption get the window as parent, and the window frees them; the layout only
    // places them.
    QToolButton *pulsante = core::CreaPulsanteFigura(&finestra, u"I_Esci"_qs, u"&Esci"_qs, core::IconaAnnulla());
    QLabel *didascalia = core::CreaDidascaliaPulsante(&finestra, u"L_Esci"_qs, u"&Esci"_qs, pulsante);
    auto *layout = new QHBoxLayout(&finestra);
    layout->addWidget(pulsante);
    layout->addWidget(didascalia);
    int premuto = 0;
    QObject::connect(pulsante, &QToolButton::clicked, [&premuto] { ++premuto; });
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));

    QTest::mouseClick(didascalia, Qt::LeftButton);
    EXPECT_EQ(premuto, 1);
    // The count stays at 1: only the left button of the mouse presses, and the same holds below
    // for a disabled button.
    QTest::mouseClick(didascalia, Qt::RightButton);
    EXPECT_EQ(premuto, 1);
    pulsante->setEnabled(false);
    QTest::mouseClick(didascalia, Qt::LeftButton);
    EXPECT_EQ(premuto, 1);
    pulsante->setEnabled(true);
    // The buddy link is what carries the caption's accelerator to the button, so it is checked
    // here instead of sending the key.
    EXPECT_EQ(didascalia->buddy(), pulsante);
}

// The window's captions named after their buttons press them too; a caption without one,
// or one already bound, stays as it is, and a button hidden on purpose is not pressed.
TEST(DidascaliaPulsante, ACaptionNamedAfterItsButtonPressesIt)
{
    QDialog finestra;
    auto *layout = new QHBoxLayout(&finestra);
    QStringList premuti;
    QList<QLabel *> didascalie;
    // Three prefixes are recognised and X_ is the counterexample. The part after the first
    // underscore links the pair: "SB_Due" gives the caption "L_Due".
    for (const QString &nome : {u"I_Uno"_qs, u"SB_Due"_qs, u"PSB_Tre"_qs, u"X_Quattro"_qs}) {
        QToolButton *b = core::CreaPulsanteRapido(&finestra, nome, nome);
        QObject::connect(b, &QToolButton::clicked, [&premuti, nome] { premuti << nome; });
        QLabel *l = core::CreaEtichetta(&finestra, u"L_"_qs + nome.section(u'_', 1), nome);
        layout->addWidget(b);
        layout->addWidget(l);
        didascalie << l;
    }
    // This one shares the name L_Uno with the first caption but is already bound to X_Quattro.
    // Binding by name must not move it to I_Uno.
    QLabel *legata = core::CreaDidascaliaPulsante(&finestra, u"L_Uno"_qs, u"Uno"_qs, finestra.findChild<QToolButton *>(u"X_Quattro"_qs));
    layout->addWidget(legata);
    // Runs after all buttons and captions exist, because it pairs the children it finds in the
    // window.
    core::CollegaDidascaliePulsanti(&finestra);
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    for (QLabel *l : didascalie)
        QTest::mouseClick(l, Qt::LeftButton);
    // All four captions were clicked, but "L_Quattro" found no button by name and so pressed
    // nothing.
    EXPECT_EQ(premuti, (QStringList{u"I_Uno"_qs, u"SB_Due"_qs, u"PSB_Tre"_qs}));
    EXPECT_EQ(didascalie[3]->buddy(), nullptr);
    premuti.clear();
    QTest::mouseClick(legata, Qt::LeftButton);
    EXPECT_EQ(premuti, QStringList{u"X_Quattro"_qs});
    premuti.clear();
    finestra.findChild<QToolButton *>(u"SB_Due"_qs)->hide();
    // The binding still exists here; it is the explicit hide() that keeps the click from reaching
    // the button.
    QTest::mouseClick(didascalie[1], Qt::LeftButton);
    EXPECT_TRUE(premuti.isEmpty());
}
