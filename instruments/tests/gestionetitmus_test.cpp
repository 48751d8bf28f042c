/*
 * Drives the Titmus results window as a user would, with clicks, cell edits and buttons, and
 * checks the record, the messages and the print call that come out of it. Most tests go through
 * Apri, which runs an action inside the modal window; the action has to close the window itself,
 * with Conferma, Annulla or Alt+C. Mostra then reopens the window on the same record, so storing
 * and loading are both checked. Two tests build the form directly, and one of these also walks the
 * cell map against the record's columns.
 */
#include "forms/visit/tests/campimodulidiprova.h"
#include "instruments/titmus/f_gestionetitmus.h"
#include "instruments/titmus/mappatitmus.h"
#include "instruments/titmus/stampatitmus.h"
#include "records/exams/vis_titmus.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/registratoremessaggi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace vorkan;
using namespace vorkan::instruments;
using records::TR_Vis_Titmus;

namespace {

QTableWidget *Griglia(QWidget *w, const QString &nome)
{
    // The name is logged here because the callers dereference the result at once.
    auto *t = w->findChild<QTableWidget *>(nome);
    EXPECT_NE(t, nullptr) << nome.toStdString();
    return t;
}

// Takes the column before the row, as CellaTitmus positions are written in these tests, and swaps
// them for QTableWidget::item. The cell must already have an item.
QString Testo(QWidget *w, const QString &griglia, int colonna, int riga)
{
    return Griglia(w, griglia)->item(riga, colonna)->text();
}

void Clic(QWidget *w, const QString &griglia, int colonna, int riga)
{
    QTableWidget *t = Griglia(w, griglia);
    // visualItemRect gives viewport coordinates, so the click goes to the viewport; sent to the
    // table itself it would be off by the headers and frame.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->item(riga, colonna)).center());
}

// Sets the item's text without opening an editor, so a text of any length or kind reaches the
// checks made at Conferma.
void Scrivi(QWidget *w, const QString &griglia, int colonna, int riga, const QString &testo)
{
    Griglia(w, griglia)->item(riga, colonna)->setText(testo);
}

// click() runs the connected slots before it returns, so a test can look at the window or the
// messages on the next line. On a disabled button it does nothing.
void Premi(QWidget *w, const QString &pulsante) { w->findChild<QPushButton *>(pulsante)->click(); }

// Stands in for the real print and copies what it is given during the call, so the test sees the
// record as it was at that moment and not after later changes.
class StampaRegistrata final : public StampaTitmus
{
public:
    void Stampa(QWidget *, TR_Vis_Titmus &record, const QString &noteVisita, const QDate &data, int dipendente) override
    {
        ++volte;
        // The fifth target, counted from zero; value() gives false when the list is shorter.
        odx5 = record.GetTL_ODX_VALORI().value(4);
        visus = record.GetTL_AB_VISUS();
        nota = record.GetTL_NOTE();
        note = noteVisita;
        giorno = data;
        codice = dipendente;
    }
    int volte = 0;
    bool odx5 = false;
    int visus = 0;
    QString nota, note;
    QDate giorno;
    int codice = 0;
};

class Titmus : public ::testing::Test
{
protected:
    // A test's StampaRegistrata is a local of its body and is destroyed before the fixture, so the
    // registered pointer is cleared here and does not reach the next test.
    ~Titmus() override { RegistraStampaTitmus(nullptr); }

    // Opens the window on r and runs azione on it once; the result of the window.
    bool Apri(TR_Vis_Titmus &r, const std::function<void(QWidget *)> &azione)
    {
        bool fatto = false;
        // The hook may see other modal windows, such as a message box, or the same one again; the
        // name and the flag let the action run on the Titmus window once.
        auto t = test::QuandoModale([&](QWidget *w) {
            if (fatto || w->objectName() != u"TF_GestioneTitmus"_qs)
                return;
            // Set before the wait below, which runs the event loop and could bring the hook back
            // in while the action is still under way.
            fatto = true;
            // The accelerators fire in the active window only, as the user's keys do.
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
            azione(w);
        });
        // The print test expects this same code, note and date back from StampaRegistrata.
        return ApriGestioneTitmus(r, 42, u"note della visita"_qs, QDate(2024, 3, 15));
    }
    // What the window shows of r at one cell.
    QString Mostra(TR_Vis_Titmus &r, const QString &griglia, int colonna, int riga)
    {
        QString testo;
        // Leaves through Annulla, so looking at a cell does not store anything in the record.
        Apri(r, [&](QWidget *w) {
            testo = Testo(w, griglia, colonna, riga);
            Premi(w, u"PSB_Annulla"_qs);
        });
        return testo;
    }

    // Lasts for the whole test, so loops that compare messages call Pulisci before each case.
    test::RegistratoreMessaggi messaggi;
};

TEST_F(Titmus, AnEmptyRecordShowsTheAnswerKeysInSmallPlainType)
{
    TR_Vis_Titmus r(core::tstrInsert);
    TF_GestioneTitmus f(r, 42, {}, QDate(2024, 3, 15));
    // The form is not opened through Apri here, so the test makes both calls itself: the grids
    // first, then the record's values into them.
    f.PreparaGriglieTitmus();
    f.CaricaTitmusAVideo();
    // Indexed by CellaTitmus::griglia below, so the order here must follow that numbering.
    const QTableWidget *griglie[] = {f.ASG_TestLontano, f.ASG_TL2, f.ASG_TestVicino, f.ASG_TV2, f.ASG_TestIntermedio,
                                     f.ASG_TI2, f.ASG_CampoVisivo, f.ASG_CV2, f.ASG_Visus};
    int chiavi = 0;
    for (const CellaTitmus &c : MappaCelleTitmus()) {
        const QTableWidget *t = griglie[c.griglia];
        const QString testo = t->item(c.riga, c.colonna)->text();
        const QString dove = t->objectName() + u" (%1,%2)"_qs.arg(c.colonna).arg(c.riga);
        if (c.tipo == CellaTitmus::Acuita) {
            ++chiavi;
            EXPECT_EQ(testo, QString(c.chiave)) << dove.toStdString();
            const QFont carattere = f.CarattereCella(t, c.colonna, c.riga);
            EXPECT_FALSE(carattere.bold()) << dove.toStdString();
            EXPECT_EQ(carattere.pointSize(), 7) << dove.toStdString();
        } else {
            EXPECT_EQ(testo, QString()) << dove.toStdString();
        }
    }
    // Three acuity rows of twelve targets in each of the three tests.
    EXPECT_EQ(chiavi, 3 * 3 * 12);
    EXPECT_EQ(f.ASG_TestLontano->item(3, 1)->text(), u"A"_qs);
    // In the acuity cells used here target n sits in column 2n - 1: the first in column 1, the
    // fifth in column 9, the twelfth in column 23. This and the line above look at both ends of a
    // row.
    EXPECT_EQ(f.ASG_TestIntermedio->item(6, 23)->text(), u"D"_qs);
    EXPECT_EQ(f.MLCB_TipoOcchiali->count(), 6);
    EXPECT_EQ(f.MLCB_TipoOcchiali->currentText(), QString());
    EXPECT_EQ(f.MLCB_TipoOcchiali->currentData().toInt(), 0);
    // Ticked cells of the test grids and every cell of the others are bold 9 points.
    f.ASG_TestLontano->item(3, 1)->setText(u"X"_qs);
    // CarattereCella takes column then row, so (1, 3) is the item(3, 1) just ticked. The font
    // follows the cell's present text: the same cell was plain 7 points with its key letter.
    EXPECT_TRUE(f.CarattereCella(f.ASG_TestLontano, 1, 3).bold());
    EXPECT_EQ(f.CarattereCella(f.ASG_TestLontano, 1, 3).pointSize(), 9);
    EXPECT_EQ(f.CarattereCella(f.ASG_Visus, 8, 0).pointSize(), 9);
    EXPECT_TRUE(f.CarattereCella(f.ASG_Visus, 8, 0).bold());
    // No print is registered in this test; the print test registers one and finds the button
    // visible.
    EXPECT_FALSE(f.PSB_Stampa->isVisibleTo(&f));
}

// Each case opens the window four times: tick and confirm, look, untick and confirm, look again.
TEST_F(Titmus, EachKindOfCellRoundTripsThroughTheRecord)
{
    struct Caso {
        const char *tipo;
        QString griglia;
        int colonna, riga;
        // Reads the record through its own getter and not through the cell map, so a cell mapped
        // to the wrong field fails.
        std::function<bool(TR_Vis_Titmus &)> valore;
        // What the cell shows when unticked: the key letter for acuity, nothing for the other
        // kinds.
        QString vuoto;
    };
    const Caso casi[] = {
        {"main-grid acuity", u"ASG_TestLontano"_qs, 9, 4, [](TR_Vis_Titmus &r) { return r.GetTL_ODX_VALORI().value(4); },
         u"B"_qs},
        {"main-grid figure", u"ASG_TestVicino"_qs, 35, 7, [](TR_Vis_Titmus &r) { return r.GetTV_STE_VALORI().value(8); },
         {}},
        {"lateral phoria 15", u"ASG_TestLontano"_qs, 36, 10,
         [](TR_Vis_Titmus &r) { return r.GetTL_FOL_VALORI().value(14); }, {}},
        {"side-grid flag", u"ASG_TL2"_qs, 23, 1, [](TR_Vis_Titmus &r) { return r.GetTL_VB_IPER_NO(); }, {}},
        {"intermediate distance", u"ASG_TestIntermedio"_qs, 31, 1, [](TR_Vis_Titmus &r) { return r.GetTI_DIS_40100(); },
         {}},
        {"visual field", u"ASG_CampoVisivo"_qs, 26, 1, [](TR_Vis_Titmus &r) { return r.GetCV_TSX_45(); }, {}},
        {"visual-field assessment", u"ASG_CV2"_qs, 11, 1, [](TR_Vis_Titmus &r) { return r.GetCV_INSUFF(); }, {}},
        {"visus grid", u"ASG_Visus"_qs, 35, 0, [](TR_Vis_Titmus &r) { return r.GetVISUS_DIF_G(); }, {}},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.tipo);
        TR_Vis_Titmus r(core::tstrInsert);
        EXPECT_TRUE(Apri(r, [&](QWidget *w) {
            Clic(w, caso.griglia, caso.colonna, caso.riga);
            Premi(w, u"PSB_Conferma"_qs);
        }));
        EXPECT_TRUE(caso.valore(r));
        EXPECT_EQ(Mostra(r, caso.griglia, caso.colonna, caso.riga), u"X"_qs);
        // The reopened window starts from the stored tick, so the same click now clears it.
        EXPECT_TRUE(Apri(r, [&](QWidget *w) {
            Clic(w, caso.griglia, caso.colonna, caso.riga);
            Premi(w, u"PSB_Conferma"_qs);
        }));
        EXPECT_FALSE(caso.valore(r));
        EXPECT_EQ(Mostra(r, caso.griglia, caso.colonna, caso.riga), caso.vuoto);
    }

    // A click off a toggle cell (a label, an edit cell) changes nothing.
    TR_Vis_Titmus r(core::tstrInsert);
    EXPECT_TRUE(Apri(r, [&](QWidget *w) {
        Clic(w, u"ASG_TestLontano"_qs, 0, 4);
        Clic(w, u"ASG_TL2"_qs, 5, 4);
        EXPECT_EQ(Testo(w, u"ASG_TestLontano"_qs, 0, 4), u"3 Occhio dx"_qs);
        EXPECT_EQ(Testo(w, u"ASG_TL2"_qs, 5, 4), QString());
        // The key letter is lost once ticked and unticked, until the window opens again.
        Clic(w, u"ASG_TestLontano"_qs, 1, 3);
        Clic(w, u"ASG_TestLontano"_qs, 1, 3);
        EXPECT_EQ(Testo(w, u"ASG_TestLontano"_qs, 1, 3), QString());
        w->findChild<QCheckBox *>(u"MLChB_Occhiali"_qs)->setChecked(true);
        // Expected back as type 4 below, so the order of the entries matters to the stored value.
        w->findChild<QComboBox *>(u"MLCB_TipoOcchiali"_qs)->setCurrentIndex(4);
        Premi(w, u"PSB_Conferma"_qs);
    }));
    EXPECT_FALSE(r.GetTL_AB_VALORI().value(0));
    EXPECT_TRUE(r.GetOCCHIALI());
    EXPECT_FALSE(r.GetLENTI_CONTATTO());
    EXPECT_EQ(r.GetTIPO_OCCHIALI(), 4);
    // Loading writes the key letter again for a target stored as not ticked.
    EXPECT_EQ(Mostra(r, u"ASG_TestLontano"_qs, 1, 3), u"A"_qs);
}

TEST_F(Titmus, NotesAreCheckedUntrimmedAndStoredTrimmed)
{
    struct Caso {
        QString griglia;
        int colonna, riga;
        QString testo;
        bool accettata;
        QString riga_messaggio;
    };
    const QString cinquanta(50, u'n');
    // The limit applies to the text as typed. A space and 50 letters make 51 and are refused,
    // though trimming would leave 50; a space, 48 letters and a space make exactly 50, pass, and
    // are stored as 48.
    const Caso casi[] = {
        {u"ASG_TestLontano"_qs, 25, 2, cinquanta, true, {}},
        {u"ASG_TestLontano"_qs, 25, 2, cinquanta + u"n"_qs, false,
         u"- Le note Test Lontano superano la lunghezza massima di 50 caratteri."_qs},
        {u"ASG_TV2"_qs, 10, 4, u" "_qs + cinquanta, false,
         u"- Le note Test Vicino visus dx superano la lunghezza massima di 50 caratteri."_qs},
        {u"ASG_TI2"_qs, 9, 6, u" "_qs + QString(48, u'n') + u" "_qs, true, {}},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.testo.size());
        messaggi.Pulisci();
        TR_Vis_Titmus r(core::tstrInsert);
        bool aperta = false;
        const bool confermata = Apri(r, [&](QWidget *w) {
            Scrivi(w, caso.griglia, caso.colonna, caso.riga, caso.testo);
            Premi(w, u"PSB_Conferma"_qs);
            // A refused Conferma leaves the window open, and only then is Annulla needed to end
            // the modal call.
            aperta = w->isVisible();
            if (aperta)
                Premi(w, u"PSB_Annulla"_qs);
        });
        EXPECT_EQ(confermata, caso.accettata);
        EXPECT_EQ(aperta, !caso.accettata);
        EXPECT_EQ(messaggi.Testi(), caso.accettata ? QStringList() : QStringList{caso.riga_messaggio});
        if (caso.accettata) {
            EXPECT_EQ(Mostra(r, caso.griglia, caso.colonna, caso.riga), caso.testo.trimmed());
        }
    }

    // Several notes over the width: one line each, in the window's order.
    TR_Vis_Titmus r(core::tstrInsert);
    Apri(r, [&](QWidget *w) {
        // Written in the opposite order to the expected lines, so the order in the message cannot
        // come from the order of editing. Both lines arrive in a single message.
        Scrivi(w, u"ASG_TI2"_qs, 9, 4, cinquanta + u"x"_qs);
        Scrivi(w, u"ASG_TL2"_qs, 9, 5, cinquanta + u"x"_qs);
        Premi(w, u"PSB_Conferma"_qs);
        Premi(w, u"PSB_Annulla"_qs);
    });
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"- Le note Test Lontano visus sx superano la lunghezza massima di 50 caratteri.\n"
                          u"- Le note Test Intermedio visus 00 superano la lunghezza massima di 50 caratteri."_qs});
}

TEST_F(Titmus, VisusAndTotalsAreStoredAsWholeNumbersWithinTheirColumns)
{
    struct Caso {
        QString griglia;
        int colonna, riga;
        QString testo;
        int atteso;
        QString mostrato;
    };
    // Text that is not a number is stored as 0, and 0 is shown as an empty cell. 255 is the top of
    // the visus range; 1200 shows that the totals have a wider one.
    const Caso casi[] = {
        {u"ASG_TL2"_qs, 5, 3, u"10"_qs, 10, u"10"_qs},
        {u"ASG_TL2"_qs, 5, 3, u"abc"_qs, 0, {}},
        {u"ASG_TL2"_qs, 5, 3, u"0"_qs, 0, {}},
        {u"ASG_TL2"_qs, 5, 3, u"255"_qs, 255, u"255"_qs},
        {u"ASG_CampoVisivo"_qs, 32, 2, u"1200"_qs, 1200, u"1200"_qs},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.testo.toStdString());
        TR_Vis_Titmus r(core::tstrInsert);
        // Starts from 7 so that a stored 0 can be told from a column left untouched.
        r.SetTL_AB_VISUS(7);
        EXPECT_TRUE(Apri(r, [&](QWidget *w) {
            Scrivi(w, caso.griglia, caso.colonna, caso.riga, caso.testo);
            Premi(w, u"PSB_Conferma"_qs);
        }));
        EXPECT_EQ(caso.griglia == u"ASG_TL2"_qs ? r.GetTL_AB_VISUS() : r.GetCV_BIN_TOT(), caso.atteso);
        EXPECT_EQ(Mostra(r, caso.griglia, caso.colonna, caso.riga), caso.mostrato);
    }

    // A value the column cannot hold is refused, naming the cell, instead of wrapping.
    const std::pair<QString, QString> fuori[] = {
        {u"300"_qs, u"- Il valore Test Lontano visus 00 deve essere compreso tra 0 e 255."_qs},
        {u"-4"_qs, u"- Il valore Test Lontano visus 00 deve essere compreso tra 0 e 255."_qs},
    };
    // Kept in eight bits, 300 would become 44 and -4 would become 252, both plausible readings.
    for (const auto &[testo, atteso] : fuori) {
        messaggi.Pulisci();
        TR_Vis_Titmus r(core::tstrInsert);
        r.SetTL_AB_VISUS(7);
        EXPECT_FALSE(Apri(r, [&](QWidget *w) {
            Scrivi(w, u"ASG_TL2"_qs, 5, 3, testo);
            Premi(w, u"PSB_Conferma"_qs);
            EXPECT_TRUE(w->isVisible());
            Premi(w, u"PSB_Annulla"_qs);
        }));
        EXPECT_EQ(messaggi.Testi(), QStringList{atteso});
        // A refused Conferma leaves the earlier value in the record.
        EXPECT_EQ(r.GetTL_AB_VISUS(), 7);
    }
    messaggi.Pulisci();
    TR_Vis_Titmus r(core::tstrInsert);
    EXPECT_FALSE(Apri(r, [&](QWidget *w) {
        // Over the totals' limit of 32767; in a signed 16-bit column it would turn into -25536.
        Scrivi(w, u"ASG_CampoVisivo"_qs, 32, 0, u"40000"_qs);
        Premi(w, u"PSB_Conferma"_qs);
        Premi(w, u"PSB_Annulla"_qs);
    }));
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"- Il valore Campo Visivo temporale dx Totale deve essere compreso tra 0 e 32767."_qs});
}

TEST_F(Titmus, PrintGetsTheGridValuesAndCancelKeepsThem)
{
    StampaRegistrata stampa;
    // Registered before the window opens, and the print button is then visible.
    RegistraStampaTitmus(&stampa);
    TR_Vis_Titmus r(core::tstrInsert);
    EXPECT_FALSE(Apri(r, [&](QWidget *w) {
        EXPECT_TRUE(w->findChild<QPushButton *>(u"PSB_Stampa"_qs)->isVisible());
        Clic(w, u"ASG_TestLontano"_qs, 9, 4);
        Scrivi(w, u"ASG_TL2"_qs, 5, 3, u"8"_qs);
        // The spaces are there to show that the print gets the trimmed note, as a confirmed record
        // would.
        Scrivi(w, u"ASG_TestLontano"_qs, 25, 2, u"  nota lontano "_qs);
        Premi(w, u"PSB_Stampa"_qs);
        EXPECT_TRUE(w->isVisible());
        Premi(w, u"PSB_Annulla"_qs);
    }));
    EXPECT_EQ(stampa.volte, 1);
    EXPECT_TRUE(stampa.odx5);
    EXPECT_EQ(stampa.visus, 8);
    EXPECT_EQ(stampa.nota, u"nota lontano"_qs);
    EXPECT_EQ(stampa.note, u"note della visita"_qs);
    EXPECT_EQ(stampa.giorno, QDate(2024, 3, 15));
    EXPECT_EQ(stampa.codice, 42);
    // What the print stored stays after Annulla, for the visit's save.
    EXPECT_TRUE(r.GetTL_ODX_VALORI().value(4));
    EXPECT_EQ(r.GetTL_AB_VISUS(), 8);
}

TEST_F(Titmus, AltCInAGridConfirms)
{
    TR_Vis_Titmus r(core::tstrInsert);
    EXPECT_TRUE(Apri(r, [&](QWidget *w) {
        // Puts the focus inside a grid, the place from which the shortcut has to work.
        Clic(w, u"ASG_TI2"_qs, 0, 0);
        // An X written as text counts as a tick, just as a click does.
        Scrivi(w, u"ASG_Visus"_qs, 8, 0, u"X"_qs);
        // Closes the window by itself, so no button is pressed after it.
        QTest::keyClick(Griglia(w, u"ASG_TI2"_qs), Qt::Key_C, Qt::AltModifier);
    }));
    EXPECT_TRUE(r.GetVISUS_NORM());
}

// The grid's cells and the module's table name the same columns: a column the table leaves
// to the grid without a cell would never be entered, a cell writing no column or two would
// store an answer where none is read. The lens controls are the table's own.
TEST_F(Titmus, EveryGridColumnOfTheTableHasItsCellsAndEachCellWritesOneColumn)
{
    const auto &t = TR_Vis_Titmus::Colonne();
    // The baseline: a column counts as written when its value differs from this untouched
    // record's.
    const TR_Vis_Titmus vuoto(core::tstrInsert);
    QSet<QString> scritte;
    for (const CellaTitmus &c : MappaCelleTitmus()) {
        TR_Vis_Titmus r(core::tstrInsert);
        switch (c.tipo) {
        case CellaTitmus::Flag:
            c.scriviFlag(r, true);
            break;
        case CellaTitmus::Acuita:
        case CellaTitmus::Elemento: {
            QList<bool> &g = c.gruppo(r);
            // A new record's list may be shorter than the index needs: index 4 on an empty list
            // makes five entries, the added ones false. The max keeps a longer list from being
            // cut.
            g.resize(std::max(g.size(), qsizetype(c.indice) + 1));
            g[c.indice] = true;
            break;
        }
        case CellaTitmus::Visus:
        case CellaTitmus::Totale:
            // Must not be 0, which could equal the untouched value and make the cell seem to write
            // nothing.
            c.scriviIntero(r, 7);
            break;
        case CellaTitmus::Nota:
            c.scriviTesto(r, u"x"_qs);
            break;
        }
        QStringList cambiate;
        for (const auto &colonna : t.Colonne())
            if (!(t.ValoreDi(r, colonna) == t.ValoreDi(vuoto, colonna)))
                cambiate << colonna.def.nome;
        EXPECT_EQ(cambiate.size(), 1) << "cell " << c.griglia << " (" << c.colonna << "," << c.riga << "): "
                                      << cambiate.join(u' ').toStdString();
        // The targets of one row share a single list column, so the same name comes up for several
        // cells and the set keeps it once.
        for (const QString &n : std::as_const(cambiate))
            scritte.insert(n);
    }
    QSet<QString> dellaGriglia;
    // Altrove marks the columns whose control is not named in the table, the ones the grid has to
    // cover.
    for (const records::CampoModulo<TR_Vis_Titmus> &c : TR_Vis_Titmus::Campi())
        if (c.controllo.tipo == records::VideoCampo::Altrove)
            dellaGriglia.insert(c.colonna.def.nome);
    // Sorted because a QSet has no fixed order, so a failure lists the names the same way on each
    // run.
    const auto elenco = [](QSet<QString> nomi) {
        QStringList l = nomi.values();
        l.sort();
        return l.join(u' ').toStdString();
    };
    // subtract changes the set it is called on, so both checks work on copies. The two differences
    // together prove the sets equal and name the columns missing on either side.
    EXPECT_EQ(elenco(QSet<QString>(dellaGriglia).subtract(scritte)), "") << "columns without a cell";
    EXPECT_EQ(elenco(QSet<QString>(scritte).subtract(dellaGriglia)), "") << "cells of no grid row";

    TR_Vis_Titmus r(core::tstrInsert);
    TF_GestioneTitmus f(r, 42, {}, QDate(2024, 3, 15));
    test::ControllaCampi<TR_Vis_Titmus>(f);
}

} // namespace
