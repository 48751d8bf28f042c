#pragma once

// The creation of a new visit of an exam type for an employee on a date, from scratch or
// as a copy of the employee's last visit of that exam type.

#include "core/base/esito.h"

#include <QDate>
#include <QString>

#include <optional>

namespace vorkan::core {
class Database;
}

namespace vorkan::records {

class ContestoNuoveVisite;
class TR_Personalizzazioni;

// What a failed creation is told with, before its reason.
inline const QString MessaggioErroreNuovaVisita =
    QStringLiteral("ATTENZIONE! Errore occorso durante la creazione della nuova visita : ");

// What the new-visit dialogs and the imports ask for.
struct ParametriNuovaVisita {
    // A new visit takes the judgement and transmission dates and means of the settings.
    bool conGiudizio = false;
    int codiceAzienda = 0;    // COD_AZI
    int codiceDipendente = 0; // COD_DIP
    int codiceEsame = 0;      // COD_ESA
    int codiceScadenza = 0;   // COD_SCA, and the months of the deadline
    int tipoVisita = 0;       // TIP_VIS
    int tipoPeriodica = 0;    // TIP_PER
    int idoneita = 0;         // IDONEIT (new visit only)
    QString motivo;           // MOT_PER
    QDate dataVisita;         // DAT_VIS and every date derived from it
    // The exam type's description, which copy mode looks the last visit up by.
    QString descrizioneEsame;
    QString risultato; // VAL_RIS when not empty, and its result code
    QString note;      // NOTE when not empty
    QString dottore;   // FIRMA: the signing doctor
    // Start from a copy of the employee's last visit of the exam type.
    bool copia = false;
    QString noteIdoneita;          // NOT_IDO_NEW when not empty (new visit only)
    QString anamnesiIntercorrente; // ANA_INT when not empty (new visit only)
    // The practice settings to follow (the caller's, which the creation may fill lazily);
    // nullptr takes the row loaded for the run.
    const TR_Personalizzazioni *impostazioni = nullptr;
    // The deadline months of codiceScadenza when a batch has them for its run; nullopt reads
    // them for this visit.
    std::optional<int> mesiScadenza;
    // What a run of many visits reads once (the caller's); nullptr: the creation reads
    // through a run of its own, for this visit alone.
    ContestoNuoveVisite *contesto = nullptr;
};

// Creates the visit with its deadline, job roles and defaults; a new "VISITA MEDICA" with
// the employee's risks and programme (else the department's for today's job role), the
// blood and urine exams of the exam type, and one empty record per exam module the type
// asks for. In copy mode a copy of the last visit of the exam type (whatever its date),
// brought to the new date. All in one unit of work on `db` (nullptr: the data module's):
// on any failure nothing stays, the error is told through the notifier, `codiceNuovo` is
// 0 and the result false. On success `codiceNuovo` is the new COD_VIS.
[[nodiscard]] bool CreaNuovaVisita(const ParametriNuovaVisita &parametri, int &codiceNuovo,
                                   core::Database *db = nullptr);
// The same creation telling nothing: a failure comes back with its reason as the message
// (what a batch collects for its closing report). The unit of work joins the caller's.
[[nodiscard]] core::Esito CreaNuovaVisitaConEsito(const ParametriNuovaVisita &parametri, int &codiceNuovo,
                                                  core::Database *db = nullptr);

} // namespace vorkan::records
