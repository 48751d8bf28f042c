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

// The installation's variants of the visits of a period; the shell takes them from the
// installation (VariantiGrigliaVisiteInstallazione).
struct VariantiGrigliaVisite {
    bool velmar = false;     // the company's local health authority under its name
    bool vernaqua = false;   // the kind of a medical visit, and the site in column 6
    bool piuDottori = false; // the signing doctor in column 5
};
// IsClienteVelmar, IsClienteVernaqua(false) and InstallazionePiuDottori.
VariantiGrigliaVisite VariantiGrigliaVisiteInstallazione();

// The visits dated in the range (both dates set), of one company when given (not 0), of
// the doctors whose name begins with the prefix when given, and only those with no invoice
// number with `nonFatturate`, ordered by company, employee and date from the newest, into
// the caller's columns: the company (on its first row), the employee and birth date (on
// his first row), exam, date, then with several doctors the signer and at Vernaqua the
// site of the employee's department. True when the query ran; either way the grid keeps
// its header and holds one empty row when there is none.
bool CaricaGrigliaVisite(int azienda, const QString &prefissoDottore, bool nonFatturate, const QDate &da,
                         const QDate &a, TModelloGriglia &griglia, const VariantiGrigliaVisite &varianti,
                         core::Database *db = nullptr);

// The principal diagnoses with a text of the visits dated in the range (both dates set),
// of one company when given, as lines of company, employee, birth date, fiscal code,
// diagnosis, visit date and the visit's INAIL and INPS grades, sorted, into the caller's
// columns. A leading field is written only when it differs from the row above: in mode 0
// the company, then employee, birth date and fiscal code together; in mode 1 the company,
// then the employee (a new company writes him again). Any other mode writes no row. False,
// with one empty row, when the load fails (logged).
bool CaricaGrigliaDiagnosi(int azienda, TModelloGriglia &griglia, int raggruppamento, const QDate &da, const QDate &a,
                           core::Database *db = nullptr);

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
// The statistics chart window ("Grafico Statistiche"), which the windows above install;
// tests install a double.
class FinestraGrafico
{
public:
    virtual ~FinestraGrafico() = default;
    // Shows the points (with a second value when dueValori), the two display flags and the title.
    virtual void Mostra(const std::vector<PuntoGrafico> &punti, bool dueValori, bool flag1, bool flag2,
                        const QString &titolo) = 0;
};
// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraFinestraGrafico(FinestraGrafico *implementazione);
// The installed implementation, or nullptr: the chart command is then disabled.
FinestraGrafico *GetFinestraGrafico();
// The grid's rows as pairs (two columns) or triples (three); a cell that is no number counts 0.
std::vector<PuntoGrafico> PuntiDaGriglia(const TModelloGriglia &griglia);
// Hands the grid's points to the chart window; false when none is installed.
bool MostraGraficoDaGriglia(const TModelloGriglia &griglia, bool flag1, bool flag2, const QString &titolo);

} // namespace vorkan::services
