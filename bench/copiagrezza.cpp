/*
 * Rows go from one database to another through the client API, table by table, each into the
 * same-named table and columns. Esegui opens one transaction on the source and one on the
 * destination, empties the destination's rows if asked, then has Copia move each table inside
 * those two transactions, so the copied rows are committed together. Copia fetches into a set of
 * buffers that the insert's parameters also point at, so plain values pass from select to insert
 * without being touched. BLOBs take a separate path, because a BLOB id has meaning just in the
 * database that made it.
 */
#include "bench/copiagrezza.h"

#include <algorithm>
#include <cstring>

namespace vorkan::bench::grezzo {

namespace {

constexpr unsigned short kDialettoCopia = 1;

// The vector owns the memory and the caller casts its data to an XSQLDA, so it must outlive every
// use of that pointer. Zeroing leaves no stray pointers or lengths in the slots, and a table with
// no columns still gets one slot.
std::vector<char> DescrittoreCopia(int n)
{
    std::vector<char> d(XSQLDA_LENGTH(std::max(1, n)), 0);
    XSQLDA *x = reinterpret_cast<XSQLDA *>(d.data());
    x->version = SQLDA_VERSION1;
    x->sqln = short(std::max(1, n));
    return d;
}

} // namespace

CopiaGrezza::CopiaGrezza(const QString &sorgente, const QString &destinazione, const QList<Tabella> &tabelle,
                         const QString &filtro)
    : m_sorgente(sorgente)
    , m_destinazione(destinazione)
    , m_tabelle(tabelle)
    , m_filtro(filtro)
{ }

int CopiaGrezza::Esegui(bool cancella)
{
    Transazione leggi(m_sorgente, false);
    Transazione scrivi(m_destinazione, true);
    ISC_STATUS_ARRAY st;
    // Without cancella the loop runs over an empty list. The filter is appended as it stands to
    // the delete and to the select of each table, so its columns must exist in all the tables
    // copied.
    for (const Tabella &t : cancella ? m_tabelle : QList<Tabella>()) {
        const QByteArray sql = (u"DELETE FROM "_qs + t.nome + m_filtro).toUtf8();
        isc_dsql_execute_immediate(st, m_destinazione.handle(), scrivi.handle(), 0, sql.constData(), kDialettoCopia,
                                   nullptr);
        Verifica(st, "delete");
    }
    int righe = 0;
    for (const Tabella &t : m_tabelle)
        righe += Copia(t, leggi, scrivi);
    // The destination is committed first, while the source's snapshot is still open.
    scrivi.Conferma();
    leggi.Conferma();
    return righe;
}

int CopiaGrezza::Copia(const Tabella &t, Transazione &leggi, Transazione &scrivi)
{
    ISC_STATUS_ARRAY st;
    // The select and the insert are built from the same column list, so index i is the same column
    // in both descriptors.
    const int n = int(t.colonne.size());
    std::vector<char> bufOut = DescrittoreCopia(n);
    std::vector<char> bufIn = DescrittoreCopia(n);
    XSQLDA *out = reinterpret_cast<XSQLDA *>(bufOut.data());
    XSQLDA *in = reinterpret_cast<XSQLDA *>(bufIn.data());
    isc_stmt_handle sel = 0;
    isc_stmt_handle ins = 0;
    isc_dsql_allocate_statement(st, m_sorgente.handle(), &sel);
    Verifica(st, "allocate");
    const QByteArray testoSel = (u"SELECT "_qs + t.colonne.join(u", "_qs) + u" FROM "_qs + t.nome + m_filtro).toUtf8();
    isc_dsql_prepare(st, leggi.handle(), &sel, 0, testoSel.constData(), kDialettoCopia, out);
    Verifica(st, "prepare select");
    // These two buffers back both statements, as the insert's descriptor borrows their addresses
    // below; they must stay alive and unresized until the last insert.
    std::vector<char> dati;
    std::vector<short> indicatori;
    BufferUscita(out, dati, indicatori);
    isc_dsql_allocate_statement(st, m_destinazione.handle(), &ins);
    Verifica(st, "allocate");
    QStringList segnaposti;
    for (int i = 0; i < n; ++i)
        segnaposti << u"?"_qs;
    const QByteArray testoIns = (u"INSERT INTO "_qs + t.nome + u" ("_qs + t.colonne.join(u", "_qs) + u") VALUES ("_qs
                                 + segnaposti.join(u", "_qs) + u')')
                                    .toUtf8();
    isc_dsql_prepare(st, scrivi.handle(), &ins, 0, testoIns.constData(), kDialettoCopia, nullptr);
    Verifica(st, "prepare insert");
    isc_dsql_describe_bind(st, &ins, kDialettoCopia, in);
    Verifica(st, "describe bind");
    // Sized once before its addresses are handed out: growing it later would leave the insert's
    // BLOB parameters dangling.
    std::vector<ISC_QUAD> nuovi(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        XSQLVAR &v = in->sqlvar[i];
        const XSQLVAR &o = out->sqlvar[i];
        // The parameter takes the fetched column's type in place of the described one, so the
        // bytes are read as they were fetched. The low bit marks a value that may be null:
        // SQL_LONG, 496, becomes 497. The null indicator is shared too, so a null passes through
        // by itself.
        v.sqltype = short(o.sqltype | 1);
        v.sqllen = o.sqllen;
        v.sqlscale = o.sqlscale;
        v.sqlsubtype = o.sqlsubtype;
        v.sqlind = o.sqlind;
        v.sqldata = (o.sqltype & ~1) == SQL_BLOB ? reinterpret_cast<char *>(&nuovi[size_t(i)]) : o.sqldata;
    }
    isc_dsql_execute(st, leggi.handle(), &sel, kDialettoCopia, nullptr);
    Verifica(st, "execute select");
    int righe = 0;
    std::vector<char> segmento(32768);
    while (isc_dsql_fetch(st, &sel, kDialettoCopia, out) == 0) {
        for (int i = 0; i < n; ++i) {
            const XSQLVAR &o = out->sqlvar[i];
            // A null BLOB has no id to open; the shared indicator already makes the insert write
            // null.
            if ((o.sqltype & ~1) != SQL_BLOB || *o.sqlind < 0)
                continue;
            ISC_QUAD id;
            std::memcpy(&id, o.sqldata, sizeof id);
            isc_blob_handle da = 0;
            isc_blob_handle a = 0;
            isc_open_blob2(st, m_sorgente.handle(), leggi.handle(), &da, &id, 0, nullptr);
            Verifica(st, "open blob");
            isc_create_blob2(st, m_destinazione.handle(), scrivi.handle(), &a, &nuovi[size_t(i)], 0, nullptr);
            Verifica(st, "create blob");
            // A segment longer than the buffer comes back in pieces with isc_segment, and each
            // piece is written as a segment of its own: 40,000 bytes become 32,768 and 7,232. The
            // contents stay the same, the segment boundaries may not.
            for (;;) {
                unsigned short letti = 0;
                const ISC_STATUS r = isc_get_segment(st, &da, &letti, static_cast<unsigned short>(segmento.size()),
                                                     segmento.data());
                if (r == isc_segstr_eof)
                    break;
                if (r != 0 && r != isc_segment)
                    Verifica(st, "get segment");
                isc_put_segment(st, &a, letti, segmento.data());
                Verifica(st, "put segment");
            }
            // The new BLOB is closed before the insert stores its id in the row.
            isc_close_blob(st, &da);
            isc_close_blob(st, &a);
            Verifica(st, "close blob");
        }
        isc_dsql_execute(st, scrivi.handle(), &ins, kDialettoCopia, in);
        Verifica(st, "insert");
        ++righe;
    }
    isc_dsql_free_statement(st, &sel, DSQL_drop);
    isc_dsql_free_statement(st, &ins, DSQL_drop);
    return righe;
}

} // namespace vorkan::bench::grezzo
