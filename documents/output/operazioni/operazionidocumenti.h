#pragma once

#include "forms/registry/operazionidocumenti.h"

#include <QString>

class QWidget;

namespace vorkan::core {
class Database;
class TGrigliaDocumenti;
} // namespace vorkan::core

// The PDF joins and copies that the documents tabs offer on an owner's archive.
namespace vorkan::documents {

// The PDF rows of the grid are offered in "Seleziona i documenti pdf." (dated names
// ordered first when the practice names files by date); the ticked ones are joined in
// order into the name asked (employee + " - " + today + " - CARTELLA SANITARIA E DI
// RISCHIO.pdf" proposed) in the owner's folder, or "merged.pdf" of the temporary folder
// when no name is given, and opened. The grid is reloaded in every case; a failed join
// shows its reason.
void UnisciPdfGriglia(QWidget *finestra, core::TGrigliaDocumenti &griglia, int azienda, int dipendente,
                      core::Database *db);
// The document of the owner's folder copied to the file chosen in a save dialog that
// starts on the desktop; an existing file is not overwritten. Each outcome is told.
void CopiaDocumentoConNome(bool azienda, bool dipendente, int codiceAzienda, const QString &nomeFile,
                           int codiceDipendente, core::Database *db);

// The two above as the documents tabs' commands.
class OperazioniDocumentiOutput final : public forms::OperazioniDocumenti
{
public:
    void UnisciPdfGriglia(QWidget *finestra, core::TGrigliaDocumenti &griglia, int azienda, int dipendente,
                          core::Database *db) override
    {
        documents::UnisciPdfGriglia(finestra, griglia, azienda, dipendente, db);
    }
    void CopiaDocumentoConNome(bool azienda, bool dipendente, int codiceAzienda, const QString &nomeFile,
                               int codiceDipendente, core::Database *db) override
    {
        documents::CopiaDocumentoConNome(azienda, dipendente, codiceAzienda, nomeFile, codiceDipendente, db);
    }
};

} // namespace vorkan::documents
