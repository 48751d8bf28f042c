#pragma once

#include <QString>

namespace vorkan::core {

// Global state of the run that the record layer reads. The shell sets both at start-up.

// On when the installation settings file marks this installation as a slave.
inline bool ModalitaSlave = false;
// NOM_UTE of the logged-in user.
inline QString UtenteCorrente;

// Which date the printed documents carry as their date of issue, chosen in the
// quick-print chooser.
enum class TSceltaDataStampa : int {
    DataOdierna = 0,      // "Data Odierna": today
    DataVisitaMedica = 1, // "Data Visita Medica": the visit's date
    DataVuota = 2,        // "Data Vuota": none, written by hand
};
inline TSceltaDataStampa SceltaDataStampa = TSceltaDataStampa::DataOdierna;

} // namespace vorkan::core
