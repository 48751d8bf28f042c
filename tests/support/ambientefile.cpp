// Keeps the tests of a program that links it away from the user's own folders: the XDG
// config, data, cache and state folders and the temporary folder point into one temporary
// folder for the whole run, set before anything reads them. The desktop, where the copies
// out of the archive and many file dialogs start, is a new folder for each test.
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace vorkan::test {

class AmbienteFile : public ::testing::Environment
{
public:
    void SetUp() override
    {
        m_dir = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(m_dir->isValid());
        for (const char *nome : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "TMPDIR"}) {
            const QString c = m_dir->filePath(QString::fromLatin1(nome).toLower());
            QDir().mkpath(c);
            ::setenv(nome, QFile::encodeName(c).constData(), 1);
        }
        impostaDesktop(u"desktop"_qs);
    }
    void TearDown() override { m_dir.reset(); }
    // Qt reads the desktop's place from the file at every request.
    void NuovoDesktop()
    {
        if (m_dir)
            impostaDesktop(u"desktop/%1"_qs.arg(++m_prove));
    }

private:
    void impostaDesktop(const QString &relativo)
    {
        const QString desktop = m_dir->filePath(relativo);
        QDir().mkpath(desktop);
        QFile dirs(m_dir->filePath(u"xdg_config_home/user-dirs.dirs"_qs));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_DESKTOP_DIR=\"" + QFile::encodeName(desktop) + "\"\n");
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    int m_prove = 0;
};

// A new desktop at the start of each test.
class DesktopPerProva : public ::testing::EmptyTestEventListener
{
public:
    explicit DesktopPerProva(AmbienteFile *ambiente)
        : m_ambiente(ambiente)
    { }
    void OnTestStart(const ::testing::TestInfo &) override { m_ambiente->NuovoDesktop(); }

private:
    AmbienteFile *m_ambiente;
};

} // namespace vorkan::test

namespace {

const bool g_ambiente = [] {
    auto *ambiente = new vorkan::test::AmbienteFile;
    ::testing::AddGlobalTestEnvironment(ambiente);
    ::testing::UnitTest::GetInstance()->listeners().Append(new vorkan::test::DesktopPerProva(ambiente));
    return true;
}();

} // namespace
