#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The reading of a bulk import's spreadsheet, shared by the imports of companies and of
// employees.
namespace vorkan::exchange {

// The used part of the first sheet, every cell as text (an .xls goes through LibreOffice).
// With colonneMinime, a header row shorter than that is not the expected layout. False,
// with "Il file <name> non è un foglio nel formato atteso: " and the reason in `errore`,
// when the sheet cannot be read or is not the layout.
[[nodiscard]] bool LeggiFoglioImportazione(const QString &file, QList<QStringList> &righe, QString &errore,
                                           int colonneMinime = 0);

} // namespace vorkan::exchange
