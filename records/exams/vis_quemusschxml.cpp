// The XML of the musculoskeletal questionnaire: the children of "visQueMusSch".
#include "records/exams/vis_quemussch.h"

#include <pugixml.hpp>

namespace vorkan::records {

// The region SPA, for example, gives spalleFas12Mesi, spalleImpAtti12Mesi and spalleFasUlt7GG;
// conclusioni comes last.
void TR_Vis_QueMusSch::ScriviXML(pugi::xml_node nodo) const { ScriviXmlQuestionario(nodo, *this, Colonne()); }

std::unique_ptr<TR_Vis_QueMusSch> TR_Vis_QueMusSch::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                             int codiceVisita, core::Database *db, QString &errore)
{
    LetturaXmlQuestionario lettura;
    lettura.modulo = "visQueMusSch";
    // The keys come from the arguments, as their columns have no XML name. Company precedes visit;
    // both are int, so a swap would still compile.
    return LeggiXmlQuestionario(nodo, codiceAzienda, codiceVisita, db, Colonne(), lettura, errore);
}

} // namespace vorkan::records
