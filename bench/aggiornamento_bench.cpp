// Schema step 1.1.4 (EseguiAggiornamenti on an oldest-release database: catalogue
// probes, DDL, fills, widenings, code-table entries and the ATECO list) against the
// statements it ran, replayed raw through the Firebird client each in its own
// transaction, and the ATECO rows inserted through one prepared statement in one
// transaction. Target: at most 1.5 times the raw time. Each iteration upgrades a fresh
// copy of the same database on both sides.
//
//   build/bench/vorkan_bench_aggiornamento                            (20,000 employees)
//   VORKAN_BENCH_RIGHE=2000 build/bench/vorkan_bench_aggiornamento    (quick run)

#include "bench/aggiornamentoprova.h"
#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "shell/upgrade/aggiornamenti.h"
#include "shell/upgrade/elenchi_riferimento.h"
#include "shell/upgrade/schemabase.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

using namespace vorkan;

namespace {

constexpr double kObiettivo = 1.5;

// The oldest-release database: 50 companies, `dipendenti` employees with a history row
// each, 2.5 visits per employee.
void CreaBase(const QString &percorso, int dipendenti, bool forcedWrites)
{
    core::Database db;
    bench::CreaDatabaseBase(db, percorso, forcedWrites);
    (void)db.Esegui(u"INSERT INTO COMUNI (COD_PRV, COD_COM, DESCRIZ, CAP) VALUES (15, 146, 'MILANO', '20100')"_qs);
    // The unit of work covers companies, employees, history and visits; a failed Commit throws, so
    // no run starts from a base lacking them.
    core::UnitOfWork lavoro(&db);
    // COM_STA here and COM_NAS of the employees repeat the DESCRIZ of the COMUNI row inserted
    // above exactly, so the names can be matched to it.
    for (int a = 1; a <= 50; ++a)
        (void)db.Esegui(core::ComandoSql::ConParametri(
            u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI, DAT_INS, MED_LAV, COM_STA, PRO_STA) VALUES (?, ?, ?, 'Dott. Bianchi', 'MILANO', 'MI')"_qs,
            {a, u"Azienda "_qs + QString::number(a), QDate(2005, 1, 1)}));
    for (int d = 1; d <= dipendenti; ++d) {
        // Employee and history row share this company number: employee 50 goes to company 1,
        // employee 51 to company 2.
        const int azienda = d % 50 + 1;
        (void)db.Esegui(core::ComandoSql::ConParametri(
            u"INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COGNOME, NOME, COM_NAS, COD_AZI) VALUES (?, ?, ?, ?, 'MILANO', ?)"_qs,
            {d, u"ROSSI MARIO "_qs + QString::number(d), u"ROSSI"_qs, u"MARIO"_qs, azienda}));
        (void)db.Esegui(core::ComandoSql::ConParametri(
            u"INSERT INTO DIP_STORICO (COD_DIP, DAT_STO, MED_CUR, COD_AZI) VALUES (?, ?, 'Dott. Verdi', ?)"_qs,
            {d, QDate(2010, 1, 1), azienda}));
    }
    const int visite = dipendenti * 5 / 2;
    // The inner v % dipendenti + 1 is the employee, the outer % 50 + 1 his company by the rule
    // above, so a visit agrees with its employee: with 20,000 employees, visit 20,000 goes to
    // employee 1 and company 2. Dates wrap after 3,000 days.
    for (int v = 1; v <= visite; ++v)
        (void)db.Esegui(core::ComandoSql::ConParametri(
            u"INSERT INTO VISITE (COD_VIS, COD_ESA, DAT_VIS, COD_DIP, VAL_RIS, COD_AZI) VALUES (?, 1, ?, ?, 'Nella norma', ?)"_qs,
            {v, QDate(2010, 1, 1).addDays(v % 3000), v % dipendenti + 1, (v % dipendenti + 1) % 50 + 1}));
    if (!lavoro.Commit())
        throw std::runtime_error(lavoro.Errore().toStdString());
    // The runs work on copies of this file, so the connection is closed first.
    db.Close();
}

// The ATECO rows through one prepared INSERT with two text parameters.
void AtecoGrezzo(bench::grezzo::Connessione &c, const QList<shell::VoceAteco> &voci)
{
    bench::grezzo::Transazione tr(c, true);
    ISC_STATUS_ARRAY st;
    isc_stmt_handle h = 0;
    isc_dsql_allocate_statement(st, c.handle(), &h);
    bench::grezzo::Verifica(st, "allocate");
    isc_dsql_prepare(st, tr.handle(), &h, 0, "INSERT INTO ATECO_2007 (COD_ATE, DESCRIZ) VALUES (?, ?)", 1, nullptr);
    bench::grezzo::Verifica(st, "prepare");
    std::vector<char> spazio(XSQLDA_LENGTH(2), 0);
    auto *in = reinterpret_cast<XSQLDA *>(spazio.data());
    in->version = SQLDA_VERSION1;
    // The caller must state the descriptor's capacity before isc_dsql_describe_bind, which fills
    // in the parameter count and descriptions; the loop then sets type, length and data pointers
    // itself.
    in->sqln = 2;
    isc_dsql_describe_bind(st, &h, 1, in);
    bench::grezzo::Verifica(st, "describe");
    char codice[64], descrizione[1100];
    // Both indicators stay 0: no parameter is null, though the types set below carry the nullable
    // bit.
    short nulli[2] = {0, 0};
    for (const auto &v : voci) {
        // Lengths below are in UTF-8 bytes, not characters: an accented letter such as à takes
        // two.
        const QByteArray a = v.codice.toUtf8(), b = v.descrizione.toUtf8();
        in->sqlvar[0].sqltype = SQL_TEXT + 1;
        // SQL_TEXT carries no terminator, so sqllen alone marks the end and must be set for every
        // row. After a 5-byte code, a 2-byte one sends 2 bytes and the three left in the buffer
        // are ignored.
        in->sqlvar[0].sqllen = short(a.size());
        std::memcpy(codice, a.constData(), size_t(a.size()));
        in->sqlvar[0].sqldata = codice;
        in->sqlvar[0].sqlind = &nulli[0];
        in->sqlvar[1].sqltype = SQL_TEXT + 1;
        in->sqlvar[1].sqllen = short(b.size());
        std::memcpy(descrizione, b.constData(), size_t(b.size()));
        in->sqlvar[1].sqldata = descrizione;
        in->sqlvar[1].sqlind = &nulli[1];
        isc_dsql_execute(st, tr.handle(), &h, 1, in);
        bench::grezzo::Verifica(st, "execute");
    }
    isc_dsql_free_statement(st, &h, DSQL_drop);
    tr.Conferma();
}

void Aggiornamento(benchmark::State &state, const QString &base, const QStringList &statementi,
                   const QList<shell::VoceAteco> &ateco, bench::Misura &misura)
{
    bench::MisuraSuCopie(
        state, base, misura,
        [&](bench::grezzo::Connessione &c) {
            for (const QString &sql : statementi)
                bench::EseguiGrezzo(c, sql);
            // Comes last, so that ATECO_2007 receives its rows only when all the replayed
            // statements, schema changes included, have run.
            AtecoGrezzo(c, ateco);
        },
        [](core::Database &db) {
            QStringList tempi;
            // Stops at 1.1.4 like the recording run in main; with different stops the two sides
            // would do different work.
            shell::EseguiAggiornamentiFinoA(shell::VersioneDB::DaTesto(u"1.1.4"_qs), tempi,
                                            QDateTime::currentDateTime(), &db);
        });
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "dipendenti", 20000, [](const QTemporaryDir &dir, int dipendenti) {
        const bool forcedWrites = bench::ForcedWritesDaAmbiente();
        bench::IsolaPerAggiornamento(dir);
        const QString base = dir.filePath(u"base.fdb"_qs);
        CreaBase(base, dipendenti, forcedWrites);
        // One run on a copy gives the statements the raw side replays.
        const QStringList statementi = bench::StatementiRegistrati(
            dir, base, [](core::Database &db, QStringList &registro) {
                QStringList tempi;
                shell::EseguiAggiornamentiFinoA(shell::VersioneDB::DaTesto(u"1.1.4"_qs), tempi,
                                                QDateTime::currentDateTime(), &db, &registro);
            });
        QString errore;
        // VORKAN_DATA_DIR is a string literal joined to the file name at compile time. The list is
        // read here, once, so parsing the CSV is not part of the raw side's time; a failed read
        // throws before the benchmark is registered.
        const auto ateco = shell::LeggiAteco(QString::fromUtf8(VORKAN_DATA_DIR "/ateco2007.csv"), errore);
        if (!ateco)
            throw std::runtime_error(errore.toStdString());
        bench::Misura esito;
        bench::RegistraConfronto("Aggiornamento/1.1.4_vs_fbclient", 3, [&](benchmark::State &s) {
            Aggiornamento(s, base, statementi, *ateco, esito);
        });
        benchmark::RunSpecifiedBenchmarks();
        std::printf("%lld statements replayed raw\n", static_cast<long long>(statementi.size()));
        esito.Stampa(1.0, kObiettivo, dipendenti, forcedWrites);
    });
}
