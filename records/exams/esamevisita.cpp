#include "records/exams/esamevisita.h"

#include "records/employee_visit/visita.h"

namespace vorkan::records {

TR_Visita *CaricaVisitaEsame(std::unique_ptr<TR_Visita> &visita, int codiceVisita, core::Database *db)
{
    // A code of 0 would select every visit: it is no visit.
    if (codiceVisita != 0) {
        TRL_Visita lista(db);
        core::TFiltroVisita filtro;
        filtro.SetCodice(codiceVisita);
        if (lista.Carica(filtro, {}, false, true)) {
            visita = std::make_unique<TR_Visita>(core::tstrUpdate, db);
            visita->CreaCopia(*lista.GetCorrente());
            for (const auto &chiave : lista.GetCorrente()->GetChiavi())
                visita->ImpostaChiave(chiave.nome, chiave.valore);
            return visita.get();
        }
    }
    visita = std::make_unique<TR_Visita>(core::tstrNessuno, db);
    return visita.get();
}

} // namespace vorkan::records
