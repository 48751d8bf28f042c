// The municipalities list on a copy of the template database, against the raw Firebird
// client (ibase.h) in the same run:
// - Comuni/Carica_vs_fbclient: TRL_Comune::Carica with no criterion (SELECT * FROM COMUNI
//   ORDER BY DESCRIZ, one TR_Comune per row, every text cut to its width), against the
//   same statement fetched raw, every column of every row read. The template's list is
//   topped up with copies of its rows (under province codes of their own) to 8,000 rows.
//   Target: at most 2 times the raw time.
// The two paths alternate within every iteration; the Time column is the record layer's,
// fbclient_ms the raw one.
//
//   build/bench/vorkan_bench_luoghi                              (8,000 municipalities)
//   VORKAN_BENCH_RIGHE=20000 build/bench/vorkan_bench_luoghi     (a longer list)

#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/db/database.h"
#include "records/company/luoghi.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <stdexcept>
#include <string>

using namespace vorkan;
using bench::grezzo::Connessione;
using bench::grezzo::Lettura;
using bench::grezzo::Transazione;

namespace {

constexpr double kObiettivo = 2.0;
// Copies go to province codes above every real one.
constexpr int kScartoProvince = 1000;

qint64 ContaComuni(core::Database &db)
{
    return db.Seleziona(u"SELECT COUNT(*) FROM COMUNI"_qs).valore(0, 0).toInt64();
}

// Brings COMUNI to n rows: the template's own, then copies of them, each round under
// province codes shifted once more, so keys stay distinct.
void PortaComuniA(core::Database &db, qint64 n)
{
    for (int giro = 1;; ++giro) {
        const qint64 mancanti = n - ContaComuni(db);
        if (mancanti <= 0)
            break;
        core::UnitOfWork uow(&db);
        (void)db.Esegui(core::ComandoSql::ConParametri(
            u"INSERT INTO COMUNI (COD_PRV, COD_COM, COD_IST, CAP, DESCRIZ, COD_BEL, COD_REG)"
            " SELECT FIRST (?) COD_PRV + CAST(? AS INTEGER), COD_COM, COD_IST, CAP, DESCRIZ, COD_BEL, COD_REG"
            " FROM COMUNI WHERE COD_PRV < ? ORDER BY COD_PRV, COD_COM"_qs,
            {core::Valore(mancanti), core::Valore(giro * kScartoProvince), core::Valore(kScartoProvince)}));
        if (!uow.Commit())
            throw std::runtime_error(uow.Errore().toStdString());
    }
    if (ContaComuni(db) != n)
        throw std::runtime_error("righe di COMUNI diverse da quelle chieste");
}

void Caricamento(benchmark::State &state, core::Database &db, const QString &percorso, int attese, bench::Misura &esito)
{
    Connessione conn(percorso);
    Lettura lettura(conn, u"SELECT * FROM COMUNI ORDER BY DESCRIZ"_qs);
    bench::Misura m;
    auto grezzo = [&] { bench::LetturaGrezza(state, m, conn, lettura, attese); };
    auto record = [&] {
        records::TRL_Comune lista(&db);
        const bench::Cronometro c;
        const bool ok = lista.Carica(core::TFiltroComune(), {}, false);
        m.Aggiungi(true, c); // freeing the records is not part of the load
        if (!ok || lista.Conta() != attese || lista.GetCorrente()->GetDESCRIZ().isEmpty())
            state.SkipWithError(("caricamento fallito: " + lista.GetUltimoErrore()).toStdString().c_str());
    };
    bench::ConfrontaPercorsi(state, m, grezzo, record);
    state.counters["comuni"] = attese;
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "comuni", 8000, [](const QTemporaryDir &base, int comuni) {
        core::Database db;
        const QString percorso = base.filePath(u"luoghi.fdb"_qs);
        bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), db, percorso);
        if (ContaComuni(db) > comuni)
            throw std::runtime_error("il modello ha più comuni di quelli chiesti");
        PortaComuniA(db, comuni);
        bench::Misura carica;
        bench::RegistraConfronto("Comuni/Carica_vs_fbclient", 10,
                                 [&](benchmark::State &s) { Caricamento(s, db, percorso, comuni, carica); });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("Carica", carica, kObiettivo, comuni);
    });
}
