#pragma once

#include <QByteArray>
#include <QString>

namespace vorkan::billing {

// Whether the text validates against the FatturaPA schema file (libxml2, nothing fetched
// from the network); false with libxml2's first message in `errore`, or with an empty
// `errore` when the schema itself cannot be read.
[[nodiscard]] bool ValidaFatturaPA(const QString &schema, const QByteArray &testo, QString &errore);

} // namespace vorkan::billing
