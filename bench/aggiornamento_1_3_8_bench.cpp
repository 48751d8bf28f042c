// Schema steps 1.2.0 to 1.3.8 on a practice at 1.1.4 (20,000 employees, 50,000 visits):
// the steps as the upgrade runs them (catalogue probes, DDL, fills, the note, the
// repairs of the derived dates) against the statements they ran, replayed raw through
// the Firebird client each in its own transaction, and the repairs' row updates through
// one prepared statement in one transaction. Target: at most 1.5 times the raw time.
//
//   build/bench/vorkan_bench_aggiornamento_1_3_8                            (20,000 employees)
//   VORKAN_BENCH_RIGHE=2000 build/bench/vorkan_bench_aggiornamento_1_3_8    (quick run)

#include "bench/aggiornamentoprova.h"
#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "shell/upgrade/contesto.h"
#include "shell/upgrade/elenchi_riferimento.h"
#include "shell/upgrade/passo_1_1_4.h"
#include "shell/upgrade/passo_1_2_0.h"
#include "shell/upgrade/passo_1_2_1.h"
#include "shell/upgrade/passo_1_2_9.h"
#include "shell/upgrade/passo_1_3_3.h"
#include "shell/upgrade/passo_1_3_8.h"
#include "shell/upgrade/schemabase.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace vorkan;

namespace {

constexpr double kObiettivo = 1.5;
constexpr int kAziende = 50;

// Repeats the arithmetic that gives a visit its employee and an employee his company, so CreaA114
// and RiparazioniGrezze agree on COD_AZI without a query. With 20,000 employees, visit 20,049
// belongs to employee 50 (20,049 % 20,000 + 1), and 50 % 50 + 1 puts it in company 1. If the
// employee formula in CreaA114 changes, this must change too, or the raw UPDATE filtered on
// COD_AZI would miss rows.
int AziendaVisita(int v, int dipendenti) { return (v % dipendenti + 1) % kAziende + 1; }

// The oldest-release practice brought to 1.1.4 by its step alone.
void CreaA114(const QString &percorso, int dipendenti, bool forcedWrites)
{
    {
        core::Database db;
        bench::CreaDatabaseBase(db, percorso, forcedWrites);
        (void)db.Esegui(
            u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (1, 'ESAMI', 1, 'VISITA MEDICA', 'S')"_qs);
        core::UnitOfWork lavoro(&db);
        // Each company gets one AZ_SOPRALLUOGHI row, dated as many days after 1 January 2010 as
        // its number: 2 January for company 1, 20 February for company 50.
        for (int a = 1; a <= kAziende; ++a) {
            (void)db.Esegui(
                core::ComandoSql::ConParametri(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI, DAT_INS) VALUES (?, ?, ?)"_qs,
                                               {a, u"Azienda "_qs + QString::number(a), QDate(2005, 1, 1)}));
            (void)db.Esegui(core::ComandoSql::ConParametri(
                u"INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP) VALUES (?, ?)"_qs, {a, QDate(2010, 1, 1).addDays(a)}));
        }
        for (int d = 1; d <= dipendenti; ++d)
            (void)db.Esegui(core::ComandoSql::ConParametri(
                u"INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COGNOME, NOME, COD_AZI) VALUES (?, ?, 'ROSSI', 'MARIO', ?)"_qs,
                {d, u"ROSSI MARIO "_qs + QString::number(d), d % kAziende + 1}));
        // The product comes before the division, so an odd count loses only the last half: 2,001
        // employees give 5,002 visits. RiparazioniGrezze repeats the expression to rebuild the
        // same keys.
        const int visite = dipendenti * 5 / 2;
        // Dates wrap every 3,000 visits, from 1 January 2010 to 19 March 2018; all visits carry
        // exam 1, the code that the raw DAT_ULT_VIS query filters on.
        for (int v = 1; v <= visite; ++v)
            (void)db.Esegui(core::ComandoSql::ConParametri(
                u"INSERT INTO VISITE (COD_VIS, COD_ESA, DAT_VIS, COD_DIP, COD_AZI) VALUES (?, 1, ?, ?, ?)"_qs,
                {v, QDate(2010, 1, 1).addDays(v % 3000), v % dipendenti + 1, AziendaVisita(v, dipendenti)}));
        if (!lavoro.Commit())
            throw std::runtime_error(lavoro.Errore().toStdString());
    }
    core::Database db;
    bench::ApriDatabase(db, percorso);
    QStringList tempi;
    shell::ContestoAggiornamento ctx(db, tempi, QDateTime::currentDateTime());
    shell::Aggiornamento_1_1_4(ctx);
    if (!ctx.ScriviVersione(u"1.1.4"_qs))
        throw std::runtime_error(ctx.Errori().toStdString());
    db.Close();
}

// Steps 1.2.0 to 1.3.8 in the order and with the version writes of the upgrade.
void Passi(core::Database &db, QStringList *registro)
{
    QStringList tempi;
    shell::ContestoAggiornamento ctx(db, tempi, QDateTime::currentDateTime());
    // Only the recording run in main passes a list here; the measured run passes null, so it gives
    // the context nowhere to collect statements.
    ctx.RegistraStatementi(registro);
    const std::pair<void (*)(shell::ContestoAggiornamento &), const char16_t *> passi[] = {
        {&shell::Aggiornamento_1_2_0, u"1.2.0"}, {&shell::Aggiornamento_1_2_1, u"1.2.1"},
        {&shell::Aggiornamento_1_2_9, u"1.2.9"}, {&shell::Aggiornamento_1_3_3, u"1.3.3"},
        {&shell::Aggiornamento_1_3_8, u"1.3.8"},
    };
    for (const auto &[passo, versione] : passi) {
        ctx.InizioPasso();
        passo(ctx);
        (void)ctx.ScriviVersione(QString::fromUtf16(versione));
    }
    // Errors are read once, after the last step: the loop itself does not stop on one, and any
    // text left in the context then ends the run with an exception.
    if (!ctx.Errori().isEmpty())
        throw std::runtime_error(ctx.Errori().toStdString());
}

// One row UPDATE of a repair, prepared once, with integer parameters.
void AggiornaRighe(bench::grezzo::Connessione &c, const char *sql, const std::vector<std::vector<ISC_LONG>> &righe)
{
    bench::grezzo::Transazione tr(c, true);
    ISC_STATUS_ARRAY st;
    isc_stmt_handle h = 0;
    isc_dsql_allocate_statement(st, c.handle(), &h);
    bench::grezzo::Verifica(st, "allocate");
    isc_dsql_prepare(st, tr.handle(), &h, 0, sql, 1, nullptr);
    bench::grezzo::Verifica(st, sql);
    // The first row sets the parameter count, and later rows are indexed by it without a check, so
    // all rows must have the same width. An empty list gives 0, and the loop below then has
    // nothing to execute.
    const short n = short(righe.empty() ? 0 : righe.front().size());
    // XSQLDA already contains one XSQLVAR, so XSQLDA_LENGTH(2) adds room for a second; the floor
    // of 1 keeps the size from dropping below the structure itself when there are no rows.
    std::vector<char> spazio(XSQLDA_LENGTH(n > 0 ? n : 1), 0);
    auto *in = reinterpret_cast<XSQLDA *>(spazio.data());
    in->version = SQLDA_VERSION1;
    in->sqln = n;
    // Sized once and not resized afterwards, because sqldata and sqlind hold addresses inside
    // these two vectors while the statement executes.
    std::vector<ISC_LONG> parametri(static_cast<size_t>(n));
    std::vector<short> nulli(size_t(n), 0);
    for (const auto &riga : righe) {
        in->sqld = n;
        for (short i = 0; i < n; ++i) {
            parametri[size_t(i)] = riga[size_t(i)];
            // The added 1 marks the parameter as nullable, which makes the client read sqlind; the
            // indicator stays 0, so the value counts as not null.
            in->sqlvar[i].sqltype = SQL_LONG + 1;
            in->sqlvar[i].sqllen = sizeof(ISC_LONG);
            in->sqlvar[i].sqlscale = 0;
            in->sqlvar[i].sqldata = reinterpret_cast<char *>(&parametri[size_t(i)]);
            in->sqlvar[i].sqlind = &nulli[size_t(i)];
        }
        isc_dsql_execute(st, tr.handle(), &h, 1, in);
        bench::grezzo::Verifica(st, sql);
    }
    isc_dsql_free_statement(st, &h, DSQL_drop);
    tr.Conferma();
}

// What the repairs do, as a C program would: read the source rows, then one UPDATE per row.
void RiparazioniGrezze(bench::grezzo::Connessione &c, int dipendenti)
{
    {
        bench::grezzo::Transazione tr(c, false);
        bench::grezzo::Lettura visite(c, u"SELECT COD_VIS, DAT_VIS, COD_DIP, COD_AZI, COD_ESA, COD_SCA FROM VISITE"_qs);
        int n = 0;
        // The fetched rows are not used further, so DoNotOptimize keeps the reads in the measured
        // work; the keys for the updates come from the fixture's formulas instead.
        benchmark::DoNotOptimize(visite.LeggiTutto(tr, n));
        bench::grezzo::Lettura aziende(c, u"SELECT COD_AZI, DAT_ULT_SOP FROM AZIENDE"_qs);
        benchmark::DoNotOptimize(aziende.LeggiTutto(tr, n));
    }
    std::vector<std::vector<ISC_LONG>> visite;
    for (int v = 1; v <= dipendenti * 5 / 2; ++v)
        visite.push_back({v, AziendaVisita(v, dipendenti)});
    AggiornaRighe(c, "UPDATE VISITE SET DAT_SCAD = NULL WHERE COD_VIS = ? AND COD_AZI = ?", visite);
    std::vector<std::vector<ISC_LONG>> aziende;
    for (int a = 1; a <= kAziende; ++a)
        aziende.push_back({a});
    AggiornaRighe(c,
                  "UPDATE AZIENDE SET DAT_ULT_VIS = (SELECT MAX(DAT_VIS) FROM VISITE WHERE COD_AZI = AZIENDE.COD_AZI"
                  " AND COD_ESA = 1) WHERE COD_AZI = ?",
                  aziende);
    AggiornaRighe(c,
                  "UPDATE AZIENDE SET DAT_ULT_SOP = (SELECT MAX(DAT_SOP) FROM AZ_SOPRALLUOGHI WHERE"
                  " COD_AZI = AZIENDE.COD_AZI) WHERE COD_AZI = ?",
                  aziende);
}

void Aggiornamento(benchmark::State &state, const QString &base, const QStringList &statementi, int dipendenti,
                   bench::Misura &misura)
{
    bench::MisuraSuCopie(
        state, base, misura,
        [&](bench::grezzo::Connessione &c) {
            // Statements run in recorded order, and the repairs hang on the exact opening of one
            // recorded text. Their queries also read DAT_ULT_SOP, so they cannot run before that
            // ALTER TABLE; if its wording changes, the raw side leaves the repairs out and the
            // ratio no longer compares equal work.
            for (const QString &sql : statementi) {
                bench::EseguiGrezzo(c, sql);
                // The repairs follow the columns they fill.
                if (sql.startsWith(u"ALTER TABLE AZIENDE ADD DAT_ULT_SOP"_qs))
                    RiparazioniGrezze(c, dipendenti);
            }
        },
        [](core::Database &db) { Passi(db, nullptr); });
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "dipendenti", 20000, [](const QTemporaryDir &dir, int dipendenti) {
        const bool forcedWrites = bench::ForcedWritesDaAmbiente();
        bench::IsolaPerAggiornamento(dir);
        const QString base = dir.filePath(u"a114.fdb"_qs);
        CreaA114(base, dipendenti, forcedWrites);
        // One run on a copy gives the statements the raw side replays.
        const QStringList statementi = bench::StatementiRegistrati(
            dir, base, [](core::Database &db, QStringList &registro) { Passi(db, &registro); });
        // Filled through the captured reference while the benchmarks run, so it has to outlive
        // RunSpecifiedBenchmarks and is printed only after it.
        bench::Misura esito;
        bench::RegistraConfronto("Aggiornamento/1.2.0-1.3.8_vs_fbclient", 3, [&](benchmark::State &s) {
            Aggiornamento(s, base, statementi, dipendenti, esito);
        });
        benchmark::RunSpecifiedBenchmarks();
        std::printf("%lld statements replayed raw\n", static_cast<long long>(statementi.size()));
        esito.Stampa(1.0, kObiettivo, dipendenti, forcedWrites);
    });
}
