#pragma once

#include <QDate>
#include <QString>

namespace vorkan::core {
class Database;
}

// The lists of a period built in a hidden grid and exported as a document of the
// practice's office suite, a PDF or a workbook.
namespace vorkan::documents {

// The output of a list: the suite's document, its PDF, or a workbook.
enum class UscitaElenco { Documento, Pdf, Foglio };

// The visits and exams done in the period.
struct RichiestaElencoAccertamenti {
    int azienda = 0;  // 0 for every company
    QString dottore;  // the signing doctors whose name begins so; empty for any
    bool soloDaFatturare = false;
    QDate da, a;
    UscitaElenco uscita = UscitaElenco::Documento;
};
// Writes the list into the program's temporary folder as "Elenco accertamenti" and names
// the file in destinazione: five columns, the doctor's with several doctors and the site's
// where IsClienteVernaqua is on too; the workbook keeps the birth and exam dates as text and
// is opened. Shows "Nessuna visita trovata nel periodo di riferimento" and returns false
// when the period has none, and the export's error when it fails.
[[nodiscard]] bool ScriviElencoAccertamenti(const RichiestaElencoAccertamenti &richiesta, QString &destinazione,
                                            core::Database *db = nullptr);
// Asks the period (1 January to 31 December of this year proposed) with the company, and
// the doctor in installations with several, then the output, writes the list and, with
// anteprima, shows the document. A cancelled dialog ends it silently.
void StampaElencoAccertamenti(bool anteprima, QString &destinazione);

// The workers with a principal diagnosis in the period, by name (ordine 0) or by diagnosis (1).
struct RichiestaLavoratoriSensibili {
    int azienda = 0;
    int ordine = 0;
    QDate da, a;
    bool pdf = false;
};
// Writes "Elenco lavoratori sensibili" in landscape into the temporary folder and names it
// in destinazione; "Nessuna lavoratore trovato nel periodo di riferimento" and false when
// the period has none.
[[nodiscard]] bool ScriviLavoratoriSensibili(const RichiestaLavoratoriSensibili &richiesta, QString &destinazione,
                                             core::Database *db = nullptr);
// Asks the company, the period (the last five years proposed) and the order, then the
// output, writes the list and, with anteprima, shows it.
void StampaLavoratoriSensibili(bool anteprima, QString &destinazione);

} // namespace vorkan::documents
