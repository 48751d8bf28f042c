/*
 * Gives the path of a template in DOCX or XLSX form, converting a ".doc" or ".xls" on first use
 * and reusing that copy later. There is no index: the copy's name is a hash of the template's
 * path, time stamp and size, so an edited template gets a new name and a new conversion, while the
 * earlier copy stays in the folder.
 */
#include "documents/output/office/cacheprototipi.h"

#include "core/files/cartelle.h"
#include "documents/output/office/libreoffice.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace vorkan::documents {

core::Esito PrototipoModerno(const QString &modello, QString &percorso)
{
    const QFileInfo f(modello);
    if (!f.isFile())
        return core::Esito::fallito(u"Non è stato trovato il prototipo "_qs + modello);
    const QString suffisso = f.suffix().toLower();
    if (suffisso != u"doc" && suffisso != u"xls") {
        percorso = f.absoluteFilePath();
        return core::Esito::riuscito();
    }
    const bool foglio = suffisso == u"xls";
    const QByteArray chiave = (f.absoluteFilePath() + u'|' + QString::number(f.lastModified().toMSecsSinceEpoch())
                               + u'|' + QString::number(f.size()))
                                  .toUtf8();
    const QString cartella = core::GetCartellaTemp() + u"prototipi-convertiti"_qs;
    if (!QDir().mkpath(cartella))
        return core::Esito::fallito(u"Impossibile creare la cartella "_qs + cartella);
    const QString copia = cartella + u'/'
        + QString::fromLatin1(QCryptographicHash::hash(chiave, QCryptographicHash::Sha256).toHex().left(32))
        + (foglio ? u".xlsx"_qs : u".docx"_qs);
    // QFileInfo gives size 0 for a missing file too, so one test covers both an absent and an
    // empty copy.
    if (QFileInfo(copia).size() <= 0) {
        if (core::Esito e = ConvertiDocumento(modello, copia, foglio ? FormatoConversione::Xlsx : FormatoConversione::Docx);
            !e)
            return e;
    }
    percorso = copia;
    return core::Esito::riuscito();
}

} // namespace vorkan::documents
