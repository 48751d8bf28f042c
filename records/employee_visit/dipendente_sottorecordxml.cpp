#include "records/company/scritturaxml.h"
#include "records/employee_visit/colonnexml.h"
#include "records/employee_visit/dipendente_sottorecord.h"

#include <pugixml.hpp>

namespace vorkan::records {

void TR_Dip_Ris::ScriviXML(pugi::xml_node nodo) { ScriviEsposizioneXML(nodo); }

void TR_Dip_Prg_Srv_San::ScriviXML(pugi::xml_node nodo)
{
    // The visit kind as the number held, not the letter stored.
    FiglioXML(nodo, "esame", GetEsame()->GetDESCRIZ());
    FiglioXML(nodo, "scadenza", GetScadenza()->GetDESCRIZ());
    FiglioXML(nodo, "TipoVM", m_TIP_VIM);
}

void TR_Dip_Vaccinazioni::ScriviXML(pugi::xml_node nodo) const { ScriviColonneXML(nodo, *this); }

} // namespace vorkan::records
