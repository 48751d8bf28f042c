#pragma once

#include "reports/statistiche.h"

#include <QDate>
#include <QList>
#include <QString>

#include <vector>

namespace vorkan::core {
class Database;
}

// The fitness state of each employee of a company at a reference date.
namespace vorkan::reports {

// One employee: the state and the dates that bound his employment, with their codes
// ("As" hiring, "1v" first medical visit; "Fr" end of employment, "At" still in service,
// "Uv" latest medical visit plus its periodicity). A date not known is null.
struct TRecStatIdo {
    QString NomeDipendente;
    QString Stato;
    QDate Inizio;
    QString CodiceInizio;
    QDate Fine;
    QString CodiceFine;
    bool operator==(const TRecStatIdo &) const = default;
};

struct ParametriIdonei {
    int Azienda = 0;
    int Stabilimento = 0; // the site combo's site, 0 = any
    QList<int> Stabilimenti; // else the chosen sites, empty = any
    int Reparto = 0;
    QDate Riferimento;
    QString Utente; // the doctor-user rule's user; empty: nobody's
    QDate Oggi;     // null: the current date
};

// The states of the company's employees ("Non valutabile" outside the employment,
// "Nessuna visita effettuata" without a medical visit on or before the date, else the
// judgement of the latest one), in the order of the employees' codes. The employees, their medical visits
// and the code tables are read once. False, with `errore` (logged), when a read fails.
[[nodiscard]] bool CalcolaStatiIdoneita(const ParametriIdonei &parametri, std::vector<TRecStatIdo> &risultato,
                                        QString &errore, core::Database *db = nullptr);

// The count per state, new states before the others (the reverse order of their first
// appearance in the employees' order as read).
std::vector<VoceStatistica> ContaStatiIdoneita(const std::vector<TRecStatIdo> &stati);

// The five legend lines.
QStringList LegendaIdoneita();

} // namespace vorkan::reports
