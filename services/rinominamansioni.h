#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace vorkan::core {
class Database;
}

namespace vorkan::services {

// The clean-up of a job role entered twice: the chosen one takes its description in upper
// case, every other job role of the same description (in any letter case) takes it with
// " Z-" and its five-digit code, and is deleted when nothing uses it. Each row is done in
// a unit of work of its own. Gives the lines of the log, and the chosen entry's
// description as it was read (empty when it is not found: nothing is done).
struct EsitoRinominaMansioni {
    bool trovata = false;
    QString descrizione;
    QStringList log;
};
EsitoRinominaMansioni RinominaMansioniDuplicate(int codice, core::Database *db = nullptr);

// The log's file on the desktop: "<description> del DD MM YYYY.log", the name cleaned of
// what a file name cannot hold; empty when it would lead out of the folder.
QString PercorsoLogRinomina(const QString &cartella, const QString &descrizione, const QDate &giorno);

} // namespace vorkan::services
