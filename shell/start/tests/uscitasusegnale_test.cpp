#include "records/settings/personalizzazioni.h"
#include "services/lock.h"
#include "shell/start/uscitasusegnale.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/personalizzazionicaricate.h"

#include <QCoreApplication>
#include <QDialog>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

using namespace vorkan;

namespace {

constexpr char kArchivioFiglio[] = "VORKAN_USCITA_SEGNALE_ARCHIVIO";

// The program's shape in a child process: the data module on the archive (the engine
// loaded), the handlers installed, a record opened with its lock in a modal dialog. It
// says "pronto" once the dialog runs, and ends only through the signal.
TEST(UscitaSuSegnale, Figlio)
{
    const QString archivio = qEnvironmentVariable(kArchivioFiglio);
    if (archivio.isEmpty())
        GTEST_SKIP() << "the child of UscitaSuSegnale.TermEndsTheProgramAndReleasesItsLocks";
    test::ModuloDatiDiTest modulo(archivio);
    // The start's settings row, with locking on.
    test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni());
    bool uscitaRegistrata = false;
    ASSERT_TRUE(shell::InstallaUscitaSuSegnale([&] { uscitaRegistrata = true; }));
    QTimer::singleShot(0, [] {
        const services::BloccoRecord blocco(u"AZIENDE"_qs, 1, u"ADMIN"_qs);
        QDialog finestra;
        QTimer::singleShot(0, [] {
            std::printf("pronto\n");
            std::fflush(stdout);
        });
        finestra.exec();
    });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(uscitaRegistrata);
}

TEST(UscitaSuSegnale, TermEndsTheProgramAndReleasesItsLocks)
{
    for (const int segnale : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(segnale);
        test::ArchivioDiTest t;
        t.Esegui(u"UPDATE PERSONALIZZAZIONI SET INST_RETE = 'S'"_qs);
        // The embedded engine holds the file for one process at a time.
        t.db().Close();
        QProcess figlio;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QString::fromLatin1(kArchivioFiglio), t.Percorso());
        figlio.setProcessEnvironment(ambiente);
        figlio.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        figlio.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=UscitaSuSegnale.Figlio"_qs});
        ASSERT_TRUE(figlio.waitForStarted(10000));
        QByteArray uscita;
        while (!uscita.contains("pronto") && figlio.waitForReadyRead(30000))
            uscita += figlio.readAllStandardOutput();
        ASSERT_TRUE(uscita.contains("pronto")) << uscita.toStdString();
        // A pid of 0 would signal this whole process group (ctest with it).
        const qint64 pid = figlio.processId();
        ASSERT_GT(pid, 0) << "the child ended before the signal";
        ::kill(pid_t(pid), segnale);
        const bool finito = figlio.waitForFinished(5000);
        if (!finito) {
            figlio.kill();
            figlio.waitForFinished();
        }
        ASSERT_TRUE(finito) << "the program is still running after the signal";
        uscita += figlio.readAllStandardOutput();
        EXPECT_EQ(figlio.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(figlio.exitCode(), 0) << uscita.toStdString();
        ASSERT_TRUE(t.db().Open().ok);
        EXPECT_EQ(t.Conta(u"TABELLA_LOCK"_qs), 0);
    }
}

} // namespace
