/*
 * Checks the selection dialog through its widgets: which state each numeric mode accepts, how the
 * search filters the full list, how the height follows the entries, and how ticks, keys and double
 * clicks confirm. The table in modi() gives each mode a rule letter and its refusal message, and
 * one test turns the letters into states that must fail and a state that must pass. Dialogo
 * supplies a shown dialog with both lists filled, and its conferma() presses the button and
 * reports the outcome. A message recorder takes the refusals, so they can be compared as text.
 */
#include "core/ui/f_seleziona.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "tests/support/controlli.h"
#include "tests/support/registratoremessaggi.h"
#include "tests/support/stampaqt.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using vorkan::test::RegistratoreMessaggi;

namespace {

void riempiElenco(QListWidget *l, const QStringList &testi, bool spuntabili)
{
    l->clear();
    for (const QString &t : testi) {
        // Passing the list to the constructor appends the entry and hands its ownership to the
        // list; clear() above deletes the earlier ones.
        auto *v = new QListWidgetItem(t, l);
        // An entry shows a tick box only once it has a check state, so setting it to unticked is
        // what makes it tickable.
        if (spuntabili)
            v->setCheckState(Qt::Unchecked);
    }
}

// Sets every entry, so the outcome does not depend on earlier ticks: the first quanti are ticked
// and the rest unticked. A number beyond the list ticks them all.
void spunta(QListWidget *l, int quanti)
{
    for (int i = 0; i < l->count(); ++i)
        l->item(i)->setCheckState(i < quanti ? Qt::Checked : Qt::Unchecked);
}

QStringList testi(const QListWidget *l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

// What a mode asks: S selected, T some ticked, U one ticked, V empty check list or one
// ticked, E edit not empty, D date set, A always, N never.
struct Modo {
    int modalita;
    char prova;
    // The whole text expected on refusal, compared exactly; empty when the mode refuses without a
    // message or never refuses.
    QString messaggio;
};

// Built once, on first use. A new mode in the dialog needs a row here to be covered. The 200 at
// the end stands for a number outside the consecutive modes 0 to 51: it refuses silently, like 45
// and 51.
const QList<Modo> &modi()
{
    static const QList<Modo> m = {
        {0, 'S', u"Selezionare un comune."_qs},
        {1, 'S', u"Selezionare una provincia."_qs},
        {2, 'S', u"Selezionare una nazione."_qs},
        {3, 'S', u"Selezionare un documento."_qs},
        {4, 'E', u"Impostare il nome del documento."_qs},
        {5, 'S', u"Selezionare una tipologia di scadenze."_qs},
        {6, 'S', u"Selezionare una tipologia di statistica."_qs},
        {7, 'T', u"Selezionare una nota idoneità."_qs},
        {8, 'S', u"Selezionare una sostanza cancerogena."_qs},
        {9, 'S', u"Selezionare una nota."_qs},
        {10, 'T', u"Selezionare un'azienda."_qs},
        {11, 'V', u"Selezionare solo una malattia professionale."_qs},
        {12, 'U', u"Selezionare solo un tipo di visita."_qs},
        {13, 'U', u"Selezionare solo una motivazione."_qs},
        {14, 'U', u"Selezionare solo un esame."_qs},
        {15, 'U', u"Selezionare solo una periodicità."_qs},
        {16, 'E', u"Impostare la descrizione."_qs},
        {17, 'D', u"Data non impostata correttamente."_qs},
        {18, 'T', u"Selezionare una amanesi intercorrente."_qs},
        {19, 'T', u"Selezionare una amanesi familiare."_qs},
        {20, 'T', u"Selezionare una amanesi patologica."_qs},
        {21, 'T', u"Selezionare un mezzo di trasmissione idoneità."_qs},
        {22, 'T', u"Selezionare una valutazione conclusive."_qs},
        {23, 'T', u"Selezionare una ulteriore motivazione."_qs},
        {24, 'U', u"Selezionare solo una conclusione."_qs},
        {25, 'U', u"Selezionare solo un risultato."_qs},
        {26, 'U', u"Selezionare solo una idoneità."_qs},
        {27, 'U', u"Selezionare solo un giudizio"_qs},
        {28, 'U', u"Selezionare solo un giudizio"_qs},
        {29, 'T', u"Selezionare almeno un file"_qs},
        {30, 'T', u"Selezionare almeno una patologia attuale."_qs},
        {31, 'T', u"Selezionare almeno una diagnosi."_qs},
        {32, 'T', u"Selezionare almeno un medico curante."_qs},
        {33, 'T', u"Selezionare almeno una nota operativa."_qs},
        {34, 'T', u"Selezionare almeno una conclusione."_qs},
        {35, 'T', u"Selezionare almeno una note."_qs},
        {36, 'T', u"Selezionare almeno un farmaco."_qs},
        {37, 'T', u"Selezionare almeno uno stabilimento."_qs},
        {38, 'T', u"Selezionare almeno uno valore rischio."_qs},
        {39, 'T', u"Selezionare almeno un medico competente."_qs},
        {40, 'T', u"Selezionare almeno una mansione."_qs},
        {41, 'U', u"Selezionare almeno una tabella base."_qs},
        {42, 'A', {}},
        {43, 'T', u"Selezionare almeno un esame integrativo."_qs},
        {44, 'T', u"Selezionare almeno una stampa."_qs},
        {45, 'N', {}},
        {46, 'S', u"Selezionare un Servizio"_qs},
        {47, 'S', u"Selezionare una Mansione"_qs},
        {48, 'S', u"Selezionare un Esame"_qs},
        {49, 'T', u"Selezionare almeno un risultato audiometria."_qs},
        {50, 'T', u"Selezionare almeno un risultato spirometria."_qs},
        {51, 'N', {}},
        {200, 'N', {}},
    };
    return m;
}

// A dialog in the mode, shown, with two entries in each list and nothing chosen.
struct Dialogo {
    explicit Dialogo(int modalita)
    {
        // The mode is set before showing and the entries are added after, so they replace whatever
        // the mode has put in the lists. Both lists are filled, so a test need not know which of
        // them its mode uses.
        d.SetModalita(quint8(modalita));
        d.show();
        riempiElenco(test::Controllo<QListWidget>(d, u"LB_Elenco"_qs), {u"PRIMO"_qs, u"SECONDO"_qs}, false);
        riempiElenco(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs), {u"PRIMO"_qs, u"SECONDO"_qs}, true);
    }
    // Presses Conferma: true when the dialog closed with Ok.
    bool conferma()
    {
        test::Controllo<QAbstractButton>(d, u"PSB_Salva"_qs)->click();
        // Both conditions are needed: a refused dialog stays visible, and a cancelled one is
        // hidden but not accepted.
        return !d.isVisible() && d.result() == QDialog::Accepted;
    }
    TF_Seleziona d;
};

TEST(Seleziona, EachModeConfirmsByItsRule)
{
    // Has to exist before the first refusal, so that messages are collected here and the test can
    // go on.
    RegistratoreMessaggi messaggi;
    for (const Modo &m : modi()) {
        // Adds the mode number to a failure, since all modes share the same checks.
        SCOPED_TRACE(m.modalita);
        // The states that fail the mode's test, then one that passes it.
        QList<std::function<void(TF_Seleziona &)>> falliscono;
        // Stays empty for the rule 'N', which no state satisfies; the test for an empty function
        // further down skips the passing part.
        std::function<void(TF_Seleziona &)> passa;
        switch (m.prova) {
        case 'S':
            falliscono = {[](TF_Seleziona &) {}};
            passa = [](TF_Seleziona &d) { test::Controllo<QListWidget>(d, u"LB_Elenco"_qs)->setCurrentRow(1); };
            break;
        case 'T':
            falliscono = {[](TF_Seleziona &) {}};
            passa = [](TF_Seleziona &d) { spunta(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs), 2); };
            break;
        case 'U':
            // Exactly one tick is asked, so both sides are tried: none and two must fail, one must
            // pass.
            falliscono = {[](TF_Seleziona &) {}, [](TF_Seleziona &d) { spunta(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs), 2); }};
            passa = [](TF_Seleziona &d) { spunta(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs), 1); };
            break;
        case 'V':
            // With two entries present this behaves like 'U'. What sets the rule apart, a list
            // with no entries, is tried after the loop.
            falliscono = {[](TF_Seleziona &) {}, [](TF_Seleziona &d) { spunta(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs), 2); }};
            passa = [](TF_Seleziona &d) { spunta(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs), 1); };
            break;
        case 'E':
            falliscono = {[](TF_Seleziona &) {}};
            passa = [](TF_Seleziona &d) { test::Controllo<core::TML_Edit>(d, u"MLE_Descrizione"_qs)->setText(u"referto"_qs); };
            break;
        case 'D':
            falliscono = {[](TF_Seleziona &) {}};
            passa = [](TF_Seleziona &d) { test::Controllo<core::TML_DTEdit>(d, u"MLDT_Data"_qs)->ImpostaData(QDate(2024, 5, 3)); };
            break;
        case 'A':
            // No failing state exists for this rule, so falliscono stays empty and its loop does
            // nothing.
            passa = [](TF_Seleziona &) {};
            break;
        case 'N':
            // Everything chosen, and still nothing confirms.
            falliscono = {[](TF_Seleziona &d) {
                test::Controllo<QListWidget>(d, u"LB_Elenco"_qs)->setCurrentRow(0);
                spunta(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs), 1);
                test::Controllo<core::TML_Edit>(d, u"MLE_Descrizione"_qs)->setText(u"X"_qs);
                test::Controllo<core::TML_DTEdit>(d, u"MLDT_Data"_qs)->ImpostaData(QDate(2024, 5, 3));
            }};
            break;
        }
        for (const auto &prepara : falliscono) {
            // Each state gets a new dialog, so that ticks or texts from one cannot help the next
            // to pass.
            Dialogo dlg(m.modalita);
            prepara(dlg.d);
            // Emptied after the preparation, so that only messages raised by the confirmation are
            // counted.
            messaggi.Pulisci();
            EXPECT_FALSE(dlg.conferma());
            EXPECT_TRUE(dlg.d.isVisible());
            EXPECT_EQ(messaggi.Testi(), m.messaggio.isEmpty() ? QStringList() : QStringList{m.messaggio});
            if (!messaggi.Messaggi().isEmpty()) {
                EXPECT_EQ(messaggi.Messaggi().first().tipo, TipoMessaggio::Informazioni);
                EXPECT_EQ(messaggi.Messaggi().first().pulsanti, QList<int>{mbOk});
            }
        }
        if (passa) {
            Dialogo dlg(m.modalita);
            passa(dlg.d);
            messaggi.Pulisci();
            EXPECT_TRUE(dlg.conferma());
            EXPECT_TRUE(messaggi.Messaggi().isEmpty());
        }
    }
    // Mode 11 also confirms with an empty check list.
    Dialogo dlg(11);
    // No entries at all is accepted, while two unticked entries were refused in the loop.
    test::Controllo<QListWidget>(dlg.d, u"ChLB_Elenco"_qs)->clear();
    EXPECT_TRUE(dlg.conferma());
}

TEST(Seleziona, SearchByPrefixOrContainment)
{
    // FROSINONE holds "RO" only inside, and roccaraso begins with it in small letters: the first
    // tells prefix from containment, the second shows that case counts.
    const QList<VoceElenco> elenco = {
        {u"ROMA"_qs, 1}, {u"ROVIGO"_qs, 2}, {u"MILANO"_qs, 3}, {u"FROSINONE"_qs, 4}, {u"roccaraso"_qs, 5}};
    TF_Seleziona d;
    d.SetElencoCompleto(elenco);
    d.SetModalita(0);
    d.show();
    // In this mode an empty search lists nothing, although the full list is already set.
    EXPECT_EQ(test::Controllo<QListWidget>(d, u"LB_Elenco"_qs)->count(), 0);
    // Typing turns into capitals and the comparison is case-sensitive.
    QTest::keyClick(test::Controllo<core::TML_Edit>(d, u"MLE_Descrizione"_qs), Qt::Key_R);
    EXPECT_EQ(test::Controllo<core::TML_Edit>(d, u"MLE_Descrizione"_qs)->text(), u"R"_qs);
    EXPECT_EQ(testi(test::Controllo<QListWidget>(d, u"LB_Elenco"_qs)), (QStringList{u"ROMA"_qs, u"ROVIGO"_qs}));
    // Each listed entry carries its code as user data, so the caller can identify it after
    // filtering: ROVIGO has 2.
    EXPECT_EQ(test::Controllo<QListWidget>(d, u"LB_Elenco"_qs)->item(1)->data(Qt::UserRole).toInt(), 2);
    QTest::keyClick(test::Controllo<core::TML_Edit>(d, u"MLE_Descrizione"_qs), Qt::Key_O);
    QTest::keyClick(test::Controllo<core::TML_Edit>(d, u"MLE_Descrizione"_qs), Qt::Key_M);
    // "ROM" leaves one entry: each key narrows the list again from the text typed so far.
    EXPECT_EQ(testi(test::Controllo<QListWidget>(d, u"LB_Elenco"_qs)), QStringList{u"ROMA"_qs});
    test::Controllo<core::TML_Edit>(d, u"MLE_Descrizione"_qs)->clear();
    EXPECT_EQ(test::Controllo<QListWidget>(d, u"LB_Elenco"_qs)->count(), 0);

    // The mode changes on the same dialog, and the full list given before stays in use. Here "RO"
    // may stand anywhere, so FROSINONE joins the two that begin with it, in the order of the full
    // list.
    d.SetModalita(8);
    test::Controllo<core::TML_Edit>(d, u"MLE_Descrizione"_qs)->setText(u"RO"_qs);
    EXPECT_EQ(testi(test::Controllo<QListWidget>(d, u"LB_Elenco"_qs)), (QStringList{u"ROMA"_qs, u"ROVIGO"_qs, u"FROSINONE"_qs}));

    // Modes 46 to 48 list everything while the search is empty.
    TF_Seleziona servizi;
    servizi.SetElencoCompleto(elenco);
    servizi.SetModalita(46);
    servizi.show();
    // All five appear, roccaraso included: without a search text there is no comparison that could
    // leave it out.
    EXPECT_EQ(test::Controllo<QListWidget>(servizi, u"LB_Elenco"_qs)->count(), 5);
    test::Controllo<core::TML_Edit>(servizi, u"MLE_Descrizione"_qs)->setText(u"MI"_qs);
    EXPECT_EQ(testi(test::Controllo<QListWidget>(servizi, u"LB_Elenco"_qs)), QStringList{u"MILANO"_qs});
    test::Controllo<core::TML_Edit>(servizi, u"MLE_Descrizione"_qs)->clear();
    EXPECT_EQ(test::Controllo<QListWidget>(servizi, u"LB_Elenco"_qs)->count(), 5);
}

TEST(Seleziona, WindowGrowsWithTheList)
{
    // Builds a new dialog for each measure, because a height already grown would affect the next.
    // The entries go in before show(), so that the height read after it takes them into account.
    auto altezza = [](int voci, int modalita) {
        TF_Seleziona d;
        d.SetModalita(quint8(modalita));
        // The check list takes the place of the plain one, so it is the list on view that holds
        // the counted entries.
        test::Controllo<QListWidget>(d, u"LB_Elenco"_qs)->hide();
        test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs)->show();
        QStringList t;
        for (int i = 0; i < voci; ++i)
            t << QString::number(i);
        riempiElenco(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs), t, true);
        d.show();
        return d.height();
    };
    const int base = altezza(20, 10);
    // Fewer entries do not shrink the window: 5 give the same height as 20.
    EXPECT_EQ(altezza(5, 10), base);
    // Above 20 each entry adds 13 pixels: 4 x 13 = 52 for 24 entries and 7 x 13 = 91 for 27. From
    // there it stops, so 40 entries add 91 as well.
    EXPECT_EQ(altezza(24, 10) - base, 52);
    EXPECT_EQ(altezza(27, 10) - base, 91);
    EXPECT_EQ(altezza(40, 10) - base, 91);
    // The text-mode group shows in mode 7 and the window keeps its room.
    EXPECT_EQ(altezza(20, 7), TF_Seleziona::Altezza);
    EXPECT_LT(base, TF_Seleziona::Altezza);
}

TEST(Seleziona, TextModeChoice)
{
    TF_Seleziona d;
    d.SetModalita(7);
    // Value 2 corresponds to MLRB_Accoda and 1 to MLRB_Sostituisci; the choice is read back from
    // the buttons, as the next steps show.
    d.SetTipoTesto(2);
    d.show();
    EXPECT_TRUE(test::Controllo<core::TML_GroupBox>(d, u"MLGB_TipoTesto"_qs)->isVisible());
    EXPECT_TRUE(test::Controllo<core::TML_RadioButton>(d, u"MLRB_Accoda"_qs)->isChecked());
    EXPECT_EQ(d.TipoTestoScelto(), 2);
    test::Controllo<core::TML_RadioButton>(d, u"MLRB_Sostituisci"_qs)->setChecked(true);
    EXPECT_EQ(d.TipoTestoScelto(), 1);

    TF_Seleziona altro;
    altro.SetModalita(10);
    // Mode 10 does not offer this choice: the 2 set here has no effect and the dialog answers 1,
    // with the group hidden.
    altro.SetTipoTesto(2);
    altro.show();
    EXPECT_FALSE(test::Controllo<core::TML_GroupBox>(altro, u"MLGB_TipoTesto"_qs)->isVisible());
    EXPECT_EQ(altro.TipoTestoScelto(), 1);
    EXPECT_FALSE(test::Controllo<QToolButton>(altro, u"PSB_SelectAll"_qs)->isVisible());

    TF_Seleziona file;
    file.SetModalita(29);
    file.show();
    // Filled after show(), so the button has to act on the entries present when it is clicked.
    riempiElenco(test::Controllo<QListWidget>(file, u"ChLB_Elenco"_qs), {u"a.pdf"_qs, u"b.pdf"_qs}, true);
    ASSERT_TRUE(test::Controllo<QToolButton>(file, u"PSB_SelectAll"_qs)->isVisible());
    test::Controllo<QToolButton>(file, u"PSB_SelectAll"_qs)->click();
    EXPECT_EQ(ElementiSpuntati(test::Controllo<QListWidget>(file, u"ChLB_Elenco"_qs)).size(), 2);
}

TEST(Seleziona, SingleTickAndDoubleClickConfirm)
{
    RegistratoreMessaggi messaggi;
    // With a mode that Conferma never accepts, a closed dialog can only come from the double
    // click.
    Dialogo dlg(51); // a mode that confirms nothing
    dlg.d.SetSceltaSingola(true);
    QListWidget *l = test::Controllo<QListWidget>(dlg.d, u"ChLB_Elenco"_qs);
    l->show();
    l->item(0)->setCheckState(Qt::Checked);
    // The second tick takes the first one away: with a single choice the latest wins, even when
    // set from code.
    l->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(l->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(l->item(1)->checkState(), Qt::Checked);
    // The signal is emitted directly, on the entry that is now unticked. The dialog has to tick
    // it, untick the other and accept, without going through the mode's rule.
    emit l->itemDoubleClicked(l->item(0));
    EXPECT_FALSE(dlg.d.isVisible());
    EXPECT_EQ(dlg.d.result(), QDialog::Accepted);
    EXPECT_EQ(ElementiSpuntati(l).size(), 1);
    EXPECT_EQ(ElementiSpuntati(l).first().testo, u"PRIMO"_qs);
    EXPECT_TRUE(messaggi.Messaggi().isEmpty());

    // Without the single choice both stay ticked and a double click does nothing.
    Dialogo multipla(10);
    test::Controllo<QListWidget>(multipla.d, u"ChLB_Elenco"_qs)->item(0)->setCheckState(Qt::Checked);
    test::Controllo<QListWidget>(multipla.d, u"ChLB_Elenco"_qs)->item(1)->setCheckState(Qt::Checked);
    emit test::Controllo<QListWidget>(multipla.d, u"ChLB_Elenco"_qs)->itemDoubleClicked(test::Controllo<QListWidget>(multipla.d, u"ChLB_Elenco"_qs)->item(0));
    // Still open with both ticks in place, so the double click confirms only where a single choice
    // was asked.
    EXPECT_TRUE(multipla.d.isVisible());
    EXPECT_EQ(ElementiSpuntati(test::Controllo<QListWidget>(multipla.d, u"ChLB_Elenco"_qs)).size(), 2);
}

// Clicks the tick box of an entry of the check list, as the user does.
void cliccaSpunta(QListWidget *l, int riga)
{
    QStyleOptionViewItem opzione;
    // Takes the state, font and palette of the viewport, so that the style measures as it does
    // when drawing the list.
    opzione.initFrom(l->viewport());
    // In viewport coordinates, the same in which the click is sent. The entry needs a place on
    // screen, so the list has to be shown first.
    opzione.rect = l->visualItemRect(l->item(riga));
    // Without this feature the style reserves no room for a tick box and there would be no place
    // to click.
    opzione.features |= QStyleOptionViewItem::HasCheckIndicator;
    // The style is asked for the position, so the click lands in the box under whichever style the
    // tests run.
    const QRect casella = l->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opzione, l);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, casella.center());
}

TEST(Seleziona, SingleChoiceKeepsTheClickedEntryTicked)
{
    RegistratoreMessaggi messaggi;
    // In this mode exactly one tick confirms, so the outcome also shows that the clicks left one
    // and only one.
    Dialogo dlg(12); // one ticked entry confirms
    dlg.d.SetSceltaSingola(true);
    QListWidget *l = test::Controllo<QListWidget>(dlg.d, u"ChLB_Elenco"_qs);
    l->show();
    // A real click toggles the box, unlike setCheckState, so this covers the path in which the
    // view itself would untick the entry.
    cliccaSpunta(l, 0);
    EXPECT_EQ(l->item(0)->checkState(), Qt::Checked);
    // A second click on the ticked entry leaves it ticked: the choice is never empty.
    cliccaSpunta(l, 0);
    EXPECT_EQ(l->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(l->item(1)->checkState(), Qt::Unchecked);
    // A click on the box is not a confirmation: the dialog waits for Conferma.
    EXPECT_TRUE(dlg.d.isVisible());
    EXPECT_TRUE(dlg.conferma());
    EXPECT_TRUE(messaggi.Messaggi().isEmpty());
    ASSERT_EQ(ElementiSpuntati(l).size(), 1);
    EXPECT_EQ(ElementiSpuntati(l).first().testo, u"PRIMO"_qs);

    // Clicking the other entry moves the tick; without the single choice a click unticks.
    Dialogo altra(12);
    altra.d.SetSceltaSingola(true);
    test::Controllo<QListWidget>(altra.d, u"ChLB_Elenco"_qs)->show();
    cliccaSpunta(test::Controllo<QListWidget>(altra.d, u"ChLB_Elenco"_qs), 0);
    cliccaSpunta(test::Controllo<QListWidget>(altra.d, u"ChLB_Elenco"_qs), 1);
    EXPECT_EQ(test::Controllo<QListWidget>(altra.d, u"ChLB_Elenco"_qs)->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(test::Controllo<QListWidget>(altra.d, u"ChLB_Elenco"_qs)->item(1)->checkState(), Qt::Checked);
    // Here the second click on the same box unticks it, so an empty choice is possible and the
    // mode's rule has to deal with it.
    Dialogo multipla(10);
    test::Controllo<QListWidget>(multipla.d, u"ChLB_Elenco"_qs)->show();
    cliccaSpunta(test::Controllo<QListWidget>(multipla.d, u"ChLB_Elenco"_qs), 0);
    cliccaSpunta(test::Controllo<QListWidget>(multipla.d, u"ChLB_Elenco"_qs), 0);
    EXPECT_EQ(test::Controllo<QListWidget>(multipla.d, u"ChLB_Elenco"_qs)->item(0)->checkState(), Qt::Unchecked);
}

TEST(Seleziona, EnterConfirmsLikeConferma)
{
    RegistratoreMessaggi messaggi;
    Dialogo dlg(3);
    // Return in the search field goes through the same check as the button: nothing is selected,
    // so the message appears and the dialog stays.
    QTest::keyClick(test::Controllo<core::TML_Edit>(dlg.d, u"MLE_Descrizione"_qs), Qt::Key_Return);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Selezionare un documento."_qs});
    EXPECT_TRUE(dlg.d.isVisible());
    test::Controllo<QListWidget>(dlg.d, u"LB_Elenco"_qs)->setCurrentRow(0);
    QTest::keyClick(test::Controllo<QListWidget>(dlg.d, u"LB_Elenco"_qs), Qt::Key_Enter);
    EXPECT_FALSE(dlg.d.isVisible());
    EXPECT_EQ(dlg.d.result(), QDialog::Accepted);
    // Still the one message from the refusal: the accepted confirmation added none.
    EXPECT_EQ(messaggi.Messaggi().size(), 1);

    // Alt+A reaches "&Annulla" once, through the button's accelerator.
    Dialogo annulla(3);
    // Accelerators work only in the active window, so activation is requested and awaited before
    // the key is sent.
    QApplication::setActiveWindow(&annulla.d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&annulla.d));
    QTest::keyClick(test::Controllo<QListWidget>(annulla.d, u"LB_Elenco"_qs), Qt::Key_A, Qt::AltModifier);
    // A button pressed by its accelerator clicks after a short delay, so the dialog closes some
    // time after the key and the test has to wait for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !annulla.d.isVisible(); }));
    EXPECT_EQ(annulla.d.result(), QDialog::Rejected);
}

TEST(Seleziona, TicksTodaysDocuments)
{
    const QDate oggi = QDate::currentDate();
    // The names carry the day in two forms. For 3 May 2024 they would be "2024_05_03_idoneita.pdf"
    // and "Cartella DEL 03052024.pdf".
    const QString giorno = oggi.toString(u"ddMMyyyy"_qs);
    Dialogo dlg(44);
    // The first two entries should be ticked. The third holds today's date but after "STAMPATO
    // IL", which does not count, and the fourth is from yesterday.
    riempiElenco(test::Controllo<QListWidget>(dlg.d, u"ChLB_Elenco"_qs),
                 {oggi.toString(u"yyyy_MM_dd"_qs) + u"_idoneita.pdf"_qs, u"Cartella DEL "_qs + giorno + u".pdf"_qs,
                  u"Referto STAMPATO IL "_qs + giorno + u".pdf"_qs,
                  oggi.addDays(-1).toString(u"yyyy_MM_dd"_qs) + u".pdf"_qs},
                 true);
    // Ticked by hand beforehand, to show that the option replaces the existing ticks instead of
    // adding to them.
    test::Controllo<QListWidget>(dlg.d, u"ChLB_Elenco"_qs)->item(3)->setCheckState(Qt::Checked);
    test::Controllo<core::TML_CheckBox>(dlg.d, u"MLChB_SelezionaDocumentiDiOggi"_qs)->setChecked(true);
    const QList<VoceElenco> spuntati = ElementiSpuntati(test::Controllo<QListWidget>(dlg.d, u"ChLB_Elenco"_qs));
    // Stops the test on any other number, as the two lines below read the entries by index. They
    // come in list order.
    ASSERT_EQ(spuntati.size(), 2);
    EXPECT_TRUE(spuntati[0].testo.endsWith(u"_idoneita.pdf"_qs));
    EXPECT_TRUE(spuntati[1].testo.startsWith(u"Cartella DEL"_qs));
    // Switching the option off clears the ticks it made and does not bring back the one set by
    // hand.
    test::Controllo<core::TML_CheckBox>(dlg.d, u"MLChB_SelezionaDocumentiDiOggi"_qs)->setChecked(false);
    EXPECT_TRUE(ElementiSpuntati(test::Controllo<QListWidget>(dlg.d, u"ChLB_Elenco"_qs)).isEmpty());
}

} // namespace
