#pragma once

#include <QDate>
#include <QString>

namespace vorkan::core {

// The file name of a document, without folder and extension, from its kind (1 to 118),
// the visit kind of the catalogue's title, the invoice number and period, the document
// date (null or the zero date for none) and the free name of kind 60. NOM_FIL_DAT and
// NOM_FIL_STA are read from the data module's settings row. oggi is the print date (null
// for today). A kind without a name of its own shows its error and gives the title.
QString GeneraNomeDocumento(int tipo, int tipoVisita, const QString &numero, const QDate &dataDocumento,
                            const QDate &inizioPeriodo, const QDate &finePeriodo, const QString &nome,
                            bool numeroPrima, bool stampatoIl, const QDate &oggi = {});

} // namespace vorkan::core
