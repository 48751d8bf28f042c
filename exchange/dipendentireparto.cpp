/*
 * Lists a department's employees and gives each one a function that writes him into an XML node
 * later. The records stay in one loaded list, shared by those functions, so nothing is read twice
 * and the list goes away with the last of them.
 */
#include "exchange/dipendentireparto.h"

#include "records/employee_visit/dipendente.h"

#include <pugixml.hpp>

#include <memory>

namespace vorkan::exchange {

std::optional<std::vector<records::DipendenteReparto>> ScritturaDipendentiRepartoRecord::Elenca(
    int codiceReparto, int codiceAzienda, core::Database *db, QString &errore, const core::VisibilitaVisite &visibilita)
{
    core::TFiltroDipendente filtro;
    filtro.SetCOD_REP(codiceReparto);
    filtro.SetCOD_AZI(codiceAzienda);
    // The writers keep the list alive for as long as they are held.
    auto lista = std::make_shared<records::TRL_Dipendente>(db);
    std::vector<records::DipendenteReparto> elenco;
    if (!lista->Carica(filtro, QString(), false)) {
        // A load that gives false without an error text means an empty department, so the result
        // is an empty list; nullopt is kept for a real failure, with its reason in errore.
        if (lista->GetUltimoErrore().isEmpty())
            return elenco;
        errore = lista->GetUltimoErrore();
        return std::nullopt;
    }
    for (int i = 0; i < lista->Conta(); ++i) {
        records::TR_Dipendente *d = lista->Elemento(i);
        elenco.push_back({d->GetCOD_DIP(), d->GetLAST_MODIFIED(), d->GetLAST_MODIFIED_HOUR(),
                          [lista, d, visibilita](pugi::xml_node nodo, QStringList &errori, QStringList *log) {
                              d->ScriviXML(nodo, true, true, false, errori, log, nullptr, visibilita);
                          }});
    }
    return elenco;
}

} // namespace vorkan::exchange
