#include "core/files/documentoxml.h"

#include "core/base/testoxml.h"

#include <QSaveFile>

#include <pugixml.hpp>

#include <cstring>
#include <utility>

namespace vorkan::core {

namespace {

// Passes pugixml's output on without what XML 1.0 forbids, as it is written: the "&#NN;"
// pugixml writes for a control character in a text or an attribute (tab, LF and CR stay),
// a raw control byte (CDATA, comments, instructions) and the UTF-8 of U+FFFE, U+FFFF and of
// a surrogate. A literal "&#NN;" of a forbidden character inside CDATA or a comment goes as
// well: it would mean nothing to anyone reading it. One pass over the bytes, eight at a time,
// costs far less than a second walk of the tree.
class ScrittoreXml10 final : public pugi::xml_writer
{
public:
    explicit ScrittoreXml10(QByteArray &out)
        : m_out(out)
    { }
    void write(const void *dati, size_t dimensione) override
    {
        const char *p = static_cast<const char *>(dati);
        if (m_resto.isEmpty()) {
            Filtra(p, qsizetype(dimensione));
            return;
        }
        // A sequence cut by pugixml's buffer is judged whole.
        QByteArray pezzo = std::exchange(m_resto, {});
        pezzo.append(p, qsizetype(dimensione));
        Filtra(pezzo.constData(), pezzo.size());
    }
    // What a cut sequence left at the very end goes as it is.
    void Chiudi() { m_out += std::exchange(m_resto, {}); }

private:
    static constexpr quint64 kUno = 0x0101010101010101ull;
    static constexpr quint64 kAlti = 0x8080808080808080ull;
    static constexpr quint64 Zero(quint64 x) { return (x - kUno) & ~x & kAlti; }
    static constexpr quint64 Minore(quint64 x, quint64 n) { return (x - kUno * n) & ~x & kAlti; }
    // Bytes strictly between m and n (n <= 128).
    static constexpr quint64 Tra(quint64 x, quint64 m, quint64 n)
    {
        return (kUno * (127 + n) - (x & kUno * 127)) & ~x & ((x & kUno * 127) + kUno * (127 - m)) & kAlti;
    }
    // Whether one of the eight bytes may start what is left out: a control byte other than
    // tab, LF and CR, "&", or the lead byte 0xED or 0xEF.
    static constexpr bool Sospetta(quint64 x)
    {
        return (Minore(x, 9) | Tra(x, 10, 13) | Tra(x, 13, 32) | Zero(x ^ (kUno * '&')) | Zero(x ^ (kUno * 0xED))
                | Zero(x ^ (kUno * 0xEF)))
            != 0;
    }

    // The length of what starts at p[i] and is left out (0: kept), or -1 when the bytes end
    // before it can be told.
    static int DaTogliere(const unsigned char *p, qsizetype i, qsizetype n)
    {
        const unsigned char c = p[i];
        if (c < 0x20)
            return c == '\t' || c == '\n' || c == '\r' ? 0 : 1;
        if (c == '&') {
            if (i + 5 > n)
                return -1;
            if (p[i + 1] != '#' || p[i + 2] < '0' || p[i + 2] > '3' || p[i + 3] < '0' || p[i + 3] > '9'
                || p[i + 4] != ';')
                return 0;
            const int v = (p[i + 2] - '0') * 10 + (p[i + 3] - '0');
            return v < 0x20 && v != '\t' && v != '\n' && v != '\r' ? 5 : 0;
        }
        if (c == 0xED || c == 0xEF) {
            if (i + 3 > n)
                return -1;
            // 0xED 0xA0-0xBF: a surrogate; 0xEF 0xBF 0xBE/0xBF: U+FFFE, U+FFFF.
            const bool fuori = c == 0xED ? p[i + 1] >= 0xA0 : p[i + 1] == 0xBF && (p[i + 2] & 0xFE) == 0xBE;
            return fuori ? 3 : 0;
        }
        return 0;
    }

    void Filtra(const char *testo, qsizetype n)
    {
        const auto *p = reinterpret_cast<const unsigned char *>(testo);
        qsizetype i = 0;
        qsizetype da = 0;
        while (i < n) {
            for (quint64 x = 0; i + 8 <= n; i += 8) {
                std::memcpy(&x, p + i, 8);
                if (Sospetta(x))
                    break;
            }
            if (i >= n)
                break;
            const int togli = DaTogliere(p, i, n);
            if (togli < 0) {
                m_resto = QByteArray(testo + i, n - i);
                n = i;
                break;
            }
            if (togli == 0) {
                ++i;
                continue;
            }
            m_out.append(testo + da, i - da);
            i += togli;
            da = i;
        }
        m_out.append(testo + da, n - da);
    }

    QByteArray &m_out;
    QByteArray m_resto;
};

// What scrivi writes through the filter.
template<class Scrivi> QByteArray Filtrato(Scrivi scrivi)
{
    QByteArray out;
    ScrittoreXml10 scrittore(out);
    scrivi(scrittore);
    scrittore.Chiudi();
    return out;
}

} // namespace

QByteArray SerializzaXml(const pugi::xml_document &documento, const char *rientro, unsigned int formato)
{
    return Filtrato([&](pugi::xml_writer &w) { documento.save(w, rientro, formato, pugi::encoding_utf8); });
}

QByteArray SerializzaXml(const pugi::xml_node &nodo, const char *rientro, unsigned int formato)
{
    return Filtrato([&](pugi::xml_writer &w) { nodo.print(w, rientro, formato, pugi::encoding_utf8); });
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
