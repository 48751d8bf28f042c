#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace vorkan::core {
class Database;
}

// The clean-up of the employees' names and of their document folders.
namespace vorkan::shell {

// Called with the items done and their total; the caller keeps its window responsive.
using Avanzamento = std::function<void(int fatti, int totale)>;

// The log of a name clean-up run: the temporary folder + "bonifica_dipendenti_e_cartelle_"
// + the time as yyyymmdd_hhnnss + ".log".
QString FileLogBonificaDipendenti(const QDateTime &ora);

// Removes stray blanks from every employee's full name, surname and first name, saves each
// change and moves the employee's folder to the folder of the new name (merged into it when
// that exists already). Appends one line per change to righe. A failed load ends the run
// with its error; a failed save or move leaves that employee as it was and goes on.
[[nodiscard]] bool BonificaNomiDipendenti(QStringList &righe, const Avanzamento &avanzamento, QString &errore,
                                          core::Database *db = nullptr);

// A folder below the company folders that belongs to no employee.
struct CartellaOrfana {
    QString azienda;    // the company folder's name
    QString dipendente; // the rest of the relative path, its separators removed
    QString percorso;   // the folder itself, ending in '/'
    int voci = 0;       // every entry in it
};


// The folders at any depth below the company folders of cartellaAziende that are not the
// expected folder of any employee (names compared without regard to letter case), in path
// order. False with the error when the employees cannot be read.
[[nodiscard]] bool ControlloCartelleOrfane(const QString &cartellaAziende, QList<CartellaOrfana> &cartelle,
                                           const Avanzamento &avanzamento, QString &errore,
                                           core::Database *db = nullptr);

// Whether destinazione may take the folder: inside the company folder, not the company
// folder itself nor the source, and existing.
bool DestinazioneAccorpamentoValida(const QString &cartellaAzienda, const QString &origine,
                                    const QString &destinazione);

// Merges origine into destinazione and writes the journal row; false when something stayed
// behind in origine.
[[nodiscard]] bool AccorpaCartelleDipendente(const QString &origine, const QString &destinazione,
                                             core::Database *db = nullptr);

// Moves the folder to the trash and writes the journal row.
[[nodiscard]] bool CancellaCartellaDipendente(const QString &cartella, core::Database *db = nullptr);

} // namespace vorkan::shell
