// The yearly health report's collection of one company, on an archive made by the demo
// generator, against the raw Firebird client (ibase.h) in the same run:
// - Relazione/Elabora_vs_fbclient: the report of the reference year for a company of 1,000
//   employees in 10 departments with 4 visits each and 30 job roles (risks on, three risks and a main
//   diagnosis per visit), against the company's visits of the year with their judgements,
//   risks and diagnoses fetched raw, every column of every row read. Target: at most 3
//   times the raw time.
//
//   build/bench/vorkan_bench_relazionesanitariaraccolta
//   VORKAN_BENCH_RIGHE=200 build/bench/vorkan_bench_relazionesanitariaraccolta   (employees; quick run)

#include "bench/cartellabench.h"
#include "bench/misura.h"
#include "core/db/database.h"
#include "records/company/stampeopzioni_elenchi.h"
#include "records/settings/personalizzazioni.h"
#include "reports/relazionesanitaria.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace vorkan;
using namespace vorkan::bench::cartella;
using bench::grezzo::Connessione;
using bench::grezzo::Lettura;

namespace {

constexpr double kObiettivo = 3.0;
constexpr int kPerReparto = 100;
constexpr int kVisitePerDipendente = 4;
constexpr int kMansioni = 30;

// The demo model has a few job roles per department: the employees are spread over
// kMansioni of them instead, in their visits and in their history.
void DistribuisciMansioni(core::Database &db)
{
    for (int i = 0; i < kMansioni; ++i) {
        const int codice = bench::VoceTabella(db, core::TipoTabella::Mansione, u"MANSIONE %1"_qs.arg(i + 1));
        for (const char *sql : {"UPDATE VISITE SET COD_MAN = %1 WHERE MOD(COD_DIP, %2) = %3",
                                "UPDATE DIP_STORICO SET MANSION = %1 WHERE MOD(COD_DIP, %2) = %3"})
            db.Esegui(core::ComandoSql(QString::fromLatin1(sql).arg(codice).arg(kMansioni).arg(i)));
    }
}

int PreparaRaccolta(core::Database &db, const QString &file, int dipendenti)
{
    const bench::OpzioniGeneratore o = bench::GeneraArchivioUnaAzienda(file, kRiferimento, dipendenti, kPerReparto,
                                                                       kVisitePerDipendente);
    bench::ApriArchivio(db, o.file);
    AggiungiRighe(db);
    DistribuisciMansioni(db);
    db.Esegui(core::ComandoSql(u"INSERT INTO VIS_DIA_PRI (COD_AZI, COD_VIS, DIA_PRI)"
                               " SELECT COD_AZI, COD_VIS, 'Ipoacusia da rumore' FROM VISITE"_qs));
    records::SostituisciPersonalizzazioniCorrenti(records::CaricaPersonalizzazioni(&db));
    records::TR_Stampe_Relazione_Opzioni opzioni(&db);
    opzioni.SetAnnoRelazione(kRiferimento.year());
    opzioni.SetRischi(true);
    if (!opzioni.Salva())
        throw std::runtime_error("opzioni della relazione non salvate");
    return bench::PrimaAzienda(db);
}

// The company's visits of the reference year, then their risks and their diagnoses.
QStringList ComandiGrezzi(int azienda)
{
    const QString visite =
        u"VISITE.COD_AZI = %1 AND VISITE.DAT_VIS BETWEEN '01/01/%2' AND '12/31/%2'"_qs.arg(azienda).arg(
            kRiferimento.year());
    return {u"SELECT VISITE.* FROM VISITE WHERE "_qs + visite,
            u"SELECT VIS_RISCHI.* FROM VIS_RISCHI JOIN VISITE ON VISITE.COD_VIS = VIS_RISCHI.COD_VIS"
            " AND VISITE.COD_AZI = VIS_RISCHI.COD_AZI WHERE "_qs
                + visite,
            u"SELECT VIS_DIA_PRI.* FROM VIS_DIA_PRI JOIN VISITE ON VISITE.COD_VIS = VIS_DIA_PRI.COD_VIS"
            " AND VISITE.COD_AZI = VIS_DIA_PRI.COD_AZI WHERE "_qs
                + visite};
}

void Raccolta(benchmark::State &state, core::Database &db, const QString &percorso, int azienda, bench::Misura &esito,
              int &righe)
{
    Connessione conn(percorso);
    const QStringList comandi = ComandiGrezzi(azienda);
    const auto letture = bench::PreparaLetture(conn, comandi);
    const int attese = bench::ContaRighe(db, comandi);
    if (attese == 0) {
        state.SkipWithError("nessuna visita nel periodo");
        return;
    }
    bench::Misura m;
    auto grezzo = [&] { bench::LetturaGrezza(state, m, conn, letture, attese); };
    int visitati = 0;
    auto nostro = [&] {
        const bench::Cronometro c;
        {
            reports::TRelazioneSanitaria r(&db);
            const core::Esito e = r.Elabora(azienda, {}, kRiferimento.year(), {}, {}, true, false);
            if (!e)
                state.SkipWithError(e.messaggio.toStdString().c_str());
            visitati = r.Visitati[0] + r.Visitati[1];
        }
        m.Aggiungi(true, c);
        if (visitati == 0)
            state.SkipWithError("relazione senza visitati");
    };
    bench::ConfrontaPercorsi(state, m, grezzo, nostro);
    state.counters["righe"] = attese;
    state.counters["visitati"] = visitati;
    state.counters["mansioni"] = double(
        db.Seleziona(
              core::ComandoSql(u"SELECT COUNT(DISTINCT COD_MAN) FROM VISITE WHERE COD_AZI = "_qs).Parametro(azienda))
            .valore(0, 0)
            .toInt64());
    esito = m;
    righe = attese;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma<QCoreApplication>(
        argc, argv, "dipendenti", 10 * kPerReparto, [](const QTemporaryDir &base, int dipendenti) {
            const QString file = base.filePath(u"raccolta.fdb"_qs);
            core::Database db;
            const int azienda = PreparaRaccolta(db, file, dipendenti);
            bench::Misura misura;
            int righe = 0;
            bench::RegistraConfronto("Relazione/Elabora_vs_fbclient", 3,
                                     [&](benchmark::State &s) { Raccolta(s, db, file, azienda, misura, righe); });
            benchmark::RunSpecifiedBenchmarks();
            bench::StampaConfronto("raccolta relazione sanitaria", misura, kObiettivo, righe);
            records::SostituisciPersonalizzazioniCorrenti(nullptr);
        });
}
