#pragma once

#include <QString>
#include <array>

// The search patterns of the document selection: kinds, a text and a date as typed.
namespace vorkan::documents {

struct RicercaDocumenti {
    QString testo;
    bool idoneita = false; // "Idoneità"
    bool cartelle = false; // "Cartelle"
    QString anno;          // as typed; a part counts when its number is above 0
    QString mese;
    QString giorno;
};

// Whether anything was asked: a text, a kind or a year above 0.
bool HaContenuto(const RicercaDocumenti &r);
// Up to three patterns for VerificaCriterioRicerca, each the kinds ("IDONEITA",
// "VISITA MEDICA+CARTELLA" joined by "+", closed by "/") followed by its terms joined by
// "*": the text and year_month_day (year_month, year) first, then year+month+day and
// day+month+year (year+month and month+year without a day). The second and third are
// empty without year and month; they never carry the text.
std::array<QString, 3> PatternRicerca(const RicercaDocumenti &r);

} // namespace vorkan::documents
