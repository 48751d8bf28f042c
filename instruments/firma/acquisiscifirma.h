#pragma once

// The employee's signature for the prints: through the signature pad window, written as a
// PNG under a name of its own in the user's private temporary folder.

#include "core/documents/firmadipendente.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace vorkan::core {
class Database;
}

namespace vorkan::instruments {

// The log lines of a capture that ended with codice (not 0).
QStringList RigheEsitoFirma(int codice);

// The employee (name and ddmmyyyy birth date) signs "Firma per certificato di idoneità";
// the capture's steps go to log. The signature scaled into 200 x 150 pixels on white, in
// the private temporary folder; a cancel gives no path, a file that cannot be written its
// reason (core::FirmaAcquisita).
core::FirmaAcquisita AcquisisciFirma(QWidget *proprietario, QStringList &log, qint64 codiceDipendente,
                                     core::Database *db);
// The pad's capture, cropped to the strokes plus 5 pixels, white made transparent; as
// AcquisisciFirma, and no file unless it has a path.
core::FirmaAcquisita AcquisisciFirmaWacom();

// The two captures as the prints reach them.
class AcquisizioneFirmaPad final : public core::AcquisizioneFirma
{
public:
    core::FirmaAcquisita AcquisisciFirma(QStringList &log, qint64 codiceDipendente, core::Database *db) override;
    core::FirmaAcquisita AcquisisciFirmaWacom() override;
};

} // namespace vorkan::instruments
