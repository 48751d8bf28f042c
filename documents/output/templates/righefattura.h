#pragma once

#include "documents/composer/datifattura.h"
#include "documents/output/templates/richiestaword.h"

// The invoice template's lines handed to the Word engine, from the items that the
// invoice's bookmark list was made of, so that its table and its amounts agree.
namespace vorkan::documents {

// The exam groups (visits as the quantity), the inspections, the services and one line
// per vaccination with the vaccination's price and VAT rate.
void ImpostaRigheFatturaModello(const DatiFattura &dati, TRichiestaDocWord &richiesta);

} // namespace vorkan::documents
