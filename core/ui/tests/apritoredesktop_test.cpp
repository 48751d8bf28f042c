/*
 * Checks what the user is told when a file cannot be opened, above all when no program is set for
 * its kind. The fixture points the environment variables behind the desktop's file associations at
 * a temporary folder and remembers the old values, which TearDown puts back. The second test needs
 * none of this, as it only builds messages.
 */
#include "core/ui/apritoredesktop.h"
#include "tests/support/installazionediprova.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan;

namespace {

// The desktop's file associations as a fresh account has them: none.
class MimeVuoto : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Skipping here, before the first Salva, leaves TearDown nothing to restore.
        if (QStandardPaths::findExecutable(u"xdg-mime"_qs).isEmpty())
            GTEST_SKIP() << "xdg-mime (xdg-utils) is not installed";
        ASSERT_TRUE(dir.isValid());
        for (const char *nome : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "HOME"})
            Salva(nome, dir.path().toUtf8());
        // The system's file kinds stay known; only the programs for them are gone.
        const QString mime = QStandardPaths::locate(QStandardPaths::GenericDataLocation, u"mime"_qs,
                                                    QStandardPaths::LocateDirectory);
        // The folder had to be looked up while XDG_DATA_DIRS still named the system's own
        // directories; the replacement below holds just this link.
        ASSERT_FALSE(mime.isEmpty());
        ASSERT_TRUE(QDir().mkpath(dir.filePath(u"sistema"_qs)));
        ASSERT_TRUE(QFile::link(mime, dir.filePath(u"sistema/mime"_qs)));
        Salva("XDG_DATA_DIRS", dir.filePath(u"sistema"_qs).toUtf8());
        // The {} becomes a null array, which makes Salva remove the variable instead of setting it
        // to an empty text.
        for (const char *nome : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
            Salva(nome, {});
    }
    void TearDown() override
    {
        // Restores in saving order, so a name may be saved only once: a second entry would hold
        // the test's value and put that back last.
        for (const auto &[nome, valore] : salvate)
            if (valore.isNull())
                qunsetenv(nome);
            else
                qputenv(nome, valore);
    }
    void Salva(const char *nome, const QByteArray &valore)
    {
        // A null array records that the variable was not set. The name is kept as a bare pointer,
        // so it must outlive the fixture, as a string literal does.
        salvate.emplace_back(nome, qEnvironmentVariableIsSet(nome) ? qgetenv(nome) : QByteArray());
        if (valore.isNull())
            qunsetenv(nome);
        else
            qputenv(nome, valore);
    }
    QTemporaryDir dir;
    std::vector<std::pair<const char *, QByteArray>> salvate;
};

TEST_F(MimeVuoto, AFileOfAKindNoProgramOpensSaysSoAndWhereItIs)
{
    const QString pdf = dir.filePath(u"Certificato idoneita.pdf"_qs);
    test::InstallazioneDiProva::ScriviFile(pdf, "%PDF-1.4\n%%EOF\n");
    core::ApritoreDesktop apritore;
    const core::EsitoApertura e = apritore.Apri(pdf, {});
    EXPECT_FALSE(e);
    EXPECT_EQ(e.motivo, u"Impossibile aprire il file: su questo computer nessun programma è impostato per aprire i "
                        u"file PDF.\r\nIl file è stato salvato in: "_qs
                            + pdf);
    EXPECT_EQ(core::MessaggioMancataApertura(e, pdf), e.motivo);
}

TEST(MessaggioMancataApertura, TheReasonWhenGivenElseThePlainErrorNamingTheFile)
{
    EXPECT_EQ(core::MessaggioMancataApertura({}, u"/tmp/a.docx"_qs), u"Errore nell'apertura del file: /tmp/a.docx"_qs);
    EXPECT_EQ(core::MessaggioMancataApertura({false, u"perché"_qs}, u"/tmp/a.docx"_qs), u"perché"_qs);
    // The kind as the user knows it, whatever the suffix's case.
    EXPECT_TRUE(core::MotivoNessunProgramma(u"/tmp/Elenco.Xlsx"_qs).contains(u"aprire i file XLSX.\r\n"_qs));
}

} // namespace
