#pragma once

#include "forms/visit/salvataggiovisita.h"

namespace vorkan::forms {

// The save of the visit window on its database: the window copied into the visit and its
// records (TF_Visita::SalvaDatiDaVideo), then everything written in one unit of work
// (services::SalvaVisitaConListe), then, for a medical visit, the fitness notes read back
// and a warning when they came back different from the memo.
class SalvataggioVisitaArchivio : public SalvataggioVisita
{
public:
    core::Esito SalvaVisita(TF_Visita &finestra) override;
};

} // namespace vorkan::forms
