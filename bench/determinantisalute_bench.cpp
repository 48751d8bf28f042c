// The health-determinants statistics of one company, on an archive made by the demo
// generator, against the raw Firebird client (ibase.h) in the same run:
// - Determinanti/CalcolaStatistiche_vs_fbclient: the statistics of the reference year for a
//   company of 12,500 employees with 4 visits each (50,000 visits, a personal history each),
//   against one raw fetch of the company's visits of the year joined to their personal
//   history, every column of every row read. Target: at most 1.5 times the raw time.
//
//   build/bench/vorkan_bench_determinantisalute
//   VORKAN_BENCH_RIGHE=500 build/bench/vorkan_bench_determinantisalute   (employees; quick run)

#include "bench/cartellabench.h"
#include "bench/misura.h"
#include "core/db/database.h"
#include "records/settings/personalizzazioni.h"
#include "reports/determinantisalute.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace vorkan;
using namespace vorkan::bench::cartella;
using bench::grezzo::Connessione;
using bench::grezzo::Lettura;

namespace {

constexpr double kObiettivo = 1.5;
constexpr int kPerReparto = 250;
constexpr int kVisitePerDipendente = 4;

int Prepara(core::Database &db, const QString &file, int dipendenti)
{
    const bench::OpzioniGeneratore o = bench::GeneraArchivioUnaAzienda(file, kRiferimento, dipendenti, kPerReparto,
                                                                       kVisitePerDipendente);
    bench::ApriArchivio(db, o.file);
    const auto voce = [&](core::TipoTabella tipo, const QString &descrizione) {
        return QString::number(bench::VoceTabella(db, tipo, descrizione));
    };
    db.Esegui(core::ComandoSql(u"UPDATE VISITE SET TIP_VIS = 2, PESO = 60 + MOD(COD_VIS, 40),"
                               " PRESS_MAX = 110 + MOD(COD_VIS, 40), PRESS_MIN = 70 + MOD(COD_VIS, 25)"_qs));
    db.Esegui(core::ComandoSql(
        u"INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, BEVIT, FUMAT, STATURA, POR_FRV, ATT_MOT)"
        " SELECT COD_VIS, COD_AZI, %1, %2, 160 + MOD(COD_VIS, 30), MOD(COD_VIS, 6), MOD(COD_VIS, 7) FROM VISITE"_qs
            .arg(voce(core::TipoTabella::Bevitore, u"Moderato"_qs),
                 voce(core::TipoTabella::Fumatore, u"Non fumatore"_qs))));
    records::SostituisciPersonalizzazioniCorrenti(records::CaricaPersonalizzazioni(&db));
    return bench::PrimaAzienda(db);
}

QString CondizioneVisite(int azienda)
{
    return u"VISITE.COD_AZI = %1 AND VISITE.DAT_VIS BETWEEN '01/01/%2' AND '12/31/%2'"_qs.arg(azienda).arg(
        kRiferimento.year());
}

// The personal history has one row a visit at most: the join keeps the visits' count.
QString ComandoGrezzo(int azienda)
{
    return u"SELECT VISITE.*, VIS_ANAM_PER.* FROM VISITE LEFT OUTER JOIN VIS_ANAM_PER"
           " ON VIS_ANAM_PER.COD_VIS = VISITE.COD_VIS AND VIS_ANAM_PER.COD_AZI = VISITE.COD_AZI WHERE "_qs
        + CondizioneVisite(azienda);
}

void Statistiche(benchmark::State &state, core::Database &db, const QString &percorso, int azienda,
                 bench::Misura &esito, int &righe)
{
    Connessione conn(percorso);
    std::vector<std::unique_ptr<Lettura>> letture;
    const QString sql = ComandoGrezzo(azienda);
    letture.push_back(std::make_unique<Lettura>(conn, sql));
    const int attese =
        int(db.Seleziona(core::ComandoSql(u"SELECT COUNT(*) FROM VISITE WHERE "_qs + CondizioneVisite(azienda)))
                .valore(0, 0)
                .toInt64());
    if (attese == 0) {
        state.SkipWithError("nessuna visita nel periodo");
        return;
    }
    bench::Misura m;
    auto grezzo = [&] { bench::LetturaGrezza(state, m, conn, letture, attese); };
    int contate = 0;
    auto nostro = [&] {
        const bench::Cronometro c;
        {
            reports::TDeterminantiSalute d(azienda, kRiferimento.year(), &db);
            const core::Esito e = d.CalcolaStatistiche({});
            if (!e)
                state.SkipWithError(e.messaggio.toStdString().c_str());
            contate = 0;
            for (int n : d.Pressione)
                contate += n;
        }
        m.Aggiungi(true, c);
        if (contate == 0)
            state.SkipWithError("nessuna visita contata");
    };
    bench::ConfrontaPercorsi(state, m, grezzo, nostro);
    state.counters["righe"] = attese;
    state.counters["contate"] = contate;
    esito = m;
    righe = attese;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma<QCoreApplication>(
        argc, argv, "dipendenti", 50 * kPerReparto, [](const QTemporaryDir &base, int dipendenti) {
            const QString file = base.filePath(u"determinanti.fdb"_qs);
            core::Database db;
            const int azienda = Prepara(db, file, dipendenti);
            bench::Misura misura;
            int righe = 0;
            bench::RegistraConfronto("Determinanti/CalcolaStatistiche_vs_fbclient", 3,
                                     [&](benchmark::State &s) { Statistiche(s, db, file, azienda, misura, righe); });
            benchmark::RunSpecifiedBenchmarks();
            bench::StampaConfronto("statistiche determinanti della salute", misura, kObiettivo, righe);
            records::SostituisciPersonalizzazioniCorrenti(nullptr);
        });
}
