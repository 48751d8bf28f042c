/*
 * Runs one file import through the reader passed by the caller: an empty file name stops it with a
 * notice, success passes the log and counters to the concluding step, and failure shows the
 * reader's error.
 */
#include "main/importazionemassiva.h"

#include "core/base/notificatore.h"
#include "exchange/inserimentodipendenti.h"
#include "main/comandischeda.h"

namespace vorkan::main {

void ConcludiImportazioneFile(const QString &file, exchange::TipoCaricamento tipo, const LetturaImportazione &importa)
{
    if (file.isEmpty()) {
        core::Informa(kFileNonSelezionato);
        return;
    }
    exchange::ContatoriImportazione contatori;
    QStringList log;
    QString errore;
    if (importa(contatori, log, errore))
        (void)exchange::ConcludiImportazione(tipo, log, contatori);
    else
        core::Errore(errore);
}

} // namespace vorkan::main
