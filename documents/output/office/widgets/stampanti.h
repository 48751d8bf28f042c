#pragma once

#include <QString>
#include <QStringList>

// The printers of the system as Qt's print support lists them. Choosing one sets the
// printer of this program's jobs only; the system's default is never changed.
namespace vorkan::documents {

// The printers' names, and the system's default one (empty when there is none).
QStringList ElencoStampanti();
QString GetStampantePredefinita();

// The printer chosen for this program's jobs; the system default until one is chosen.
QString GetStampanteCorrente();

// Choose the printer of this program's jobs; false, changing nothing, for a name the
// system does not list. Both take the place of the two ways the default was changed.
bool ImpostaStampantePredefinitaIni(const QString &nome);
bool ImpostaStampantePredefinitaWmi(const QString &nome);
// The system's default printer into nome; nome stays as it was when there is none.
void GetStampantePredefinitaWmi(QString &nome);

} // namespace vorkan::documents
