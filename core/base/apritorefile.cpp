/*
 * Passes requests to open a file or address to one registered opener, and builds the messages for
 * when that fails.
 */
#include "core/base/apritorefile.h"

#include <QDebug>
#include <QFileInfo>

namespace vorkan::core {

namespace {

ApritoreFile *g_apritore = nullptr;

} // namespace

// The pointer is not owned here: whoever registers it keeps it alive, and passing null removes it.
void RegistraApritoreFile(ApritoreFile *implementazione) { g_apritore = implementazione; }

ApritoreFile *GetApritoreFile() { return g_apritore; }

// With no opener registered the request is only logged and a default outcome returned.
EsitoApertura ApriFile(const QString &fileOIndirizzo, const QString &tipoContenuto)
{
    if (!g_apritore) {
        qInfo().noquote() << "[apertura]" << fileOIndirizzo << tipoContenuto;
        return {};
    }
    return g_apritore->Apri(fileOIndirizzo, tipoContenuto);
}

// For "a.docx" the message names DOCX.
QString MotivoNessunProgramma(const QString &percorso)
{
    return u"Impossibile aprire il file: su questo computer nessun programma è impostato per aprire i file "_qs
        + QFileInfo(percorso).suffix().toUpper() + u".\r\nIl file è stato salvato in: "_qs + percorso;
}

// The opener's own reason wins; the generic text covers an empty one.
QString MessaggioMancataApertura(const EsitoApertura &esito, const QString &percorso)
{
    return esito.motivo.isEmpty() ? u"Errore nell'apertura del file: "_qs + percorso : esito.motivo;
}

} // namespace vorkan::core
