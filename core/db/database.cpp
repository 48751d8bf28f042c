/*
 * Runs SQL over one Firebird connection, choosing the transaction each statement lives in and what
 * a failure does to the work around it. Esegui passes a statement to eseguiComando, which borrows
 * a prepared one from a cache keyed by text, runs it in the open unit's transaction, the shared
 * read transaction or one of its own, and gives it back after success. Nested UnitOfWork and
 * PuntoDiRipristino objects share one Ambito, made and removed by the outermost unit, whose stacks
 * tell how far a failure reaches. The read scopes steer the shared transaction through counters,
 * and failed reads are written into the registered ControlloLetture objects. Scope objects hold a
 * plain pointer to the Database, which must outlive them.
 */
#include "core/db/database.h"

#include "core/db/registro.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace vorkan::core {

namespace {

// The statement cache's hash: the length and the two ends of the text, not every
// character (an INSERT of 40 columns is some 600). Texts that share all three are told
// apart by the full comparison of the index.
size_t hashIstruzione(const QString &sql)
{
    // Texts of up to 96 characters are hashed whole, because two ends of 48 already cover them. An
    // INSERT of 600 characters is hashed from its length, its first 48 and its last 48 characters.
    constexpr qsizetype kEstremo = 48;
    const QStringView t(sql);
    if (t.size() <= 2 * kEstremo)
        return qHash(t);
    return qHashMulti(0, t.size(), t.first(kEstremo), t.last(kEstremo));
}

// One visit window's opening and save prepare some 300 statements between them: the
// next visit then runs on statements already prepared.
constexpr size_t kMassimoCache = 512;

// Only the bare word counts: " commit " matches, while "COMMIT WORK" or "COMMIT;" does not and
// goes to the server like any other statement.
bool isCommit(const QString &sql) { return sql.trimmed().compare(u"COMMIT"_qs, Qt::CaseInsensitive) == 0; }

// A guess from the first characters, needed before anything is prepared, to pick a transaction.
// The prepared statement's own isSelect has the last word. A SELECT behind a leading comment is
// missed here and simply runs in a write transaction.
bool sembraLettura(const QString &sql)
{
    const QString t = sql.trimmed().left(6).toUpper();
    return t.startsWith(u"SELECT"_qs) || t.startsWith(u"WITH"_qs);
}

// The table a statement reads: the name after its first FROM.
QString tabellaLetta(const QString &sql)
{
    // Group 1 takes a quoted name with its quotes or a plain one. FROM "Visite" gives Visite with
    // its case kept, while from pazienti gives PAZIENTI, as Firebird folds unquoted names to upper
    // case. With no FROM, the first 60 characters of the statement stand in for the name.
    static const QRegularExpression da(uR"(\bFROM\s+("[^"]+"|[A-Za-z0-9_$]+))"_qs,
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = da.match(sql);
    if (!m.hasMatch())
        return sql.simplified().left(60);
    QString nome = m.captured(1);
    if (nome.startsWith(u'"'))
        return nome.mid(1, nome.size() - 2);
    return nome.toUpper();
}

} // namespace

// The state shared by all units and points nested in one outermost unit. While it exists,
// statements on the connection run in tr.
struct Database::Ambito {
    fb::Transaction tr;
    // Both flags are kept after the start because Ricomincia opens its new transaction with the
    // same ones.
    bool attendiBlocchi = true;
    bool ricominciabile = false;
    // The open units, outermost first. A unit's index here is its depth, which is compared with
    // the m_livelli of a point.
    std::vector<UnitOfWork *> livelli;
    // The restore points open, innermost last.
    std::vector<PuntoDiRipristino *> punti;
    // Only grows, so a savepoint name is not used twice in one Ambito, even after the earlier
    // point has closed.
    int numeroPunti = 0;
    // Once set it stays set for the life of the Ambito: later statements throw and the outermost
    // Commit gives false.
    bool fallito = false;
    QString errore;
};

Database::Database() = default;

Database::~Database() { Close(); }

void Database::SetParametri(const fb::ParametriConnessione &parametri)
{
    // Only another database name ends the connection. Other changed parameters, such as the
    // character set, wait for the next Open.
    if (IsOpen() && parametri.database != m_parametri.database)
        Close();
    m_parametri = parametri;
}

void Database::SetDatabaseName(const QString &nome)
{
    if (IsOpen())
        Close();
    m_parametri.database = nome;
}

// Two or more characters are needed before the colon: "srv:/dati/a.fdb" and "srv/3051:/dati/a.fdb"
// are remote, "C:/dati/a.fdb" is a local file.
bool Database::IsRemoto(const QString &nome)
{
    // A single letter before the colon is a drive, not a host.
    static const QRegularExpression remoto(u"^[A-Za-z0-9_.\\-\\[\\]]{2,}(/[A-Za-z0-9_]+)?:.+"_qs);
    return remoto.match(nome).hasMatch();
}

Esito Database::Open()
{
    Close();
    const QString nome = m_parametri.database;
    // The file is looked for only when the name is local, since a path on another host cannot be
    // checked from here.
    if (!IsRemoto(nome) && !QFile::exists(nome))
        return Esito::fallito(u"File di database "_qs + nome + u" non esiste."_qs);
    try {
        m_attachment.attach(m_parametri);
        // The question is asked over the connection just made, and only when UTF8 was requested.
        // No row or an empty name keeps that connection.
        if (m_charsetAutomatico && m_parametri.charset == fb::Charset::Utf8) {
            const fb::ResultSet rs = Seleziona(u"SELECT RDB$CHARACTER_SET_NAME FROM RDB$DATABASE"_qs);
            const QString cs = rs.ContaRighe() ? rs.valore(0, 0).toString().trimmed().toUpper() : QString();
            if (!cs.isEmpty() && cs != u"UTF8"_qs && cs != u"UNICODE_FSS"_qs) {
                // Older practice databases are WIN1252 (or NONE holding WIN1252 texts).
                Close();
                // Works on a copy, so m_parametri keeps the requested UTF8 and the next Open makes
                // the same check again. Charset() reports what the attachment uses.
                fb::ParametriConnessione p = m_parametri;
                p.charset = fb::Charset::Win1252;
                m_attachment.attach(p);
            }
        }
    } catch (const fb::Error &e) {
        // The failure may come after a successful attach, from the query on the character set, so
        // the connection is taken down here too.
        Close();
        qCWarning(registroDb).noquote() << "Connessione a" << nome << "non riuscita:" << e.messaggio();
        return Esito::fallito(u"Impossibile connettersi al file di database "_qs + nome, e.messaggio());
    }
    return Esito::riuscito();
}

Esito Database::Create(int pageSize)
{
    Close();
    try {
        m_attachment.create(m_parametri, pageSize);
    } catch (const fb::Error &e) {
        qCWarning(registroDb).noquote() << "Creazione di" << m_parametri.database << "non riuscita:" << e.messaggio();
        return Esito::fallito(u"Impossibile creare il file di database "_qs + m_parametri.database, e.messaggio());
    }
    return Esito::riuscito();
}

void Database::Close()
{
    // The Ambito is not deleted, because the units still alive refer to it and the outermost one
    // removes it. Marked as failed, it makes their statements throw and their Commit give false,
    // even if the database is opened again meanwhile.
    if (m_ambito) {
        m_ambito->tr.rollback();
        m_ambito->fallito = true;
        m_ambito->errore = u"Connessione al database chiusa."_qs;
    }
    // The read transaction and the cached statements belong to the attachment, so they end before
    // it is detached.
    chiudiLetturaCondivisa();
    svuotaCache();
    m_attachment.detach();
    // A Prestito still alive, for instance when a row callback closes the database, sees from this
    // number that its statement belongs to a finished connection.
    ++m_connessione;
}

fb::Transaction *Database::letturaCondivisa()
{
    if (m_ambitiLettura == 0)
        return nullptr;
    // The mode is fixed when the transaction starts. This is why the snapshot scopes end a running
    // one when the first of them opens and the last of them closes.
    if (!m_trLettura.isActive())
        m_trLettura.start(m_attachment,
                          m_istantanee > 0 ? fb::Transaction::Modo::Istantanea : fb::Transaction::Modo::Lettura);
    return &m_trLettura;
}

void Database::chiudiLetturaCondivisa() noexcept
{
    if (!m_trLettura.isActive())
        return;
    try {
        m_trLettura.commit();
    } catch (const fb::Error &e) {
        // It wrote nothing: ending it is all that matters.
        qCWarning(registroDb).noquote() << "Fine della transazione di lettura non riuscita:" << e.messaggio();
        m_trLettura.rollback();
    }
}

void Database::svuotaCache()
{
    m_indiceCache.clear();
    m_cache.clear();
    // Statements out on loan are not in the cache and cannot be cleared here. The new generation
    // makes Restituisci refuse them later.
    ++m_generazioneCache;
}

void Database::verificaAperto() const
{
    if (!IsOpen())
        throw fb::Error(u"Il database non è aperto."_qs);
}

class Database::Prestito
{
public:
    // On a hit the statement leaves both the list and the index, so the same text run meanwhile
    // prepares a twin instead of disturbing this one. On a miss it is prepared in tr, and a failed
    // prepare throws out of the constructor with nothing added to the cache.
    Prestito(Database &db, fb::Transaction &tr, const QString &sql)
        : m_db(db)
        , m_testo{sql, hashIstruzione(sql)}
        , m_generazione(db.m_generazioneCache)
        , m_connessione(db.m_connessione)
    {
        const auto it = db.m_indiceCache.find(m_testo);
        if (it != db.m_indiceCache.end()) {
            // Moved out first, since erasing the list node destroys the pair. The index entry goes
            // last because it holds the iterator to that node.
            m_st = std::move(it->second->second);
            db.m_cache.erase(it->second);
            db.m_indiceCache.erase(it);
            return;
        }
        m_st = std::make_unique<fb::Statement>(db.m_attachment);
        m_st->prepare(tr, sql);
        if (m_st->isDdl()) {
            // Schema changes must not meet statements prepared on the old schema.
            m_ddl = true;
            db.svuotaCache();
        }
    }
    ~Prestito()
    {
        // The handle went with the connection it was prepared on, so the statement is abandoned
        // rather than freed in the usual way.
        if (m_st && m_connessione != m_db.m_connessione)
            m_st->abbandona();
    }
    Prestito(const Prestito &) = delete;
    Prestito &operator=(const Prestito &) = delete;

    fb::Statement &operator*() const { return *m_st; }
    fb::Statement *operator->() const { return m_st.get(); }
    bool Ddl() const { return m_ddl; }

    // After a run that succeeded. A statement lent before the cache was emptied, or whose
    // twin (lent while this one ran) came back first, is freed instead.
    void Restituisci()
    {
        if (m_ddl || m_generazione != m_db.m_generazioneCache || m_connessione != m_db.m_connessione
            || m_db.m_indiceCache.contains(m_testo))
            return;
        // This empties m_st, so the loan must not be used afterwards. Callers take what they need,
        // such as Ddl() and the row count, before giving it back.
        m_db.m_cache.emplace_front(m_testo, std::move(m_st));
        m_db.m_indiceCache.emplace(m_testo, m_db.m_cache.begin());
        // The back of the list holds the statement returned longest ago. Its index entry is erased
        // first, because the key is read from the node about to go.
        while (m_db.m_cache.size() > kMassimoCache) {
            m_db.m_indiceCache.erase(m_db.m_cache.back().first);
            m_db.m_cache.pop_back();
        }
    }

private:
    Database &m_db;
    TestoIstruzione m_testo;
    quint64 m_generazione;
    quint64 m_connessione;
    std::unique_ptr<fb::Statement> m_st;
    bool m_ddl = false;
};

void Database::eseguiIn(fb::Transaction &tr, fb::Statement &st, const ComandoSql &c, RisultatoComando &r,
                        const OpzioniScrittura &o)
{
    if (st.isSelect()) {
        // Set before fetching, so that a fetch that throws is still recognised as a read by
        // eseguiComando and Esegui, whatever the text looked like.
        r.select = true;
        st.fetchAll(tr, c.parametri(), r.righe);
        return;
    }
    // Counted before the run: a statement that fails halfway still moves the number, and caches
    // built on it are refreshed rather than trusted.
    ++m_scritture;
    st.execute(tr, c.parametri(), &r.ritorno);
    if (st.isDml())
        r.righeModificate = st.righeModificate();
}

bool Database::ambitoFallito() const
{
    return m_ambito && (m_ambito->fallito || (!m_ambito->punti.empty() && m_ambito->punti.back()->m_fallita));
}

fb::Error Database::erroreAmbitoFallito() const
{
    // Call only when ambitoFallito() is true: otherwise m_ambito may be null or punti empty. The
    // failure of the whole transaction takes precedence over that of the point.
    const QString errore = m_ambito->fallito ? m_ambito->errore : m_ambito->punti.back()->m_errore;
    return fb::Error(u"Operazione annullata per un errore precedente nella stessa transazione: "_qs + errore);
}

// Decides who pays for a failed write. controllo means that the statement succeeded but its row
// count was refused: its rows are still in the transaction, so neither kind of tolerance applies.
void Database::fallimento(const fb::Error &e, const OpzioniScrittura &o, bool controllo)
{
    if (!m_ambito)
        return;
    // A conflict the caller retries leaves the unit of work as it was.
    if (!controllo && o.tolleranza == OpzioniScrittura::Tolleranza::Conflitti && e.isConflitto())
        return;
    // With unit A open, point P set (m_livelli 1) and unit B opened inside it, livelli holds 2
    // units and 2 > 1, so B is marked failed and then P, while A is untouched. For a statement run
    // directly in P the size is 1, and P alone takes the failure.
    PuntoDiRipristino *punto = m_ambito->punti.empty() ? nullptr : m_ambito->punti.back();
    // A unit opened before the innermost restore point keeps its state: the point takes the failure.
    if (!m_ambito->livelli.empty() && (!punto || m_ambito->livelli.size() > punto->m_livelli)) {
        UnitOfWork *livello = m_ambito->livelli.back();
        livello->m_fallita = true;
        if (livello->m_errore.isEmpty())
            livello->m_errore = e.messaggio();
    }
    const bool tollerato = !controllo && (m_tolleranza > 0 || o.tolleranza == OpzioniScrittura::Tolleranza::Tutte);
    if (tollerato)
        return;
    if (punto) {
        // Firebird undid the statement alone; the point undoes the rest of its writes.
        punto->fallisci(e.messaggio());
        return;
    }
    // With no point to stop at, the whole transaction is rolled back at once. The units stay on
    // the stack and learn of it from fallito.
    m_ambito->fallito = true;
    m_ambito->errore = e.messaggio();
    m_ambito->tr.rollback();
}

RisultatoComando Database::Esegui(const ComandoSql &comando, const OpzioniScrittura &opzioni)
{
    // Declared outside the try so that the catch can still read r.select after a failure.
    RisultatoComando r;
    try {
        eseguiComando(comando, opzioni, r);
    } catch (const fb::Error &e) {
        if (r.select || sembraLettura(comando.sql()))
            letturaFallita(comando.sql(), e);
        throw;
    }
    return r;
}

void Database::eseguiComando(const ComandoSql &comando, const OpzioniScrittura &opzioni, RisultatoComando &r)
{
    // Comes before the check on the connection, so a COMMIT gives an empty result even when the
    // database is closed.
    if (isCommit(comando.sql()))
        return;
    verificaAperto();

    if (m_ambito) {
        if (ambitoFallito())
            throw erroreAmbitoFallito();
        bool ddl = false;
        bool controllo = false;
        try {
            // The loan lives inside the try: on an exception its statement is gone before the
            // handler calls fallimento, which may roll the transaction back.
            Prestito st(*this, m_ambito->tr, comando.sql());
            ddl = st.Ddl();
            eseguiIn(m_ambito->tr, *st, comando, r, opzioni);
            // Given back before the row check, because a refused row count says nothing against
            // the statement itself, which ran and can be used again.
            st.Restituisci();
            if (!r.select && opzioni.controlloRighe) {
                const QString errore = opzioni.controlloRighe(r.righeModificate);
                if (!errore.isEmpty()) {
                    controllo = true;
                    throw fb::Error(errore);
                }
            }
        } catch (const fb::Error &e) {
            // A failed read changes nothing; the caller decides what it means.
            if (!r.select && !sembraLettura(comando.sql()))
                fallimento(e, opzioni, controllo);
            throw;
        }
        // Prestito emptied the cache before the schema change ran. This drops whatever entered it
        // since then.
        if (ddl)
            svuotaCache();
        return;
    }

    // Outside a unit of work: the shared read transaction, or one of its own, ended at once.
    const bool lettura = sembraLettura(comando.sql());
    fb::Transaction propria;
    fb::Transaction *tr = lettura ? letturaCondivisa() : nullptr;
    if (!tr) {
        propria.start(m_attachment, lettura ? fb::Transaction::Modo::Lettura : fb::Transaction::Modo::Scrittura);
        tr = &propria;
    }
    Prestito st(*this, *tr, comando.sql());
    const bool ddl = st.Ddl();
    // The text looked like a read but the prepared statement is not a SELECT, so it needs a write
    // transaction. An own read transaction is ended first to reuse the variable, while a shared
    // one is left running for its scope.
    if (lettura && !st->isSelect()) {
        if (propria.isActive())
            propria.commit();
        propria.start(m_attachment, fb::Transaction::Modo::Scrittura);
        tr = &propria;
    }
    eseguiIn(*tr, *st, comando, r, opzioni);
    st.Restituisci();
    if (!r.select && opzioni.controlloRighe) {
        const QString errore = opzioni.controlloRighe(r.righeModificate);
        if (!errore.isEmpty()) {
            // Whatever is not a SELECT runs in propria by this point, so rolling it back undoes
            // exactly this statement. That is why the check comes before the commit.
            propria.rollback();
            throw fb::Error(errore);
        }
    }
    if (propria.isActive())
        propria.commit();
    if (ddl)
        svuotaCache();
}

int Database::EseguiPerOgniRiga(const QString &sql, const fb::ResultSet &righe)
{
    verificaAperto();
    if (ambitoFallito())
        throw erroreAmbitoFallito();
    // Without rows nothing is prepared, so a wrong sql goes unnoticed in that case.
    const int n = righe.ContaRighe();
    if (n == 0)
        return 0;
    fb::Transaction propria;
    if (!m_ambito)
        propria.start(m_attachment, fb::Transaction::Modo::Scrittura);
    fb::Transaction &tr = m_ambito ? m_ambito->tr : propria;
    const size_t larghezza = size_t(righe.ContaColonne());
    const std::vector<Valore> &valori = righe.valori();
    try {
        Prestito st(*this, tr, sql);
        // Thrown inside the try, so inside a unit of work a wrong kind of statement goes through
        // fallimento like a failed write.
        if (st.Ddl() || st->isSelect())
            throw fb::Error(u"Non è un comando di scrittura: "_qs + sql);
        for (int r = 0; r < n; ++r) {
            ++m_scritture;
            // The values lie row after row in one vector: with 3 columns, row 2 takes the values
            // at 6, 7 and 8. The statement therefore needs as many parameters as righe has
            // columns.
            st->execute(tr, std::span<const Valore>(valori.data() + size_t(r) * larghezza, larghezza));
        }
        st.Restituisci();
    } catch (const fb::Error &e) {
        fallimento(e, {}, false);
        throw;
    }
    if (propria.isActive())
        propria.commit();
    return n;
}

int Database::SelezionaPerRiga(const ComandoSql &comando, const std::function<void(const fb::ResultSet &)> &perRiga)
{
    try {
        return selezionaPerRiga(comando, perRiga);
    } catch (const fb::Error &e) {
        // An fb::Error that perRiga throws and that comes out of the fetch is noted under this
        // SELECT's table as well.
        letturaFallita(comando.sql(), e);
        throw;
    }
}

int Database::selezionaPerRiga(const ComandoSql &comando, const std::function<void(const fb::ResultSet &)> &perRiga)
{
    verificaAperto();
    if (ambitoFallito())
        throw erroreAmbitoFallito();
    // Uses the unit's transaction, else the shared read one, else its own. A failure here does not
    // go through fallimento, so a failed read leaves the unit of work usable.
    fb::Transaction *condivisa = m_ambito ? &m_ambito->tr : letturaCondivisa();
    const bool propria = !condivisa;
    fb::Transaction trPropria;
    fb::Transaction &tr = propria ? trPropria : *condivisa;
    if (propria)
        tr.start(m_attachment, fb::Transaction::Modo::Lettura);
    Prestito st(*this, tr, comando.sql());
    if (!st->isSelect())
        throw fb::Error(u"Non è una SELECT: "_qs + comando.sql());
    // One ResultSet serves all the rows, so perRiga has to copy whatever it wants to keep.
    fb::ResultSet riga;
    int righe = 0;
    st->fetchEach(tr, comando.parametri(), riga, [&] {
        ++righe;
        perRiga(riga);
    });
    st.Restituisci();
    if (propria)
        tr.commit();
    return righe;
}

void Database::letturaFallita(const QString &sql, const fb::Error &e) noexcept
{
    if (m_controlli.empty())
        return;
    try {
        const QString tabella = tabellaLetta(sql);
        for (ControlloLetture *c : m_controlli) {
            // Only the first failure leaves its texts, later ones just add to the count. If
            // PAZIENTI fails and then VISITE, Fallimenti is 2 and Tabella is still PAZIENTI.
            if (c->m_fallimenti++ == 0) {
                c->m_tabella = tabella;
                c->m_errore = e.messaggio();
                c->m_messaggio = MessaggioTabellaNonLetta(tabella, c->m_errore);
            }
        }
    } catch (...) {
        // Out of memory while noting: the read itself still fails for its caller.
    }
}

// ---------------------------------------------------------------- ControlloLetture

ControlloLetture::ControlloLetture(Database *db)
{
    try {
        m_db = DatabaseOPredefinito(db);
    } catch (const fb::Error &) {
        // No database: its reads fail on their own, there is nothing to note here.
        return;
    }
    m_db->m_controlli.push_back(this);
}

ControlloLetture::~ControlloLetture()
{
    if (!m_db)
        return;
    auto &c = m_db->m_controlli;
    // Removed by address rather than popped, so scopes may also be destroyed out of order.
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

QString ControlloLetture::Messaggio() const { return m_messaggio; }

const ControlloLetture *ControlloLetture::Aperto(Database *db)
{
    Database *d = nullptr;
    try {
        d = DatabaseOPredefinito(db);
    } catch (const fb::Error &) {
        return nullptr;
    }
    return d->m_controlli.empty() ? nullptr : d->m_controlli.back();
}

QString ControlloLetture::LetturaFallita(Database *db)
{
    const ControlloLetture *c = Aperto(db);
    return c ? c->Messaggio() : QString();
}

Esito ControlloLetture::PrimaDiScrivere(Database *db)
{
    const QString messaggio = LetturaFallita(db);
    // The test is on the text, not on the count of failures, so a messaggio given to Segnala must
    // not be empty if it is to stop the document.
    return messaggio.isEmpty() ? Esito::riuscito() : Esito::fallito(kDocumentoNonGenerato + messaggio);
}

void ControlloLetture::Segnala(Database *db, const QString &messaggio)
{
    Database *d = nullptr;
    try {
        d = DatabaseOPredefinito(db);
    } catch (const fb::Error &) {
        return;
    }
    // Marks the outer scopes too, so a document that encloses this part is also held back.
    for (ControlloLetture *c : d->m_controlli) {
        if (c->m_fallimenti++ == 0) {
            c->m_errore = messaggio;
            c->m_messaggio = messaggio;
        }
    }
}

// ---------------------------------------------------------------- AmbitoLettura

AmbitoLettura::AmbitoLettura(Database *db)
{
    try {
        m_db = DatabaseOPredefinito(db);
    } catch (const fb::Error &) {
        // No database: its reads fail on their own, this scope has nothing to share.
        return;
    }
    // Only the counter moves here. The transaction starts with the first read that asks
    // letturaCondivisa for it.
    ++m_db->m_ambitiLettura;
}

AmbitoLettura::~AmbitoLettura()
{
    if (m_db && --m_db->m_ambitiLettura == 0)
        m_db->chiudiLetturaCondivisa();
}

AmbitoIstantanea::AmbitoIstantanea(Database *db)
{
    try {
        m_db = DatabaseOPredefinito(db);
    } catch (const fb::Error &) {
        // No database: its reads fail on their own, this scope has nothing to share.
        return;
    }
    // A read-committed transaction already shared would not be a snapshot.
    if (m_db->m_istantanee++ == 0)
        m_db->chiudiLetturaCondivisa();
    // A snapshot scope also counts as a read scope, because letturaCondivisa shares nothing while
    // that counter is 0.
    ++m_db->m_ambitiLettura;
}

AmbitoIstantanea::~AmbitoIstantanea()
{
    if (!m_db)
        return;
    // With an AmbitoLettura around this scope the counters go from 2 and 1 to 1 and 0. The
    // snapshot is ended although a read scope is still open, and the next read starts a
    // read-committed transaction.
    --m_db->m_ambitiLettura;
    if (--m_db->m_istantanee == 0 || m_db->m_ambitiLettura == 0)
        m_db->chiudiLetturaCondivisa();
}

// ---------------------------------------------------------------- UnitOfWork

UnitOfWork::UnitOfWork(Database *db, bool attendiBlocchi, bool ricominciabile)
    : m_db(DatabaseOPredefinito(db))
{
    // Only the outermost unit builds the Ambito; the flags passed to a unit that joins are
    // ignored. If the transaction does not start the Ambito is installed all the same, already
    // failed, so the constructor does not throw for it.
    if (!m_db->m_ambito) {
        m_esterna = true;
        auto ambito = std::make_unique<Database::Ambito>();
        ambito->attendiBlocchi = attendiBlocchi;
        ambito->ricominciabile = ricominciabile;
        (void)avvia(*ambito);
        m_db->m_ambito = std::move(ambito);
    }
    m_db->m_ambito->livelli.push_back(this);
}

// Takes the Ambito as a parameter because the constructor calls it before m_db->m_ambito is set.
// Ricomincia passes the one already in place.
bool UnitOfWork::avvia(Database::Ambito &a)
{
    try {
        m_db->verificaAperto();
        a.tr.start(m_db->m_attachment, fb::Transaction::Modo::Scrittura,
                   a.attendiBlocchi ? fb::AttesaBlocchiSecondi : 0, !a.ricominciabile);
    } catch (const fb::Error &e) {
        // The unit of work is failed from here: every statement in it and its Commit say so.
        qCWarning(registroDb).noquote() << "Transazione non avviata:" << e.messaggio();
        a.fallito = true;
        a.errore = e.messaggio();
        m_fallita = true;
        m_errore = e.messaggio();
        return false;
    }
    return true;
}

UnitOfWork::~UnitOfWork()
{
    // Leaving the scope without Commit, by an early return or an exception, gives the work up.
    if (!m_chiusa)
        Rollback();
}

void UnitOfWork::chiudi()
{
    m_chiusa = true;
    auto &livelli = m_db->m_ambito->livelli;
    livelli.erase(std::remove(livelli.begin(), livelli.end(), this), livelli.end());
    // Destroys the Ambito with its transaction, so references to it are dead once chiudi returns.
    // Callers read and finish with it before.
    if (m_esterna)
        m_db->m_ambito.reset();
}

bool UnitOfWork::Commit()
{
    // A second call does nothing and repeats the first outcome.
    if (m_chiusa)
        return !m_fallita;
    Database::Ambito &a = *m_db->m_ambito;
    const PuntoDiRipristino *punto = puntoCheLaContiene();
    // A unit can be well itself and still have lost its writes, through the shared transaction or
    // through the point it runs in. An inner unit stops at this answer: its rows become permanent
    // only when the outermost one commits.
    bool ok = !m_fallita && !a.fallito && !(punto && punto->m_fallita);
    if (!ok && m_errore.isEmpty())
        m_errore = a.fallito || !punto ? a.errore : punto->m_errore;
    if (m_esterna) {
        if (ok) {
            try {
                a.tr.commit();
            } catch (const fb::Error &e) {
                qCWarning(registroDb).noquote() << "Conferma della transazione non riuscita:" << e.messaggio();
                ok = false;
                m_errore = e.messaggio();
                a.tr.rollback();
            }
        } else {
            a.tr.rollback();
        }
    }
    m_fallita = !ok;
    chiudi();
    return ok;
}

void UnitOfWork::Rollback()
{
    if (m_chiusa)
        return;
    Database::Ambito &a = *m_db->m_ambito;
    // Nothing is rolled back here: what this unit wrote successfully stays in the outer
    // transaction.
    if (!m_esterna && m_db->m_tolleranza > 0) {
        // A tolerated inner failure gives up this level only.
        m_fallita = true;
        chiudi();
        return;
    }
    if (PuntoDiRipristino *punto = puntoCheLaContiene()) {
        // Inside a restore point the failure ends there: the point undoes its writes.
        punto->fallisci(m_errore.isEmpty() ? u"Operazione annullata."_qs : m_errore);
        m_fallita = true;
        chiudi();
        return;
    }
    // The first error is kept, since it explains the failure better than those that follow from
    // it.
    if (!a.fallito) {
        a.fallito = true;
        a.errore = m_errore.isEmpty() ? u"Operazione annullata."_qs : m_errore;
    }
    // Also reached from an inner unit: the outer units lose their writes too, and their Commit
    // gives false.
    a.tr.rollback();
    m_fallita = true;
    chiudi();
}

bool UnitOfWork::Ricomincia()
{
    // Only a sole, outermost, healthy unit may restart: the writes of an inner one still open
    // would vanish without its knowing.
    if (m_chiusa || !m_esterna || Fallita() || m_db->m_ambito->livelli.size() != 1) {
        Rollback();
        return false;
    }
    Database::Ambito &a = *m_db->m_ambito;
    // The Ambito and the unit's place in it stay, only the transaction is new. The caller has to
    // repeat everything it had written.
    a.tr.rollback();
    return avvia(a);
}

bool UnitOfWork::Fallita() const
{
    if (m_fallita)
        return true;
    if (m_chiusa || !m_db->m_ambito)
        return false;
    const PuntoDiRipristino *punto = puntoCheLaContiene();
    return m_db->m_ambito->fallito || (punto && punto->m_fallita);
}

QString UnitOfWork::Errore() const
{
    if (!m_errore.isEmpty())
        return m_errore;
    if (m_chiusa || !m_db->m_ambito)
        return QString();
    const PuntoDiRipristino *punto = puntoCheLaContiene();
    return m_db->m_ambito->fallito || !punto ? m_db->m_ambito->errore : punto->m_errore;
}

PuntoDiRipristino *UnitOfWork::puntoCheLaContiene() const
{
    if (m_chiusa || !m_db->m_ambito || m_db->m_ambito->punti.empty())
        return nullptr;
    const auto &livelli = m_db->m_ambito->livelli;
    // The unit's depth is compared with the number of units open when the point was set. With A at
    // 0, a point with m_livelli 1 and B at 1, 1 <= 1 puts B inside the point and 1 <= 0 is false
    // for A.
    const size_t posizione = size_t(std::find(livelli.begin(), livelli.end(), this) - livelli.begin());
    // The innermost point that was set before this unit opened.
    const auto &punti = m_db->m_ambito->punti;
    for (auto it = punti.rbegin(); it != punti.rend(); ++it)
        if ((*it)->m_livelli <= posizione)
            return *it;
    return nullptr;
}

// ---------------------------------------------------------------- PuntoDiRipristino

PuntoDiRipristino::PuntoDiRipristino(Database *db)
    : m_db(DatabaseOPredefinito(db))
{
    // With no unit open there is nothing to set a savepoint in, so the point owns a whole unit and
    // never enters the punti stack.
    if (!m_db->m_ambito) {
        m_propria = std::make_unique<UnitOfWork>(m_db);
        return;
    }
    Database::Ambito &a = *m_db->m_ambito;
    m_livelli = a.livelli.size();
    m_nome = u"VKN_RIPRISTINO_"_qs + QString::number(++a.numeroPunti);
    // Asked before the push, because ambitoFallito looks at the last point on the stack, which
    // would then be this new one.
    const bool fallito = m_db->ambitoFallito();
    a.punti.push_back(this);
    if (fallito) {
        // Nothing runs in a failed unit: the point fails with it.
        fallisci(u"Operazione annullata per un errore precedente nella stessa transazione."_qs);
        return;
    }
    eseguiNelLavoro({u"SAVEPOINT "_qs + m_nome});
}

// Bypasses Esegui: a failure here must not be charged to a point by fallimento, and texts with a
// one-time savepoint name would only fill the cache.
void PuntoDiRipristino::eseguiNelLavoro(std::initializer_list<QString> istruzioni)
{
    Database::Ambito &a = *m_db->m_ambito;
    try {
        for (const QString &sql : istruzioni) {
            fb::Statement st(m_db->m_attachment);
            st.prepare(a.tr, sql);
            st.execute(a.tr, {});
        }
    } catch (const fb::Error &e) {
        // What the point should undo alone can no longer be told apart: the whole unit fails.
        qCWarning(registroDb).noquote() << "Punto di ripristino non riuscito:" << e.messaggio();
        fallisci(e.messaggio());
        a.fallito = true;
        a.errore = e.messaggio();
        a.tr.rollback();
    }
}

PuntoDiRipristino::~PuntoDiRipristino()
{
    if (!m_chiusa)
        Rollback();
}

bool PuntoDiRipristino::aperto() const
{
    if (m_chiusa || !m_db->m_ambito)
        return false;
    // The unit may have closed before this point did, and another may have started since. Looking
    // for this address in the current stack covers both.
    const auto &punti = m_db->m_ambito->punti;
    return std::find(punti.begin(), punti.end(), this) != punti.end();
}

void PuntoDiRipristino::fallisci(const QString &errore)
{
    m_fallita = true;
    if (m_errore.isEmpty())
        m_errore = errore;
}

// Needs aperto() to be true: the loop pops until it meets this point, and the last pop removes the
// point itself.
void PuntoDiRipristino::chiudi(bool mantieni)
{
    m_chiusa = true;
    Database::Ambito &a = *m_db->m_ambito;
    // Points set inside this one and still open go with it.
    while (!a.punti.empty() && a.punti.back() != this) {
        a.punti.back()->m_chiusa = true;
        a.punti.pop_back();
    }
    a.punti.pop_back();
    // The transaction has already been rolled back and its savepoints went with it.
    if (a.fallito)
        return;
    // In Firebird, rolling back to a savepoint leaves it in place, so the release follows in both
    // cases.
    const QString rilascio = u"RELEASE SAVEPOINT "_qs + m_nome;
    if (mantieni)
        eseguiNelLavoro({rilascio});
    else
        eseguiNelLavoro({u"ROLLBACK TO SAVEPOINT "_qs + m_nome, rilascio});
    // What the connection read before may be undone now.
    ++m_db->m_scritture;
}

bool PuntoDiRipristino::Commit()
{
    if (m_propria && !m_chiusa) {
        m_chiusa = true;
        const bool ok = m_propria->Commit();
        // From here on the point answers for itself, so it takes over the failure and the message
        // of its unit.
        if (!ok)
            fallisci(m_propria->Errore());
        return ok;
    }
    if (m_chiusa)
        return !m_fallita;
    if (!aperto()) {
        // The unit it ran in is gone, and its writes with it.
        m_chiusa = true;
        fallisci(u"Operazione annullata."_qs);
        return false;
    }
    const bool ok = !m_fallita && !m_db->m_ambito->fallito;
    chiudi(ok);
    // chiudi sets m_fallita when the release fails, so the flag is read again after it.
    return ok && !m_fallita;
}

void PuntoDiRipristino::Rollback()
{
    if (m_chiusa)
        return;
    if (m_propria) {
        m_chiusa = true;
        m_fallita = true;
        m_propria->Rollback();
        return;
    }
    m_fallita = true;
    // Tested before m_chiusa is set, as aperto() is false for a closed point. If the unit is gone
    // there is nothing left to undo.
    if (aperto())
        chiudi(false);
    m_chiusa = true;
}

bool PuntoDiRipristino::Fallita() const
{
    // While its own unit is open the state lives there. After closing, the copy in m_fallita
    // counts.
    if (m_propria && !m_chiusa)
        return m_propria->Fallita();
    return m_fallita;
}

QString PuntoDiRipristino::Errore() const
{
    if (m_propria && !m_chiusa && m_errore.isEmpty())
        return m_propria->Errore();
    return m_errore;
}

} // namespace vorkan::core
