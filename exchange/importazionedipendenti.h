#pragma once

#include "records/employee_visit/dipendenteallegati.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace pugi {
class xml_node;
}

namespace vorkan::core {
class Database;
}

namespace vorkan::records {
class GrigliaEsiti;
}

// The reading of the employee exchange document: every employee of a "dipendenti" element
// inserted, with all that hangs from him, as new rows of one company and department.
namespace vorkan::exchange {

// Attached files of an employee, held until the unit of work that inserted him commits
// (and dropped when it rolls back).
struct AllegatiDipendenteInAttesa {
    int azienda = 0;
    int dipendente = 0;
    QString nome;
    QList<records::AllegatoDipendente> allegati;
};

// Writes each employee's files into his folder; for each employee whose folder or files
// failed, his name and the reason.
QList<std::pair<QString, QString>> ScriviAllegatiInAttesa(const QList<AllegatiDipendenteInAttesa> &inAttesa,
                                                         core::Database *db);

// Inserts every "dipendente" child of the element, in document order, with his history,
// risks, programme, vaccinations, attached files and visits with their sub-records and
// exam modules; other children are ignored, and no existing employee is looked for. Keys
// come from the generators unless mantieniCodici, which keeps the document's. Each
// employee is one unit of work: a record whose save fails is reported (log, grid and
// errori, each when given) and skipped with what hangs from it, the rest going on; a
// code-table entry that cannot be added, or a unit that cannot be committed, gives up the
// whole employee, reported likewise. Inside a caller's unit of work each employee is a
// restore point: his failure undoes his rows alone and the caller's unit goes on. Attached
// files land in the employee's folder after his commit, replacing files of the same name;
// with inAttesa they are added there instead, for the caller to write after its own commit.
// With mostraAvanzamento the progress
// display is opened (not closed) and "Elaborazione terminata" shown at the end.
// nullptr is the data module's database.
void ImportaDipendentiXml(const pugi::xml_node &dipendenti, int codiceAzienda, int codiceReparto,
                          bool mostraAvanzamento, QStringList &errori, bool mantieniCodici,
                          core::Database *db = nullptr, records::GrigliaEsiti *griglia = nullptr,
                          QStringList *log = nullptr, QList<AllegatiDipendenteInAttesa> *inAttesa = nullptr);

// Runs ImportaDipendentiXml on the root "dipendenti" of the file, without log or grid, its
// per-record errors not passed on, and closes the progress display in any case. False,
// with "Il file <name> non è un documento di scambio valido: <reason>" in errore and
// nothing written, when the file cannot be parsed or has another root.
[[nodiscard]] bool ImportaDipendentiXmlDaFile(const QString &file, int codiceAzienda, int codiceReparto,
                                              bool mantieniCodici, bool mostraAvanzamento, QString &errore,
                                              core::Database *db = nullptr);

} // namespace vorkan::exchange
