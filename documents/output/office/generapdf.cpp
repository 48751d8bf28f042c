/*
 * Converts a document to PDF, straight to the target when no password applies, otherwise through a
 * temporary folder from which a protected copy is written. The mode is read from the settings at
 * each call, and a failure is shown to the user once before false is returned.
 */
#include "documents/output/office/generapdf.h"

#include "core/base/notificatore.h"
#include "core/files/cartelle.h"
#include "core/files/pdf.h"
#include "documents/output/office/libreoffice.h"
#include "records/settings/personalizzazioni.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace vorkan::documents {

ModalitaPDF LeggiModalitaPDF()
{
    ModalitaPDF m;
    m.modo = records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetPDF_MODE);
    m.stampante = records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetPDFCREATOR);
    return m;
}

bool IsModalitaPDFCreator() { return LeggiModalitaPDF().modo == 2; }

namespace {

// Returns false in every case, so that a caller can report and leave in one statement.
bool Fallita(const QString &motivo)
{
    core::MostraMessaggio(u"Sono occorsi errori durante la trasformazione del file da DOC a PDF : "_qs + motivo,
                          {core::mbOk}, core::TipoMessaggio::Errore);
    return false;
}

} // namespace

bool GeneraPDF(const QString &documento, const QString &destinazione, int timeoutMs)
{
    // The PDF printer mode protected its files with the installation's owner password.
    QString password;
    if (IsModalitaPDFCreator()) {
        const std::optional<QString> p = core::GetPasswordProprietarioPdf();
        // No value means the password could not be read, which stops the export; a blank one means
        // a plain PDF. Trimming serves only this test, and the password is used with its spaces.
        if (!p)
            return Fallita(u"la password di protezione dei pdf non si apre con la chiave dell'installazione."_qs);
        if (!p->trimmed().isEmpty())
            password = *p;
    }
    if (password.isEmpty()) {
        const core::Esito e = ConvertiDocumento(documento, destinazione, FormatoConversione::Pdf, timeoutMs);
        return e ? true : Fallita(e.messaggio);
    }
    // Exported aside and then written protected, so that a plain copy never takes the target's place.
    const QString temp = core::GetCartellaTempWindows();
    if (temp.isEmpty())
        return Fallita(u"cartella temporanea non disponibile."_qs);
    // The folder and the unprotected export in it are deleted when lavoro goes out of scope, on
    // every return below.
    QTemporaryDir lavoro(temp + u"pdf-XXXXXX"_qs);
    if (!lavoro.isValid())
        return Fallita(lavoro.errorString());
    const QString esportato = lavoro.filePath(QFileInfo(destinazione).fileName());
    if (const core::Esito e = ConvertiDocumento(documento, esportato, FormatoConversione::Pdf, timeoutMs); !e)
        return Fallita(e.messaggio);
    QString errore;
    // This is the first step to touch the target, so a failed conversion leaves an existing file
    // there as it was.
    if (!core::ProteggiPdf(esportato, destinazione, password, &errore))
        return Fallita(errore);
    return true;
}

} // namespace vorkan::documents
