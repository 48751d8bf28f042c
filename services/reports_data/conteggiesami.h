#pragma once

#include "services/reports_data/dottorevisite.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace vorkan::core {
class Database;
}

// The yearly exam counts of a company and its exams by department and job role, the checks of the classified fields of the yearly communication and the outcome texts of
// the alcohol questionnaires.
namespace vorkan::services::reports {

// Exam counters by kind and sex: element 3 * kind + sex, sex being the employee's SESSO
// code 0, 1 male or 2 female. Kinds: 0 to 3 audiometry (other, acoustic trauma,
// conductive, mixed), 4 to 7 spirometry (normal, obstructive, restrictive, mixed), then
// normal and altered pairs: 8 eye, 10 chest X-ray, 12 IBE (above threshold), 14 blood
// chemistry, 16 ECG, 18 spine, 20 nasal, 22 upper limbs.
using TContatoriEsami = std::array<int, 72>;

// Adds the exams of the year of the company's employees (on the site when not 0) in
// service on 31 December, of the doctor's visits, to the counters; false, with the
// counters untouched and the failure listed, when a read fails.
[[nodiscard]] bool ContaEsamiAnno(int azienda, int sito, const DottoreVisite &dottore, int anno,
                                  TContatoriEsami &contatori, QStringList &errori, core::Database *db = nullptr);

// One exam line of a job role: its text (see RigaEsame) and how many times it was met;
// 0 for a line of the department's protocol, which carries no count.
struct RigaEsameMansione {
    QString testo;
    int conta = 0;
    bool operator==(const RigaEsameMansione &) const = default;
};

struct MansioneEsami {
    QString nome;
    QList<RigaEsameMansione> righe; // sorted by text
    bool operator==(const MansioneEsami &) const = default;
};

struct RepartoEsami {
    QString nome;                  // DES_REP
    QList<MansioneEsami> mansioni; // sorted by name
    bool operator==(const RepartoEsami &) const = default;
};

// Six blanks, the exam cut to 60 and padded to 60 columns, " - ", the periodicity padded
// to 15.
QString RigaEsame(const QString &esame, const QString &periodicita);

// Appends the company's departments (only `reparto` when not 0, only those of the site
// `sito` when not 0), in name order, each
// with its job roles and their exam lines. With conVisite or conProgramma, the job role
// of today's history row of each employee of the department in service today, after
// three blanks; with conProgramma its lines are the surveillance programme of each
// employee's newest medical visit of the year held in that job role, else with conVisite
// the exams of the year's visits held in it, counted. With conProtocollo, each job role
// of the department's protocol, without blanks, and its protocol exams, once each.
// False, with the list untouched and the failure listed, when a read fails.
[[nodiscard]] bool ElencoEsamiRepartiAnno(int azienda, int reparto, int sito, int anno, bool conVisite, bool conProgramma,
                                          bool conProtocollo, QList<RepartoEsami> &elenco, QStringList &errori,
                                          core::Database *db = nullptr);

// "I", "II" or "III".
bool IsClasseValida(const QString &testo);
// An integer from 1 to 7 ("07" included); anything not a number is false.
bool IsInteroDa1a7(const QString &testo);
// An integer above 0; anything not a number is false.
bool IsInteroPositivo(const QString &testo);
// Splits an occupational-disease identifier ("I.1.01.02": list, group, agent, code) and
// appends one line ending in "\r\n" per part that is missing or invalid ("Codice non
// impostato correttamente." without one) to messaggi. A part that is not found keeps the
// value passed. True when nothing was appended.
bool ControllaCodiceMalattia(const QString &identificativo, QString &lista, QString &gruppo, QString &agente,
                             QString &codice, QString &messaggi);

// The AUDIT outcome, with its double quotes: the short form by the employee's sex
// (women positive from 4, men and unknown from 5), else the full form (up to 7
// negative, 8 to 15 risky drinking, above that alcohol-related problems). With neither
// form the text stays as it was.
void EsitoAudit(int punteggio, int codiceDipendente, bool formaBreve, bool formaCompleta, QString &esito,
                core::Database *db = nullptr);
// "Negativo" below 6, else "Positivo", with their double quotes.
void EsitoAuditClinico(int punteggio, QString &esito);

} // namespace vorkan::services::reports
