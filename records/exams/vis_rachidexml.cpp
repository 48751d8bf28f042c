// The XML of the spine record: the children of "visRachide".
#include "records/exams/vis_rachide.h"

#include <pugixml.hpp>

namespace vorkan::records {

namespace {

// The numbers of episodes are INTEGER columns; the other numbers SMALLINT.
bool NumeroEpisodi(const QString &colonna) { return colonna.endsWith(u"_N"_qs); }

} // namespace

void TR_Vis_Rachide::ScriviXML(pugi::xml_node nodo) const { ScriviXmlQuestionario(nodo, *this, ColonneXML()); }

std::unique_ptr<TR_Vis_Rachide> TR_Vis_Rachide::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                         int codiceVisita, core::Database *db, QString &errore)
{
    LetturaXmlQuestionario lettura;
    lettura.modulo = "visRachide";
    lettura.colonnaIntera = NumeroEpisodi;
    return LeggiXmlQuestionario(nodo, codiceAzienda, codiceVisita, db, ColonneXML(), lettura, errore);
}

} // namespace vorkan::records
