#pragma once

#include "core/base/esito.h"
#include "documents/output/templates/richiestaword.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace vorkan::core {
class Database;
}
namespace vorkan::records {
class TR_Azienda;
}

// The delivery form of the certificates (kind 59) and the receipt form of the fitness
// certificates (kind 113): the company's medical visits of a period, on one site or all.
namespace vorkan::documents {

struct VisiteModuloConsegna {
    int visite = 0;      // every visit found
    QStringList nomi;    // each employee once, sorted
    QList<RigaFirmaRicevutaIdoneita> righe; // each employee once (by name and birth date), sorted
};

// The medical visits of the company from da to a, on the site when one is given (0 for
// all), by date; a failed read is the Esito.
[[nodiscard]] core::Esito CaricaVisiteModuloConsegna(int azienda, const QDate &da, const QDate &a, int stabilimento,
                                                     VisiteModuloConsegna &visite, core::Database *db = nullptr);

// The period "dd/mm/yyyy - dd/mm/yyyy", an empty date as an empty text.
QString TestoPeriodoModulo(const QDate &da, const QDate &a);

// The dispatcher's kinds: the period and the site are asked; kind 59 prints also when the
// dialog is cancelled (no names, no certificates), kind 113 ends then, and without visits
// tells "Nessuna visita trovata nel periodo impostato.".
void StampaModuloConsegnaPeriodo(records::TR_Azienda &azienda, core::Database *db = nullptr);
void StampaModuloFirmaRicevutaPeriodo(records::TR_Azienda &azienda, core::Database *db = nullptr);
// Kind 47 with its period asked in "Periodo Relazione".
void StampaRelazioneSanitariaPeriodo(records::TR_Azienda *azienda, core::Database *db = nullptr);

} // namespace vorkan::documents
