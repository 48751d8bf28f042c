#pragma once

#include "core/base/esito.h"
#include "core/base/orologio.h"
#include "services/modellogriglia.h"

#include <QDate>
#include <QList>

#include <functional>

namespace vorkan::core {
class Database;
}

// The surveillance list of a company: department by department each employee's last and
// next medical visit, fitness, programme exams with their latest result, other exams near
// the last visit and four vaccinations. Cells are texts with a background (Qt::BackgroundRole)
// and a bold font (Qt::FontRole) where the list marks them.
namespace vorkan::forms {

// Cells merged over righe rows and colonne columns from (riga, colonna).
struct UnioneCelle {
    int riga = 0;
    int colonna = 0;
    int righe = 1;
    int colonne = 1;
    bool operator==(const UnioneCelle &) const = default;
};

struct OpzioniElencoDipendenti {
    QDate controllo;                 // next visits up to it are marked
    bool includiLicenziati = false;  // dismissed employees too
    QDate oggi = core::Oggi();
    // After each department (reparto, reparti) and employee (dipendente, dipendenti).
    std::function<void(int reparto, int reparti, int dipendente, int dipendenti)> avanzamento;
};

class ElencoDipendentiTosvani
{
public:
    static constexpr int kColonne = 11;
    static constexpr int kRigheFisse = 3;

    ElencoDipendentiTosvani(int codiceAzienda, core::Database *db);

    // The grid from scratch: the three heading rows, then the departments. A failed read
    // stops it, with the reason.
    [[nodiscard]] core::Esito Genera(const OpzioniElencoDipendenti &opzioni);

    // Every row, the three heading rows first.
    services::TModelloGriglia &Griglia() { return m_griglia; }
    const QList<UnioneCelle> &Unioni() const { return m_unioni; }
    // The grid for the office exports: row 0 as the title row, the others below it.
    void CopiaPerEsportazione(services::TModelloGriglia &copia) const;

private:
    int m_azienda;
    core::Database *m_db;
    services::TModelloGriglia m_griglia;
    QList<UnioneCelle> m_unioni;
};

} // namespace vorkan::forms
