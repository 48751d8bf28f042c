#include "core/files/documentoxml.h"

#include <QSaveFile>

#include <pugixml.hpp>

#include <sstream>

namespace vorkan::core {

Esito SalvaDocumentoXml(const pugi::xml_document &documento, const QString &file)
{
    std::ostringstream out;
    documento.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    const std::string testo = out.str();
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return Esito::fallito(f.errorString());
    if (f.write(testo.data(), qint64(testo.size())) != qint64(testo.size())) {
        const QString errore = f.errorString();
        f.cancelWriting();
        return Esito::fallito(errore);
    }
    if (!f.commit())
        return Esito::fallito(f.errorString());
    return Esito::riuscito();
}

} // namespace vorkan::core
