#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace vorkan::core {

// The one source of the date and time of day: the system clock, or the moment it was
// fixed at (tests, a print that must show a given day).
QDateTime Adesso();
QDate Oggi();
// The system clock, never fixed: elapsed times, unique file names, audit and log stamps.
QDateTime AdessoDiSistema();
// Fixes the clock at that moment; an invalid moment gives the system clock back.
void ImpostaOrologio(const QDateTime &momento);

// Local time follows the system's zone file, named in TZ when TZ is unset: without it some
// systems read dates in UTC, and the C library looks at the zone file again at every
// local-time conversion (each moment a loaded row holds). Before the application exists.
void FissaFusoOrarioDiSistema();

// The date of issue of a printed document, by the run's print-date choice
// (SceltaDataStampa): today, the visit's date, or none; as dd/mm/yyyy, empty for none.
QString DataEmissioneStampa(const QDate &dataVisita);

} // namespace vorkan::core
