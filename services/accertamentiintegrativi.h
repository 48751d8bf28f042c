#pragma once

// The further exams of a visit: visits of their own, linked to the visit that asked for them
// (VIS_ACC_INT). Unlike the visit's sub-record lists they are written at once, each
// operation (the exam visit with everything of it, and its link) in one committed unit of work.

#include "core/base/esito.h"

#include <QDate>
#include <QList>
#include <QString>

namespace vorkan::core {
class Database;
}

namespace vorkan::records {
class TR_Visita;
}

namespace vorkan::services {

// One linked exam visit as the visit's further-exams grid shows it.
struct AccertamentoIntegrativo {
    int codice = 0; // the exam visit's COD_VIS
    QDate data;
    QString esame; // the description of its exam kind, empty when the code has none
    QString risultato;
};

// The exam visits linked to the company's visit, by date and code; a link whose visit is
// gone shows nothing. nullptr is the data module's database. A failed read fails.
[[nodiscard]] core::Esito ElencaAccertamentiIntegrativi(int azienda, int visita, QList<AccertamentoIntegrativo> &righe,
                                                        core::Database *db = nullptr);

// Deletes the exam visit (its rows of every visit table and module, then itself) and its link
// to the visit, in one committed unit of work; nothing changes when any step fails. The exam
// visit must be stored (its key lines loaded).
[[nodiscard]] core::Esito CancellaAccertamentoIntegrativo(records::TR_Visita &accertamento, int visita);

} // namespace vorkan::services
