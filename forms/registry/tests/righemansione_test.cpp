/*
 * Runs the list windows and the edit dialogs for a job role's exams, risks and vaccines, and
 * compares what they show and what they store as joined text. A case loads a window, sets its
 * widgets through small helpers, confirms, and then queries the tables again, so that the stored
 * rows are checked apart from the widgets. Messages pile up in one shared recorder, which is why
 * it is cleared before a step whose messages are counted. The delete scenario is written once and
 * run for the three kinds from a table of cases.
 */
#include "core/base/interruttori.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/tests/guidaseleziona.h"
#include "forms/registry/f_mansione_esami_scadenze_singolo.h"
#include "forms/registry/f_mansioni_esami_scadenze_lista.h"
#include "forms/registry/f_mansioni_rischi_lista.h"
#include "forms/registry/f_mansioni_rischi_singolo.h"
#include "forms/registry/f_mansioni_vaccinazioni_lista.h"
#include "forms/registry/f_mansioni_vaccinazioni_singolo.h"
#include "forms/registry/tests/reparto_dati.h"
#include "forms/registry/tests/sudialogo.h"
#include "tests/support/controllolayout.h"
#include "tests/support/interruttoridiprova.h"

#include <QAbstractItemDelegate>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace vorkan;
using namespace vorkan::forms;
using test::Scegli;
using test::Spunta;
using test::TestiElenco;
using test::TestiGriglia;
using test::TestiSpuntati;

namespace {

// Beside the department data: job role 3 has the vaccine T too, so that each kind lists
// two job roles.
const QString kDatiRighe = u"INSERT INTO MANSIONI_VACCINAZIONI (COD_MAN, COD_VAC, TIP_OBB) VALUES (3, 'T', 'O');"_qs;

// Starting rows that the expected texts rely on: SALDATORE (1) has exams 100 and 101, risks 5 and
// 7 and vaccine B; MAGAZZINIERE (3) has exam 103, risk 6 and vaccine T; AUTISTA (4) has none of
// the three kinds. Changing this data changes nearly every expected string below.
class RigheMansione : public test::ProvaReparto
{
protected:
    // The base class is constructed first, so its database can already take the extra row, and the
    // row is there before a test body loads a window.
    RigheMansione() { t.Esegui(kDatiRighe); }

    // Sorted by exam code, so the text does not depend on the order of saving. Job role 1 gives
    // "100,2,P;101,5,R"; an empty visit kind leaves a trailing comma, as in "103,2,".
    QString Esami(int mansione)
    {
        return Tabella(
            u"SELECT COD_ESA, COD_SCA, TIP_VIM FROM MANSIONI_ESAMI_SCADENZE WHERE COD_MAN = %1 ORDER BY 1"_qs.arg(
                mansione));
    }
    QString Rischi(int mansione)
    {
        return Tabella(u"SELECT COD_RIS FROM MANSIONI_RISCHI WHERE COD_MAN = %1 ORDER BY 1"_qs.arg(mansione));
    }
    // Vaccine codes are letters and sort as such: F entered before C still reads "C,C;F,O".
    QString Vaccini(int mansione)
    {
        return Tabella(
            u"SELECT COD_VAC, TIP_OBB FROM MANSIONI_VACCINAZIONI WHERE COD_MAN = %1 ORDER BY 1"_qs.arg(mansione));
    }
    // The job role's rows of the three kinds.
    QString Protocollo(int mansione) { return Esami(mansione) + u'|' + Rischi(mansione) + u'|' + Vaccini(mansione); }

    // Picks the item of the cell's drop-down, as the user does.
    static void ScegliCella(QTableWidget *g, int riga, int colonna, const QString &testo)
    {
        // A grid cell has no item until one is set, and editItem needs an item to open the editor
        // on.
        if (!g->item(riga, colonna))
            g->setItem(riga, colonna, new QTableWidgetItem);
        g->setCurrentCell(riga, colonna);
        g->editItem(g->item(riga, colonna));
        auto *editor = qobject_cast<QComboBox *>(g->indexWidget(g->model()->index(riga, colonna)));
        // ASSERT leaves only this helper, not the test that called it; the caller goes on with the
        // cell unchanged.
        ASSERT_NE(editor, nullptr);
        const int i = editor->findText(testo);
        // findText gives -1 for a missing name, and selecting -1 would quietly clear the choice.
        // An empty text is a valid request, since the drop-downs have an empty entry at index 0.
        ASSERT_GE(i, 0) << testo.toStdString();
        editor->setCurrentIndex(i);
        // Changing the combo box alone does not reach the grid. The delegate's commitData makes
        // the view copy the choice into the cell, and it must come before closeEditor, which takes
        // the editor away. The signals go through the column's own delegate because that is the
        // one that made the editor.
        emit g->itemDelegateForColumn(colonna)->commitData(editor);
        emit g->itemDelegateForColumn(colonna)->closeEditor(editor);
    }
    static void Aggiungi(TF_Mansione_Esami_Scadenze_Singolo &d, const QString &esame, const QString &periodicita,
                         const QString &tipo)
    {
        Spunta(d.ChLB_Esami, {esame});
        Spunta(d.ChLB_Periodicita, {periodicita});
        // An empty tipo means that no visit kind is chosen, which is index -1 and not an entry of
        // the list.
        d.MLCB_VisMed->setCurrentIndex(tipo.isEmpty() ? -1 : d.MLCB_VisMed->findText(tipo));
        d.SB_AddManEsaSca->click();
    }
};

TEST_F(RigheMansione, ExamListShowsTheJobRolesWithExamsAndTheirRows)
{
    // A job role whose entry is gone shows its code.
    t.Esegui(u"INSERT INTO MANSIONI_ESAMI_SCADENZE (COD_MAN, COD_ESA, COD_SCA, TIP_VIM) VALUES (9, 103, 1, 'P');"_qs);
    TF_Mansioni_Esami_Scadenze_Lista f;
    ASSERT_TRUE(f.Carica());
    EXPECT_EQ(f.windowTitle(), u"Mansioni --> Prog. Sorv. Sanitaria"_qs);
    // The order follows the codes 1, 3 and 9, not the names.
    EXPECT_EQ(TestiElenco(f.LB_Mansioni), (QStringList{u"SALDATORE"_qs, u"MAGAZZINIERE"_qs, u"9"_qs}));
    // Loading selects the first job role by itself, so its rows are in the grid without a click.
    EXPECT_EQ(f.MansioneSelezionata(), 1);
    // VISITA MEDICA is stored with P but shows "-": this exam displays no visit kind, whatever its
    // row holds.
    EXPECT_EQ(TestiGriglia(f.ASG_PrgSrvSan), u"VISITA MEDICA,BIENNALE,-;AUDIOMETRIA,A CHIAMATA,Periodica"_qs);
    Scegli(f.LB_Mansioni, u"MAGAZZINIERE"_qs);
    EXPECT_EQ(TestiGriglia(f.ASG_PrgSrvSan), u"ECG,ANNUALE,Straordinaria"_qs);
    t.Esegui(u"UPDATE MANSIONI_ESAMI_SCADENZE SET TIP_VIM = '' WHERE COD_MAN = 3 AND COD_ESA = 103;"_qs);
    // The row was changed behind the window while MAGAZZINIERE was selected. Going to another
    // entry and back makes a real selection change, which proves that the rows are read again and
    // not kept from the first time.
    Scegli(f.LB_Mansioni, u"9"_qs);
    Scegli(f.LB_Mansioni, u"MAGAZZINIERE"_qs);
    EXPECT_EQ(TestiGriglia(f.ASG_PrgSrvSan), u"ECG,ANNUALE,Tutte"_qs);
}

// The three lists by kind: how each is made, what its pane shows, its question, the pane
// of SALDATORE and the rows of job roles 1 and 3 once the kind is deleted for both.
struct CasoCancella {
    // Becomes the last part of the test's name, so it may hold letters and digits only.
    const char *nome;
    // A factory and not a window, because the window has to be created inside the test, once the
    // fixture has prepared the data.
    std::function<std::unique_ptr<ListaRigheMansione>()> crea;
    // Receives the base type and casts it down without a check, so each entry must name the same
    // window class that its crea makes.
    std::function<QString(ListaRigheMansione &)> righe;
    QString domanda;
    QString righeSaldatore;
    // In the form of Protocollo, exams|risks|vaccines. The deleted kind leaves its place empty:
    // job role 1 without exams reads "|5;7|B,R", without risks "100,2,P;101,5,R||B,R".
    QString rimaste1, rimaste3;
};

const CasoCancella &Caso(int i)
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid for both the tests and the name generator.
    static const CasoCancella casi[] = {
        {"Esami", [] { return std::make_unique<TF_Mansioni_Esami_Scadenze_Lista>(); },
         [](ListaRigheMansione &f) {
             return TestiGriglia(static_cast<TF_Mansioni_Esami_Scadenze_Lista &>(f).ASG_PrgSrvSan);
         },
         u"Sei sicuro di voler cancellare l'assocazione Mansioni - Esami Scadenze selezionata?"_qs,
         u"VISITA MEDICA,BIENNALE,-;AUDIOMETRIA,A CHIAMATA,Periodica"_qs, u"|5;7|B,R"_qs, u"|6|T,O"_qs},
        {"Rischi", [] { return std::make_unique<TF_Mansioni_Rischi_Lista>(); },
         [](ListaRigheMansione &f) {
             return TestiElenco(static_cast<TF_Mansioni_Rischi_Lista &>(f).LB_Rischi).join(u';');
         },
         u"Sei sicuro di voler cancellare l'assocazione Mansioni - Rischi selezionata?"_qs,
         u"RUMORE;VIBRAZIONI MANO BRACCIO"_qs, u"100,2,P;101,5,R||B,R"_qs, u"103,1,S||T,O"_qs},
        {"Vaccinazioni", [] { return std::make_unique<TF_Mansioni_Vaccinazioni_Lista>(); },
         [](ListaRigheMansione &f) {
             return TestiElenco(static_cast<TF_Mansioni_Vaccinazioni_Lista &>(f).LB_Vaccinazioni).join(u';');
         },
         u"Sei sicuro di voler cancellare l'assocazione Mansioni - Vaccinazioni selezionata?"_qs,
         u"AntiEpatite B (Raccomandata)"_qs, u"100,2,P;101,5,R|5;7|"_qs, u"103,1,S|6|"_qs},
    };
    // The index is not checked; it has to stay within the range given to INSTANTIATE_TEST_SUITE_P.
    return casi[i];
}

class CancellaRighe : public RigheMansione, public ::testing::WithParamInterface<int>
{ };

// Each list deletes its own kind only, after asking; the job role before the deleted one is
// selected, none when it was the first.
TEST_P(CancellaRighe, AsksAndSelectsTheJobRoleBefore)
{
    const CasoCancella &caso = Caso(GetParam());
    auto f = caso.crea();
    ASSERT_TRUE(f->Carica());
    ASSERT_EQ(TestiElenco(f->LB_Mansioni), (QStringList{u"SALDATORE"_qs, u"MAGAZZINIERE"_qs}));
    // "No" keeps everything.
    Scegli(f->LB_Mansioni, u"MAGAZZINIERE"_qs);
    messaggi.ImpostaRisposta(core::mbNo);
    f->I_CancellaClick();
    // A single message means that the question was asked and that no "done" message followed the
    // refusal.
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi()[0].testo, caso.domanda);
    EXPECT_EQ(messaggi.Messaggi()[0].pulsanti, (QList<int>{core::mbNo, core::mbSi}));
    EXPECT_EQ(f->LB_Mansioni->count(), 2);

    // The answer outlives Pulisci, which clears the recorded messages only, and it also serves the
    // two later deletes in this test.
    messaggi.ImpostaRisposta(core::mbSi);
    messaggi.Pulisci();
    f->I_CancellaClick();
    // The question is recorded before it, so the outcome is the last message.
    EXPECT_EQ(messaggi.Testi().last(), u"Cancellazione effettuata."_qs);
    EXPECT_EQ(TestiElenco(f->LB_Mansioni), QStringList{u"SALDATORE"_qs});
    EXPECT_EQ(f->MansioneSelezionata(), 1);
    EXPECT_EQ(caso.righe(*f), caso.righeSaldatore);
    // Read from the tables: the other two kinds of job role 3 must still be there.
    EXPECT_EQ(Protocollo(3), caso.rimaste3);

    // The first job role: none is selected and no rows show.
    f->I_CancellaClick();
    EXPECT_EQ(f->LB_Mansioni->count(), 0);
    EXPECT_EQ(f->LB_Mansioni->currentItem(), nullptr);
    // 0 stands for no job role selected, so it cannot be a real code here.
    EXPECT_EQ(f->MansioneSelezionata(), 0);
    EXPECT_EQ(caso.righe(*f), QString());
    EXPECT_EQ(Protocollo(1), caso.rimaste1);
    // Without a selection nothing happens after the question.
    messaggi.Pulisci();
    f->I_CancellaClick();
    EXPECT_EQ(messaggi.Messaggi().size(), 1);
}

// Range leaves out its upper end, giving 0, 1 and 2, one for each entry of the table. A new entry
// needs the end raised, or it is never run.
INSTANTIATE_TEST_SUITE_P(Liste, CancellaRighe, ::testing::Range(0, 3),
                         [](const ::testing::TestParamInfo<int> &i) { return std::string(Caso(i.param).nome); });

TEST_F(RigheMansione, NewAndEditGoThroughTheDialogAndShowItsJobRole)
{
    TF_Mansioni_Rischi_Lista f;
    ASSERT_TRUE(f.Carica());
    // Counts the dialogs that really opened, which is the only sign that the last edit command
    // opened none.
    int aperti = 0;
    // Runs a command of the list with an action waiting for its dialog. The command is passed as a
    // member pointer so that new and edit share this code. The timer has to live through the call,
    // as the dialog appears and closes inside it; azione can be captured by reference because the
    // timer is gone before this function returns.
    const auto conDialogo = [&](const std::function<void(TF_Mansioni_Rischi_Singolo &)> &azione,
                                void (ListaRigheMansione::*comando)()) {
        const auto timer = test::SulDialogo<TF_Mansioni_Rischi_Singolo>([&](TF_Mansioni_Rischi_Singolo &d) {
            ++aperti;
            azione(d);
        });
        (f.*comando)();
    };
    // Cancelled: the list is read again, nothing selected.
    conDialogo(
        [](TF_Mansioni_Rischi_Singolo &d) {
            // A new association leaves the job role free to choose; the dialogs opened for a given
            // job role lock it.
            EXPECT_TRUE(d.MLCB_Mansione->isEnabled());
            d.reject();
        },
        &ListaRigheMansione::I_NuovoClick);
    EXPECT_EQ(f.MansioneSelezionata(), 0);
    // Saved for AUTISTA: it joins the list, selected with its rows.
    conDialogo(
        [](TF_Mansioni_Rischi_Singolo &d) {
            Scegli(d.MLCB_Mansione, u"AUTISTA"_qs);
            Spunta(d.ChLB_Rischi, {u"VIBRAZIONI MANO BRACCIO"_qs});
            d.I_Conferma->click();
        },
        &ListaRigheMansione::I_NuovoClick);
    EXPECT_EQ(TestiElenco(f.LB_Mansioni), (QStringList{u"SALDATORE"_qs, u"MAGAZZINIERE"_qs, u"AUTISTA"_qs}));
    // The selection moves to the job role saved in the dialog, although nothing was selected when
    // the command started.
    EXPECT_EQ(f.MansioneSelezionata(), 4);
    EXPECT_EQ(TestiElenco(f.LB_Rischi), QStringList{u"VIBRAZIONI MANO BRACCIO"_qs});
    // Edit opens on the selected job role with its rows ticked, and shows them again.
    Scegli(f.LB_Mansioni, u"MAGAZZINIERE"_qs);
    conDialogo(
        [](TF_Mansioni_Rischi_Singolo &d) {
            EXPECT_EQ(d.MLCB_Mansione->currentText(), u"MAGAZZINIERE"_qs);
            EXPECT_EQ(TestiSpuntati(d.ChLB_Rischi), QStringList{u"POLVERI"_qs});
            Spunta(d.ChLB_Rischi, {u"POLVERI"_qs, u"VIBRAZIONI MANO BRACCIO"_qs});
            d.I_Conferma->click();
        },
        &ListaRigheMansione::I_ModificaClick);
    // The table is checked as well as the pane, since the pane alone would not prove that risk 7
    // was stored beside 6.
    EXPECT_EQ(Rischi(3), u"6;7"_qs);
    EXPECT_EQ(TestiElenco(f.LB_Rischi), (QStringList{u"POLVERI"_qs, u"VIBRAZIONI MANO BRACCIO"_qs}));
    // Without a job role selected edit opens nothing.
    f.LB_Mansioni->setCurrentItem(nullptr);
    // The reject would close a dialog if one appeared, so that a failure shows in the count
    // instead of leaving the dialog open. The three counted are the cancelled one, the one for
    // AUTISTA and the edit.
    conDialogo([](TF_Mansioni_Rischi_Singolo &d) { d.reject(); }, &ListaRigheMansione::I_ModificaClick);
    EXPECT_EQ(aperti, 3);
}

TEST_F(RigheMansione, NewExamAssociationKeepsTheRowsAndSkipsAnExamHeld)
{
    // 0 opens the dialog for a new association, with no job role given.
    TF_Mansione_Esami_Scadenze_Singolo d(0);
    ASSERT_TRUE(d.Carica());
    EXPECT_TRUE(d.MLCB_Mansione->isEnabled());
    // The exams are listed only once a job role is chosen.
    EXPECT_EQ(d.ChLB_Esami->count(), 0);
    EXPECT_EQ(d.MLCB_VisMed->count(), 4);
    // One row of three empty cells: the grid starts with a blank row rather than with none.
    EXPECT_EQ(TestiGriglia(d.ASG_PrgSrvSan), u",,"_qs);

    // No job role, exam or periodicity: nothing is added.
    d.SB_AddManEsaSca->click();
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi()[0].testo,
              u"Selezionare 1 voce per Mansioni, 1 voce per Esami, 1 voce per Scadenze."_qs);
    EXPECT_EQ(messaggi.Messaggi()[0].tipo, core::TipoMessaggio::Errore);

    Scegli(d.MLCB_Mansione, u"SALDATORE"_qs);
    EXPECT_TRUE(TestiElenco(d.ChLB_Esami).contains(u"ECG"_qs));
    // SALDATORE already has exams 100 and 101, but a new association neither ticks them nor puts
    // them in the grid.
    EXPECT_TRUE(TestiSpuntati(d.ChLB_Esami).isEmpty());
    Aggiungi(d, u"VISITA MEDICA"_qs, u"ANNUALE"_qs, u"Straordinaria"_qs);
    Aggiungi(d, u"ECG"_qs, u"BIENNALE"_qs, u"Periodica"_qs);
    // The first addition fills the blank row and the second appends one. Straordinaria is dropped
    // for VISITA MEDICA, which shows "-".
    EXPECT_EQ(TestiGriglia(d.ASG_PrgSrvSan), u"VISITA MEDICA,ANNUALE,-;ECG,BIENNALE,Periodica"_qs);
    messaggi.Pulisci();
    d.I_ConfermaClick();
    ASSERT_EQ(d.result(), QDialog::Accepted) << messaggi.Testi().join(u'\n').toStdString();
    // Skipping the exam already held is silent: the user gets no message about it.
    EXPECT_TRUE(messaggi.Messaggi().isEmpty());
    EXPECT_EQ(d.Mansione(), 1);
    // The held VISITA MEDICA keeps its periodicity and visit kind.
    EXPECT_EQ(Esami(1), u"100,2,P;101,5,R;103,2,R"_qs);
    // From field 1 to the end, that is risks and vaccines, which saving exams must leave alone.
    EXPECT_EQ(Protocollo(1).section(u'|', 1), u"5;7|B,R"_qs);
}

TEST_F(RigheMansione, ExamRowsTakeTheirVisitKindOneTickEach)
{
    TF_Mansione_Esami_Scadenze_Singolo d(0);
    ASSERT_TRUE(d.Carica());
    Scegli(d.MLCB_Mansione, u"AUTISTA"_qs);

    // A second tick unticks the first, in both lists.
    Spunta(d.ChLB_Esami, {u"ECG"_qs});
    // Ticked on the item itself, so it is the dialog that has to take the tick off ECG.
    d.ChLB_Esami->findItems(u"SPIROMETRIA"_qs, Qt::MatchExactly).front()->setCheckState(Qt::Checked);
    EXPECT_EQ(TestiSpuntati(d.ChLB_Esami), QStringList{u"SPIROMETRIA"_qs});
    Spunta(d.ChLB_Periodicita, {u"ANNUALE"_qs});
    d.ChLB_Periodicita->findItems(u"BIENNALE"_qs, Qt::MatchExactly).front()->setCheckState(Qt::Checked);
    EXPECT_EQ(TestiSpuntati(d.ChLB_Periodicita), QStringList{u"BIENNALE"_qs});

    // The medical visit takes no visit kind whatever is chosen; no choice is every kind.
    Aggiungi(d, u"VISITA MEDICA"_qs, u"ANNUALE"_qs, u"Preventiva"_qs);
    EXPECT_TRUE(TestiSpuntati(d.ChLB_Esami).isEmpty());
    EXPECT_TRUE(TestiSpuntati(d.ChLB_Periodicita).isEmpty());
    // Adding resets both lists and the visit kind, so the next addition starts with nothing
    // carried over.
    EXPECT_EQ(d.MLCB_VisMed->currentIndex(), -1);
    Aggiungi(d, u"ECG"_qs, u"BIENNALE"_qs, QString());
    Aggiungi(d, u"AUDIOMETRIA"_qs, u"A CHIAMATA"_qs, u"Preventiva"_qs);
    // The same exam again: the first row's stays.
    Aggiungi(d, u"ECG"_qs, u"ANNUALE"_qs, u"Straordinaria"_qs);
    // The grid accepts ECG twice; duplicates are dropped when saving, not when adding.
    EXPECT_EQ(
        TestiGriglia(d.ASG_PrgSrvSan),
        u"VISITA MEDICA,ANNUALE,-;ECG,BIENNALE,Tutte;AUDIOMETRIA,A CHIAMATA,Preventiva;ECG,ANNUALE,Straordinaria"_qs);
    // "<< Elimina" takes the selected row away.
    d.ASG_PrgSrvSan->selectRow(2);
    // Index 2 is AUDIOMETRIA, which must therefore be missing from the stored rows.
    d.SB_DelManEsaSca->click();
    EXPECT_EQ(d.ASG_PrgSrvSan->rowCount(), 3);
    d.I_ConfermaClick();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    // ECG keeps periodicity 2 of its first row, and the later ANNUALE is ignored. Both "Tutte" and
    // the "-" of a newly added medical visit are stored as an empty visit kind.
    EXPECT_EQ(Esami(4), u"100,1,;103,2,"_qs);
}

// Confirming with the empty row alone writes nothing: a new association adds no row, a
// job role passed in is left without exams.
TEST_F(RigheMansione, OnlyTheEmptyRowWritesNothing)
{
    {
        TF_Mansione_Esami_Scadenze_Singolo d(0);
        ASSERT_TRUE(d.Carica());
        Scegli(d.MLCB_Mansione, u"SALDATORE"_qs);
        d.I_ConfermaClick();
        ASSERT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(Esami(1), u"100,2,P;101,5,R"_qs);
    }
    // With a job role given, the grid is filled with its stored exams and becomes the whole new
    // set on saving. With 0 it only adds to what is there, which is why the same blank grid gives
    // two different results in this test.
    TF_Mansione_Esami_Scadenze_Singolo d(1);
    ASSERT_TRUE(d.Carica());
    EXPECT_FALSE(d.MLCB_Mansione->isEnabled());
    EXPECT_EQ(d.MLCB_Mansione->currentText(), u"SALDATORE"_qs);
    EXPECT_TRUE(TestiSpuntati(d.ChLB_Esami).isEmpty());
    EXPECT_EQ(TestiGriglia(d.ASG_PrgSrvSan), u"VISITA MEDICA,BIENNALE,-;AUDIOMETRIA,A CHIAMATA,Periodica"_qs);
    // Row 0 is removed twice because the second row moves up into its place after the first
    // removal.
    d.ASG_PrgSrvSan->selectRow(0);
    d.SB_DelManEsaSca->click();
    d.ASG_PrgSrvSan->selectRow(0);
    d.SB_DelManEsaSca->click();
    // The last row is emptied, not removed.
    EXPECT_EQ(TestiGriglia(d.ASG_PrgSrvSan), u",,"_qs);
    d.I_ConfermaClick();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.Mansione(), 1);
    // Only the exams are gone; an empty grid is accepted here as a request to delete them.
    EXPECT_EQ(Protocollo(1), u"|5;7|B,R"_qs);
}

TEST_F(RigheMansione, AFailedSaveUndoesTheWholeAndKeepsTheDialogOpen)
{
    // The trigger refuses exam 103 alone, so the save fails partway through rather than at its
    // start. SET TERM changes the end mark of a statement, because the trigger's body contains
    // semicolons of its own.
    EseguiSuModulo(uR"SQL(
CREATE EXCEPTION ESAME_VIETATO 'esame vietato';
SET TERM ^ ;
CREATE TRIGGER MES_VIETA FOR MANSIONI_ESAMI_SCADENZE BEFORE INSERT AS
BEGIN
  IF (NEW.COD_ESA = 103) THEN EXCEPTION ESAME_VIETATO;
END^
SET TERM ; ^
)SQL"_qs);
    TF_Mansione_Esami_Scadenze_Singolo d(1);
    ASSERT_TRUE(d.Carica());
    // SPIROMETRIA, exam 102, is entered ahead of the refused ECG, so a save that was only partly
    // undone could leave it in the table.
    Aggiungi(d, u"SPIROMETRIA"_qs, u"ANNUALE"_qs, QString());
    Aggiungi(d, u"ECG"_qs, u"ANNUALE"_qs, QString());
    d.I_ConfermaClick();
    EXPECT_NE(d.result(), QDialog::Accepted);
    ASSERT_FALSE(messaggi.Messaggi().isEmpty());
    EXPECT_EQ(messaggi.Messaggi().last().testo, u"Errore durante la memorizzazione dei dati."_qs);
    // The short message is for the user; the text of the database exception has to reach the
    // details.
    EXPECT_TRUE(messaggi.Messaggi().last().dettagli.contains(u"esame vietato"_qs))
        << messaggi.Messaggi().last().dettagli.toStdString();
    // The delete of the stored rows went back with the refused insert.
    EXPECT_EQ(Esami(1), u"100,2,P;101,5,R"_qs);
    // With the trigger gone the same dialog is confirmed again without entering anything, which
    // shows that the grid kept its rows through the failure.
    EseguiSuModulo(u"DROP TRIGGER MES_VIETA;"_qs);
    d.I_ConfermaClick();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    // The rows are deleted and written anew, yet exam 100 still has its P: the stored visit kind
    // survives although the grid shows "-" for it.
    EXPECT_EQ(Esami(1), u"100,2,P;101,5,R;102,1,;103,1,"_qs);
}

TEST_F(RigheMansione, RiskDialogChecksAndAddsToOrRewritesTheRisks)
{
    TF_Mansioni_Rischi_Singolo nuovo(0);
    ASSERT_TRUE(nuovo.Carica());
    // As with the exams, the list stays empty until a job role is chosen.
    EXPECT_EQ(nuovo.ChLB_Rischi->count(), 0);
    nuovo.I_ConfermaClick();
    // The checks do not stop at the first failure: the missing fields are gathered in one message,
    // a line for each.
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Mansione non impostata.\r\nRischi non impostati.\r\n"_qs});
    EXPECT_NE(nuovo.result(), QDialog::Accepted);
    Scegli(nuovo.MLCB_Mansione, u"SALDATORE"_qs);
    EXPECT_EQ(TestiElenco(nuovo.ChLB_Rischi),
              (QStringList{u"POLVERI"_qs, u"RUMORE"_qs, u"VIBRAZIONI MANO BRACCIO"_qs}));
    // Risks 5 and 7 are held but not ticked, because a new association adds to the stored risks
    // and does not show them.
    EXPECT_TRUE(TestiSpuntati(nuovo.ChLB_Rischi).isEmpty());
    messaggi.Pulisci();
    nuovo.I_ConfermaClick();
    // Unlike the exam and vaccine grids, a selection of no risks is refused.
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Rischi non impostati.\r\n"_qs});
    // RUMORE is held already: skipped; POLVERI joins.
    Spunta(nuovo.ChLB_Rischi, {u"RUMORE"_qs, u"POLVERI"_qs});
    nuovo.I_ConfermaClick();
    ASSERT_EQ(nuovo.result(), QDialog::Accepted);
    // The union of the held 5 and 7 with the ticked 5 and 6, with 5 stored once.
    EXPECT_EQ(Rischi(1), u"5;6;7"_qs);

    // A held risk made invisible since shows ticked; the ticks replace the rows.
    t.Esegui(u"INSERT INTO MANSIONI_RISCHI (COD_MAN, COD_RIS) VALUES (3, 8);"_qs);
    // Given a job role, the dialog ticks what is stored, and the ticks become the whole new set.
    TF_Mansioni_Rischi_Singolo d(3);
    ASSERT_TRUE(d.Carica());
    EXPECT_FALSE(d.MLCB_Mansione->isEnabled());
    // CHIMICO, risk 8, is not in the list offered to SALDATORE above. It appears here because this
    // job role holds it; left out, it would be lost on saving.
    EXPECT_EQ(TestiSpuntati(d.ChLB_Rischi), (QStringList{u"POLVERI"_qs, u"CHIMICO"_qs}));
    d.ChLB_Rischi->findItems(u"POLVERI"_qs, Qt::MatchExactly).front()->setCheckState(Qt::Unchecked);
    d.ChLB_Rischi->findItems(u"VIBRAZIONI MANO BRACCIO"_qs, Qt::MatchExactly).front()->setCheckState(Qt::Checked);
    d.I_ConfermaClick();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    // 6 was unticked, 7 was ticked and 8 was not touched.
    EXPECT_EQ(Rischi(3), u"7;8"_qs);
}

TEST_F(RigheMansione, VaccinationGridIsEditedThroughItsDropDowns)
{
    TF_Mansioni_Vaccinazioni_Singolo d(0);
    ASSERT_TRUE(d.Carica());
    // Shown for real, because the cells are edited in place and the Tab key is sent to the grid.
    d.show();
    QTableWidget *g = d.ASG_Vaccinazioni;
    EXPECT_EQ(TestiGriglia(g), u","_qs);
    // An empty row is ignored; no job role is not.
    d.I_ConfermaClick();
    // Only the job role is missing: the blank row brings no complaint about vaccines.
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Mansione non impostata.\r\n"_qs});
    Scegli(d.MLCB_Mansione, u"AUTISTA"_qs);

    // The editors offer the empty entry and the names in code order.
    g->setItem(0, 0, new QTableWidgetItem);
    g->editItem(g->item(0, 0));
    // The open editor is the widget the view holds for that cell, which is how the test gets hold
    // of it.
    auto *editor = qobject_cast<QComboBox *>(g->indexWidget(g->model()->index(0, 0)));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->objectName(), u"EditorVaccinazione"_qs);
    // Ten vaccines and the empty entry, which is what lets a user clear a cell again.
    ASSERT_EQ(editor->count(), 11);
    EXPECT_EQ(editor->itemText(0), QString());
    EXPECT_EQ(editor->itemText(1), u"Antitetanica"_qs);
    EXPECT_EQ(editor->itemText(10), u"AntiCOVID-19"_qs);
    // Closed without commitData, so the cell stays as it was and the next step can open a fresh
    // editor.
    emit g->itemDelegateForColumn(0)->closeEditor(editor);

    // A name without its obligation.
    ScegliCella(g, 0, 0, u"AntiTifica"_qs);
    messaggi.Pulisci();
    d.I_ConfermaClick();
    // A half-filled row is an error, while a wholly empty one is ignored.
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Vaccinazioni non impostate.\r\n"_qs});
    ScegliCella(g, 0, 1, u"Obbligatoria"_qs);

    // Tab past the last cell appends a row and goes on to its first cell.
    g->setCurrentCell(0, 1);
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Tab);
    EXPECT_EQ(g->rowCount(), 2);
    EXPECT_EQ(g->currentRow(), 1);
    EXPECT_EQ(g->currentColumn(), 0);
    ScegliCella(g, 1, 0, u"AntiCOVID-19"_qs);
    ScegliCella(g, 1, 1, u"Consigliata"_qs);
    // This Tab creates row 2, which the next choices write to.
    QTest::keyClick(g, Qt::Key_Tab);
    // The same vaccine again: the first row's stays.
    ScegliCella(g, 2, 0, u"AntiTifica"_qs);
    ScegliCella(g, 2, 1, u"Raccomandata"_qs);
    messaggi.Pulisci();
    d.I_ConfermaClick();
    ASSERT_EQ(d.result(), QDialog::Accepted) << messaggi.Testi().join(u'\n').toStdString();
    // AntiTifica keeps O from row 0, and the Raccomandata of row 2 is dropped without a message.
    EXPECT_EQ(Vaccini(4), u"C,C;F,O"_qs);
}

TEST_F(RigheMansione, AnAllEmptyVaccinationGridDeletesTheRows)
{
    TF_Mansioni_Vaccinazioni_Singolo d(1);
    ASSERT_TRUE(d.Carica());
    d.show();
    EXPECT_EQ(TestiGriglia(d.ASG_Vaccinazioni), u"AntiEpatite B,Raccomandata"_qs);
    // Both cells are cleared, since a row with only one of them filled would not count as empty.
    // The empty text picks the first entry of the drop-down.
    ScegliCella(d.ASG_Vaccinazioni, 0, 0, QString());
    ScegliCella(d.ASG_Vaccinazioni, 0, 1, QString());
    d.I_ConfermaClick();
    ASSERT_EQ(d.result(), QDialog::Accepted) << messaggi.Testi().join(u'\n').toStdString();
    // The vaccine group is empty and the other two are as before, so the accepted empty grid
    // removed this kind only.
    EXPECT_EQ(Protocollo(1), u"100,2,P;101,5,R|5;7|"_qs);
}

// The six windows with their rows and every button shown.
TEST_F(RigheMansione, LayoutOfTheWindows)
{
    // Turns on the one switch that allows tables to be changed, so that the buttons depending on
    // it take part in the layout.
    test::AccendiInterruttori(
        [](core::Interruttore i) { return i == core::Interruttore::ModificaTabelleConsentita; });
    // Takes a pointer to whichever window class, loads it, and returns it as a plain QWidget so
    // that the table below can hold all six. The shared pointer still destroys the object as its
    // real class.
    const auto caricato = [](auto d) {
        EXPECT_TRUE(d->Carica());
        return std::shared_ptr<QWidget>(d);
    };
    // Each entry holds a function, so a window is built and loaded when it is asked for and not
    // while the list is made. The dialogs open on job role 1, which has rows of all three kinds to
    // fill them. The functions refer to caricato, so they must not be used after this test ends.
    const QList<test::VarianteFinestra> varianti{
        {u"F_Mansioni_Esami_Scadenze_Lista"_qs,
         [&] { return caricato(std::make_shared<TF_Mansioni_Esami_Scadenze_Lista>()); }},
        {u"F_Mansioni_Rischi_Lista"_qs, [&] { return caricato(std::make_shared<TF_Mansioni_Rischi_Lista>()); }},
        {u"F_Mansioni_Vaccinazioni_Lista"_qs,
         [&] { return caricato(std::make_shared<TF_Mansioni_Vaccinazioni_Lista>()); }},
        {u"F_Mansione_Esami_Scadenze_Singolo"_qs,
         [&] { return caricato(std::make_shared<TF_Mansione_Esami_Scadenze_Singolo>(1)); }},
        {u"F_Mansioni_Rischi_Singolo"_qs, [&] { return caricato(std::make_shared<TF_Mansioni_Rischi_Singolo>(1)); }},
        {u"F_Mansioni_Vaccinazioni_Singolo"_qs,
         [&] { return caricato(std::make_shared<TF_Mansioni_Vaccinazioni_Singolo>(1)); }},
    };
    test::ControllaVarianti(varianti);
    // The switches are not part of the fixture, so they are turned off here to keep them from
    // affecting later tests.
    test::SpegniInterruttori();
}

} // namespace
