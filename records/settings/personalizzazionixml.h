#pragma once

// Callers include <pugixml.hpp>: no record header does.
namespace pugi {
class xml_node;
}

namespace vorkan::records {

class TR_Personalizzazioni;
class TRL_Personalizzazioni;

// Appends "personalizzazioni" to the parent with its 107 children in the exchange's
// order. The portal account is never written.
void PersonalizzazioniXml(const TR_Personalizzazioni &personalizzazioni, pugi::xml_node padre);
// Loads the settings row on the list and, when it loads, writes it under the parent;
// settings that do not load write nothing.
void EsportaPersonalizzazioniXml(TRL_Personalizzazioni &lista, pugi::xml_node padre);

} // namespace vorkan::records
