#pragma once

// The surveillance programme that the new-visit dialogs propose: the employee's own rows,
// else those of his department for the job role of his history at a date.

#include "core/base/esito.h"

#include <QDate>
#include <QList>
#include <QString>

namespace vorkan::core {
class Database;
}

namespace vorkan::services {

struct RigaProgramma {
    int codiceEsame = 0;
    QString esame; // the exam's description
    int codiceScadenza = 0;
    QString scadenza;   // the periodicity's description
    int tipoVisita = 0; // TIP_VIM: 0 every kind, 1 preventive, 2 periodic, 3 extraordinary
};

struct ProgrammaNuovaVisita {
    enum class Origine { Nessuna, Dipendente, Reparto };
    Origine origine = Origine::Nessuna;
    QList<RigaProgramma> righe;
    bool dipendenteTrovato = false;
    int reparto = 0;
    int mansione = 0; // the job role of the history at the date
    QString descrizioneMansione;
};

// The programme of employee `dipendente`: his own rows (unless saltaDipendente), else the
// department's for his job role at `dataMansione` (none without department or job role).
// An employee not found gives an empty programme; a failed read fails with its reason.
[[nodiscard]] core::Esito CaricaProgrammaNuovaVisita(int dipendente, const QDate &dataMansione, bool saltaDipendente,
                                                     ProgrammaNuovaVisita &programma, core::Database *db = nullptr);

// The doctor's name given, or else the company's signing doctor.
QString DottoreDellaVisita(int azienda, const QString &dottore, core::Database *db);

// Whether a periodicity text joins two periodicities ("biennale" with "quinquennale",
// "triennale" with "sessennale"), in any letter case.
bool IsPeriodicitaComposta(const QString &periodicita);

} // namespace vorkan::services
