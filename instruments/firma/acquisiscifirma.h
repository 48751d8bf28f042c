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
// the capture's steps go to log. The signature scaled into 200 x 150 pixels on white; its
// path, empty when it was cancelled or could not be written.
QString AcquisisciFirma(QWidget *proprietario, QStringList &log, qint64 codiceDipendente, core::Database *db);
// The pad's capture, cropped to the strokes plus 5 pixels, white made transparent: true
// with its path, or false with an empty path and no file.
bool AcquisisciFirmaWacom(QString &percorso);

// The two captures as the prints reach them.
class AcquisizioneFirmaPad final : public core::AcquisizioneFirma
{
public:
    QString AcquisisciFirma(QStringList &log, qint64 codiceDipendente, core::Database *db) override;
    bool AcquisisciFirmaWacom(QString &percorso) override;
};

} // namespace vorkan::instruments
