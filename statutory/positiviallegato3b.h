#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace vorkan::core {
class Database;
}

namespace vorkan::statutory {

// One Allegato 3B outcome counted as positive: a positive drug confirmation or an
// alcohol unfitness for the job.
struct PositivoAllegato3B {
    QString azienda;    // NOM_AZI
    QString dipendente; // NOM_DIP
    // The laboratory date (dd/mm/yyyy), the laboratory, "Positivo" or "Negativo" and the
    // alcohol unfitness text, those that are set, joined by blanks.
    QString descrizione;
    bool operator==(const PositivoAllegato3B &) const = default;
};

// The positive outcomes of the company (every company for 0) whose visit lies in the
// period, a bound not set leaving that side open, in the outcomes' order (company, visit);
// one read joining the outcome to its company, visit and employee, so that an outcome
// whose visit or employee is gone is not listed. With a doctor, only the visits he sees
// (services::ClausolaVisiteVisibili). False with the reason in errore when the read fails.
[[nodiscard]] bool CaricaPositiviAllegato3B(int azienda, const QDate &da, const QDate &a, const QString &dottore,
                                            QList<PositivoAllegato3B> &righe, QString &errore,
                                            core::Database *db = nullptr);

} // namespace vorkan::statutory
