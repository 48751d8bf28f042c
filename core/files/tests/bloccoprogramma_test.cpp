#include "core/files/bloccoprogramma.h"
#include "core/files/cartelle.h"
#include "tests/support/installazionediprova.h"

#include <QCoreApplication>
#include <QProcess>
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

TEST(BloccoProgramma, UnProcessoConIlNomeDelProgrammaLoSegnaInEsecuzione)
{
    InstallazioneDiProva inst;
    inst.ImpostaRoot(inst.Cartella() + u"root/"_qs);
    QProcess figlio;
    figlio.start(u"sleep"_qs, {u"30"_qs});
    ASSERT_TRUE(figlio.waitForStarted());
    EXPECT_TRUE(ProgrammaPrincipaleInEsecuzione(u"sleep"_qs));
    figlio.kill();
    figlio.waitForFinished();
    EXPECT_FALSE(ProgrammaPrincipaleInEsecuzione(u"Vorkan-che-non-gira"_qs));
}

} // namespace
