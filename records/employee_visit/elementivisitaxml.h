#pragma once

// The sub-record and exam-module elements of a visit's "esame" element: their names, the
// labels that an import's failure lines start with, and their readers.

#include "core/db/database.h"
#include "core/db/myrecord.h"
#include "records/employee_visit/moduliesame.h"

#include <QString>

#include <memory>
#include <span>

namespace vorkan::records {

struct ElementoVisitaXML {
    enum Gruppo {
        // Written for a general visit.
        SottoRecord,
        // The statutory outcomes, written for any visit whose type has a statutory flag.
        Esiti,
        // An exam module: the first one the visit's type asks for is written.
        Modulo,
    };
    const char *elemento;
    Gruppo gruppo;
    // The module kind of Esiti and Modulo.
    ModuloEsame modulo;
    // The class's reader of a SottoRecord (see LeggiElementoVisitaXML); nullptr for the others.
    std::unique_ptr<core::TMyRecord> (*leggi)(const pugi::xml_node &, int codiceAzienda, int codiceVisita,
                                              core::Database *);
    // What an import's failure lines start with: the log line, the status grid's row and
    // the error list's line.
    const char16_t *etichettaLog;
    const char16_t *etichettaGriglia;
    const char16_t *etichettaErrore;
};

// Every element, in the order of the visit's element (the modules in the order the writer
// tries them).
std::span<const ElementoVisitaXML> ElementiVisitaXML();
// The element of that name; nullptr for any other child of "esame".
const ElementoVisitaXML *ElementoVisitaXMLDi(const char *nome);

// A new record (state 1) of the company and visit read from the element's node. nullptr
// without a reason when the element's module is not registered here (nothing to read);
// nullptr with the reason in `errore` when the module's reader refuses the node. A code-table
// entry that can be neither found nor added is the record's last error.
std::unique_ptr<core::TMyRecord> LeggiElementoVisitaXML(const ElementoVisitaXML &elemento, const pugi::xml_node &nodo,
                                                        int codiceAzienda, int codiceVisita, core::Database *db,
                                                        QString &errore);

} // namespace vorkan::records
