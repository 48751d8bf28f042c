/*
 * Reads, edits and writes the INAIL communication as a pugixml tree seen through small typed
 * handles that share ownership of the document. Reaching a missing child or attribute appends it,
 * so even const getters can change the tree, and the order of access decides the order of new
 * elements. Loading checks the root and hands back a view on it; a new document starts from an
 * empty root. Writing prints that root, walks its characters once with Marcatura to tell attribute
 * values from the rest, and replaces the target only once all the bytes are written.
 */
#include "statutory/comunicazioniinail.h"

#include "core/files/documentoxml.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <iterator>

namespace vorkan::statutory::inail {

namespace {

const QString kNonUnSoloTesto = u"Element does not contain a single text node"_qs;

QByteArray Utf8(const char *testo)
{
    return QByteArray(testo);
}

// Where each character of the printed markup lies, read in order: comments, processing
// instructions and CDATA sections are passed over whole, being the only places a bare
// quote can be outside an attribute.
class Marcatura
{
public:
    explicit Marcatura(const QList<uint> &testo)
        : m_testo(testo)
    { }
    // Whether the character at i, the one after the last asked, lies in an attribute value.
    bool InAttributo(qsizetype i)
    {
        // Each call moves the state by one character, so a position skipped or asked twice would
        // throw the reading off.
        const uint c = m_testo[i];
        switch (m_stato) {
        case Stato::Testo:
            if (c == U'<') {
                // The longer openers are tried before "<!", which also begins a comment and a
                // CDATA section. nullptr means an ordinary tag.
                m_fine = Segue(i, "<!--") ? "-->" : Segue(i, "<![CDATA[") ? "]]>" : Segue(i, "<?") ? "?>"
                         : Segue(i, "<!") ? ">" : nullptr;
                m_stato = m_fine ? Stato::Speciale : Stato::Tag;
            }
            break;
        case Stato::Tag:
            m_stato = c == U'"' ? Stato::Attributo : c == U'>' ? Stato::Testo : m_stato;
            break;
        case Stato::Attributo:
            // The closing quote is not part of the value. A quote inside one is printed as an
            // entity, so a bare one can only be the end.
            if (c == U'"')
                m_stato = Stato::Tag;
            else
                return true;
            break;
        case Stato::Speciale: {
            const qsizetype n = qsizetype(qstrlen(m_fine));
            // Looks back for the terminator ending at i: with "-->" and i at 10 it compares
            // positions 8 to 10.
            if (i >= n && Segue(i - n + 1, m_fine))
                m_stato = Stato::Testo;
            break;
        }
        }
        return false;
    }

private:
    enum class Stato { Testo, Tag, Attributo, Speciale };
    bool Segue(qsizetype da, const char *sequenza) const
    {
        for (qsizetype i = 0; sequenza[i]; ++i)
            if (da + i >= m_testo.size() || m_testo[da + i] != uint(uchar(sequenza[i])))
                return false;
        return true;
    }

    // A reference: the list must outlive this object and stay unchanged.
    const QList<uint> &m_testo;
    Stato m_stato = Stato::Testo;
    const char *m_fine = nullptr;
};

} // namespace

QString TXMLNodo::Testo() const
{
    const pugi::xml_node primo = m_nodo.first_child();
    if (!primo)
        return {};
    if (primo.next_sibling() || (primo.type() != pugi::node_pcdata && primo.type() != pugi::node_cdata))
        throw ErroreXml(kNonUnSoloTesto);
    return core::TestoNodoXml(primo);
}

void TXMLNodo::SetTesto(const QString &testo)
{
    pugi::xml_node n = m_nodo;
    // Only a text can be replaced by a text, as the reads allow.
    const pugi::xml_node primo = n.first_child();
    if (primo && (primo.next_sibling() || (primo.type() != pugi::node_pcdata && primo.type() != pugi::node_cdata)))
        throw ErroreXml(kNonUnSoloTesto);
    // Runs after the check, so a refused write keeps the old content. With an empty text the
    // element stays childless, which Testo() reads back as empty; a replaced CDATA section becomes
    // ordinary text.
    while (n.first_child())
        n.remove_child(n.first_child());
    if (!testo.isEmpty())
        n.append_child(pugi::node_pcdata).set_value(testo.toUtf8().constData());
}

QString TXMLNodo::Xml() const
{
    return QString::fromUtf8(core::SerializzaXml(m_nodo, "", pugi::format_raw | pugi::format_no_declaration));
}

QString TXMLNodo::Attributo(const char *nome) const
{
    pugi::xml_node n = m_nodo;
    pugi::xml_attribute a = n.attribute(nome);
    if (!a)
        a = n.append_attribute(nome);
    return core::ValoreAttributoXml(a);
}

void TXMLNodo::SetAttributo(const char *nome, const QString &valore)
{
    pugi::xml_node n = m_nodo;
    pugi::xml_attribute a = n.attribute(nome);
    if (!a)
        a = n.append_attribute(nome);
    a.set_value(valore.toUtf8().constData());
}

pugi::xml_node TXMLNodo::Figlio(const char *nome) const
{
    pugi::xml_node n = m_nodo;
    pugi::xml_node figlio = n.child(nome);
    return figlio ? figlio : n.append_child(nome);
}

TXMLDatiSorveglianzaSanitaria TXMLSorveglianzaSanitaria::DatiSorveglianzaSanitaria(int numero) const
{
    // Without this check a wrong number would quietly append an element of that name, as Figlio
    // creates whatever is missing.
    if (std::find(std::begin(kDatiSorveglianza), std::end(kDatiSorveglianza), numero) == std::end(kDatiSorveglianza))
        throw ErroreXml(u"datiSorveglianzaSanitaria%1 non previsto"_qs.arg(numero));
    return Vista<TXMLDatiSorveglianzaSanitaria>(Utf8("datiSorveglianzaSanitaria").append(QByteArray::number(numero)).constData());
}

TXMLEsposizioneRischiLavorativi TXMLRischiLavorativi::EsposizioneRischiLavorativi(int numero) const
{
    if (std::find(std::begin(kRischiInail), std::end(kRischiInail), numero) == std::end(kRischiInail))
        throw ErroreXml(u"esposizioneRischiLavorativi%1 non previsto"_qs.arg(numero));
    return Vista<TXMLEsposizioneRischiLavorativi>(
        Utf8("esposizioneRischiLavorativi").append(QByteArray::number(numero)).constData());
}

TXMLNumLavoratori TXMLAdempimenti::NumLavoratori(char lettera) const
{
    // adempimenti42 holds numLavoratori42a to 42c.
    const QByteArray numero = QByteArray(m_nodo.name()).mid(int(qstrlen("adempimenti")));
    return Vista<TXMLNumLavoratori>(Utf8("numLavoratori").append(numero).append(lettera).constData());
}

bool CaricaComunicazioniUnitaProduttive(const QString &file, TXMLComunicazioniUnitaProduttive &radice, QString &errore)
{
    auto documento = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result esito = documento->load_file(QFile::encodeName(file).constData());
    if (!esito) {
        // The offset is left out when the file was not found, since nothing was parsed.
        errore = file + u" : "_qs + QString::fromUtf8(esito.description())
                 + (esito.status == pugi::status_file_not_found ? QString()
                                                                : u" (posizione %1)"_qs.arg(qint64(esito.offset)));
        return false;
    }
    const pugi::xml_node elemento = documento->document_element();
    // pugixml keeps namespace declarations as ordinary attributes, so they are looked for by name;
    // a prefixed root fails the name comparison below.
    bool spazioNomi = false;
    for (const pugi::xml_attribute &a : elemento.attributes())
        spazioNomi = spazioNomi || qstrcmp(a.name(), "xmlns") == 0 || qstrncmp(a.name(), "xmlns:", 6) == 0;
    if (qstrcmp(elemento.name(), "comunicazioniUnitaProduttive") != 0 || spazioNomi) {
        errore = file + u" : elemento radice \""_qs + QString::fromUtf8(elemento.name())
                 + u"\" non è comunicazioniUnitaProduttive senza spazio dei nomi."_qs;
        return false;
    }
    // Set only on success: after a failure radice is as the caller passed it.
    radice = TXMLComunicazioniUnitaProduttive(documento, elemento);
    return true;
}

TXMLComunicazioniUnitaProduttive NuovoComunicazioniUnitaProduttive()
{
    auto documento = std::make_shared<pugi::xml_document>();
    pugi::xml_node dichiarazione = documento->append_child(pugi::node_declaration);
    // Kept in the tree only: writing prints the root element, so the declaration does not reach
    // the file.
    dichiarazione.append_attribute("version") = "1.0";
    return TXMLComunicazioniUnitaProduttive(documento, documento->append_child("comunicazioniUnitaProduttive"));
}

bool ScriviComunicazioniUnitaProduttive(const TXMLComunicazioniUnitaProduttive &radice, const QString &file,
                                        bool sostituisciGt, QString &errore)
{
    QString testo = radice.Xml();
    if (sostituisciGt)
        testo.replace(u"&amp;gt;"_qs, u"&gt;"_qs);
    // ASCII bytes read the same in any code page; a reference keeps every other letter.
    // A ">" inside an attribute is written "&gt;" as in text, so a file read and written
    // again keeps its bytes (the parser leaves it bare there).
    QByteArray dati;
    dati.reserve(testo.size() + 2);
    // By code point, not UTF-16 unit, so a character outside the basic plane gives one reference
    // instead of two halves; "è" becomes "&#232;".
    const QList<uint> caratteri = testo.toUcs4();
    Marcatura marcatura(caratteri);
    for (qsizetype i = 0; i < caratteri.size(); ++i) {
        const uint c = caratteri[i];
        // InAttributo stands first so that it is called for every character; with the operands
        // swapped it would see only each ">" and lose its place.
        if (marcatura.InAttributo(i) && c == U'>')
            dati.append("&gt;");
        else if (c < 0x80)
            dati.append(char(c));
        else
            dati.append("&#" + QByteArray::number(quint32(c)) + ';');
    }
    dati.append("\r\n");
    QSaveFile uscita(file);
    // Opened without the Text flag, so CR LF is written as it stands. A short write or a failed
    // commit counts as failure, and without a commit QSaveFile drops its temporary file.
    if (!uscita.open(QIODevice::WriteOnly) || uscita.write(dati) != dati.size() || !uscita.commit()) {
        errore = file + u" : "_qs + uscita.errorString();
        return false;
    }
    return true;
}

} // namespace vorkan::statutory::inail
