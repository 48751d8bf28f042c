/*
 * Copies one document out of an owner's folder to a path the user picks. Folder lookup, source
 * check, save dialog and copy follow each other, and a failed step tells the user and ends the
 * call; a cancelled dialog ends it without a message.
 */
#include "documents/output/operazioni/operazionidocumenti.h"

#include "core/base/notificatore.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/cartelle.h"
#include "core/files/widgets/sceltafile.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

namespace vorkan::documents {

void CopiaDocumentoConNome(bool azienda, bool dipendente, int codiceAzienda, const QString &nomeFile,
                           int codiceDipendente, core::Database *db)
{
    const core::EsitoPercorso cartella =
        core::GeneraPercorsoDocumenti(azienda, dipendente, codiceAzienda, codiceDipendente, db);
    if (!cartella.ok) {
        core::Errore(u"Percorso documento non trovato."_qs, cartella.errore);
        return;
    }
    // Only a file of the owner's folder, whatever the name carries.
    const QString nome = QFileInfo(nomeFile).fileName();
    // The folder path is joined without a separator, so it has to end with one.
    const QString sorgente = cartella.percorso + nome;
    // A nomeFile ending in a slash leaves an empty name, which would otherwise point at the folder
    // itself.
    if (nome.isEmpty() || !QFileInfo(sorgente).isFile()) {
        core::Errore(u"Documento non trovato nel percorso."_qs);
        return;
    }
    // The client's drive seen from a remote session is the desktop here.
    const QString estensione = QFileInfo(nome).suffix();
    // For "pdf" this gives "pdf file|*.pdf"; a name without a suffix gets no filter.
    const QString filtro = estensione.isEmpty() ? QString() : estensione + u" file|*."_qs + estensione;
    const QString destinazione =
        core::ScegliFileDaSalvare(QApplication::activeWindow(), u"Imposta il nome del file da salvare"_qs,
                                  core::GetCartellaDesktop() + u'/' + nome, filtro, estensione);
    if (destinazione.isEmpty())
        return;
    // QFile::copy never replaces an existing file.
    if (QFile::copy(sorgente, destinazione))
        core::Informa(u"Copia avvenuta con successo."_qs);
    else
        core::Errore(u"Copia del documento non riuscita."_qs);
}

} // namespace vorkan::documents
