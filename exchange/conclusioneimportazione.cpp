/*
 * Closes a bulk import in a fixed order: the log is written, the counters are shown, and the log
 * is opened only if it was written. MessaggioConclusione builds the text alone and touches no
 * file.
 */
#include "exchange/conclusioneimportazione.h"

#include "core/base/apritorefile.h"
#include "core/base/notificatore.h"
#include "core/files/cartelle.h"

#include <QDir>
#include <QSaveFile>

namespace vorkan::exchange {

using namespace core;

QString MessaggioConclusione(TipoCaricamento tipo, const ContatoriImportazione &contatori)
{
    // Puts the number right after the label: 12 gives "Aziende inserite......:12".
    auto riga = [](const char16_t *etichetta, int numero) {
        return QString::fromUtf16(etichetta) + QString::number(numero);
    };
    if (tipo == TipoCaricamento::Aziende)
        return QStringList{u"Procedura di caricamento aziende ultimata"_qs, QString(),
                           riga(u"Aziende inserite......:", contatori.inseriti),
                           riga(u"Aziende non inserite..:", contatori.nonInseriti)}
            .join(u'\n');
    return QStringList{u"Procedura di caricamento dipendenti ultimata"_qs, QString(),
                       riga(u"Dipendenti inseriti......:", contatori.inseriti),
                       riga(u"Dipendenti non inseriti..:", contatori.nonInseriti),
                       riga(u"Dipendenti aggiornati....:", contatori.aggiornati)}
        .join(u'\n');
}

QString ConcludiImportazione(TipoCaricamento tipo, const QStringList &log, const ContatoriImportazione &contatori)
{
    const QString nome = tipo == TipoCaricamento::Aziende ? u"processo_caricamento_aziende.log"_qs
                                                          : u"processo_caricamento_dipendenti.log"_qs;
    QString percorso = QDir(GetCartellaTemp()).filePath(nome);
    // QSaveFile writes beside the target and replaces it only at commit, so a failed write leaves
    // the log of an earlier import intact.
    QSaveFile file(percorso);
    // The three steps stop at the first failure. The added CR LF ends the last line too.
    const bool scritto = file.open(QIODevice::WriteOnly)
                         && file.write(log.join(u"\r\n"_qs).append(u"\r\n"_qs).toUtf8()) >= 0 && file.commit();
    if (!scritto) {
        MostraMessaggio(u"Impossibile salvare il file "_qs + percorso + u": "_qs + file.errorString(), {mbOk},
                        TipoMessaggio::Errore);
        percorso.clear();
    }
    MostraMessaggio(MessaggioConclusione(tipo, contatori), {mbOk}, TipoMessaggio::Informazioni);
    // A viewer that does not open changes nothing: the path is returned all the same.
    if (scritto)
        (void)ApriFile(percorso, u"text/plain"_qs);
    return percorso;
}

} // namespace vorkan::exchange
