#pragma once

#include "core/base/esito.h"

#include <QString>
#include <QStringList>

namespace vorkan::core {

// Joins the PDFs in list order into destinazione (replaced); true when saved.
bool UnisciPdf(const QStringList &file, const QString &destinazione, QString *errore = nullptr);

} // namespace vorkan::core
