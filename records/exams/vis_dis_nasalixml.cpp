// The XML of the nasal-disorders questionnaire: the children of "visDisNas".
#include "records/exams/vis_dis_nasali.h"

#include <pugixml.hpp>

namespace vorkan::records {

void TR_Vis_Dis_Nasali::ScriviXML(pugi::xml_node nodo) const { ScriviXmlQuestionario(nodo, *this, Colonne()); }

std::unique_ptr<TR_Vis_Dis_Nasali> TR_Vis_Dis_Nasali::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                               int codiceVisita, core::Database *db, QString &errore)
{
    // The years are INTEGER columns, read leniently.
    LetturaXmlQuestionario lettura;
    lettura.modulo = "visDisNas";
    lettura.bitInteri = 32;
    return LeggiXmlQuestionario(nodo, codiceAzienda, codiceVisita, db, Colonne(), lettura, errore);
}

} // namespace vorkan::records
