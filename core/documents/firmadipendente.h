#pragma once

#include <QString>
#include <QStringList>

// How the template prints, which need no window, capture the employee's signature. The
// signature pad window installs its implementation at start; tests install a recorder.
namespace vorkan::core {

class Database;

class AcquisizioneFirma
{
public:
    virtual ~AcquisizioneFirma() = default;
    // The signature control: the employee (name and birth date) signs for the fitness
    // certificate; its steps are added to log. The PNG's path, empty for no signature.
    virtual QString AcquisisciFirma(QStringList &log, qint64 codiceDipendente, Database *db) = 0;
    // The signature pad: true with the PNG's path when a signature was saved, otherwise
    // false with an empty path.
    virtual bool AcquisisciFirmaWacom(QString &percorso) = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraAcquisizioneFirma(AcquisizioneFirma *implementazione);
// The installed implementation, or nullptr when none is: the prints then say the
// function is not available and go on without the signature.
AcquisizioneFirma *GetAcquisizioneFirma();

} // namespace vorkan::core
