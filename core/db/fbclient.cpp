/*
 * Wraps the Firebird C client in objects for connections, transactions, prepared statements and
 * results. A statement is prepared once, which describes its columns and parameters; a run then
 * binds the values into one buffer, executes, and turns the fetched fields back into Valore items
 * of a ResultSet. The client reports through a status vector, and a failure there becomes an
 * Error, except in clean-up, where it is dropped. The connection's charset governs text in both
 * directions. Column descriptions are shared between a statement and the results it fills.
 */
#include "core/db/fbclient.h"

#include "core/base/cp1252.h"
#include "core/base/date.h"
#include "core/db/contoistruzioni.h"

#include <QStringEncoder>

#include <ibase.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace vorkan::core::fb {

// Status vectors and handles pass between this code and the client without conversion, so both
// aliases must be the client's own types; a mismatch stops the build here.
static_assert(std::is_same_v<Maniglia, FB_API_HANDLE>, "fb::Maniglia must be the client's handle type");
static_assert(std::is_same_v<ParolaStato, ISC_STATUS>, "fb::ParolaStato must be the client's status word");

namespace {

// In SQL dialect 1 a DATE column holds date and time, and double quotes enclose strings. The
// connection, the prepare and the runs must all name the same dialect.
constexpr unsigned short kDialetto = 1;
// The character set OCTETS, found in the low byte of a text field's subtype: raw bytes, to be
// neither decoded nor trimmed.
constexpr short kOctets = 1;
// The longest text parameter in bytes (a CHAR or VARCHAR of the client's message).
constexpr qsizetype kMassimoTesto = 32765;
constexpr int kDataBaseJulian = 2400001; // julian day of the client's day 0 (17 Nov 1858)

using Stato = ISC_STATUS_ARRAY;

// Success is 1 followed by 0, so the second word decides. A warning comes after that zero and
// passes without an exception.
void verifica(const ISC_STATUS *stato, const QString &contesto = {})
{
    if (stato[0] == 1 && stato[1] != 0)
        throw Error::DaStato(stato, contesto);
}

QByteArray codifica(const QString &s, Charset cs) { return cs == Charset::Win1252 ? CodificaCp1252(s) : s.toUtf8(); }

// Every one-character ASCII text, each followed by its terminator.
constexpr auto kCaratteri = [] {
    std::array<std::array<char16_t, 2>, 128> t{};
    for (size_t i = 0; i < t.size(); ++i)
        t[i] = {char16_t(i), u'\0'};
    return t;
}();

QString decodifica(const char *p, qsizetype n, Charset cs)
{
    // A flag's "S" or "N", a sex, a code letter: shared static text, not an allocation per
    // value (a loaded row holds many of them).
    if (n == 1 && uchar(*p) < kCaratteri.size())
        return QString::fromRawData(reinterpret_cast<const QChar *>(kCaratteri[uchar(*p)].data()), 1);
    // Bytes below 128 mean the same character in both charsets, so the shortcut above agrees with
    // a full decoding; a single higher byte is decoded here.
    return cs == Charset::Win1252 ? DecodificaCp1252(p, n) : QString::fromUtf8(p, n);
}

// Database parameter block.
class Dpb
{
public:
    // The block opens with its version; the items follow as tag, one length byte and value, with
    // no terminator.
    Dpb() { m_b.push_back(char(isc_dpb_version1)); }
    void testo(char tag, const QByteArray &v)
    {
        m_b.push_back(tag);
        m_b.push_back(char(v.size()));
        m_b.insert(m_b.end(), v.begin(), v.end());
    }
    void intero(char tag, int v)
    {
        m_b.push_back(tag);
        m_b.push_back(4);
        // Lowest byte first, whatever the machine's own order: 8192 goes out as 0, 32, 0, 0.
        for (int i = 0; i < 4; ++i)
            m_b.push_back(char((v >> (8 * i)) & 0xFF));
    }
    const char *dati() const { return m_b.data(); }
    short lunghezza() const { return short(m_b.size()); }

private:
    std::vector<char> m_b;
};

Dpb creaDpb(const ParametriConnessione &p)
{
    Dpb dpb;
    dpb.testo(isc_dpb_user_name, p.utente.toUtf8());
    if (!p.password.isEmpty())
        dpb.testo(isc_dpb_password, p.password.toUtf8());
    if (!p.ruolo.isEmpty())
        dpb.testo(isc_dpb_sql_role_name, p.ruolo.toUtf8());
    // Must agree with codifica and decodifica, since the server converts text to and from the
    // charset named here.
    dpb.testo(isc_dpb_lc_ctype, p.charset == Charset::Win1252 ? QByteArray("WIN1252") : QByteArray("UTF8"));
    dpb.intero(isc_dpb_sql_dialect, kDialetto);
    // With this item, triggers on the database itself, such as those fired on connect, do not run
    // for this connection.
    if (p.senzaTriggerDatabase)
        dpb.intero(isc_dpb_no_db_triggers, 1);
    return dpb;
}

// Gives 1 for zero or a negative n. The largest power that fits in 64 bits is n = 18.
qint64 potenza10(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

} // namespace

// ---------------------------------------------------------------- Error

Error::Error(const QString &messaggio, std::vector<ParolaStato> codici, int sqlcode)
    : std::runtime_error(messaggio.toStdString())
    , m_messaggio(messaggio)
    , m_codici(std::move(codici))
    , m_sqlcode(sqlcode)
{ }

// Keeps the codes for haCodice and joins the client's messages, one per line, below the context if
// there is one.
Error Error::DaStato(const ParolaStato *stato, const QString &contesto)
{
    std::vector<ISC_STATUS> codici;
    // The vector is a series of groups: a type word and one argument, or, for a counted string, a
    // length and a pointer. That string takes three words, and a step of two would read its
    // pointer as the next type.
    for (int i = 0; stato[i] != isc_arg_end;) {
        const ISC_STATUS tipo = stato[i];
        if (tipo == isc_arg_gds)
            codici.push_back(stato[i + 1]);
        i += tipo == isc_arg_cstring ? 3 : 2;
    }
    QStringList righe;
    char buffer[1024];
    // fb_interpret moves this pointer past each message it writes and returns 0 at the end; stato
    // itself must stay at the start for isc_sqlcode.
    const ISC_STATUS *p = stato;
    while (fb_interpret(buffer, sizeof buffer, &p) > 0)
        righe.append(QString::fromUtf8(buffer));
    QString testo = righe.join(u'\n');
    if (!contesto.isEmpty())
        testo = contesto + u'\n' + testo;
    return Error(testo, std::move(codici), int(isc_sqlcode(stato)));
}

bool Error::haCodice(ParolaStato codice) const
{
    return std::find(m_codici.begin(), m_codici.end(), codice) != m_codici.end();
}

// A primary key or unique constraint reports the first code, a plain unique index the second.
bool Error::isViolazioneUnica() const { return haCodice(isc_unique_key_violation) || haCodice(isc_no_dup); }

// Duplicate keys count as conflicts too, so a caller that treats them differently must ask
// isViolazioneUnica first.
bool Error::isConflitto() const
{
    return isViolazioneUnica() || haCodice(isc_lock_conflict) || haCodice(isc_deadlock) || haCodice(isc_update_conflict)
        || haCodice(isc_lock_timeout);
}

// ---------------------------------------------------------------- Attachment

Attachment::~Attachment() { detach(); }

// Any open connection is closed first and is not restored if the new one fails. After a failure
// the handle is 0 and the charset is still the previous one.
void Attachment::attach(const ParametriConnessione &p)
{
    detach();
    Stato st;
    const Dpb dpb = creaDpb(p);
    const QByteArray nome = p.database.toUtf8();
    isc_attach_database(st, short(nome.size()), nome.constData(), &m_handle, dpb.lunghezza(), dpb.dati());
    if (st[0] == 1 && st[1] != 0) {
        m_handle = 0;
        throw Error::DaStato(st);
    }
    m_charset = p.charset;
}

void Attachment::create(const ParametriConnessione &p, int pageSize)
{
    detach();
    Stato st;
    Dpb dpb = creaDpb(p);
    dpb.intero(isc_dpb_page_size, pageSize);
    // The connection's charset also becomes the default charset of the new database.
    dpb.testo(isc_dpb_set_db_charset, p.charset == Charset::Win1252 ? QByteArray("WIN1252") : QByteArray("UTF8"));
    // With forced writes the server writes changed pages through to disk instead of leaving them
    // in the system's cache.
    dpb.intero(isc_dpb_force_write, p.forcedWrites ? 1 : 0);
    const QByteArray nome = p.database.toUtf8();
    isc_create_database(st, short(nome.size()), nome.constData(), &m_handle, dpb.lunghezza(), dpb.dati(), 0);
    if (st[0] == 1 && st[1] != 0) {
        m_handle = 0;
        throw Error::DaStato(st);
    }
    m_charset = p.charset;
}

// Does nothing when no connection is open. The outcome is dropped because the destructor calls
// this and must not throw.
void Attachment::detach() noexcept
{
    if (!m_handle)
        return;
    Stato st;
    isc_detach_database(st, &m_handle);
    m_handle = 0;
}

// ---------------------------------------------------------------- Transaction

Transaction::~Transaction() { rollback(); }

// Only Scrittura may change data. Istantanea sees the database as it stood at the start; the other
// modes see what others commit meanwhile.
void Transaction::start(Attachment &db, Modo modo, int timeoutSecondi, bool annullaAlRollback)
{
    std::vector<char> tpb = {char(isc_tpb_version3), char(modo == Modo::Scrittura ? isc_tpb_write : isc_tpb_read)};
    // Without automatic undo the server keeps no log for taking the changes back itself at
    // rollback; the dead row versions are left for its garbage collection.
    if (!annullaAlRollback)
        tpb.push_back(char(isc_tpb_no_auto_undo));
    if (modo == Modo::Istantanea) {
        tpb.push_back(char(isc_tpb_concurrency));
    } else {
        tpb.push_back(char(isc_tpb_read_committed));
        // A row that another transaction is changing is read in its last committed version instead
        // of raising a conflict.
        tpb.push_back(char(isc_tpb_rec_version));
    }
    // Only a writer with a positive timeout waits for a locked row; in the other cases a conflict
    // is reported at once. The timeout follows as a length of 4 and four bytes, lowest first.
    if (modo == Modo::Scrittura && timeoutSecondi > 0) {
        tpb.push_back(char(isc_tpb_wait));
        tpb.push_back(char(isc_tpb_lock_timeout));
        tpb.push_back(4);
        for (int i = 0; i < 4; ++i)
            tpb.push_back(char((timeoutSecondi >> (8 * i)) & 0xFF));
    } else {
        tpb.push_back(char(isc_tpb_nowait));
    }
    Stato st;
    isc_start_transaction(st, &m_handle, 1, &db.m_handle, static_cast<unsigned short>(tpb.size()), tpb.data());
    if (st[0] == 1 && st[1] != 0) {
        m_handle = 0;
        throw Error::DaStato(st);
    }
}

void Transaction::commit()
{
    Stato st;
    isc_commit_transaction(st, &m_handle);
    // A failed commit throws before the handle is cleared, so the transaction is still open and
    // can be rolled back, at the latest by the destructor.
    verifica(st);
    m_handle = 0;
}

void Transaction::rollback() noexcept
{
    // After a commit the handle is 0, so the rollback in the destructor has no effect.
    if (!m_handle)
        return;
    Stato st;
    isc_rollback_transaction(st, &m_handle);
    m_handle = 0;
}

// ---------------------------------------------------------------- ResultSet

namespace {

// Names are indexed in capitals, as IndiceColonna expects. If two columns share a name the later
// one wins: with ID at 0 and 3, a lookup gives 3.
std::shared_ptr<const DescrizioneColonne> Descrizione(std::vector<Colonna> colonne)
{
    auto d = std::make_shared<DescrizioneColonne>();
    d->colonne = std::move(colonne);
    for (int i = 0; i < int(d->colonne.size()); ++i)
        d->indice.insert(d->colonne[size_t(i)].nome.toUpper(), i);
    return d;
}

} // namespace

const std::vector<Colonna> &ResultSet::colonne() const
{
    static const std::vector<Colonna> nessuna;
    return m_descrizione ? m_descrizione->colonne : nessuna;
}

void ResultSet::ImpostaColonne(std::vector<Colonna> colonne) { ImpostaColonne(Descrizione(std::move(colonne))); }

// Shares the description instead of copying it. A null one is accepted and means no columns.
void ResultSet::ImpostaColonne(std::shared_ptr<const DescrizioneColonne> descrizione)
{
    m_descrizione = std::move(descrizione);
    m_numeroColonne = m_descrizione ? m_descrizione->colonne.size() : 0;
    // The values form one flat run, row after row, and can be divided into rows only by the column
    // count they were loaded with.
    m_valori.clear();
}

// Returns -1 for an unknown name or when no description is set.
int ResultSet::IndiceColonna(const QString &nome) const
{
    if (!m_descrizione)
        return -1;
    const QHash<QString, int> &indice = m_descrizione->indice;
    // Records name their columns in capitals already: no copy for them.
    auto it = indice.constFind(nome);
    if (it == indice.cend())
        it = indice.constFind(nome.toUpper());
    return it == indice.cend() ? -1 : it.value();
}

// Works out the positions of nomi once and keeps them in the shared description under chiave, so
// later results of the same statement find them ready. A key must therefore always stand for the
// same names in the same order. The span returned points into the description and must not outlive
// it. A missing name gets -1.
std::span<const int> ResultSet::Posizioni(const void *chiave, std::span<const QString> nomi) const
{
    if (!m_descrizione || m_numeroColonne == 0)
        return {};
    auto &note = m_descrizione->posizioni;
    for (const auto &[k, posizioni] : note)
        if (k == chiave)
            return posizioni;
    std::vector<int> posizioni;
    posizioni.reserve(nomi.size());
    const int n = int(m_numeroColonne);
    int prossima = 0;
    for (const QString &nome : nomi) {
        // Tries the column after the last match before the hash. With columns ID, NOME, DATA and
        // names ID, DATA: ID matches at 0, DATA is compared with NOME at 1, fails, and is looked
        // up at 2.
        int i = prossima < n && colonna(prossima).nome == nome ? prossima : IndiceColonna(nome);
        if (i >= 0)
            prossima = i + 1;
        posizioni.push_back(i);
    }
    note.emplace_back(chiave, std::move(posizioni));
    return note.back().second;
}

// ---------------------------------------------------------------- Statement

struct Statement::Xsqlda {
    // The client's descriptor: a header and its n field entries in one block, hence raw bytes.
    std::vector<char> memoria;
    // The field values and, in indicatori, their null flags (negative for null). The descriptor's
    // sqldata and sqlind point into these two vectors, so reassigning either means setting the
    // pointers again.
    std::vector<char> dati;
    std::vector<short> indicatori;
    std::vector<XSQLVAR> descritte; // the types as the server described them
    // Where each parameter goes in `dati` and what it takes there, while a bind runs (kept
    // from one bind to the next: no allocation per run).
    struct Parte {
        size_t posizione = 0;
        QByteArray testo;
        // A text of a UTF-8 connection, encoded straight into the buffer (space for its
        // longest encoding) instead of into a copy of its own.
        const QString *diretto = nullptr;
    };
    std::vector<Parte> parti;

    explicit Xsqlda(int n) { ridimensiona(n); }
    // Wipes the field entries, so a new describe must follow. Here sqln is the room offered; sqld,
    // read by conta, is the number of fields the server reports.
    void ridimensiona(int n)
    {
        memoria.assign(XSQLDA_LENGTH(n), 0);
        da()->version = SQLDA_VERSION1;
        da()->sqln = short(n);
    }
    XSQLDA *da() { return reinterpret_cast<XSQLDA *>(memoria.data()); }
    XSQLVAR &var(int i) { return da()->sqlvar[i]; }
    int conta() { return da()->sqld; }

    // Buffers for the described types, for results.
    void preparaBuffer()
    {
        const int n = conta();
        descritte.assign(da()->sqlvar, da()->sqlvar + n);
        size_t totale = 0;
        std::vector<size_t> posizioni(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            XSQLVAR &v = var(i);
            size_t len = size_t(v.sqllen);
            // A VARCHAR value starts with a two-byte length that sqllen does not include.
            if ((v.sqltype & ~1) == SQL_VARYING)
                len += 2;
            // Rounds up to a multiple of 8 to align the field: 13 becomes 16, and 16 stays.
            totale = (totale + 7) & ~size_t(7);
            posizioni[size_t(i)] = totale;
            totale += len;
        }
        dati.assign(totale + 8, 0);
        indicatori.assign(size_t(n), 0);
        // The pointers need a second pass, since the buffer has its final address only now.
        for (int i = 0; i < n; ++i) {
            var(i).sqldata = dati.data() + posizioni[size_t(i)];
            var(i).sqlind = &indicatori[size_t(i)];
        }
    }
};

Statement::Statement(Attachment &db)
    : m_db(db)
{ }

Statement::~Statement()
{
    if (m_handle) {
        Stato st;
        // DSQL_drop frees the statement itself, while the DSQL_close used after fetching closes
        // only the cursor and leaves the statement ready to run again.
        isc_dsql_free_statement(st, &m_handle, DSQL_drop);
    }
}

void Statement::prepare(Transaction &tr, const QString &sql)
{
    Stato st;
    isc_dsql_allocate_statement(st, &m_db.m_handle, &m_handle);
    verifica(st);
    // The cached description belongs to the previous text.
    m_colonne.reset();
    // Room for 16 columns at first. A wider statement still reports its real count, and is then
    // described again in a block of that size; the parameters below go the same way.
    m_out = std::make_unique<Xsqlda>(16);
    const QByteArray testo = codifica(sql, m_db.charset());
    // The length 0 tells the client that the text ends at its terminator.
    isc_dsql_prepare(st, &tr.m_handle, &m_handle, 0, testo.constData(), kDialetto, m_out->da());
    verifica(st);
    if (m_out->conta() > m_out->da()->sqln) {
        m_out->ridimensiona(m_out->conta());
        isc_dsql_describe(st, &m_handle, kDialetto, m_out->da());
        verifica(st);
    }
    m_out->preparaBuffer();

    m_in = std::make_unique<Xsqlda>(16);
    isc_dsql_describe_bind(st, &m_handle, kDialetto, m_in->da());
    verifica(st);
    if (m_in->conta() > m_in->da()->sqln) {
        m_in->ridimensiona(m_in->conta());
        isc_dsql_describe_bind(st, &m_handle, kDialetto, m_in->da());
        verifica(st);
    }
    m_in->descritte.assign(m_in->da()->sqlvar, m_in->da()->sqlvar + m_in->conta());

    const char richiesta[] = {isc_info_sql_stmt_type};
    char risposta[16];
    isc_dsql_sql_info(st, &m_handle, sizeof richiesta, richiesta, sizeof risposta, risposta);
    verifica(st);
    // The answer is the tag, a two-byte length and the value, lowest byte first: with a length of
    // 4 the type lies in bytes 3 to 6.
    if (risposta[0] == isc_info_sql_stmt_type) {
        const short len = short(isc_vax_integer(risposta + 1, 2));
        m_tipo = int(isc_vax_integer(risposta + 3, len));
    }
}

bool Statement::isDdl() const { return m_tipo == isc_info_sql_stmt_ddl; }

bool Statement::isSelect() const
{
    return m_tipo == isc_info_sql_stmt_select || m_tipo == isc_info_sql_stmt_select_for_upd;
}

bool Statement::isDml() const
{
    return m_tipo == isc_info_sql_stmt_insert || m_tipo == isc_info_sql_stmt_update
        || m_tipo == isc_info_sql_stmt_delete || m_tipo == isc_info_sql_stmt_exec_procedure;
}

int Statement::ContaColonne() const { return m_out ? m_out->da()->sqld : 0; }

// Works in two passes: the first gives each value its type and its place, the second, once the
// buffer has its full size, writes the values. Needs a prepared statement and exactly as many
// values as parameters.
void Statement::bind(Transaction &tr, std::span<const Valore> parametri)
{
    ContaIstruzione(isSelect());
    const int n = m_in->conta();
    if (int(parametri.size()) != n)
        throw Error(u"Numero di parametri errato: attesi %1, dati %2"_qs.arg(n).arg(parametri.size()));

    // Each parameter is sent in the type of its value; the server converts it to the
    // column's type and refuses what does not fit.
    std::vector<Xsqlda::Parte> &parti = m_in->parti;
    parti.assign(static_cast<size_t>(n), {});
    size_t totale = 0;
    // Reserves len bytes at the next multiple of 8 and returns their offset: after a text of 5
    // bytes at 0, an integer goes to 8.
    auto spazio = [&](size_t len) {
        totale = (totale + 7) & ~size_t(7);
        const size_t pos = totale;
        totale += len;
        return pos;
    };
    QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    for (int i = 0; i < n; ++i) {
        const XSQLVAR &d = m_in->descritte[size_t(i)];
        XSQLVAR &v = m_in->var(i);
        Xsqlda::Parte &parte = parti[size_t(i)];
        // The fields a bind changes, back to the description (the names stay as described).
        v.sqltype = d.sqltype;
        v.sqlscale = d.sqlscale;
        v.sqlsubtype = d.sqlsubtype;
        v.sqllen = d.sqllen;
        const Valore &p = parametri[size_t(i)];
        const short tipoDescritto = short(d.sqltype & ~1);
        if (p.isNull()) {
            // The low bit of the type says that the field may be null; the indicator set to -1 in
            // the second pass counts only with it.
            v.sqltype = short(tipoDescritto | 1);
            parte.posizione = spazio(size_t(std::max<short>(d.sqllen, 8)) + 2);
            continue;
        }
        // Here the described type decides, not the value's: the content goes into a blob of its
        // own, and the parameter carries only the blob's id.
        if (tipoDescritto == SQL_BLOB) {
            v.sqltype = SQL_BLOB + 1;
            v.sqllen = sizeof(ISC_QUAD);
            parte.testo = p.tipo() == Valore::Tipo::Binario ? p.toBytes() : codifica(p.toString(), m_db.charset());
            parte.posizione = spazio(sizeof(ISC_QUAD));
            continue;
        }
        v.sqlscale = 0;
        switch (p.tipo()) {
        case Valore::Tipo::Intero:
            v.sqltype = SQL_INT64 + 1;
            v.sqllen = 8;
            break;
        case Valore::Tipo::Decimale:
            v.sqltype = SQL_INT64 + 1;
            v.sqllen = 8;
            // The client's scale is a negative power of ten: 12.34 is sent as 1234 with scale -2.
            v.sqlscale = short(-std::get<Valore::Decimale>(p.variante()).scala);
            break;
        case Valore::Tipo::Importo:
            v.sqltype = SQL_INT64 + 1;
            v.sqllen = 8;
            // Amounts travel in ten-thousandths: 12.50 is sent as 125000.
            v.sqlscale = -4;
            break;
        case Valore::Tipo::Reale:
            v.sqltype = SQL_DOUBLE + 1;
            v.sqllen = 8;
            break;
        case Valore::Tipo::Data:
        case Valore::Tipo::Momento:
            v.sqltype = SQL_TIMESTAMP + 1;
            v.sqllen = sizeof(ISC_TIMESTAMP);
            break;
        case Valore::Tipo::Binario:
            parte.testo = p.toBytes();
            v.sqltype = SQL_TEXT + 1;
            // Marked as OCTETS so that the server takes the bytes as they are, with no charset
            // conversion.
            v.sqlsubtype = kOctets;
            v.sqllen = short(parte.testo.size());
            break;
        default: {
            const QString &testo = std::get<QString>(p.variante());
            v.sqltype = SQL_TEXT + 1;
            // The subtype of a text column carries its charset and is kept. For other types it
            // means something else: the 1 of a NUMERIC would mark this text as OCTETS.
            if (tipoDescritto != SQL_TEXT && tipoDescritto != SQL_VARYING)
                v.sqlsubtype = 0;
            // This is an upper bound, not the real length. A text whose bound is over the limit
            // goes through codifica below and may still fit.
            const qsizetype massimo = utf8.requiredSpace(testo.size());
            if (m_db.charset() == Charset::Utf8 && massimo <= kMassimoTesto) {
                parte.diretto = &testo;
                v.sqllen = short(massimo); // the length encoded is set below
                break;
            }
            parte.testo = codifica(testo, m_db.charset());
            if (parte.testo.size() > kMassimoTesto)
                throw Error(u"Testo troppo lungo per un parametro"_qs);
            v.sqllen = short(parte.testo.size());
            break;
        }
        }
        parte.posizione = spazio(size_t(v.sqllen));
    }
    // The size is final from here on, so the pointers taken below stay valid.
    m_in->dati.assign(totale + 8, 0);
    m_in->indicatori.assign(size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        XSQLVAR &v = m_in->var(i);
        const Xsqlda::Parte &parte = parti[size_t(i)];
        char *dest = m_in->dati.data() + parte.posizione;
        v.sqldata = dest;
        v.sqlind = &m_in->indicatori[size_t(i)];
        const Valore &p = parametri[size_t(i)];
        if (p.isNull()) {
            m_in->indicatori[size_t(i)] = -1;
            continue;
        }
        switch (v.sqltype & ~1) {
        case SQL_BLOB: {
            isc_blob_handle blob = 0;
            ISC_QUAD id{};
            Stato st;
            isc_create_blob2(st, &m_db.m_handle, &tr.m_handle, &blob, &id, 0, nullptr);
            verifica(st);
            const QByteArray &t = parte.testo;
            // A segment's length must fit in 16 bits, so 70000 bytes go as 32768, 32768 and 4464.
            // An empty value writes no segment and gives an empty blob, not a null.
            for (qsizetype pos = 0; pos < t.size(); pos += 32768) {
                const auto len = static_cast<unsigned short>(std::min<qsizetype>(32768, t.size() - pos));
                isc_put_segment(st, &blob, len, t.constData() + pos);
                if (st[0] == 1 && st[1] != 0) {
                    // A separate status vector, since the cancel would overwrite the error about
                    // to be thrown.
                    Stato st2;
                    isc_cancel_blob(st2, &blob);
                    throw Error::DaStato(st);
                }
            }
            isc_close_blob(st, &blob);
            verifica(st);
            std::memcpy(dest, &id, sizeof id);
            break;
        }
        case SQL_INT64: {
            qint64 x = 0;
            if (p.tipo() == Valore::Tipo::Intero)
                x = p.toInt64();
            else if (p.tipo() == Valore::Tipo::Decimale)
                x = std::get<Valore::Decimale>(p.variante()).unita;
            else
                x = p.toMoney().Units();
            std::memcpy(dest, &x, 8);
            break;
        }
        case SQL_DOUBLE: {
            const double x = p.toDouble();
            std::memcpy(dest, &x, 8);
            break;
        }
        case SQL_TIMESTAMP: {
            QDate d;
            QTime t(0, 0);
            if (const auto *m = std::get_if<Valore::Momento>(&p.variante())) {
                // A time without a date is put on DataZero(), the same day leggi gives to a TIME
                // column; a date without a time is sent as midnight.
                d = m->data.isValid() ? m->data : DataZero();
                if (m->ora.isValid())
                    t = m->ora;
            } else {
                d = std::get<QDate>(p.variante());
            }
            ISC_TIMESTAMP ts;
            // Days count from the client's day 0: 1 January 2000 is julian day 2451545 and becomes
            // 51544.
            ts.timestamp_date = ISC_DATE(d.toJulianDay() - kDataBaseJulian);
            // The client counts ten-thousandths of a second, ten to the millisecond: 08:30 is
            // 30600000 ms and becomes 306000000.
            ts.timestamp_time = ISC_TIME(t.msecsSinceStartOfDay()) * 10;
            std::memcpy(dest, &ts, sizeof ts);
            break;
        }
        default: {
            if (parte.diretto) {
                const char *fine = utf8.appendToBuffer(dest, *parte.diretto);
                // One encoder serves all the text parameters, so its error must be cleared here or
                // the next text would seem to fail too.
                if (utf8.hasError()) {
                    // A lone surrogate: written as QString::toUtf8 writes it, as always.
                    utf8.resetState();
                    const QByteArray t = parte.diretto->toUtf8();
                    std::memcpy(dest, t.constData(), size_t(t.size()));
                    fine = dest + t.size();
                }
                // Cuts the length from the reserved bound to the bytes written, so the unused
                // zeros behind them are not sent.
                v.sqllen = short(fine - dest);
                break;
            }
            std::memcpy(dest, parte.testo.constData(), size_t(parte.testo.size()));
            break;
        }
        }
    }
    // Drops the copied texts and the pointers into the caller's values; the vector keeps its
    // memory.
    parti.clear();
}

// Converts field i of the row now in the output buffers; a null gives an empty Valore. The
// transaction is needed to open blobs.
Valore Statement::leggi(Transaction &tr, int i)
{
    XSQLVAR &v = m_out->var(i);
    if ((v.sqltype & 1) && *v.sqlind < 0)
        return {};
    const char *p = v.sqldata;
    switch (v.sqltype & ~1) {
    case SQL_TEXT: {
        qsizetype n = v.sqllen;
        if ((v.sqlsubtype & 0xFF) == kOctets)
            return Valore(QByteArray(p, n));
        // A CHAR arrives filled with spaces to its full length. Spaces stored at its end go too,
        // whereas a VARCHAR keeps its own.
        while (n > 0 && p[n - 1] == ' ')
            --n;
        return Valore(decodifica(p, n, m_db.charset()));
    }
    case SQL_VARYING: {
        unsigned short n;
        // The value's real length; sqllen gives only the column's maximum.
        std::memcpy(&n, p, 2);
        if ((v.sqlsubtype & 0xFF) == kOctets)
            return Valore(QByteArray(p + 2, n));
        return Valore(decodifica(p + 2, n, m_db.charset()));
    }
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        qint64 x = 0;
        if ((v.sqltype & ~1) == SQL_SHORT) {
            short s;
            std::memcpy(&s, p, 2);
            x = s;
        } else if ((v.sqltype & ~1) == SQL_LONG) {
            ISC_LONG l;
            std::memcpy(&l, p, 4);
            x = l;
        } else {
            std::memcpy(&x, p, 8);
        }
        // 1234 with scale -2 becomes a Decimale of 1234 and 2, that is 12.34, with no rounding. A
        // positive scale multiplies: 12 with scale 3 gives 12000.
        if (v.sqlscale < 0)
            return Valore(Valore::Decimale{x, -v.sqlscale});
        if (v.sqlscale > 0)
            return Valore(x * potenza10(v.sqlscale));
        return Valore(x);
    }
    case SQL_FLOAT: {
        float f;
        std::memcpy(&f, p, 4);
        return Valore(double(f));
    }
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        double d;
        std::memcpy(&d, p, 8);
        return Valore(d);
    }
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP ts;
        std::memcpy(&ts, p, sizeof ts);
        return Valore(Valore::Momento{QDate::fromJulianDay(qint64(ts.timestamp_date) + kDataBaseJulian),
                                      QTime::fromMSecsSinceStartOfDay(int(ts.timestamp_time / 10))});
    }
    case SQL_TYPE_DATE: {
        ISC_DATE d;
        std::memcpy(&d, p, sizeof d);
        return Valore(QDate::fromJulianDay(qint64(d) + kDataBaseJulian));
    }
    case SQL_TYPE_TIME: {
        ISC_TIME t;
        std::memcpy(&t, p, sizeof t);
        return Valore(Valore::Momento{DataZero(), QTime::fromMSecsSinceStartOfDay(int(t / 10))});
    }
    case SQL_BOOLEAN:
        // A boolean is returned as the integer 1 or 0.
        return Valore(qint64(*reinterpret_cast<const unsigned char *>(p) ? 1 : 0));
    case SQL_BLOB: {
        ISC_QUAD id;
        std::memcpy(&id, p, sizeof id);
        isc_blob_handle blob = 0;
        Stato st;
        isc_open_blob2(st, &m_db.m_handle, &tr.m_handle, &blob, &id, 0, nullptr);
        verifica(st);
        QByteArray dati;
        char buffer[32768];
        for (;;) {
            unsigned short letti = 0;
            const ISC_STATUS r = isc_get_segment(st, &blob, &letti, sizeof buffer, buffer);
            // isc_segment means that the segment was longer than the buffer: this part is valid
            // and the next call brings the rest.
            if (r == 0 || r == isc_segment) {
                dati.append(buffer, letti);
                continue;
            }
            if (r == isc_segstr_eof)
                break;
            // Closing with a second vector keeps the read error in st for the exception.
            Stato st2;
            isc_close_blob(st2, &blob);
            throw Error::DaStato(st);
        }
        isc_close_blob(st, &blob);
        // Subtype 1 is a text blob; the others are returned as bytes.
        if (v.sqlsubtype == 1)
            return Valore(decodifica(dati.constData(), dati.size(), m_db.charset()));
        return Valore(dati);
    }
    default:
        return {};
    }
}

// Built at the first request and kept until the next prepare, so repeated runs share one
// description together with the positions noted in it.
const std::shared_ptr<const DescrizioneColonne> &Statement::descriviColonne()
{
    if (m_colonne)
        return m_colonne;
    std::vector<Colonna> out;
    const int n = m_out->da()->sqld;
    out.reserve(size_t(n));
    // The server gives text lengths in bytes, at four per character in UTF-8: a VARCHAR(20) is
    // reported as 80 and becomes 20. OCTETS columns stay in bytes.
    const int byteCarattere = m_db.charset() == Charset::Utf8 ? 4 : 1;
    for (int i = 0; i < n; ++i) {
        const XSQLVAR &v = m_out->da()->sqlvar[i];
        Colonna c;
        c.nome = QString::fromUtf8(v.aliasname, v.aliasname_length);
        c.relazione = QString::fromUtf8(v.relname, v.relname_length);
        c.sqltype = short(v.sqltype & ~1);
        c.subtype = v.sqlsubtype;
        c.scala = v.sqlscale;
        const bool testo = c.sqltype == SQL_TEXT || c.sqltype == SQL_VARYING;
        const bool ottetti = (v.sqlsubtype & 0xFF) == kOctets;
        c.lunghezza = testo && !ottetti ? v.sqllen / byteCarattere : v.sqllen;
        out.push_back(std::move(c));
    }
    m_colonne = Descrizione(std::move(out));
    return m_colonne;
}

void Statement::execute(Transaction &tr, std::span<const Valore> parametri, std::vector<Valore> *ritorno)
{
    bind(tr, parametri);
    Stato st;
    XSQLDA *in = m_in->conta() > 0 ? m_in->da() : nullptr;
    // A procedure, or a single-row INSERT with RETURNING, which Firebird reports as the same type,
    // delivers its row with the execute itself, without a fetch. For other statements ritorno is
    // left untouched.
    if (m_tipo == isc_info_sql_stmt_exec_procedure && m_out->conta() > 0) {
        isc_dsql_execute2(st, &tr.m_handle, &m_handle, kDialetto, in, m_out->da());
        verifica(st);
        if (ritorno) {
            ritorno->clear();
            for (int i = 0; i < m_out->conta(); ++i)
                ritorno->push_back(leggi(tr, i));
        }
        return;
    }
    isc_dsql_execute(st, &tr.m_handle, &m_handle, kDialetto, in);
    verifica(st);
}

// Runs the query and calls perRiga with each row in the output buffers. The next fetch overwrites
// them, so perRiga must read what it needs before returning.
void Statement::scorri(Transaction &tr, const std::vector<Valore> &parametri, ResultSet &risultato,
                       const std::function<void()> &perRiga)
{
    bind(tr, parametri);
    Stato st;
    XSQLDA *in = m_in->conta() > 0 ? m_in->da() : nullptr;
    isc_dsql_execute(st, &tr.m_handle, &m_handle, kDialetto, in);
    verifica(st);
    // Also empties the values of an earlier run, so it must come before the first row.
    risultato.ImpostaColonne(descriviColonne());
    try {
        for (;;) {
            const ISC_STATUS r = isc_dsql_fetch(st, &m_handle, kDialetto, m_out->da());
            // The client returns 100 when the rows are finished.
            if (r == 100)
                break;
            verifica(st);
            perRiga();
        }
    } catch (...) {
        // Reached for a failed fetch and for an exception from perRiga alike. The cursor must be
        // closed, or the statement could not be run again.
        Stato st2;
        isc_dsql_free_statement(st2, &m_handle, DSQL_close);
        throw;
    }
    isc_dsql_free_statement(st, &m_handle, DSQL_close);
    verifica(st);
}

void Statement::fetchAll(Transaction &tr, const std::vector<Valore> &parametri, ResultSet &risultato)
{
    std::vector<Valore> &valori = risultato.valori();
    scorri(tr, parametri, risultato, [&] {
        // Values are appended without row marks: with 4 columns, item 9 is column 1 of row 2,
        // counting from 0.
        for (int i = 0; i < m_out->conta(); ++i)
            valori.push_back(leggi(tr, i));
    });
}

// Keeps only the current row in riga, so memory does not grow with the result; perRiga must copy
// what it wants to keep. Afterwards riga has its columns but no values.
void Statement::fetchEach(Transaction &tr, const std::vector<Valore> &parametri, ResultSet &riga,
                          const std::function<void()> &perRiga)
{
    std::vector<Valore> &valori = riga.valori();
    scorri(tr, parametri, riga, [&] {
        valori.clear();
        for (int i = 0; i < m_out->conta(); ++i)
            valori.push_back(leggi(tr, i));
        perRiga();
    });
    valori.clear();
}

qint64 Statement::righeModificate()
{
    const char richiesta[] = {isc_info_sql_records};
    char risposta[64];
    Stato st;
    isc_dsql_sql_info(st, &m_handle, sizeof richiesta, richiesta, sizeof risposta, risposta);
    verifica(st);
    if (risposta[0] != isc_info_sql_records)
        return 0;
    qint64 totale = 0;
    // Skips the outer tag and its two-byte length; then come the counters, each a tag, a length
    // and a number, up to isc_info_end.
    const char *p = risposta + 3;
    const char *fine = risposta + sizeof risposta;
    while (p < fine && *p != isc_info_end) {
        const char voce = *p++;
        const short len = short(isc_vax_integer(p, 2));
        p += 2;
        const qint64 v = isc_vax_integer(p, len);
        p += len;
        // The server also reports the rows read, which are left out: an update that reads 5 rows
        // and changes 5 gives 5, not 10.
        if (voce == isc_info_req_update_count || voce == isc_info_req_delete_count || voce == isc_info_req_insert_count)
            totale += v;
    }
    return totale;
}

} // namespace vorkan::core::fb
