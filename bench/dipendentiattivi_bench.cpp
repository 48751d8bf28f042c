// The active-employee recount of every company on a copy of the template database,
// against the raw Firebird client (ibase.h) in the same run:
// - DipendentiAttivi/Ricalcola_vs_fbclient: RicalcolaDipendentiAttiviAziende on 2,000
//   companies with 100,000 employees in four states, against the same set-based
//   statement run raw with isc_dsql_execute_immediate in one transaction. Target: at most
//   1.5 times the raw time.
// The two paths alternate within every iteration; the Time column is the record layer's,
// fbclient_ms the raw one.
//
//   build/bench/vorkan_bench_dipendentiattivi
//   VORKAN_BENCH_RIGHE=20000 build/bench/vorkan_bench_dipendentiattivi   (employees; quick run)

#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/db/database.h"
#include "records/company/riepilogoazienda.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <stdexcept>
#include <string>

using namespace vorkan;
using bench::grezzo::Connessione;
using bench::grezzo::Transazione;
using bench::grezzo::Verifica;

namespace {

constexpr double kObiettivo = 1.5;
constexpr int kAziende = 2000;
constexpr unsigned short kDialetto = 1;

// The routine's one set-based statement, its value written in.
const char *const kAggiornaGrezzo =
    "UPDATE AZIENDE SET NR_DIP_A = (SELECT COUNT(*) FROM DIPENDENTI INNER JOIN TABELLE"
    " ON (DIPENDENTI.STATO = TABELLE.CODICE AND TABELLE.TABELLA = 'STATO DEL DIPENDENTE'"
    " AND TABELLE.DESCRIZ = 'ATTIVO') WHERE DIPENDENTI.COD_AZI = AZIENDE.COD_AZI)";

// Companies, the four employee states and the employees, with bound parameters in one
// transaction; three employees in four are active.
void Riempi(core::Database &db, int dipendenti)
{
    core::UnitOfWork lavoro(&db);
    bench::InserisciStatiDipendente(db, {u"ATTIVO"_qs, u"LICENZIATO"_qs, u"SOSPESO"_qs, u"PENSIONATO"_qs});
    for (int a = 1; a <= kAziende; ++a)
        (void)db.Esegui(core::ComandoSql(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI, NR_DIP_A) VALUES ("_qs)
                            .Parametro(a)
                            .Testo(u", "_qs)
                            .Parametro(u"Azienda "_qs + QString::number(a))
                            .Testo(u", 0)"_qs));
    for (int i = 0; i < dipendenti; ++i)
        (void)db.Esegui(
            core::ComandoSql(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, STATO, COGNOME, NOME) VALUES (0, "_qs)
                .Parametro(i % kAziende + 1)
                .Testo(u", "_qs)
                .Parametro(i % 4 == 3 ? 2 + (i / 4) % 3 : 1)
                .Testo(u", "_qs)
                .Parametro(QString::fromUtf16(bench::kCognomi[i % 40]))
                .Testo(u", "_qs)
                .Parametro(QString::fromUtf16(bench::kNomiM[i % 16]))
                .Testo(u")"_qs));
    if (!lavoro.Commit())
        throw std::runtime_error(lavoro.Errore().toStdString());
}

void Ricalcolo(benchmark::State &state, core::Database &db, const QString &percorso, int attivi, bench::Misura &esito)
{
    Connessione conn(percorso);
    const QString somma = u"SELECT SUM(NR_DIP_A) FROM AZIENDE"_qs;
    auto azzera = [&] { (void)db.Esegui(core::ComandoSql(u"UPDATE AZIENDE SET NR_DIP_A = 0"_qs)); };
    auto verifica = [&] {
        if (db.Seleziona(core::ComandoSql(somma)).valore(0, 0).toInt() != attivi)
            state.SkipWithError("conteggio dei dipendenti attivi diverso da quello atteso");
    };
    bench::Misura m;
    auto grezzo = [&] {
        azzera();
        const bench::Cronometro c;
        Transazione tr(conn, true);
        ISC_STATUS_ARRAY st;
        isc_dsql_execute_immediate(st, conn.handle(), tr.handle(), 0, kAggiornaGrezzo, kDialetto, nullptr);
        Verifica(st, "update");
        tr.Conferma();
        m.Aggiungi(false, c);
        verifica();
    };
    auto record = [&] {
        azzera();
        const bench::Cronometro c;
        const core::Esito e = records::RicalcolaDipendentiAttiviAziende(&db);
        m.Aggiungi(true, c);
        if (!e.ok)
            state.SkipWithError(("ricalcolo fallito: " + e.dettagli).toStdString().c_str());
        verifica();
    };
    bench::ConfrontaPercorsi(state, m, grezzo, record);
    state.counters["aziende"] = kAziende;
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "dipendenti", 100000, [](const QTemporaryDir &base, int dipendenti) {
        core::Database db;
        const QString percorso = base.filePath(u"dipendenti.fdb"_qs);
        bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), db, percorso);
        Riempi(db, dipendenti);
        const int attivi = dipendenti - (dipendenti + 1) / 4;
        bench::Misura misura;
        bench::RegistraConfronto("DipendentiAttivi/Ricalcola_vs_fbclient", 5,
                                 [&](benchmark::State &s) { Ricalcolo(s, db, percorso, attivi, misura); });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto(nullptr, misura, kObiettivo, dipendenti);
    });
}
