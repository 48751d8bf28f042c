/*
 * Checks how code table entries reach real Qt widgets, using rows that each test finds freshly
 * inserted. The cases cover order, marks and codes in a combo, the list forms, the two refusals
 * with their exact messages, and the selection of codes that the combo does not offer. Since the
 * messages are compared in full, rewording one in the loader breaks a test here.
 */
#include "core/codes/tipitabella.h"
#include "core/codes/widgets/caricacomponente.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;

namespace {

class CaricaComponenteTest : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // The descriptions are deliberately out of step with the codes: by description the order
        // is Autista 2, Muratore 3, Saldatore 1. Code 4 is hidden, while codes 0 and 5 are visible
        // but empty, which separates the special case of code 0 from the general skipping of empty
        // texts. The doubled quote in the last row is SQL's escape for a single one.
        t.Esegui(uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (101, 'MANSIONI', 0, '', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (102, 'MANSIONI', 1, 'Saldatore', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (103, 'MANSIONI', 2, 'Autista', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (104, 'MANSIONI', 3, 'Muratore', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (105, 'MANSIONI', 4, 'Nascosta', 'N');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (106, 'MANSIONI', 5, '', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (107, 'SESSO', 1, 'Maschio', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (108, 'NOTE IDONEITA''', 1, 'Nota', 'S');
)SQL"_qs);
    }

    template<class W> static QStringList testi(const W *w)
    {
        QStringList out;
        for (int i = 0; i < w->count(); ++i)
            out << w->itemText(i);
        return out;
    }
    // For a QListWidget this overload wins over the template, which needs itemText and so serves
    // the combo.
    static QStringList testi(const QListWidget *w)
    {
        QStringList out;
        for (int i = 0; i < w->count(); ++i)
            out << w->item(i)->text();
        return out;
    }
};

TEST_F(CaricaComponenteTest, ComboShowsVisibleEntriesByDescriptionWithCodes)
{
    TRL_Mansione mansioni;
    QComboBox combo;
    // This item must vanish, which shows that filling replaces the old content instead of adding
    // to it.
    combo.addItem(u"vecchia voce"_qs);
    VORKAN_ASSERT_OK(CaricaComponente(mansioni, &combo));
    // Code 0 is kept even without a description; other empty ones are not.
    EXPECT_EQ(testi(&combo), (QStringList{QString(), u"Autista"_qs, u"Muratore"_qs, u"Saldatore"_qs}));
    EXPECT_EQ(combo.itemData(0, Qt::UserRole).toInt(), 0);
    EXPECT_EQ(combo.itemData(1, Qt::UserRole).toInt(), 2);
    EXPECT_EQ(combo.itemData(3, Qt::UserRole).toInt(), 1);

    // Marked entries come first, in any letter case of the mark.
    VORKAN_ASSERT_OK(CaricaComponente(mansioni, &combo, QStringList{u"saldatore"_qs, u"Muratore"_qs}));
    // The empty text sorts before "(", so the entry of code 0 stays ahead even of the marked ones.
    EXPECT_EQ(testi(&combo), (QStringList{QString(), u"(*) Muratore"_qs, u"(*) Saldatore"_qs, u"Autista"_qs}));
    // Codes must travel with their texts through the sort: Muratore is now at row 1 with code 3,
    // Autista at row 3 with code 2.
    EXPECT_EQ(combo.itemData(1, Qt::UserRole).toInt(), 3);
    EXPECT_EQ(combo.itemData(3, Qt::UserRole).toInt(), 2);
}

TEST_F(CaricaComponenteTest, ListsSkipEmptyDescriptions)
{
    TRL_Mansione mansioni;
    QListWidget box;
    VORKAN_ASSERT_OK(CaricaCheckListBox(mansioni, &box));
    EXPECT_EQ(testi(&box), (QStringList{u"Autista"_qs, u"Muratore"_qs, u"Saldatore"_qs}));
    for (int i = 0; i < box.count(); ++i) {
        EXPECT_TRUE(box.item(i)->flags() & Qt::ItemIsUserCheckable);
        EXPECT_EQ(box.item(i)->checkState(), Qt::Unchecked);
    }
    EXPECT_EQ(box.item(2)->data(Qt::UserRole).toInt(), 1);

    QListWidget vista;
    VORKAN_ASSERT_OK(CaricaListView(mansioni, &vista));
    EXPECT_EQ(testi(&vista), (QStringList{u"Autista"_qs, u"Muratore"_qs, u"Saldatore"_qs}));
    EXPECT_EQ(vista.item(0)->data(Qt::UserRole).toInt(), 2);
    EXPECT_TRUE(vista.item(0)->icon().isNull());
    EXPECT_FALSE(vista.item(0)->flags() & Qt::ItemIsUserCheckable);

    // A list box through the generic entry.
    QListWidget elenco;
    // The mark passed below equals the description, yet the text comes out without "(*) " because
    // marks apply to combos only.
    TRL_Sesso sessi;
    VORKAN_ASSERT_OK(CaricaComponente(sessi, &elenco, QStringList{u"Maschio"_qs}));
    EXPECT_EQ(testi(&elenco), QStringList{u"Maschio"_qs});
}

TEST_F(CaricaComponenteTest, UnsupportedKindOrControlFails)
{
    TRL_Note_Idoneita note;
    QComboBox combo;
    combo.addItem(u"resta?"_qs);
    const Esito e = CaricaComponente(note, &combo);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(
        e.messaggio,
        u"Il tipo di Tabella NOTE IDONEITA' non è stato gestito nella classe base TR_Tabelle nel metodo CaricaCombo."_qs);
    // The kind is refused only after the control has been emptied, so the earlier item is gone.
    EXPECT_EQ(combo.count(), 0);

    TRL_Mansione mansioni;
    QPlainTextEdit memo;
    // The object name is what the error message uses to identify the control.
    memo.setObjectName(u"MM_Note"_qs);
    const Esito m = CaricaComponente(mansioni, &memo);
    EXPECT_FALSE(m.ok);
    EXPECT_EQ(
        m.messaggio,
        u"Il tipo di Componente MM_Note non è stato gestito nella classe base TR_Tabelle nel metodo di Caricameno."_qs);
}

TEST_F(CaricaComponenteTest, SelectingAnInvisibleCodeAddsItsEntry)
{
    TRL_Mansione mansioni;
    QComboBox combo;
    VORKAN_ASSERT_OK(CaricaComponente(mansioni, &combo));
    VORKAN_ASSERT_OK(SelezionaCodice(&combo, mansioni, 3));
    EXPECT_EQ(combo.currentText(), u"Muratore"_qs);
    // Code 3 was already offered, so selecting it added nothing and this is still the count after
    // filling.
    const int offerte = combo.count();
    // Code 4 is stored but no longer visible: it shows, at the end.
    VORKAN_ASSERT_OK(SelezionaCodice(&combo, mansioni, 4));
    EXPECT_EQ(combo.count(), offerte + 1);
    EXPECT_EQ(combo.currentText(), u"Nascosta"_qs);
    EXPECT_EQ(combo.currentData().toInt(), 4);
    // A code no longer stored leaves no choice.
    VORKAN_ASSERT_OK(SelezionaCodice(&combo, mansioni, 77));
    // The previous choice, code 4, must not remain selected when the requested code has no row.
    EXPECT_EQ(combo.currentIndex(), -1);
}

} // namespace
