#pragma once

namespace pugi {
class xml_node;
}

// The alignment of a department's employees and their visits with those of an employee
// exchange document: matched ones take the document's changes, the others are added.
namespace vorkan::exchange {

class ContestoAllineamento;

// Aligns every "dipendente" child of the element, inside the caller's unit of work. An
// employee matches a stored one of the company by fiscal code, else by exact name and
// birth date; a likeness of names (65 or more, neither side with a fiscal code, same birth
// date, active employees) is never merged: the incoming employee is added as new and
// listed among the conflicts. New employees go to the department given. Visits match by
// date and exam type; stored visits change only while changes are tracked. A record
// changed on both sides since the last export is a conflict and is left as stored.
// Integrative-exam links of new visits are pointed at their new keys at the end of each
// employee; attached files wait in the context for the company's commit.
// Links the visit to an integrative-exam visit inside the unit of work, a link already
// stored replaced; false, logged, when it cannot be written.
bool CollegaAccertamentoIntegrativo(ContestoAllineamento &c, int codiceAzienda, int codiceVisita, int accertamento);

void ControllaDipendentiXml(ContestoAllineamento &c, const pugi::xml_node &dipendenti, int codiceAzienda,
                            int codiceReparto);

} // namespace vorkan::exchange
