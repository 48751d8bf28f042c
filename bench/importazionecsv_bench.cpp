// The employee text-file import, on a copy of the template database, against a raw path in
// the same run:
// - Dipendenti/ImportaCsv_vs_fbclient: 10,000 lines of 19 fields read, checked and inserted
//   through ImportaDipendentiCsv (duplicate checks and code lookups cached for the run, one
//   unit of work per employee and history row), against the same employee and history rows
//   inserted raw with two prepared statements, one commit per row. Target: at most 3 times
//   the raw time.
// The two paths alternate within every iteration; the Time column is the import's,
// fbclient_ms the raw one.
//
//   build/bench/vorkan_bench_importazionecsv
//   VORKAN_BENCH_RIGHE=500 build/bench/vorkan_bench_importazionecsv   (lines; quick run)

#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/db/database.h"
#include "exchange/importazionecsv.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

using namespace vorkan;
using bench::grezzo::Connessione;
using bench::grezzo::Data;
using bench::grezzo::Inserimento;
using bench::grezzo::Intero;
using bench::grezzo::Testo;
using bench::grezzo::Transazione;

namespace {

// The ratio is only printed beside this target in the summary line; a slower import does not make
// the run fail.
constexpr double kObiettivo = 3.0;

// Puts in the rows both paths rely on. Company 1 and department 1 are the codes passed to the
// import and bound by the raw inserts, which also bind 1 for SESSO and STATO, so a code changed
// here must change there too.
void Prepara(core::Database &db)
{
    for (const char *sql : {
             "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (90001, 'SESSO', 1, 'Maschio', 'S')",
             "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (90002, 'SESSO', 2, 'Femmina', 'S')",
             "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (90003, 'STATO DEL DIPENDENTE', 1, 'ATTIVO', 'S')",
             "INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde')",
             "INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (1, 'Officina', 1, 0)",
         })
        (void)db.Esegui(core::ComandoSql(QString::fromUtf8(sql)));
}

QDate Nascita(int i) { return QDate(1960, 1, 1).addDays(i % 12000); }

QString ScriviFile(const QTemporaryDir &base, int righe)
{
    const QString nome = base.filePath(u"dipendenti.csv"_qs);
    QFile f(nome);
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error("file di prova non scritto");
    for (int i = 0; i < righe; ++i)
        f.write(u"ROSSI MARIO%1;M;ROMA;RM;%2;RSSMRA70A01H501X;MILANO;MI;Via Roma %1;0612345;Dott. Bianchi;ROMA;RM;"
                u"Via Verdi 2;0698765;01/02/2001;%3;ITALIANA;mario@example.it;\r\n"_qs
                    .arg(i)
                    .arg(Nascita(i).toString(u"dd/MM/yyyy"_qs))
                    .arg(i % 2 ? u"OPERAIO"_qs : u"SALDATORE"_qs)
                    .toUtf8());
    // Returning destroys f, which flushes and closes it before the import opens the file by name.
    return nome;
}

// Deletes the history rows before the employees whose COD_DIP they carry.
void Svuota(core::Database &db)
{
    (void)db.Esegui(core::ComandoSql(u"DELETE FROM DIP_STORICO"_qs));
    (void)db.Esegui(core::ComandoSql(u"DELETE FROM DIPENDENTI"_qs));
}

// A table name cannot be bound as an SQL parameter, so it is joined to the text; callers pass
// literals.
qint64 Conta(core::Database &db, const char *tabella)
{
    return db.Seleziona(core::ComandoSql(u"SELECT COUNT(*) FROM "_qs + QString::fromLatin1(tabella)))
        .valore(0, 0)
        .toInt64();
}

void Importa(benchmark::State &state, core::Database &db, const QString &percorso, const QString &file, int righe,
             bench::Misura &esito)
{
    // The raw path has its own attachment to the file that db has open, so its rows must be
    // committed before db can count them.
    Connessione conn(percorso);
    Inserimento dipendente(conn, u"INSERT INTO DIPENDENTI (COD_AZI, COD_REP, NOM_DIP, COGNOME, NOME, SESSO, COM_NAS,"
                                 u" PRO_NAS, DAT_NAS, COD_FIS, DAT_ASS, STATO, NAZIONALITA)"
                                 u" VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING COD_DIP"_qs);
    Inserimento storico(conn, u"INSERT INTO DIP_STORICO (DAT_STO, COD_DIP, COD_AZI, COM_DIP, PRO_DIP, IND_DIP, TELEFON,"
                              u" MED_CUR, MED_COM, MED_PRV, MED_VIA, MED_TEL, MANSION, EMAIL)"
                              u" VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_qs);
    bench::Misura m;
    // Called by both paths once their time is taken. It empties the tables even after a wrong
    // count, so the next pass starts without employees.
    const auto verifica = [&] {
        if (Conta(db, "DIPENDENTI") != righe || Conta(db, "DIP_STORICO") != righe)
            state.SkipWithError("righe inserite diverse da quelle attese");
        Svuota(db);
    };
    auto grezzo = [&] {
        const bench::Cronometro c;
        for (int i = 0; i < righe; ++i) {
            // Employee and history row share one transaction, so a pass makes as many commits as
            // there are employees.
            Transazione tr(conn, true);
            const qint64 codice = dipendente.Esegui(
                tr, {Intero(1), Intero(1), Testo(u"ROSSI MARIO%1"_qs.arg(i)), Testo(u"ROSSI"_qs),
                     Testo(u"MARIO%1"_qs.arg(i)), Intero(1), Testo(u"ROMA"_qs), Testo(u"RM"_qs), Data(Nascita(i)),
                     Testo(u"RSSMRA70A01H501X"_qs), Data(QDate(2001, 2, 1)), Intero(1), Testo(u"ITALIANA"_qs)});
            // The key returned by the first insert ties the history row to its employee. MANSION
            // alternates as in the file: 1 for even lines, 2 for odd ones.
            storico.Esegui(tr, {Data(QDate(1900, 1, 1)), Intero(codice), Intero(1), Testo(u"MILANO"_qs),
                                Testo(u"MI"_qs), Testo(u"Via Roma %1"_qs.arg(i)), Testo(u"0612345"_qs),
                                Testo(u"Dott. Bianchi"_qs), Testo(u"ROMA"_qs), Testo(u"RM"_qs),
                                Testo(u"Via Verdi 2"_qs), Testo(u"0698765"_qs), Intero(1 + i % 2),
                                Testo(u"mario@example.it"_qs)});
            tr.Conferma();
        }
        // Reads the clock before the check, keeping the counts and deletes out of the raw time.
        m.Aggiungi(false, c);
        verifica();
    };
    auto record = [&] {
        const bench::Cronometro c;
        QStringList log;
        exchange::ContatoriImportazione contatori;
        QString errore;
        // Built anew inside the timed part, so each import also pays for filling its cache.
        exchange::CacheImportazioneDipendenti cache(&db);
        const bool ok = exchange::ImportaDipendentiCsv(file, 1, 1, log, contatori, errore, cache);
        m.Aggiungi(true, c);
        if (!ok || contatori.inseriti != righe)
            state.SkipWithError(("importazione fallita: " + errore + log.join(u'\n')).toStdString().c_str());
        verifica();
    };
    // Runs each path once untimed and then clears m. An error in those first runs keeps the timed
    // loop from starting, which leaves m empty and the summary unprinted.
    bench::ConfrontaPercorsi(state, m, grezzo, record);
    state.counters["righe"] = righe;
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "importazionecsv", 10000, [](const QTemporaryDir &base, int righe) {
        core::Database db;
        const QString percorso = base.filePath(u"importazionecsv.fdb"_qs);
        bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), db, percorso);
        Prepara(db);
        const QString file = ScriviFile(base, righe);
        bench::Misura csv;
        // With 2 iterations each path runs three times, two of them counted. The lambda holds
        // references to locals, which is valid because the benchmarks run before this scope ends.
        bench::RegistraConfronto("Dipendenti/ImportaCsv_vs_fbclient", 2,
                                 [&](benchmark::State &s) { Importa(s, db, percorso, file, righe, csv); });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("ImportaCsv", csv, kObiettivo, righe);
    });
}
