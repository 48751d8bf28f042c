/*
 * Hands out the visit's sub-records, reading each through the visit's accessor at the first
 * request and from a kept pointer afterwards. All the getters go through Prendi, which pairs a
 * member pointer with the accessor that fills it. A change made to the visit's set of records
 * after the first request is therefore not picked up here.
 */
#include "documents/composer/membrivisita.h"

#include "records/employee_visit/vis_allergie.h"
#include "records/employee_visit/vis_anam_per.h"
#include "records/employee_visit/vis_anam_testo.h"
#include "records/employee_visit/vis_infortuni.h"
#include "records/employee_visit/vis_normopatologie.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/employee_visit/visita.h"

namespace vorkan::documents {

namespace {

// Calls the accessor while the kept pointer is null, then returns the record by reference, so the
// accessor must give a pointer that is not null. T is deduced from both the member and the
// accessor: pairing a member with another record's accessor does not compile.
template<class T> T &Prendi(T *&membro, T *(records::TR_Visita::*accessore)(), records::TR_Visita &visita)
{
    if (!membro)
        membro = (visita.*accessore)();
    return *membro;
}

} // namespace

using records::TR_Visita;

records::TR_Vis_Anam_Per &MembriVisita::AnamPer() { return Prendi(m_anamPer, &TR_Visita::GetAnamPer, m_visita); }
records::TR_Vis_Anam_Fam &MembriVisita::AnamFam() { return Prendi(m_anamFam, &TR_Visita::GetAnamFam, m_visita); }
records::TR_Vis_Anam_Pat &MembriVisita::AnamPat() { return Prendi(m_anamPat, &TR_Visita::GetAnamPat, m_visita); }
records::TR_Vis_Invalidita &MembriVisita::Invalidita()
{
    return Prendi(m_invalidita, &TR_Visita::GetInvalidita, m_visita);
}
records::TR_Vis_Normopatologia &MembriVisita::Normopatologia()
{
    return Prendi(m_normopatologia, &TR_Visita::GetNormopatologia, m_visita);
}
records::TRL_Vis_Vaccinazione &MembriVisita::Vaccinazioni()
{
    return Prendi(m_vaccinazioni, &TR_Visita::GetVaccinazioni, m_visita);
}
records::TRL_Vis_Allergie &MembriVisita::Allergie() { return Prendi(m_allergie, &TR_Visita::GetAllergie, m_visita); }
records::TRL_Vis_Infortunio &MembriVisita::Infortuni()
{
    return Prendi(m_infortuni, &TR_Visita::GetInfortuni, m_visita);
}
records::TRL_Vis_Mal_Pro &MembriVisita::MalattieProfessionali()
{
    return Prendi(m_malattie, &TR_Visita::GetMalattieProfessionali, m_visita);
}
records::TRL_Vis_Sostanza_Stupefacente &MembriVisita::SostanzeStupefacenti()
{
    return Prendi(m_sostanze, &TR_Visita::GetSostanzeStupefacenti, m_visita);
}

} // namespace vorkan::documents
