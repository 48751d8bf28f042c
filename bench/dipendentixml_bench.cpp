// One company's employees written to the exchange XML with their visits, on a copy of the
// template database, against a raw path in the same run:
// - Dipendenti/ScriviXML_vs_fbclient: 1,000 employees with 5,000 visits (one medical visit
//   with a risk and a programme row and four audiometries each) written through
//   TR_Dipendente::ScriviXML, visits and sub-records included, with one code-table cache
//   for the export, against the same employees, visits, risks and programme rows fetched
//   raw through the Firebird client (ibase.h). Target: at most 4 times the raw time.
// The two paths alternate within every iteration; the Time column is the record layer's,
// fbclient_ms the raw one.
//
//   build/bench/vorkan_bench_dipendentixml
//   VORKAN_BENCH_RIGHE=200 build/bench/vorkan_bench_dipendentixml   (employees; quick run)

#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/db/database.h"
#include "records/employee_visit/dipendente.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <stdexcept>

using namespace vorkan;
using bench::grezzo::Connessione;
using bench::grezzo::Lettura;
using bench::grezzo::Transazione;

namespace {

// Times the building of an XML tree for one company's employees against a plain read of the same
// rows through the raw client. Riempi first commits a data set whose size follows from the number
// of employees, then Scrivi runs the two paths, each adding its times to one shared set of
// measures. Both passes compare what they read or wrote with the count expected from that size, so
// an incomplete pass is not taken for a fast one. The measures return to main through a reference
// and are printed after the benchmarks have run.
constexpr double kObiettivo = 4.0;
constexpr int kVisitePerDipendente = 5;

// Exam types, job roles, a periodicity, a risk and a fitness of their own, then the company,
// its employees and their visits.
void Riempi(core::Database &db, int dipendenti)
{
    // One unit of work holds all the inserts. Scrivi reads through a second connection, which sees
    // committed rows only, so the commit has to come before it.
    core::UnitOfWork lavoro(&db);
    // CODICE 901 recurs in several groups, told apart by TABELLA, while ID differs on each row.
    // The employees and visits below refer to these codes, so a code changed here must change
    // there too.
    for (const char *sql : {
             "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (90001, 'ESAMI', 901, 'VISITA MEDICA', 'S')",
             "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDIO) VALUES (90002, 'ESAMI', 902, 'AUDIOMETRIA', 'S', 'S')",
             "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (90003, 'MANSIONI', 901, 'SALDATORE', 'S')",
             "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (90004, 'SCADENZE', 901, 'ANNUALE', 'S')",
             "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (90005, 'RISCHI DIPENDENTE', 901, 'Rumore', 'S')",
             "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (90006, 'STATO DEL DIPENDENTE', 901, 'ATTIVO', 'S')",
             "INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde')",
         })
        (void)db.Esegui(core::ComandoSql(QString::fromUtf8(sql)));
    // Runs on across employees, so COD_VIS never repeats: employee 2 gets visits 6 to 10, and 6 is
    // the medical one.
    int visita = 0;
    for (int d = 1; d <= dipendenti; ++d) {
        (void)db.Esegui(core::ComandoSql(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, COGNOME, NOME,"
                                         " SESSO, STATO, DAT_NAS, COD_FIS) VALUES ("_qs)
                            .Parametro(d)
                            .Testo(u", 1, 1, "_qs)
                            .Parametro(u"ROSSI MARIO %1"_qs.arg(d))
                            .Testo(u", 'ROSSI', "_qs)
                            .Parametro(u"MARIO %1"_qs.arg(d))
                            .Testo(u", 1, 901, "_qs)
                            .Parametro(QDate(1970, 1, 1).addDays(d))
                            .Testo(u", 'RSSMRA70A01B354X')"_qs));
        // An employee's visits fall 200 days apart, shifted by d % 100 days. For employee 150 the
        // third visit (k = 2) is 400 + 50 = 450 days after 1 January 2019, on 26 March 2020.
        for (int k = 0; k < kVisitePerDipendente; ++k) {
            ++visita;
            const bool medica = k == 0;
            (void)db.Esegui(core::ComandoSql(u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_MAN, COD_SCA,"
                                             " DAT_VIS, NOTE, FIRMA, FATTURA, APE_CHI) VALUES ("_qs)
                                .Parametro(visita)
                                .Testo(u", 1, "_qs)
                                .Parametro(d)
                                .Testo(u", "_qs)
                                .Parametro(medica ? 901 : 902)
                                .Testo(u", 901, 901, "_qs)
                                .Parametro(QDate(2019, 1, 1).addDays(k * 200 + d % 100))
                                .Testo(u", 'nessun disturbo riferito', 'Dott. Pinna', 'S', 'C')"_qs));
            // The risk and programme rows hang on the medical visit alone, which gives one of each
            // per employee. The row count expected by the raw path relies on this.
            if (!medica)
                continue;
            (void)db.Esegui(core::ComandoSql(u"INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, VAL_RIS, NOT_RIS)"
                                             " VALUES ("_qs)
                                .Parametro(visita)
                                .Testo(u", 1, 901, '85', 'cuffie')"_qs));
            (void)db.Esegui(core::ComandoSql(u"INSERT INTO VIS_PRG_SRV_SAN (COD_VIS, COD_AZI, COD_ESA, COD_SCA)"
                                             " VALUES ("_qs)
                                .Parametro(visita)
                                .Testo(u", 1, 902, 901)"_qs));
        }
    }
    if (!lavoro.Commit())
        throw std::runtime_error(lavoro.Errore().toStdString());
}

void Scrivi(benchmark::State &state, core::Database &db, const QString &percorso, int dipendenti, bench::Misura &esito)
{
    Connessione conn(percorso);
    // The four readers are built once, outside the timed passes, and reused by each raw pass. They
    // use conn, so they are declared after it and destroyed before it.
    Lettura dip(conn, u"SELECT * FROM DIPENDENTI WHERE COD_AZI = 1"_qs);
    Lettura vis(conn, u"SELECT * FROM VISITE WHERE COD_AZI = 1"_qs);
    Lettura ris(conn, u"SELECT * FROM VIS_RISCHI WHERE COD_AZI = 1"_qs);
    Lettura prg(conn, u"SELECT * FROM VIS_PRG_SRV_SAN WHERE COD_AZI = 1"_qs);
    bench::Misura m;
    auto grezzo = [&] {
        const bench::Cronometro c;
        Transazione tr(conn, false);
        int righe = 0, totale = 0;
        // The rows are fetched whole but not turned into XML. DoNotOptimize keeps the compiler
        // from dropping a result nobody uses.
        for (Lettura *l : {&dip, &vis, &ris, &prg}) {
            benchmark::DoNotOptimize(l->LeggiTutto(tr, righe));
            totale += righe;
        }
        tr.Conferma();
        m.Aggiungi(false, c);
        // Per employee: 1 employee row, 5 visits, 1 risk and 1 programme row. With 1,000 employees
        // that makes 8,000 rows.
        if (totale != dipendenti * (1 + kVisitePerDipendente + 2))
            state.SkipWithError("righe lette diverse da quelle attese");
    };
    auto record = [&] {
        const bench::Cronometro c;
        // The cache is created inside the timed part, so each pass pays for filling it again, and
        // it is then shared by all the employees of that pass.
        records::CacheVoci voci(&db);
        records::TRL_Dipendente lista(&db);
        core::TFiltroDipendente filtro;
        filtro.SetCOD_AZI(1);
        pugi::xml_document doc;
        pugi::xml_node radice = doc.append_child("dipendenti");
        QStringList errori;
        const bool ok = lista.Carica(filtro, {}, false);
        // A failed load skips the loop, and the check on ok below reports it.
        for (int i = 0; ok && i < lista.Conta(); ++i)
            lista.Elemento(i)->ScriviXML(radice.append_child("dipendente"), true, true, false, errori, nullptr, &voci);
        m.Aggiungi(true, c);
        // Counted after the time is taken, so the XPath query does not weigh on the result. One
        // esame node is expected per visit: 5,000 for 1,000 employees. The tree stays in memory
        // and is not saved to a file.
        const auto visite = radice.select_nodes("dipendente/esame").size();
        if (!ok || !errori.isEmpty() || lista.Conta() != dipendenti
            || int(visite) != dipendenti * kVisitePerDipendente)
            state.SkipWithError(("scrittura fallita: " + errori.join(u'\n')).toStdString().c_str());
    };
    bench::ConfrontaPercorsi(state, m, grezzo, record);
    state.counters["dipendenti"] = dipendenti;
    // Each call starts from empty measures and overwrites the caller's, so the printed summary
    // reflects the last call.
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "dipendentixml", 1000, [](const QTemporaryDir &base, int dipendenti) {
        core::Database db;
        const QString percorso = base.filePath(u"dipendentixml.fdb"_qs);
        bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), db, percorso);
        Riempi(db, dipendenti);
        // The registered lambda captures this by reference and runs only in
        // RunSpecifiedBenchmarks, so the variable must stay alive until the summary is printed.
        bench::Misura xml;
        bench::RegistraConfronto("Dipendenti/ScriviXML_vs_fbclient", 2,
                                 [&](benchmark::State &s) { Scrivi(s, db, percorso, dipendenti, xml); });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("ScriviXML", xml, kObiettivo, dipendenti);
    });
}
