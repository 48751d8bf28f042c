#pragma once

#include "core/db/database.h"

namespace vorkan::core {

// What a missing column reads as.
inline const Valore kValoreNullo;

// One row of a result, read by column name. Missing columns read as null.
class Riga
{
public:
    Riga() = default;
    Riga(const fb::ResultSet *rs, int riga)
        : m_rs(rs)
        , m_riga(riga)
    { }

    bool isValida() const { return m_rs && m_riga >= 0 && m_riga < m_rs->ContaRighe(); }
    int ContaColonne() const { return m_rs ? m_rs->ContaColonne() : 0; }
    QString NomeColonna(int i) const { return m_rs->colonna(i).nome; }
    const Valore &at(int i) const { return m_rs->valore(m_riga, i); }

    bool Ha(const QString &colonna) const { return m_rs && indice(colonna) >= 0; }
    const Valore &Campo(const QString &colonna) const;
    // The positions of a column table's names in the row (ResultSet::Posizioni), for
    // loaders that read every row of a result by position.
    std::span<const int> Posizioni(const void *chiave, std::span<const QString> nomi) const
    {
        return m_rs ? m_rs->Posizioni(chiave, nomi) : std::span<const int>();
    }
    // The value at such a position; null for -1, as Campo gives a missing column.
    const Valore &CampoIn(int posizione) const
    {
        return posizione < 0 || !isValida() ? kValoreNullo : m_rs->valore(m_riga, posizione);
    }
    bool IsNull(const QString &colonna) const { return Campo(colonna).isNull(); }
    QString Testo(const QString &colonna) const { return Campo(colonna).toString(); }
    qint64 Intero(const QString &colonna) const { return Campo(colonna).toInt64(); }
    double Reale(const QString &colonna) const { return Campo(colonna).toDouble(); }
    Money Importo(const QString &colonna) const { return Campo(colonna).toMoney(); }
    // The zero date reads as a null date.
    QDate Data(const QString &colonna) const { return Campo(colonna).toDate(); }
    QDateTime Momento(const QString &colonna) const { return Campo(colonna).toDateTime(); }
    // True only for 'S'.
    bool Flag(const QString &colonna) const { return Campo(colonna).toFlag(); }

private:
    int indice(const QString &colonna) const;

    const fb::ResultSet *m_rs = nullptr;
    int m_riga = 0;
    // Loaders read the columns in the same order on every row: the index the same request
    // found on the rows before, else the column after the last one found.
    mutable int m_prossima = 0;
    mutable size_t m_richieste = 0;
};

// A statement and its buffered result with a cursor: the query object of records and lists.
class Query
{
public:
    // nullptr is the data module's database, taken when the query runs.
    explicit Query(Database *db = nullptr)
        : m_db(db)
    { }

    Database *database() const { return DatabaseOPredefinito(m_db); }
    void SetSQL(const ComandoSql &comando)
    {
        Close();
        m_comando = comando;
    }
    const ComandoSql &SQL() const { return m_comando; }

    // Runs the statement; a SELECT leaves its rows with the cursor on the first. Throws fb::Error.
    RisultatoComando &Esegui(const OpzioniScrittura &opzioni = {});
    void Open() { Esegui(); }
    void Close();
    bool IsOpen() const { return m_aperta; }

    int RecordCount() const { return m_risultato.righe.ContaRighe(); }
    bool Eof() const { return m_cursore >= RecordCount(); }
    void First() { m_cursore = 0; }
    void Next() { ++m_cursore; }
    Riga Corrente() const { return Riga(&m_risultato.righe, m_cursore); }
    Riga RigaN(int i) const { return Riga(&m_risultato.righe, i); }
    const fb::ResultSet &Risultato() const { return m_risultato.righe; }
    const RisultatoComando &UltimoRisultato() const { return m_risultato; }
    // Size of a column of the result: characters for texts, bytes otherwise; 0 when missing.
    int DimensioneCampo(const QString &colonna) const;

private:
    Database *m_db;
    ComandoSql m_comando;
    RisultatoComando m_risultato;
    int m_cursore = 0;
    bool m_aperta = false;
};

} // namespace vorkan::core
