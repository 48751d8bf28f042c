#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace vorkan::core {
class Database;
}

namespace vorkan::services {

using core::Database;

// Small lookups on employees. Each loads the records it needs and keeps nothing; a
// record that is not found, or a load that fails, gives the result stated and nothing
// raises. A code of 0 or less names no record. nullptr is the data module's database.

// NOM_DIP of the employee; empty when not found.
QString GetNomeDipendente(int codiceDipendente, Database *db = nullptr);
// NOM_DIP of the visit's employee; empty when the visit or the employee is not found.
QString GetNomeDipendenteVisita(int codiceVisita, Database *db = nullptr);

struct RepartoMansione {
    bool trovato = false; // the employee exists
    int codiceReparto = 0;
    int mansione = 0; // MANSION of the history row valid at the date, 0 without one
};
RepartoMansione GetRepartoMansioneAllaData(int codiceDipendente, const QDate &data, Database *db = nullptr);
// DES_STA of the department's site; empty when the department or the site is not found.
QString GetNomeStabilimentoReparto(int codiceAzienda, int codiceReparto, Database *db = nullptr);
// One line per other employee with the same fiscal code: NOM_DIP " Azienda " company
// " Reparto " department " (" state ")". The employee of codiceDipendente is left out;
// an empty fiscal code has no namesakes.
QStringList ElencaOmonimi(const QString &codiceFiscale, int codiceDipendente, Database *db = nullptr);

// The program's temporary folder followed by "dipendenti.xml".
QString GetPercorsoDipendentiXml();
// What one writing of an employee file selects and whom it tells how far it got.
struct ScritturaDipendentiXml {
    int codiceAzienda = 0;
    int codiceReparto = 0;
    int codiceDipendente = 0;
    // Employees still working only.
    bool soloAttivi = false;
    // The column the employees are written in the order of; empty: the list's own.
    QString ordine;
    // Called once the employees are loaded, and after each employee written (inside that
    // employee's guard: what it raises fails that employee).
    std::function<void(int totale)> inizio;
    std::function<void(int scritti, int totale)> passo;
};
// The file (an older one replaced) with the root "dipendenti" and one "dipendente" per
// employee of the selection (0 is any), each with his history, risks, programme,
// vaccinations and visits, no attachments. An employee that fails is listed in errori and
// the others are still written; the file is written even when the list cannot be loaded.
void ScriviFileDipendentiXml(const QString &percorso, const ScritturaDipendentiXml &scrittura, QStringList &errori,
                             Database *db = nullptr);
// Writes dipendenti.xml with one "dipendente" element per employee of the company,
// department and employee codes (0 is any), each with its history, risks, programme,
// vaccinations and visits. An employee that fails is listed, and the others are
// still written. Shows the end message through the notifier; true when
// there was no error.
bool EstraiDipendentiXml(int codiceAzienda, int codiceReparto, int codiceDipendente, Database *db = nullptr);

// The time of the newest row of EXPORT; the zero moment (DataZero() at 00:00) when there
// is none or its date and time do not read.
QDateTime GetDataUltimaEsportazione(Database *db = nullptr);
// The date plus the time of the first 8 characters of the text ("hh:nn:ss"); the date
// alone when the text is shorter or is not a time.
QDateTime AggiungiOraTesto(const QString &ora, const QDate &data);
// The share, as a percentage, of the letters and blanks the two texts have in common
// (case ignored), over the length of the longer one; 0 when both are empty.
double CalcolaSomiglianzaTesti(const QString &primo, const QString &secondo);

// The employee's SESSO code (a code-table code); 1 when the employee is not found.
// The male/female reading of the entry is TR_Dipendente::GetSessoMF.
int GetSessoDipendente(int codiceDipendente, Database *db = nullptr);

} // namespace vorkan::services
