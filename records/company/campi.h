#pragma once

#include "core/codes/tabelle.h"
#include "core/db/myrecord.h"

#include <QDate>
#include <QString>

#include <memory>

// Small helpers the company-side records share when they hold and write their columns.
namespace vorkan::records {

// The text cut to at most `larghezza` characters, never inside a surrogate pair.
QString TagliaTesto(const QString &testo, int larghezza);

// The record's database, or nullptr (the data module's) when it cannot be told.
core::Database *DatabaseDi(const core::TMyRecord &record);

// Reads the entry of the code (of the entry's kind) into it: exactly one row, by
// description. Without one (no entry, several, or a failed read) the entry is emptied:
// it never keeps the entry of the code read before.
void RileggiVoce(core::TR_Tabelle &voce, int codice);

// Reloads a code-table lookup by code as RileggiVoce does, creating it on the first call
// in the owner's state and database.
template<class T>
T *CaricaVoce(std::unique_ptr<T> &voce, const core::TMyRecord &proprietario, int codice)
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
// load without the owner's code would give the rows of every owner).
template<class L, class Carica>
L *RicaricaLista(std::unique_ptr<L> &lista, const core::TMyRecord &proprietario, int codice, Carica carica)
{
    if (!lista)
        lista = std::make_unique<L>(DatabaseDi(proprietario));
    if (codice == 0)
        lista->Svuota();
    else
        (void)carica(*lista);
    return lista.get();
}

// Deletes every row a list holds, each by its own Cancella in state 3, in list order;
// the result of the last delete, false for an empty list.
template<class L>
bool EliminaRighe(L &lista)
{
    bool esito = false;
    for (int i = 0; i < lista.Conta(); ++i) {
        auto *r = lista.Elemento(i);
        r->SetStato(core::tstrDelete);
        esito = r->Cancella();
    }
    return esito;
}

// Whether inserts and updates of companies and departments stamp LAST_MODIFIED and
// LAST_MODIFIED_HOUR: on the portable copy (practice setting OFFLINE) and where the
// installation switch asks for it. Safe inside a unit of work: a failed read is no
// failure of the write it belongs to.
bool TimbroModificheAttivo(core::Database *db);

// LAST_MODIFIED plus, when LAST_MODIFIED_HOUR has more than 7 characters, the time of
// its first 8 ("HH:NN:SS"); null when there is no date.
QDateTime MomentoModifica(const QDate &data, const QString &ora);
// The newest row of EXPORT (DAT_EXP, then ORA_EXP); null when there is none or it does
// not read as a date and time.
QDateTime MomentoUltimaEsportazione(core::Database *db);
// True when the change stamp is later than the last export (any stamp counts when
// nothing was ever exported; no stamp never does).
bool ModificatoDopoUltimaEsportazione(const QDate &data, const QString &ora, core::Database *db);

} // namespace vorkan::records
