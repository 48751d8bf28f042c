#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <vector>

namespace vorkan::core {
class Database;
}

// The list grids that prints and windows share, filled into a grid model.
namespace vorkan::services {

class TModelloGriglia;

// The active companies whose first three doctor slots name the doctor, of the town when one
// is given, and only the listed codes when the list is not empty. Nine columns; the last is
// the legal representative with his mobile (or telephone) in the San Marino layout, else
// the records-keeping choice. False, with the header and one empty row, when the load fails.
bool CaricaGrigliaAziendeDottore(const QString &dottore, const QString &comune, bool layoutSanMarino,
                                 const QList<int> &aziende, TModelloGriglia &griglia, core::Database *db = nullptr);

void ImpostaIntestazioneGrigliaInvalidi(TModelloGriglia &griglia);
// The employees in service whose latest visit of its exam records an invalidity, of one
// company or of all (0). True when there are rows; with none the grid keeps what it held.
bool CaricaGrigliaInvalidi(int azienda, TModelloGriglia &griglia, core::Database *db = nullptr);

// The e-mails sent to the company or employee of the recipient kind (1 company, 2 employee):
// date, time, kind ("Scadenze", "Documentazione"), address, subject. False when the store
// cannot be read (the grid keeps one empty row).
bool CaricaGrigliaEmail(TModelloGriglia &griglia, int tipoDestinatario, int azienda, int dipendente,
                        core::Database *db = nullptr);

// One point of a chart: a label and one or two values.
struct PuntoGrafico {
    QString etichetta;
    qint64 valore1 = 0;
    qint64 valore2 = 0;
};
// The statistics chart window: points (with a second value when `dueValori`), the two
// display flags and the title. Installed by the shell; tests install a double.
using FinestraGrafico = std::function<void(const std::vector<PuntoGrafico> &punti, bool dueValori, bool flag1,
                                           bool flag2, const QString &titolo)>;
void ImpostaFinestraGrafico(FinestraGrafico finestra);
// The grid's rows as pairs (two columns) or triples (three); a cell that is no number counts 0.
std::vector<PuntoGrafico> PuntiDaGriglia(const TModelloGriglia &griglia);
// Hands the grid's points to the chart window; false when none is installed.
bool MostraGraficoDaGriglia(const TModelloGriglia &griglia, bool flag1, bool flag2, const QString &titolo);

} // namespace vorkan::services
