/*
 * Gathers the distinct agent codes of the visit's rows, then reads those agents in one filtered
 * load and indexes them by code. CondizioneFiltro turns the gathered codes into the condition on
 * COD_SOS.
 */
#include "forms/visit/agenticancerogenivisita.h"

#include "core/filters/termini.h"
#include "forms/visit/registro.h"
#include "records/company/cancerogeni.h"
#include "records/employee_visit/vis_allergie.h"

namespace vorkan::forms {

namespace {

// The agents of a set of codes (the catalogue's filter takes one code).
struct FiltroCodiciAgenti {
    QList<int> codici;
};

core::ComandoSql CondizioneFiltro(const FiltroCodiciAgenti &filtro)
{
    core::ComandoSql c;
    core::termini::AggiungiLista(c, u"COD_SOS"_qs, filtro.codici);
    return c;
}

} // namespace

QHash<int, AgenteCancerogeno> AgentiCancerogeni(const records::TRL_Vis_Cancerogeni &righe, core::Database *db)
{
    FiltroCodiciAgenti filtro;
    // Code 0 names no agent and repeats are dropped: rows with 5, 0, 5, 8 ask for 5 and 8.
    for (int i = 0; i < righe.Conta(); ++i)
        if (const int codice = righe.Elemento(i)->GetCOD_SOS(); codice != 0 && !filtro.codici.contains(codice))
            filtro.codici << codice;
    QHash<int, AgenteCancerogeno> agenti;
    // Without codes there is nothing to look up, so no statement is run.
    if (filtro.codici.isEmpty())
        return agenti;
    records::TRL_Cancerogeni lista(db);
    if (!lista.Carica(filtro, {}, false)) {
        // A false load with an empty error means no agent was found, which isn't logged.
        if (!lista.GetUltimoErrore().isEmpty())
            qCWarning(registroVisita).noquote() << "carcinogens not read:" << lista.GetUltimoErrore();
        return agenti;
    }
    for (int i = 0; i < lista.Conta(); ++i) {
        const records::TR_Cancerogeni *a = lista.Elemento(i);
        agenti.insert(a->GetCOD_SOS(), {a->GetDESCRIZ(), a->GetCAS()});
    }
    return agenti;
}

} // namespace vorkan::forms
