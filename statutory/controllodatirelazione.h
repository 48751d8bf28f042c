#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace vorkan::core {
class Database;
}

// The check of the data the yearly health report and the Allegato 3B will count: the
// employees of a company for a period, marked where their data would make those
// documents wrong.
namespace vorkan::statutory {

struct RigaControlloDati {
    // "(L)" left without a visit, "(I)" a visit without judgement, "(M)" a visit for
    // another job role than the current one; empty when nothing is wrong.
    QString segno;
    int codice = 0; // COD_DIP
    QString dipendente;
    QString stato;
    QDate dataLicenziamento;
    QDate dataVisita;
    QString idoneita;
    QString mansioneDipendente; // of the latest history row in the company
    QString mansioneVisita;
    bool operator==(const RigaControlloDati &) const = default;
};

// The employees of the company that have a medical visit in the period (with the
// latest one), are active, or were dismissed on or after the period start, ordered by
// name. With a doctor, only the visits he sees count (services::ClausolaVisiteVisibili).
// False with the reason in errore, and the rows untouched, when the read fails.
[[nodiscard]] bool CercaControlloDatiRelazioneSanitaria(int azienda, const QDate &da, const QDate &a,
                                                        const QString &dottore, QList<RigaControlloDati> &righe,
                                                        QString &errore, core::Database *db = nullptr);

} // namespace vorkan::statutory
