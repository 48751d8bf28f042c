#pragma once

#include "core/db/valore.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

// A thin layer over the Firebird client library: attachments, transactions, prepared
// statements with bound parameters and buffered result sets. Everything here throws
// fb::Error; the record layer above turns errors into values. The client's own header
// (thousands of macros) is read by fbclient.cpp alone: here its handles and status
// words are named as plain types, which fbclient.cpp checks against the client's.
namespace vorkan::core::fb {

// A client handle (FB_API_HANDLE): an unsigned int on 64-bit platforms, a pointer on others.
using Maniglia = std::conditional_t<sizeof(void *) == 8, unsigned int, void *>;
// One word of a client status vector (ISC_STATUS).
using ParolaStato = std::intptr_t;

class Error : public std::runtime_error
{
public:
    explicit Error(const QString &messaggio, std::vector<ParolaStato> codici = {}, int sqlcode = 0);
    // Builds the error from a status vector.
    static Error DaStato(const ParolaStato *stato, const QString &contesto = {});

    const QString &messaggio() const { return m_messaggio; }
    int sqlcode() const { return m_sqlcode; }
    // Whether the status vector held this client error code (isc_...).
    bool haCodice(ParolaStato codice) const;
    // A unique or primary key violation.
    bool isViolazioneUnica() const;
    // A lock conflict, deadlock or update conflict with another transaction.
    bool isConflitto() const;

private:
    QString m_messaggio;
    std::vector<ParolaStato> m_codici;
    int m_sqlcode = 0;
};

enum class Charset { Utf8, Win1252 };

struct ParametriConnessione {
    QString database; // path, host:path or host/port:path
    QString utente = u"SYSDBA"_qs;
    QString password; // empty for embedded
    Charset charset = Charset::Utf8;
    QString ruolo;
    bool forcedWrites = true; // only used when creating
    // The database's own triggers on connect and on transactions do not run: for a file from
    // outside, attached embedded as SYSDBA (only SYSDBA or the owner may ask it).
    bool senzaTriggerDatabase = false;
};

class Attachment
{
public:
    Attachment() = default;
    ~Attachment();
    Attachment(const Attachment &) = delete;
    Attachment &operator=(const Attachment &) = delete;

    void attach(const ParametriConnessione &p);
    // Creates the database file (dialect 1) and stays attached to it.
    void create(const ParametriConnessione &p, int pageSize = 8192);
    void detach() noexcept;
    bool isAttached() const { return m_handle != Maniglia{}; }
    Charset charset() const { return m_charset; }

private:
    friend class Transaction;
    friend class Statement;
    Maniglia m_handle{};
    Charset m_charset = Charset::Utf8;
};

// How long a write transaction waits for a row that another one holds.
inline constexpr int AttesaBlocchiSecondi = 30;

class Transaction
{
public:
    // Istantanea: read-only, seeing the database as it was when the transaction started.
    enum class Modo { Scrittura, Lettura, Istantanea };
    Transaction() = default;
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // Read committed, record versions, waiting for locks at most timeoutSecondi; with 0
    // a statement that meets a row another transaction holds fails at once. Without
    // annullaAlRollback a rollback does not undo the writes one by one but marks the
    // transaction dead, so that none of them is ever seen, whatever a failed statement left.
    void start(Attachment &db, Modo modo, int timeoutSecondi = AttesaBlocchiSecondi, bool annullaAlRollback = true);
    void commit();
    void rollback() noexcept;
    bool isActive() const { return m_handle != Maniglia{}; }

private:
    friend class Statement;
    Maniglia m_handle{};
};

struct Colonna {
    QString nome; // alias name, as the query names the column
    QString relazione;
    short sqltype = 0; // the client's SQL_... code, without the nullable bit
    short subtype = 0;
    short scala = 0;
    int lunghezza = 0; // characters for texts, bytes otherwise
};

// The columns of a result with their index by upper-cased name: a prepared statement
// describes them once, and every result it gives shares them.
struct DescrizioneColonne {
    std::vector<Colonna> colonne;
    QHash<QString, int> indice;
    // The index each request of a row's loader found, in the order it asks (core::Riga):
    // a record reads its columns in the order of its own table, not of the result.
    mutable std::vector<int> ordineLetture;
    // The index of each column of a record's column table (keyed by the table's address),
    // resolved at the first row: the rows of every run of the statement read by position.
    mutable std::vector<std::pair<const void *, std::vector<int>>> posizioni;
};

// The rows of a query, fetched in full so that no transaction stays open behind them.
class ResultSet
{
public:
    int ContaColonne() const { return int(m_numeroColonne); }
    int ContaRighe() const { return m_numeroColonne == 0 ? 0 : int(m_valori.size() / m_numeroColonne); }
    const Colonna &colonna(int i) const { return m_descrizione->colonne[size_t(i)]; }
    const std::vector<Colonna> &colonne() const;
    // Index of a column by name (letter case ignored), -1 when missing.
    int IndiceColonna(const QString &nome) const;
    // The shared memory of the order in which rows' loaders ask for columns; nullptr
    // without columns.
    std::vector<int> *OrdineLetture() const { return m_descrizione ? &m_descrizione->ordineLetture : nullptr; }
    // The index of each of the names for the asker `chiave` (-1 for a missing one), resolved
    // once and kept with the description: names in the result's order each take the column
    // after the one before, as a row's reads by name do. Empty without columns.
    std::span<const int> Posizioni(const void *chiave, std::span<const QString> nomi) const;
    const Valore &valore(int riga, int colonna) const
    {
        return m_valori[size_t(riga) * m_numeroColonne + size_t(colonna)];
    }

    // Both empty the rows.
    void ImpostaColonne(std::vector<Colonna> colonne);
    void ImpostaColonne(std::shared_ptr<const DescrizioneColonne> descrizione);
    std::vector<Valore> &valori() { return m_valori; }
    const std::vector<Valore> &valori() const { return m_valori; }

private:
    std::shared_ptr<const DescrizioneColonne> m_descrizione;
    size_t m_numeroColonne = 0;
    std::vector<Valore> m_valori;
};

class Statement
{
public:
    explicit Statement(Attachment &db);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void prepare(Transaction &tr, const QString &sql);
    bool isSelect() const;
    bool isDdl() const;
    // INSERT, UPDATE, DELETE and INSERT ... RETURNING.
    bool isDml() const;
    // Executes a statement that returns no cursor; RETURNING values go to ritorno.
    void execute(Transaction &tr, std::span<const Valore> parametri, std::vector<Valore> *ritorno = nullptr);
    // Opens the cursor and fetches every row.
    void fetchAll(Transaction &tr, const std::vector<Valore> &parametri, ResultSet &risultato);
    // Opens the cursor and hands over each row as the only row of riga, reused from row to row.
    void fetchEach(Transaction &tr, const std::vector<Valore> &parametri, ResultSet &riga,
                   const std::function<void()> &perRiga);
    // Rows inserted, updated or deleted by the last execute.
    qint64 righeModificate();
    int ContaColonne() const;
    // Forgets the handle without freeing it, for a statement whose attachment was
    // detached (which freed it): a later attachment may reuse the number.
    void abbandona() noexcept { m_handle = {}; }

private:
    struct Xsqlda;
    void bind(Transaction &tr, std::span<const Valore> parametri);
    Valore leggi(Transaction &tr, int i);
    // The result's columns, described at the first run after the prepare.
    const std::shared_ptr<const DescrizioneColonne> &descriviColonne();
    // Executes the SELECT and calls perRiga after each fetched row.
    void scorri(Transaction &tr, const std::vector<Valore> &parametri, ResultSet &risultato,
                const std::function<void()> &perRiga);

    Attachment &m_db;
    Maniglia m_handle{};
    int m_tipo = 0;
    std::unique_ptr<Xsqlda> m_in;
    std::unique_ptr<Xsqlda> m_out;
    std::shared_ptr<const DescrizioneColonne> m_colonne;
};

} // namespace vorkan::core::fb
