#pragma once

#include "core/base/listavalori.h"
#include "core/db/lettureinblocco.h"
#include "core/db/myrecord.h"
#include "core/db/query.h"

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace vorkan::core {

// A row of the generic search: the result's columns as name=value lines.
class RigaGenerica : public ElementoLista
{
public:
    explicit RigaGenerica(ListaValori valori)
        : m_valori(std::move(valori))
    { }
    const ListaValori &Valori() const { return m_valori; }
    QString Valore(const QString &nome) const { return m_valori.Valore(nome); }
    QStringList Righe() const { return m_valori.Righe(); }

private:
    ListaValori m_valori;
};

// Base of every list class: runs one SELECT and keeps the rows it made, with a cursor.
class TMyRecordList
{
public:
    // nullptr is the data module's database.
    explicit TMyRecordList(Database *db = nullptr);
    virtual ~TMyRecordList();
    TMyRecordList(const TMyRecordList &) = delete;
    TMyRecordList &operator=(const TMyRecordList &) = delete;

    // " ORDER BY " + column, or empty for an empty column.
    virtual QString GeneraOrderBy(const QString &colonna);
    // Opens the statement; acceptable when it gives exactly one row (with esattamenteUno)
    // or at least one. The query stays on its first row. A failed statement is false
    // with the database's message as last error; false with no last error is a count
    // of rows that is not acceptable.
    [[nodiscard]] virtual bool OpenQuery(const ComandoSql &comando, bool esattamenteUno);

    // The row at the cursor; std::out_of_range outside the rows.
    ElementoLista *GetCorrente() const;
    template<class T> T *Corrente() const { return static_cast<T *>(GetCorrente()); }
    ElementoLista *Elemento(int indice) const { return m_righe.at(size_t(indice)).get(); }
    int Aggiungi(std::unique_ptr<ElementoLista> riga);
    void EliminaCorrente();
    int Conta() const { return int(m_righe.size()); }
    bool Fine() const { return m_righe.empty() || m_cursore == Conta(); }
    void Primo()
    {
        if (!m_righe.empty())
            m_cursore = 0;
    }
    void Successivo() { ++m_cursore; }
    void VaiAllaFine()
    {
        if (!m_righe.empty())
            m_cursore = Conta();
    }
    int GetCursore() const { return m_cursore; }
    void Svuota();
    // Hands the rows over to the caller, the list left empty.
    std::vector<std::unique_ptr<ElementoLista>> Rilascia();

    Query &GetQuery() { return m_query; }
    Database *GetDatabase() const { return m_query.database(); }
    // The failure of the last OpenQuery, EseguiSQL, RicercaGenerica or load; empty after one
    // that ran, whatever it found.
    QString GetUltimoErrore() const { return m_ultimoErrore; }
    // Set by the loaders, and by the list operations that go on past a failed row (deletes
    // by filter) so that their callers can tell it.
    void SetUltimoErrore(const QString &errore) { m_ultimoErrore = errore; }
    // Size of the column in the current result; 0 when there is none.
    int GetDimensioneCampo(const QString &colonna) const { return m_query.DimensioneCampo(colonna); }

    // Runs a statement: a write commits at once (or joins the unit of work), a SELECT
    // leaves its rows in the query. "COMMIT" does nothing.
    [[nodiscard]] bool EseguiSQL(const ComandoSql &comando);
    // One row of name=value lines per result row; false when not acceptable or failed,
    // as OpenQuery tells them apart.
    [[nodiscard]] bool RicercaGenerica(const ComandoSql &comando, bool esattamenteUno);

protected:
    // "SELECT " + columns + " FROM " + table + condition + ordering.
    ComandoSql GeneraSelect(const QString &tabella, const ComandoSql &condizione, const QString &ordine,
                            const QString &colonne = u"*"_qs);
    // The loader's last step: one record R in state tstrUpdate per row, filled by
    // R::LeggiRiga (fields and key lines). A failed load is false with the database's
    // message as last error, never an empty list read as "none found".
    // Inside a LettureInBlocco the rows come from the block's reading of the statement.
    template<class R> [[nodiscard]] bool CaricaRecord(const ComandoSql &comando, bool esattamenteUno)
    {
        return caricaRecord(comando, esattamenteUno, &nuovaRiga<R>);
    }
    // The same load from rows a LettureInBlocco read.
    template<class R> [[nodiscard]] bool CaricaRighe(const LettureInBlocco::Righe &lette, bool esattamenteUno)
    {
        return caricaRighe(lette, esattamenteUno, &nuovaRiga<R>);
    }

private:
    // Logs a failed statement or load with the database's message.
    static void registraFallimento(const QString &errore);
    // The record of one row: only this is of the record's class, the loads are not.
    using NuovaRiga = std::unique_ptr<ElementoLista> (*)(Database *db, const Riga &riga);
    template<class R> static std::unique_ptr<ElementoLista> nuovaRiga(Database *db, const Riga &riga)
    {
        std::unique_ptr<R> r;
        if constexpr (std::is_constructible_v<R, TStatoRecord, Database *>)
            r = std::make_unique<R>(tstrUpdate, db);
        else
            r = std::make_unique<R>(tstrUpdate);
        r->LeggiRiga(riga);
        return r;
    }
    bool caricaRecord(const ComandoSql &comando, bool esattamenteUno, NuovaRiga nuova);
    bool caricaRighe(const LettureInBlocco::Righe &lette, bool esattamenteUno, NuovaRiga nuova);
    // False, the list emptied, with the database's message as last error.
    bool caricamentoFallito(const fb::Error &e);
    // The count checked: exactly one with esattamenteUno, else at least one.
    bool chiudiCaricamento(int righe, bool esattamenteUno);

    int m_cursore = 0;
    std::vector<std::unique_ptr<ElementoLista>> m_righe;
    Query m_query;
    QString m_ultimoErrore;
};

// A list whose rows are records of one class.
template<class R> class TMyRecordListOf : public TMyRecordList
{
public:
    using TMyRecordList::TMyRecordList;
    R *GetCorrente() const { return static_cast<R *>(TMyRecordList::GetCorrente()); }
    R *Elemento(int indice) const { return static_cast<R *>(TMyRecordList::Elemento(indice)); }
};

} // namespace vorkan::core
