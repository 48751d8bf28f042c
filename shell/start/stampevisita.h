#pragma once

#include <QDate>
#include <QList>

#include <memory>

namespace vorkan::core {
class Database;
}
namespace vorkan::records {
class TRL_Visita;
}

// What the quick prints of a visit start from: the prints ticked before the chooser opens and
// the kinds of subject the visit is, for the rows the chooser offers.
namespace vorkan::shell {

// The visit of that code (and company, when not 0), or nullptr when it is not there.
std::unique_ptr<records::TRL_Visita> CaricaVisitaDaCodice(int codiceVisita, int codiceAzienda,
                                                          core::Database *db = nullptr);

// The exam type whose module a quick print of a visit reads (audiometry for 19 and 20, the
// drug test for 8 and 9 ...); 0 for the prints of the visit itself or when no exam type has
// the module.
int EsameDellaStampa(int stampa, core::Database *db = nullptr);

// The latest visit of the company's employee with that exam type in the three calendar months
// up to the date (both ends inside); 0 when none, or when the exam type is 0.
int UltimaVisitaNelTrimestre(int azienda, int dipendente, const QDate &data, int codiceEsame,
                             core::Database *db = nullptr);

// The quick prints ticked for the visit: the health record (2) and the fitness certificate (1),
// then those of the exam modules the employee did in the three months up to it.
QList<int> CaricaStampeVisita(int codiceVisita, core::Database *db = nullptr);

// ORs into maschera the visit's kinds of subject (bit n for kind n) as its exam type tells
// them; a visit not found adds none.
void GetAttributiVisita(int codiceAzienda, int codiceVisita, quint32 &maschera, core::Database *db = nullptr);

} // namespace vorkan::shell
