#include "statutory/widgets/documentogriglia.h"

#include "core/base/notificatore.h"
#include "core/documents/ufficio.h"
#include "core/files/servizifile.h"

#include <QFile>

namespace vorkan::statutory {

void ApriGrigliaComeDocumento(const QAbstractItemModel &griglia, const QString &fileSenzaEstensione, int orientamento,
                              qint64 azienda)
{
    core::GriglieUfficio *griglie = core::GetGriglieUfficio();
    if (!griglie)
        return core::Errore(core::MessaggioFunzioneNonDisponibile);
    const QString estensione = core::GetEstensioneDocumento(0);
    if (estensione.isEmpty())
        return;
    QString file = fileSenzaEstensione + estensione;
    QFile::remove(file);
    const core::Esito e = estensione == u".ODT"_qs ? griglie->EsportaGrigliaOpenOffice(griglia, file, orientamento)
                                                   : griglie->EsportaGrigliaWord(griglia, file, orientamento);
    if (!e.ok) {
        core::Errore(e.messaggio, e.dettagli);
        return;
    }
    if (core::ConsegnaDocumenti *consegna = core::GetConsegnaDocumenti())
        consegna->AnteprimaDocumento(file, core::TipoFormatoDoc::Ufficio, core::TipologiaUltimoFile::Azienda, azienda);
}

} // namespace vorkan::statutory
