// The visit-deadline repair (BonificaDataScadenzaVisite: the visits with their periodicity
// read at once, then one UPDATE per visit in one transaction, each row's failure
// tolerated) against a raw loop through the Firebird client: the same SELECT fetched into
// C buffers, the deadline computed in C, one prepared UPDATE executed per row in one
// transaction. Target: at most 1.5 times the raw time. The two alternate within every
// iteration; the Time column is the repair's, fbclient_ms the raw one.
//
//   build/bench/vorkan_bench_bonifiche                          (50,000 visits)
//   VORKAN_BENCH_RIGHE=5000 build/bench/vorkan_bench_bonifiche  (quick run)

#include "bench/misura.h"
#include "bench/schematabelle.h"
#include "bench/tabellaprova.h"
#include "core/base/costanti.h"
#include "core/db/database.h"
#include "services/bonifiche.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vorkan;

namespace {

constexpr double kObiettivo = 1.5;
// Passed to each prepare, execute and fetch. In dialect 1 a DATE column also holds the time of
// day, which is why the dates below travel as ISC_TIMESTAMP.
constexpr unsigned short kDialetto = 1;

// main splits this text at the semicolons to get the single statements, so none of them may
// contain a semicolon of its own.
const QString kVisite = uR"SQL(
CREATE TABLE VISITE (COD_VIS INTEGER NOT NULL, COD_ESA INTEGER, COD_MAN INTEGER, DAT_VIS DATE, COD_DIP INTEGER,
  COD_SCA INTEGER, IDONEIT INTEGER, NOT_IDO VARCHAR(255), TIP_VIS SMALLINT, TIP_PER SMALLINT, MOT_PER VARCHAR(100),
  FATTURA CHAR(1), DAT_SCAD DATE, NO_SCAD CHAR(1), NUM_FAT VARCHAR(10), FIRMA CHAR(70), COD_AZI INTEGER NOT NULL,
  PRIMARY KEY (COD_VIS, COD_AZI));
CREATE INDEX IDX_VISITE_COD_DIP ON VISITE (COD_DIP);
CREATE INDEX IDX_VISITE_DAT_VIS ON VISITE (DAT_VIS);
ALTER TABLE PERSONALIZZAZIONI ADD DUP_DAT_VIS_1T VARCHAR(1);
INSERT INTO PERSONALIZZAZIONI (BUPRENORFINA, DUP_DAT_VIS_1T) VALUES ('N', 'N');
)SQL"_qs;

// The raw loop reads the columns by position (0 visit, 1 date, 2 periodicity, 4 company), so their
// order matters. The outer join keeps visits without a periodicity, with a null description.
const char *const kSelect = "SELECT COD_VIS, DAT_VIS, SCADENZA.DESCRIZ, COD_DIP, COD_AZI, COD_ESA FROM VISITE LEFT "
                            "OUTER JOIN TABELLE SCADENZA ON (VISITE.COD_SCA = SCADENZA.CODICE AND SCADENZA.TABELLA = "
                            "'SCADENZE')";
// The parameters are bound in this order. The two in the condition form the primary key, so each
// execution touches at most one visit.
const char *const kUpdate = "UPDATE VISITE SET DAT_SCAD = ? WHERE COD_VIS = ? AND COD_AZI = ?";

// The periodicities as a practice stores them (mixed case, two that are not listed), and
// n visits of 10,000 employees in 200 companies over seven years.
void Riempi(bench::DatabaseProva &archivio, int n)
{
    core::UnitOfWork uow(&archivio.db());
    core::Database &db = archivio.db();
    int id = 1;
    for (size_t i = 0; i < core::ElencoPeriodicita.size(); ++i) {
        QString nome = QString::fromUtf16(core::ElencoPeriodicita[i].Descrizione);
        // Every second name keeps only its first capital: ANNUALE would become Annuale. Both paths
        // thus have to match periodicities regardless of case.
        if (i % 2)
            nome = nome.left(1) + nome.mid(1).toLower();
        (void)db.Esegui(core::ComandoSql::ConParametri(
            u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (?, 'SCADENZE', ?, ?)"_qs,
            {id++, int(i + 1), nome}));
    }
    // Names with no match in ElencoPeriodicita, for the case of a periodicity that yields no
    // deadline. Code and ID are the same number and continue after the listed entries.
    for (const auto &altra : {u"A CHIAMATA"_qs, u"BIENNALE/QUINQUENNALE"_qs}) {
        (void)db.Esegui(core::ComandoSql::ConParametri(
            u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (?, 'SCADENZE', ?, ?)"_qs, {id, id, altra}));
        ++id;
    }
    // The fixed seed makes repeated runs of one build work on the same visits.
    std::mt19937 rng(20240611);
    auto tra = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    const QString sql = u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, FATTURA)"
                        " VALUES (?, ?, ?, ?, ?, ?, 'S')"_qs;
    for (int i = 1; i <= n; ++i) {
        // The company follows from the employee, so all the visits of one employee fall in the
        // same company: employee 1 goes to company 2, employee 200 to company 1.
        const int dipendente = tra(1, 10000);
        // Offsets run from 0 to 2,555 days, that is from 1 January 2018 to 30 December 2024, at
        // times between 8:00 and 18:59.
        const QDateTime data(QDate(2018, 1, 1).addDays(tra(0, 7 * 365)), QTime(tra(8, 18), tra(0, 59)));
        // 0 stands for no periodicity and is stored as null; 1 to 21 are used as codes.
        const int scadenza = tra(0, 21);
        (void)db.Esegui(core::ComandoSql::ConParametri(sql,
                                                       {i, 1 + dipendente % 200, dipendente, tra(1, 5),
                                                        scadenza ? core::Valore(scadenza) : core::Valore(), data}));
    }
    if (!uow.Commit())
        throw std::runtime_error(uow.Errore().toStdString());
}

// The raw side: both statements prepared once; a pass reads every row, then updates each.
class BonificaGrezza
{
public:
    // Prepares both statements and binds them to buffers inside this object. The descriptors hold
    // addresses of its members, so it must stay where it was built: a copy would still point into
    // the original.
    explicit BonificaGrezza(bench::grezzo::Connessione &c)
    {
        m_out.assign(XSQLDA_LENGTH(6), 0);
        m_in.assign(XSQLDA_LENGTH(3), 0);
        // Preparing the SELECT also describes its six columns in the output descriptor; the layout
        // below depends on the lengths found there.
        prepara(c, &m_select, kSelect, out(), 6);
        prepara(c, &m_update, kUpdate, nullptr, 0);
        // Output: every column into its own aligned slot of one buffer.
        XSQLDA *o = out();
        std::vector<size_t> posizioni;
        size_t totale = 0;
        for (int k = 0; k < o->sqld; ++k) {
            posizioni.push_back(totale);
            // Each slot has room for the value and the two-byte length of a VARCHAR, rounded up to
            // a multiple of 8. An integer of 4 bytes at 0 puts the next slot at 8, and a timestamp
            // of 8 bytes there puts the third at 24.
            totale = (totale + size_t(o->sqlvar[k].sqllen) + 2 + 7) & ~size_t(7);
        }
        m_dati.assign(totale, 0);
        m_indicatori.assign(size_t(o->sqld), 0);
        // The addresses are taken only now that both vectors have their final size; growing them
        // later would leave the descriptor with dangling pointers.
        for (int k = 0; k < o->sqld; ++k) {
            o->sqlvar[k].sqldata = m_dati.data() + posizioni[size_t(k)];
            o->sqlvar[k].sqlind = &m_indicatori[size_t(k)];
        }
        // Input: a nullable timestamp and two integers.
        XSQLDA *i = in();
        i->version = SQLDA_VERSION1;
        i->sqln = 3;
        i->sqld = 3;
        // An odd type code tells the client that the value may be null and that the indicator has
        // to be read. The two keys below keep the even code and need no indicator.
        i->sqlvar[0].sqltype = SQL_TIMESTAMP + 1;
        i->sqlvar[0].sqllen = sizeof(ISC_TIMESTAMP);
        i->sqlvar[0].sqldata = reinterpret_cast<char *>(&m_scadenza);
        i->sqlvar[0].sqlind = &m_indicatoreScadenza;
        for (int k = 1; k < 3; ++k) {
            i->sqlvar[k].sqltype = SQL_LONG;
            i->sqlvar[k].sqllen = sizeof(ISC_LONG);
            i->sqlvar[k].sqlind = nullptr;
        }
        i->sqlvar[1].sqldata = reinterpret_cast<char *>(&m_visita);
        i->sqlvar[2].sqldata = reinterpret_cast<char *>(&m_azienda);
    }
    ~BonificaGrezza()
    {
        // The handles belong to the connection, so the object must be destroyed before it;
        // Bonifica declares the connection first for this reason.
        ISC_STATUS_ARRAY st;
        isc_dsql_free_statement(st, &m_select, DSQL_drop);
        isc_dsql_free_statement(st, &m_update, DSQL_drop);
    }

    // Runs one pass within the caller's transaction and returns the number of visits read. It does
    // not commit. All rows are fetched before the first update, so no cursor is open on the table
    // while it changes.
    int Esegui(bench::grezzo::Transazione &tr)
    {
        struct Riga {
            ISC_LONG visita;
            ISC_LONG azienda;
            bool conData;
            ISC_TIMESTAMP data;
            int mesi;
        };
        std::vector<Riga> righe;
        ISC_STATUS_ARRAY st;
        isc_dsql_execute(st, tr.handle(), &m_select, kDialetto, nullptr);
        bench::grezzo::Verifica(st, "execute select");
        XSQLDA *o = out();
        for (;;) {
            // 100 is the client's code for the end of the rows, not an error, so it is tested
            // before the status is verified.
            if (isc_dsql_fetch(st, &m_select, kDialetto, o) == 100)
                break;
            bench::grezzo::Verifica(st, "fetch");
            Riga r{};
            std::memcpy(&r.visita, o->sqlvar[0].sqldata, sizeof r.visita);
            std::memcpy(&r.azienda, o->sqlvar[4].sqldata, sizeof r.azienda);
            // A negative indicator means null. Only the date and the periodicity are tested, since
            // the two key columns are declared NOT NULL.
            r.conData = *o->sqlvar[1].sqlind >= 0;
            if (r.conData)
                std::memcpy(&r.data, o->sqlvar[1].sqldata, sizeof r.data);
            r.mesi = *o->sqlvar[2].sqlind >= 0 ? mesi(o->sqlvar[2].sqldata) : 0;
            righe.push_back(r);
        }
        // Closes the cursor but keeps the statement prepared; without this the next pass could not
        // execute it again.
        isc_dsql_free_statement(st, &m_select, DSQL_close);
        for (const Riga &r : righe) {
            m_visita = r.visita;
            m_azienda = r.azienda;
            // Null unless the visit has both a date and a listed periodicity. The update runs in
            // either case, so an old deadline is cleared and the number of updates equals the
            // number of visits.
            m_indicatoreScadenza = -1;
            if (r.conData && r.mesi > 0) {
                m_scadenza = bench::grezzo::Scadenza(r.data, r.mesi);
                m_indicatoreScadenza = 0;
            }
            isc_dsql_execute(st, tr.handle(), &m_update, kDialetto, in());
            bench::grezzo::Verifica(st, "execute update");
        }
        return int(righe.size());
    }

private:
    static void prepara(bench::grezzo::Connessione &c, isc_stmt_handle *h, const char *sql, XSQLDA *da, int n)
    {
        // The UPDATE returns no columns and passes no descriptor.
        if (da) {
            da->version = SQLDA_VERSION1;
            da->sqln = short(n);
        }
        ISC_STATUS_ARRAY st;
        isc_dsql_allocate_statement(st, c.handle(), h);
        bench::grezzo::Verifica(st, "allocate");
        // Preparing needs a transaction, but the statement outlives it: later passes execute it
        // under their own.
        bench::grezzo::Transazione tr(c, false);
        // Length 0 tells the client that the SQL text ends with a null character.
        isc_dsql_prepare(st, tr.handle(), h, 0, sql, kDialetto, da);
        bench::grezzo::Verifica(st, "prepare");
        tr.Conferma();
    }

    // Months of a VARCHAR periodicity, compared in capitals; 0 when unlisted.
    static int mesi(const char *varchar)
    {
        // A VARCHAR arrives as a two-byte length followed by the characters, without a terminator.
        unsigned short n;
        std::memcpy(&n, varchar, 2);
        char nome[64];
        // Names of 63 characters or more do not fit the buffer with its terminator and count as
        // unlisted.
        if (n >= sizeof nome - 1)
            return 0;
        // The cast matters: toupper is undefined for negative values, which accented characters
        // may have where char is signed.
        for (unsigned short k = 0; k < n; ++k)
            nome[k] = char(std::toupper(static_cast<unsigned char>(varchar[2 + k])));
        nome[n] = 0;
        for (const core::TPeriodicita &p : core::ElencoPeriodicita) {
            const char16_t *d = p.Descrizione;
            size_t k = 0;
            while (d[k] && k < n && char16_t(nome[k]) == d[k])
                ++k;
            // Both texts must end together, so a name that is only the beginning of a listed one,
            // or extends it, does not match.
            if (!d[k] && k == n)
                return p.Mesi;
        }
        return 0;
    }

    XSQLDA *out() { return reinterpret_cast<XSQLDA *>(m_out.data()); }
    XSQLDA *in() { return reinterpret_cast<XSQLDA *>(m_in.data()); }

    isc_stmt_handle m_select = 0;
    isc_stmt_handle m_update = 0;
    // Descriptors vary in size with the number of columns, so they are kept as raw bytes and
    // viewed through out() and in().
    std::vector<char> m_out;
    std::vector<char> m_in;
    std::vector<char> m_dati;
    std::vector<short> m_indicatori;
    // The input values of the UPDATE, together with the three members below: the descriptor points
    // at them, so assigning them is all it takes to bind the next row.
    ISC_TIMESTAMP m_scadenza{};
    short m_indicatoreScadenza = -1;
    ISC_LONG m_visita = 0;
    ISC_LONG m_azienda = 0;
};

// Both paths must leave the same deadlines: a checksum of the column.
qint64 Impronta(core::Database &db)
{
    const core::fb::ResultSet rs = db.Seleziona(u"SELECT COD_VIS, DAT_SCAD FROM VISITE"_qs);
    qint64 somma = 0;
    for (int i = 0; i < rs.ContaRighe(); ++i) {
        const QDate d = rs.valore(i, 1).toDate();
        // Weighting by the visit number makes deadlines swapped between two visits show up, and a
        // sum does not depend on row order. A null deadline counts as 7, so visit 3 without one
        // adds 21. Only the day enters, not the time.
        somma += rs.valore(i, 0).toInt64() * (d.isValid() ? d.toJulianDay() % 100003 : 7);
    }
    return somma;
}

void Bonifica(benchmark::State &state, bench::DatabaseProva &archivio, int attese, bench::Misura &esito)
{
    bench::grezzo::Connessione conn(archivio.Percorso());
    BonificaGrezza grezza(conn);
    bench::Misura m;
    // 0 means that no repair has run yet, and the raw pass then skips the comparison.
    qint64 impronta = 0;
    auto passoGrezzo = [&] {
        const bench::Cronometro c;
        bench::grezzo::Transazione tr(conn, true);
        const int righe = grezza.Esegui(tr);
        tr.Conferma();
        m.Aggiungi(false, c);
        if (righe != attese)
            state.SkipWithError("righe lette diverse da quelle inserite");
        // Runs after the measure, so the reading of the whole column is not part of the raw time.
        if (impronta != 0 && Impronta(archivio.db()) != impronta)
            state.SkipWithError("scadenze diverse dalla bonifica");
    };
    auto passoRecord = [&] {
        const bench::Cronometro c;
        const services::EsitoBonifica e = services::BonificaDataScadenzaVisite(&archivio.db());
        m.Aggiungi(true, c);
        // The repair tolerates rows that fail, so its success flag is not enough: it must also
        // have handled every visit with no failures.
        if (!e.ok || e.righe != attese || e.righeFallite != 0)
            state.SkipWithError(("bonifica fallita: " + e.errore).toStdString().c_str());
        impronta = Impronta(archivio.db());
    };
    // The first runs prepare the statements and warm the page cache.
    passoRecord();
    // Runs after the repair, so even this first raw pass has a checksum to be compared with.
    passoGrezzo();
    // Drops the timings of the two warm-up runs; the checksum stays.
    m = {};
    bench::AlternaPercorsi(state, m, passoGrezzo, passoRecord);
    m.Riporta(state, 1e3, "fbclient_ms");
    state.counters["righe"] = attese;
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "righe", 50000, [](const QTemporaryDir &, int righe) {
        // The same setting creates the archive and appears in the summary, so the printed figures
        // go with the write mode they were measured in.
        const bool forcedWrites = bench::ForcedWritesDaAmbiente();
        bench::DatabaseProva archivio(forcedWrites, (test::kSchemaTabelle + kVisite).split(u';', Qt::SkipEmptyParts));
        Riempi(archivio, righe);
        // Filled by reference while the benchmark runs, so it is printed only after
        // RunSpecifiedBenchmarks.
        bench::Misura esito;
        bench::RegistraConfronto("Bonifiche/DataScadenzaVisite_vs_fbclient", 5,
                                 [&](benchmark::State &s) { Bonifica(s, archivio, righe, esito); });
        benchmark::RunSpecifiedBenchmarks();
        esito.Stampa(1.0, kObiettivo, righe, forcedWrites);
    });
}
