#include "core/files/bloccoprogramma.h"
#include "core/files/cartelle.h"
#include "tests/support/installazionediprova.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using vorkan::test::InstallazioneDiProva;

namespace {

TEST(BloccoProgramma, IlBloccoTenutoSegnaIlProgrammaInEsecuzioneFinoAlRilascio)
{
    InstallazioneDiProva inst;
    inst.ImpostaRoot(inst.Cartella() + u"root/"_qs);
    EXPECT_FALSE(ProgrammaPrincipaleInEsecuzione());
    {
        BloccoProgramma blocco;
        ASSERT_TRUE(blocco.Prendi());
        EXPECT_TRUE(QFile::exists(PercorsoBloccoProgramma()));
        EXPECT_TRUE(PercorsoBloccoProgramma().startsWith(GetCartellaTempRoot()));
        EXPECT_TRUE(ProgrammaPrincipaleInEsecuzione());
        // A second program of the same installation does not get it.
        BloccoProgramma secondo;
        EXPECT_FALSE(secondo.Prendi());
    }
    EXPECT_FALSE(ProgrammaPrincipaleInEsecuzione());
}

TEST(BloccoProgramma, UnBloccoLasciatoDaUnProgrammaMortoNonConta)
{
    InstallazioneDiProva inst;
    inst.ImpostaRoot(inst.Cartella() + u"root/"_qs);
    // The holder's process id of a child that has ended.
    QProcess figlio;
    figlio.start(u"true"_qs, {});
    ASSERT_TRUE(figlio.waitForStarted());
    const qint64 pid = figlio.processId();
    ASSERT_TRUE(figlio.waitForFinished());
    const QByteArray contenuto = QByteArray::number(pid) + "\n"
        + QCoreApplication::applicationName().toUtf8() + "\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    InstallazioneDiProva::ScriviFile(PercorsoBloccoProgramma(), contenuto);
    EXPECT_FALSE(ProgrammaPrincipaleInEsecuzione());
    BloccoProgramma blocco;
    EXPECT_TRUE(blocco.Prendi());
}

TEST(BloccoProgramma, ContaSoloIlProgrammaDiQuestaInstallazione)
{
    InstallazioneDiProva inst;
    inst.ImpostaRoot(inst.Cartella() + u"root/"_qs);
    // Two installations, each with its "Vorkan" (a copy of sleep); only the first runs.
    const QString sleep = QStandardPaths::findExecutable(u"sleep"_qs);
    ASSERT_FALSE(sleep.isEmpty());
    QString programmi[2];
    for (int i = 0; i < 2; ++i) {
        const QString cartella = inst.Cartella() + (i == 0 ? u"questa/"_qs : u"altra/"_qs);
        ASSERT_TRUE(QDir().mkpath(cartella));
        programmi[i] = cartella + u"Vorkan"_qs;
        ASSERT_TRUE(QFile::copy(sleep, programmi[i]));
        ASSERT_TRUE(QFile::setPermissions(programmi[i], QFile::permissions(sleep) | QFile::ExeOwner));
    }
    // Beside this test program there is no Vorkan: a Vorkan open elsewhere on the machine does not count.
    EXPECT_EQ(PercorsoProgrammaPrincipale(), QCoreApplication::applicationDirPath() + u"/Vorkan"_qs);
    EXPECT_FALSE(QFile::exists(PercorsoProgrammaPrincipale()));
    EXPECT_FALSE(ProgrammaPrincipaleInEsecuzione());

    QProcess figlio;
    figlio.start(programmi[0], {u"30"_qs});
    ASSERT_TRUE(figlio.waitForStarted());
    EXPECT_TRUE(ProgrammaPrincipaleInEsecuzione(programmi[0]));
    EXPECT_FALSE(ProgrammaPrincipaleInEsecuzione(programmi[1]));
    EXPECT_FALSE(ProgrammaPrincipaleInEsecuzione());
    // Replaced on disk while it runs, it is still this installation's program.
    ASSERT_TRUE(QFile::remove(programmi[0]));
    EXPECT_TRUE(ProgrammaPrincipaleInEsecuzione(programmi[0]));
    figlio.kill();
    figlio.waitForFinished();
    EXPECT_FALSE(ProgrammaPrincipaleInEsecuzione(programmi[0]));
}

} // namespace
