#pragma once

#include "reports/statistiche.h"

#include <QString>

#include <vector>

namespace vorkan::core {
class Database;
}

// The visits of a period counted per signing doctor and per job role.
namespace vorkan::reports {

// One row of the doctors' statistic: the signature (trimmed), the exam or service
// (trimmed), the count.
struct TRisultatoDottore {
    QString Dottore;
    QString Esame;
    int Conta = 0;
    bool operator==(const TRisultatoDottore &) const = default;
};

// The period's visits per signature, medical visits only ("Visita medica") or per exam
// kind with `perEsame`, by signature and exam; then, with IsClienteMorvella, the company
// services per signature and service. The doctor-user rule of parametri.Utente applies:
// his companies, his visits, and only the services he signed. False, with `errore`
// (logged), when a read fails. nullptr is the data module's database.
[[nodiscard]] bool ContaVisiteDottori(const ParametriStatistica &parametri, bool perEsame,
                                      std::vector<TRisultatoDottore> &visite,
                                      std::vector<TRisultatoDottore> &servizi, QString &errore,
                                      core::Database *db = nullptr);

// The period's medical visits per job role recorded on the visit, by name or, with
// `perQuantita`, most frequent first. Same rule and failures as above.
[[nodiscard]] bool ContaVisiteMansione(const ParametriStatistica &parametri, bool perQuantita,
                                       RisultatoStatistica &risultato, QString &errore,
                                       core::Database *db = nullptr);

} // namespace vorkan::reports
