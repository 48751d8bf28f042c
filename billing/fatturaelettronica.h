#pragma once

#include "services/reports_data/datifatturaelettronica.h"

#include <QString>

namespace vorkan::records {
class TR_Azienda;
}

// The Italian electronic invoice (FatturaPA 1.2, transmission format FPR12) of a printed
// invoice: the owner sells, the company buys, the lines and amounts are those of the
// printed invoice (the one calculator), written beside the invoice document.
namespace vorkan::billing {

using services::reports::DatiFatturaElettronica;
using services::reports::NomeFileFatturaElettronica;
using services::reports::kFoglioStileFatturaPredefinito;

// Writes the file into `cartella` and names it in `file`; the summaries, contribution
// blocks and totals are those of the lines written. Refused before anything is written,
// with the reason in `errore`: a field the schema requires that is missing or malformed
// ("Fattura elettronica non generata: <field> mancante o non valido (<value>)"), a
// six-character recipient code, a price below zero, lines whose total is not the printed
// invoice's, a pension-fund percentage that is no number, a missing schema or a text the
// schema refuses. A file of the name is replaced: the print chooses a name not taken.
[[nodiscard]] bool CreaFatturaElettronica(const records::TR_Azienda &azienda, const DatiFatturaElettronica &dati,
                                          const QString &cartella, QString &file, QString &errore);

} // namespace vorkan::billing
