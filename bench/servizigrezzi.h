/*
 * Builds one set of service rows in two forms and writes the raw form straight through the
 * Firebird client API. Servizi makes plain structs; RiempiServizi turns them into records added to
 * a list, while ServiziGrezzi deletes a company's rows and inserts the structs through two Comando
 * objects. A Comando prepares its statement in its constructor, then takes bound addresses and is
 * run by Esegui; for a SELECT, Prossima then steps through the rows that the column readers look
 * at. Bound values are read at execution, so they must stay alive until Esegui returns.
 */
#pragma once

// Shared by the benchmarks of the company's services: the rows as a C program would hold
// them, the same rows as records, and a raw statement bound by hand (plain <ibase.h>).

#include "bench/tabellaprova.h"
#include "core/base/money.h"
#include "core/db/database.h"
#include "records/company/servizi.h"

#include <QDate>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vorkan::bench {

namespace grezzo {

// In dialect 1 a DATE column carries a time as well, which is why dates here travel as
// ISC_TIMESTAMP. Prepare, describe, execute and fetch all have to be given the same dialect.
inline constexpr unsigned short kDialetto = 1;

// struct tm counts years from 1900 and months from 0, so 2015-01-01 becomes 115, 0, 1. The time
// fields stay zero, giving midnight.
inline ISC_TIMESTAMP Momento(const QDate &d)
{
    std::tm t{};
    t.tm_year = d.year() - 1900;
    t.tm_mon = d.month() - 1;
    t.tm_mday = d.day();
    ISC_TIMESTAMP m{};
    isc_encode_timestamp(&t, &m);
    return m;
}

// The returned descriptor lives inside memoria, so the vector must outlive it and must not be
// resized or reassigned while it is in use. sqln tells the client how many column slots there are;
// the client reports the real number in sqld.
inline XSQLDA *NuovoDa(std::vector<char> &memoria, int n)
{
    memoria.assign(XSQLDA_LENGTH(n), 0);
    auto *da = reinterpret_cast<XSQLDA *>(memoria.data());
    da->version = SQLDA_VERSION1;
    da->sqln = short(n);
    return da;
}

// A statement prepared once with its parameters bound by hand; a SELECT's rows are
// fetched into buffers of the described columns.
class Comando
{
public:
    Comando(Connessione &c, const char *sql, int parametri, int colonne = 0)
    {
        ISC_STATUS_ARRAY st;
        isc_dsql_allocate_statement(st, c.handle(), &m_handle);
        Verifica(st, "allocate");
        // Preparing needs a transaction, but the statement outlives it: this one is confirmed
        // right after the prepare, and Esegui later runs under the caller's.
        Transazione tr(c, false);
        // Room for at least one column even when colonne is 0; a statement that returns no rows
        // leaves sqld at 0, which matches the check below.
        m_out = NuovoDa(m_memoriaUscita, std::max(colonne, 1));
        isc_dsql_prepare(st, tr.handle(), &m_handle, 0, sql, kDialetto, m_out);
        Verifica(st, "prepare");
        tr.Conferma();
        // Checked before the buffers are set up: with more columns than slots, the client reports
        // the true count in sqld without describing the columns.
        if (m_out->sqld != colonne)
            throw std::runtime_error("colonne inattese");
        BufferUscita(m_out, m_datiUscita, m_indicatoriUscita);
        m_in = NuovoDa(m_memoria, parametri);
        isc_dsql_describe_bind(st, &m_handle, kDialetto, m_in);
        Verifica(st, "describe bind");
        if (m_in->sqld != parametri)
            throw std::runtime_error("parametri inattesi");
        // Sized once before the addresses are taken; a later resize would leave the sqlind
        // pointers dangling.
        m_indicatori.assign(size_t(parametri), 0);
        for (int k = 0; k < parametri; ++k)
            m_in->sqlvar[k].sqlind = &m_indicatori[size_t(k)];
    }
    ~Comando()
    {
        ISC_STATUS_ARRAY st;
        isc_dsql_free_statement(st, &m_handle, DSQL_drop);
    }
    // The descriptors hold pointers into this object's own vectors and the handle is dropped by
    // the destructor, so a copy would share both.
    Comando(const Comando &) = delete;
    Comando &operator=(const Comando &) = delete;
    // Keeps the address, not the value, and replaces the type the server described; the server
    // converts to the column's type.
    void Lega(int k, short tipo, const void *dati, size_t lunghezza)
    {
        XSQLVAR &v = m_in->sqlvar[k];
        // The odd type code means "nullable", which makes the client look at sqlind. The
        // indicators stay 0, so a bound parameter is never sent as null.
        v.sqltype = short(tipo + 1);
        v.sqlscale = 0;
        v.sqldata = static_cast<char *>(const_cast<void *>(dati));
        v.sqllen = short(lunghezza);
    }
    // SQL_TEXT goes by explicit length without a terminator, so an empty string is sent as
    // zero-length text, not as null.
    void Testo(int k, const std::string &s) { Lega(k, SQL_TEXT, s.data(), s.size()); }
    void Esegui(Transazione &tr)
    {
        ISC_STATUS_ARRAY st;
        // A cursor left open by a SELECT not read to its end must be closed before the statement
        // can be executed again.
        if (m_aperto) {
            isc_dsql_free_statement(st, &m_handle, DSQL_close);
            m_aperto = false;
        }
        isc_dsql_execute(st, tr.handle(), &m_handle, kDialetto, m_in);
        Verifica(st, "execute");
        m_aperto = m_out->sqld > 0;
    }
    // The next row of the SELECT run by Esegui; false past the last, the cursor closed.
    bool Prossima()
    {
        ISC_STATUS_ARRAY st;
        // 100 is the client's end-of-rows code, not an error, so it is handled before the status
        // is checked.
        if (isc_dsql_fetch(st, &m_handle, kDialetto, m_out) == 100) {
            isc_dsql_free_statement(st, &m_handle, DSQL_close);
            m_aperto = false;
            return false;
        }
        Verifica(st, "fetch");
        return true;
    }
    // The low bit of sqltype marks a nullable column; the indicator is read just in that case, and
    // a negative value means null.
    bool Nullo(int k) const { return (m_out->sqlvar[k].sqltype & 1) && *m_out->sqlvar[k].sqlind < 0; }
    // An INTEGER or SMALLINT column of the current row (0 when null).
    ISC_LONG Intero(int k) const
    {
        const XSQLVAR &v = m_out->sqlvar[k];
        if (Nullo(k))
            return 0;
        // A SMALLINT fills two bytes of its buffer, so it is read as a short and widened; the
        // nullable bit is masked off before comparing.
        if ((v.sqltype & ~1) == SQL_SHORT) {
            short x = 0;
            std::memcpy(&x, v.sqldata, sizeof x);
            return x;
        }
        ISC_LONG x = 0;
        std::memcpy(&x, v.sqldata, sizeof x);
        return x;
    }
    // A DATE column of dialect 1 (a timestamp) of the current row.
    ISC_TIMESTAMP Momento(int k) const
    {
        ISC_TIMESTAMP x{};
        if (!Nullo(k))
            std::memcpy(&x, m_out->sqlvar[k].sqldata, sizeof x);
        return x;
    }

private:
    isc_stmt_handle m_handle = 0;
    std::vector<char> m_memoria;
    std::vector<short> m_indicatori;
    XSQLDA *m_in = nullptr;
    std::vector<char> m_memoriaUscita;
    std::vector<char> m_datiUscita;
    std::vector<short> m_indicatoriUscita;
    XSQLDA *m_out = nullptr;
    bool m_aperto = false;
};

// Writes the text as a single segment, whose length is an unsigned short, so it must fit in 65,535
// bytes. The id belongs to tr until a row stores it, so the INSERT must run in the same
// transaction.
inline ISC_QUAD ScriviBlob(Connessione &c, Transazione &tr, const std::string &testo)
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

} // namespace grezzo

// One service as a C program would hold it.
struct Servizio {
    // The field types match the SQL types ServiziGrezzi binds by address (ISC_LONG with SQL_LONG,
    // short with SQL_SHORT); change both together.
    ISC_LONG codAzi = 0;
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

inline const QDate kInizioServizi{2015, 1, 1};

// n services of the company, every column filled, one a day from kInizioServizi.
inline std::vector<Servizio> Servizi(int n, int azienda)
{
    std::vector<Servizio> righe(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        Servizio &s = righe[size_t(i)];
        s.codAzi = azienda;
        s.codSer = 1 + i % 10;
        s.datSer = grezzo::Momento(kInizioServizi.addDays(i));
        s.numSer = short(1 + i % 4);
        s.oreSer = 0.5 * (1 + i % 8);
        s.przSer = 80.0 + i % 50;
        s.ivaSer = 22;
        s.note = "Intervento n. " + std::to_string(i) + " presso la sede operativa, con verbale consegnato al datore";
        s.numFat = i % 3 ? "" : std::to_string(i);
        s.annFat = short(i % 3 ? 0 : 2024);
        s.datSca = grezzo::Momento(kInizioServizi.addDays(i + 365));
        s.firma = i % 2 ? "Dott. Mario Rossi" : "Dott.ssa Anna Bianchi";
    }
    return righe;
}

// The same rows as records of the list the company window saves.
inline void RiempiServizi(records::TRL_Azi_Servizi &lista, core::Database &db, const std::vector<Servizio> &righe)
{
    for (size_t i = 0; i < righe.size(); ++i) {
        const Servizio &g = righe[i];
        auto s = std::make_unique<records::TR_Azi_Servizi>(core::tstrInsert, &db);
        s->SetCOD_AZI(g.codAzi);
        s->SetCOD_SER(g.codSer);
        // Dates are recomputed from the position, not taken from datSer, so righe must be in the
        // order Servizi made it, starting at its first row.
        s->SetDAT_SER(kInizioServizi.addDays(qint64(i)));
        s->SetNUM_SER(g.numSer);
        s->SetORE_SER(g.oreSer);
        // The generated prices are whole numbers from 80 to 129, so the rounding changes nothing.
        s->SetPRZ_SER(core::Money::FromDoubleRounded(g.przSer));
        s->SetIVA_SER(g.ivaSer);
        s->SetNOT_SER(QString::fromStdString(g.note));
        s->SetNUM_FAT(QString::fromStdString(g.numFat));
        s->SetANN_FAT(g.annFat);
        s->SetDAT_SCA(kInizioServizi.addDays(qint64(i) + 365));
        s->SetFIRMA(QString::fromStdString(g.firma));
        lista.Aggiungi(std::move(s));
    }
}

// The raw rewrite of a company's services: the DELETE by company and the INSERT of
// every column, prepared once; Esegui runs both in the caller's transaction.
class ServiziGrezzi
{
public:
    // Keeps a reference to the connection, which must outlive this object. The counts 1 and 12
    // must equal the question marks in each statement, or Comando throws.
    explicit ServiziGrezzi(grezzo::Connessione &c)
        : m_conn(c)
        , m_cancella(c, "DELETE FROM AZ_SERVIZI WHERE COD_AZI = ?", 1)
        , m_inserisci(c,
                      "INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, NUM_SER, ORE_SER, PRZ_SER, IVA_SER, NOT_SER,"
                      " NUM_FAT, ANN_FAT, DAT_SCA, FIRMA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                      12)
    { }
    void Esegui(grezzo::Transazione &tr, ISC_LONG azienda, const std::vector<Servizio> &righe)
    {
        // The old rows go first, so repeated runs do not pile up; with righe empty this is just a
        // delete. Inserted rows carry their own codAzi, which must equal azienda for the next run
        // to remove them.
        m_cancella.Lega(0, SQL_LONG, &azienda, sizeof azienda);
        m_cancella.Esegui(tr);
        ISC_QUAD nota{};
        for (const Servizio &s : righe) {
            nota = grezzo::ScriviBlob(m_conn, tr, s.note);
            // Indexes 0 to 11 follow the column order of the INSERT; moving a column there means
            // renumbering here.
            m_inserisci.Lega(0, SQL_LONG, &s.codAzi, sizeof s.codAzi);
            m_inserisci.Lega(1, SQL_LONG, &s.codSer, sizeof s.codSer);
            m_inserisci.Lega(2, SQL_TIMESTAMP, &s.datSer, sizeof s.datSer);
            m_inserisci.Lega(3, SQL_SHORT, &s.numSer, sizeof s.numSer);
            m_inserisci.Lega(4, SQL_DOUBLE, &s.oreSer, sizeof s.oreSer);
            m_inserisci.Lega(5, SQL_DOUBLE, &s.przSer, sizeof s.przSer);
            m_inserisci.Lega(6, SQL_SHORT, &s.ivaSer, sizeof s.ivaSer);
            m_inserisci.Lega(7, SQL_BLOB, &nota, sizeof nota);
            m_inserisci.Testo(8, s.numFat);
            m_inserisci.Lega(9, SQL_SHORT, &s.annFat, sizeof s.annFat);
            m_inserisci.Lega(10, SQL_TIMESTAMP, &s.datSca, sizeof s.datSca);
            m_inserisci.Testo(11, s.firma);
            m_inserisci.Esegui(tr);
        }
    }

private:
    grezzo::Connessione &m_conn;
    grezzo::Comando m_cancella;
    grezzo::Comando m_inserisci;
};

} // namespace vorkan::bench
