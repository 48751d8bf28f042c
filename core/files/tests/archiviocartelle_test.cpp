/*
 * Exercises writing, checking, splitting and rejoining a zip archive built from folders on disk. A
 * test root with known files supplies the entry list, which is rebuilt from disk at each request.
 * Archives go to a second temporary folder, so they cannot end up among their own entries. The
 * failing write runs in a forked child, because its file size limit would otherwise stay on the
 * whole test process.
 */
#include "core/files/archiviocartelle.h"
#include "core/files/archiviozip.h"
#include "tests/support/installazionediprova.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vorkan;
using namespace vorkan::core;
using vorkan::test::InstallazioneDiProva;

namespace {

// A root with a database, documents in sub-folders and an image.
struct RootDiProva {
    // Deletes the folder when the struct goes, so the paths in a returned list are usable only
    // while the struct lives.
    QTemporaryDir dir;
    QString root() const { return dir.path() + u'/'; }
    RootDiProva()
    {
        // Random bytes hardly compress: the archive stays above 20000 bytes, well past the child's
        // 8192-byte limit and enough for three parts of 10000.
        QByteArray casuale(20000, '\0');
        for (char &c : casuale)
            c = char(QRandomGenerator::global()->bounded(256));
        InstallazioneDiProva::ScriviFile(root() + u"database/SANITA.FDB"_qs, casuale);
        InstallazioneDiProva::ScriviFile(root() + u"documenti/12/ROSSI MARIO/giudizio.pdf"_qs, QByteArray(5000, 'a'));
        InstallazioneDiProva::ScriviFile(root() + u"documenti/12/verbale.doc"_qs, "verbale");
        InstallazioneDiProva::ScriviFile(root() + u"immagini/logo.png"_qs, casuale.left(3000));
    }
    QList<VoceArchivio> voci() const
    {
        // The order of the three pieces is the order of the entries, which the first test compares
        // name by name.
        return QList<VoceArchivio>{VoceDaRoot(root(), root() + u"database/SANITA.FDB"_qs)}
            + VociCartella(root(), root() + u"documenti"_qs) + VociCartella(root(), root() + u"immagini"_qs);
    }
};

TEST(ArchivioCartelle, LeVociPrendonoIlPercorsoRelativoAllaRoot)
{
    RootDiProva r;
    const QList<VoceArchivio> voci = r.voci();
    QStringList nomi;
    for (const VoceArchivio &v : voci)
        nomi << v.nome;
    EXPECT_EQ(nomi, (QStringList{u"database/SANITA.FDB"_qs, u"documenti/12/ROSSI MARIO/giudizio.pdf"_qs,
                                 u"documenti/12/verbale.doc"_qs, u"immagini/logo.png"_qs}));
    // A file outside the root has no name in the archive.
    QTemporaryDir fuori;
    EXPECT_TRUE(VoceDaRoot(r.root(), fuori.filePath(u"x.txt"_qs)).nome.isEmpty());
    // database/ lies beside documenti/, so it is outside when documenti/ itself is the root.
    EXPECT_TRUE(VoceDaRoot(r.root() + u"documenti/"_qs, r.root() + u"database/SANITA.FDB"_qs).nome.isEmpty());
}

TEST(ArchivioCartelle, LArchivioScrittoSiRiapreEVerificaSoloSeIntegro)
{
    RootDiProva r;
    QTemporaryDir uscita;
    const QString archivio = uscita.filePath(u"SANITA_05062024.zip"_qs);
    int ultimo = -1;
    ASSERT_TRUE(ScriviArchivio(archivio, r.voci(), [&](int p) { ultimo = p; }));
    EXPECT_EQ(ultimo, 100);
    EXPECT_TRUE(VerificaArchivio(archivio, r.voci()));

    // The extracted files are the originals.
    QTemporaryDir estratto;
    // The limits are 100 entries and 16777216 bytes, far above the four entries of 28007 bytes in
    // all.
    ASSERT_TRUE(EstraiZipSicuro(archivio, estratto.path(), {}, LimitiEstrazione{100, 1 << 24}));
    for (const VoceArchivio &v : r.voci())
        EXPECT_EQ(InstallazioneDiProva::LeggiFile(estratto.filePath(v.nome)), InstallazioneDiProva::LeggiFile(v.file))
            << v.nome.toStdString();

    // An entry list that differs, or a truncated archive, does not pass.
    QList<VoceArchivio> meno = r.voci();
    // The archive still holds images/logo.png, the entry dropped here: one entry more than the
    // list is enough to fail.
    meno.removeLast();
    EXPECT_FALSE(VerificaArchivio(archivio, meno));
    QFile f(archivio);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // A zip keeps its directory at the end, so halving the file cuts it off.
    f.resize(f.size() / 2);
    f.close();
    const Esito esito = VerificaArchivio(archivio, r.voci());
    EXPECT_FALSE(esito);
    EXPECT_EQ(esito.messaggio, MessaggioArchivioIncompleto());
}

TEST(ArchivioCartelle, UnDiscoPienoLasciaNessunArchivioEIlMessaggioDelloSpazio)
{
    RootDiProva r;
    QTemporaryDir uscita;
    const QString archivio = uscita.filePath(u"SANITA_05062024.zip"_qs);
    // The child cannot write past 8 KiB: its writes fail with EFBIG.
    const pid_t figlio = fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        // The default action of SIGXFSZ kills the process; ignored, the write returns an error
        // that ScriviArchivio can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{8192, 8192};
        setrlimit(RLIMIT_FSIZE, &limite);
        const Esito esito = ScriviArchivio(archivio, r.voci());
        // Status 0 is the expected failure, 1 a write that succeeded, 2 another message. _exit
        // runs no destructors, so the temporary folders remain for the parent.
        _exit(esito ? 1 : esito.messaggio == MessaggioArchivioIncompleto() ? 0 : 2);
    }
    int stato = 0;
    ASSERT_EQ(waitpid(figlio, &stato, 0), figlio);
    ASSERT_TRUE(WIFEXITED(stato));
    EXPECT_EQ(WEXITSTATUS(stato), 0);
    EXPECT_FALSE(QFile::exists(archivio));
    EXPECT_EQ(MessaggioArchivioIncompleto(),
              u"ATTENZIONE! La compressione non è stato completata correttamente.\r\nControllare lo spazio su libero "
              "disco."_qs);
}

TEST(ArchivioCartelle, LePartiSiRiunisconoInUnArchivioIntegro)
{
    RootDiProva r;
    QTemporaryDir uscita;
    const QString archivio = uscita.filePath(u"SANITA_05062024.zip"_qs);
    ASSERT_TRUE(ScriviArchivio(archivio, r.voci()));
    const qint64 dimensione = QFileInfo(archivio).size();
    QStringList parti;
    ASSERT_TRUE(DividiInParti(archivio, 10000, parti));
    EXPECT_FALSE(QFile::exists(archivio));
    // Rounds up: 23500 bytes give (23500 + 9999) / 10000 = 3 parts.
    ASSERT_EQ(parti.size(), int((dimensione + 9999) / 10000));
    EXPECT_EQ(parti.first(), uscita.filePath(u"SANITA_05062024.001"_qs));
    EXPECT_EQ(parti[1], uscita.filePath(u"SANITA_05062024.002"_qs));
    for (const QString &p : parti)
        EXPECT_LE(QFileInfo(p).size(), 10000);
    // Starting from the second part must still give the whole set, first part included and in
    // order.
    EXPECT_EQ(PartiDellInsieme(parti[1]), parti);
    const QString riunito = uscita.filePath(u"riunito.zip"_qs);
    ASSERT_TRUE(RiunisciParti(parti, riunito));
    EXPECT_EQ(QFileInfo(riunito).size(), dimensione);
    EXPECT_TRUE(VerificaArchivio(riunito, r.voci()));
}

} // namespace
