#pragma once

#include "core/base/esito.h"
#include "documents/output/selezione/f_seleziona_per_cartella.h"
#include "forms/registry/operazionidocumenti.h"

#include <QString>
#include <QStringList>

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
// when no name is given, and shown by AnteprimaDocumento. The grid is reloaded in every case; a failed join
// shows its reason.
void UnisciPdfGriglia(QWidget *finestra, core::TGrigliaDocumenti &griglia, int azienda, int dipendente,
                      core::Database *db);
// The document of the owner's folder copied to the file chosen in a save dialog that
// starts on the desktop; an existing file is not overwritten. Each outcome is told.
void CopiaDocumentoConNome(bool azienda, bool dipendente, int codiceAzienda, const QString &nomeFile,
                           int codiceDipendente, core::Database *db);

// The chosen documents made into the PDF destinazione (replaced). With soloWord the
// Word documents are merged into one beside the target and that is exported; otherwise
// every PDF is taken and every Word document exported, other files skipped, and all are
// joined in order. Protected documents are used as their plain copies; what is made on
// the way is removed unless still open. A failure is told; true when the PDF was made.
bool ConvertiDocumentiInPdf(const QStringList &documenti, const QString &destinazione, bool soloWord);
// The chosen documents copied into the existing folder as the employee's name and birth
// date + " " + file name (the bare file name for a company's), replacing files of those
// names; protected ones as their plain copies when protection is on. Only regular files
// are copied, and never outside the folder. The failure lists the documents not copied.
core::Esito CopiaDocumentiInCartella(const QStringList &documenti, const QString &cartella, int codiceDipendente,
                                     core::Database *db);

// The documents of the employee's folder (of the company's without an employee) sent by
// e-mail (InviaDocumentiEmail) with the company's name looked up; the gauge follows the
// sending. Each outcome is told.
void InviaDocumentiEmailScheda(const forms::DestinatarioDocumenti &destinatario, const QStringList &documenti,
                               forms::IndicatoreInvioEmail *indicatore, core::Database *db);

// The owner's documents (the company's without an employee) chosen in the document
// selection made into one PDF under the name and in the folder chosen there (nomeProposto
// in the owner's folder proposed), its path in destinazione. False when cancelled,
// nothing was chosen or the PDF could not be made (told).
bool UnisciDocumentiInPdf(int azienda, int dipendente, const QString &nomeProposto, core::Database *db,
                          QString &destinazione);
// The employee's documents chosen in the document selection (the Word documents alone,
// or Word and PDF) made into one PDF under the name and in the folder chosen there (today
// + " DOCUMENTI DIPENDENTE.pdf" in the employee's folder proposed), and previewed. False
// when cancelled, nothing was chosen or the PDF could not be made (told).
bool UnisciDocumentiWordPdf(int azienda, int dipendente, core::Database *db);
// The employee's documents chosen in the document selection copied into the folder chosen
// there (the last one of the run proposed) by CopiaDocumentiInCartella; a failure is told.
void EsportaDocumentiDipendente(int azienda, int dipendente, core::Database *db);

// The document (a full path) copied by CopiaDocumentiInCartella into the folder chosen in
// a folder dialog that starts on the desktop, which becomes the folder the export offers
// next; a cancelled dialog copies nothing, a failure is told.
void CopiaDocumentoInCartella(int dipendente, const QString &documento, core::Database *db);

// The functions above as the documents tabs' commands.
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
    void InviaDocumentiEmail(const forms::DestinatarioDocumenti &destinatario, const QStringList &documenti,
                             forms::IndicatoreInvioEmail *indicatore, core::Database *db) override
    {
        documents::InviaDocumentiEmailScheda(destinatario, documenti, indicatore, db);
    }
    bool UnisciDocumentiWordPdf(int azienda, int dipendente, core::Database *db) override
    {
        return documents::UnisciDocumentiWordPdf(azienda, dipendente, db);
    }
    void EsportaDocumentiDipendente(int azienda, int dipendente, core::Database *db) override
    {
        documents::EsportaDocumentiDipendente(azienda, dipendente, db);
    }
    void CopiaDocumentoInCartella(int dipendente, const QString &documento, core::Database *db) override
    {
        documents::CopiaDocumentoInCartella(dipendente, documento, db);
    }
    void GeneraInviaCartella(int azienda, int dipendente, core::Database *db) override
    {
        ApriSelezionaPerCartella(azienda, dipendente, db);
    }
};

} // namespace vorkan::documents
