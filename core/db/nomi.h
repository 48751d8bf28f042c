#pragma once

#include <QString>

namespace vorkan::core {

class Database;

// NOM_AZI of the company, empty when not found (nullptr is the data module's database).
QString GetNomeAzienda(qint64 codiceAzienda, Database *db = nullptr);
// NOM_DIP, a blank and DAT_NAS as ddmmyyyy; empty when not found.
QString GetNomeDipendenteDataNascita(qint64 codiceDipendente, Database *db = nullptr);

} // namespace vorkan::core
