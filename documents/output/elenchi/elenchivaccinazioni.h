#pragma once

#include "core/base/impostazionielencovaccinazioni.h"

#include <QStringList>

namespace vorkan::core {
class Database;
}

// The company's vaccination lists, written into their spreadsheet templates and opened.
namespace vorkan::documents {

// "elenco vaccinazioni antitetanica": one row per employee from row 5, his tetanus dates
// in B to K (from the tenth on in K) and the latest expiry in K.
void StampaElencoVaccinazioniAntitetanica(int codiceAzienda, const core::TImpostazioniElencoVaccinazioni &impostazioni,
                                          core::Database *db = nullptr);
// "elenco vaccinazioni": the vaccinations named (any case, by containment), one row per
// employee from row 6, the dates in B to H (from the seventh on in H), with the notes'
// first ten characters in the row below when asked.
void StampaElencoVaccinazioni(int codiceAzienda, const QStringList &vaccinazioni,
                              const core::TImpostazioniElencoVaccinazioni &impostazioni, core::Database *db = nullptr);

} // namespace vorkan::documents
