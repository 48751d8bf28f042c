#pragma once

#include "core/db/fbclient.h"
#include "core/db/myrecord.h"
#include "core/db/myrecordlist.h"
#include "records/company/campi.h"

#include <QString>

#include <memory>

// What the small reference tables (geography, doctors, agenda, bodies, ...) share: one
// record class and one list class per table, all built the same way. A record class R
// names its table (static Tabella) and may declare:
//   using Filtro = <filter class>;   searched through core::CondizioneFiltro(Filtro)
//   static constexpr auto OrdinePredefinito = u"...";  the order of an empty order text
//   static constexpr auto OrdineFisso = u"...";        the order always used ("" none)
// and gives LeggiRiga(const core::Riga &) for the loader.
namespace vorkan::records {

// Raised when a record of a table that refuses inserts is made or written as new.
class ErroreInserimentoRifiutato : public core::fb::Error
{
public:
    using core::fb::Error::Error;
};

// For the constructors and field lists of such tables: throws in state tstrInsert.
inline void RifiutaInserimento(core::TStatoRecord stato, const QString &messaggio)
{
    if (stato == core::tstrInsert)
        throw ErroreInserimentoRifiutato(messaggio);
}

// A table with the MAX+1 key rule shows its prospective key as soon as it is made
// new: the highest key plus one (1 on an empty table); 0 when it cannot be read, with
// the reason as the record's last error. The INSERT computes it again.
qint64 ChiaveProposta(core::TMyRecord &record);

// The list class of a reference table.
template<class R> class TRL_TabellaBase : public core::TMyRecordListOf<R>
{
public:
    using core::TMyRecordListOf<R>::TMyRecordListOf;

    // The rows matching the filter (every row with no criterion set), in the table's
    // order; with unico exactly one must match, otherwise at least one. False leaves the
    // list empty, with a query error as last error.
    template<class F> [[nodiscard]] bool Carica(const F &filtro, const QString &ordine, bool unico)
    {
        return carica(core::CondizioneFiltro(filtro), ordine, unico);
    }
    // For the tables without a filter.
    [[nodiscard]] bool CaricaTutti(const QString &ordine, bool unico) { return carica({}, ordine, unico); }

    // Deletes the matching rows one by one, each in state tstrDelete; the result of the
    // last delete, false when nothing matched.
    template<class F> [[nodiscard]] bool CancellaPerFiltro(const F &filtro)
    {
        return Carica(filtro, {}, false) && EliminaRighe(*this);
    }

    static QString Ordine(const QString &ordine)
    {
        if constexpr (requires { R::OrdineFisso; })
            return QString::fromUtf16(R::OrdineFisso);
        else if constexpr (requires { R::OrdinePredefinito; })
            return ordine.isEmpty() ? QString::fromUtf16(R::OrdinePredefinito) : ordine;
        else
            return ordine;
    }

private:
    bool carica(const core::ComandoSql &condizione, const QString &ordine, bool unico)
    {
        this->SetUltimoErrore({});
        return this->template CaricaRecord<R>(
            this->GeneraSelect(QString::fromUtf16(R::Tabella), condizione, Ordine(ordine)), unico);
    }
};

// Loads the one row of the filter into the record: its columns and its key lines; the
// record's state stays as it is. False, with the record unchanged, when none or several
// rows match.
template<class R> [[nodiscard]] bool CaricaNelRecord(R &record, const typename R::Filtro &filtro)
{
    TRL_TabellaBase<R> lista(DatabaseDi(record));
    if (!lista.Carica(filtro, {}, true))
        return false;
    const R &trovato = *lista.GetCorrente();
    record.CreaCopia(trovato);
    for (const core::TMyRecord::Campo &chiave : trovato.GetChiavi())
        record.ImpostaChiave(chiave.nome, chiave.valore);
    return true;
}

// A new record with the source's columns and neutral key lines: saving it inserts a row.
template<class R> std::unique_ptr<R> CopiaNuova(const R &sorgente)
{
    auto copia = std::make_unique<R>(core::tstrInsert);
    copia->CreaCopia(sorgente);
    return copia;
}

} // namespace vorkan::records
