#pragma once

// How failures travel from the database to the window:
// - core/db throws fb::Error; above it, every public call that can fail returns bool
//   with a last error, or an Esito, and is [[nodiscard]].
// - No catch returns "nothing" silently: a failure is never read as "none found", 0 or
//   an empty list. It is logged under its folder's logging category (here vorkan.db,
//   core/db/registro.h) with the database's message, and reported to the caller.
// - Where the safe answer is "no" (a right, a lock) a failure stays "no", and is logged.
// - The journal and the slave log never stop the operation they record: their failures
//   are logged only.
// - A dialog that can be cancelled tells a cancel from a failure.

#include "core/base/esito.h"
#include "core/db/comandosql.h"
#include "core/db/fbclient.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vorkan::core {

class AmbitoLettura;
class ControlloLetture;
class PuntoDiRipristino;
class UnitOfWork;

// How a failed write inside a unit of work affects it.
struct OpzioniScrittura {
    enum class Tolleranza {
        Nessuna,   // the unit of work fails and rolls back
        Conflitti, // a unique violation or lock conflict leaves it usable (the caller retries)
        Tutte,     // no failure of this statement fails the unit of work
    };
    Tolleranza tolleranza = Tolleranza::Nessuna;
    // Checks the number of rows the statement touched: a non-empty text is the error
    // and the statement is rolled back.
    std::function<QString(qint64)> controlloRighe;
};

// What a statement gave back.
struct RisultatoComando {
    bool select = false;
    fb::ResultSet righe;         // for a SELECT
    qint64 righeModificate = 0;  // for INSERT, UPDATE, DELETE
    std::vector<Valore> ritorno; // INSERT ... RETURNING
};

// One connection to a practice database. Outside a unit of work every write runs in
// its own transaction, committed at once, and every read in a short read-committed
// read-only transaction (or in the one that an AmbitoLettura shares); inside one, both
// run in the unit's transaction.
class Database
{
public:
    Database();
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    void SetParametri(const fb::ParametriConnessione &parametri);
    const fb::ParametriConnessione &Parametri() const { return m_parametri; }
    void SetDatabaseName(const QString &nome);
    QString DatabaseName() const { return m_parametri.database; }
    // When on (the default), a database whose default character set is not UTF8 is
    // reopened with WIN1252.
    void SetCharsetAutomatico(bool automatico) { m_charsetAutomatico = automatico; }

    // Attaches to the database named by the parameters.
    Esito Open();
    // Creates the database file (dialect 1) and stays attached to it.
    Esito Create(int pageSize = 8192);
    void Close();
    bool IsOpen() const { return m_attachment.isAttached(); }
    fb::Charset Charset() const { return m_attachment.charset(); }
    // True for host:path and host/port:path.
    static bool IsRemoto(const QString &nome);

    // Runs one statement. The text "COMMIT" is not sent: it does nothing. Throws fb::Error.
    RisultatoComando Esegui(const ComandoSql &comando, const OpzioniScrittura &opzioni = {});
    fb::ResultSet Seleziona(const ComandoSql &comando) { return Esegui(comando).righe; }

    // Runs a SELECT and hands each row to perRiga as the only row of the result, valid
    // during the call; gives the number of rows. Throws fb::Error.
    int SelezionaPerRiga(const ComandoSql &comando, const std::function<void(const fb::ResultSet &)> &perRiga);

    // Runs one writing statement once for each row of righe, the row's values bound as its
    // parameters: prepared and looked up once, for copying many rows. Inside a unit of work
    // the rows run in its transaction and a failure fails it as with Esegui; outside one they
    // run in one transaction of their own, committed after the last row. Gives the number of
    // rows run. Throws fb::Error.
    int EseguiPerOgniRiga(const QString &sql, const fb::ResultSet &righe);

    bool InUnitOfWork() const { return m_ambito != nullptr; }

    // How many writing statements (anything but a SELECT) this connection has run, failed
    // ones included: a cache of what it read is stale once the number moves.
    quint64 Scritture() const { return m_scritture; }

    // Frees the prepared statements this connection keeps. A schema change made through
    // another connection reaches this one only for tables none of its statements uses,
    // and a table one uses cannot be dropped there: a program that changes the schema
    // on a second connection frees the first one's statements before.
    void LiberaIstruzioni() { svuotaCache(); }

private:
    friend class AmbitoLettura;
    friend class AmbitoIstantanea;
    friend class ControlloLetture;
    friend class UnitOfWork;
    friend class PuntoDiRipristino;
    friend class TolleranzaErrori;
    struct Ambito;

    // A prepared statement lent out of the cache while it runs: statements run meanwhile
    // (by a row callback) neither reuse nor evict it, and one that failed is not put back.
    class Prestito;

    void verificaAperto() const;
    // Esegui and SelezionaPerRiga without noting a failed read.
    void eseguiComando(const ComandoSql &comando, const OpzioniScrittura &opzioni, RisultatoComando &r);
    int selezionaPerRiga(const ComandoSql &comando, const std::function<void(const fb::ResultSet &)> &perRiga);
    void eseguiIn(fb::Transaction &tr, fb::Statement &st, const ComandoSql &c, RisultatoComando &r,
                  const OpzioniScrittura &o);
    void fallimento(const fb::Error &e, const OpzioniScrittura &o, bool controllo);
    // The unit of work, or the innermost restore point open in it, failed: its statements
    // fail at once.
    bool ambitoFallito() const;
    fb::Error erroreAmbitoFallito() const;
    void svuotaCache();
    // The transaction an AmbitoLettura shares, started at its first read; nullptr when no
    // scope is open.
    fb::Transaction *letturaCondivisa();
    void chiudiLetturaCondivisa() noexcept;
    // Notes a failed read in every ControlloLetture open on this database.
    void letturaFallita(const QString &sql, const fb::Error &e) noexcept;

    fb::ParametriConnessione m_parametri;
    bool m_charsetAutomatico = true;
    fb::Attachment m_attachment;
    std::unique_ptr<Ambito> m_ambito;
    int m_tolleranza = 0;
    int m_ambitiLettura = 0;
    int m_istantanee = 0;
    fb::Transaction m_trLettura;
    quint64 m_scritture = 0;
    std::vector<ControlloLetture *> m_controlli; // outermost first

    // Prepared statements by text (values are always bound, so the text holds no data),
    // most recent first. Emptied when the schema changes and when the connection closes.
    // The text's hash is computed once per statement run, not at each lookup of the index.
    struct TestoIstruzione {
        QString sql;
        size_t hash = 0;
        bool operator==(const TestoIstruzione &altro) const { return hash == altro.hash && sql == altro.sql; }
    };
    struct HashIstruzione {
        size_t operator()(const TestoIstruzione &t) const noexcept { return t.hash; }
    };
    std::list<std::pair<TestoIstruzione, std::unique_ptr<fb::Statement>>> m_cache;
    std::unordered_map<TestoIstruzione, decltype(m_cache)::iterator, HashIstruzione> m_indiceCache;
    // Grows at every emptying, so that a statement lent before one is not put back.
    quint64 m_generazioneCache = 0;
    // Grows at every close: a statement of an earlier connection went with it.
    quint64 m_connessione = 0;
};

// A scope in which every statement on the database runs in one transaction, committed
// once at the end and rolled back at the first failure. A scope opened inside another
// joins it: only the outermost commits, and a failure anywhere rolls the whole back.
class [[nodiscard]] UnitOfWork
{
public:
    // nullptr is the data module's database. Without attendiBlocchi an outermost unit
    // does not wait for rows another transaction holds: the statement fails at once with
    // a conflict, for callers that retry conflicts (a unit joined keeps the outer mode).
    // The rollbacks of a ricominciabile outermost unit (Ricomincia's too) mark its
    // transaction dead rather than undoing its writes one by one: nothing it wrote can
    // ever be seen, whatever the undo of a failed statement left.
    explicit UnitOfWork(Database *db = nullptr, bool attendiBlocchi = true, bool ricominciabile = false);
    ~UnitOfWork();
    UnitOfWork(const UnitOfWork &) = delete;
    UnitOfWork &operator=(const UnitOfWork &) = delete;

    // The outermost scope commits; an inner one reports whether all is still well.
    [[nodiscard]] bool Commit();
    // Gives up the whole work, also from an inner scope.
    void Rollback();
    // For the owner of an outermost unit that starts its work again after a conflict:
    // rolls the transaction back and goes on in a new one of the same kind. False, with
    // the unit failed, for an inner or failed unit or when the new one does not start.
    [[nodiscard]] bool Ricomincia();
    bool Fallita() const;
    QString Errore() const;
    bool IsEsterna() const { return m_esterna; }
    // Committed or rolled back already (Fallita tells which).
    bool Chiusa() const { return m_chiusa; }
    Database *database() const { return m_db; }

private:
    friend class Database;
    friend class PuntoDiRipristino;
    void chiudi();
    // The restore point open inside the unit of work that this unit runs in, if any.
    PuntoDiRipristino *puntoCheLaContiene() const;
    // Starts the outermost unit's transaction; a failure fails the unit.
    bool avvia(Database::Ambito &a);

    Database *m_db;
    bool m_esterna = false;
    bool m_chiusa = false;
    bool m_fallita = false;
    QString m_errore;
};

// A scope that undoes only its own writes. Inside a unit of work it sets a savepoint:
// Commit releases it, and a failure inside it (a statement, a unit of work joined inside
// it, an exception that ends it early) rolls back to it on destruction; the outer unit
// goes on with what it wrote before and commits. Outside any unit it is a unit of its own.
// Scopes nest; nullptr is the data module's database.
class [[nodiscard]] PuntoDiRipristino
{
public:
    explicit PuntoDiRipristino(Database *db = nullptr);
    ~PuntoDiRipristino();
    PuntoDiRipristino(const PuntoDiRipristino &) = delete;
    PuntoDiRipristino &operator=(const PuntoDiRipristino &) = delete;

    // Keeps the scope's writes in the outer unit (commits them when it is a unit of its
    // own); false, with the writes undone, when something inside it failed.
    [[nodiscard]] bool Commit();
    // Undoes the scope's writes; the outer unit goes on.
    void Rollback();
    bool Fallita() const;
    QString Errore() const;

private:
    friend class Database;
    friend class UnitOfWork;
    // Still on the database's stack of open points.
    bool aperto() const;
    void chiudi(bool mantieni);
    void fallisci(const QString &errore);
    // Runs the statements in the unit's transaction; a failure fails the whole unit.
    void eseguiNelLavoro(std::initializer_list<QString> istruzioni);

    Database *m_db;
    std::unique_ptr<UnitOfWork> m_propria;
    QString m_nome;
    size_t m_livelli = 0; // units of work open when the point was set: those after it are inside
    bool m_chiusa = false;
    bool m_fallita = false;
    QString m_errore;
};

// While alive, the reads on the database outside a unit of work share one read-only
// read-committed transaction, started at the first of them and ended with the outermost
// scope, instead of starting and committing one each: a composition or a run of them
// reads many small rows. Each statement still sees what was committed before it ran,
// and such a transaction holds back no garbage collection. Writes keep their own
// transactions. Scopes nest; nullptr is the data module's database, and a scope without
// one does nothing.
class [[nodiscard]] AmbitoLettura
{
public:
    explicit AmbitoLettura(Database *db = nullptr);
    ~AmbitoLettura();
    AmbitoLettura(const AmbitoLettura &) = delete;
    AmbitoLettura &operator=(const AmbitoLettura &) = delete;

private:
    Database *m_db = nullptr;
};

// While alive, the reads on the database outside a unit of work share one read-only
// snapshot transaction, started at the first of them: they all see the database as it
// was then, whatever other connections commit meanwhile, so that the parts of a report
// agree. A read transaction of an enclosing AmbitoLettura is ended on opening and the
// reads after the outermost snapshot scope read committed again. Scopes nest; nullptr
// is the data module's database, and a scope without one does nothing.
class [[nodiscard]] AmbitoIstantanea
{
public:
    explicit AmbitoIstantanea(Database *db = nullptr);
    ~AmbitoIstantanea();
    AmbitoIstantanea(const AmbitoIstantanea &) = delete;
    AmbitoIstantanea &operator=(const AmbitoIstantanea &) = delete;

private:
    Database *m_db = nullptr;
};

// The start of the message of a document left unwritten after a failed read.
inline const QString kDocumentoNonGenerato = QStringLiteral("Documento non generato. ");

// While alive, every read on the database that fails (Esegui, SelezionaPerRiga, in a unit
// of work or not) is noted here, whatever its caller then does with the failure: the
// loaders make a failed read an empty list with a log line, and a document printed from
// it would be wrong while looking complete. Whoever writes a document asks the innermost
// scope (Aperto) before writing. Scopes nest and each sees every failure made while it is
// open; nullptr is the data module's database, and a scope without one notes nothing.
class [[nodiscard]] ControlloLetture
{
public:
    explicit ControlloLetture(Database *db = nullptr);
    ~ControlloLetture();
    ControlloLetture(const ControlloLetture &) = delete;
    ControlloLetture &operator=(const ControlloLetture &) = delete;

    bool Fallita() const { return m_fallimenti > 0; }
    int Fallimenti() const { return m_fallimenti; }
    // The table of the first failed read (the name after FROM) and the database's text.
    QString Tabella() const { return m_tabella; }
    QString Errore() const { return m_errore; }
    // "Impossibile leggere la tabella " + table + ": " + the database's text (or what
    // Segnala noted first); empty when no read failed.
    QString Messaggio() const;
    // The innermost scope open on db (nullptr: the data module's database); nullptr when
    // none is.
    static const ControlloLetture *Aperto(Database *db = nullptr);
    // The message of the innermost open scope on db after a failed read there, empty
    // when no scope is open or none of its reads failed.
    static QString LetturaFallita(Database *db = nullptr);
    // Asked by every writer of a document file before it writes: failed, with "Documento
    // non generato. " and that message, after a failed read of the innermost open scope.
    static Esito PrimaDiScrivere(Database *db = nullptr);
    // A row a document cannot do without that was read but not found has no failed
    // statement to note: its reader notes it here, in every scope open on db, as a failed
    // read whose Messaggio is messaggio (Tabella empty).
    static void Segnala(Database *db, const QString &messaggio);

private:
    friend class Database;
    Database *m_db = nullptr;
    int m_fallimenti = 0;
    QString m_tabella;
    QString m_errore;
    QString m_messaggio;
};

// While alive, failed statements on the database do not fail the unit of work they
// run in (Firebird undoes the failed statement alone): for the journal and the slave
// log, whose failure must never undo the operation they record.
class TolleranzaErrori
{
public:
    explicit TolleranzaErrori(Database *db)
        : m_db(db)
    {
        ++m_db->m_tolleranza;
    }
    ~TolleranzaErrori() { --m_db->m_tolleranza; }
    TolleranzaErrori(const TolleranzaErrori &) = delete;
    TolleranzaErrori &operator=(const TolleranzaErrori &) = delete;

private:
    Database *m_db;
};

// The data module's database, or db when given.
Database *DatabaseOPredefinito(Database *db);

} // namespace vorkan::core
