/*
 * Builds a folder tree with the owner and lock files that office programs leave beside documents,
 * lists them, deletes them and checks which ones survive. The list goes from the search to the
 * deletion, which takes the deleted entries out of it and returns the ones it could not or would
 * not remove.
 */
#include "core/files/filetemporanei.h"
#include "tests/support/installazionediprova.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace vorkan;
using namespace vorkan::core;
using vorkan::test::InstallazioneDiProva;

namespace {

TEST(FileTemporanei, OwnerFilesAndFreeLocksGoFoldersAndHeldLocksStay)
{
    QTemporaryDir dir;
    const QString d = dir.path() + u'/';
    const auto file = [&](const QString &nome, const QByteArray &dati = "x") {
        QDir().mkpath(QFileInfo(d + nome).path());
        InstallazioneDiProva::ScriviFile(d + nome, dati);
    };
    file(u"a/lettera.docx"_qs);
    file(u"a/~$lettera.docx"_qs);
    file(u"b/.~lock.nota.odt#"_qs, ",anna,altro-pc,17.12.2026 10:00,file:///home/anna/.config/libreoffice/4;");
    // An empty lock names no owner, so it cannot be shown to be free and has to be kept.
    file(u"b/.~lock.rotto#"_qs, "");
    // The folder itself matches the pattern and is listed with a trailing slash; the plain file
    // inside it is not listed.
    file(u"~$cartella/dentro.txt"_qs);
    file(u"c/~$bloccato.doc"_qs);

    QStringList elenco = ElencaFileTemporanei(d);
    const QStringList attesi{d + u"a/~$lettera.docx"_qs, d + u"b/.~lock.nota.odt#"_qs, d + u"b/.~lock.rotto#"_qs,
                             d + u"c/~$bloccato.doc"_qs, d + u"~$cartella/"_qs};
    QStringList ordinati = elenco;
    ordinati.sort();
    QStringList attesiOrdinati = attesi;
    attesiOrdinati.sort();
    EXPECT_EQ(ordinati, attesiOrdinati);

    // Root can delete whatever the folder's permissions are, so the refused deletion is only
    // expected for an ordinary user.
    const bool root = ::getuid() == 0;
    // Deleting a file needs write permission on its folder, not on the file, so it is the folder
    // that is made read-only.
    if (!root)
        QFile::setPermissions(d + u"c"_qs, QFile::ReadOwner | QFile::ExeOwner);
    const QStringList falliti = EliminaFileTemporanei(elenco);
    // Write permission comes back before the checks, so that the temporary folder can be removed
    // at the end.
    QFile::setPermissions(d + u"c"_qs, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QStringList attesiFalliti{d + u"b/.~lock.nota.odt#"_qs, d + u"b/.~lock.rotto#"_qs};
    if (!root)
        attesiFalliti << d + u"c/~$bloccato.doc"_qs;
    QStringList f = falliti;
    f.sort();
    attesiFalliti.sort();
    EXPECT_EQ(f, attesiFalliti) << "a lock held elsewhere, or unreadable, is a document in use";
    EXPECT_FALSE(QFile::exists(d + u"a/~$lettera.docx"_qs));
    EXPECT_TRUE(QFile::exists(d + u"a/lettera.docx"_qs));
    EXPECT_TRUE(QFileInfo(d + u"~$cartella"_qs).isDir()) << "a folder is never deleted";
    // The folder stays in the list without being among the failures, while the deleted owner file
    // has left the list.
    EXPECT_TRUE(elenco.contains(d + u"~$cartella/"_qs));
    EXPECT_FALSE(elenco.contains(d + u"a/~$lettera.docx"_qs));
}

} // namespace
