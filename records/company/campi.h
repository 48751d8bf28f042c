#pragma once

#include "core/codes/tabelle.h"
#include "core/db/colonne.h"
#include "core/db/myrecord.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

// Small helpers the company-side records share when they hold and write their columns.
namespace vorkan::records {

using core::TagliaTesto;

// The record's database, or nullptr (the data module's) when it cannot be told.
core::Database *DatabaseDi(const core::TMyRecord &record);

// The message of an exception, the database's own text for an fb::Error.
QString MessaggioEccezione(const std::exception &e);

// Appends a line to an optional log.
inline void AggiungiLog(QStringList *log, const QString &riga)
{
    if (log)
        log->append(riga);
}

// Reads the entry of the code (of the entry's kind) into it: exactly one row, by
// description. Without one (no entry, several, or a failed read) the entry is emptied:
// it never keeps the entry of the code read before.
void RileggiVoce(core::TR_Tabelle &voce, int codice);
// The entry emptied as RileggiVoce leaves it when the code has no single entry.
void SvuotaVoce(core::TR_Tabelle &voce);

// The description of the code in the code table of that kind, for the exchange, which
// sends entries by description: empty when no single entry has the code; nothing, with
// the database's message in `errore`, when the table cannot be read.
std::optional<QString> DescrizioneVoce(int tipoTabella, int codice, core::Database *db, QString &errore);

// The descriptions of code-table entries for the length of one export: the code table is
// read once, at the first lookup, so that writing many records costs one query. A writer
// is given one (or none: it then reads its entries as it goes).
class CacheVoci
{
public:
    // nullptr is the data module's database.
    explicit CacheVoci(core::Database *db = nullptr);
    // As DescrizioneVoce: the description of the code, empty when no single entry of the
    // kind has it (and for code 0); nothing, with the reason in `errore`, when the code
    // table cannot be read.
    std::optional<QString> Descrizione(int tipoTabella, int codice, QString &errore);

private:
    core::Database *m_db;
    bool m_caricata = false;
    // Per kind: code -> description, an empty text for a code that several entries share.
    QHash<int, QHash<int, QString>> m_tipi;
};

// Reloads a code-table lookup by code as RileggiVoce does, creating it on the first call
// in the owner's state and database.
template<class T> T *CaricaVoce(std::unique_ptr<T> &voce, const core::TMyRecord &proprietario, int codice)
{
    if (!voce)
        voce = std::make_unique<T>(proprietario.GetStato(), DatabaseDi(proprietario));
    RileggiVoce(*voce, codice);
    return voce.get();
}

// The key lines joined with AND, a null key value as "COLUMN IS NULL": loaded rows of
// tables whose key columns may hold NULL are then still found by update and delete.
core::ComandoSql CondizioneChiaveConNulli(const core::TMyRecord::ListaCampi &chiavi);

// A child list of a record, created on the first call on the record's database and
// reloaded by `carica` on every call; emptied instead while the owner has no code (a
// load without the owner's code would give the rows of every owner). A load that fails
// is told by the list's last error.
template<class L, class Carica>
L *RicaricaLista(std::unique_ptr<L> &lista, const core::TMyRecord &proprietario, int codice, Carica carica)
{
    if (!lista)
        lista = std::make_unique<L>(DatabaseDi(proprietario));
    if (codice == 0)
        lista->Svuota();
    else
        (void)carica(*lista); // a failed load leaves the list empty, with the reason as its last error
    return lista.get();
}

// Deletes every row a list holds, each by its own Cancella in state 3, in list order;
// the result of the last delete, false for an empty list. The reason of the first delete
// that failed becomes the list's last error (cleared when none failed), so that a caller
// that must know tells it from the result of the last row.
template<class L> [[nodiscard]] bool EliminaRighe(L &lista)
{
    bool esito = false;
    QString primoErrore;
    for (int i = 0; i < lista.Conta(); ++i) {
        auto *r = lista.Elemento(i);
        r->SetStato(core::tstrDelete);
        esito = r->Cancella();
        if (!esito && primoErrore.isEmpty())
            primoErrore = r->GetUltimoErrore().isEmpty() ? u"Eliminazione non riuscita: "_qs + r->GetTabella()
                                                         : r->GetUltimoErrore();
    }
    lista.SetUltimoErrore(primoErrore);
    return esito;
}

// The rows of a child list of the owner deleted one by one (see EliminaRighe): true when
// the list loaded and every row went, also for none; otherwise false at the first failure,
// with its reason as the owner's last error.
template<class L> [[nodiscard]] bool EliminaFigli(core::TMyRecord &proprietario, L &lista)
{
    if (!lista.GetUltimoErrore().isEmpty()) {
        proprietario.SetUltimoErrore(lista.GetUltimoErrore());
        return false;
    }
    for (int i = 0; i < lista.Conta(); ++i) {
        auto *r = lista.Elemento(i);
        r->SetStato(core::tstrDelete);
        if (!r->Cancella()) {
            proprietario.SetUltimoErrore(r->GetUltimoErrore());
            return false;
        }
    }
    return true;
}

// The whole save of a child list (the company window's save of its services, prices,
// ...): in one unit of work on `db`, `elimina(errore)` removes the old rows (false, with
// the reason in `errore`, only when it fails), then every record of `nuovi` is inserted
// as a new row. Any failure undoes both, so the old rows stay, leaves the records new (to
// be saved again) and is false with its reason in `errore`.
template<class R, class Elimina>
[[nodiscard]] bool SostituisciRighe(core::Database *db, Elimina elimina, const std::vector<R *> &nuovi, QString &errore)
{
    errore.clear();
    core::UnitOfWork lavoro(db);
    auto fallita = [&](const QString &motivo) {
        lavoro.Rollback();
        for (R *r : nuovi)
            r->SetStato(core::tstrInsert);
        errore = motivo;
        return false;
    };
    if (!elimina(errore))
        return fallita(errore);
    for (R *r : nuovi) {
        r->SetStato(core::tstrInsert);
        if (!core::SalvaRecord(r, false, false))
            return fallita(r->GetUltimoErrore());
    }
    if (!lavoro.Commit())
        return fallita(lavoro.Errore());
    return true;
}

// The company window's save of a child list whose rows keep no journal and no logic of
// their own (services, inspections): in one unit of work on the list's database the
// company's stored rows of `tabella` go in one statement and every row of the list is
// inserted for the company (see SostituisciRighe). Refused without a company, with
// `senzaAzienda` as the list's last error; any other failure leaves the stored rows as
// they were and is false with its reason as the list's last error.
// The stored rows replaced are those `soloRighe` keeps when given (the rows the user sees).
template<class L>
[[nodiscard]] bool SalvaRigheAzienda(L &lista, const QString &tabella, int codiceAzienda, const QString &senzaAzienda,
                                     const core::ComandoSql &soloRighe = {})
{
    lista.SetUltimoErrore({});
    if (codiceAzienda == 0) {
        lista.SetUltimoErrore(senzaAzienda);
        return false;
    }
    using R = std::remove_pointer_t<decltype(lista.Elemento(0))>;
    std::vector<R *> righe;
    righe.reserve(size_t(lista.Conta()));
    for (int i = 0; i < lista.Conta(); ++i) {
        lista.Elemento(i)->SetCOD_AZI(codiceAzienda);
        righe.push_back(lista.Elemento(i));
    }
    core::Database *db = lista.GetDatabase();
    QString errore;
    const bool ok = SostituisciRighe(
        db,
        [&](QString &motivo) {
            try {
                core::ComandoSql elimina(u"DELETE FROM "_qs + tabella + u" WHERE COD_AZI = "_qs);
                elimina.Parametro(codiceAzienda);
                if (!soloRighe.isEmpty())
                    elimina.Testo(u" AND "_qs).Accoda(soloRighe);
                (void)db->Esegui(elimina);
                return true;
            } catch (const core::fb::Error &e) {
                motivo = e.messaggio();
                return false;
            }
        },
        righe, errore);
    lista.SetUltimoErrore(errore);
    return ok;
}

// Deletes in one statement the rows of a child table that match the condition (rows with
// no journal and no record logic of their own): true when the statement ran, also when it
// found none; otherwise false with the database's message as the owner's last error.
[[nodiscard]] bool EliminaRigheTabella(core::TMyRecord &proprietario, const QString &tabella,
                                       const core::ComandoSql &condizione);

// The last step of a cascade delete run in `lavoro`: the record's own row with its
// journal, then the commit; false, with the reason as the record's last error, when
// either fails (the unit of work then undoes the cascade).
[[nodiscard]] bool ConcludiCancellazione(core::TMyRecord &record, core::UnitOfWork &lavoro);

// Whether inserts and updates of companies and departments stamp LAST_MODIFIED and
// LAST_MODIFIED_HOUR: on the portable copy (practice setting OFFLINE) and where the
// installation switch asks for it. Nothing, logged, with a message naming the table in
// `errore`, when the setting cannot be read; inside a unit of work the failed read alone
// does not fail it.
[[nodiscard]] std::optional<bool> TimbroModificheAttivo(core::Database *db, QString &errore);

// The change stamp of a write: the day and the time to the millisecond.
struct TimbroModifiche {
    QDate data;
    QString ora;
};
// The stamp the insert or update of the record carries now; none in the other states and
// where stamps are not kept. Called while a write fills its values: when the setting
// cannot be read it throws fb::Error with TimbroModificheAttivo's message, which fails
// the write (no change is left unstamped).
std::optional<TimbroModifiche> TimbroDiScrittura(const core::TMyRecord &record);

// LAST_MODIFIED plus, when LAST_MODIFIED_HOUR has more than 7 characters, the time of
// its first 8 ("HH:NN:SS"); null when there is no date.
QDateTime MomentoModifica(const QDate &data, const QString &ora);
// The newest row of EXPORT (DAT_EXP, then ORA_EXP); null when there is none or it does
// not read as a date and time. Nothing, logged, with a message naming EXPORT in `errore`,
// when the table cannot be read: an export that writes only changes must then stop.
[[nodiscard]] std::optional<QDateTime> CaricaUltimaEsportazione(core::Database *db, QString &errore);
// True when the change stamp is later than the last export (any stamp counts when
// nothing was ever exported, or when EXPORT cannot be read; no stamp never does).
bool ModificatoDopoUltimaEsportazione(const QDate &data, const QString &ora, core::Database *db);
// The same against the moment of the last export read before (null: none), for writers
// of many records that read EXPORT once.
bool ModificatoDopoEsportazione(const QDate &data, const QString &ora, const QDateTime &ultimaEsportazione);

} // namespace vorkan::records
