/*
 * Drives the small utility windows and the remote-assistance command against real files and
 * processes. Three of the tests build an AmbienteAvvio, whose settings point to a temporary root
 * and whose recorder keeps the messages and supplies the answers; the process test needs neither.
 * Buttons are clicked as a user would, and the checks then compare messages, list entries and what
 * is left on disk or still running.
 */
#include "shell/start/f_gestioneaiuto.h"
#include "shell/start/f_gestionefiletemporanei.h"
#include "shell/start/f_gestionelink.h"
#include "shell/start/f_gestioneprocessi.h"
#include "shell/start/statoapplicazione.h"
#include "shell/start/teleassistenza.h"
#include "shell/start/tests/ambienteavvio.h"

#include "core/base/apritorefile.h"
#include "core/files/lanciatore.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::test;

namespace {

// Installed for as long as it lives, so links are noted and not opened; the destructor uninstalls
// it before the pointer would dangle.
struct ApritoreRegistrato : core::ApritoreFile {
    ApritoreRegistrato() { core::RegistraApritoreFile(this); }
    ~ApritoreRegistrato() override { core::RegistraApritoreFile(nullptr); }
    core::EsitoApertura Apri(const QString &indirizzo, const QString &) override
    {
        aperti << indirizzo;
        return {true, {}};
    }
    QStringList aperti;
};

TEST(FinestreUtilita, TemporaryFilesAreFoundInTheDocumentsTreeAndDeleted)
{
    AmbienteAvvio a;
    const QString documenti = a.Root() + u"documenti/"_qs;
    // A folder, not a file, whose name carries the mark of a temporary document.
    QDir().mkpath(documenti + u"Alfa/~$cartella"_qs);
    InstallazioneDiProva::ScriviFile(documenti + u"Alfa/~$idoneita.docx"_qs, "x");
    InstallazioneDiProva::ScriviFile(documenti + u"Alfa/idoneita.docx"_qs, "x");
    // The lock names its owner and then the computer, altro-pc, which is not the one running the
    // test.
    InstallazioneDiProva::ScriviFile(documenti + u"Alfa/.~lock.nota.odt#"_qs,
                                     ",anna,altro-pc,17.12.2026 10:00,file:///home/anna/.config/libreoffice/4;");
    shell::TF_GestioneFileTemporanei w;
    w.PSB_Modifica->click();
    // The three are the marked document, the lock and the marked folder; idoneita.docx does not
    // count.
    EXPECT_EQ(a.Messaggi().Testi(), QStringList{u"Ricerca terminata.\r\nTrovati 3 file temporanei."_qs});
    EXPECT_EQ(w.ASG_Dati->count(), 3);

    a.Messaggi().Pulisci();
    // Set before the click, because the deletion asks first: message 0 is the question and message
    // 1 the outcome.
    a.Messaggi().ImpostaRisposta(core::mbSi);
    w.PSB_Cancella->click();
    ASSERT_EQ(a.Messaggi().Messaggi().size(), 2);
    EXPECT_EQ(a.Messaggi().Messaggi()[1].testo, u"Non è stato possibile eliminare alcuni file (vedi dettagli)."_qs);
    EXPECT_EQ(a.Messaggi().Messaggi()[1].dettagli, documenti + u"Alfa/.~lock.nota.odt#"_qs)
        << "a document open on another computer keeps its lock";
    EXPECT_FALSE(QFile::exists(documenti + u"Alfa/~$idoneita.docx"_qs));
    EXPECT_TRUE(QFile::exists(documenti + u"Alfa/idoneita.docx"_qs));
    EXPECT_TRUE(QFileInfo(documenti + u"Alfa/~$cartella"_qs).isDir());
    // One entry of three is gone. The lock and the folder stay listed, though the details above
    // name only the lock.
    EXPECT_EQ(w.ASG_Dati->count(), 2);

    // A search that finds nothing keeps the list.
    QDir(documenti).removeRecursively();
    a.Messaggi().Pulisci();
    w.PSB_Modifica->click();
    EXPECT_EQ(a.Messaggi().Testi(), QStringList{u"Ricerca terminata.\r\nTrovati 0 file temporanei."_qs});
    EXPECT_EQ(w.ASG_Dati->count(), 2);
}

TEST(FinestreUtilita, TheProcessWindowEndsOnlyTheOfficeProcessChosen)
{
    QTemporaryDir dir;
    const QString soffice = dir.filePath(u"soffice"_qs);
    // A copy of sleep under this name passes for an office process, so the test needs no
    // LibreOffice and ends no real document.
    ASSERT_TRUE(QFile::copy(core::TrovaProgramma(u"sleep"_qs), soffice));
    QProcess primo, secondo;
    // Thirty seconds keeps both alive well past the checks.
    primo.start(soffice, {u"30"_qs});
    secondo.start(soffice, {u"30"_qs});
    ASSERT_TRUE(primo.waitForStarted() && secondo.waitForStarted());
    shell::TF_GestioneProcessi w;
    w.PSB_Nuovo->click();
    // Searches anew at each call, as an item found earlier may no longer exist after a deletion.
    // The exact match keeps pid 12 from being taken for 123.
    const auto voce = [&](qint64 pid) {
        const QList<QListWidgetItem *> v = w.LB_Processi->findItems(u"WORD="_qs + QString::number(pid), Qt::MatchExactly);
        return v.isEmpty() ? nullptr : v.first();
    };
    ASSERT_TRUE(voce(primo.processId()));
    ASSERT_TRUE(voce(secondo.processId()));
    // Compared as a difference, because office processes already running on the machine may be
    // listed too.
    const int prima = w.LB_Processi->count();
    w.LB_Processi->setCurrentItem(voce(primo.processId()));
    w.PSB_Cancella->click();
    EXPECT_TRUE(primo.waitForFinished(2000));
    EXPECT_EQ(w.LB_Processi->count(), prima - 1);
    EXPECT_FALSE(voce(primo.processId()));
    // Shows that the choice went by pid, as both processes have the same name.
    EXPECT_EQ(secondo.state(), QProcess::Running);
    // Ended and waited for here, so that no QProcess is destroyed while its program runs.
    secondo.kill();
    secondo.waitForFinished();
}

TEST(FinestreUtilita, LinksOpenTheirAddressAndHelpShowsTheVersion)
{
    AmbienteAvvio a;
    ApritoreRegistrato apritore;
    shell::TF_GestioneLink link;
    ASSERT_EQ(link.ASG_Dati->rowCount(), 10);
    EXPECT_EQ(link.ASG_Dati->item(9, 1)->text(), u"Portale Agenti Fisici"_qs);
    // Rows count from 0, so this is the second link, the same index as in the list compared below.
    link.ApriRiga(1);
    EXPECT_EQ(apritore.aperti, QStringList{shell::LinkIstituzionali().at(1).indirizzo});
    shell::TF_GestioneAiuto aiuto;
    EXPECT_EQ(aiuto.findChild<QLabel *>(u"L_Versione"_qs)->text(), shell::GetVersioneProgramma());
    // No made-up contact.
    for (const QLabel *l : aiuto.findChildren<QLabel *>())
        EXPECT_FALSE(l->text().contains(u"0000"_qs) || l->text().startsWith(u"Telefono"_qs)) << l->text().toStdString();
}

TEST(FinestreUtilita, RemoteAssistanceStartsTheProgramOfTheSettings)
{
    AmbienteAvvio a;
    QTemporaryDir dir;
    const QString programma = dir.filePath(u"assistenza"_qs);
    // The script leaves a file named after its own path plus .avviato, the visible proof that it
    // ran.
    InstallazioneDiProva::ScriviFile(programma, "#!/bin/sh\ntouch \"$0.avviato\"\n");
    // The file is written as plain data; without the execute permission it could not be started.
    QFile::setPermissions(programma, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    a.ScriviImpostazioni({{u"Teleassistenza"_qs, programma}});
    shell::AvviaTeleassistenza();
    QElapsedTimer t;
    t.start();
    // The program runs in a process of its own, so its mark may appear only after the call has
    // returned; it is awaited for up to 5 seconds.
    while (!QFile::exists(programma + u".avviato"_qs) && t.elapsed() < 5000)
        QThread::msleep(20);
    EXPECT_TRUE(QFile::exists(programma + u".avviato"_qs));
    EXPECT_TRUE(a.Messaggi().Testi().isEmpty());

    // Never created, so the start must fail and the message must carry this path.
    const QString mancante = dir.filePath(u"manca"_qs);
    a.ScriviImpostazioni({{u"Teleassistenza"_qs, mancante}});
    shell::AvviaTeleassistenza();
    EXPECT_EQ(a.Messaggi().Testi(), QStringList{u"Errore nell'apertura del file: "_qs + mancante});
}

} // namespace
