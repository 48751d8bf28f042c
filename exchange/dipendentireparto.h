#pragma once

#include "records/company/reparto.h"

namespace vorkan::exchange {

// Gives the company records' department writer the employees it nests: those of the
// department and company, each written with his history, risks, programme, vaccinations
// and visits, without attached files. The program installs it at start.
class ScritturaDipendentiRepartoRecord final : public records::ScritturaDipendentiReparto
{
public:
    std::optional<std::vector<records::DipendenteReparto>> Elenca(int codiceReparto, int codiceAzienda,
                                                                 core::Database *db, QString &errore,
                                                                 const core::VisibilitaVisite &visibilita) override;
};

} // namespace vorkan::exchange
