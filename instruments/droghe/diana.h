#pragma once

// The Diana drug-test exchange of the visit window: the request file and the program's start,
// then the clinical document (HL7 CDA) it returns into the substance grid, and its PDF filed
// among the employee's documents. The file names of the last request live on the window.

#include <QList>
#include <QString>

namespace vorkan::forms {
class TF_Visita;
}

namespace vorkan::instruments {

// I_EspDiana and I_ImpDiana.
void EsportaDiana(forms::TF_Visita &finestra);
void ImportaDiana(forms::TF_Visita &finestra);

// What the import reads of the clinical document, read whole before anything is applied.
struct DocumentoClinicoDiana {
    QString family, given;
    struct Riga {
        QString codice, esito;
    };
    QList<Riga> righe; // the tbody rows of exactly two td cells, in order
};
// False, with an Italian message naming the file and the fault, when the file cannot be
// read, is not well-formed, is no ClinicalDocument or has no recordTarget.
[[nodiscard]] bool CaricaDocumentoClinico(const QString &file, DocumentoClinicoDiana &documento, QString &errore);

} // namespace vorkan::instruments
