// The XML of the upper-limb record: the children of "visArtiSuperiori".
#include "records/exams/vis_arti_superiori.h"

#include <pugixml.hpp>

namespace vorkan::records {

void TR_Vis_Arti_Superiori::ScriviXML(pugi::xml_node nodo) const { ScriviXmlQuestionario(nodo, *this, Colonne()); }

std::unique_ptr<TR_Vis_Arti_Superiori> TR_Vis_Arti_Superiori::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                                       int codiceVisita, core::Database *db,
                                                                       QString &errore)
{
    // The years and the days are SMALLINT columns.
    LetturaXmlQuestionario lettura;
    lettura.modulo = "visArtiSuperiori";
    return LeggiXmlQuestionario(nodo, codiceAzienda, codiceVisita, db, Colonne(), lettura, errore);
}

} // namespace vorkan::records
