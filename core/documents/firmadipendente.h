#pragma once

#include <QString>
#include <QStringList>

// How the template prints, which need no window, capture the employee's signature. The
// signature pad window installs its implementation at start; tests install a recorder.
namespace vorkan::core {

class Database;

// What a print that cannot have the employee's signature says before it stops.
inline const QString MessaggioFirmaNonSalvata =
    QStringLiteral("Impossibile salvare la firma del dipendente: il documento non viene prodotto.");

// A capture's outcome: the PNG's path when the employee signed; neither path nor error when
// the capture was cancelled; the reason when the signature could not be written.
struct FirmaAcquisita {
    QString percorso;
    QString errore;
    bool Fallita() const { return !errore.isEmpty(); }
};

class AcquisizioneFirma
{
public:
    virtual ~AcquisizioneFirma() = default;
    // The signature control: the employee (name and birth date) signs for the fitness
    // certificate; its steps are added to log.
    virtual FirmaAcquisita AcquisisciFirma(QStringList &log, qint64 codiceDipendente, Database *db) = 0;
    // The signature pad.
    virtual FirmaAcquisita AcquisisciFirmaWacom() = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraAcquisizioneFirma(AcquisizioneFirma *implementazione);
// The installed implementation, or nullptr when none is: the prints then say the
// function is not available and go on without the signature.
AcquisizioneFirma *GetAcquisizioneFirma();

} // namespace vorkan::core
