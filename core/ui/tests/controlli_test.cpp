/*
 * Drives the input helpers and the custom controls with simulated keys and focus changes and reads
 * the outcome back from them. The shortcut, key-filter and list-helper tests need no window of
 * their own. The date, combo and colour tests place the control in a shown window beside a second
 * field, because much of their behaviour happens on entering or leaving; such a window must be
 * active before the focus is moved. The date tests also record the messages shown, and several of
 * their expected values are reckoned from the current date.
 */
#include "core/base/date.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/cursoreattesa.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "core/ui/tastirapidi.h"
#include "tests/support/registratoremessaggi.h"
#include "tests/support/stampaqt.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using vorkan::test::RegistratoreMessaggi;

namespace {

// ---------------------------------------------------------------- shortcuts

TEST(GestisciTastoRapido, MapsAltLettersToTheirCommands)
{
    QStringList chiamati;
    QObject mittente;
    QObject *ricevuto = nullptr;
    auto comando = [&](const QString &nome) {
        // nome refers to a temporary that is gone by the time the command runs, so it is copied;
        // the rest are locals of the test and can be held by reference.
        return [&, nome](QObject *s) {
            chiamati << nome;
            ricevuto = s;
        };
    };
    // Filled by position, so the order must follow the fields of ComandiRapidi.
    ComandiRapidi tutti{comando(u"conferma"_qs), comando(u"annulla"_qs), comando(u"salva"_qs),
                        comando(u"esci"_qs),     comando(u"genera"_qs),  comando(u"nuovo"_qs),
                        comando(u"pdf"_qs),      comando(u"stampa"_qs),  comando(u"esegui"_qs)};
    // An empty name means that no command may run; N and W share one.
    const QList<std::pair<int, QString>> casi = {
        {Qt::Key_C, u"conferma"_qs}, {Qt::Key_A, u"annulla"_qs}, {Qt::Key_S, u"salva"_qs}, {Qt::Key_E, u"esci"_qs},
        {Qt::Key_G, u"genera"_qs},   {Qt::Key_N, u"nuovo"_qs},   {Qt::Key_W, u"nuovo"_qs}, {Qt::Key_P, u"pdf"_qs},
        {Qt::Key_T, u"stampa"_qs},   {Qt::Key_L, u"esegui"_qs},  {Qt::Key_X, QString()},   {Qt::Key_Return, QString()},
    };
    for (const auto &[tasto, atteso] : casi) {
        chiamati.clear();
        GestisciTastoRapido(&mittente, tasto, Qt::AltModifier, tutti);
        EXPECT_EQ(chiamati, atteso.isEmpty() ? QStringList() : QStringList{atteso}) << tasto;
    }
    EXPECT_EQ(ricevuto, &mittente);
    // Only Alt alone counts; the keypad flag is not a held key.
    chiamati.clear();
    // The key is one that has a command, so only the modifiers can be the reason nothing is
    // called.
    for (Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(Qt::AltModifier | Qt::ShiftModifier),
                                    Qt::KeyboardModifiers(Qt::AltModifier | Qt::ControlModifier),
                                    Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)})
        GestisciTastoRapido(&mittente, Qt::Key_C, m, tutti);
    EXPECT_TRUE(chiamati.isEmpty());
    GestisciTastoRapido(&mittente, Qt::Key_C, Qt::AltModifier | Qt::KeypadModifier, tutti);
    EXPECT_EQ(chiamati, QStringList{u"conferma"_qs});
    // A window that offers only confirm and cancel ignores Alt+S.
    chiamati.clear();
    ComandiRapidi due;
    due.conferma = comando(u"conferma"_qs);
    due.annulla = comando(u"annulla"_qs);
    // salva is empty here: the call must neither run another command nor throw, and the list ends
    // up with the cancel command alone.
    GestisciTastoRapido(&mittente, Qt::Key_S, Qt::AltModifier, due);
    GestisciTastoRapido(&mittente, Qt::Key_A, Qt::AltModifier, due);
    EXPECT_EQ(chiamati, QStringList{u"annulla"_qs});
}

// ---------------------------------------------------------------- key filters and list helpers

TEST(FiltriTasti, AllowedCharacters)
{
    struct Caso {
        char16_t c;
        bool intero, virgola, ora;
    };
    // Digits and the control characters 8 (backspace) and 13 (carriage return) pass all three
    // filters. The comma passes only the decimal one and the colon only the time one, while the
    // point and the minus pass none.
    const QList<Caso> casi = {
        {u'0', true, true, true},    {u'9', true, true, true},    {8, true, true, true},
        {13, true, true, true},      {u',', false, true, false},  {u':', false, false, true},
        {u'.', false, false, false}, {u'-', false, false, false}, {u'a', false, false, false},
        {22, false, false, false},   {u' ', false, false, false},
    };
    for (const Caso &k : casi) {
        // The filters take the character by reference and may zero it, so each gets its own copy.
        QChar a(k.c), b(k.c), c(k.c);
        EXPECT_EQ(ControllaTastoNumeroIntero(a), k.intero) << int(k.c);
        EXPECT_EQ(ControllaTastoNumeroVirgola(b), k.virgola) << int(k.c);
        EXPECT_EQ(ControllaTastoOra(c), k.ora) << int(k.c);
        // A refused key is swallowed.
        EXPECT_EQ(a, k.intero ? QChar(k.c) : QChar(0));
        EXPECT_EQ(c, k.ora ? QChar(k.c) : QChar(0));
    }
    // With all three flags off even the backspace is refused.
    EXPECT_FALSE(TastoConsentito(QChar(8), false, false, false));
}

TEST(FiltriTasti, FieldsSwallowRefusedKeys)
{
    // The same keys are typed into each field: from "1a2,.-:3 4" the integer filter leaves 1234,
    // the decimal one keeps the comma as well and the time one the colon.
    const QList<std::pair<FiltroTasti, QString>> casi = {
        {FiltroTasti::NumeroIntero, u"1234"_qs},
        {FiltroTasti::NumeroVirgola, u"12,34"_qs},
        {FiltroTasti::Ora, u"12:34"_qs},
    };
    for (const auto &[filtro, atteso] : casi) {
        QLineEdit campo;
        ApplicaFiltroTasti(&campo, filtro);
        QTest::keyClicks(&campo, u"1a2,.-:3 4"_qs);
        EXPECT_EQ(campo.text(), atteso);
        QTest::keyClick(&campo, Qt::Key_Backspace);
        QTest::keyClick(&campo, Qt::Key_Left);
        QTest::keyClick(&campo, Qt::Key_Delete);
        // Backspace takes the final 4, Left steps before the 3 and Delete takes it, so 1234
        // becomes 12 and 12,34 becomes "12,": the editing keys still work under the filter.
        EXPECT_EQ(campo.text(), atteso.chopped(2));
        // The paste shortcut's control character is swallowed too.
        QApplication::clipboard()->setText(u"99"_qs);
        // If this key got through, the clipboard's 99 would show up in the text.
        QKeyEvent incolla(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
        QApplication::sendEvent(&campo, &incolla);
        EXPECT_EQ(campo.text(), atteso.chopped(2));
    }
}

TEST(AiutiElenchi, ComboObjectsAndTickedEntries)
{
    QComboBox combo;
    combo.addItem(u"Alfa"_qs, 10);
    combo.addItem(u"Beta"_qs, 20);
    // A combo box selects its first entry by itself when filled, so the selection is cleared to
    // test the case of none.
    combo.setCurrentIndex(-1);
    EXPECT_FALSE(GetOggettoSelezionato(&combo).isValid());
    // The search goes by the object stored with the entry and answers its index, or -1 when no
    // entry carries it.
    EXPECT_EQ(CercaOggettoCombo(&combo, 20), 1);
    EXPECT_EQ(CercaOggettoCombo(&combo, 30), -1);
    combo.setCurrentIndex(1);
    EXPECT_EQ(GetOggettoSelezionato(&combo).toInt(), 20);

    QListWidget elenco;
    for (const auto &[testo, codice, spuntato] :
         {std::tuple{u"Uno"_qs, 1, true}, std::tuple{u"Due"_qs, 2, false}, std::tuple{u"Tre"_qs, 3, true}}) {
        auto *v = new QListWidgetItem(testo, &elenco);
        v->setData(Qt::UserRole, codice);
        v->setCheckState(spuntato ? Qt::Checked : Qt::Unchecked);
    }
    // The unticked middle entry drops out, and the others keep their list order and their codes.
    const QList<VoceElenco> spuntati = ElementiSpuntati(&elenco);
    ASSERT_EQ(spuntati.size(), 2);
    EXPECT_EQ(spuntati[0].testo, u"Uno"_qs);
    EXPECT_EQ(spuntati[1].testo, u"Tre"_qs);
    EXPECT_EQ(spuntati[1].oggetto.toInt(), 3);
}

// ---------------------------------------------------------------- date edit

// A window with the date edit and a second field to move the focus to.
class DataEdit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *l = new QVBoxLayout(&finestra);
        data = new TML_DTEdit(&finestra);
        altro = new QLineEdit(&finestra);
        l->addWidget(data);
        l->addWidget(altro);
        finestra.show();
        QApplication::setActiveWindow(&finestra);
        // A field gets the keyboard focus only in an active window; going on without it would make
        // the focus checks fail for reasons that have nothing to do with the control.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    }

    // Types the digits from the first position and leaves the field.
    QString digitaEEsci(const QString &cifre)
    {
        entra();
        QTest::keyClicks(data, cifre);
        // Leaving the field is what makes it complete and check the date, so the text read next is
        // the corrected one. After a wrong date the focus is back in the date field.
        altro->setFocus();
        return data->Text();
    }

    void entra()
    {
        data->setFocus();
        // Set after the focus has arrived, because typed characters overwrite from the cursor on:
        // a 1 typed at position 0 turns 03/05/2024 into 13/05/2024.
        data->setCursorPosition(0);
    }

    QWidget finestra;
    TML_DTEdit *data = nullptr;
    QLineEdit *altro = nullptr;
    RegistratoreMessaggi messaggi;
};

QString ddmmyyyy(const QDate &d) { return d.toString(u"dd/MM/yyyy"_qs); }

TEST_F(DataEdit, LeavingCompletesAndNormalisesTheDate)
{
    // Needed for the empty case below, which would otherwise raise a message and become today's
    // date.
    data->SetConDateNulle(true);
    const int anno = QDate::currentDate().year();
    // Two digits with a leading zero, so that the typed date always has six: 2025 gives 25 and,
    // for the following year, 26.
    const QString aa = u"%1"_qs.arg(anno % 100, 2, 10, QChar(u'0'));
    const QString dopo = u"%1"_qs.arg((anno + 1) % 100, 2, 10, QChar(u'0'));
    // A two-digit year up to the current one falls in the 2000s, the next one in the 1900s: in
    // 2025, 010225 becomes 01/02/2025 but 010226 becomes 01/02/1926. Year 1850 and the three-digit
    // 150 both end at 01/01/1900, whatever day and month were typed.
    const QList<std::pair<QString, QString>> casi = {
        {u"010205"_qs, u"01/02/2005"_qs},           {u"0102"_qs + aa, u"01/02/20"_qs + aa},
        {u"0102"_qs + dopo, u"01/02/19"_qs + dopo}, {u"01021850"_qs, u"01/01/1900"_qs},
        {u"3112150"_qs, u"01/01/1900"_qs},          {u"29022024"_qs, u"29/02/2024"_qs},
        {QString(), TML_DTEdit::DataVuota},
    };
    for (const auto &[cifre, atteso] : casi) {
        // Empties the field first, so that no digit of the previous case is left behind a shorter
        // one.
        data->ImpostaData({});
        EXPECT_EQ(digitaEEsci(cifre), atteso) << cifre.toStdString();
    }
    // None of the corrections above is announced to the user.
    EXPECT_TRUE(messaggi.Messaggi().isEmpty());
    // The rule with a fixed current year, independent of the day the test runs.
    EXPECT_EQ(CompletaAnno(24, 2025), 2024);
    EXPECT_EQ(CompletaAnno(26, 2025), 1926);
    EXPECT_EQ(CompletaAnno(999, 2025), 1999);
}

TEST_F(DataEdit, WrongDateKeepsTheFocus)
{
    data->SetConDateNulle(true);
    // The impossible date stays as typed, so the user can correct it instead of starting over.
    EXPECT_EQ(digitaEEsci(u"31022020"_qs), u"31/02/2020"_qs);
    ASSERT_EQ(messaggi.Testi(), QStringList{u"ATTENZIONE! La data inserita non è corretta."_qs});
    EXPECT_EQ(messaggi.Messaggi().first().tipo, TipoMessaggio::Sistema);
    // The helper had moved the focus to the other field; the date edit took it back.
    EXPECT_TRUE(data->hasFocus());
    EXPECT_FALSE(data->LeggiData().isValid());
}

TEST_F(DataEdit, EmptyDateWithoutNullDatesBecomesToday)
{
    // Null dates are not switched on here, so the field refuses to be left empty by default.
    entra();
    altro->setFocus();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"ATTENZIONE! La data non può essere nulla."_qs});
    EXPECT_EQ(data->Text(), ddmmyyyy(QDate::currentDate()));
    EXPECT_EQ(data->LeggiData(), QDate::currentDate());
}

TEST_F(DataEdit, KeysMoveTheDate)
{
    data->SetConDateNulle(true);
    struct Caso {
        QDate da;
        int tasto;
        Qt::KeyboardModifiers modificatori;
        QDate atteso;
    };
    // Plain arrows move by a day, with Shift by a month, with Ctrl by a year. A target day that
    // does not exist leaves the date alone: 31 January has no counterpart in February, nor 29
    // February 2024 in 2025. Alt, or Shift with Ctrl, counts as a plain arrow, and F7 sets today.
    const QList<Caso> casi = {
        {QDate(2024, 12, 31), Qt::Key_Up, Qt::NoModifier, QDate(2025, 1, 1)},
        {QDate(2024, 3, 1), Qt::Key_Down, Qt::NoModifier, QDate(2024, 2, 29)},
        {QDate(2024, 12, 15), Qt::Key_Up, Qt::ShiftModifier, QDate(2025, 1, 15)},
        {QDate(2024, 1, 15), Qt::Key_Down, Qt::ShiftModifier, QDate(2023, 12, 15)},
        {QDate(2024, 1, 31), Qt::Key_Up, Qt::ShiftModifier, QDate(2024, 1, 31)}, // no 31 February
        {QDate(2024, 5, 10), Qt::Key_Down, Qt::ControlModifier, QDate(2023, 5, 10)},
        {QDate(2024, 2, 29), Qt::Key_Up, Qt::ControlModifier, QDate(2024, 2, 29)},
        {QDate(2024, 5, 10), Qt::Key_Up, Qt::AltModifier, QDate(2024, 5, 11)},
        {QDate(2024, 5, 10), Qt::Key_Up, Qt::ShiftModifier | Qt::ControlModifier, QDate(2024, 5, 11)},
        {QDate(2020, 5, 10), Qt::Key_F7, Qt::NoModifier, QDate::currentDate()},
    };
    for (const Caso &c : casi) {
        data->ImpostaData(c.da);
        entra();
        QTest::keyClick(data, Qt::Key(c.tasto), c.modificatori);
        EXPECT_EQ(data->Text(), ddmmyyyy(c.atteso)) << ddmmyyyy(c.da).toStdString();
        EXPECT_TRUE(data->hasFocus());
    }
}

TEST_F(DataEdit, FutureYearsWarnOnceUntilADateInRange)
{
    data->SetConDateNulle(true);
    data->SetCheck_Data_Massima(true);
    // The refused negative value leaves the limit at 15, on which the 15, 16 and 17 years below
    // depend.
    data->SetMax_Anni_Futuro(-3); // ignored
    EXPECT_EQ(data->GetMax_Anni_Futuro(), 15);
    const QDate oggi = QDate::currentDate();
    auto cifre = [](const QDate &d) { return d.toString(u"ddMMyyyy"_qs); };
    digitaEEsci(cifre(oggi.addYears(16)));
    EXPECT_EQ(messaggi.Testi(), QStringList{u"ATTENZIONE! La data impostata supera di 16 anni la data odierna."_qs});
    // Still beyond the limit, but the user has been warned already, so the count stays at one.
    digitaEEsci(cifre(oggi.addYears(17)));
    EXPECT_EQ(messaggi.Messaggi().size(), 1);
    // Exactly 15 years is within the limit: no message, and the warning is armed again for the
    // next date beyond it.
    digitaEEsci(cifre(oggi.addYears(15)));
    digitaEEsci(cifre(oggi.addYears(15)));
    EXPECT_EQ(messaggi.Messaggi().size(), 1);
    // The same distance that warned first warns again, since a date in range came between.
    digitaEEsci(cifre(oggi.addYears(16)));
    EXPECT_EQ(messaggi.Messaggi().size(), 2);
}

TEST_F(DataEdit, OnChangingSeesEveryChangeAndMayRefuseIt)
{
    data->SetConDateNulle(true);
    QList<std::pair<QString, QString>> viste;
    bool rifiuta = false;
    int cambi = 0;
    QObject::connect(data, &TML_DTEdit::Cambiato, [&] { ++cambi; });
    // The new text arrives by reference, so the hook can replace it as well as refuse it; rifiuta
    // is read at each call, which lets the test switch it on and off later.
    data->SetOnChanging([&](TML_DTEdit *sender, const QString &vecchio, QString &nuovo, bool &consenti) {
        EXPECT_EQ(sender, data);
        viste.append({vecchio, nuovo});
        if (rifiuta)
            consenti = false;
        else if (nuovo == u"01/01/2001"_qs)
            nuovo = u"02/02/2002"_qs;
    });
    data->ImpostaData({});
    data->ImpostaData(DataZero());
    // Both an invalid date and DataZero show as the empty mask.
    EXPECT_EQ(data->Text(), u"  /  /    "_qs);
    data->ImpostaData(QDate(2024, 5, 3));
    // ImpostaData sets the date without asking the hook, unlike typing and SetText below.
    EXPECT_TRUE(viste.isEmpty());
    EXPECT_EQ(data->Text(), u"03/05/2024"_qs);

    entra();
    QTest::keyClick(data, Qt::Key_1);
    ASSERT_EQ(viste.size(), 1);
    EXPECT_EQ(viste[0], std::pair(u"03/05/2024"_qs, u"13/05/2024"_qs));
    EXPECT_EQ(data->Text(), u"13/05/2024"_qs);

    rifiuta = true;
    cambi = 0;
    QTest::keyClick(data, Qt::Key_2);
    // The 2 would have made the day 12; a refused change restores the old text and emits no
    // Cambiato.
    EXPECT_EQ(data->Text(), u"13/05/2024"_qs);
    EXPECT_EQ(cambi, 0);
    data->SetText(u"20/06/2024"_qs);
    EXPECT_EQ(data->Text(), u"13/05/2024"_qs);
    // The two refused changes were offered to the hook too, after the accepted first key.
    EXPECT_EQ(viste.size(), 3);

    rifiuta = false;
    data->SetText(u"01/01/2001"_qs);
    EXPECT_EQ(data->Text(), u"02/02/2002"_qs);
    // The hook was shown the text as requested, before its own replacement; putting in 02/02/2002
    // neither calls it again nor emits a second Cambiato.
    EXPECT_EQ(viste.last(), std::pair(u"13/05/2024"_qs, u"01/01/2001"_qs));
    EXPECT_EQ(cambi, 1);
}

// ---------------------------------------------------------------- combo and focus colours

TEST(ComboBox, KeepsOnlyListValues)
{
    QDialog finestra;
    auto *l = new QVBoxLayout(&finestra);
    auto *combo = new TML_ComboBox(&finestra);
    combo->addItems({u"MOVIMENTAZIONE"_qs, u"RUMORE"_qs});
    combo->setCurrentIndex(-1);
    auto *altro = new QLineEdit(&finestra);
    auto *ok = new QPushButton(u"Ok"_qs, &finestra);
    // A dialog clicks its default button on an Enter that the focused control lets through, so
    // premuti counts the presses that got past the combo.
    ok->setDefault(true);
    int premuti = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++premuti; });
    l->addWidget(combo);
    l->addWidget(altro);
    l->addWidget(ok);
    finestra.show();
    QApplication::setActiveWindow(&finestra);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));

    combo->setFocus();
    // The beginning of an entry is not enough: on leaving, RUM is cleared, not completed to
    // RUMORE.
    combo->setEditText(u"RUM"_qs);
    altro->setFocus();
    EXPECT_EQ(combo->currentText(), QString());
    EXPECT_EQ(combo->currentIndex(), -1);
    combo->setFocus();
    combo->setEditText(u"RUMORE"_qs);
    altro->setFocus();
    // Typing an entry in full selects it, as if it had been picked from the list.
    EXPECT_EQ(combo->currentIndex(), 1);

    // The first two Enter presses after entering are swallowed.
    combo->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(premuti, 1);
}

TEST(Controlli, FocusTurnsFieldsLightBlueAndBold)
{
    QWidget finestra;
    auto *l = new QVBoxLayout(&finestra);
    auto *edit = new TML_Edit(&finestra);
    auto *memo = new TML_Memo(&finestra);
    auto *data = new TML_DTEdit(&finestra);
    // The loop below leaves this field while it is empty, which would raise a message if null
    // dates were refused.
    data->SetConDateNulle(true);
    auto *gruppo = new TML_GroupBox(u"Gruppo"_qs, &finestra);
    auto *dentro = new QLineEdit(gruppo);
    (new QVBoxLayout(gruppo))->addWidget(dentro);
    auto *fuori = new QLineEdit(&finestra);
    for (QWidget *w : {static_cast<QWidget *>(edit), static_cast<QWidget *>(memo), static_cast<QWidget *>(data),
                       static_cast<QWidget *>(gruppo), static_cast<QWidget *>(fuori)})
        l->addWidget(w);
    finestra.show();
    QApplication::setActiveWindow(&finestra);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));

    // The focus goes back outside after each field, so every one is checked both entered and left.
    for (QWidget *campo : {static_cast<QWidget *>(edit), static_cast<QWidget *>(memo), static_cast<QWidget *>(data)}) {
        campo->setFocus();
        EXPECT_EQ(campo->palette().color(QPalette::Base), QColor(114, 196, 243)) << campo->metaObject()->className();
        EXPECT_TRUE(campo->font().bold());
        fuori->setFocus();
        EXPECT_EQ(campo->palette().color(QPalette::Base), QColor(Qt::white));
        EXPECT_FALSE(campo->font().bold());
    }
    // The group box reacts to the focus of a plain field inside it, not to its own.
    dentro->setFocus();
    EXPECT_EQ(gruppo->palette().color(QPalette::Window), QColor(241, 245, 250));
    fuori->setFocus();
    EXPECT_EQ(gruppo->palette().color(QPalette::Window), QColor(Qt::white));
    // Unlike the fields, the group box is still bold after the focus has left.
    EXPECT_TRUE(gruppo->font().bold());
}

TEST(Controlli, EditLimitsTypingButKeepsALongerTextSetByTheProgram)
{
    TML_Edit edit;
    edit.ImpostaLunghezzaMassima(5);
    edit.ImpostaMaiuscolo(true);
    QTest::keyClicks(&edit, u"abcdefg"_qs);
    EXPECT_EQ(edit.text(), u"ABCDE"_qs);
    // A plain QLineEdit with a maximum length would cut this text; here the limit of 5 binds only
    // what is typed.
    edit.setText(u"ABCDEFGH"_qs);
    EXPECT_EQ(edit.text(), u"ABCDEFGH"_qs);
    edit.end(false);
    // Refused because the text is already over the limit, and the refusal must not shorten it to 5
    // either.
    QTest::keyClick(&edit, Qt::Key_X);
    EXPECT_EQ(edit.text(), u"ABCDEFGH"_qs);
    // Deleting works even though the seven characters left are still too many.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), u"ABCDEFG"_qs);
}

TEST(Controlli, ALongTextShowsItsStartWhenSetAndOnLeavingTheField)
{
    QWidget finestra;
    auto *l = new QVBoxLayout(&finestra);
    auto *edit = new TML_Edit(&finestra);
    auto *altro = new QLineEdit(&finestra);
    l->addWidget(edit);
    l->addWidget(altro);
    // Too narrow for the whole text, so the cursor position decides which part is visible.
    edit->setFixedWidth(60);
    finestra.show();
    QApplication::setActiveWindow(&finestra);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    // The field is out of focus when its text is set, so the cursor at 0 comes from the setting
    // and not from a leaving. QLineEdit alone would put it at the end.
    altro->setFocus();
    edit->setText(u"amministrazione@pec.barbieripanifici.it"_qs);
    EXPECT_EQ(edit->cursorPosition(), 0);
    edit->setFocus();
    edit->end(false);
    QTest::keyClicks(edit, u".x"_qs);
    // While the user types, the cursor is not pulled back to the start.
    EXPECT_EQ(edit->cursorPosition(), edit->text().size());
    altro->setFocus();
    EXPECT_EQ(edit->cursorPosition(), 0);
    EXPECT_EQ(edit->text(), u"amministrazione@pec.barbieripanifici.it.x"_qs);
}

TEST(CursoreAttesa, RestoredAlsoWhenTheWorkThrows)
{
    // The cursor stack belongs to the whole application; one left over by an earlier test would
    // spoil the last check.
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    try {
        vorkan::core::CursoreAttesa attesa;
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // Unwinding destroys attesa before the handler runs, and that is what must restore the
        // cursor.
        throw std::runtime_error("interrotto");
    } catch (const std::runtime_error &) { }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
