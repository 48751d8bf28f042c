#pragma once

#include "core/db/comandosql.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace vorkan::core {
class Database;
}
namespace vorkan::services {
class TModelloGriglia;
}

// The visit-deadline search: which employees need a visit, and why, in up to eight
// queries over the visits, employees, departments, sites and companies, one per reason.
namespace vorkan::reports {

// One hit. Texts are empty, numbers 0 and dates null unless the case sets them.
struct TDati_Scadenza_Visite {
    QString NomeAzienda;
    int CodAzienda = 0;
    QString TelAzienda;
    QString EmailAzienda; // the e-mail, and " - " with the certified address when there is one
    QString Reparto;
    QString Stabilimento; // site municipality " (" province ")"
    QString NomeDipendente;
    int CodDipendente = 0;
    QDate DataNascita;
    QString CodiceFiscale; // case 1 only
    QString Residenza;     // case 1 only: municipality, a blank, street address of today's history row
    QString Esame;
    int CodEsame = 0;
    QDate DataVisita;
    QString Periodicita;
    QDate DataScadenza;
    QString StatoDipendente;
    QString Dottore;        // the company's first doctor as the doctors' table has him
    QString Referente;      // the company's billing contact
    QString Mansione;       // today's main job role, with ConMansione
    QString MansioneVisita; // the visit's job role, cases 1 and 6 with ConMansione
    // The search's own: which case found it (1 to 8) and the visit, for the callers that
    // store or mail the hits.
    int Caso = 0;
    int CodVisita = 0;
};

struct ParametriScadenze {
    QString Comune;       // site municipality; empty = any
    QString Provincia;    // site province; empty = any
    QString TestoAzienda; // not empty: only CodiceAzienda
    QString NomeDottore;  // the company's first doctor; empty = any
    QString TestoEsami;   // not empty: only CodiciEsami
    int CodiceAzienda = 0;
    QList<int> CodiciEsami;
    QDate DaData;
    QDate AData;
    bool InScadenza = false; // cases 1 and 6
    bool AncheSospesi = false;
    bool MaiVisitati = false;             // case 2
    bool DaRivisitare = false;            // case 3
    bool EsameProtocolloMaiFatto = false; // case 4, with at least one exam code
    bool Compie50 = false;                // case 5
    bool Compie40 = false;                // case 5
    bool ConMansione = false;
    bool SoloPreventiva = false; // case 8
    // The user whose rights narrow the search (the doctor-user rule); empty: nobody's.
    QString Utente;
    // "Today" of the in-service test and of the age case; null: the current date.
    QDate Oggi;
};

// Runs the cases the parameters switch on (case 7 whenever both dates are set and in
// order) and appends one record per hit, in each case's database order, neither sorted
// nor de-duplicated. A case that fails adds nothing, is logged with its number and named
// in `errori`; the others still run. False when any case, or a list the search reads once,
// failed. nullptr is the data module's database.
[[nodiscard]] bool CercaScadenzeVisite(const ParametriScadenze &parametri, std::vector<TDati_Scadenza_Visite> &risultato,
                                       QStringList *errori = nullptr, core::Database *db = nullptr);
// The same with the exams as (description, code) pairs: the descriptions joined by ", "
// become TestoEsami and the codes, in order, CodiciEsami.
[[nodiscard]] bool CercaScadenzeVisiteDaLista(ParametriScadenze parametri, const QList<QPair<QString, int>> &esami,
                                              std::vector<TDati_Scadenza_Visite> &risultato,
                                              QStringList *errori = nullptr, core::Database *db = nullptr);

// The statements the search would run for the parameters, with their case numbers, for
// the benchmark's raw baseline.
std::vector<std::pair<int, core::ComandoSql>> ComandiScadenzeVisite(const ParametriScadenze &parametri,
                                                                    core::Database *db = nullptr);

struct OpzioniGrigliaScadenze {
    bool ConTelEmail = false;
    bool PiuMedici = false; // an eleventh column
    bool ConDataNascita = false;
    bool ConMansione = false;
    bool CFAlPostoDelMedico = false;
    bool OrdinaPerScadenza = false;
};

// The column numbers of the grid.
enum ColonnaScadenze {
    kScadNumero,
    kScadAzienda,
    kScadDipendente,
    kScadDataVisita,
    kScadPeriodicita,
    kScadDataScadenza,
    kScadEsame,
    kScadReparto,
    kScadStabilimento,
    kScadStato,
    kScadUltima,
};

// The header of 10 columns and one empty data row.
void PulisciGrigliaScadenze(services::TModelloGriglia &griglia);
// Lays the hits out: company, employee and exam codes in RuoloNumero of their cells, dates
// in RuoloData, the hit's index in `dati` in RuoloCodice of column 0 (so that a caller can
// go back from a row to its record; the rows of a new job role's protocol have none).
// Sorted by deadline, or by company with repeated company and employee cells blanked;
// rows of exams of the employee's programme missing after a job-role change follow his
// block. nullptr is the data module's database, read for the programmes.
void RiempiGrigliaScadenze(services::TModelloGriglia &griglia, const std::vector<TDati_Scadenza_Visite> &dati,
                           const OpzioniGrigliaScadenze &opzioni, core::Database *db = nullptr);

} // namespace vorkan::reports
