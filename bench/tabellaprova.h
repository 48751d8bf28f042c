#pragma once

// Shared by the record-layer benchmarks: a 40-column practice table, its record and
// list classes, generated Italian-looking rows, a fresh embedded database and the raw
// client paths (plain <ibase.h>) the record layer is measured against.

#include "bench/misura.h"
#include "core/base/money.h"
#include "core/base/orologio.h"
#include "core/db/colonne.h"
#include "core/db/database.h"
#include "core/db/myrecordlist.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <ibase.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace vorkan::bench {

// Italian surnames and first names for generated rows.
inline constexpr const char16_t *kCognomi[] = {
    u"Rossi",      u"Russo",  u"Ferrari",  u"Esposito",   u"Bianchi",  u"Romano",  u"Colombo", u"Ricci",
    u"Marino",     u"Greco",  u"Bruno",    u"Gallo",      u"Conti",    u"De Luca", u"Mancini", u"Costa",
    u"Giordano",   u"Rizzo",  u"Lombardi", u"Moretti",    u"Barbieri", u"Fontana", u"Santoro", u"Mariani",
    u"Rinaldi",    u"Caruso", u"Ferrara",  u"Galli",      u"Martini",  u"Leone",   u"Longo",   u"Gentile",
    u"Martinelli", u"Vitale", u"D'Angelo", u"Dell'Acqua", u"Parisi",   u"Serra",   u"Fabbri",  u"Bernardi"};
inline constexpr const char16_t *kNomiM[] = {
    u"Marco",    u"Luca",      u"Alessandro", u"Andrea", u"Matteo",  u"Davide",   u"Stefano", u"Paolo",
    u"Giuseppe", u"Francesco", u"Niccolò",    u"Simone", u"Lorenzo", u"Giovanni", u"Roberto", u"Fabrizio"};
inline constexpr const char16_t *kNomiF[] = {u"Giulia",   u"Francesca", u"Chiara",  u"Sara",    u"Elena", u"Martina",
                                             u"Federica", u"Valentina", u"Alessia", u"Silvia",  u"Laura", u"Anna Maria",
                                             u"Paola",    u"Roberta",   u"Ilaria",  u"Lucrezia"};

// Row count from VORKAN_BENCH_RIGHE, else the given default.
int RigheDaAmbiente(int predefinite);

// The frame of a benchmark program: the user's folders moved into a temporary base, local
// time named as the program's start names it (FissaFusoOrarioDiSistema), the Qt
// application, Google Benchmark's options, the row count (RigheDaAmbiente) in the context
// under `nome`; then corpo(base, righe) prepares, registers and runs. Exit code 1, with the
// message on standard error, when corpo throws. App is QApplication for windows.
template<class App = QCoreApplication, class Corpo>
int Programma(int argc, char **argv, const char *nome, int predefinite, Corpo &&corpo)
{
    QTemporaryDir base;
    IsolaCartelleUtente(base);
    core::FissaFusoOrarioDiSistema();
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const int righe = RigheDaAmbiente(predefinite);
    benchmark::AddCustomContext(nome, std::to_string(righe));
    int codice = 0;
    try {
        corpo(base, righe);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        codice = 1;
    }
    benchmark::Shutdown();
    return codice;
}
// VORKAN_BENCH_FORCED_WRITES=1 creates the database with forced writes on.
bool ForcedWritesDaAmbiente();

inline const QString kTabella = u"DIPENDENTI_PROVA"_qs;
inline const QString kGeneratore = u"GEN_DIPENDENTI_PROVA"_qs;
inline const QString kChiave = u"ID_DIPENDENTE"_qs;

// An employee of a client company, shaped like the practice tables, declared by its
// column table as the practice records are.
class RecordDipendente : public core::RecordConColonne<RecordDipendente>
{
public:
    static const core::TabellaColonne<RecordDipendente> &Colonne();

    explicit RecordDipendente(core::TStatoRecord stato, core::Database *db = nullptr);

    int IdDipendente = 0;
    int IdAzienda = 0;
    int IdReparto = 0;
    int IdMansione = 0;
    QString Matricola;
    QString Cognome;
    QString Nome;
    QString Sesso;
    QDate DataNascita;
    QString LuogoNascita;
    QString ProvNascita;
    QString CodiceFiscale;
    QString Indirizzo;
    QString Cap;
    QString Citta;
    QString Provincia;
    QString Telefono;
    QString Cellulare;
    QString Email;
    QDate DataAssunzione;
    QDate DataCessazione;
    QString Mansione;
    QString Reparto;
    QString Livello;
    core::Money Tariffa;
    double Peso = 0;
    QDate DataUltimaVisita;
    QDate DataProssimaVisita;
    int PeriodicitaMesi = 0;
    QString Giudizio;
    QString Prescrizioni;
    QString Note;
    QString Medico;
    bool Attivo = true;
    bool Videoterminalista = false;
    bool Notturno = false;
    bool Privacy = false;
    QString UtenteModifica;
    QDateTime DataModifica;
    int NumeroVisite = 0;

protected:
    void ImpostaChiaveGenerata(qint64 chiave) override { IdDipendente = int(chiave); }
};

class ListaDipendenti : public core::TMyRecordListOf<RecordDipendente>
{
public:
    using TMyRecordListOf::TMyRecordListOf;
    // Every row, in storage order.
    bool CaricaTutti();
};

// Deterministic rows: the same seed gives the same values to both paths.
class GeneratoreDipendenti
{
public:
    explicit GeneratoreDipendenti(quint32 seme = 20240611)
        : m_rng(seme)
    { }
    void Riempi(RecordDipendente &r);

private:
    int tra(int min, int max) { return std::uniform_int_distribution<int>(min, max)(m_rng); }
    bool probabile(int percento) { return tra(1, 100) <= percento; }
    template<size_t N> QString scegli(const char16_t *const (&lista)[N])
    {
        return QString::fromUtf16(lista[size_t(tra(0, int(N) - 1))]);
    }

    std::mt19937 m_rng;
    int m_progressivo = 0;
};

// A fresh embedded database (dialect 1, UTF8) in a temporary folder holding the empty
// table, its generator and its BEFORE INSERT trigger (or the schema given); the record
// layer stays attached.
class DatabaseProva
{
public:
    explicit DatabaseProva(bool forcedWrites);
    DatabaseProva(bool forcedWrites, const QStringList &istruzioni);
    ~DatabaseProva();
    core::Database &db() { return m_db; }
    QString Percorso() const { return m_percorso; }

private:
    QTemporaryDir m_cartella;
    QString m_percorso;
    core::Database m_db;
};

// The database file opened in db. Throws std::runtime_error.
void ApriArchivio(core::Database &db, const QString &percorso);
// A fresh copy of the template database of the tests at percorso, opened in db. Throws
// std::runtime_error.
void ApriCopiaModello(const QString &modello, core::Database &db, const QString &percorso);
// Runs each statement of the SQL script (core::DividiScript) on db. Throws fb::Error.
void EseguiScript(core::Database &db, const QString &script);
// The employee states (code-table kind "STATO DEL DIPENDENTE") with codes from 1, in the
// caller's transaction. Throws fb::Error.
void InserisciStatiDipendente(core::Database &db, const QStringList &descrizioni);

// The INSERT the record layer builds for the table, with the RETURNING it adds.
QString TestoInsert();
inline QString TestoSelect() { return u"SELECT * FROM "_qs + kTabella; }

// The raw side: plain ISC calls, data kept in C types, no Qt types on the hot path.
namespace grezzo {

void Verifica(const ISC_STATUS *stato, const char *dove);

class Connessione
{
public:
    explicit Connessione(const QString &percorso);
    ~Connessione();
    isc_db_handle *handle() { return &m_handle; }

private:
    isc_db_handle m_handle = 0;
};

// The transaction parameters the record layer uses: read committed, record versions;
// writes wait for locks, reads are read-only.
class Transazione
{
public:
    Transazione(Connessione &c, bool scrittura);
    ~Transazione();
    void Conferma();
    isc_tr_handle *handle() { return &m_handle; }

private:
    isc_tr_handle m_handle = 0;
};

// One column value in the form a C program would hold it.
struct Valore {
    qint64 intero = 0; // integers; NUMERIC(9,2) as cents
    double reale = 0;
    ISC_TIMESTAMP momento{}; // DATE of dialect 1
    std::string testo;       // UTF-8
};
using Riga = std::vector<Valore>;

// One bound value of each kind, for rows written by hand.
Valore Testo(const QString &t);
Valore Intero(qint64 n);
Valore Data(const QDate &d);

// The record's own value list, turned into C values once before timing.
Riga DaValori(const core::TMyRecord::ListaCampi &valori);

// An INSERT prepared once; each call binds the row and executes it in the given transaction.
// A RETURNING of one integer column gives the key; text blobs are bound as texts.
class Inserimento
{
public:
    Inserimento(Connessione &c, const QString &sql);
    ~Inserimento();
    // The key the RETURNING gave back (0 without one).
    qint64 Esegui(Transazione &tr, const Riga &riga);

private:
    isc_stmt_handle m_handle = 0;
    std::vector<char> m_in;
    std::vector<char> m_out;
    std::vector<char> m_dati;
    std::vector<short> m_indicatori;
    ISC_LONG m_chiave = 0;
    short m_indicatoreChiave = 0;
    XSQLDA *in() { return reinterpret_cast<XSQLDA *>(m_in.data()); }
    XSQLDA *out() { return reinterpret_cast<XSQLDA *>(m_out.data()); }
};

// The deadline the record layer gives a visit (CalcolaDataScadenza) in C types: the
// months added with the day clamped to the month's end, then one day off.
ISC_TIMESTAMP Scadenza(const ISC_TIMESTAMP &data, int mesi);

// Buffers for the described output columns, each aligned to 8 bytes.
void BufferUscita(XSQLDA *da, std::vector<char> &dati, std::vector<short> &indicatori);

// A SELECT prepared once; each pass binds the parameters given (texts, integers) and fetches
// every row into C buffers and reads every column into a checksum, text blobs segment by
// segment to their last one.
class Lettura
{
public:
    Lettura(Connessione &c, const QString &sql);
    ~Lettura();
    int Colonne() const;
    quint64 LeggiTutto(Transazione &tr, int &righe, const Riga &parametri = {});

private:
    quint64 blob(Transazione &tr, const char *id);

    Connessione &m_conn;
    isc_stmt_handle m_handle = 0;
    std::vector<char> m_in;
    std::vector<char> m_datiIn;
    std::vector<short> m_indicatoriIn;
    std::vector<char> m_out;
    std::vector<char> m_dati;
    std::vector<short> m_indicatori;
    std::vector<char> m_segmento;
    XSQLDA *out() { return reinterpret_cast<XSQLDA *>(m_out.data()); }
};

} // namespace grezzo

// One timed pass of the raw side: the prepared SELECT read to the end in a read-only
// transaction; gives the rows read.
inline int LetturaGrezza(Misura &m, grezzo::Connessione &conn, grezzo::Lettura &lettura)
{
    const Cronometro c;
    grezzo::Transazione tr(conn, false);
    int righe = 0;
    benchmark::DoNotOptimize(lettura.LeggiTutto(tr, righe));
    tr.Conferma();
    m.Aggiungi(false, c);
    return righe;
}

// The same for several prepared SELECTs read in one transaction; gives the rows of all.
inline int LetturaGrezza(Misura &m, grezzo::Connessione &conn,
                         const std::vector<std::unique_ptr<grezzo::Lettura>> &letture)
{
    const Cronometro c;
    grezzo::Transazione tr(conn, false);
    int righe = 0;
    for (const auto &l : letture) {
        int n = 0;
        benchmark::DoNotOptimize(l->LeggiTutto(tr, n));
        righe += n;
    }
    tr.Conferma();
    m.Aggiungi(false, c);
    return righe;
}

// Either pass, where a row count other than `attese` skips the benchmark.
template<class Letture>
void LetturaGrezza(benchmark::State &state, Misura &m, grezzo::Connessione &conn, Letture &letture, int attese)
{
    if (LetturaGrezza(m, conn, letture) != attese)
        state.SkipWithError("righe lette diverse da quelle attese");
}

// A search compared with its statements read raw on conn (either pass of LetturaGrezza):
// `cerca(m)` runs ours once, timed into m, and gives how many items it found; none skips
// the run with `errore`. The counters `voci` (the items found) and "righe" (the raw rows)
// close it, and esito keeps the timings.
template<class Letture, class Cerca>
void ConfrontaRicerca(benchmark::State &state, grezzo::Connessione &conn, Letture &letture, const char *voci,
                      const char *errore, Misura &esito, Cerca &&cerca)
{
    Misura m;
    int righeGrezze = 0;
    auto grezzo = [&] { righeGrezze = LetturaGrezza(m, conn, letture); };
    size_t trovate = 0;
    auto nostro = [&] {
        trovate = cerca(m);
        if (trovate == 0)
            state.SkipWithError(errore);
    };
    ConfrontaPercorsi(state, m, grezzo, nostro);
    state.counters[voci] = double(trovate);
    state.counters["righe"] = righeGrezze;
    esito = m;
}

// The single value of a COUNT(*) query, read through the record layer before a run.
inline int Conta(core::Database &db, const QString &sql)
{
    return int(db.Seleziona(core::ComandoSql(sql)).valore(0, 0).toInt64());
}

// The rows the SELECTs give together (their ORDER BY left out), which the raw side must
// read back in every pass.
inline int ContaRighe(core::Database &db, const QStringList &select)
{
    int righe = 0;
    for (const QString &sql : select)
        righe += Conta(db, u"SELECT COUNT(*) FROM ("_qs + sql.section(u" ORDER BY"_qs, 0, 0) + u')');
    return righe;
}

// Each SELECT prepared on the raw connection, in order, for LetturaGrezza.
inline std::vector<std::unique_ptr<grezzo::Lettura>> PreparaLetture(grezzo::Connessione &conn,
                                                                    const QStringList &select)
{
    std::vector<std::unique_ptr<grezzo::Lettura>> letture;
    for (const QString &sql : select)
        letture.push_back(std::make_unique<grezzo::Lettura>(conn, sql));
    return letture;
}

// Fills the table with n generated rows through the raw insert, in one transaction.
void RiempiTabella(DatabaseProva &prova, int n);

} // namespace vorkan::bench
