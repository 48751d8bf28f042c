/*
 * Writes a risk's exposure as XML children in a fixed order; ConEsposizione looks up the
 * descriptions beforehand, so this code receives plain values only.
 */
#include "records/company/esposizione.h"
#include "records/company/scritturaxml.h"

#include <pugixml.hpp>

namespace vorkan::records {

void ScriviFigliEsposizioneXML(const pugi::xml_node &nodo, const FigliEsposizione &figli)
{
    FiglioXML(nodo, "descrizione", figli.rischio);
    FiglioXML(nodo, "UMiRis", figli.unitaRischio);
    FiglioXML(nodo, "ValRis", figli.valoreRischio);
    FiglioXML(nodo, "UMiTem", figli.unitaTempo);
    FiglioXML(nodo, "ValTem", figli.valoreTempo);
    FiglioXML(nodo, "NotRis", figli.note);
}

} // namespace vorkan::records
