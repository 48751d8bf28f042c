#include "core/files/documentoxml.h"

#include "core/base/testoxml.h"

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

QString TestoNodoXml(const pugi::xml_node &nodo)
{
    // A text or CDATA node gives its own value, an element the text pugixml finds in it.
    const pugi::char_t *testo = nodo.type() == pugi::node_pcdata || nodo.type() == pugi::node_cdata
        ? nodo.value()
        : nodo.text().get();
    return SenzaCaratteriNonXml(QString::fromUtf8(testo));
}

QString ValoreAttributoXml(const pugi::xml_attribute &attributo)
{
    return SenzaCaratteriNonXml(QString::fromUtf8(attributo.value()));
}

QString DescrizioneErroreXml(int stato)
{
    switch (pugi::xml_parse_status(stato)) {
    case pugi::status_ok:
        return u"nessun errore"_qs;
    case pugi::status_file_not_found:
        return u"file non trovato"_qs;
    case pugi::status_io_error:
        return u"errore di lettura del file"_qs;
    case pugi::status_out_of_memory:
        return u"memoria insufficiente"_qs;
    case pugi::status_unrecognized_tag:
        return u"elemento non riconosciuto"_qs;
    case pugi::status_bad_pi:
        return u"dichiarazione o istruzione di elaborazione non valida"_qs;
    case pugi::status_bad_comment:
        return u"commento non valido"_qs;
    case pugi::status_bad_cdata:
        return u"sezione CDATA non valida"_qs;
    case pugi::status_bad_doctype:
        return u"dichiarazione del tipo di documento non valida"_qs;
    case pugi::status_bad_pcdata:
        return u"testo non valido"_qs;
    case pugi::status_bad_start_element:
        return u"tag di apertura non valido"_qs;
    case pugi::status_bad_attribute:
        return u"attributo non valido"_qs;
    case pugi::status_bad_end_element:
        return u"tag di chiusura non valido"_qs;
    case pugi::status_end_element_mismatch:
        return u"il tag di chiusura non corrisponde a quello di apertura"_qs;
    case pugi::status_append_invalid_root:
        return u"elemento radice non valido"_qs;
    case pugi::status_no_document_element:
        return u"il documento non ha un elemento radice"_qs;
    case pugi::status_internal_error:
        break;
    }
    return u"errore interno del lettore XML"_qs;
}

} // namespace vorkan::core
