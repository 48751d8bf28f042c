#pragma once

// The store of a visit with everything the visit window holds of it: the visit row, the
// rows of its exam modules, and for a medical visit its sub-records, blood and urine
// exams and main diagnoses, all in one unit of work.

#include "core/base/esito.h"
#include "records/employee_visit/vis_anam_testo.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace vorkan::core {
class Database;
class TMyRecord;
} // namespace vorkan::core

namespace vorkan::records {
class TR_Visita;
class TR_Vis_Esaus;
class TRL_Vis_Allergie;
class TRL_Vis_Anam_Per;
class TRL_Vis_Cancerogeni;
class TRL_Vis_Esa_Int;
class TRL_Vis_Infortunio;
class TRL_Vis_Invalidita;
class TRL_Vis_Lav_Prec;
class TRL_Vis_Mal_Pro;
class TRL_Vis_Normopatologia;
class TRL_Vis_Prg_Srv_San;
class TRL_Vis_Protezione;
class TRL_Vis_Rischio;
class TRL_Vis_Sostanza_Stupefacente;
class TRL_Vis_Tox_Alc;
class TRL_Vis_Vaccinazione;
} // namespace vorkan::records

namespace vorkan::services {

// One exam-module record of the visit and how it takes the visit's codes.
struct ModuloDaSalvare {
    core::TMyRecord *record = nullptr;
    std::function<void(core::TMyRecord &, int codiceVisita, int codiceAzienda)> impostaVisita;
};

// What the store writes besides the visit row; the caller keeps every record and list.
struct DatiSalvataggioVisita {
    // The module records whose indicator is set, in the order they are written: inserted
    // in state 1, updated in state 2, left alone in state 0 (a table holding several rows).
    std::vector<ModuloDaSalvare> moduli;
    // The blood and urine exams replace the visit's VIS_ESAUS rows when scriviEsamiUrineSangue.
    bool scriviEsamiUrineSangue = false;
    std::vector<records::TR_Vis_Esaus *> esamiUrineSangue;
    // Only a medical visit rewrites the lists below, each through its saver of
    // salvavisitaliste.h (which replaces the visit's rows of its table; a one-row list whose
    // record is in state 0 leaves its table as it is), and its main diagnoses (blank texts
    // are not written).
    bool visitaMedica = false;
    records::TRL_Vis_Anam_Per *anamPer = nullptr;
    records::TRL_Vis_Invalidita *invalidita = nullptr;
    records::TRL_Vis_Normopatologia *normopatologia = nullptr;
    records::TRL_Vis_Anam_Pat *anamPat = nullptr;
    records::TRL_Vis_Anam_Fam *anamFam = nullptr;
    records::TRL_Vis_Esa_Int *esaInt = nullptr;
    records::TRL_Vis_Tox_Alc *toxAlc = nullptr;
    records::TRL_Vis_Rischio *rischi = nullptr;
    records::TRL_Vis_Protezione *protezioni = nullptr;
    records::TRL_Vis_Cancerogeni *cancerogeni = nullptr;
    records::TRL_Vis_Allergie *allergie = nullptr;
    records::TRL_Vis_Sostanza_Stupefacente *sostanzeStupefacenti = nullptr;
    records::TRL_Vis_Vaccinazione *vaccinazioni = nullptr;
    records::TRL_Vis_Mal_Pro *malattieProfessionali = nullptr;
    records::TRL_Vis_Lav_Prec *lavoriPrecedenti = nullptr;
    records::TRL_Vis_Infortunio *infortuni = nullptr;
    records::TRL_Vis_Prg_Srv_San *programma = nullptr;
    QStringList diagnosiPrincipali;
};

// The visit row (with its journal entry), then the modules, the blood and urine exams and,
// for a medical visit, every list, in one unit of work on the visit's database. Checked
// before anything is written: two previous jobs with the same start, end and period
// (the key of VIS_LAV_PREC). On any failure nothing stays written, every record and list
// row is given back its state and keys, and the result names what failed with the
// database's text as details.
[[nodiscard]] core::Esito SalvaVisitaConListe(records::TR_Visita &visita, const DatiSalvataggioVisita &dati);

// The fitness notes stored for the visit (NOT_IDO_NEW), read back after a save; nothing,
// with the reason in `errore`, when the read failed or the visit has no row.
std::optional<QString> CaricaNoteIdoneitaMemorizzate(int codiceVisita, core::Database *db, QString &errore);

} // namespace vorkan::services
