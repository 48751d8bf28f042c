#pragma once

// How the visit reads its one-row members and its child lists, shared by the accessors
// and the copy of a visit (which must tell a row that cannot be read from no row).

#include "records/employee_visit/moduliesame.h"
#include "records/employee_visit/registro.h"
#include "records/employee_visit/visita.h"

#include <memory>

namespace vorkan::records::membri {

// The filter of the visit's rows: its code and company.
core::TFiltroVisita FiltroVisita(const TR_Visita &visita);

// Gives `record` the member R the accessors hand out: when `previsto` and `carica(list,
// filter)` finds the visit's one row, a copy of it (state 1) whose keys name that row;
// otherwise an empty record in the visit's state. False when the row could not be read
// (logged under `cosa`, the reason as the visit's last error); `record` is then the empty one.
// The member handed out for the visit's one row read (a copy, state 1, whose keys name that
// row), or for none (nullptr: an empty record in the visit's state).
template<class R> std::unique_ptr<R> CopiaMembro(const TR_Visita &visita, const R *letto)
{
    core::Database *db = visita.GetDatabase();
    if (!letto)
        return std::make_unique<R>(visita.GetStato(), db);
    // Built as a stored row, so as not to read the presets of a new one its columns replace.
    auto record = std::make_unique<R>(core::tstrUpdate, db);
    record->CreaCopia(*letto);
    record->SetStato(core::tstrInsert);
    for (const core::TMyRecord::Campo &chiave : letto->GetChiavi())
        record->ImpostaChiave(chiave.nome, chiave.valore);
    return record;
}

template<class R, class L, class Carica>
bool Membro(TR_Visita &visita, bool previsto, const char *cosa, Carica carica, std::unique_ptr<R> &record)
{
    core::Database *db = visita.GetDatabase();
    record = std::make_unique<R>(visita.GetStato(), db);
    if (!previsto)
        return true;
    L lista(db);
    if (!carica(lista, FiltroVisita(visita)))
        return !LetturaFallita(lista, cosa, visita);
    record = CopiaMembro<R>(visita, lista.GetCorrente());
    return true;
}

// The same for a registered module, through its operations.
bool Modulo(TR_Visita &visita, bool previsto, const OperazioniModuloEsame &op,
            std::unique_ptr<core::TMyRecord> &record);

// Reloads a child list by the visit's code and company when `previsto` (else leaves it as
// it is), making it on the first call. False when it could not be read (logged under
// `cosa`, the reason as the list's and the visit's last error); the list is then empty.
template<class L, class Carica>
bool Lista(std::unique_ptr<L> &lista, TR_Visita &visita, bool previsto, const char *cosa, Carica carica)
{
    if (!lista)
        lista = std::make_unique<L>(visita.GetDatabase());
    if (!previsto || carica(*lista, FiltroVisita(visita)))
        return true;
    return !LetturaFallita(*lista, cosa, visita);
}

} // namespace vorkan::records::membri
