// The XML of the smoking matrix: the children of "visMatriceWest".
#include "records/exams/vis_matricewest.h"

#include <pugixml.hpp>

namespace vorkan::records {

// Names come from Colonne(), the table LeggiXML also reads with, so a renamed element changes both
// directions together.
void TR_Vis_MatriceWest::ScriviXML(pugi::xml_node nodo) const { ScriviXmlQuestionario(nodo, *this, Colonne()); }

std::unique_ptr<TR_Vis_MatriceWest> TR_Vis_MatriceWest::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                                 int codiceVisita, core::Database *db, QString &errore)
{
    LetturaXmlQuestionario lettura;
    lettura.modulo = "visMatriceWest";
    // Asks for the strict reading the header promises: an empty child, "abc" or 70000 refuses the
    // whole record.
    lettura.interiRigorosi = true;
    return LeggiXmlQuestionario(nodo, codiceAzienda, codiceVisita, db, Colonne(), lettura, errore);
}

} // namespace vorkan::records
