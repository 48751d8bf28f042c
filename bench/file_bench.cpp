// File services against their raw baselines, measured in the same run:
//  - ProteggiDocumento on 2,000 files of 200 KB against a raw libzip loop that makes
//    the same WinZip AES-256 archive, reads it back, compares the SHA-256 of the entry
//    with the document's and deletes the document. Target: at most 1.3 times the raw time.
//  - ProteggiArchivio on the same 2,000 files laid out as a company archive (ten companies of
//    twenty employee folders), walk included, against the same raw libzip loop over the
//    known file list. Target: at most 1.3 times the raw time.
//  - ElencaFileCartella with an extension and a name filter on a folder of 10,000
//    files against a raw QDir::entryInfoList of that folder. Target: at most 2 times.
// The paths alternate within every iteration, so that both meet the same machine load.
// Everything happens in a temporary folder that stands in for the user's config,
// data, cache and temporary folders.
//
//   build/bench/vorkan_bench_file                           (2,000 and 10,000 files)
//   VORKAN_BENCH_FILE=200 build/bench/vorkan_bench_file     (quick run)

#include "bench/cartellaarchivio.h"
#include "bench/misura.h"
#include "core/files/documentiprotetti.h"
#include "core/files/servizifile.h"
#include "shell/maintenance/protezionearchivio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <zip.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>

using namespace vorkan;

namespace {

constexpr double kObiettivoProtezione = 1.3;
constexpr double kObiettivoElenco = 2.0;
constexpr int kDimensione = 200 * 1024;
const char *const kPassword = "password-di-prova-del-banco";

int FileDaAmbiente(int predefiniti)
{
    const QByteArray v = qgetenv("VORKAN_BENCH_FILE");
    const int n = v.toInt();
    return n > 0 ? n : predefiniti;
}

// Document-like bytes: words and numbers, compressible as text is.
QByteArray Contenuto()
{
    static const char *const parole[] = {"visita ",      "idoneita ",    "mansione ", "rischio ", "rumore ",
                                         "audiometria ", "spirometria ", "giudizio ", "ROSSI ",   "2024 "};
    std::mt19937 gen(42);
    QByteArray b;
    b.reserve(kDimensione);
    while (b.size() < kDimensione) {
        b.append(parole[gen() % 10]);
        if (gen() % 7 == 0)
            b.append(QByteArray::number(quint32(gen())));
    }
    b.truncate(kDimensione);
    return b;
}

// In one folder, or with archivio as a company archive: ten companies of twenty employees.
QStringList ScriviDocumenti(const QString &cartella, int n, const QByteArray &contenuto, bool archivio = false)
{
    QDir(cartella).removeRecursively();
    QDir().mkpath(cartella);
    QStringList file;
    for (int i = 0; i < n; ++i) {
        QString sotto;
        if (archivio) {
            sotto = u"/AZIENDA "_qs + QString::number(i % 10) + u"/DIPENDENTE "_qs + QString::number((i / 10) % 20);
            QDir().mkpath(cartella + sotto);
        }
        const QString f = cartella + sotto + u"/CERTIFICATO "_qs + QString::number(i) + u".pdf"_qs;
        QFile out(f);
        if (!out.open(QIODevice::WriteOnly))
            return {};
        out.write(QByteArray::number(i) + contenuto);
        file.append(f);
    }
    return file;
}

std::optional<QByteArray> Sha256File(const QByteArray &file)
{
    FILE *f = std::fopen(file.constData(), "rb");
    if (!f)
        return std::nullopt;
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr);
    std::array<char, 1 << 16> blocco{};
    size_t n = 0;
    while ((n = std::fread(blocco.data(), 1, blocco.size(), f)) > 0)
        EVP_DigestUpdate(ctx, blocco.data(), n);
    std::fclose(f);
    unsigned char h[EVP_MAX_MD_SIZE];
    unsigned int l = 0;
    EVP_DigestFinal_ex(ctx, h, &l);
    EVP_MD_CTX_free(ctx);
    return QByteArray(reinterpret_cast<const char *>(h), int(l));
}

// The raw path: libzip calls only, the same archive as the protected document's.
bool ProteggiGrezzo(const QString &documento)
{
    const QByteArray piano = QFile::encodeName(documento);
    const QByteArray archivio = QFile::encodeName(documento.chopped(4) + u".PDFZS"_qs);
    const QByteArray nome = QFile::encodeName(QFileInfo(documento).fileName());
    const std::optional<QByteArray> hash = Sha256File(piano);
    int errore = 0;
    zip_t *z = zip_open(archivio.constData(), ZIP_CREATE | ZIP_TRUNCATE, &errore);
    if (!hash || !z)
        return false;
    zip_source_t *s = zip_source_file(z, piano.constData(), 0, -1);
    const zip_int64_t i = s ? zip_file_add(z, nome.constData(), s, ZIP_FL_ENC_UTF_8) : -1;
    if (i < 0 || zip_file_set_encryption(z, zip_uint64_t(i), ZIP_EM_AES_256, kPassword) != 0
        || zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_DEFLATE, 6) != 0 || zip_close(z) != 0) {
        zip_discard(z);
        return false;
    }
    z = zip_open(archivio.constData(), ZIP_RDONLY, &errore);
    zip_file_t *f = z ? zip_fopen_index_encrypted(z, 0, 0, kPassword) : nullptr;
    bool ok = f != nullptr;
    if (f) {
        EVP_MD_CTX *ctx = EVP_MD_CTX_new();
        EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr);
        std::array<char, 1 << 16> blocco{};
        zip_int64_t n = 0;
        while ((n = zip_fread(f, blocco.data(), blocco.size())) > 0)
            EVP_DigestUpdate(ctx, blocco.data(), size_t(n));
        unsigned char h[EVP_MAX_MD_SIZE];
        unsigned int l = 0;
        EVP_DigestFinal_ex(ctx, h, &l);
        EVP_MD_CTX_free(ctx);
        ok = n == 0 && QByteArray(reinterpret_cast<const char *>(h), int(l)) == *hash;
        zip_fclose(f);
    }
    if (z)
        zip_discard(z);
    return ok && std::remove(piano.constData()) == 0;
}

void Protezione(benchmark::State &state, const QString &base, int n, bench::Misura &esito, bool archivio)
{
    const QByteArray contenuto = Contenuto();
    const QString cartella = base + u"/documenti"_qs;
    bench::Misura m;
    auto nostro = [&] {
        const QStringList file = ScriviDocumenti(cartella, n, contenuto, archivio);
        const bench::Cronometro c;
        int riusciti = 0;
        if (archivio) {
            riusciti = shell::ProteggiArchivio(cartella).trattati;
        } else {
            for (QString f : file)
                riusciti += core::ProteggiDocumento(f) ? 1 : 0;
        }
        m.Aggiungi(true, c);
        if (riusciti != n)
            state.SkipWithError("ProteggiDocumento non riuscito");
    };
    auto grezzo = [&] {
        const QStringList file = ScriviDocumenti(cartella, n, contenuto, archivio);
        const bench::Cronometro c;
        int riusciti = 0;
        for (const QString &f : file)
            riusciti += ProteggiGrezzo(f) ? 1 : 0;
        m.Aggiungi(false, c);
        if (riusciti != n)
            state.SkipWithError("ciclo libzip non riuscito");
    };
    bench::AlternaPercorsi(state, m, grezzo, nostro);
    QDir(cartella).removeRecursively();
    state.counters["libzip_ms"] = m.Media(false) * 1e3;
    state.counters["ratio"] = m.Media(true) / m.Media(false);
    esito = m;
}

void Elenco(benchmark::State &state, const QString &base, int n, bench::Misura &esito)
{
    const QString cartella = base + u"/archivio"_qs;
    bench::ScriviCartellaArchivio(cartella, n);
    bench::Misura m;
    int trovati = 0;
    auto nostro = [&] {
        QStringList elenco;
        const bench::Cronometro c;
        core::ElencaFileCartella(cartella, elenco, {}, true, false, false, u"pdf"_qs, u"CERTIFICATO+IDONEITA/2024"_qs);
        m.Aggiungi(true, c);
        trovati = int(elenco.size());
    };
    auto grezzo = [&] {
        const bench::Cronometro c;
        const QFileInfoList voci = QDir(cartella).entryInfoList(QDir::Files);
        m.Aggiungi(false, c);
        if (voci.size() != n)
            state.SkipWithError("elenco incompleto");
    };
    nostro();
    grezzo(); // the first listings fill the caches
    m = {};
    bench::AlternaPercorsi(state, m, grezzo, nostro);
    state.counters["entryInfoList_ms"] = m.Media(false) * 1e3;
    state.counters["ratio"] = m.Media(true) / m.Media(false);
    state.counters["trovati"] = trovati;
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    // The benchmark's own installation: nothing of the user's folders is read or written.
    QTemporaryDir base;
    bench::IsolaCartelleUtente(base);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!core::ImpostaPasswordDocumentiProtetti(QString::fromLatin1(kPassword))) {
        std::fprintf(stderr, "password dei documenti non impostata\n");
        return 1;
    }
    const int documenti = FileDaAmbiente(2000);
    const int elencati = documenti * 5;
    benchmark::AddCustomContext("documenti", std::to_string(documenti));
    bench::Misura protezione, archivio, elenco;
    benchmark::RegisterBenchmark("File/ProteggiDocumento_vs_libzip",
                                 [&](benchmark::State &s) { Protezione(s, base.path(), documenti, protezione, false); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("File/ProteggiArchivio_vs_libzip",
                                 [&](benchmark::State &s) { Protezione(s, base.path(), documenti, archivio, true); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("File/ElencaFileCartella_vs_entryInfoList",
                                 [&](benchmark::State &s) { Elenco(s, base.path(), elencati, elenco); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    benchmark::RunSpecifiedBenchmarks();
    if (protezione.Completa())
        std::printf("ProteggiDocumento %.0f ms, raw libzip %.0f ms, ratio %.2f (target <= %.1f), %d files of %d KB\n",
                    protezione.Media(true) * 1e3, protezione.Media(false) * 1e3,
                    protezione.Media(true) / protezione.Media(false), kObiettivoProtezione, documenti,
                    kDimensione / 1024);
    if (archivio.Completa())
        std::printf("ProteggiArchivio %.0f ms, raw libzip %.0f ms, ratio %.2f (target <= %.1f), %d files of %d KB\n",
                    archivio.Media(true) * 1e3, archivio.Media(false) * 1e3,
                    archivio.Media(true) / archivio.Media(false), kObiettivoProtezione, documenti, kDimensione / 1024);
    if (elenco.Completa())
        std::printf("ElencaFileCartella %.2f ms, QDir::entryInfoList %.2f ms, ratio %.2f (target <= %.1f), %d files\n",
                    elenco.Media(true) * 1e3, elenco.Media(false) * 1e3, elenco.Media(true) / elenco.Media(false),
                    kObiettivoElenco, elencati);
    benchmark::Shutdown();
    return 0;
}
