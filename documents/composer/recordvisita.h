#pragma once

#include <memory>

namespace vorkan::core {
class Database;
}
namespace vorkan::records {
class TR_Azi_Stabilimento;
class TR_Azienda;
class TR_Dipendente;
class TR_Reparto;
} // namespace vorkan::records

// The records a visit's documents read beside the visit, each loaded by its code, exactly
// one. nullptr when there is none (a failed read is logged): the document then writes
// their values empty.
namespace vorkan::documents {

std::unique_ptr<records::TR_Dipendente> CaricaDipendente(core::Database *db, int codice);
std::unique_ptr<records::TR_Azienda> CaricaAzienda(core::Database *db, int codice);
std::unique_ptr<records::TR_Reparto> CaricaReparto(core::Database *db, int codice);
// The company's site; nullptr for code 0 too.
std::unique_ptr<records::TR_Azi_Stabilimento> CaricaStabilimento(core::Database *db, int codiceAzienda, int codice);

} // namespace vorkan::documents
