// The document-kind lists of all 32 categories, one call per category
// (ElencaTipiDocumento: one read of the practice settings row, one of the installation
// settings file, the offer rules and the switches for every kind), against a raw walk
// of the constant table that reads the settings row once per category and keeps the
// kinds of that category, sorted the same way. Target: at most 1.2 times the raw time.
// The two alternate within every iteration; the Time column is ElencaTipiDocumento's,
// raw_ms the walk's. Everything happens in a temporary folder that stands in for the
// user's config, data, cache and temporary folders.
//
//   build/bench/vorkan_bench_identita                         (200 rounds of 32 lists)
//   VORKAN_BENCH_GIRI=20 build/bench/vorkan_bench_identita    (quick run)

#include "bench/misura.h"
#include "core/db/dm_ostrel.h"
#include "core/files/impostazioni.h"
#include "core/identity/catalogodocumenti.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace vorkan;

namespace {

constexpr double kObiettivo = 1.2;

int GiriDaAmbiente(int predefiniti)
{
    const int n = qgetenv("VORKAN_BENCH_GIRI").toInt();
    return n > 0 ? n : predefiniti;
}

// An installation's settings file as an administrator leaves it: owner data, a few
// options set and the texts of the owner-name tests.
QByteArray FileImpostazioni(const QString &root)
{
    QString xml = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Impostazioni><Database>"_qs + root
        + u"database/</Database><Root>"_qs + root
        + u"</Root><Remote/><Titolare><Nome>Poliambulatorio San Luca Srl</Nome>"
          "<Qualifica>Medicina del lavoro</Qualifica><Indirizzo>Via Emilia 12</Indirizzo><Cap>40100</Cap>"
          "<Comune>Bologna</Comune><Provincia>BO</Provincia></Titolare>"
          "<Opzioni><InstallazionePiuDottori>true</InstallazionePiuDottori>"
          "<IsClienteVelmora>false</IsClienteVelmora></Opzioni><Confronti>"_qs;
    const char16_t *const testi[] = {
        u"Tosvani", u"Vescolla",   u"Velmar",   u"Morvella", u"Poliambulatorio Drovena Srl",
        u"Dalvane", u"UNIVERSITA", u"Tarvessi", u"Verdesca", u"Varnetti"};
    const char16_t *const opzioni[] = {u"IsClienteTosvaniCognome",
                                       u"IsClienteTosvaniVescolla",
                                       u"IsClienteVelmar",
                                       u"IsClienteMorvella",
                                       u"IsClienteDrovena",
                                       u"IsClienteAvvisoParcella",
                                       u"IsClienteParereAddettiEmergenze",
                                       u"IsClienteTarvessi",
                                       u"IsClienteVerdesca",
                                       u"IsClienteVarnetti"};
    for (size_t i = 0; i < std::size(testi); ++i) {
        const QString o = QString::fromUtf16(opzioni[i]);
        xml += u'<' + o + u'>' + QString::fromUtf16(testi[i]) + u"</"_qs + o + u'>';
    }
    return (xml + u"</Confronti></Impostazioni>\n"_qs).toUtf8();
}

// The raw side: the settings row read once, then the constant table walked for the
// category and the captions sorted.
void ElencoGrezzo(core::Database &db, int categoria, QList<core::VoceTipoDocumento> &elenco)
{
    elenco.clear();
    const core::fb::ResultSet rs = db.Seleziona(u"SELECT * FROM PERSONALIZZAZIONI"_qs);
    benchmark::DoNotOptimize(rs.ContaRighe());
    for (int k = 1; k <= core::NumeroTipiDocumento; ++k) {
        const core::TRec_DocumentoAttivazione &d = core::CatalogoDocumenti[size_t(k)];
        if (d.Categoria == categoria)
            elenco.append({QString::fromUtf16(d.VoceMenu), k});
    }
    std::stable_sort(elenco.begin(), elenco.end(),
                     [](const auto &a, const auto &b) { return a.voce.compare(b.voce, Qt::CaseInsensitive) < 0; });
}

void Elenchi(benchmark::State &state, core::Database &db, int giri, bench::Misura &esito)
{
    bench::Misura m;
    QList<core::VoceTipoDocumento> elenco;
    qsizetype righe = 0;
    auto grezzo = [&] {
        const bench::Cronometro c;
        for (int g = 0; g < giri; ++g) {
            for (int n = 0; n < 32; ++n) {
                ElencoGrezzo(db, n, elenco);
                righe += elenco.size();
            }
        }
        m.Aggiungi(false, c);
    };
    auto catalogo = [&] {
        const bench::Cronometro c;
        for (int g = 0; g < giri; ++g) {
            for (int n = 0; n < 32; ++n) {
                core::ElencaTipiDocumento(quint32(1) << n, elenco);
                righe += elenco.size();
            }
        }
        m.Aggiungi(true, c);
    };
    bench::ConfrontaPercorsi(state, m, grezzo, catalogo, "raw_ms");
    benchmark::DoNotOptimize(righe);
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
    const int giri = GiriDaAmbiente(200);
    benchmark::AddCustomContext("giri", std::to_string(giri));
    int codice = 0;
    try {
        const QString programma = base.filePath(u"programma/"_qs);
        QDir().mkpath(programma);
        core::ImpostaCartellaProgramma(programma);
        QFile file(programma + u"Impostazioni.xml"_qs);
        if (!file.open(QIODevice::WriteOnly) || file.write(FileImpostazioni(base.path() + u'/')) < 0)
            throw std::runtime_error("file delle impostazioni non scritto");
        file.close();
        // An installation's settings file was written long before: a file changed in
        // the last seconds is parsed again on every call.
        if (!file.open(QIODevice::ReadWrite)
            || !file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime))
            throw std::runtime_error("data del file delle impostazioni non impostata");
        file.close();

        core::TDM_Ostrel dm;
        core::fb::ParametriConnessione p;
        p.database = base.filePath(u"pratica.fdb"_qs);
        p.forcedWrites = false;
        dm.IBDB_Ostrel.SetParametri(p);
        if (const core::Esito e = dm.IBDB_Ostrel.Create(); !e.ok)
            throw std::runtime_error(e.messaggio.toStdString());
        (void)dm.IBDB_Ostrel.Esegui(u"CREATE TABLE PERSONALIZZAZIONI (OFFLINE VARCHAR(1), TIT_SOPR VARCHAR(100),"
                                    " TIT_PRO_SAN VARCHAR(100), STM_SPIRO_PROTOTIPO VARCHAR(1), IS_RSM VARCHAR(1),"
                                    " INST_RETE VARCHAR(1), CAR_MUL_AZI VARCHAR(40), LETTERA_BACKUP VARCHAR(1))"_qs);
        (void)dm.IBDB_Ostrel.Esegui(u"INSERT INTO PERSONALIZZAZIONI VALUES ('N', 'Verbale di sopralluogo', '', 'S',"
                                    " 'N', 'S', 'studio', 'E')"_qs);

        bench::Misura esito;
        benchmark::RegisterBenchmark("ElencaTipiDocumento/32_categorie_vs_tabella",
                                     [&](benchmark::State &s) { Elenchi(s, dm.IBDB_Ostrel, giri, esito); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
        benchmark::RunSpecifiedBenchmarks();
        if (esito.Completa())
            std::printf("ElencaTipiDocumento %.1f ms, raw walk %.1f ms, ratio %.2f (target <= %.1f), %d x 32 lists\n",
                        esito.Media(true) * 1e3, esito.Media(false) * 1e3, esito.Media(true) / esito.Media(false),
                        kObiettivo, giri);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        codice = 1;
    }
    core::ImpostaCartellaProgramma({});
    benchmark::Shutdown();
    return codice;
}
