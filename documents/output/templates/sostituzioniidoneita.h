#pragma once

namespace vorkan::core {
class ListaValori;
}
namespace vorkan::records {
class TR_Visita;
}

namespace vorkan::documents {

// The find=replace lines that fit the fitness templates' fixed wording to the visit: the
// next-visit sentence rewritten for a temporary judgement or unfitness, or removed when
// the visit's kind and reason have no next visit; the job-role sentence removed where it
// does not apply (before the bookmarks are filled); the parent's signature and the
// child-labour lines for a minor, a few installations' department wording (after).
// Lines are appended to both lists.
void GetSegnalibriPrimaDopoIdoneita(records::TR_Visita &visita, core::ListaValori &prima, core::ListaValori &dopo);

} // namespace vorkan::documents
