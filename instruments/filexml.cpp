/*
 * Reads a whole file into memory and parses it with pugixml, turning either failure into a message
 * that names the file.
 */
#include "instruments/filexml.h"

#include <QFile>

namespace vorkan::instruments {

bool LeggiFileXml(const QString &file, pugi::xml_document &doc, QString &errore)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        errore = u"Impossibile leggere il file \"%1\": %2"_qs.arg(file, in.errorString());
        return false;
    }
    const QByteArray dati = in.readAll();
    // load_buffer parses its own copy of the bytes, so doc stays valid after dati is gone.
    if (const pugi::xml_parse_result r = doc.load_buffer(dati.constData(), size_t(dati.size())); !r) {
        errore = u"Il file \"%1\" non è un documento XML valido: %2 (posizione %3)."_qs.arg(
            file, QString::fromUtf8(r.description()), QString::number(r.offset));
        return false;
    }
    return true;
}

} // namespace vorkan::instruments
