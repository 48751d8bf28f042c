#pragma once

// The scanned pages as one PDF: a page per image, in order, each as large as its image
// (a point per pixel) and filled by it.

#include <QImage>
#include <QList>
#include <QString>

namespace vorkan::instruments {

// Writes the PDF through a temporary file renamed over percorso once complete, so that an
// old file stays as it was on failure. saltate gets the 1-based numbers of the pages that
// could not be drawn (they are left out). False with errore when nothing was written.
bool SalvaPaginePdf(const QList<QImage> &pagine, const QString &percorso, QList<int> &saltate, QString &errore);

} // namespace vorkan::instruments
