/*
 * Changes the department of one employee by loading the record, switching it to update state and
 * saving it; a failed load or save comes back as the same message with different details.
 */
#include "services/spostamentidipendenti.h"

#include "records/employee_visit/dipendente.h"

namespace vorkan::services {

core::Esito SpostaDipendenteReparto(int codiceDipendente, int codiceReparto, core::Database *db)
{
    const QString messaggio = u"Impossibile spostare il dipendente."_qs;
    records::TRL_Dipendente lista(db);
    core::TFiltroDipendente filtro;
    filtro.SetCodice(codiceDipendente);
    if (!lista.Carica(filtro, {}, true))
        return core::Esito::fallito(messaggio, lista.GetUltimoErrore());
    // The list owns this record, so it must stay alive until the save and the reading of its error
    // are done.
    records::TR_Dipendente *dipendente = lista.GetCorrente();
    dipendente->SetStato(core::tstrUpdate);
    dipendente->SetCOD_REP(codiceReparto);
    if (!core::SalvaRecord(dipendente, false, false))
        return core::Esito::fallito(messaggio, dipendente->GetUltimoErrore());
    return core::Esito::riuscito();
}

} // namespace vorkan::services
