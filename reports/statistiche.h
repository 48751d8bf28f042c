#pragma once

#include "core/db/comandosql.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace vorkan::core {
class Database;
class TFiltroVisitaNormopatologie;
} // namespace vorkan::core

// The counting statistics of the general statistics window: visits, employees, injuries
// or vaccinations counted per label, each kind in one joined query.
namespace vorkan::reports {

// The statistics kinds, their index in core::TipiStatistica.
enum TipoStatistica {
    kStatRisultatiVisite = 0,
    kStatVisitePerTipologia = 1,
    kStatVisiteAnnuali = 2,
    kStatInvalidi = 3,
    kStatMansioni = 4,
    kStatNormopatologie = 5,
    kStatIdoneita = 6,
    kStatInfortuni = 7,
    kStatVaccinazioni = 8,
    kStatIdoneitaDipendenti = 9,
    kStatEsamiMese = 10,
    kStatVisiteMansioni = 11,
    kStatVisitePerDottore = 12,
};

// The kind's title ("Statistiche: " captions, chart titles, document names).
QString TitoloStatistica(int tipo);

// One result row: its label and count, or males and females for three-column results.
struct VoceStatistica {
    QString Etichetta;
    int Valore = 0;
    int Valore2 = 0;
    bool operator==(const VoceStatistica &) const = default;
};

struct RisultatoStatistica {
    std::vector<VoceStatistica> Voci;
    int NumeroVisite = 0; // the visits read, for kinds 0, 1 and 2
    bool TreColonne = false;
    // Kind 5: the employees that could not be placed, one line each.
    QStringList Avvisi;
};

// How kind 5 tabulates the employees counted.
enum TipoStatisticaNormopatologie { kNormoSesso = 0, kNormoEta = 1, kNormoAnzianita = 2 };

// Counts labels compared without regard to case, each under the spelling met first.
class ContatoreEtichette
{
public:
    // A label that enters with 0 (kind 3's fixed rows).
    void Prepara(const QString &etichetta);
    void Conta(const QString &etichetta, int quanti = 1);
    // The labels sorted ascending without regard to case.
    std::vector<VoceStatistica> Voci() const;

private:
    std::vector<VoceStatistica> m_voci;
    QHash<QString, size_t> m_indici;
};

// The filters of the window. The site criterion: Stabilimento when the site combo is in
// use (0 = any), else Stabilimenti (empty = any).
struct ParametriStatistica {
    int Tipo = 0;
    int Azienda = 0; // 0: every company
    int Stabilimento = 0;
    QList<int> Stabilimenti;
    int Reparto = 0;
    int Esame = 0;
    QDate DaData;
    QDate AData;
    bool SpecificaTipoVisitaMedica = false; // kind 1
    bool SoloUltimaVisita = true;           // kind 6: the latest medical visit must lie in the period
    // Kind 5: the conditions the latest medical visit of the period must have (none: any
    // checklist), and the table.
    const core::TFiltroVisitaNormopatologie *Normopatologie = nullptr;
    int TipoNormopatologie = kNormoSesso;
    // The user whose rights narrow the counts (the doctor-user rule); empty: nobody's.
    QString Utente;
    // "Today" of the in-service test and the history; null: the current date.
    QDate Oggi;
};

// Computes kinds 0-8 (any other kind finds nothing). False, with the result empty
// and the failure (logged) in `errore`, when a read fails. nullptr is the data module's
// database.
[[nodiscard]] bool CalcolaStatistica(const ParametriStatistica &parametri, RisultatoStatistica &risultato,
                                     QString &errore, core::Database *db = nullptr);

// The statement the kind runs, for the benchmark's raw baseline; empty for a kind that is
// not counted here. Throws fb::Error when the doctor-user rule cannot be read.
core::ComandoSql ComandoStatistica(const ParametriStatistica &parametri, core::Database *db = nullptr);

} // namespace vorkan::reports
