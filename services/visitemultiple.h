#pragma once

// The rows of the multiple-visit dialog: proposed from a surveillance protocol or from the
// multiple-visit defaults, checked, and created for one employee as one batch.

#include "core/base/esito.h"

#include <QColor>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace vorkan::core {
class Avanzamento;
class Database;
} // namespace vorkan::core

namespace vorkan::records {
class ContestoNuoveVisite;
} // namespace vorkan::records

namespace vorkan::services {

inline const QString kVisitaMedicaMultipla = u"VISITA MEDICA"_qs;
// The dates of the grid's cells.
inline const QString kFormatoDataMultipla = u"dd/MM/yyyy"_qs;

// One row of the grid, one column a member.
struct RigaVisitaMultipla {
    bool crea = false;        // 0: the row is to be created
    QString data;             // 1: "dd/MM/yyyy"
    QDate precedente;         // 2: the employee's latest visit of the exam
    bool inScadenza = false;  // 2 drawn orange: the next deadline within four months
    QString esame;            // 3
    int codiceEsame = 0;
    QString periodicita;      // 4
    int codiceScadenza = 0;
    QString tipo;             // 5: "Preventiva", "Periodica", "Straordinaria"
    QString motivo;           // 6
    QString ulterioreMotivo;  // 7
    QString risultato;        // 8
    QString idoneita;         // 9
    QString note;             // 10
    bool duplica = false;     // 11: copy the previous visit of the exam
    QString visitaMedica;     // 12: "-", the protocol's visit kind or "Tutte"

    bool IsVisitaMedica() const { return esame == kVisitaMedicaMultipla; }
};

// Whether the exam falls due at the date: an exam other than the medical visit that
// belongs to preventive (1) or extraordinary (3) visits only is not; one never done is;
// otherwise it is when the whole months since its latest visit reach the periodicity's
// months minus 4.
bool VisitaDovuta(const QHash<int, QDate> &ultime, int esame, const QDate &data, int tipoVisita,
                  const QString &descrizioneEsame, const QString &periodicita);

// The rows proposed for the employee.
struct CaricamentoVisiteMultiple {
    QList<RigaVisitaMultipla> righe;
    QString titolo;
    // Set when no protocol was found: the dialog tells it and does not open.
    QString messaggio;
};
// From the employee's own protocol (unless saltaDipendente), else his department's for
// his job role today.
[[nodiscard]] core::Esito CaricaDaProtocollo(int dipendente, bool mostraPrecedenti, bool saltaDipendente,
                                             CaricamentoVisiteMultiple &caricamento, core::Database *db = nullptr);
// From the stored multiple-visit defaults (DEF_MUL_VIS), every row checked.
[[nodiscard]] core::Esito CaricaDaDefault(int dipendente, CaricamentoVisiteMultiple &caricamento,
                                          core::Database *db = nullptr);

// Whether a cell of the row may be set (columns as the grid's), the type and reason taken
// from the row.
bool CellaImpostabile(const RigaVisitaMultipla &riga, int colonna);

// The "RIGA n : ..." lines of the checked rows that are incomplete, or whose exam or
// periodicity is not in its code table (n counts from 1).
QStringList ControllaRighe(const QList<RigaVisitaMultipla> &righe, core::Database *db = nullptr);

// What a batch did: the visits created, or the reason none was.
struct EsitoVisiteRighe {
    bool ok = true;
    QList<int> visite;
    QString errore;
};
// What every employee's batch of the same rows shares, read once for all of them: the
// signing doctor (the company's when none is given) and the codes
// of each row's exam, periodicity and fitness (0 where not found, or for an unchecked row),
// and what the creation of the visits reads once for the run.
struct PreparazioneVisiteRighe {
    PreparazioneVisiteRighe(int azienda, const QString &dottore, const QList<RigaVisitaMultipla> &righe,
                            core::Database *db = nullptr);
    ~PreparazioneVisiteRighe();

    int azienda = 0;
    QString firma;
    std::unique_ptr<records::ContestoNuoveVisite> contesto;
    // The company's last-visit date is at least this one since a batch of the run raised it.
    QDate ultimaVisitaAzienda;
    struct Codici {
        int esame = 0;
        int scadenza = 0;
        int idoneita = 0;
    };
    QList<Codici> codici;
};

// Creates the checked rows for the employee in one unit of work on `db`, with the due test
// when asked ("ANNUALE" rows always), and links every other visit of the batch to its
// medical visit in VIS_ACC_INT. Any failure keeps nothing of the batch. After the commit
// the company's last-visit date takes the medical visit's date. An empty doctor is the
// company's signing doctor. The progress display given advances by one a row.
EsitoVisiteRighe CreaVisiteRighe(int azienda, int dipendente, const QString &dottore,
                                 const QList<RigaVisitaMultipla> &righe, bool applicaDovuta,
                                 core::Database *db = nullptr, core::Avanzamento *avanzamento = nullptr);
// The same for each employee of a list, with what the rows share prepared once (the
// preparation of these rows).
EsitoVisiteRighe CreaVisiteRighe(PreparazioneVisiteRighe &preparazione, int dipendente,
                                 const QList<RigaVisitaMultipla> &righe, bool applicaDovuta,
                                 core::Database *db = nullptr, core::Avanzamento *avanzamento = nullptr);

} // namespace vorkan::services
