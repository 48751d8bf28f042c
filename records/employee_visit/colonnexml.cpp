/*
 * Writes one stored value as a child element, its form chosen by the column's declared type and
 * not by the value.
 */
#include "records/employee_visit/colonnexml.h"

#include "records/company/scritturaxml.h"

#include <pugixml.hpp>

namespace vorkan::records {

using namespace core;

void FiglioColonnaXML(pugi::xml_node &nodo, const DefinizioneColonna &colonna, const Valore &valore)
{
    switch (colonna.tipo) {
    case TipoColonna::Intero:
        FiglioXML(nodo, colonna.xml, valore.toInt64());
        break;
    case TipoColonna::Flag:
        FiglioFlagXML(nodo, colonna.xml, valore.toFlag());
        break;
    case TipoColonna::Data:
        FiglioDataXML(nodo, colonna.xml, valore.toDate());
        break;
    case TipoColonna::Reale:
        FiglioXML(nodo, colonna.xml, DecimaleXML(valore.toDouble()));
        break;
    // A column type without a case of its own lands here, so a newly added type is written as text
    // until it gets one.
    default:
        // Texts, memos and codes: the text the row stores.
        FiglioXML(nodo, colonna.xml, valore.toString());
        break;
    }
}

} // namespace vorkan::records
