#pragma once

// The move of an employee to another department of his company, or to another company:
// there a new employee with copies of his rows, visits and documents.

#include "core/base/esito.h"

#include <QDate>
#include <QStringList>

namespace vorkan::core {
class Database;
}

namespace vorkan::services {

struct CambioRepartoAzienda {
    bool modoReparto = false; // only COD_REP changes
    int nuovaAzienda = 0;
    int nuovoReparto = 0;
    bool copiaVisite = false;             // every visit, latest first
    bool soloUltimaVisitaMedica = false;  // only the latest "VISITA MEDICA"
    bool copiaDocumenti = false;          // the files of the document folder
    QDate dataLicenziamento;              // null: not dismissed
    QDate dataAssunzione;
};

// What a move did.
struct [[nodiscard]] EsitoCambioRepartoAzienda {
    core::Esito esito;
    int nuovoDipendente = 0; // company mode: the new employee's code
    // The document folder's problems: the database move stands all the same.
    QStringList avvisiDocumenti;
    explicit operator bool() const { return esito.ok; }
};

// Moves employee `dipendente`. Department mode: services::SpostaDipendenteReparto. Company
// mode, refused for a target company exported to the portable copy or an employee locked
// by another user: in one unit of work on `db` (joined when one is open) the new employee
// (TR_Dipendente::CreaCopia) in the new company, department and hiring date, the visits
// asked for copied to him (TR_Visita::CreaCopia, latest first), the previous-job row on
// the latest copied medical visit when a dismissal date is given, and the old employee
// dismissed (DAT_LIC, the "LICENZ" state); the first failure undoes it all. After the
// commit the regular files of the old document folder are copied into the new one, an
// existing file never overwritten.
EsitoCambioRepartoAzienda EseguiCambioRepartoAzienda(int dipendente, const CambioRepartoAzienda &cambio,
                                                     core::Database *db = nullptr);

} // namespace vorkan::services
