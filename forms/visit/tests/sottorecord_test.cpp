/*
 * Drives the visit window's lists of sub-records (risks, protective equipment, carcinogens,
 * allergies, narcotic substances, vaccinations) through their buttons and grids. The fixture
 * stores a visit, reads it into a record and opens the window on it. A test then works either on
 * the window's own section or on a second section bound to the same lists, whose dialogs are
 * replaced by callbacks. Edits go to the lists in memory, so the tests compare the grids' text
 * with the lists and with the rows still stored. A test that fills the lists by hand must have the
 * section shown again before it reads a grid.
 */
#include "forms/registry/f_rischimultipla.h"
#include "forms/registry/tests/sudialogo.h"
#include "forms/visit/dialoghisottorecordmultipli.h"
#include "forms/visit/pagine/sezionerischiprotezioni.h"
#include "forms/visit/tests/dati_visita.h"
#include "forms/visit/tests/vocisottorecord.h"
#include "records/employee_visit/vis_allergie.h"
#include "records/employee_visit/vis_infortuni.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "tests/support/controlli.h"
#include "tests/support/personalizzazionicaricate.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <functional>

using namespace vorkan;
using namespace vorkan::forms;
using test::kVisitaMedica;
using Lista = SezioneRischiProtezioni::Lista;

namespace {

// The risks' section with its dialogs and check lists replaced: each records its
// call and does what the test tells.
class RischiConDialoghi final : public SezioneRischiProtezioni
{
public:
    using SezioneRischiProtezioni::SezioneRischiProtezioni;
    // The callbacks stand for the user's answer: true confirms, false cancels. By default they
    // confirm and leave the record or list untouched.
    std::function<bool(core::TMyRecord &, bool)> dialogo = [](core::TMyRecord &, bool) { return true; };
    std::function<bool()> sceltaRischi = [] { return true; };
    std::function<bool()> sceltaProtezioni = [] { return true; };
    // In the order of the calls. It grows until a test clears it.
    QList<Lista> dialoghiAperti;

protected:
    // The call is noted before the callback runs, so a cancelled dialog counts as opened too.
    bool DialogoSottorecord(Lista lista, core::TMyRecord &record, bool nuovo) override
    {
        dialoghiAperti << lista;
        return dialogo(record, nuovo);
    }
    // The list passed in is not handed to the callback. A test that wants the check list to change
    // rows does it through the window's lists, which this section shares.
    bool SceltaRischiMultipli(records::TRL_Vis_Rischio &) override { return sceltaRischi(); }
    bool SceltaProtezioniMultiple(records::TRL_Vis_Protezione &) override { return sceltaProtezioni(); }
};

// Gives the object name by which a list's grid is found. The carcinogens leave the switch and use
// the last return, so every path returns a name; without a default label a compiler can still
// point out a new enumerator.
QString NomeGriglia(Lista lista)
{
    switch (lista) {
    case Lista::Rischi:
        return u"ASG_Rischi"_qs;
    case Lista::Protezioni:
        return u"ASG_Protezioni"_qs;
    case Lista::Cancerogeni:
        break;
    }
    return u"ASG_Cancerogeni"_qs;
}

// Fixture that keeps the visit's record and the replaced section as members, so both last longer
// than the window, which is a local of each test.
class SottorecordVisita : public test::ProvaVisita
{
protected:
    // The rows are stored before the visit is read and the window opened, so the lists start with
    // one risk (code 7, value 3) and one protection (code 5). The tests count on exactly these:
    // the risk shows as "Radiazioni ionizzanti" with 3 in its third cell.
    std::unique_ptr<TF_Visita> ApriMedica()
    {
        m_codice = NuovaVisita(kVisitaMedica);
        t.Esegui(u"INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, VAL_RIS) VALUES (%1, 1, 7, '3');"
                 u"INSERT INTO VIS_PROTEZIONI (COD_VIS, COD_AZI, COD_PRO) VALUES (%1, 1, 5)"_qs.arg(m_codice));
        m_visita = Visita(m_codice);
        return Apri(*m_visita);
    }
    // A section with its dialogs replaced on the window's lists, shown as the window shows its own.
    RischiConDialoghi &ConDialoghi(TF_Visita &f)
    {
        // It has no parent widget, so the fixture alone owns it. Searches for its buttons and
        // grids must start from it, not from the window, which has a section of its own with the
        // same names.
        m_sezione = std::make_unique<RischiConDialoghi>(nullptr);
        m_sezione->Imposta(f.Liste(), f.Visita());
        m_sezione->Mostra();
        return *m_sezione;
    }
    // The window's own section, shown again from the lists.
    static void MostraSezione(TF_Visita &f) { f.findChild<SezioneRischiProtezioni *>()->Mostra(); }
    // The root passed in decides whose grid is read: the window gives its own section's, the
    // replaced section gives the other one.
    static QTableWidget *GrigliaDi(const QWidget &w, Lista lista)
    {
        return test::Controllo<QTableWidget>(w, NomeGriglia(lista));
    }
    static QString Griglia(const QWidget &w, Lista lista) { return test::TestiGriglia(GrigliaDi(w, lista)); }
    // ASSERT_NE returns from this helper only, so the calling test goes on after a button that is
    // not found.
    static void Clic(QWidget &w, const QString &pulsante)
    {
        auto *b = w.findChild<QToolButton *>(pulsante);
        ASSERT_NE(b, nullptr) << pulsante.toStdString();
        b->click();
    }
    // The tab is looked up by its page, so the check does not depend on the order of the tabs. A
    // hidden tab keeps its index, and a page that is not in the tab widget gives -1, which reads
    // as not visible.
    static bool PaginaRadiazioni(TF_Visita &f)
    {
        auto *pagine = test::Controllo<QTabWidget>(f, u"PageControl1"_qs);
        return pagine->isTabVisible(pagine->indexOf(test::Controllo<QWidget>(f, u"TS_RadiazioniIonizzanti"_qs)));
    }

    int m_codice = 0;
    std::unique_ptr<records::TR_Visita> m_visita;
    std::unique_ptr<RischiConDialoghi> m_sezione;
};

TEST_F(SottorecordVisita, AddChangeAndRemoveWorkOnTheListsOnlyAndClosingKeepsTheStoredRows)
{
    struct Caso {
        const char *caso;
        Lista lista;
        const char16_t *nome; // the buttons' middle part
        std::function<void(core::TMyRecord &)> nuovo, cambiato;
        QString dopoAggiunta, dopoModifica; // the grid's first cell, then the whole new row
    };
    // In the grid's text commas part the cells and semicolons the rows. Risk 8 gives "Rumore" and
    // seven empty cells; setting its value to 85 fills the third one. The casts hold because each
    // case goes with the list whose records it changes.
    const Caso casi[] = {
        {"risk", Lista::Rischi, u"Rischio",
         [](core::TMyRecord &r) { static_cast<records::TR_Vis_Rischio &>(r).SetCOD_RIS(8); },
         [](core::TMyRecord &r) { static_cast<records::TR_Vis_Rischio &>(r).SetVAL_RIS(u"85"_qs); },
         u"Rumore,,,,,,,"_qs, u"Rumore,,85,,,,,"_qs},
    };
    auto f = ApriMedica();
    RischiConDialoghi &s = ConDialoghi(*f);
    // Read before the first edit, to be compared with the table once the window is closed.
    const QStringList rischi = test::RigheVisita(&t.db(), u"VIS_RISCHI"_qs, m_codice);
    messaggi.ImpostaRisposta(core::mbSi);
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        const QString nome = QString::fromUtf16(c.nome);
        // A cancelled dialog adds nothing.
        s.dialogo = [&](core::TMyRecord &r, bool nuovo) {
            EXPECT_TRUE(nuovo);
            // A new record reaches the dialog already in the insert state, before the user has
            // confirmed anything.
            EXPECT_EQ(r.GetStato(), core::tstrInsert);
            return false;
        };
        const QString prima = Griglia(s, c.lista);
        Clic(s, u"SB_Add"_qs + nome);
        EXPECT_EQ(Griglia(s, c.lista), prima);

        s.dialogo = [&](core::TMyRecord &r, bool) {
            c.nuovo(r);
            return true;
        };
        Clic(s, u"SB_Add"_qs + nome);
        QTableWidget *g = GrigliaDi(s, c.lista);
        // The row is looked up by its text, not taken to be the last one. A missing row gives -1,
        // and the assertion below stops the test before that index is used to select a cell.
        const int riga = int(test::TestiGriglia(g).split(u';').indexOf(c.dopoAggiunta));
        ASSERT_GE(riga, 0) << test::TestiGriglia(g).toStdString();

        s.dialogo = [&](core::TMyRecord &r, bool nuovo) {
            EXPECT_FALSE(nuovo);
            // The row was added a moment ago and is not in the database, yet its record comes to
            // the dialog in the update state.
            EXPECT_EQ(r.GetStato(), core::tstrUpdate);
            c.cambiato(r);
            return true;
        };
        g->setCurrentCell(riga, 0);
        Clic(s, u"SB_Edit"_qs + nome);
        EXPECT_TRUE(test::TestiGriglia(g).split(u';').contains(c.dopoModifica)) << test::TestiGriglia(g).toStdString();

        const int righe = g->rowCount();
        // Looked up again, since the change rewrote the row and its old text no longer finds it.
        g->setCurrentCell(int(test::TestiGriglia(g).split(u';').indexOf(c.dopoModifica)), 0);
        Clic(s, u"SB_Del"_qs + nome);
        EXPECT_FALSE(test::TestiGriglia(g).split(u';').contains(c.dopoModifica));
        // With risks 7 and 8 there are two rows, so one is left: max(1, 2 - 1) = 1. The lower
        // bound allows for a grid that still has a row when its list is empty.
        EXPECT_EQ(g->rowCount(), std::max(1, righe - 1));
    }
    // A stored row goes the same way, here with the window's own section.
    GrigliaDi(*f, Lista::Protezioni)->setCurrentCell(0, 0);
    Clic(*f, u"SB_DelProtezione"_qs);
    // The list is empty from here on, while the table still has its row, as the last check of the
    // test shows.
    EXPECT_EQ(f->Liste().Protezioni().Conta(), 0);

    // Closing without saving the changes.
    messaggi.ImpostaRisposta(core::mbNo);
    test::Controllo<QToolButton>(*f, u"PSB_Annulla"_qs)->click();
    EXPECT_EQ(test::RigheVisita(&t.db(), u"VIS_RISCHI"_qs, m_codice), rischi);
    // This counts the whole table, not one visit's rows: the single row is the one ApriMedica
    // stored.
    EXPECT_EQ(t.Conta(u"VIS_PROTEZIONI"_qs), 1);
}

// Checks the look of single cells on two rows: the stored risk 7 first, then risk 8 added by hand.
TEST_F(SottorecordVisita, TheGridsAlternateTheirRowsWithTheFirstColumnBoldAndTheRiskMarksCentred)
{
    auto f = ApriMedica();
    auto r = std::make_unique<records::TR_Vis_Rischio>(core::tstrInsert, db());
    r->SetCOD_RIS(8);
    r->SetIDO_PRZ(true);
    // The record goes straight into the list, past the buttons, so the section has to be shown
    // again to draw it.
    f->Liste().Rischi().Aggiungi(std::move(r));
    MostraSezione(*f);
    const QTableWidget *g = test::Controllo<QTableWidget>(*f, u"ASG_Rischi"_qs);
    ASSERT_EQ(g->rowCount(), 2);
    struct Caso {
        int riga, colonna;
        QColor sfondo;
        bool grassetto, centrato;
    };
    // fromRgb takes the number as an opaque colour, so it can be compared with the cell's
    // background as it is.
    const QColor chiaro = QColor::fromRgb(0xF1F5FA);
    // The first row is white and the second light. Column 0 is bold, columns 6 and 7 are bold and
    // centred. Cell 0,7 belongs to the stored risk, on which the test sets no mark, so the format
    // goes with the column and not with its value.
    for (const Caso &c :
         {Caso{0, 0, Qt::white, true, false}, Caso{0, 1, Qt::white, false, false}, Caso{1, 0, chiaro, true, false},
          Caso{1, 5, chiaro, false, false}, Caso{1, 6, chiaro, true, true}, Caso{0, 7, Qt::white, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.riga << "," << c.colonna);
        const QTableWidgetItem *cella = g->item(c.riga, c.colonna);
        ASSERT_TRUE(cella);
        EXPECT_EQ(cella->background().color(), c.sfondo);
        EXPECT_EQ(cella->font().bold(), c.grassetto);
        EXPECT_EQ(cella->textAlignment() == Qt::AlignCenter, c.centrato);
    }
}

// Both lists are filled in the reverse of the order the grid shows: substance 2 goes in before
// substance 1, but BENZENE (1) must come out on top and white, FORMALDEIDE (2) below it and light.
// Colours given by the order in the list would come out swapped.
TEST_F(SottorecordVisita, AfterSortingTheCarcinogenAndProtectionRowsAlternateByTheirPlace)
{
    // The names behind the codes are stored before the window opens, so that the grids can show
    // and sort by them.
    t.Esegui(test::kVociSottorecord);
    auto f = ApriMedica();
    for (int sostanza : {2, 1}) {
        auto c = std::make_unique<records::TR_Vis_Cancerogeni>(core::tstrInsert, db());
        c->SetCOD_SOS(sostanza);
        f->Liste().Cancerogeni().Aggiungi(std::move(c));
    }
    // Takes out the protection stored by ApriMedica, which would otherwise be a third row and
    // shift the places checked below.
    f->Liste().Protezioni().Svuota();
    for (int protezione : {2, 1}) {
        auto p = std::make_unique<records::TR_Vis_Protezione>(core::tstrInsert, db());
        p->SetCOD_PRO(protezione);
        f->Liste().Protezioni().Aggiungi(std::move(p));
    }
    MostraSezione(*f);
    struct Caso {
        Lista lista;
        int riga, colonna;
        QString testo;
        QColor sfondo;
        bool grassetto;
    };
    const QColor chiaro = QColor::fromRgb(0xF1F5FA);
    for (const Caso &c : {Caso{Lista::Cancerogeni, 0, 0, u"BENZENE"_qs, Qt::white, true},
                          Caso{Lista::Cancerogeni, 0, 1, u"71-43-2"_qs, Qt::white, false},
                          Caso{Lista::Cancerogeni, 1, 0, u"FORMALDEIDE"_qs, chiaro, true},
                          Caso{Lista::Cancerogeni, 1, 6, QString(), chiaro, false},
                          Caso{Lista::Protezioni, 0, 0, u"Guanti"_qs, Qt::white, true},
                          Caso{Lista::Protezioni, 1, 0, u"Otoprotettori"_qs, chiaro, true}}) {
        SCOPED_TRACE(testing::Message() << int(c.lista) << " " << c.riga << "," << c.colonna);
        const QTableWidgetItem *cella = GrigliaDi(*f, c.lista)->item(c.riga, c.colonna);
        ASSERT_TRUE(cella);
        EXPECT_EQ(cella->text(), c.testo);
        EXPECT_EQ(cella->background().color(), c.sfondo);
        EXPECT_EQ(cella->font().bold(), c.grassetto);
    }
}

// ApriMedica stores a risk and a protection but no carcinogen. The first two grids therefore have
// a record to open, while a double click on the third ends in the change command's message and
// opens no dialog.
TEST_F(SottorecordVisita, ADoubleClickOpensTheRowsEditorOnlyInTheGridsThatHaveOne)
{
    auto f = ApriMedica();
    RischiConDialoghi &s = ConDialoghi(*f);
    struct Caso {
        Lista lista;
        bool dialogo;      // the row's record is shown in its dialog
        QString messaggio; // else what the change command tells, empty for nothing at all
    };
    const Caso casi[] = {
        {Lista::Rischi, true, {}},
        {Lista::Protezioni, true, {}},
        {Lista::Cancerogeni, false, u"Nessuna sostanza selezionata."_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(int(c.lista));
        // Dialogs and messages are both cleared for each case, because the checks below compare
        // the whole lists and not just their last entries.
        s.dialoghiAperti.clear();
        messaggi.Pulisci();
        QTableWidget *g = GrigliaDi(s, c.lista);
        g->setCurrentCell(0, 0);
        // The signal is emitted directly, so the test needs no mouse event nor the cell's place on
        // the screen.
        emit g->cellDoubleClicked(0, 0);
        EXPECT_EQ(s.dialoghiAperti, c.dialogo ? QList<Lista>{c.lista} : QList<Lista>{});
        EXPECT_EQ(messaggi.Testi(), c.messaggio.isEmpty() ? QStringList{} : QStringList{c.messaggio});
    }
}

// Asks each column's delegate for an editor without starting an edit: a null editor means that the
// cell cannot be edited. Only columns 2 and 3 may give one.
TEST_F(SottorecordVisita, TheBloodAndUrineGridOfTheWindowEditsOnlyResultAndNotes)
{
    auto f = ApriMedica();
    QTableWidget *g = test::Controllo<QTableWidget>(*f, u"ASG_Esaus"_qs);
    for (int colonna = 0; colonna < g->columnCount(); ++colonna) {
        SCOPED_TRACE(colonna);
        const QModelIndex indice = g->model()->index(0, colonna);
        // createEditor hands the widget to the caller. The pointer deletes it at the end of each
        // turn, while the viewport that is its parent still exists, and so takes it out of the
        // parent's children.
        std::unique_ptr<QWidget> editor(
            g->itemDelegateForIndex(indice)->createEditor(g->viewport(), QStyleOptionViewItem(), indice));
        EXPECT_EQ(editor != nullptr, colonna == 2 || colonna == 3);
    }
}

// Follows the check list first refused at the warning, then accepted. Risk 7 starts with value 3
// and a note, so the test can see whether they are kept or lost.
TEST_F(SottorecordVisita, TheRiskCheckListAfterTheWarningKeepsOnlyTheCodes)
{
    auto f = ApriMedica();
    ASSERT_EQ(f->Liste().Rischi().Conta(), 1);
    // The note is set before ConDialoghi shows the section, so the grid drawn there already has
    // it.
    f->Liste().Rischi().Elemento(0)->SetNOT_RIS(u"turni"_qs);
    RischiConDialoghi &s = ConDialoghi(*f);
    int scelte = 0;
    s.sceltaRischi = [&] {
        ++scelte;
        // The dialog keeps the ticked risk 7 as it was and adds 8.
        auto r = std::make_unique<records::TR_Vis_Rischio>(core::tstrInsert, db());
        r->SetCOD_VIS(m_codice);
        r->SetCOD_AZI(1);
        r->SetCOD_RIS(8);
        // A value is given to the new risk on purpose: it must be gone afterwards, which shows
        // that the section clears the values of all the rows once the dialog is confirmed, not
        // only of those that were there before.
        r->SetVAL_RIS(u"90"_qs);
        f->Liste().Rischi().Aggiungi(std::move(r));
        return true;
    };
    const QString avviso =
        u"ATTENZIONE!!! Sono già impostati dei rischi, continuando in questa modalità verrano persi tutti i valori e "
        u"le temporalità.\r\nIn questo caso è preferibile utilizzare i bottoni NUOVO, MODIFICA, CANCELLA per lavorare "
        u"su un rischio alla volta.\r\nVuoi continuare lo stesso in questa modalità multipla perderendo i dati dei "
        u"valori e delle temporaneità?"_qs;
    // With No the check list is not opened, and risk 7 keeps 3 in its third cell and "turni" in
    // its sixth.
    messaggi.ImpostaRisposta(core::mbNo);
    Clic(s, u"SB_GesRischi"_qs);
    EXPECT_EQ(messaggi.Testi(), QStringList{avviso});
    EXPECT_EQ(scelte, 0);
    EXPECT_EQ(Griglia(s, Lista::Rischi), u"Radiazioni ionizzanti,,3,,,turni,,"_qs);

    messaggi.ImpostaRisposta(core::mbSi);
    Clic(s, u"SB_GesRischi"_qs);
    EXPECT_EQ(scelte, 1);
    // The value 3, the note and the new risk's 90 have all gone; the two codes are left, shown by
    // their names.
    EXPECT_EQ(Griglia(s, Lista::Rischi), u"Radiazioni ionizzanti,,,,,,,;Rumore,,,,,,,"_qs);
    // Risk 7 was read from the database, yet it too must now be in the insert state: the rows
    // count as new ones, not as changes to stored ones.
    for (int i = 0; i < f->Liste().Rischi().Conta(); ++i)
        EXPECT_EQ(f->Liste().Rischi().Elemento(i)->GetStato(), core::tstrInsert);
}

// The dialog's controls given the values, as the user sets them, then confirmed.
void Compila(QDialog &d, const QList<std::pair<QString, QVariant>> &valori)
{
    for (const auto &[nome, valore] : valori) {
        auto *w = d.findChild<QWidget *>(nome);
        ASSERT_NE(w, nullptr) << nome.toStdString();
        // A combo box is set by the code in its item data, not by place or text: 2 in
        // MLCB_Protezione picks "Otoprotettori". A code that is not there gives index -1, which
        // selects nothing. A control that matches none of these kinds is left as it was, so a new
        // kind needs its own branch.
        if (auto *c = qobject_cast<QComboBox *>(w))
            c->setCurrentIndex(c->findData(valore.toInt()));
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            e->setText(valore.toString());
        else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
            m->setPlainText(valore.toString());
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            b->setChecked(valore.toBool());
    }
    d.findChild<QPushButton *>(u"I_Conferma"_qs)->click();
}

// Takes five lists through their real dialogs, each with an addition and then a change of the same
// row.
TEST_F(SottorecordVisita, TheExposureListsAddAndChangeThroughTheirDialogs)
{
    t.Esegui(test::kVociSottorecord);
    // ApriMedica is not used here: the visit has no sub-records, so every grid starts empty and
    // the added row is row 0.
    m_codice = NuovaVisita(kVisitaMedica);
    m_visita = Visita(m_codice);
    auto f = Apri(*m_visita);
    using Valori = QList<std::pair<QString, QVariant>>;
    struct Caso {
        const char *caso;
        QString griglia;
        QString aggiungi, modifica;
        Valori nuovo, cambiato;
        QString dopoAggiunta, dopoModifica; // the grid
    };
    // The second set of values names only the controls to change; the others must keep what the
    // first set gave. The carcinogen is added with exposure 3 ("BENZENE,71-43-2,,,3,,"), then
    // type, time unit and time are set, and the 3 is still there in
    // "BENZENE,71-43-2,Sostanza,,3,ore/giorno,4".
    const Caso casi[] = {
        {"protective equipment",
         u"ASG_Protezioni"_qs,
         u"SB_AddProtezione"_qs,
         u"SB_EditProtezione"_qs,
         {{u"MLCB_Protezione"_qs, 2}},
         {{u"MLCB_Protezione"_qs, 1}},
         u"Otoprotettori"_qs,
         u"Guanti"_qs},
        {"carcinogen",
         u"ASG_Cancerogeni"_qs,
         u"SB_AddCancerogeno"_qs,
         u"SB_EditCancerogeno"_qs,
         {{u"MLCB_Sostanza"_qs, 1}, {u"MLE_ValoreEsposizione"_qs, u"3"_qs}},
         {{u"MLCB_Tipo"_qs, 1}, {u"MLCB_UnitaMisuraTempo"_qs, 1}, {u"MLE_ValoreTempo"_qs, u"4"_qs}},
         u"BENZENE,71-43-2,,,3,,"_qs,
         u"BENZENE,71-43-2,Sostanza,,3,ore/giorno,4"_qs},
        {"allergy",
         u"ASG_Allergie"_qs,
         u"SB_AddAllergia"_qs,
         u"SB_EditAllergia"_qs,
         {{u"MLCB_Allergia"_qs, 1}, {u"MLE_Note"_qs, u"forte"_qs}},
         {{u"MLE_Note"_qs, u"lieve"_qs}},
         u"Nichel,forte"_qs,
         u"Nichel,lieve"_qs},
        {"narcotic substance",
         u"ASG_SostanzeStupefacenti"_qs,
         u"SB_AddSostStup"_qs,
         u"SB_EditSoststup"_qs,
         {{u"MLCB_Sostanza"_qs, 2}, {u"MLChB_Pregressa"_qs, true}},
         {{u"MLChB_InAtto"_qs, true}},
         u"Cocaina,Sì,No"_qs,
         u"Cocaina,Sì,Sì"_qs},
        {"vaccination",
         u"ASG_Vaccinazioni"_qs,
         u"SB_AddVaccinazione"_qs,
         u"SB_EditVaccinazione"_qs,
         {{u"MLCB_Vaccinazione"_qs, 1}, {u"MLDTE_DatVacc"_qs, u"10/03/2021"_qs}},
         {{u"MLM_Note"_qs, u"richiamo"_qs}},
         u"Antitetanica,10/03/2021,,,Sì"_qs,
         u"Antitetanica,10/03/2021,,richiamo,Sì"_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        for (const QString &pulsante : {c.aggiungi, c.modifica})
            EXPECT_TRUE(test::Visibile(f->findChild<QToolButton *>(pulsante))) << pulsante.toStdString();
        {
            // Prepared before the click, because the dialog opens and closes within it. The braces
            // end this timer before the second one starts, as both wait for the same dialog class.
            const auto timer = test::SulDialogo<DialogoConferma>([&](DialogoConferma &d) { Compila(d, c.nuovo); });
            f->findChild<QToolButton *>(c.aggiungi)->click();
        }
        QTableWidget *g = test::Controllo<QTableWidget>(*f, c.griglia);
        EXPECT_EQ(test::TestiGriglia(g), c.dopoAggiunta);
        g->setCurrentCell(0, 0);
        {
            const auto timer = test::SulDialogo<DialogoConferma>([&](DialogoConferma &d) { Compila(d, c.cambiato); });
            f->findChild<QToolButton *>(c.modifica)->click();
        }
        EXPECT_EQ(test::TestiGriglia(g), c.dopoModifica);
    }

    // The check lists make the allergies and the protective equipment again: the note goes.
    for (const QString &pulsante : {u"SB_GesAllergie"_qs, u"SB_GesProtezioni"_qs}) {
        SCOPED_TRACE(pulsante.toStdString());
        EXPECT_TRUE(test::Visibile(f->findChild<QToolButton *>(pulsante)));
        const auto timer = test::SulDialogo<TF_VisitaSceltaMultipla>([](TF_VisitaSceltaMultipla &d) {
            // Only the second entry is ticked by hand. The first, already in the list from the
            // loop above, must come ticked, or "Nichel" and "Guanti" would be missing from the
            // grids below.
            d.ChLB_Voci->item(1)->setCheckState(Qt::Checked);
            d.PSB_Salva->click();
        });
        f->findChild<QToolButton *>(pulsante)->click();
    }
    EXPECT_EQ(test::TestiGriglia(test::Controllo<QTableWidget>(*f, u"ASG_Allergie"_qs)), u"Nichel,;Pollini,"_qs);
    EXPECT_EQ(Griglia(*f, Lista::Protezioni), u"Guanti;Otoprotettori"_qs);
    // Nothing is written before the visit is saved.
    for (const QString &tabella :
         {u"VIS_PROTEZIONI"_qs, u"VIS_CANCEROGENI"_qs, u"VIS_ALLERGIE"_qs, u"VIS_SOST_STUP"_qs, u"VIS_VACCINAZIONI"_qs})
        EXPECT_TRUE(test::RigheVisita(&t.db(), tabella, m_codice).isEmpty()) << tabella.toStdString();
}

// The window's own section: the ionising-radiation page follows the risks its buttons change.
TEST_F(SottorecordVisita, TheRadiationPageFollowsTheRisksTheButtonsChange)
{
    auto f = ApriMedica();
    // A precondition: the visit starts with risk 7, so the page is there to be hidden.
    ASSERT_TRUE(PaginaRadiazioni(*f));
    messaggi.ImpostaRisposta(core::mbSi);
    GrigliaDi(*f, Lista::Rischi)->setCurrentCell(0, 0);
    Clic(*f, u"SB_DelRischio"_qs);
    // The page and its module flag follow at once, with no save in between.
    EXPECT_FALSE(PaginaRadiazioni(*f));
    EXPECT_FALSE(f->Moduli().radiazioniIonizzanti);
    EXPECT_TRUE(f->Modificata());

    // Ticked again in the check list (no warning: the grid is empty).
    messaggi.Pulisci();
    {
        const auto timer = test::SulDialogo<TF_RischiMultipla>([](TF_RischiMultipla &d) {
            // The risk is found by the code in its item data, so the order of the entries does not
            // matter.
            for (int i = 0; i < d.ChLB_Rischi->count(); ++i)
                if (d.ChLB_Rischi->item(i)->data(Qt::UserRole).toInt() == 7)
                    d.ChLB_Rischi->item(i)->setCheckState(Qt::Checked);
            d.PSB_Salva->click();
        });
        Clic(*f, u"SB_GesRischi"_qs);
    }
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u' ').toStdString();
    // The row comes back without its value 3: it is a new one, not the deleted one restored.
    EXPECT_EQ(Griglia(*f, Lista::Rischi), u"Radiazioni ionizzanti,,,,,,,"_qs);
    EXPECT_TRUE(PaginaRadiazioni(*f));
    EXPECT_TRUE(f->Moduli().radiazioniIonizzanti);
}

// The replaced dialogs confirm without changing anything, and that alone must count as a change.
TEST_F(SottorecordVisita, EveryChangeIsToldAndOnlyTheRisksTellTheRisksChanged)
{
    auto f = ApriMedica();
    RischiConDialoghi &s = ConDialoghi(*f);
    // The spies are attached after the section has been shown, so nothing emitted while it was
    // drawn is counted.
    QSignalSpy modificata(&s, &SezioneRischiProtezioni::Modificata);
    QSignalSpy rischi(&s, &SezioneRischiProtezioni::RischiModificati);
    struct Passo {
        const char *passo;
        QString pulsante;
        int modificata, rischi; // the counts after it
    };
    messaggi.ImpostaRisposta(core::mbSi);
    // The counts add up over the steps, so their order matters. Each step adds one to the first
    // count; the second stays at 0 through the first three steps and reaches 2 with the two that
    // touch the risks.
    for (const Passo &p : {Passo{"a protection added", u"SB_AddProtezione"_qs, 1, 0},
                           Passo{"the equipment's check list", u"SB_GesProtezioni"_qs, 2, 0},
                           Passo{"a carcinogen added", u"SB_AddCancerogeno"_qs, 3, 0},
                           Passo{"a risk changed", u"SB_EditRischio"_qs, 4, 1},
                           Passo{"the risks' check list", u"SB_GesRischi"_qs, 5, 2}}) {
        SCOPED_TRACE(p.passo);
        // Selected again before each click, because the change command needs a current row and the
        // step before may have redrawn the grid. The selection must not count as a change itself.
        GrigliaDi(s, Lista::Rischi)->setCurrentCell(0, 0);
        Clic(s, p.pulsante);
        EXPECT_EQ(modificata.count(), p.modificata);
        EXPECT_EQ(rischi.count(), p.rischi);
    }
}

} // namespace
