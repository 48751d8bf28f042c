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
using services::reports::kFoglioStileFatturaPredefinito;

// Writes the file into `cartella` and names it in `file`. Refused before anything is
// written, with the reason in `errore`: a field the schema requires that is missing or
// malformed ("Fattura elettronica non generata: <field> mancante o non valido (<value>)"),
// a pension-fund percentage that is no number, and a definitive file of the same name
// that already exists unless `sostituisci` (the user confirmed).
[[nodiscard]] bool CreaFatturaElettronica(const records::TR_Azienda &azienda, const DatiFatturaElettronica &dati,
                                          const QString &cartella, bool sostituisci, QString &file, QString &errore);

// The file name for the transmitter code and number ("IT01234567890_00007.xml").
QString NomeFileFatturaElettronica(const QString &codice, int numero, bool provvisoria);

} // namespace vorkan::billing
