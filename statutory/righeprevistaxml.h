#pragma once

#include "statutory/comunicazioniinail.h"

#include <QString>

// The rows of the Allegato 3B preview grid: for each row its fixed caption and the
// element of the communication's first production unit that its value cell reads and
// writes. Loading the grid and saving it back go by this one table.
namespace vorkan::statutory {

// Row 0 (the grid's fixed row) to 203; the disease rows follow.
inline constexpr int kRighePrevistaXML = 204;

// The fixed caption; empty for the hidden rows 18 and 19 and outside 0 to 203.
QString DidascaliaRigaPrevistaXML(int riga);
// Rows 6 to 203 but 18 and 19: editable, and written back on save.
bool RigaPrevistaXMLModificabile(int riga);
// Rows 18 and 19 show nothing and are never written.
inline bool RigaPrevistaXMLNascosta(int riga) { return riga == 18 || riga == 19; }

// The text of the row's element in the unit; empty for the hidden rows. A missing
// element is created empty. Throws inail::ErroreXml when it holds more than a text.
QString LeggiRigaPrevistaXML(const inail::TXMLUnitaProduttiva &unita, int riga);
// Sets the text of an editable row's element (created when missing); other rows are left alone.
void ScriviRigaPrevistaXML(const inail::TXMLUnitaProduttiva &unita, int riga, const QString &testo);

// The disease rows after row 203, one per malattia in document order.
QString DidascaliaMalattiaPrevistaXML(const inail::TXMLMalattia &malattia);
QString ValoreMalattiaPrevistaXML(const inail::TXMLMalattia &malattia);
inline const QString kRigaMalattiePrevistaXML = QStringLiteral("Malattie professionali");

} // namespace vorkan::statutory
