// The archive writer of the backups on a documents tree plus a database file, against
// `zip -r` of the same tree in the same run:
// - ArchivioBackup/Archivia_vs_zip: VociCartella, ScriviArchivio and VerificaArchivio (the
//   walk, the archive written and reopened with every entry read back against its CRC, as
//   the backup does), against `zip -r -q` of the same folders. Target: at most 1.5 times
//   the raw time.
// The tree: text-like PDFs, DOCX and JPG files already compressed, laid out as company and
// employee folders, and a database file of mostly empty pages a tenth of the documents' size.
//
//   build/bench/vorkan_bench_archiviobackup                               (200 MB of documents)
//   VORKAN_BENCH_MB=2048 build/bench/vorkan_bench_archiviobackup          (the full 2 GB tree)

#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/files/archiviocartelle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <stdexcept>

using namespace vorkan;

namespace {

constexpr double kObiettivo = 1.5;
constexpr qint64 kMega = 1024 * 1024;
constexpr qint64 kDocumento = 256 * 1024;
constexpr qint64 kPagina = 8192;

qint64 MegaDaAmbiente(qint64 predefiniti)
{
    const qint64 n = qgetenv("VORKAN_BENCH_MB").toLongLong();
    return n > 0 ? n : predefiniti;
}

// Words and numbers, compressible as a report's text is.
QByteArray Testo(std::mt19937 &gen, qint64 dimensione)
{
    static const char *const parole[] = {"visita ",      "idoneita ",    "mansione ", "rischio ", "rumore ",
                                         "audiometria ", "spirometria ", "giudizio ", "ROSSI ",   "2024 "};
    QByteArray b;
    b.reserve(dimensione);
    while (b.size() < dimensione) {
        b.append(parole[gen() % 10]);
        if (gen() % 7 == 0)
            b.append(QByteArray::number(quint32(gen())));
    }
    b.truncate(dimensione);
    return b;
}

// Bytes that deflate cannot shrink, as those of a DOCX or a JPG.
QByteArray Casuali(std::mt19937 &gen, qint64 dimensione)
{
    QByteArray b(dimensione, Qt::Uninitialized);
    for (qint64 i = 0; i + 4 <= dimensione; i += 4) {
        const quint32 v = quint32(gen());
        std::memcpy(b.data() + i, &v, 4);
    }
    return b;
}

void Scrivi(const QString &file, const QByteArray &dati)
{
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(dati) != dati.size())
        throw std::runtime_error("cannot write " + file.toStdString());
}

// Documents of the given total size (three in five text-like PDFs) and the database.
void ScriviAlbero(const QString &root, qint64 mega)
{
    std::mt19937 gen(42);
    const QByteArray pdf = Testo(gen, kDocumento);
    const QByteArray compresso = Casuali(gen, kDocumento);
    const qint64 n = mega * kMega / kDocumento;
    for (qint64 i = 0; i < n; ++i) {
        const QString cartella = root + u"/DOCUMENTI/AZIENDA "_qs + QString::number(i % 20) + u"/DIPENDENTE "_qs
                                 + QString::number((i / 20) % 50) + u'/';
        const QString nome = QString::number(i);
        // The numbers make every file differ, so that no archiver could pair them.
        switch (i % 5) {
        case 3:
            Scrivi(cartella + u"FOTO "_qs + nome + u".jpg"_qs, nome.toLatin1() + compresso);
            break;
        case 4:
            Scrivi(cartella + u"LETTERA "_qs + nome + u".docx"_qs, nome.toLatin1() + compresso);
            break;
        default:
            Scrivi(cartella + u"CERTIFICATO "_qs + nome + u".pdf"_qs, nome.toLatin1() + pdf);
        }
    }
    // Pages of records and mostly empty space, as an engine's file after deletions.
    QFile db(root + u"/database/VORKAN.FDB"_qs);
    QDir().mkpath(root + u"/database"_qs);
    if (!db.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the database file");
    const QByteArray righe = Testo(gen, kPagina / 4);
    for (qint64 p = 0; p < mega * kMega / 10 / kPagina; ++p) {
        QByteArray pagina(kPagina, '\0');
        pagina.replace(0, int(righe.size()), righe);
        pagina.replace(0, 8, QByteArray::number(p).leftJustified(8, ' '));
        db.write(pagina);
    }
}

void Archivia(benchmark::State &state, const QString &root, const QString &cartella, bench::Misura &esito)
{
    const QString nostroZip = cartella + u"/nostro.zip"_qs;
    const QString grezzoZip = cartella + u"/grezzo.zip"_qs;
    bench::Misura m;
    auto grezzo = [&] {
        QFile::remove(grezzoZip);
        QProcess p;
        p.setWorkingDirectory(root);
        const bench::Cronometro c;
        p.start(u"zip"_qs, {u"-r"_qs, u"-q"_qs, grezzoZip, u"DOCUMENTI"_qs, u"database"_qs});
        const bool ok = p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        m.Aggiungi(false, c);
        if (!ok)
            state.SkipWithError("zip non riuscito");
    };
    auto nostro = [&] {
        QFile::remove(nostroZip);
        const bench::Cronometro c;
        QList<core::VoceArchivio> voci = core::VociCartella(root, root + u"/DOCUMENTI"_qs);
        voci << core::VociCartella(root, root + u"/database"_qs);
        const core::Esito scritto = core::ScriviArchivio(nostroZip, voci);
        const bool ok = scritto && core::VerificaArchivio(nostroZip, voci);
        m.Aggiungi(true, c);
        if (!ok)
            state.SkipWithError("archivio non riuscito");
    };
    bench::ConfrontaPercorsi(state, m, grezzo, nostro, "zip_ms");
    state.counters["nostro_MB"] = double(QFileInfo(nostroZip).size()) / double(kMega);
    state.counters["zip_MB"] = double(QFileInfo(grezzoZip).size()) / double(kMega);
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "documenti_MB", int(MegaDaAmbiente(200)), [](const QTemporaryDir &base, int mega) {
        const QString root = base.filePath(u"installazione"_qs);
        ScriviAlbero(root, mega);
        bench::Misura misura;
        bench::RegistraConfronto("ArchivioBackup/Archivia_vs_zip", 2,
                                 [&](benchmark::State &s) { Archivia(s, root, base.path(), misura); });
        benchmark::RunSpecifiedBenchmarks();
        if (misura.Completa())
            std::printf("archivio di backup: ours %.1f ms, zip -r %.1f ms, ratio %.2f (target <= %.1f), %d MB of documents\n",
                        misura.Media(true) * 1e3, misura.Media(false) * 1e3, misura.Media(true) / misura.Media(false),
                        kObiettivo, mega);
    });
}
