/*
 * Loads generated code-table rows into a practice database and reads them back through the
 * Firebird C API. RiempiTabelleCodici inserts and commits the rows, then has the unique index
 * created. TabelleGrezze prepares its statement once, and the same descriptor and buffers serve
 * each later execution. Leggi calls Scrivi with an empty node, so the timed load and the XML
 * output share one fetch loop. PassoLetturaGrezza turns Leggi into a timed step that checks the
 * row count.
 */
#pragma once

// The code tables of the benchmarks: a practice database holding only them, filled with
// generated entries, and the raw client's fetch of their rows.

#include "bench/tabellaprova.h"
#include "core/codes/schema_tabelle.h"
#include "core/codes/tabelle.h"

#include <pugixml.hpp>

#include <array>
#include <cstring>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace vorkan::bench {

inline constexpr unsigned short kDialettoTabelle = 1;

// n entries spread over the 79 kinds, with Italian-looking descriptions; exam entries
// carry random module flags, risk entries their statutory codes.
inline void RiempiTabelleCodici(DatabaseProva &archivio, int n)
{
    static const char16_t *const parole[] = {u"Visita",    u"Esame",     u"Controllo", u"Rischio",   u"Mansione",
                                             u"Operaio",   u"Addetto",   u"Cantiere",  u"Magazzino", u"Ufficio",
                                             u"Saldatura", u"Rumore",    u"Polveri",   u"Notturno",  u"Carrellista",
                                             u"Autista",   u"Impiegato", u"Tecnico",   u"Muratore",  u"Verniciatore"};
    // The fixed seed repeats the same rows for the same n, but only with the same compiler and
    // standard library: the standard does not fix the algorithm of uniform_int_distribution.
    // Adding or moving a call to tra changes the values drawn after it.
    std::mt19937 rng(20240611);
    auto tra = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    QString sql =
        u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, COD_RIS_A3B09, COD_RIS_89_99, ESA_COD, DOC_QUELM"_qs;
// Appends one column name per exam flag. The list has to yield exactly NumeroFlagEsame names,
// because the placeholders are nine fixed ones plus that number, and the values below follow the
// same order.
#define VORKAN_COLONNA(colonna, xml) sql += u"," #colonna ""_qs;
    VORKAN_FLAG_ESAME(VORKAN_COLONNA)
#undef VORKAN_COLONNA
    sql += u") VALUES (?,?,?,?,?,?,?,?,?"_qs + u",?"_qs.repeated(core::NumeroFlagEsame) + u')';
    // Last code given out per kind, indexed by the kind itself; kinds run from 1 to 79, so slot 0
    // stays unused.
    std::array<int, 80> codici{};
    core::UnitOfWork uow(&archivio.db());
    for (int i = 0; i < n; ++i) {
        // Kinds take turns: i = 0 gives 1, i = 78 gives 79, i = 79 gives 1 again. With n = 20000
        // the first 13 kinds get 254 entries and the others 253.
        const int tipo = i % 79 + 1;
        const bool esame = tipo == int(core::TipoTabella::Esame);
        const bool rischio = tipo == int(core::TipoTabella::RischioDipendente);
        std::vector<core::Valore> v;
        v.emplace_back(i + 1);
        v.emplace_back(core::NomeTipoTabella(tipo));
        // Codes count from 1 within each kind, so a pair of kind and code never repeats.
        v.emplace_back(++codici[size_t(tipo)]);
        v.emplace_back(QString::fromUtf16(parole[tra(0, 19)]) + u' ' + QString::fromUtf16(parole[tra(0, 19)]) + u' '
                       + QString::number(tra(1, 999)));
        v.push_back(core::Valore::Flag(tra(1, 10) > 2));
        v.emplace_back(rischio ? tra(1, 26) : 0);
        v.emplace_back(rischio ? tra(1, 86) : 0);
        v.emplace_back(esame ? u"E"_qs + QString::number(i) : QString());
        // The exam test comes first, so the other kinds draw no random number here; about one exam
        // in four names a document.
        v.emplace_back(esame && tra(0, 3) == 0 ? u"modulo.docx"_qs : QString());
        for (int f = 0; f < core::NumeroFlagEsame; ++f)
            v.push_back(core::Valore::Flag(esame && tra(0, 4) == 0));
        (void)archivio.db().Esegui(core::ComandoSql::ConParametri(sql, std::move(v)));
    }
    if (!uow.Commit())
        throw std::runtime_error(uow.Errore().toStdString());
    const core::Esito indice = core::CreaIndiceUnivocoTabelle(archivio.db());
    if (!indice.ok)
        throw std::runtime_error(indice.messaggio.toStdString());
}

// The raw side: the statement prepared once and rows fetched into C buffers; with a node
// given, each column is written as one element of a "tabella" element.
class TabelleGrezze
{
public:
    TabelleGrezze(grezzo::Connessione &c, const char *select)
    {
        // XSQLDA ends in an array of column descriptors, so the block is sized for 64 of them. A
        // select with 65 columns sets sqld above sqln and is refused below, before the descriptors
        // are read.
        m_out.assign(XSQLDA_LENGTH(64), 0);
        XSQLDA *o = out();
        o->version = SQLDA_VERSION1;
        o->sqln = 64;
        ISC_STATUS_ARRAY st;
        isc_dsql_allocate_statement(st, c.handle(), &m_handle);
        grezzo::Verifica(st, "allocate");
        grezzo::Transazione tr(c, false);
        isc_dsql_prepare(st, tr.handle(), &m_handle, 0, select, kDialettoTabelle, o);
        grezzo::Verifica(st, "prepare");
        tr.Conferma();
        if (o->sqld > o->sqln)
            throw std::runtime_error("troppe colonne");
        grezzo::BufferUscita(o, m_dati, m_indicatori);
        // The name is taken with its explicit length, as sqlname is not to be read as a
        // null-terminated string.
        for (int i = 0; i < o->sqld; ++i)
            m_nomi.emplace_back(o->sqlvar[i].sqlname, size_t(o->sqlvar[i].sqlname_length));
    }
    ~TabelleGrezze()
    {
        // Dropping the statement needs the connection still attached, so the connection must
        // outlive this object.
        ISC_STATUS_ARRAY st;
        if (m_handle)
            isc_dsql_free_statement(st, &m_handle, DSQL_drop);
    }

    // Every row fetched in a transaction of its own, nothing built: the raw load.
    int Leggi(grezzo::Connessione &c)
    {
        grezzo::Transazione tr(c, false);
        const int righe = Scrivi(tr, pugi::xml_node());
        tr.Conferma();
        return righe;
    }

    int Scrivi(grezzo::Transazione &tr, pugi::xml_node nodo)
    {
        ISC_STATUS_ARRAY st;
        isc_dsql_execute(st, tr.handle(), &m_handle, kDialettoTabelle, nullptr);
        grezzo::Verifica(st, "execute");
        const bool xml = bool(nodo);
        pugi::xml_node tabelle = xml ? nodo.append_child("tabelle") : pugi::xml_node();
        XSQLDA *o = out();
        int righe = 0;
        for (;;) {
            // 100 is the end of the cursor, not an error, so it is tested before the status vector
            // is checked.
            if (isc_dsql_fetch(st, &m_handle, kDialettoTabelle, o) == 100)
                break;
            grezzo::Verifica(st, "fetch");
            ++righe;
            if (!xml)
                continue;
            pugi::xml_node riga = tabelle.append_child("tabella");
            for (int k = 0; k < o->sqld; ++k) {
                const XSQLVAR &v = o->sqlvar[k];
                pugi::xml_node e = riga.append_child(m_nomi[size_t(k)].c_str());
                // The low bit of sqltype marks a nullable column, and only then does the indicator
                // count. A null leaves the element already appended, but empty.
                if ((v.sqltype & 1) && *v.sqlind < 0)
                    continue;
                const char *p = v.sqldata;
                switch (v.sqltype & ~1) {
                case SQL_VARYING: {
                    // A VARYING value is a two-byte length followed by its characters, without a
                    // terminator. A zero length leaves the element empty, just like a null.
                    unsigned short n;
                    std::memcpy(&n, p, 2);
                    if (n)
                        e.text().set(p + 2, n);
                    break;
                }
                case SQL_LONG: {
                    ISC_LONG x;
                    std::memcpy(&x, p, sizeof x);
                    e.text().set(int(x));
                    break;
                }
                default:
                    break;
                }
            }
        }
        // Closes the cursor but keeps the prepared statement, so the next call can execute it
        // again.
        isc_dsql_free_statement(st, &m_handle, DSQL_close);
        grezzo::Verifica(st, "close");
        return righe;
    }

private:
    XSQLDA *out() { return reinterpret_cast<XSQLDA *>(m_out.data()); }
    isc_stmt_handle m_handle = 0;
    std::vector<char> m_out;
    std::vector<char> m_dati;
    std::vector<short> m_indicatori;
    std::vector<std::string> m_nomi;
};

// The raw load as one path of a comparison: timed into m; a row count other than attese
// fails the run.
inline auto PassoLetturaGrezza(benchmark::State &state, Misura &m, TabelleGrezze &lettura, grezzo::Connessione &conn,
                               int attese)
{
    // All but attese is captured by reference, so those objects must outlive the returned step.
    // The timing covers execute, fetch, close and commit; the count is checked after it is
    // recorded.
    return [&state, &m, &lettura, &conn, attese] {
        const Cronometro c;
        const int righe = lettura.Leggi(conn);
        m.Aggiungi(false, c);
        if (righe != attese)
            state.SkipWithError("righe lette diverse da quelle inserite");
    };
}

} // namespace vorkan::bench
