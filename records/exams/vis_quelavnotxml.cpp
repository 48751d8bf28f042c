// The XML of the night-work questionnaire: the children of "visQueLavNot".
#include "records/exams/vis_quelavnot.h"

#include <pugixml.hpp>

namespace vorkan::records {

// A pugi::xml_node is a handle, so the copy taken by value still writes into the caller's
// document.
void TR_Vis_QueLavNot::ScriviXML(pugi::xml_node nodo) const { ScriviXmlQuestionario(nodo, *this, Colonne()); }

std::unique_ptr<TR_Vis_QueLavNot> TR_Vis_QueLavNot::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                             int codiceVisita, core::Database *db, QString &errore)
{
    LetturaXmlQuestionario lettura;
    lettura.modulo = "visQueLavNot";
    // The integer reading stays at its default, unlike the smoking matrix. The pointer is empty on
    // failure and must be tested.
    return LeggiXmlQuestionario(nodo, codiceAzienda, codiceVisita, db, Colonne(), lettura, errore);
}

} // namespace vorkan::records
