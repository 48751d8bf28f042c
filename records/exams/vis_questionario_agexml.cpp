// The XML of the emergency-staff questionnaire: the children of "visAGE".
#include "records/exams/vis_questionario_age.h"

#include <pugixml.hpp>

namespace vorkan::records {

// Uses the same Colonne() table that LeggiXML reads with, which keeps the written and the read
// children in step.
void TR_Vis_Questionario_AGE::ScriviXML(pugi::xml_node nodo) const { ScriviXmlQuestionario(nodo, *this, Colonne()); }

std::unique_ptr<TR_Vis_Questionario_AGE> TR_Vis_Questionario_AGE::LeggiXML(const pugi::xml_node &nodo,
                                                                           int codiceAzienda, int codiceVisita,
                                                                           core::Database *db, QString &errore)
{
    // Only the module's name is set, the other settings keep their defaults; the helper's result
    // and `errore` go back to the caller unchanged.
    LetturaXmlQuestionario lettura;
    lettura.modulo = "visAGE";
    return LeggiXmlQuestionario(nodo, codiceAzienda, codiceVisita, db, Colonne(), lettura, errore);
}

} // namespace vorkan::records
