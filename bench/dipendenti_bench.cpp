// The employee records on a copy of the template database, each against a raw path in
// the same run:
// - Dipendenti/CaricaAttivi_vs_fbclient: TRL_Dipendente::Carica of the working employees
//   (the only-active filter) among 10,000 of four states, against the same SELECT fetched
//   raw through the Firebird client (ibase.h). Target: at most 2 times the raw time.
// - Storico/AllaData_vs_fbclient: the history row valid today of each of 2,000 employees
//   of one company (three rows each) by TRL_Dipendente::CaricaStoriciAllaData, against one
//   raw query with the valid-at condition. Target: at most 2 times the raw time. The same
//   answer asked one employee at a time (GetStoricoAllaData) is printed beside it.
// - Cascata/Cancella_vs_fbclient: TR_Dipendente::Cancella of an employee with 50 visits of
//   20 sub-rows each (risks, programme, vaccinations, protections, anamneses), history,
//   legacy and own rows, against raw set-based deletes of the same rows in one transaction
//   of the client library. Target: at most 3 times the raw time. "orfani" counts the visit
//   sub-rows the record path left (the visits' own delete takes them).
// The two paths alternate within every iteration; the Time column is the record layer's,
// fbclient_ms the raw one.
//
//   build/bench/vorkan_bench_dipendenti
//   VORKAN_BENCH_RIGHE=2000 build/bench/vorkan_bench_dipendenti   (employees; quick run)

#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/base/costanti.h"
#include "core/db/database.h"
#include "records/employee_visit/dipendente.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <stdexcept>
#include <string>

using namespace vorkan;
using bench::grezzo::Connessione;
using bench::grezzo::Lettura;
using bench::grezzo::Transazione;
using bench::grezzo::Verifica;

namespace {

// The highest ratio of record time to raw time each comparison aims at.
constexpr double kObiettivoCarica = 2.0;
constexpr double kObiettivoStorico = 2.0;
constexpr double kObiettivoCascata = 3.0;
// Riempi gives the first 2,000 employees to the history company and the rest to company 1. Storico
// expects exactly this number back, so the archive must hold at least as many employees.
constexpr int kDipendentiStorico = 2000;
// Cascata creates and deletes its employees in company 1, which keeps the history company's rows
// unchanged from one benchmark to the next.
constexpr int kAziendaStorico = 2;
constexpr int kVisite = 50;
constexpr unsigned short kDialetto = 1;

// For statements whose returned values are not needed.
void Esegui(core::Database &db, const QString &sql) { (void)db.Esegui(core::ComandoSql(sql)); }

// The four states, two companies and the employees: one in four dismissed or suspended,
// every third with notes; the history company's employees have three rows each.
void Riempi(core::Database &db, int dipendenti)
{
    // Employees and history rows share one unit of work. The raw client reads through its own
    // connection and sees committed rows alone, so the commit at the end must come before any
    // comparison.
    core::UnitOfWork lavoro(&db);
    bench::InserisciStatiDipendente(db, {u"ATTIVO"_qs, u"LICENZIATO"_qs, u"SOSPESO"_qs, u"IN FORZA"_qs});
    Esegui(db, u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde')"_qs);
    Esegui(db, u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (2, 'Cantieri del Golfo')"_qs);
    for (int i = 0; i < dipendenti; ++i) {
        const bool storico = i < kDipendentiStorico;
        // Surnames repeat every 40 rows and names every 16, so the full name repeats every 80:
        // with 10,000 employees each one occurs 125 times, and a sort by NOM_DIP meets many ties.
        const QString cognome = QString::fromUtf16(bench::kCognomi[i % 40]);
        const QString nome = QString::fromUtf16(bench::kNomiM[i % 16]);
        core::ComandoSql c(u"INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COGNOME, NOME, COD_REP, SESSO, COM_NAS, PRO_NAS,"
                           " DAT_NAS, COD_FIS, STATO, DAT_ASS, ASS_INV, NOT_DIP, SOR_SAN, NAZIONALITA, COD_AZI)"
                           " VALUES (0, "_qs);
        // The values follow the column list of the INSERT one by one, some as parameters and some
        // as literals in the text between them; a column added above needs its value at the same
        // place here.
        c.Parametro(cognome + u' ' + nome).Testo(u", "_qs).Parametro(cognome).Testo(u", "_qs).Parametro(nome);
        c.Testo(u", "_qs).Parametro(i % 20 + 1).Testo(u", 1, 'Cagliari', 'CA', "_qs);
        c.Parametro(QDate(1960, 1, 1).addDays(i % 15000)).Testo(u", 'RSSMRA80A01B354X', "_qs);
        // In every eight employees, number 3 gets state 2, number 7 state 3, number 0 state 4 and
        // the other five state 1. For i = 7, 7 % 4 is 3 and (7 / 4) % 2 is 1, hence 2 + 1 = 3. The
        // codes are expected to follow the order of the states inserted above.
        c.Parametro(i % 4 == 3 ? 2 + (i / 4) % 2 : (i % 8 == 0 ? 4 : 1)).Testo(u", "_qs);
        c.Parametro(QDate(2000, 1, 1).addDays(i % 8000)).Testo(u", 'N', "_qs);
        c.Parametro(i % 3 == 0 ? u"Segnalato dal reparto per controllo.\r\nRivedere a sei mesi."_qs : QString());
        c.Testo(u", 'S', 'ITALIANA', "_qs).Parametro(storico ? kAziendaStorico : 1).Testo(u")"_qs);
        (void)db.Esegui(c);
    }
    // Two years ago, today and next year: today's row is the one valid today.
    for (const int anni : {-2, 0, 1})
        (void)db.Esegui(core::ComandoSql(u"INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, IND_DIP, COM_DIP,"
                                         " PRO_DIP, MANSION) SELECT COD_DIP, COD_AZI, "_qs)
                            .Parametro(QDate::currentDate().addYears(anni))
                            .Testo(u", 'Via Roma 1', 'Cagliari', 'CA', "_qs)
                            .Parametro(anni + 2)
                            .Testo(u" FROM DIPENDENTI WHERE COD_AZI = "_qs)
                            .Parametro(kAziendaStorico));
    // A failed commit stops the program here, before anything is timed on a half-filled archive.
    if (!lavoro.Commit())
        throw std::runtime_error(lavoro.Errore().toStdString());
}

// The SELECT of the only-active load, its values written in.
QString SelectAttivi()
{
    // Each excluded word becomes a prefix match, joined by OR: two words A and B give FT.DESCRIZ
    // LIKE 'A%' OR FT.DESCRIZ LIKE 'B%'. The list must not be empty, or the statement would hold
    // NOT () and fail to prepare.
    QString parole;
    for (const char16_t *parola : core::StatiDipendenteEsclusi) {
        if (!parole.isEmpty())
            parole += u" OR "_qs;
        parole += u"FT.DESCRIZ LIKE '"_qs + QString::fromUtf16(parola) + u"%'"_qs;
    }
    // An employee whose state has no entry in TABELLE fails the EXISTS and is left out. main wraps
    // this same text in a COUNT to get the expected rows, so the expected number and the raw read
    // share one condition.
    return u"SELECT * FROM DIPENDENTI WHERE EXISTS (SELECT * FROM TABELLE FT WHERE FT.CODICE = DIPENDENTI.STATO"
           " AND FT.TABELLA = 'STATO DEL DIPENDENTE' AND NOT ("_qs
        + parole + u")) ORDER BY NOM_DIP"_qs;
}

// Both paths must give attesi rows, or the run is marked as failed: a time is of use just when the
// two sides read the same set. The raw connection and its reading are set up once, outside the
// timed steps.
void CaricaAttivi(benchmark::State &state, core::Database &db, const QString &percorso, int attesi,
                  bench::Misura &esito)
{
    Connessione conn(percorso);
    Lettura lettura(conn, SelectAttivi());
    bench::Misura m;
    auto grezzo = [&] { bench::LetturaGrezza(state, m, conn, lettura, attesi); };
    auto record = [&] {
        records::TRL_Dipendente lista(&db);
        core::TFiltroDipendente filtro;
        filtro.SetSoloAttivi(true);
        // The clock starts once the list and its filter exist and is read right after the load, so
        // the check below and the release of the records are not measured.
        const bench::Cronometro c;
        const bool ok = lista.Carica(filtro, {}, false);
        // The flag picks the side of the measure: true for the record layer, false for the raw
        // client. The printing in main reads the averages by the same flag.
        m.Aggiungi(true, c);
        if (!ok || lista.Conta() != attesi)
            state.SkipWithError(("caricamento fallito: " + lista.GetUltimoErrore()).toStdString().c_str());
    };
    bench::ConfrontaPercorsi(state, m, grezzo, record);
    state.counters["dipendenti"] = attesi;
    // The caller's measure is replaced on each call, so main prints the last run.
    esito = m;
}

QString SelectStorico()
{
    // Firebird reads a date with slashes as month first, so 9 March 2025 is written '03/09/2025
    // 23:59:59'. The time reaches the end of the day, so a row dated today counts whatever its
    // hour.
    const QString oggi = QDate::currentDate().toString(u"MM/dd/yyyy"_qs) + u" 23:59:59"_qs;
    // A row is kept when it is not later than today and the same employee has no newer row that
    // also is not. Of the three rows of Riempi, next year's fails the first test, the one of two
    // years ago is beaten by today's, and today's remains: one row an employee. Two rows with the
    // same latest date would both stay.
    return u"SELECT * FROM DIP_STORICO WHERE DIP_STORICO.COD_AZI = %1 AND DIP_STORICO.DAT_STO <= '%2'"
           " AND NOT EXISTS (SELECT * FROM DIP_STORICO DS2 WHERE DS2.DAT_STO <= '%2'"
           " AND DS2.COD_DIP = DIP_STORICO.COD_DIP AND DS2.COD_AZI = DIP_STORICO.COD_AZI"
           " AND DS2.DAT_STO > DIP_STORICO.DAT_STO)"_qs.arg(kAziendaStorico)
               .arg(oggi);
}

void Storico(benchmark::State &state, core::Database &db, const QString &percorso, bench::Misura &esito,
             bench::Misura &unoAUno)
{
    // The employees are loaded once and untimed, as the starting point of both the block read and
    // the one-by-one read; what is measured is their history alone.
    records::TRL_Dipendente dipendenti(&db);
    core::TFiltroDipendente filtro;
    filtro.SetCOD_AZI(kAziendaStorico);
    if (!dipendenti.Carica(filtro, {}, false) || dipendenti.Conta() != kDipendentiStorico) {
        state.SkipWithError("dipendenti non caricati");
        return;
    }
    Connessione conn(percorso);
    Lettura lettura(conn, SelectStorico());
    const QDate oggi = QDate::currentDate();
    bench::Misura m;
    auto grezzo = [&] { bench::LetturaGrezza(state, m, conn, lettura, kDipendentiStorico); };
    auto record = [&] {
        // Declared before the clock, so the records are freed after the time is taken. Each
        // iteration starts from an empty vector.
        std::vector<std::unique_ptr<records::TR_Dip_Storico>> storici;
        const bench::Cronometro c;
        const bool ok = dipendenti.CaricaStoriciAllaData(oggi, storici);
        m.Aggiungi(true, c);
        // Riempi stores the year offset plus 2 in MANSION, so the rows hold 0, 2 and 3 and today's
        // is the one with 2. The last record stands as a sample for the right row and for its text
        // being read. The size is tested first, so back() is not reached on an empty vector.
        if (!ok || int(storici.size()) != kDipendentiStorico || storici.back()->GetMANSION() != 2
            || storici.back()->GetCOM_DIP().isEmpty())
            state.SkipWithError(("storico non caricato: " + dipendenti.GetUltimoErrore()).toStdString().c_str());
    };
    bench::ConfrontaPercorsi(state, m, grezzo, record);
    esito = m;

    // One employee at a time, against the same raw query, once.
    unoAUno = {};
    // This part comes after the alternated comparison and is not repeated per iteration, so its
    // figure rests on a single pass over the employees.
    const bench::Cronometro c;
    int trovati = 0;
    // Every history row was written with a town, so an empty COM_DIP means that no valid row was
    // found.
    for (int i = 0; i < dipendenti.Conta(); ++i)
        trovati += dipendenti.Elemento(i)->GetStoricoAllaData(oggi)->GetCOM_DIP().isEmpty() ? 0 : 1;
    unoAUno.Aggiungi(true, c);
    // One raw fetch of the whole set goes into the same measure as its other side, which gives
    // main a ratio to print.
    bench::LetturaGrezza(state, unoAUno, conn, lettura, kDipendentiStorico);
    if (trovati != kDipendentiStorico)
        state.SkipWithError("storico uno a uno diverso");
    state.counters["dipendenti"] = kDipendentiStorico;
}

// The sub-rows of each visit: the table, the insert (%1 the visit, %2 the row's number)
// and the rows, 20 in all.
struct SottoTabella {
    // Kept as UTF-16 literals and turned into QString where the statement is built.
    const char16_t *tabella;
    const char16_t *insert;
    // Rows per visit: the row's number runs from 1 to this and fills %2, so the codes within a
    // visit differ.
    int righe;
};
// The row counts add up as 5 + 5 + 4 + 3 + 1 + 1 + 1 = 20. Cascata uses that 20 as a literal to
// work out the orphans, so a change here must be carried there too.
const SottoTabella kSottoTabelle[] = {
    {u"VIS_RISCHI", u"(COD_VIS, COD_AZI, COD_RIS, VAL_RIS) VALUES (%1, 1, %2, '85')", 5},
    {u"VIS_PRG_SRV_SAN", u"(COD_VIS, COD_AZI, COD_ESA, COD_SCA) VALUES (%1, 1, %2, 1)", 5},
    {u"VIS_VACCINAZIONI", u"(COD_VIS, COD_AZI, COD_VAC, DAT_VAC) VALUES (%1, 1, %2, '01/01/2010')", 4},
    {u"VIS_PROTEZIONI", u"(COD_VIS, COD_AZI, COD_PRO) VALUES (%1, 1, %2)", 3},
    {u"VIS_ANAM_PER", u"(COD_VIS, COD_AZI, PARTO) VALUES (%1, 1, %2)", 1},
    {u"VIS_ANAM_PAT", u"(COD_VIS, COD_AZI, ANA_PAT) VALUES (%1, 1, 'nessuna %2')", 1},
    {u"VIS_ANAM_FAM", u"(COD_VIS, COD_AZI, ANA_FAM) VALUES (%1, 1, 'nessuna %2')", 1},
};

// The employee to delete: the visits with their sub-rows, history, legacy and own rows.
// Gives the employee's code.
int PreparaCascata(core::Database &db)
{
    // Committed before returning, because the raw path deletes through another connection that
    // would not see pending rows.
    core::UnitOfWork lavoro(&db);
    // The code is passed as 0 and the one used from here on is what RETURNING gives back; the
    // visits below work the same way.
    const int dipendente = db.Esegui(
                                 core::ComandoSql(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP) VALUES"
                                                  " (0, 1, 'DA CANCELLARE', 1) RETURNING COD_DIP"_qs))
                               .ritorno.front()
                               .toInt();
    // Visits are 90 days apart, the last one 49 * 90 = 4,410 days after the first, on 28 January
    // 2012. With 20 sub-rows each, one employee brings 1,000 of them.
    for (int v = 0; v < kVisite; ++v) {
        const int visita = db.Esegui(
                                 core::ComandoSql(u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS,"
                                                  " NOTE) VALUES (0, 1, "_qs)
                                     .Parametro(dipendente)
                                     .Testo(u", 1, "_qs)
                                     .Parametro(QDate(2000, 1, 1).addDays(v * 90))
                                     .Testo(u", 'visita periodica') RETURNING COD_VIS"_qs))
                               .ritorno.front()
                               .toInt();
        // The chained arg calls fill the lowest placeholder first: the visit goes into %1, then
        // the row's number into %2.
        for (const SottoTabella &s : kSottoTabelle)
            for (int r = 1; r <= s.righe; ++r)
                Esegui(db,
                       u"INSERT INTO "_qs + QString::fromUtf16(s.tabella) + u' '
                           + QString::fromUtf16(s.insert).arg(visita).arg(r));
    }
    for (int s = 0; s < 3; ++s)
        (void)db.Esegui(core::ComandoSql(u"INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES ("_qs)
                            .Parametro(dipendente)
                            .Testo(u", 1, "_qs)
                            .Parametro(QDate(2015 + s, 1, 1))
                            .Testo(u", 1)"_qs));
    // One row in each of five tables tied directly to the employee, so the deletes meet rows
    // outside the visits as well.
    for (const char16_t *sql :
         {u"INSERT INTO DIP_RIS (COD_DIP, COD_RIS, COD_AZI) VALUES (%1, 1, 1)",
          u"INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (%1, 1, 1, 1, 'P')",
          u"INSERT INTO DIP_VAC (COD_DIP, COD_VAC, TIP_OBB, COD_AZI) VALUES (%1, 'T', 'O', 1)",
          u"INSERT INTO DIP_LEGACY (COD_DIP, COD_AZI, GRAVI) VALUES (%1, 1, 0)",
          u"INSERT INTO DIP_RISCHI_LEGACY (COD_DIP, COD_RIS, COD_AZI) VALUES (%1, 1, 1)"})
        Esegui(db, QString::fromUtf16(sql).arg(dipendente));
    if (!lavoro.Commit())
        throw std::runtime_error(lavoro.Errore().toStdString());
    return dipendente;
}

// The raw deletes: each visit table by the employee's visits, then the employee's tables.
QStringList DeleteGrezze(int dipendente)
{
    // The visits are found through VISITE itself, so these deletes must run while its rows still
    // exist; once they are gone the subquery is empty and the sub-rows would stay behind.
    const QString visite = u" WHERE COD_AZI = 1 AND COD_VIS IN (SELECT COD_VIS FROM VISITE WHERE COD_DIP = %1)"_qs.arg(
        dipendente);
    QStringList sql;
    // VISITE is skipped here because it opens the second group, after the tables that depend on
    // it.
    for (const char16_t *tabella : core::TabelleVisita)
        if (QString::fromUtf16(tabella) != u"VISITE"_qs)
            sql << u"DELETE FROM "_qs + QString::fromUtf16(tabella) + visite;
    // The employee's own row goes last, after the rows that refer to it. Several of these tables
    // get no rows from PreparaCascata; their deletes run all the same and are part of the raw
    // time.
    for (const char *tabella :
         {"VISITE", "DIP_STORICO", "DIP_LEGACY", "DIP_ALLERGIE_LEGACY", "DIP_CANCEROGENI_LEGACY",
          "DIP_INFORTUNI_LEGACY", "DIP_LAV_PREC_LEGACY", "DIP_MAL_PRO_LEGACY", "DIP_PRG_SRV_SAN_LEGACY",
          "DIP_PROTEZIONI_LEGACY", "DIP_RISCHI_LEGACY", "DIP_SOST_STUP_LEGACY", "DIP_VACCINAZIONI_LEGACY",
          "DIP_NORMOPATOLOGIE_LEGACY", "DIP_PRG_SRV_SAN", "DIP_RIS", "DIP_VAC", "DIPENDENTI"})
        sql << u"DELETE FROM %1 WHERE COD_DIP = %2"_qs.arg(QString::fromLatin1(tabella)).arg(dipendente);
    return sql;
}

// Counts the sub-rows of all visits in the archive, whoever they belong to, so a single figure
// says little: the caller compares the counts before and after a delete.
qint64 RigheVisite(core::Database &db)
{
    qint64 righe = 0;
    for (const SottoTabella &s : kSottoTabelle)
        righe += db.Seleziona(core::ComandoSql(u"SELECT COUNT(*) FROM "_qs + QString::fromUtf16(s.tabella)))
                     .valore(0, 0)
                     .toInt64();
    return righe;
}

void Cascata(benchmark::State &state, core::Database &db, const QString &percorso, bench::Misura &esito)
{
    Connessione conn(percorso);
    bench::Misura m;
    // One query adds up what is left of the employee in three tables, using RDB$DATABASE because
    // it has exactly one row. Sub-rows of the visits are not looked at here; the orphan count
    // covers them.
    auto rimasto = [&](int dipendente) {
        core::ComandoSql c(u"SELECT (SELECT COUNT(*) FROM DIPENDENTI WHERE COD_DIP = "_qs);
        c.Parametro(dipendente).Testo(u") + (SELECT COUNT(*) FROM VISITE WHERE COD_DIP = "_qs).Parametro(dipendente);
        c.Testo(u") + (SELECT COUNT(*) FROM DIP_STORICO WHERE COD_DIP = "_qs).Parametro(dipendente);
        return db.Seleziona(c.Testo(u") FROM RDB$DATABASE"_qs)).valore(0, 0).toInt() > 0;
    };
    qint64 orfani = 0;
    auto grezzo = [&] {
        // A delete uses up its data, so each step of either path builds a new employee of the same
        // shape, before its clock starts.
        const int dipendente = PreparaCascata(db);
        const QStringList sql = DeleteGrezze(dipendente);
        // The texts are converted ahead of the clock, so that the raw time holds client calls and
        // no string work.
        std::vector<std::string> testi;
        for (const QString &s : sql)
            testi.push_back(s.toStdString());
        // The raw time runs from the start of the transaction to its commit. Each statement is
        // prepared and executed in a single call; the length 0 tells the client that the text ends
        // with a null character.
        const bench::Cronometro c;
        Transazione tr(conn, true);
        ISC_STATUS_ARRAY st;
        for (const std::string &s : testi) {
            isc_dsql_execute_immediate(st, conn.handle(), tr.handle(), 0, s.c_str(), kDialetto, nullptr);
            Verifica(st, "delete");
        }
        tr.Conferma();
        m.Aggiungi(false, c);
        if (rimasto(dipendente))
            state.SkipWithError("cancellazione grezza incompleta");
    };
    auto record = [&] {
        const int dipendente = PreparaCascata(db);
        // Taken after the preparation, so it includes the 1,000 sub-rows of the employee about to
        // be deleted.
        const qint64 righePrima = RigheVisite(db);
        records::TRL_Dipendente lista(&db);
        core::TFiltroDipendente filtro;
        filtro.SetCodice(dipendente);
        // A failed load returns before any time is added, so no sample is recorded for a delete
        // that did not happen.
        if (!lista.Carica(filtro, {}, true)) {
            state.SkipWithError("dipendente non caricato");
            return;
        }
        records::TR_Dipendente *d = lista.GetCorrente();
        // The record is loaded and marked for deletion before the clock starts, leaving Cancella
        // as the one thing measured.
        d->SetStato(core::tstrDelete);
        const bench::Cronometro c;
        const bool ok = d->Cancella();
        m.Aggiungi(true, c);
        if (!ok || rimasto(dipendente))
            state.SkipWithError(("cancellazione fallita: " + d->GetUltimoErrore()).toStdString().c_str());
        // The 50 * 20 = 1,000 sub-rows are added back to the change in the count. If the delete
        // takes them all, the count falls by 1,000 and the result is 0; if it leaves 200, the
        // count falls by 800 and the result is 200. The value kept is that of the last iteration.
        orfani = RigheVisite(db) - righePrima + kVisite * 20;
    };
    bench::ConfrontaPercorsi(state, m, grezzo, record);
    state.counters["visite"] = kVisite;
    state.counters["orfani"] = double(orfani);
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "dipendenti", 10000, [](const QTemporaryDir &base, int richiesti) {
        // A small request is raised to 2,100, so the history company gets its full 2,000 employees
        // and at least 100 are left for company 1: asking for 500 still fills 2,100.
        const int dipendenti = std::max(richiesti, kDipendentiStorico + 100);
        core::Database db;
        const QString percorso = base.filePath(u"dipendenti.fdb"_qs);
        bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), db, percorso);
        Riempi(db, dipendenti);
        // The expected number is counted in the archive itself, before any benchmark runs, so it
        // follows the states really stored.
        const int attivi = db.Seleziona(core::ComandoSql(u"SELECT COUNT(*) FROM ("_qs + SelectAttivi() + u")"_qs))
                               .valore(0, 0)
                               .toInt();
        // The registered lambdas hold these by reference and run later, inside
        // RunSpecifiedBenchmarks; the measures, the database and the path must stay in scope until
        // then.
        bench::Misura carica, storico, unoAUno, cascata;
        bench::RegistraConfronto("Dipendenti/CaricaAttivi_vs_fbclient", 5,
                                 [&](benchmark::State &s) { CaricaAttivi(s, db, percorso, attivi, carica); });
        bench::RegistraConfronto("Storico/AllaData_vs_fbclient", 10,
                                 [&](benchmark::State &s) { Storico(s, db, percorso, storico, unoAUno); });
        bench::RegistraConfronto("Cascata/Cancella_vs_fbclient", 5,
                                 [&](benchmark::State &s) { Cascata(s, db, percorso, cascata); });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("CaricaAttivi", carica, kObiettivoCarica, attivi);
        bench::StampaConfronto("Storico", storico, kObiettivoStorico, kDipendentiStorico);
        // When a benchmark filter leaves Storico out, there are no averages to divide and the line
        // is skipped. Averages are in seconds, hence the factor 1e3 for milliseconds.
        if (unoAUno.Completa())
            std::printf("Storico uno a uno: %.1f ms, raw %.1f ms, ratio %.2f\n", unoAUno.Media(true) * 1e3,
                        unoAUno.Media(false) * 1e3, unoAUno.Media(true) / unoAUno.Media(false));
        bench::StampaConfronto("Cascata", cascata, kObiettivoCascata, kVisite);
    });
}
