#pragma once

#include <QDate>
#include <QString>

namespace vorkan::core {
class Database;
}

// The checks the main window makes once, soon after it first shows its company list.
namespace vorkan::main {

// The integrative exams due by oggi and not done, of active employees of active companies;
// exams without a due date do not count.
// Each count is the user's, as its list gives it (services::CaricaRegolaUtente).
int ContaEsamiIntegrativiScaduti(const QDate &oggi, const QString &utente, core::Database *db = nullptr);
// The visits and exams still open.
int ContaEsamiAperti(const QString &utente, core::Database *db = nullptr);
// Whether the folder holds more files than the limit (the archive filters apply).
bool TroppiFileTemporanei(const QString &cartella, int limite = 100);
// Copies into the templates backup folder, made when missing, the templates it lacks.
void CopiaPrototipiMancanti();

} // namespace vorkan::main
