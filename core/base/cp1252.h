#pragma once

#include <QByteArray>
#include <QString>

namespace vorkan::core {

// Code page 1252, the 8-bit code page of the older practice databases.
QString DecodificaCp1252(const QByteArray &dati);
QString DecodificaCp1252(const char *dati, qsizetype lunghezza);
// Characters outside the code page become '?'.
QByteArray CodificaCp1252(const QString &testo);

} // namespace vorkan::core
