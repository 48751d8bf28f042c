// The vaccination-deadline list on a copy of the template database, against a raw path
// in the same run:
// - Vaccinazioni/Scadenze_vs_fbclient: 10,000 vaccinations loaded with
//   TRL_Vis_Vaccinazione::CaricaPerFiltro and DataScadenzaVaccinazione computed for each
//   (the deadline rules read once for the load), against the same rows and the two rule
//   tables (VAC_SCADENZE, VAC_SCADENZE_NO_TETAN) fetched raw through the Firebird client
//   (ibase.h). Target: at most 3 times the raw time.
// After it one pass without the list's rules, each row reading its own two (two queries
// per row), is printed against the same raw time for comparison.
//
//   build/bench/vorkan_bench_vaccinazioni
//   VORKAN_BENCH_RIGHE=2000 build/bench/vorkan_bench_vaccinazioni   (vaccinations; quick run)

#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/base/date.h"
#include "core/db/database.h"
#include "records/employee_visit/vis_sottorecord.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <stdexcept>

using namespace vorkan;
using bench::grezzo::Connessione;
using bench::grezzo::Lettura;
using bench::grezzo::Transazione;

namespace {

constexpr double kObiettivo = 3.0;
constexpr int kVaccini = 50;
// Vaccines 1 to 20 have a days rule, 15 to 40 a months rule, the rest none.
constexpr int kUltimoConGiorni = 20;
constexpr int kPrimoConMesi = 15;
constexpr int kUltimoConMesi = 40;
constexpr int kGiorni[] = {30, 90, 180, 365, 3650, 730};

// Vaccinations of company 1, five per visit, each of another vaccine, with the rules.
void Riempi(core::Database &db, int righe)
{
    core::UnitOfWork lavoro(&db);
    (void)db.Esegui(core::ComandoSql(u"DELETE FROM VAC_SCADENZE"_qs));
    (void)db.Esegui(core::ComandoSql(u"DELETE FROM VAC_SCADENZE_NO_TETAN"_qs));
    for (int v = 1; v <= kUltimoConGiorni; ++v)
        (void)db.Esegui(core::ComandoSql(u"INSERT INTO VAC_SCADENZE (PRIORITA, COD_VAC, GG_SCAD) VALUES ("_qs)
                            .Parametro(v)
                            .Testo(u", "_qs)
                            .Parametro(v)
                            .Testo(u", "_qs)
                            .Parametro(kGiorni[v % int(std::size(kGiorni))])
                            .Testo(u")"_qs));
    for (int v = kPrimoConMesi; v <= kUltimoConMesi; ++v)
        (void)db.Esegui(core::ComandoSql(u"INSERT INTO VAC_SCADENZE_NO_TETAN (COD_VAC, NR_MESI) VALUES ("_qs)
                            .Parametro(v)
                            .Testo(u", "_qs)
                            .Parametro(6 + v % 30)
                            .Testo(u")"_qs));
    for (int i = 0; i < righe; ++i) {
        core::ComandoSql c(u"INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, PER_VAC, NOT_VAC,"
                           " DAT_SCA, FATTUR, NUM_FAT, ANN_FAT) VALUES ("_qs);
        c.Parametro(i / 5 + 1).Testo(u", 1, "_qs).Parametro(i % kVaccini + 1).Testo(u", "_qs);
        c.Parametro(QDate(2015, 1, 1).addDays(i % 3000)).Testo(u", "_qs).Parametro(u"dose %1"_qs.arg(i % 3 + 1));
        c.Testo(u", "_qs).Parametro(u"somministrata in ambulatorio"_qs).Testo(u", "_qs);
        // One in ten has its expiry set by hand.
        c.Parametro(i % 10 == 0 ? QDate(2030, 1, 1) : core::DataZero());
        c.Testo(u", 'S', '', 0)"_qs);
        (void)db.Esegui(c);
    }
    if (!lavoro.Commit())
        throw std::runtime_error(lavoro.Errore().toStdString());
}

// The deadlines of the loaded rows, each from the list's rules or (senzaCache) from its own.
qint64 Scadenze(records::TRL_Vis_Vaccinazione &lista, bool senzaCache)
{
    qint64 giorni = 0;
    for (int i = 0; i < lista.Conta(); ++i) {
        records::TR_Vis_Vaccinazione *r = lista.Elemento(i);
        if (senzaCache)
            r->UsaRegoleScadenza(nullptr);
        const QDate d = r->DataScadenzaVaccinazione();
        giorni += d.isValid() ? d.toJulianDay() : 0;
    }
    return giorni;
}

bool CaricaTutte(records::TRL_Vis_Vaccinazione &lista)
{
    core::TFiltroVisitaVaccinazione filtro;
    filtro.SetCOD_AZI(1);
    return lista.CaricaPerFiltro(filtro, false);
}

struct Letture {
    explicit Letture(Connessione &conn)
        : vaccinazioni(conn, u"SELECT * FROM VIS_VACCINAZIONI WHERE COD_AZI = 1 ORDER BY DAT_VAC"_qs)
        , giorni(conn, u"SELECT * FROM VAC_SCADENZE ORDER BY PRIORITA"_qs)
        , mesi(conn, u"SELECT * FROM VAC_SCADENZE_NO_TETAN"_qs)
    { }
    Lettura vaccinazioni;
    Lettura giorni;
    Lettura mesi;
};

// The raw side: the rows and both rule tables in one read-only transaction; the number
// of vaccinations read.
int LeggiGrezzo(Connessione &conn, Letture &l)
{
    Transazione tr(conn, false);
    int righe = 0;
    int regole = 0;
    benchmark::DoNotOptimize(l.vaccinazioni.LeggiTutto(tr, righe));
    benchmark::DoNotOptimize(l.giorni.LeggiTutto(tr, regole));
    benchmark::DoNotOptimize(l.mesi.LeggiTutto(tr, regole));
    tr.Conferma();
    return righe;
}

void ConCache(benchmark::State &state, core::Database &db, const QString &percorso, int attese, bench::Misura &esito)
{
    Connessione conn(percorso);
    Letture letture(conn);
    bench::Misura m;
    auto grezzo = [&] {
        const bench::Cronometro c;
        const int righe = LeggiGrezzo(conn, letture);
        m.Aggiungi(false, c);
        if (righe != attese)
            state.SkipWithError("righe lette diverse da quelle attese");
    };
    auto record = [&] {
        records::TRL_Vis_Vaccinazione lista(&db);
        const bench::Cronometro c;
        const bool ok = CaricaTutte(lista);
        benchmark::DoNotOptimize(Scadenze(lista, false));
        m.Aggiungi(true, c); // freeing the records is not part of the work
        if (!ok || lista.Conta() != attese)
            state.SkipWithError(("caricamento fallito: " + lista.GetUltimoErrore()).toStdString().c_str());
    };
    bench::ConfrontaPercorsi(state, m, grezzo, record);
    state.counters["vaccinazioni"] = attese;
    esito = m;
}

// One pass of each side, the record layer's rows each reading their own rules.
void SenzaCache(core::Database &db, const QString &percorso, int attese)
{
    Connessione conn(percorso);
    Letture letture(conn);
    bench::Misura m;
    records::TRL_Vis_Vaccinazione lista(&db);
    const bench::Cronometro c;
    const bool ok = CaricaTutte(lista);
    benchmark::DoNotOptimize(Scadenze(lista, true));
    m.Aggiungi(true, c);
    if (!ok || lista.Conta() != attese)
        throw std::runtime_error("caricamento fallito: " + lista.GetUltimoErrore().toStdString());
    // The raw side warmed first, as in the timed loop.
    (void)LeggiGrezzo(conn, letture);
    const bench::Cronometro g;
    if (LeggiGrezzo(conn, letture) != attese)
        throw std::runtime_error("righe lette diverse da quelle attese");
    m.Aggiungi(false, g);
    std::printf("Scadenze senza cache (two rule queries per row): record layer %.1f ms, raw %.1f ms, ratio %.2f, "
                "%d rows\n",
                m.Media(true) * 1e3, m.Media(false) * 1e3, m.Media(true) / m.Media(false), attese);
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "vaccinazioni", 10000, [](const QTemporaryDir &base, int righe) {
        core::Database db;
        const QString percorso = base.filePath(u"vaccinazioni.fdb"_qs);
        bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), db, percorso);
        Riempi(db, righe);
        bench::Misura conCache;
        bench::RegistraConfronto("Vaccinazioni/Scadenze_vs_fbclient", 10,
                                 [&](benchmark::State &s) { ConCache(s, db, percorso, righe, conCache); });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("Scadenze", conCache, kObiettivo, righe);
        SenzaCache(db, percorso, righe);
    });
}
