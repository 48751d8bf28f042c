#pragma once

// The clinical document (HL7 CDA) that Diana returns: the patient's name and the rows of
// the results table.

#include <QList>
#include <QString>

namespace vorkan::instruments {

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
