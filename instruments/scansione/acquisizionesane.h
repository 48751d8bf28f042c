#pragma once

// One scan over SANE: the device opened by its name, the practice's resolutions set, the
// images read. SANE takes the place of the original platform's TWAIN sources.

#include <QImage>
#include <QList>
#include <QString>

namespace vorkan::instruments {

struct EsitoAcquisizione {
    bool ok = false;
    QString errore;       // Italian, naming the device
    QList<QImage> pagine; // in the order delivered: one, or every sheet of a feeder
};

// Scans on the device SANE lists under nome (letter case ignored). dpiX and dpiY set
// "x-resolution" and "y-resolution", or "resolution" from dpiX where the device has only
// that one; 0 keeps the device's own. A name SANE does not list scans nothing.
EsitoAcquisizione AcquisisciSane(const QString &nome, int dpiX, int dpiY);

} // namespace vorkan::instruments
