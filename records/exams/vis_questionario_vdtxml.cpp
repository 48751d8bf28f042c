// The XML of the display-screen questionnaire: the children of "visQuestVdt".
#include "records/exams/vis_questionario_vdt.h"

#include <pugixml.hpp>

namespace vorkan::records {

namespace {

// The frequencies are held in one byte; the acuities in 16 bits.
bool Frequenza(const QString &colonna) { return colonna.endsWith(u"_V"_qs); }

} // namespace

void TR_Vis_Questionario_VDT::ScriviXML(pugi::xml_node nodo) const { ScriviXmlQuestionario(nodo, *this, ColonneXML()); }

std::unique_ptr<TR_Vis_Questionario_VDT> TR_Vis_Questionario_VDT::LeggiXML(const pugi::xml_node &nodo,
                                                                           int codiceAzienda, int codiceVisita,
                                                                           core::Database *db, QString &errore)
{
    LetturaXmlQuestionario lettura;
    lettura.modulo = "visQuestVdt";
    lettura.colonnaByte = Frequenza;
    return LeggiXmlQuestionario(nodo, codiceAzienda, codiceVisita, db, ColonneXML(), lettura, errore);
}

} // namespace vorkan::records
