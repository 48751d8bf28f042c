/*
 * Opens the maintenance windows over a test archive, presses their buttons and compares messages,
 * database rows, folders and logs with what is expected. The fixture prepares one company with one
 * employee, a folder tree for documents and a recorder that collects the messages shown. A test
 * adds its own rows or folders first, then opens the window and clicks. Message lists are compared
 * whole and in order, so the recorder is emptied between two steps of one test.
 */
#include "core/base/globali.h"
#include "core/files/cartelle.h"
#include "shell/maintenance/widgets/f_bonifica_dipendenti_e_cartelle.h"
#include "shell/maintenance/widgets/f_bonificadatigravidanza.h"
#include "shell/maintenance/widgets/f_bonificatabellebase.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/registratoremessaggi.h"

#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::shell;

namespace {

// Shared start of the tests: company ALFA with employee ROSSI MARIO, born 1980-02-01. Folder names
// used below join name and birth date as day, month, year, hence "ROSSI MARIO 01021980".
class FinestreBonifica : public test::ProvaSuArchivio
{
protected:
    FinestreBonifica()
    {
        inst.ImpostaRoot(inst.Cartella());
        QDir().mkpath(aziende);
        // With this switch on, the tests lay employee folders inside the company's folder, as in
        // aziende/ALFA/ROSSI MARIO 01021980.
        impostazioni.PATH_DIP_IN_AZI = true;
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'ALFA');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, DAT_NAS) VALUES (10, 1, 'ROSSI MARIO', '1980-02-01');
)SQL"_qs);
    }
    // Gives bare file names, without the folder; a caller that opens or removes one joins it to
    // GetCartellaTemp() first.
    QStringList LogScritti(const QString &prefisso)
    {
        return QDir(core::GetCartellaTemp()).entryList({prefisso + u"*.log"_qs}, QDir::Files);
    }

    test::PersonalizzazioniDiProva impostazioni;
    test::InstallazioneDiProva inst;
    test::RegistratoreMessaggi messaggi;
    // Computed from inst, so it must stay declared after it: members are initialised in order of
    // declaration.
    const QString aziende = inst.Cartella() + u"documenti/aziende/"_qs;
};

TEST_F(FinestreBonifica, NameCleanUpWritesItsLogOnlyWhenSomethingChanged)
{
    // Logs left by an earlier run would make the isEmpty check below fail.
    for (const QString &f : LogScritti(u"bonifica_dipendenti_e_cartelle_"_qs))
        QFile::remove(core::GetCartellaTemp() + f);
    TF_Bonifica_Dipendenti_E_Cartelle finestra({});
    finestra.PSB_ProgressioneBonificaCognomeNome->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Elaborazione terminata"_qs});
    EXPECT_FALSE(finestra.PSB_Log->isEnabled());
    EXPECT_TRUE(LogScritti(u"bonifica_dipendenti_e_cartelle_"_qs).isEmpty());

    // One trailing space is the single defect, so the same window must now enable its log button
    // and write exactly one line.
    t.Esegui(u"UPDATE DIPENDENTI SET NOM_DIP = 'ROSSI MARIO ' WHERE COD_DIP = 10;"_qs);
    finestra.PSB_ProgressioneBonificaCognomeNome->click();
    EXPECT_TRUE(finestra.PSB_Log->isEnabled());
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(finestra.FileLogBonifica()),
              QByteArray("Aggiornato il nominativo di ROSSI MARIO che presentava UNO SPAZIO ALLA FINE\n"));
}

TEST_F(FinestreBonifica, OrphanFoldersListedAndMergedInsideTheirCompanyOnly)
{
    // This folder matches the employee's record and is not listed. "ROSSI M 01021980" and VUOTA
    // match nobody, which gives the two rows expected.
    test::InstallazioneDiProva::ScriviFile(aziende + u"ALFA/ROSSI MARIO 01021980/a.pdf"_qs, "a");
    test::InstallazioneDiProva::ScriviFile(aziende + u"ALFA/ROSSI M 01021980/b.pdf"_qs, "b");
    QDir().mkpath(aziende + u"ALFA/VUOTA"_qs);
    TF_Bonifica_Dipendenti_E_Cartelle finestra({});
    finestra.PSB_ProgressioneControlloCartelleSenzaCorrispondenza->click();
    // An assertion that stops the test, because the item() calls below would dereference null on a
    // shorter table.
    ASSERT_EQ(finestra.ASG_Cartelle->rowCount(), 2);
    EXPECT_EQ(finestra.ASG_Cartelle->item(0, 1)->text(), u"ROSSI M 01021980"_qs);
    EXPECT_EQ(finestra.ASG_Cartelle->item(0, 2)->text(), u"1"_qs);
    EXPECT_TRUE(finestra.ASG_Cartelle->item(0, 0)->font().bold());
    // Making the row current is what fills the documents table beside it.
    finestra.ASG_Cartelle->setCurrentCell(0, 0);
    EXPECT_EQ(finestra.ASG_Documenti->item(0, 0)->text(), u"b.pdf"_qs);

    // Cancelled, the folder chooser gives back the company folder: refused.
    {
        // The reply is armed before the click because the click does not return while the chooser
        // is open; the named object lives to the end of the block.
        const auto timer = test::RispondiFile({});
        finestra.PSB_FolderMix->click();
    }
    EXPECT_EQ(messaggi.Testi(), QStringList{u"La cartella selezionata non è compatibile con la funzione di "
                                            "accorpamento con quella originale."_qs});
    messaggi.Pulisci();
    // Set before the click, since the confirmation is asked while the click is still running.
    messaggi.ImpostaRisposta(core::mbSi);
    {
        const auto timer = test::RispondiFile(aziende + u"ALFA/ROSSI MARIO 01021980"_qs);
        finestra.PSB_FolderMix->click();
    }
    // The second message counts the files after the merge: a.pdf already there plus b.pdf moved in
    // makes 2. The merged folder then leaves the list, and VUOTA remains as row 0.
    ASSERT_EQ(messaggi.Testi().size(), 2);
    EXPECT_TRUE(messaggi.Testi()[1].endsWith(u" ora contiene 2 file."_qs)) << messaggi.Testi()[1].toStdString();
    EXPECT_EQ(finestra.ASG_Cartelle->rowCount(), 1);

    // A selection holding a folder with documents deletes nothing; an empty one goes.
    messaggi.Pulisci();
    finestra.ASG_Cartelle->selectRow(0);
    finestra.PngSpeedButton1->click();
    EXPECT_FALSE(QFileInfo::exists(aziende + u"ALFA/VUOTA"_qs));
    EXPECT_EQ(finestra.ASG_Cartelle->rowCount(), 0);
}

TEST_F(FinestreBonifica, CodeTableMergeWithoutDestinationRewritesNothing)
{
    // The visit refers to the entry by CODICE (101), not by ID (20101); the checks below follow
    // that column.
    t.Esegui(uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (20101, 'MANSIONI', 101, 'SALDATORE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (20102, 'MANSIONI', 102, 'SALDATORI', 'S');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_MAN) VALUES (100, 1, 10, 101);
)SQL"_qs);
    TF_BonificaTabelleBase finestra(*GetTipoBonificaTabella(33));
    ASSERT_TRUE(finestra.CaricaElenchi());
    EXPECT_EQ(finestra.windowTitle(), u"Bonifica Mansioni"_qs);
    EXPECT_EQ(finestra.Label1->text(), u"Selezionare le mansioni che si vogliono sostituire con una unica mansione "
                                       "per poterle poi eliminare e quindi ottimizzare l'archivio."_qs);
    // Gives null when no item has exactly this text. The last check of the test relies on it,
    // while the calls that set a check state need the item to exist.
    const auto trova = [](QListWidget *l, const QString &testo) {
        return l->findItems(testo, Qt::MatchExactly).value(0);
    };
    // The text typed here and the button select the entry to be replaced, which then appears in
    // the memo.
    finestra.E_Selezione->setText(u"SALDATORE"_qs);
    finestra.PngSpeedButton1->click();
    EXPECT_EQ(finestra.M_ManDaBonificare->toPlainText(), u"SALDATORE"_qs);
    // One destination at most.
    trova(finestra.ChLB_ManDst, u"SALDATORE"_qs)->setCheckState(Qt::Checked);
    trova(finestra.ChLB_ManDst, u"SALDATORI"_qs)->setCheckState(Qt::Checked);
    EXPECT_EQ(trova(finestra.ChLB_ManDst, u"SALDATORE"_qs)->checkState(), Qt::Unchecked);
    // Leaves no destination checked, so the run must report the error and keep the visit on 101.
    trova(finestra.ChLB_ManDst, u"SALDATORI"_qs)->setCheckState(Qt::Unchecked);
    finestra.PSB_Avvia->click();
    EXPECT_EQ(messaggi.Testi(), (QStringList{u"ATTENZIONE!!! Sono occorsi i seguenti errori : \r\n"
                                             "Non è stata selezionata la mansione di destinazione.\r\n"_qs,
                                             u"Elaborazione terminata con successo"_qs}));
    EXPECT_EQ(t.Scalare(u"SELECT COD_MAN FROM VISITE WHERE COD_VIS = 100"_qs).toInt(), 101);
    EXPECT_FALSE(LogScritti(u"bonifica_tabelle_base"_qs).isEmpty());
    EXPECT_TRUE(finestra.M_ManDaBonificare->toPlainText().isEmpty());

    messaggi.Pulisci();
    // The previous run emptied the selection, so it is made again before a destination is chosen.
    finestra.E_Selezione->setText(u"SALDATORE"_qs);
    finestra.PngSpeedButton1->click();
    trova(finestra.ChLB_ManDst, u"SALDATORI"_qs)->setCheckState(Qt::Checked);
    finestra.PSB_Avvia->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Elaborazione terminata con successo"_qs});
    // With SALDATORI as destination the visit moves from 101 to 102, and the replaced entry
    // disappears from the list.
    EXPECT_EQ(t.Scalare(u"SELECT COD_MAN FROM VISITE WHERE COD_VIS = 100"_qs).toInt(), 102);
    EXPECT_EQ(trova(finestra.ChLB_ManDaBonificare, u"SALDATORE"_qs), nullptr);
}

// Two clicks in one window give two different answers: the first does the work, the second reports
// that it was already done.
TEST_F(FinestreBonifica, PregnancyCleanUpRunsOnce)
{
    TF_BonificaDatiGravidanza finestra;
    finestra.PSB_Salva->click();
    finestra.PSB_Salva->click();
    EXPECT_EQ(messaggi.Testi(), (QStringList{u"Bonifica terminata"_qs, u"Bonifica già effettuata"_qs}));
    // A new opening knows it from the database.
    messaggi.Pulisci();
    TF_BonificaDatiGravidanza altra;
    altra.PSB_Salva->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Bonifica già effettuata"_qs});
}

TEST_F(FinestreBonifica, EntryPointsRefuseWhoIsNoAdministrator)
{
    // A user name without administrator rights; the check is reached through the three opening
    // functions, not through the windows' constructors.
    core::UtenteCorrente = u"nessuno"_qs;
    ApriBonificaDipendentiCartelle();
    ApriBonificaTabelleBase(33);
    ApriBonificaDatiGravidanza();
    EXPECT_EQ(messaggi.Testi(), QStringList(3, u"Gestione non consentita ad un utente che non ha diritti "
                                               "amministrativi."_qs));
    // A refused opening leaves no row in GIORNALE.
    EXPECT_EQ(t.Conta(u"GIORNALE"_qs), 0);
    // The variable outlives the fixture, so the name must not carry over to tests that run later.
    core::UtenteCorrente.clear();
}

} // namespace
