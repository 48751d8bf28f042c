#pragma once

#include "core/base/esito.h"
#include "core/db/database.h"
#include "documents/output/office/excel.h"

#include <QString>

#include <memory>

// The lists written cell by cell into a spreadsheet template.
namespace vorkan::documents {

// "Errori occorsi nell'elaborazione del file Excel : " + the reason.
inline const QString kErroreElaborazioneExcel = u"Errori occorsi nell'elaborazione del file Excel : "_qs;

// A template's working copy: the template <nome>.XLS of the templates folder (or a
// <nome>.XLSX one), in the form the layer fills, copied into the program's temporary
// folder under its name, left unchanged itself.
class CopiaPrototipoExcel
{
public:
    // Shows "File del prototipo non trovato." or "Problemi nella copia del file prototipo
    // al file destinazione." and returns false when there is no copy to fill. Otherwise
    // waits (at most 10 s) while another program holds the copy and opens it: a copy
    // still held or unreadable shows the processing error and returns false.
    [[nodiscard]] bool Apri(const QString &nome);
    TExcel &Foglio() { return m_excel; }
    const QString &Percorso() const { return m_percorso; }
    // Saves the copy after a successful writing and opens it once it is free; a failure
    // of either shows the processing error and the copy is not opened. After a read that
    // failed from Apri on, nothing is saved or opened and the read's message is shown.
    void Concludi(core::Esito scrittura);

private:
    std::unique_ptr<core::ControlloLetture> m_letture;
    TExcel m_excel;
    QString m_percorso;
};

// Returns the failure of a writing into the workbook.
#define VORKAN_PROVA_FOGLIO(scrittura)                                                                                 \
    if (vorkan::core::Esito esitoFoglio_ = (scrittura); !esitoFoglio_)                                                 \
        return esitoFoglio_;

// The cell's address: column letter (0 is "A") and row.
QString Cella(int colonna, int riga);
// "'" + the date as dd/MM/yyyy: kept as text by the spreadsheet.
QString DataTesto(const QDate &data);

} // namespace vorkan::documents
