#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace vorkan::core {
class Database;
class TGrigliaDocumenti;
} // namespace vorkan::core

namespace vorkan::forms {

// The e-mail gauge of a documents tab; its calls may come from the sending thread.
class IndicatoreInvioEmail
{
public:
    virtual ~IndicatoreInvioEmail() = default;
    // Shown at 0 with the total of bytes to send (0: unknown).
    virtual void InizioInvioEmail(qint64 totale) = 0;
    virtual void AvanzamentoInvioEmail(qint64 inviati) = 0;
    virtual void FineInvioEmail() = 0;
};

// Who the documents of a tab go to: an employee, or the company when dipendente is 0.
struct DestinatarioDocumenti {
    int azienda = 0;
    int dipendente = 0;
    QString cognome;
    QString nome;
    QString email; // one address, or several separated by ";"
};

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
    // "Invia": the documents (names in the employee's folder, or the company's) sent by
    // e-mail, in as many messages as the size limit needs; the gauge follows the sending.
    // Each outcome is told.
    virtual void InviaDocumentiEmail(const DestinatarioDocumenti &destinatario, const QStringList &documenti,
                                     IndicatoreInvioEmail *indicatore, core::Database *db) = 0;
    // "Unisci P+D": the Word and PDF documents of the employee chosen in the document
    // selection joined into one PDF (Word documents exported on the way) under the name and
    // folder chosen there, and previewed. True when the PDF was made.
    virtual bool UnisciDocumentiWordPdf(int azienda, int dipendente, core::Database *db) = 0;
    // "Esporta": the documents of the employee chosen in the document selection copied into
    // the folder chosen there. Each outcome is told.
    virtual void EsportaDocumentiDipendente(int azienda, int dipendente, core::Database *db) = 0;
    // "Esporta 2": the document (a full path) copied, named as "Esporta" names its copies,
    // into the folder chosen in a folder dialog that starts on the desktop. Each outcome is
    // told.
    virtual void CopiaDocumentoInCartella(int dipendente, const QString &documento, core::Database *db) = 0;
    // "Cartella S.": the window that makes the employee's health record from his PDFs and
    // hands it out; the caller reloads its grid afterwards.
    virtual void GeneraInviaCartella(int azienda, int dipendente, core::Database *db) = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraOperazioniDocumenti(OperazioniDocumenti *implementazione);
// The installed implementation, or nullptr when none is: the buttons that need it are
// then hidden.
OperazioniDocumenti *GetOperazioniDocumenti();

} // namespace vorkan::forms
