#pragma once

#include <QString>

namespace vorkan::records {
class TR_Vis_Anam_Fam;
class TR_Vis_Anam_Pat;
class TR_Vis_Anam_Per;
class TR_Vis_Invalidita;
class TR_Vis_Normopatologia;
class TR_Visita;
class TRL_Vis_Allergie;
class TRL_Vis_Infortunio;
class TRL_Vis_Mal_Pro;
class TRL_Vis_Sostanza_Stupefacente;
class TRL_Vis_Vaccinazione;
} // namespace vorkan::records

namespace vorkan::documents {

// The visit's one-row members and child lists that the medical record's sections read,
// each asked of the visit at first need and then kept: the visit's accessors read again
// on every call, and one composition reads each of them once. The records stay the
// visit's; this object must not outlive it.
class MembriVisita
{
public:
    explicit MembriVisita(records::TR_Visita &visita)
        : m_visita(visita)
    { }
    MembriVisita(const MembriVisita &) = delete;
    MembriVisita &operator=(const MembriVisita &) = delete;

    records::TR_Visita &Visita() const { return m_visita; }

    records::TR_Vis_Anam_Per &AnamPer();
    records::TR_Vis_Anam_Fam &AnamFam();
    records::TR_Vis_Anam_Pat &AnamPat();
    records::TR_Vis_Invalidita &Invalidita();
    records::TR_Vis_Normopatologia &Normopatologia();
    records::TRL_Vis_Vaccinazione &Vaccinazioni();
    records::TRL_Vis_Allergie &Allergie();
    records::TRL_Vis_Infortunio &Infortuni();
    records::TRL_Vis_Mal_Pro &MalattieProfessionali();
    records::TRL_Vis_Sostanza_Stupefacente &SostanzeStupefacenti();

private:
    records::TR_Visita &m_visita;
    records::TR_Vis_Anam_Per *m_anamPer = nullptr;
    records::TR_Vis_Anam_Fam *m_anamFam = nullptr;
    records::TR_Vis_Anam_Pat *m_anamPat = nullptr;
    records::TR_Vis_Invalidita *m_invalidita = nullptr;
    records::TR_Vis_Normopatologia *m_normopatologia = nullptr;
    records::TRL_Vis_Vaccinazione *m_vaccinazioni = nullptr;
    records::TRL_Vis_Allergie *m_allergie = nullptr;
    records::TRL_Vis_Infortunio *m_infortuni = nullptr;
    records::TRL_Vis_Mal_Pro *m_malattie = nullptr;
    records::TRL_Vis_Sostanza_Stupefacente *m_sostanze = nullptr;
};

} // namespace vorkan::documents
