// Keeps the tests of a program that links it away from the user's own folders: the XDG
// config, data, cache and state folders and the temporary folder point into one temporary
// folder for the whole run, set before anything reads them.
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
        // The desktop too, which the copies out of the archive start from.
        const QString desktop = m_dir->filePath(u"desktop"_qs);
        QDir().mkpath(desktop);
        QFile dirs(m_dir->filePath(u"xdg_config_home/user-dirs.dirs"_qs));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_DESKTOP_DIR=\"" + QFile::encodeName(desktop) + "\"\n");
    }
    void TearDown() override { m_dir.reset(); }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

} // namespace vorkan::test

namespace {

const auto *g_ambiente = ::testing::AddGlobalTestEnvironment(new vorkan::test::AmbienteFile);

} // namespace
