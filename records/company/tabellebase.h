#pragma once

#include "core/db/fbclient.h"
#include "core/db/myrecord.h"
#include "core/db/myrecordlist.h"
#include "records/company/campi.h"

#include <QString>

#include <memory>
#include <variant>

// What the small reference tables (geography, doctors, agenda, bodies, ...) share: one
// record class and one list class per table, all built the same way. A record class R
// names its table (static Tabella) and may declare:
//   using Filtro = <filter class>;   searched through core::CondizioneFiltro(Filtro)
//   static constexpr auto OrdinePredefinito = u"...";  the order of an empty order text
//   static constexpr auto OrdineFisso = u"...";        the order always used ("" none)
//   static core::ComandoSql CondizioneDi(const Filtro &);  for a filter of another table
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

// For the constructors of the tables with the MAX+1 key: a new record shows its
// prospective key (ChiaveProposta) in its numbered column; the insert takes it again and
// the record then holds the key written.
template<class R> void MostraChiaveProposta(R &record)
{
    if (record.GetStato() != core::tstrInsert)
        return;
    const auto &t = R::Colonne();
    for (const auto &c : t.Colonne())
        if (c.def.numerata)
            return t.Leggi(record, c, core::Valore(ChiaveProposta(record)), nullptr);
}

// Cuts every bounded text of the record to its column's width: a loaded value as much as
// a set one, so a stored value wider than the record's column ("SRB" in a width of 2)
// reads, and is written back, cut.
template<class R> void TagliaTestiLetti(R &record)
{
    for (const auto &c : R::Colonne().Colonne()) {
        if (c.def.larghezza <= 0)
            continue;
        if (const auto *membro = std::get_if<QString R::*>(&c.membro); membro) {
            QString &testo = record.**membro;
            if (testo.size() > c.def.larghezza)
                testo = core::TagliaTesto(testo, c.def.larghezza);
        }
    }
}

// Declares Get<COLUMN> and a Set<COLUMN> that cuts the text to its width.
#define VORKAN_TESTO_LIMITATO(Classe, nome)                                                                            \
    QString Get##nome() const { return m_##nome; }                                                                     \
    void Set##nome(const QString &v) { m_##nome = Taglia(&Classe::m_##nome, v); }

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
        return carica(Condizione(filtro), ordine, unico);
    }
    // For the tables without a filter.
    [[nodiscard]] bool CaricaTutti(const QString &ordine, bool unico) { return carica({}, ordine, unico); }

    // Deletes the matching rows one by one, each in state tstrDelete. False when nothing
    // matched (no last error) and when the load or a delete failed (its reason as last
    // error, the rows after it left). A filter with no criterion is refused: it would
    // empty the table (CancellaTutti does that on purpose).
    template<class F> [[nodiscard]] bool CancellaPerFiltro(const F &filtro)
    {
        const core::ComandoSql condizione = Condizione(filtro);
        if (condizione.isEmpty()) {
            this->Svuota();
            this->SetUltimoErrore(
                u"Non è possibile effettuare comandi di cancellazione senza la clausola WHERE impostata : "_qs
                + QString::fromUtf16(R::Tabella));
            return false;
        }
        if (!carica(condizione, {}, false))
            return false;
        for (int i = 0; i < this->Conta(); ++i) {
            R *r = this->Elemento(i);
            r->SetStato(core::tstrDelete);
            if (!r->Cancella()) {
                this->SetUltimoErrore(r->GetUltimoErrore());
                return false;
            }
        }
        return true;
    }
    // Deletes every row of the table in one statement (the editors that save a table
    // whole): true also when it was empty; false with the reason as last error.
    [[nodiscard]] bool CancellaTutti()
    {
        this->SetUltimoErrore({});
        try {
            (void)this->GetDatabase()->Esegui(core::ComandoSql(u"DELETE FROM "_qs + QString::fromUtf16(R::Tabella)));
            return true;
        } catch (const core::fb::Error &e) {
            this->SetUltimoErrore(e.messaggio());
            return false;
        }
    }

    // The editors' whole saves, in one unit of work on the list's database: the rows of
    // the filter (SostituisciPerFiltro) or all of them (SostituisciTutti) go, then every
    // record in `nuovi` is inserted as it is (keys given or numbered by the record). A
    // delete that finds nothing is no failure. Any failure undoes the whole, leaving the
    // old rows, and is false with its reason as the list's last error.
    template<class F> [[nodiscard]] bool SostituisciPerFiltro(const F &filtro, const std::vector<R *> &nuovi)
    {
        return sostituisci([&] { return CancellaPerFiltro(filtro) || this->GetUltimoErrore().isEmpty(); }, nuovi);
    }
    [[nodiscard]] bool SostituisciTutti(const std::vector<R *> &nuovi)
    {
        return sostituisci([&] { return CancellaTutti(); }, nuovi);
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
    template<class F> static core::ComandoSql Condizione(const F &filtro)
    {
        if constexpr (requires { R::CondizioneDi(filtro); })
            return R::CondizioneDi(filtro);
        else
            return CondizioneFiltro(filtro); // unqualified: the filter's overload is found where the list is used
    }
    bool carica(const core::ComandoSql &condizione, const QString &ordine, bool unico)
    {
        this->SetUltimoErrore({});
        return this->template CaricaRecord<R>(
            this->GeneraSelect(QString::fromUtf16(R::Tabella), condizione, Ordine(ordine)), unico);
    }
    template<class Cancella> bool sostituisci(Cancella cancella, const std::vector<R *> &nuovi)
    {
        QString errore;
        const bool ok = SostituisciRighe(
            this->GetDatabase(),
            [&](QString &motivo) {
                if (cancella())
                    return true;
                motivo = this->GetUltimoErrore();
                return false;
            },
            nuovi, errore);
        this->SetUltimoErrore(errore);
        return ok;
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
