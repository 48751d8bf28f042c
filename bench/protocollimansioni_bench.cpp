// The job-role protocol list window filled on a copy of the template database, against
// the raw Firebird client (ibase.h) in the same run:
// - ProtocolliMansioni/Carica_vs_fbclient: TF_ManPssRisVacLista::Carica, offscreen, with
//   1,000 visible job roles, two in three with a protocol (10 exams each, risks and
//   vaccinations on some): the job roles listed and each marked when it has a protocol.
//   Against the same reads raw in one transaction: the job roles' code-table rows as the
//   list reads them, and the three "SELECT DISTINCT COD_MAN" queries of the protocol
//   tables the marks come from. Target: at most 2 times the raw time. "queries" counts
//   the statements of one fill (each read outside a unit of work starts a transaction of
//   its own): four, not three loads per job role. distinct_fbclient_ms is the raw time of
//   the three queries alone, without the code-table rows (most of the raw time).
// The window is made untimed before each fill. The two paths alternate within every
// iteration; the Time column is the window's, fbclient_ms the raw one.
//
//   QT_QPA_PLATFORM=offscreen build/bench/vorkan_bench_protocollimansioni
//   VORKAN_BENCH_RIGHE=200 ... (fewer job roles)

#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/db/database.h"
#include "core/db/dm_ostrel.h"
#include "forms/registry/f_manpssrisvaclista.h"

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace vorkan;
using bench::grezzo::Connessione;
using bench::grezzo::Lettura;
using bench::grezzo::Transazione;

namespace {

constexpr double kObiettivo = 2.0;
constexpr int kEsami = 10;
constexpr int kIterazioni = 10;

const char16_t *const kTabelleProtocollo[] = {u"MANSIONI_ESAMI_SCADENZE", u"MANSIONI_RISCHI", u"MANSIONI_VACCINAZIONI"};

qint64 Scalare(core::Database &db, const QString &sql) { return db.Seleziona(sql).valore(0, 0).toInt64(); }

// The job roles 1 to n in place of the template's; protocols on those whose code is not a
// multiple of 3: 10 exams, 2 risks on the even ones, 2 vaccinations on the multiples of 5.
void Prepara(core::Database &db, int mansioni)
{
    core::UnitOfWork lavoro(&db);
    db.Esegui(core::ComandoSql(u"DELETE FROM TABELLE WHERE TABELLA = 'MANSIONI'"_qs));
    const int base = int(Scalare(db, u"SELECT COALESCE(MAX(ID), 0) FROM TABELLE"_qs));
    for (int m = 1; m <= mansioni; ++m) {
        db.Esegui(core::ComandoSql::ConParametri(
            u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (?, 'MANSIONI', ?, ?, 'S')"_qs,
            {core::Valore(base + m), core::Valore(m), core::Valore(u"MANSIONE %1"_qs.arg(m, 4, 10, QChar(u'0')))}));
        if (m % 3 == 0)
            continue;
        for (int e = 1; e <= kEsami; ++e)
            db.Esegui(core::ComandoSql::ConParametri(
                u"INSERT INTO MANSIONI_ESAMI_SCADENZE (COD_MAN, COD_ESA, COD_SCA, TIP_VIM) VALUES (?, ?, 1, 'P')"_qs,
                {core::Valore(m), core::Valore(e)}));
        if (m % 2 == 0)
            for (int r = 1; r <= 2; ++r)
                db.Esegui(
                    core::ComandoSql::ConParametri(u"INSERT INTO MANSIONI_RISCHI (COD_MAN, COD_RIS) VALUES (?, ?)"_qs,
                                                   {core::Valore(m), core::Valore(r)}));
        if (m % 5 == 0)
            for (const char16_t *v : {u"T", u"B"})
                db.Esegui(core::ComandoSql::ConParametri(
                    u"INSERT INTO MANSIONI_VACCINAZIONI (COD_MAN, COD_VAC, TIP_OBB) VALUES (?, ?, 'O')"_qs,
                    {core::Valore(m), core::Valore(QString::fromUtf16(v))}));
    }
    if (!lavoro.Commit())
        throw std::runtime_error(lavoro.Errore().toStdString());
}

qint64 Transazioni(core::Database &db) { return Scalare(db, u"SELECT CURRENT_TRANSACTION FROM RDB$DATABASE"_qs); }

// The job roles' code-table rows as the list reads them.
const QString kMansioni = u"SELECT * FROM TABELLE WHERE TABELLA = 'MANSIONI' AND VISIBILE = 'S' ORDER BY DESCRIZ"_qs;

int Righe(core::Database &db, const QString &sql)
{
    return int(Scalare(db, u"SELECT COUNT(*) FROM ("_qs + sql.section(u" ORDER BY"_qs, 0, 0) + u')'));
}

void Riempimento(benchmark::State &state, core::Database &db, const QString &percorso, int mansioni,
                 bench::Misura &esito, double &soloDistinte)
{
    Connessione conn(percorso);
    Lettura elenco(conn, kMansioni);
    int attese = Righe(db, kMansioni);
    std::vector<std::unique_ptr<Lettura>> distinte;
    for (const char16_t *tabella : kTabelleProtocollo) {
        const QString sql = u"SELECT DISTINCT COD_MAN FROM "_qs + QString::fromUtf16(tabella);
        attese += Righe(db, sql);
        distinte.push_back(std::make_unique<Lettura>(conn, sql));
    }
    const int conProtocollo = int(Scalare(
        db,
        u"SELECT COUNT(DISTINCT COD_MAN) FROM (SELECT COD_MAN FROM MANSIONI_ESAMI_SCADENZE UNION ALL SELECT COD_MAN"
        " FROM MANSIONI_RISCHI UNION ALL SELECT COD_MAN FROM MANSIONI_VACCINAZIONI)"_qs));
    bench::Misura m;
    double distinteSecondi = 0;
    int distinteVolte = 0;
    auto grezzo = [&] {
        const bench::Cronometro c;
        Transazione tr(conn, false);
        int righe = 0;
        int n = 0;
        benchmark::DoNotOptimize(elenco.LeggiTutto(tr, n));
        righe += n;
        const bench::Cronometro marche;
        for (const auto &l : distinte) {
            benchmark::DoNotOptimize(l->LeggiTutto(tr, n));
            righe += n;
        }
        distinteSecondi += marche.Secondi();
        ++distinteVolte;
        tr.Conferma();
        m.Aggiungi(false, c);
        if (righe != attese)
            state.SkipWithError("righe lette diverse da quelle attese");
    };
    qint64 interrogazioni = 0;
    auto nostro = [&] {
        forms::TF_ManPssRisVacLista f;
        const qint64 prima = Transazioni(db);
        const bench::Cronometro c;
        const bool ok = f.Carica();
        m.Aggiungi(true, c);
        // Less the one that read the transaction number.
        interrogazioni = Transazioni(db) - prima - 1;
        if (!ok || f.LV_Mansioni->count() != mansioni || f.Marcate(true).size() != conProtocollo)
            state.SkipWithError("lista delle mansioni diversa da quella attesa");
    };
    bench::ConfrontaPercorsi(state, m, grezzo, nostro);
    // The first, untimed run is not counted.
    soloDistinte = distinteVolte > 1 ? distinteSecondi / distinteVolte : 0;
    state.counters["distinct_fbclient_ms"] = soloDistinte * 1e3;
    state.counters["mansioni"] = mansioni;
    state.counters["queries"] = double(interrogazioni);
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma<QApplication>(argc, argv, "mansioni", 1000, [](const QTemporaryDir &base, int mansioni) {
        // The window reads through the data module.
        core::TDM_Ostrel dm;
        const QString percorso = base.filePath(u"protocollimansioni.fdb"_qs);
        bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), dm.IBDB_Ostrel, percorso);
        Prepara(dm.IBDB_Ostrel, mansioni);
        bench::Misura carica;
        double soloDistinte = 0;
        bench::RegistraConfronto("ProtocolliMansioni/Carica_vs_fbclient", kIterazioni, [&](benchmark::State &s) {
            Riempimento(s, dm.IBDB_Ostrel, percorso, mansioni, carica, soloDistinte);
        });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("lista protocolli delle mansioni", carica, kObiettivo, mansioni);
        if (carica.Completa() && soloDistinte > 0)
            std::printf("  the three SELECT DISTINCT alone: raw %.1f ms, ratio %.2f\n", soloDistinte * 1e3,
                        carica.Media(true) / soloDistinte);
    });
}
