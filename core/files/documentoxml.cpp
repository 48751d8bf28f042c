#include "core/files/documentoxml.h"

#include "core/base/testoxml.h"

#include <QSaveFile>

#include <pugixml.hpp>

namespace vorkan::core {

namespace {

class ScrittoreByteArray final : public pugi::xml_writer
{
public:
    explicit ScrittoreByteArray(QByteArray &out)
        : m_out(out)
    { }
    void write(const void *dati, size_t dimensione) override
    {
        m_out.append(static_cast<const char *>(dati), qsizetype(dimensione));
    }

private:
    QByteArray &m_out;
};

// Whether UTF-8 text may hold a character XML 1.0 forbids: a control byte other than tab,
// LF and CR, or the lead byte of U+FFFE/U+FFFF or of an encoded surrogate. A cheap byte
// test, so that the common clean document is never copied.
bool ForseNonXml(const char *testo)
{
    for (auto p = reinterpret_cast<const unsigned char *>(testo); *p; ++p) {
        if (*p < 0x20 ? *p != '\t' && *p != '\n' && *p != '\r' : *p == 0xED || *p == 0xEF)
            return true;
    }
    return false;
}

bool ValoreConTesto(pugi::xml_node_type tipo)
{
    return tipo == pugi::node_pcdata || tipo == pugi::node_cdata || tipo == pugi::node_comment
        || tipo == pugi::node_pi || tipo == pugi::node_doctype;
}

// The next node of the subtree of radice in document order, without recursion: outside
// files can nest deeper than the stack allows.
pugi::xml_node Successivo(pugi::xml_node n, const pugi::xml_node &radice)
{
    if (n.first_child())
        return n.first_child();
    while (n && n != radice) {
        if (n.next_sibling())
            return n.next_sibling();
        n = n.parent();
    }
    return {};
}

// Calls fai on every value of the subtree that may hold a forbidden character; stops
// at the first when fai returns false.
template<typename F> void PerOgniValoreSospetto(pugi::xml_node radice, F fai)
{
    for (pugi::xml_node n = radice; n; n = Successivo(n, radice)) {
        if (ValoreConTesto(n.type()) && ForseNonXml(n.value()) && !fai(n, pugi::xml_attribute()))
            return;
        for (pugi::xml_attribute a : n.attributes()) {
            if (ForseNonXml(a.value()) && !fai(n, a))
                return;
        }
    }
}

bool HaValoriNonXml(const pugi::xml_node &radice)
{
    bool trovato = false;
    PerOgniValoreSospetto(radice, [&](pugi::xml_node, pugi::xml_attribute) { return !(trovato = true); });
    return trovato;
}

void PulisciValori(pugi::xml_node radice)
{
    PerOgniValoreSospetto(radice, [](pugi::xml_node n, pugi::xml_attribute a) {
        const QString valore = QString::fromUtf8(a ? a.value() : n.value());
        const QByteArray pulito = SenzaCaratteriNonXml(valore).toUtf8();
        if (a)
            a.set_value(pulito.constData());
        else
            n.set_value(pulito.constData());
        return true;
    });
}

} // namespace

QByteArray SerializzaXml(const pugi::xml_document &documento, const char *rientro, unsigned int formato)
{
    QByteArray out;
    ScrittoreByteArray scrittore(out);
    if (!HaValoriNonXml(documento)) {
        documento.save(scrittore, rientro, formato, pugi::encoding_utf8);
        return out;
    }
    pugi::xml_document copia;
    copia.reset(documento);
    PulisciValori(copia);
    copia.save(scrittore, rientro, formato, pugi::encoding_utf8);
    return out;
}

QByteArray SerializzaXml(const pugi::xml_node &nodo, const char *rientro, unsigned int formato)
{
    QByteArray out;
    ScrittoreByteArray scrittore(out);
    if (!HaValoriNonXml(nodo)) {
        nodo.print(scrittore, rientro, formato, pugi::encoding_utf8);
        return out;
    }
    // A document's root node is printed as its children, without a declaration.
    pugi::xml_document copia;
    if (nodo.type() == pugi::node_document) {
        for (pugi::xml_node figlio : nodo.children())
            copia.append_copy(figlio);
    } else {
        copia.append_copy(nodo);
    }
    PulisciValori(copia);
    (nodo.type() == pugi::node_document ? pugi::xml_node(copia) : copia.first_child())
        .print(scrittore, rientro, formato, pugi::encoding_utf8);
    return out;
}

Esito SalvaDocumentoXml(const pugi::xml_document &documento, const QString &file, const char *rientro,
                        unsigned int formato)
{
    const QByteArray testo = SerializzaXml(documento, rientro, formato);
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return Esito::fallito(f.errorString());
    if (f.write(testo) != testo.size()) {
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
