/*
 * Saves a grid as an office document and shows it, after checking that the grid service and a
 * document extension are there, and removes an earlier file of the same name first.
 */
#include "statutory/widgets/documentogriglia.h"

#include "core/base/notificatore.h"
#include "core/documents/ufficio.h"
#include "core/files/servizifile.h"

#include <QFile>

namespace vorkan::statutory {

void ApriGrigliaComeDocumento(const QAbstractItemModel &griglia, const QString &fileSenzaEstensione, int orientamento,
                              qint64 azienda)
{
    if (!core::GetGriglieUfficio())
        return core::Errore(core::MessaggioFunzioneNonDisponibile);
    const QString estensione = core::GetEstensioneDocumento(0);
    if (estensione.isEmpty())
        return;
    const QString file = fileSenzaEstensione + estensione;
    QFile::remove(file);
    // The extension ".ODT" passes 2 and any other passes 1.
    core::MostraGrigliaComeDocumento(griglia, estensione == u".ODT"_qs ? 2 : 1, file, orientamento, azienda);
}

} // namespace vorkan::statutory
