#pragma once

#include <QString>

class QWidget;

namespace vorkan::core {
class Database;
class TGrigliaDocumenti;
} // namespace vorkan::core

namespace vorkan::forms {

// The commands of the documents tabs that the document output carries out (joins,
// previews, copies out of the archive). Installed at start; without it their buttons
// stay hidden.
class OperazioniDocumenti
{
public:
    virtual ~OperazioniDocumenti() = default;
    // "Unisci Pdf": the PDF rows of the grid (protected ones as their plain copies), picked
    // and joined into one file of the owner's folder (the company's with only a company
    // key), previewed; the grid is reloaded at the end.
    virtual void UnisciPdfGriglia(QWidget *finestra, core::TGrigliaDocumenti &griglia, int azienda, int dipendente,
                                  core::Database *db) = 0;
    // "Download": the document nomeFile of the company's or employee's folder copied to a
    // name the user chooses, never over an existing file.
    virtual void CopiaDocumentoConNome(bool azienda, bool dipendente, int codiceAzienda, const QString &nomeFile,
                                       int codiceDipendente, core::Database *db) = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraOperazioniDocumenti(OperazioniDocumenti *implementazione);
// The installed implementation, or nullptr when none is: the buttons that need it are
// then hidden.
OperazioniDocumenti *GetOperazioniDocumenti();

} // namespace vorkan::forms
