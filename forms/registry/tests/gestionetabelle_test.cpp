/*
 * Runs the base tables window against a temporary database: its list, the filter by kind, editing,
 * deleting, the administrator check and the clean-up of duplicate job names. The base fixture
 * seeds five entries, a visit that uses one of them and two users; the derived fixture adds
 * duplicates and redirects the desktop folder where the clean-up writes its log. Tests call the
 * window's click handlers directly, while a recorder answers the questions and modal hooks act on
 * the dialogs. Switches, current user and customizations are global, so the fixtures set them
 * before each test and undo them after it.
 */
#include "core/base/globali.h"
#include "core/base/interruttori.h"
#include "core/ui/f_tabelle.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/f_gestione_tabelle_lista.h"
#include "forms/registry/modellotabelle.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/controlli.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/registratoremessaggi.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;
using vorkan::test::InstallazioneDiProva;

namespace {

// Holds the seeded archive and the helpers that find, select and list rows. Rows are looked up by
// description because their position depends on the sort order and changes with edits.
class GestioneTabelle : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // The lambda reads `verdesca` when it is called, not when it is installed, so a test can
        // turn the switch on after SetUp and before it builds a window.
        test::AccendiInterruttori(
            [this](core::Interruttore i) { return verdesca && i == core::Interruttore::ClienteVerdesca; });
        // Visit 100 has COD_MAN 12, which makes SALDATORE an entry in use; AUTISTA is used by
        // nothing and is not visible. Code 1 appears under two kinds, so a code alone does not
        // identify a row. Of the users, mario has AMM_UTE 'S' and anna 'N'.
        t.Esegui(uR"SQL(
DELETE FROM TABELLE;
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDIO, TITMUS) VALUES (1, 'ESAMI', 3, 'AUDIOMETRIA', 'S', 'S', 'N');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, COD_RIS_A3B09, COD_RIS_89_99) VALUES (2, 'MANSIONI', 12, 'SALDATORE', 'S', 1, 1);
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (3, 'MANSIONI', 13, 'AUTISTA', 'N');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (4, 'ANAMNESI FAMILIARE', 1, 'Diabete', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (5, 'RISCHI', 1, 'Rumore', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Edile Srl');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (10, 1, 'ROSSI MARIO');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_MAN) VALUES (100, 1, 10, 12);
INSERT INTO UTENTI (NOM_UTE, AMM_UTE, ATTIVO) VALUES ('mario', 'S', 'S');
INSERT INTO UTENTI (NOM_UTE, AMM_UTE, ATTIVO) VALUES ('anna', 'N', 'S');
)SQL"_qs);
        core::UtenteCorrente = u"mario"_qs;
    }
    void TearDown() override
    {
        // These three are process-wide; left set, they would leak into the tests that run next.
        test::SpegniInterruttori();
        core::UtenteCorrente.clear();
        test::SvuotaPersonalizzazioni();
    }
    std::unique_ptr<TF_Gestione_Tabelle_Lista> Finestra()
    {
        // The model tester below is a child of the window and dies with it. Its Fatal mode aborts
        // the run on a broken model rule instead of only logging it. Carica() is checked with
        // EXPECT because ASSERT cannot be used in a function that returns a value.
        auto f = std::make_unique<TF_Gestione_Tabelle_Lista>(db());
        // The grid's model is checked against the model contract through every fill, edit and delete.
        new QAbstractItemModelTester(f->Modello, QAbstractItemModelTester::FailureReportingMode::Fatal, f.get());
        EXPECT_TRUE(f->Carica());
        return f;
    }
    static QString Cella(const TF_Gestione_Tabelle_Lista &f, int riga, int colonna)
    {
        return f.Modello->index(riga, colonna).data().toString();
    }
    static int Riga(const TF_Gestione_Tabelle_Lista &f, const QString &descrizione)
    {
        // Walks the model and not the view, so rows hidden by the filter are found too. Gives the
        // first match, or -1 when there is none.
        for (int r = 0; r < f.Modello->rowCount(); ++r)
            if (f.Modello->RigaDi(r).descrizione == descrizione)
                return r;
        return -1;
    }
    static void Seleziona(TF_Gestione_Tabelle_Lista &f, const QString &descrizione)
    {
        const int r = Riga(f, descrizione);
        // Returns only from this helper when the row is missing: the calling test goes on with its
        // previous selection.
        ASSERT_GE(r, 0) << descrizione.toStdString();
        f.ASG_Tabelle->setCurrentIndex(f.Modello->index(r, 0));
    }
    static QStringList Visibili(const TF_Gestione_Tabelle_Lista &f)
    {
        QStringList out;
        // The filter hides rows in the view and leaves the model whole, so the view has to be
        // asked row by row.
        for (int r = 0; r < f.Modello->rowCount(); ++r)
            if (!f.ASG_Tabelle->isRowHidden(r))
                out << f.Modello->RigaDi(r).descrizione;
        return out;
    }
    bool verdesca = false;
    test::RegistratoreMessaggi messaggi;
};

TEST_F(GestioneTabelle, EmptyTableGivesOnlyTheEmptyKind)
{
    t.Esegui(u"DELETE FROM TABELLE"_qs);
    auto f = Finestra();
    // One item with empty text remains: the choice that stands for no filter.
    ASSERT_EQ(test::Controllo<QComboBox>(*f, u"MLCB_TipoTabella"_qs)->count(), 1);
    EXPECT_TRUE(test::Controllo<QComboBox>(*f, u"MLCB_TipoTabella"_qs)->itemText(0).isEmpty());
    EXPECT_EQ(f->Modello->rowCount(), 0);
}

TEST_F(GestioneTabelle, ListsEveryEntryByKindWithExamFlagsOnlyForExams)
{
    auto f = Finestra();
    EXPECT_EQ(f->windowTitle(), u"Gestione tabelle di base"_qs);
    // Columns 0 to 26: the first five are general, and the 22 from 5 on are the exam flags.
    ASSERT_EQ(f->Modello->columnCount(), 27);
    EXPECT_EQ(f->Modello->headerData(4, Qt::Horizontal).toString(), u"Rischi D.89/99"_qs);
    EXPECT_EQ(f->Modello->headerData(20, Qt::Horizontal).toString(), u"Audio"_qs);
    EXPECT_EQ(f->Modello->headerData(26, Qt::Horizontal).toString(), u"CECA"_qs);
    // By kind name, then by description within a kind.
    EXPECT_EQ(Visibili(*f),
              (QStringList{u"Diabete"_qs, u"AUDIOMETRIA"_qs, u"AUTISTA"_qs, u"SALDATORE"_qs, u"Rumore"_qs}));
    QStringList tipi;
    for (int i = 0; i < test::Controllo<QComboBox>(*f, u"MLCB_TipoTabella"_qs)->count(); ++i)
        tipi << test::Controllo<QComboBox>(*f, u"MLCB_TipoTabella"_qs)->itemText(i);
    EXPECT_EQ(tipi, (QStringList{QString(), u"ANAMNESI FAMILIARE"_qs, u"ESAMI"_qs, u"MANSIONI"_qs, u"RISCHI"_qs}));

    const int esame = Riga(*f, u"AUDIOMETRIA"_qs), saldatore = Riga(*f, u"SALDATORE"_qs);
    EXPECT_EQ(Cella(*f, esame, 0), u"ESAMI"_qs);
    // UserRole carries the numbers behind the texts: the kind's number in column 0 and the entry's
    // code in column 1, here 3 for AUDIOMETRIA.
    EXPECT_EQ(f->Modello->index(esame, 0).data(Qt::UserRole).toInt(), 24);
    EXPECT_EQ(f->Modello->index(esame, 1).data(Qt::UserRole).toInt(), 3);
    // AUDIO was seeded 'S' and shows as yes. Column 5 reads "No" and not blank, because this row
    // is an exam.
    EXPECT_EQ(Cella(*f, esame, 20), u"Sì"_qs);
    EXPECT_EQ(Cella(*f, esame, 5), u"No"_qs);
    // For a job the 22 flag cells are empty, which sets "does not apply" apart from "No".
    for (int c = 5; c < 27; ++c)
        EXPECT_TRUE(Cella(*f, saldatore, c).isEmpty()) << c;
    EXPECT_EQ(Cella(*f, Riga(*f, u"AUTISTA"_qs), 2), u"No"_qs);
    EXPECT_FALSE(Cella(*f, saldatore, 3).isEmpty());
    EXPECT_EQ(Cella(*f, saldatore, 1), u"SALDATORE"_qs);
    // Without IS_RSM the San Marino column is hidden, and so is the clean-up.
    EXPECT_TRUE(f->ASG_Tabelle->isColumnHidden(4));
    EXPECT_TRUE(f->B_Rinomina->isHidden());

    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET IS_RSM = 'S'"_qs);
    // Updating the table is not enough: the customizations in memory have to be loaded again
    // before the next window is built. They and the `verdesca` switch change together here, so the
    // second window shows their joint effect.
    test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
    verdesca = true;
    auto g = Finestra();
    EXPECT_FALSE(g->ASG_Tabelle->isColumnHidden(4));
    EXPECT_EQ(Cella(*g, Riga(*g, u"SALDATORE"_qs), 4), u"01.01 - Piombo leghe e composti organici"_qs);
    // The code is now added to the shown text, while RigaDi() still gives the bare description;
    // that is why Riga() finds the row under its plain name.
    EXPECT_EQ(Cella(*g, Riga(*g, u"SALDATORE"_qs), 1), u"SALDATORE (Cod.12)"_qs);
    EXPECT_FALSE(g->B_Rinomina->isHidden());
}

TEST_F(GestioneTabelle, ChoosingAKindHidesTheOthers)
{
    auto f = Finestra();
    test::Controllo<QComboBox>(*f, u"MLCB_TipoTabella"_qs)->setCurrentText(u"MANSIONI"_qs);
    // Setting the text from code opens no popup, so the handler for its closing is called by hand
    // to apply the filter.
    f->MLCB_TipoTabellaCloseUp();
    EXPECT_EQ(Visibili(*f), (QStringList{u"AUTISTA"_qs, u"SALDATORE"_qs}));
    test::Controllo<QComboBox>(*f, u"MLCB_TipoTabella"_qs)->setCurrentText(u"ESAMI"_qs);
    f->MLCB_TipoTabellaCloseUp();
    EXPECT_EQ(Visibili(*f), QStringList{u"AUDIOMETRIA"_qs});
    // Index 0 is the empty kind, which brings all five rows back.
    test::Controllo<QComboBox>(*f, u"MLCB_TipoTabella"_qs)->setCurrentIndex(0);
    f->MLCB_TipoTabellaCloseUp();
    EXPECT_EQ(Visibili(*f).size(), 5);
}

TEST_F(GestioneTabelle, EditingAsksThenRewritesTheRow)
{
    auto f = Finestra();
    Seleziona(*f, u"AUTISTA"_qs);
    const QString domanda = u"ATTENZIONE!!! Modificare una voce in Manutenzione Tabelle significa modificare la stessa "
                            u"voce in tutto il programma.Sei sicuro di voler continuare?"_qs;
    // With "no" the question is the only message and no dialog opens. The selection stays, so the
    // second attempt needs no new Seleziona.
    messaggi.ImpostaRisposta(core::mbNo);
    f->PSB_ModificaClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{domanda});

    messaggi.Pulisci();
    messaggi.ImpostaRisposta(core::mbSi);
    bool aperto = false;
    // Set up before the click, because the click does not come back until the modal dialog is
    // closed. The hook may be called more than once and for other widgets: the cast filters those,
    // and `aperto` keeps the dialog from being confirmed twice.
    const auto timer = test::QuandoModale([&](QWidget *w) {
        auto *d = qobject_cast<core::TF_Tabelle *>(w);
        if (!d || aperto)
            return;
        aperto = true;
        test::Controllo<core::TML_Edit>(*d, u"MLE_Descrizione"_qs)->setText(u"AUTISTA DI MEZZI"_qs);
        d->I_ConfermaClick();
    });
    f->PSB_ModificaClick();
    EXPECT_TRUE(aperto);
    EXPECT_EQ(messaggi.Testi(), QStringList{domanda});
    EXPECT_EQ(t.Scalare(u"SELECT DESCRIZ FROM TABELLE WHERE ID = 3"_qs).toString(), u"AUTISTA DI MEZZI"_qs);
    const int riga = Riga(*f, u"AUTISTA DI MEZZI"_qs);
    ASSERT_GE(riga, 0);
    // The row is searched again by its new text, since a changed description can move it in the
    // sort order; the selection must follow it there.
    EXPECT_EQ(f->ASG_Tabelle->currentIndex().row(), riga);

    // Gone since it was listed.
    t.Esegui(u"DELETE FROM TABELLE WHERE ID = 3"_qs);
    messaggi.Pulisci();
    // The grid still lists the row that was just deleted in the database. "Record non trovato."
    // comes alone, so the record is looked up before the question is asked.
    f->PSB_ModificaClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Record non trovato."_qs});
}

TEST_F(GestioneTabelle, DeletingAsksAndRefusesEntriesInUse)
{
    auto f = Finestra();
    messaggi.ImpostaRisposta(core::mbSi);
    Seleziona(*f, u"SALDATORE"_qs);
    f->PSB_CancellaClick();
    // The question comes first and the references are checked only after a "yes". Code 12 is found
    // in visit 100, and the details name its company and employee.
    ASSERT_EQ(messaggi.Messaggi().size(), 2);
    EXPECT_EQ(messaggi.Testi()[0], u"Sei sicuro di voler cancellare il record corrente?"_qs);
    EXPECT_EQ(messaggi.Messaggi()[0].pulsanti, (QList<int>{core::mbNo, core::mbSi}));
    EXPECT_EQ(messaggi.Testi()[1],
              u"Non è stato possibile cancellare il record selezionato perchè sono state riscontrate referenze.\r\n"
              u"Cliccare sul bottone Dettagli per visualizzare le referenze."_qs);
    EXPECT_EQ(messaggi.Messaggi()[1].dettagli, u"Edile Srl - ROSSI MARIO"_qs);
    // Still the five seeded entries: the refusal removed nothing.
    EXPECT_EQ(t.Conta(u"TABELLE"_qs), 5);

    // A kind without a check: only the question, then gone from the grid and the table.
    messaggi.Pulisci();
    Seleziona(*f, u"Diabete"_qs);
    messaggi.ImpostaRisposta(core::mbNo);
    f->PSB_CancellaClick();
    // "No" leaves both the table and the selection as they were, so the next click acts on the
    // same row.
    EXPECT_EQ(t.Conta(u"TABELLE"_qs), 5);
    messaggi.Pulisci();
    messaggi.ImpostaRisposta(core::mbSi);
    f->PSB_CancellaClick();
    EXPECT_EQ(messaggi.Testi(),
              (QStringList{u"Sei sicuro di voler cancellare il record corrente?"_qs,
                           u"Cancellazione avvenuta con successo"_qs}));
    EXPECT_EQ(t.Conta(u"TABELLE"_qs), 4);
    EXPECT_EQ(Riga(*f, u"Diabete"_qs), -1);

    messaggi.Pulisci();
    Seleziona(*f, u"Rumore"_qs);
    f->PSB_CancellaClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Metodo non ancora implementato."_qs});

    messaggi.Pulisci();
    Seleziona(*f, u"AUTISTA"_qs);
    // Removed behind the window's back: the missing record is reported without asking for
    // confirmation first.
    t.Esegui(u"DELETE FROM TABELLE WHERE ID = 3"_qs);
    f->PSB_CancellaClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Record non trovato."_qs});

    // A company on the portable copy blocks every delete.
    t.Esegui(u"UPDATE AZIENDE SET OFFLINE = 'S'"_qs);
    messaggi.Pulisci();
    Seleziona(*f, u"AUDIOMETRIA"_qs);
    f->PSB_CancellaClick();
    EXPECT_EQ(
        messaggi.Testi(),
        QStringList{u"Non è possibile procedere alla cancellazione perchè ci sono Aziende esportate in OFFLINE.\r\n"
                    u"Procedere prima all'importazione delle aziende."_qs});
    // Five entries less Diabete, deleted through the window, and AUTISTA, deleted by the statement
    // above; AUDIOMETRIA is still there.
    EXPECT_EQ(t.Conta(u"TABELLE"_qs), 3);
}

TEST_F(GestioneTabelle, OnlyAnAdministratorOpensTheWindow)
{
    core::UtenteCorrente = u"anna"_qs;
    {
        // The hook should never fire here. If a window did open, it would be noted and rejected,
        // so the test would fail instead of hanging. The block ends the hook's life before the
        // second one is set up.
        bool aperta = false;
        const auto timer = test::QuandoModale([&](QWidget *w) {
            aperta = true;
            if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
        });
        EXPECT_FALSE(ApriGestioneTabelleBase(db()));
        EXPECT_FALSE(aperta);
        EXPECT_EQ(messaggi.Testi(),
                  QStringList{u"Gestione non consentita ad un utente che non ha diritti amministrativi."_qs});
    }

    core::UtenteCorrente = u"mario"_qs;
    messaggi.Pulisci();
    // Closes the window through its own exit button; without it the call below would wait for a
    // user.
    const auto esci = test::QuandoModale([](QWidget *w) {
        if (auto *d = qobject_cast<TF_Gestione_Tabelle_Lista *>(w))
            test::Controllo<QAbstractButton>(*d, u"PSB_Esci"_qs)->click();
    });
    EXPECT_TRUE(ApriGestioneTabelleBase(db()));
    EXPECT_TRUE(messaggi.Testi().isEmpty());
}

// Adds job names that differ only in case, and a desktop inside a temporary folder, so that the
// log can be read back without touching the real one.
class PuliziaMansioni : public GestioneTabelle
{
protected:
    void SetUp() override
    {
        // Has to run first: it empties TABELLE and seeds the rows that the statements below add to
        // and change.
        GestioneTabelle::SetUp();
        verdesca = true;
        desktop = dir.filePath(u"Scrivania"_qs);
        // On Linux, Qt finds the desktop through this file in the configuration folder, so
        // rewriting it moves the desktop under `dir`.
        InstallazioneDiProva::ScriviFile(DirUtente(), "XDG_DESKTOP_DIR=\"" + QFile::encodeName(desktop) + "\"\n");
        // Codes 5, 7 and 1500 hold the same name in different case. The only visit is moved to
        // 1500, so 7 is unused and 1500 is in use. Row 2, the seeded SALDATORE with code 12, is
        // deleted so that it does not join the duplicates.
        t.Esegui(uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (21, 'MANSIONI', 5, 'saldatore', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (22, 'MANSIONI', 7, 'Saldatore', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (23, 'MANSIONI', 1500, 'SALDATORE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (24, 'MANSIONI', 999, '../nascosta/x', 'S');
UPDATE VISITE SET COD_MAN = 1500;
DELETE FROM TABELLE WHERE ID = 2;
)SQL"_qs);
    }
    void TearDown() override
    {
        // Removed so that later tests do not resolve their desktop to a temporary folder that is
        // gone.
        QFile::remove(DirUtente());
        GestioneTabelle::TearDown();
    }
    static QString DirUtente() { return qEnvironmentVariable("XDG_CONFIG_HOME") + u"/user-dirs.dirs"_qs; }
    QString Descrizione(int codice)
    {
        const core::Valore v = t.Scalare(
            u"SELECT DESCRIZ FROM TABELLE WHERE TABELLA = 'MANSIONI' AND CODICE = %1"_qs.arg(codice));
        // The marker makes a deleted row readable in a failed comparison, and different from an
        // empty description.
        return v.isNull() ? u"<nessuna>"_qs : v.toString();
    }
    static QString Oggi() { return QDate::currentDate().toString(u"dd MM yyyy"_qs); }
    // The selected row's clean-up, by code.
    void Rinomina(TF_Gestione_Tabelle_Lista &f, int codice)
    {
        // Code and kind are both compared, since codes repeat across kinds; 33 is the number that
        // MANSIONI rows carry. With no match the selection stays as it was, and the click acts on
        // that.
        for (int r = 0; r < f.Modello->rowCount(); ++r)
            if (f.Modello->RigaDi(r).codice == codice && f.Modello->RigaDi(r).tipo == 33)
                f.ASG_Tabelle->setCurrentIndex(f.Modello->index(r, 0));
        f.B_RinominaClick();
    }
    QTemporaryDir dir;
    QString desktop;
};

TEST_F(PuliziaMansioni, RenamesDuplicatesDeletesTheUnusedAndWritesTheLog)
{
    auto f = Finestra();
    Rinomina(*f, 5);
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
    // The three outcomes: the chosen entry 5 is put in capitals, the unused duplicate 7 is
    // deleted, and 1500, still used by a visit, is kept under a name made unique by its code
    // padded to five digits.
    EXPECT_EQ(Descrizione(5), u"SALDATORE"_qs);
    EXPECT_EQ(Descrizione(7), u"<nessuna>"_qs);
    EXPECT_EQ(Descrizione(1500), u"SALDATORE Z-01500"_qs);

    // The file takes the description as it was before the rename, in lower case, followed by
    // today's date.
    QFile log(desktop + u"/saldatore del "_qs + Oggi() + u".log"_qs);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << log.fileName().toStdString();
    const QStringList righe = QString::fromUtf8(log.readAll()).split(u"\r\n"_qs);
    // Splitting on the line end turns each blank line into an empty string; the two at the end
    // mean that the text closes with two line ends. The deleted entry is logged under its Z- name
    // too.
    EXPECT_EQ(righe,
              (QStringList{u"Inizio elaborazione mansione : \" saldatore \""_qs, QString(), QString(), QString(),
                           QString(), u"Mansione SALDATORE Z-00007"_qs, u"  Codice 7 CANCELLATO"_qs, QString(),
                           QString(), u"Mansione SALDATORE Z-01500"_qs, u"  Codice 1500 REFERENZIATO"_qs,
                           u"Edile Srl - ROSSI MARIO"_qs, QString(), QString()}));
}

TEST_F(PuliziaMansioni, RefusesHighCodesAndOtherKindsAndCleansTheFileName)
{
    // Inserted before the window is built, because the grid reads the table when it loads. The
    // limit includes 1000 itself, while 999 is accepted further down.
    t.Esegui(
        u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (25, 'MANSIONI', 1000, 'X', 'S')"_qs);
    auto f = Finestra();
    Rinomina(*f, 1000);
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"ATTENZIONE!!! Codice maggiore di 1000.\r\n\r\nNon è possibile continuare"_qs});
    EXPECT_EQ(messaggi.Messaggi()[0].pulsanti, QList<int>{core::mbNo});
    messaggi.Pulisci();
    // Its code is 3, well under the limit, so only the kind can be the reason for this refusal.
    Seleziona(*f, u"AUDIOMETRIA"_qs);
    f->B_RinominaClick();
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"ATTENZIONE!!! Tipo tabella diverso da mansioni.\r\n\r\nNon è possibile continuare"_qs});

    // 999 passes; its slashes and dots cannot lead the log out of the desktop.
    messaggi.Pulisci();
    Rinomina(*f, 999);
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
    // The database keeps the dots and slashes and only changes to capitals. The file name drops
    // them: "../nascosta/x" becomes "nascostax".
    EXPECT_EQ(Descrizione(999), u"../NASCOSTA/X"_qs);
    EXPECT_TRUE(QFile::exists(desktop + u"/nascostax del "_qs + Oggi() + u".log"_qs))
        << QDir(desktop).entryList().join(u',').toStdString();
}

TEST_F(PuliziaMansioni, ALogThatCannotBeWrittenIsToldWithItsLines)
{
    // A folder where the file should go.
    const QString file = desktop + u"/saldatore del "_qs + Oggi() + u".log"_qs;
    // A directory that already has the log's name makes opening the file for writing fail,
    // whatever rights the user has.
    ASSERT_TRUE(QDir().mkpath(file));
    auto f = Finestra();
    Rinomina(*f, 5);
    // The clean-up of the entries stands even though its log failed, so the message has to carry
    // the lines that would otherwise be lost.
    EXPECT_EQ(Descrizione(7), u"<nessuna>"_qs);
    ASSERT_FALSE(messaggi.Messaggi().isEmpty());
    const auto &ultimo = messaggi.Messaggi().last();
    EXPECT_EQ(ultimo.testo, u"Impossibile scrivere il file di log "_qs + file + u'.');
    EXPECT_TRUE(ultimo.dettagli.contains(u"  Codice 7 CANCELLATO"_qs)) << ultimo.dettagli.toStdString();
}

} // namespace
