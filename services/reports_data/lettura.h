#pragma once

#include "core/base/codici.h"
#include "core/db/query.h"
#include "core/filters/filtri_dipendente.h"

#include <QStringList>

#include <functional>

namespace vorkan::records {
class TRL_Dipendente;
}

// Reading helpers shared by the report collectors.
namespace vorkan::services::reports {

// Runs a read and hands each row over; a failure is logged and listed as
// "<cosa> : <server message>", and gives false.
bool Leggi(core::Database *db, const core::ComandoSql &comando, const QString &cosa, QStringList &errori,
           const std::function<void(const core::Riga &)> &perRiga);
// " LEFT OUTER JOIN TABELLE <alias>" on the code-table entry of that kind named by codice.
core::ComandoSql JoinVoce(const QString &alias, const QString &codice, core::TipoTabella tipo);

// The company's employees narrowed by the criterion; false, listed, when they cannot be read.
bool CaricaDipendentiAzienda(int azienda, const core::TFiltroDipendente &criterio, records::TRL_Dipendente &lista,
                             QStringList &errori);

} // namespace vorkan::services::reports
