// The department window's save on a copy of the template database, against the raw
// Firebird client (ibase.h) in the same run:
// - SalvaReparto/Finestra_vs_fbclient: services::SalvaRepartoConListe, the department
//   window's store, without a display, of a new department with 50 job roles, each with 20 protocol rows, 10 risks (exposure and note
//   filled) and 3 vaccinations: the department row and every child row in one unit of
//   work. Against the department row and the same rows inserted through prepared INSERTs
//   in one transaction. Target: at most 3 times the raw time.
// The two paths alternate within every iteration; the Time column is the store's,
// fbclient_ms the raw one.
//
//   build/bench/vorkan_bench_salvareparto
//   VORKAN_BENCH_RIGHE=10 ... (fewer job roles)

#include "bench/misura.h"
#include "bench/servizigrezzi.h"
#include "bench/tabellaprova.h"
#include "core/db/database.h"
#include "records/company/mansionireparto.h"
#include "records/company/reparto.h"
#include "services/salvareparto.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

using namespace vorkan;
using bench::grezzo::Comando;
using bench::grezzo::Connessione;
using bench::grezzo::Transazione;

namespace {

constexpr double kObiettivo = 3.0;
// These three counts size both paths: Reparto() fills the lists from them, the raw loops insert by
// them, and the row checks and the printed total are computed from them. Changing one here keeps
// the two sides comparable.
constexpr int kEsami = 20;
constexpr int kRischi = 10;
constexpr int kVaccinazioni = 3;
// Company and site codes must match the two rows that main inserts before the run, both with code
// 1.
constexpr int kAzienda = 1;
constexpr int kStabilimento = 1;
// Vaccine codes written by the raw path, one letter for each v from 1, read at index v - 1. The
// string needs at least kVaccinazioni letters: a fourth vaccination would read the terminating NUL
// as its code.
const char *const kLettereVaccini = "TAB";

// The department window's five lists, filled as its commands would fill them.
struct Liste {
    explicit Liste(core::Database &db)
        : mansioni(&db)
        , programma(&db)
        , rischi(&db)
        , vaccinazioni(&db)
        , descrizioni(&db)
    { }
    // Hands out the addresses of this object's own lists, in the order that ListeReparto declares
    // its fields. The result is usable only while this Liste lives.
    services::ListeReparto Store() { return {&mansioni, &programma, &rischi, &vaccinazioni, &descrizioni}; }
    records::TRL_Rep_Mansioni mansioni;
    records::TRL_Rep_Man_Prg_Srv_San programma;
    records::TRL_Rep_Man_Ris rischi;
    records::TRL_Rep_Man_Vac vaccinazioni;
    records::TRL_Rep_Man_Des descrizioni;
};

// A new department as its window would hand it to the store.
std::unique_ptr<Liste> Reparto(records::TR_Reparto &reparto, core::Database &db, int mansioni)
{
    auto f = std::make_unique<Liste>(db);
    reparto.SetDES_REP(u"VERNICIATURA"_qs);
    reparto.SetCOD_STA(kStabilimento);
    reparto.SetDEF_VAL_RUM(u"87"_qs);
    // No row is given a COD_REP, because the department has no code yet; Salvataggio reads it from
    // the record once the store has returned.
    for (int m = 1; m <= mansioni; ++m) {
        auto riga = std::make_unique<records::TR_Rep_Mansioni>(core::tstrInsert, &db);
        riga->SetCOD_AZI(kAzienda);
        riga->SetCOD_MAN(m);
        f->mansioni.Aggiungi(std::move(riga));
        for (int e = 1; e <= kEsami; ++e) {
            auto p = std::make_unique<records::TR_Rep_Man_Prg_Srv_San>(core::tstrInsert, &db);
            p->SetCOD_AZI(kAzienda);
            p->SetCOD_MAN(m);
            // Exams run from 1001 to 1020, while the deadline cycles through 2, 3, 1 and the visit
            // type through 1, 2, 3, 0. The raw loop repeats the same formulas, so a change here
            // belongs there too.
            p->SetCOD_ESA(1000 + e);
            p->SetCOD_SCA(1 + e % 3);
            p->SetTIP_VIM(e % 4);
            f->programma.Aggiungi(std::move(p));
        }
        for (int r = 1; r <= kRischi; ++r) {
            auto x = std::make_unique<records::TR_Rep_Man_Ris>(core::tstrInsert, &db);
            x->SetCOD_AZI(kAzienda);
            x->SetCOD_MAN(m);
            x->SetCOD_RIS(r);
            x->SetUMI_RIS(1);
            x->SetVAL_RIS(u"85"_qs);
            x->SetUMI_TEM(1);
            x->SetVAL_TEM(4);
            x->SetNOT_RIS(u"misura del 2024"_qs);
            f->rischi.Aggiungi(std::move(x));
        }
        for (int v = 1; v <= kVaccinazioni; ++v) {
            auto x = std::make_unique<records::TR_Rep_Man_Vac>(core::tstrInsert, &db);
            x->SetCOD_AZI(kAzienda);
            x->SetCOD_MAN(m);
            x->SetCOD_VAC(v);
            // For v = 1, 2, 3 this gives 2, 3, 1; the raw path uses the same number as an index
            // into obblighi.
            x->SetTIP_OBB(1 + v % 3);
            f->vaccinazioni.Aggiungi(std::move(x));
        }
    }
    return f;
}

// The table name is spliced into the text because SQL takes no parameter in place of an
// identifier; the callers pass literals. COUNT(*) without grouping returns one row even when
// nothing matches, so cell (0, 0) exists and holds 0.
qint64 Conta(core::Database &db, const char *tabella, int reparto)
{
    return db.Seleziona(u"SELECT COUNT(*) FROM %1 WHERE COD_REP = %2"_qs.arg(QString::fromLatin1(tabella)).arg(reparto))
        .valore(0, 0)
        .toInt64();
}

// Prepares the raw INSERTs once, outside the timed lambdas, then lets the two paths run and checks
// the rows they left. The last argument of each Comando equals the number of question marks in its
// text, and Lega and Testo count those from 0.
void Salvataggio(benchmark::State &state, core::Database &db, const QString &percorso, int mansioni,
                 bench::Misura &esito)
{
    Connessione conn(percorso);
    Comando reparto(conn, "INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP, DEF_VAL_RUM) VALUES (?, ?, ?, ?, ?)",
                    5);
    Comando mansione(conn, "INSERT INTO REP_MANSIONI (COD_REP, COD_MAN, COD_AZI) VALUES (?, ?, ?)", 3);
    Comando programma(conn,
                      "INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM)"
                      " VALUES (?, ?, ?, ?, ?, ?)",
                      6);
    Comando rischio(conn,
                    "INSERT INTO REP_MAN_RIS (COD_REP, COD_MAN, COD_RIS, COD_AZI, UMI_RIS, VAL_RIS, UMI_TEM, VAL_TEM,"
                    " NOT_RIS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    9);
    Comando vaccino(conn, "INSERT INTO REP_MAN_VAC (COD_REP, COD_MAN, COD_VAC, TIP_OBB, COD_AZI) VALUES (?, ?, ?, ?, ?)",
                    5);
    // The raw departments take keys far above the generator's.
    ISC_LONG chiaveGrezza = 1000000;
    const ISC_LONG azienda = kAzienda;
    const ISC_LONG stabilimento = kStabilimento;
    const std::string nome = "VERNICIATURA";
    const std::string rumore = "87";
    const std::string valore = "85";
    const std::string nota = "misura del 2024";
    // Index 0 to 3 is the number that Reparto() passes to SetTIP_VIM, so e = 1 writes "P" and e =
    // 4 writes the empty text.
    const std::string visite[] = {"", "P", "R", "S"};
    // Read at 1 + v % 3, which stays between 1 and 3: v = 1 picks "R", v = 2 "C" and v = 3 "O".
    const std::string obblighi[] = {"", "O", "R", "C"};
    int ultimoReparto = 0;
    bench::Misura m;
    auto grezzo = [&] {
        // The clock starts before the transaction and is read after Conferma, so opening and
        // committing it are part of the raw time.
        const bench::Cronometro c;
        Transazione tr(conn, true);
        // Nothing is deleted between runs, so each one needs its own key, the first being 1000001.
        // After the last run chiaveGrezza still holds the key just used, which the final check
        // relies on.
        const ISC_LONG chiave = ++chiaveGrezza;
        // Lega receives an address and a size, so the bound variables are declared in scopes that
        // last until the matching Esegui.
        reparto.Lega(0, SQL_LONG, &chiave, sizeof chiave);
        reparto.Lega(1, SQL_LONG, &azienda, sizeof azienda);
        reparto.Lega(2, SQL_LONG, &stabilimento, sizeof stabilimento);
        reparto.Testo(3, nome);
        reparto.Testo(4, rumore);
        reparto.Esegui(tr);
        for (ISC_LONG man = 1; man <= mansioni; ++man) {
            mansione.Lega(0, SQL_LONG, &chiave, sizeof chiave);
            mansione.Lega(1, SQL_LONG, &man, sizeof man);
            mansione.Lega(2, SQL_LONG, &azienda, sizeof azienda);
            mansione.Esegui(tr);
            for (ISC_LONG e = 1; e <= kEsami; ++e) {
                const ISC_LONG esame = 1000 + e;
                const ISC_LONG scadenza = 1 + e % 3;
                programma.Lega(0, SQL_LONG, &chiave, sizeof chiave);
                programma.Lega(1, SQL_LONG, &man, sizeof man);
                programma.Lega(2, SQL_LONG, &esame, sizeof esame);
                programma.Lega(3, SQL_LONG, &scadenza, sizeof scadenza);
                programma.Lega(4, SQL_LONG, &azienda, sizeof azienda);
                programma.Testo(5, visite[e % 4]);
                programma.Esegui(tr);
            }
            for (ISC_LONG r = 1; r <= kRischi; ++r) {
                const ISC_LONG uno = 1;
                const ISC_LONG tempo = 4;
                rischio.Lega(0, SQL_LONG, &chiave, sizeof chiave);
                rischio.Lega(1, SQL_LONG, &man, sizeof man);
                rischio.Lega(2, SQL_LONG, &r, sizeof r);
                rischio.Lega(3, SQL_LONG, &azienda, sizeof azienda);
                rischio.Lega(4, SQL_LONG, &uno, sizeof uno);
                rischio.Testo(5, valore);
                rischio.Lega(6, SQL_LONG, &uno, sizeof uno);
                rischio.Lega(7, SQL_LONG, &tempo, sizeof tempo);
                rischio.Testo(8, nota);
                rischio.Esegui(tr);
            }
            for (int v = 1; v <= kVaccinazioni; ++v) {
                // Testo is given a string here, so the single letter is wrapped in one: v = 1
                // gives "T".
                const std::string lettera(1, kLettereVaccini[v - 1]);
                vaccino.Lega(0, SQL_LONG, &chiave, sizeof chiave);
                vaccino.Lega(1, SQL_LONG, &man, sizeof man);
                vaccino.Testo(2, lettera);
                vaccino.Testo(3, obblighi[1 + v % 3]);
                vaccino.Lega(4, SQL_LONG, &azienda, sizeof azienda);
                vaccino.Esegui(tr);
            }
        }
        tr.Conferma();
        m.Aggiungi(false, c);
    };
    auto nostro = [&] {
        // The lists are made and filled untimed, as the user fills the window before confirming.
        records::TR_Reparto r(core::tstrInsert, &db);
        // Only the company is set here; Reparto() fills in the other columns. A new record in
        // insert mode for every run makes each save create a department instead of updating the
        // previous one.
        r.SetCOD_AZI(kAzienda);
        const auto liste = Reparto(r, db, mansioni);
        const bench::Cronometro c;
        // The pointers from Store() lead into liste, which stays alive until the lambda ends.
        const bool ok = services::SalvaRepartoConListe(r, liste->Store(), 0).ok;
        m.Aggiungi(true, c);
        if (!ok)
            state.SkipWithError("salvataggio del reparto fallito");
        // Read after the store, when the record carries the code its rows were saved under.
        ultimoReparto = r.GetCOD_REP();
    };
    bench::ConfrontaPercorsi(state, m, grezzo, nostro);
    state.counters["mansioni"] = mansioni;
    // Checks the last department of each path, outside the timing. With 50 job roles it expects
    // 1000 protocol rows, 500 risks and 150 vaccinations from the store, and 1000 protocol rows
    // from the raw path; a mismatch marks the benchmark as failed.
    if (Conta(db, "REP_MAN_PRG_SRV_SAN", ultimoReparto) != mansioni * kEsami
        || Conta(db, "REP_MAN_RIS", ultimoReparto) != mansioni * kRischi
        || Conta(db, "REP_MAN_VAC", ultimoReparto) != mansioni * kVaccinazioni
        || Conta(db, "REP_MAN_PRG_SRV_SAN", chiaveGrezza) != mansioni * kEsami)
        state.SkipWithError("righe salvate diverse da quelle attese");
    // Copies the figures out to main, which prints them after m is gone.
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma<QCoreApplication>(argc, argv, "mansioni", 50, [](const QTemporaryDir &base, int mansioni) {
        core::Database db;
        const QString percorso = base.filePath(u"salvareparto.fdb"_qs);
        bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), db, percorso);
        // Company first, then its site, since the site row names the company. Both paths save
        // departments that refer to these two codes.
        db.Esegui(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'FONDERIE RIUNITE')"_qs);
        db.Esegui(u"INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA, IND_STA) VALUES (1, 1, 'SEDE', 'BRESCIA', 'BS', 'Via Milano 1')"_qs);
        // Captured by reference and filled only while the registered benchmark runs, so it must
        // outlive RunSpecifiedBenchmarks and be printed after it.
        bench::Misura salva;
        bench::RegistraConfronto("SalvaReparto/Finestra_vs_fbclient", 10, [&](benchmark::State &s) {
            Salvataggio(s, db, percorso, mansioni, salva);
        });
        benchmark::RunSpecifiedBenchmarks();
        // Rows written per save: each job role counts itself and its children, plus one for the
        // department. With 50 roles that is 50 * 34 + 1 = 1701.
        bench::StampaConfronto("SalvaReparto", salva, kObiettivo,
                               mansioni * (1 + kEsami + kRischi + kVaccinazioni) + 1);
    });
}
