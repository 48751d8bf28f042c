#pragma once

#include <QString>

namespace vorkan::core {
class Database;
}

// The employee exchange document: the employees of one department with their history,
// risks, programme, vaccinations and visits, root "dipendenti".
namespace vorkan::exchange {

// The program's temporary folder, the department's name cleaned for a file name, and
// "_dipendenti.xml".
QString NomeFileEsportazioneDipendenti(int codiceAzienda, int codiceReparto, core::Database *db = nullptr);

// Writes the department's active employees, in name order, into NomeFileEsportazioneDipendenti
// (an older file replaced), UTF-8 with its declaration. An employee that fails is listed and
// the others are written; with mostraMessaggio the end message tells either. A progress
// display opened by the caller shows the employees written; none is opened here. True when
// there was no error. nullptr is the data module's database.
bool EsportaDipendentiXml(int codiceAzienda, int codiceReparto, bool mostraMessaggio, core::Database *db = nullptr);

} // namespace vorkan::exchange
