// The company window's save of its services on a copy of the template database, against
// the raw Firebird client (ibase.h) in the same run:
// - Servizi/SalvaPerAzienda_vs_fbclient: TRL_Azi_Servizi::SalvaPerAzienda of a company's
//   1,000 services (every column filled, notes in the text blob), replacing the 1,000
//   stored ones, against one DELETE ... WHERE COD_AZI = ? and the same 1,000 rows inserted
//   through one prepared INSERT (each note written as a blob) in one transaction.
//   Target: at most 2 times the raw time.
// The two paths alternate within every iteration; the Time column is the record layer's,
// fbclient_ms the raw one.
//
//   build/bench/vorkan_bench_servizi                             (1,000 services)
//   VORKAN_BENCH_RIGHE=5000 build/bench/vorkan_bench_servizi     (a longer list)

#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/db/database.h"
#include "records/company/servizi.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vorkan;
using bench::grezzo::Connessione;
using bench::grezzo::Transazione;
using bench::grezzo::Verifica;

namespace {

constexpr double kObiettivo = 2.0;
constexpr int kAzienda = 1;
constexpr unsigned short kDialetto = 1;

// One service as a C program would hold it.
struct Servizio {
    ISC_LONG codAzi = kAzienda;
    ISC_LONG codSer = 0;
    ISC_TIMESTAMP datSer{};
    short numSer = 0;
    double oreSer = 0;
    double przSer = 0;
    short ivaSer = 0;
    std::string note;
    std::string numFat;
    short annFat = 0;
    ISC_TIMESTAMP datSca{};
    std::string firma;
};

ISC_TIMESTAMP Momento(const QDate &d)
{
    std::tm t{};
    t.tm_year = d.year() - 1900;
    t.tm_mon = d.month() - 1;
    t.tm_mday = d.day();
    ISC_TIMESTAMP m{};
    isc_encode_timestamp(&t, &m);
    return m;
}

std::vector<Servizio> Servizi(int n)
{
    std::vector<Servizio> righe(static_cast<size_t>(n));
    const QDate inizio(2015, 1, 1);
    for (int i = 0; i < n; ++i) {
        Servizio &s = righe[size_t(i)];
        s.codSer = 1 + i % 10;
        s.datSer = Momento(inizio.addDays(i));
        s.numSer = short(1 + i % 4);
        s.oreSer = 0.5 * (1 + i % 8);
        s.przSer = 80.0 + i % 50;
        s.ivaSer = 22;
        s.note = "Intervento n. " + std::to_string(i) + " presso la sede operativa, con verbale consegnato al datore";
        s.numFat = i % 3 ? "" : std::to_string(i);
        s.annFat = short(i % 3 ? 0 : 2024);
        s.datSca = Momento(inizio.addDays(i + 365));
        s.firma = i % 2 ? "Dott. Mario Rossi" : "Dott.ssa Anna Bianchi";
    }
    return righe;
}

// The same rows as records of the list the company window saves.
void Riempi(records::TRL_Azi_Servizi &lista, core::Database &db, const std::vector<Servizio> &righe)
{
    const QDate inizio(2015, 1, 1);
    for (size_t i = 0; i < righe.size(); ++i) {
        const Servizio &g = righe[i];
        auto s = std::make_unique<records::TR_Azi_Servizi>(core::tstrInsert, &db);
        s->SetCOD_AZI(g.codAzi);
        s->SetCOD_SER(g.codSer);
        s->SetDAT_SER(inizio.addDays(qint64(i)));
        s->SetNUM_SER(g.numSer);
        s->SetORE_SER(g.oreSer);
        s->SetPRZ_SER(core::Money::FromDoubleRounded(g.przSer));
        s->SetIVA_SER(g.ivaSer);
        s->SetNOT_SER(QString::fromStdString(g.note));
        s->SetNUM_FAT(QString::fromStdString(g.numFat));
        s->SetANN_FAT(g.annFat);
        s->SetDAT_SCA(inizio.addDays(qint64(i) + 365));
        s->SetFIRMA(QString::fromStdString(g.firma));
        lista.Aggiungi(std::move(s));
    }
}

XSQLDA *NuovoDa(std::vector<char> &memoria, int n)
{
    memoria.assign(XSQLDA_LENGTH(n), 0);
    auto *da = reinterpret_cast<XSQLDA *>(memoria.data());
    da->version = SQLDA_VERSION1;
    da->sqln = short(n);
    return da;
}

// A statement prepared once with its parameters bound by hand.
class Comando
{
public:
    Comando(Connessione &c, const char *sql, int parametri)
    {
        ISC_STATUS_ARRAY st;
        isc_dsql_allocate_statement(st, c.handle(), &m_handle);
        Verifica(st, "allocate");
        Transazione tr(c, false);
        isc_dsql_prepare(st, tr.handle(), &m_handle, 0, sql, kDialetto, nullptr);
        Verifica(st, "prepare");
        tr.Conferma();
        m_in = NuovoDa(m_memoria, parametri);
        isc_dsql_describe_bind(st, &m_handle, kDialetto, m_in);
        Verifica(st, "describe bind");
        if (m_in->sqld != parametri)
            throw std::runtime_error("parametri inattesi");
        m_indicatori.assign(size_t(parametri), 0);
        for (int k = 0; k < parametri; ++k)
            m_in->sqlvar[k].sqlind = &m_indicatori[size_t(k)];
    }
    ~Comando()
    {
        ISC_STATUS_ARRAY st;
        isc_dsql_free_statement(st, &m_handle, DSQL_drop);
    }
    void Lega(int k, short tipo, const void *dati, size_t lunghezza)
    {
        XSQLVAR &v = m_in->sqlvar[k];
        v.sqltype = short(tipo + 1);
        v.sqlscale = 0;
        v.sqldata = static_cast<char *>(const_cast<void *>(dati));
        v.sqllen = short(lunghezza);
    }
    void Testo(int k, const std::string &s) { Lega(k, SQL_TEXT, s.data(), s.size()); }
    void Esegui(Transazione &tr)
    {
        ISC_STATUS_ARRAY st;
        isc_dsql_execute(st, tr.handle(), &m_handle, kDialetto, m_in);
        Verifica(st, "execute");
    }

private:
    isc_stmt_handle m_handle = 0;
    std::vector<char> m_memoria;
    std::vector<short> m_indicatori;
    XSQLDA *m_in = nullptr;
};

ISC_QUAD ScriviBlob(Connessione &c, Transazione &tr, const std::string &testo)
{
    ISC_STATUS_ARRAY st;
    isc_blob_handle b = 0;
    ISC_QUAD id{};
    isc_create_blob2(st, c.handle(), tr.handle(), &b, &id, 0, nullptr);
    Verifica(st, "create blob");
    isc_put_segment(st, &b, static_cast<unsigned short>(testo.size()), testo.data());
    Verifica(st, "put segment");
    isc_close_blob(st, &b);
    Verifica(st, "close blob");
    return id;
}

void Salvataggio(benchmark::State &state, core::Database &db, const QString &percorso, int n, bench::Misura &esito)
{
    const std::vector<Servizio> righe = Servizi(n);
    records::TRL_Azi_Servizi lista(&db);
    Riempi(lista, db, righe);

    Connessione conn(percorso);
    Comando cancella(conn, "DELETE FROM AZ_SERVIZI WHERE COD_AZI = ?", 1);
    Comando inserisci(conn,
                      "INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, NUM_SER, ORE_SER, PRZ_SER, IVA_SER, NOT_SER,"
                      " NUM_FAT, ANN_FAT, DAT_SCA, FIRMA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                      12);
    const ISC_LONG azienda = kAzienda;
    bench::Misura m;
    auto grezzo = [&] {
        const bench::Cronometro c;
        Transazione tr(conn, true);
        cancella.Lega(0, SQL_LONG, &azienda, sizeof azienda);
        cancella.Esegui(tr);
        ISC_QUAD nota{};
        for (const Servizio &s : righe) {
            nota = ScriviBlob(conn, tr, s.note);
            inserisci.Lega(0, SQL_LONG, &s.codAzi, sizeof s.codAzi);
            inserisci.Lega(1, SQL_LONG, &s.codSer, sizeof s.codSer);
            inserisci.Lega(2, SQL_TIMESTAMP, &s.datSer, sizeof s.datSer);
            inserisci.Lega(3, SQL_SHORT, &s.numSer, sizeof s.numSer);
            inserisci.Lega(4, SQL_DOUBLE, &s.oreSer, sizeof s.oreSer);
            inserisci.Lega(5, SQL_DOUBLE, &s.przSer, sizeof s.przSer);
            inserisci.Lega(6, SQL_SHORT, &s.ivaSer, sizeof s.ivaSer);
            inserisci.Lega(7, SQL_BLOB, &nota, sizeof nota);
            inserisci.Testo(8, s.numFat);
            inserisci.Lega(9, SQL_SHORT, &s.annFat, sizeof s.annFat);
            inserisci.Lega(10, SQL_TIMESTAMP, &s.datSca, sizeof s.datSca);
            inserisci.Testo(11, s.firma);
            inserisci.Esegui(tr);
        }
        tr.Conferma();
        m.Aggiungi(false, c);
    };
    auto record = [&] {
        const bench::Cronometro c;
        const bool ok = lista.SalvaPerAzienda(kAzienda);
        m.Aggiungi(true, c);
        if (!ok)
            state.SkipWithError(("salvataggio fallito: " + lista.GetUltimoErrore()).toStdString().c_str());
    };
    // The first saves prepare the statements and fill the table: not timed.
    record();
    grezzo();
    m = {};
    bench::AlternaPercorsi(state, m, grezzo, record);
    m.Riporta(state, 1e3, "fbclient_ms");
    state.counters["servizi"] = n;
    if (db.Seleziona(u"SELECT COUNT(*) FROM AZ_SERVIZI WHERE COD_AZI = 1"_qs).valore(0, 0).toInt64() != n)
        state.SkipWithError("righe salvate diverse da quelle attese");
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::Programma(argc, argv, "servizi", 1000, [](const QTemporaryDir &base, int servizi) {
        core::Database db;
        const QString percorso = base.filePath(u"servizi.fdb"_qs);
        bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), db, percorso);
        bench::Misura salva;
        bench::RegistraConfronto("Servizi/SalvaPerAzienda_vs_fbclient", 10,
                                 [&](benchmark::State &s) { Salvataggio(s, db, percorso, servizi, salva); });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("SalvaPerAzienda", salva, kObiettivo, servizi);
    });
}
