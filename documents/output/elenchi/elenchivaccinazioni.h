#pragma once

#include "core/base/esito.h"
#include "core/base/impostazionielencovaccinazioni.h"

#include <QDate>
#include <QStringList>

#include <vector>

namespace vorkan::core {
class Database;
}

// The company's vaccination lists, written into their spreadsheet templates and opened.
namespace vorkan::documents {

// An employee of the tetanus list: his tetanus dates ("'dd/MM/yyyy") at his latest medical
// visit, in list order, and their latest expiry (none when no date has one).
struct RigaAntitetanica {
    QString nome;
    QStringList date;
    QDate scadenza;
};
// The rows of the company's employees by name that the settings list; fails only when the
// employees cannot be read.
[[nodiscard]] core::Esito RigheElencoAntitetanica(int codiceAzienda,
                                                  const core::TImpostazioniElencoVaccinazioni &impostazioni,
                                                  std::vector<RigaAntitetanica> &righe, core::Database *db = nullptr);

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
