/*
 * Keeps an office archive in memory as an ordered list of parts, each held as raw bytes until its
 * XML is asked for; from then on the parsed tree is what gets written and the bytes are no longer
 * read. Loading fills the list, the accessors find parts by name and parse on demand, and saving
 * turns them back into bytes through one serializer. Bulky content may wait beside a tree: it is
 * spliced into the text on output, or parsed into the tree when the full tree is requested.
 * Content types and relationships are XML parts too, edited through the same access.
 */
#include "documents/output/office/pacchetto.h"

#include "core/files/archiviozip.h"
#include "core/files/documentoxml.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

namespace vorkan::documents {

namespace {

// Keeps the XML declaration as a node, so it is written back, and whitespace that is an element's
// sole content: the default flags would read <t> </t> as empty.
constexpr unsigned kLettura = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single;

QByteArray Serializza(const pugi::xml_document &doc) { return core::SerializzaXml(doc, "", pugi::format_raw); }

// Gives a null node when the root has no such child, which callers test.
pugi::xml_node ElementoFlusso(const pugi::xml_document &doc, const QByteArray &elemento)
{
    const pugi::xml_node radice = doc.document_element();
    return elemento.isEmpty() ? radice : radice.child(elemento.constData());
}

// Keeps the trailing slash: "xl/workbook.xml" gives "xl/", a name without a folder gives an empty
// text.
QString Cartella(const QString &parte)
{
    const qsizetype barra = parte.lastIndexOf(u'/');
    return barra < 0 ? QString() : parte.left(barra + 1);
}

// A relative target resolved against a folder of the package ("../media/x" and the like).
QString Risolvi(const QString &cartella, const QString &destinazione)
{
    if (destinazione.startsWith(u'/'))
        return destinazione.mid(1);
    // From "xl/worksheets/", "../media/a.png" drops "worksheets" and gives "xl/media/a.png".
    QStringList pezzi = cartella.split(u'/', Qt::SkipEmptyParts);
    for (const QString &p : destinazione.split(u'/', Qt::SkipEmptyParts)) {
        if (p == u"..")
            pezzi.removeLast();
        else if (p != u".")
            pezzi.append(p);
    }
    return pezzi.join(u'/');
}

} // namespace

// The old parts go before the file is checked, so a failed load leaves none of them.
core::Esito TPacchetto::Carica(const QString &file)
{
    m_parti.clear();
    m_file = file;
    if (!QFileInfo(file).isFile())
        return core::Esito::fallito(u"Il file "_qs + file + u" non esiste."_qs);
    QList<core::VoceZip> voci;
    if (core::Esito e = core::LeggiVociZip(file, voci); !e)
        return e;
    for (core::VoceZip &v : voci)
        m_parti.push_back({v.nome, std::move(v.dati), nullptr, {}, nullptr});
    return core::Esito::riuscito();
}

// Without a tree the bytes go out exactly as they were read or set; with one, the tree is written
// and dati is ignored.
QByteArray TPacchetto::serializza(const Parte &p)
{
    if (!p.xml)
        return p.dati;
    if (!p.flusso)
        return Serializza(*p.xml);
    pugi::xml_node elemento = ElementoFlusso(*p.xml, p.elementoFlusso);
    QByteArray contenuto;
    p.flusso->Scrivi(contenuto);
    if (!elemento || contenuto.isEmpty())
        return Serializza(*p.xml);
    // A comment no part can hold marks the place after the element's last child; the
    // content takes its place in the text.
    QRandomGenerator *caso = QRandomGenerator::global();
    // The random hex digits keep the mark from matching real content, and no double hyphen can
    // arise in it, so it is written exactly as searched for below.
    const QByteArray segno = "vorkan-flusso-" + QByteArray::number(caso->generate64(), 16)
        + QByteArray::number(caso->generate64(), 16);
    // The comment also makes an empty element come out with separate opening and closing tags,
    // <a><!--...--></a> instead of <a/>, so there is a place for the content. It is removed right
    // after, leaving the shared tree as it was.
    pugi::xml_node commento = elemento.append_child(pugi::node_comment);
    commento.set_value(segno.constData());
    QByteArray out = Serializza(*p.xml);
    elemento.remove_child(commento);
    const QByteArray testoCommento = "<!--" + segno + "-->";
    const qsizetype i = out.lastIndexOf(testoCommento);
    out.replace(i, testoCommento.size(), contenuto);
    return out;
}

// Detaches the content from the part first, then parses its text as further children after those
// the element already has. Content that writes nothing counts as success.
bool TPacchetto::accoglieFlusso(Parte &p)
{
    const std::shared_ptr<const TContenutoInFlusso> flusso = std::move(p.flusso);
    p.flusso.reset();
    pugi::xml_node elemento = ElementoFlusso(*p.xml, p.elementoFlusso);
    QByteArray contenuto;
    flusso->Scrivi(contenuto);
    if (contenuto.isEmpty())
        return true;
    // The line ends stay as the tree held them before it was written out.
    return elemento
        && elemento.append_buffer(contenuto.constData(), size_t(contenuto.size()), kLettura & ~pugi::parse_eol,
                                  pugi::encoding_utf8);
}

core::Esito TPacchetto::Salva(const QString &file, bool primaNonCompressa)
{
    QList<core::VoceZip> voci;
    voci.reserve(qsizetype(m_parti.size()));
    for (const Parte &p : m_parti)
        voci.append({p.nome, serializza(p)});
    return core::ScriviVociZip(file, voci, primaNonCompressa, kLivelloCompressione);
}

// Names are compared exactly, case included. The pointer goes into the vector, so adding or
// removing a part can invalidate it; the xml_document lives on the heap and stays where it is.
TPacchetto::Parte *TPacchetto::trova(const QString &parte)
{
    for (Parte &p : m_parti)
        if (p.nome == parte)
            return &p;
    return nullptr;
}

const TPacchetto::Parte *TPacchetto::trova(const QString &parte) const
{
    for (const Parte &p : m_parti)
        if (p.nome == parte)
            return &p;
    return nullptr;
}

bool TPacchetto::Esiste(const QString &parte) const { return trova(parte) != nullptr; }

QStringList TPacchetto::Parti() const
{
    QStringList nomi;
    for (const Parte &p : m_parti)
        nomi.append(p.nome);
    return nomi;
}

// Empty for a missing part as well as for one without bytes; Esiste tells them apart.
QByteArray TPacchetto::Dati(const QString &parte) const
{
    const Parte *p = trova(parte);
    return p ? serializza(*p) : QByteArray();
}

void TPacchetto::ImpostaDati(const QString &parte, const QByteArray &dati)
{
    if (Parte *p = trova(parte)) {
        // The tree has to go with the old bytes, since serializza would prefer it to the new ones.
        // Nodes taken from it earlier are no longer valid.
        p->dati = dati;
        p->xml.reset();
        p->flusso.reset();
        return;
    }
    m_parti.push_back({parte, dati, nullptr, {}, nullptr});
}

void TPacchetto::Rimuovi(const QString &parte)
{
    std::erase_if(m_parti, [&](const Parte &p) { return p.nome == parte; });
}

pugi::xml_document *TPacchetto::Xml(const QString &parte)
{
    // The waiting content is taken in before the tree is handed out, so callers see all the
    // children; InFlusso is false for it from then on.
    pugi::xml_document *doc = XmlSenzaFlusso(parte);
    if (doc) {
        Parte *p = trova(parte);
        if (p->flusso && !accoglieFlusso(*p))
            return nullptr;
    }
    return doc;
}

bool TPacchetto::AccodaInFlusso(const QString &parte, const QByteArray &elemento,
                                std::shared_ptr<const TContenutoInFlusso> contenuto)
{
    // Asking for the full tree first parses in any earlier content, which keeps the order: old
    // children, earlier content, new content.
    pugi::xml_document *doc = Xml(parte);
    if (!doc || !ElementoFlusso(*doc, elemento))
        return false;
    Parte *p = trova(parte);
    p->elementoFlusso = elemento;
    p->flusso = std::move(contenuto);
    return true;
}

bool TPacchetto::InFlusso(const QString &parte, const TContenutoInFlusso *contenuto) const
{
    const Parte *p = trova(parte);
    // Compares the object itself, not its text, so a writer can tell whether its own content is
    // still the one waiting.
    return p && p->flusso && p->flusso.get() == contenuto;
}

pugi::xml_document *TPacchetto::XmlSenzaFlusso(const QString &parte)
{
    Parte *p = trova(parte);
    if (!p)
        return nullptr;
    // Parsed once, then the same tree is returned. A failed parse stores nothing, so the original
    // bytes are still what gets saved.
    if (!p->xml) {
        auto doc = std::make_unique<pugi::xml_document>();
        if (!doc->load_buffer(p->dati.constData(), size_t(p->dati.size()), kLettura, pugi::encoding_utf8))
            return nullptr;
        p->xml = std::move(doc);
    }
    return p->xml.get();
}

// An existing part keeps its place in the archive order, but its old tree is destroyed along with
// nodes taken from it. The caller adds the root element after the declaration.
pugi::xml_document &TPacchetto::NuovoXml(const QString &parte)
{
    Parte *p = trova(parte);
    if (!p) {
        m_parti.push_back({parte, {}, nullptr, {}, nullptr});
        p = &m_parti.back();
    }
    p->flusso.reset();
    p->xml = std::make_unique<pugi::xml_document>();
    pugi::xml_node dichiarazione = p->xml->append_child(pugi::node_declaration);
    dichiarazione.append_attribute("version") = "1.0";
    dichiarazione.append_attribute("encoding") = "UTF-8";
    dichiarazione.append_attribute("standalone") = "yes";
    return *p->xml;
}

void TPacchetto::AggiungiTipoPredefinito(const QString &estensione, const QString &tipo)
{
    pugi::xml_document *doc = Xml(u"[Content_Types].xml"_qs);
    if (!doc)
        return;
    pugi::xml_node tipi = doc->child("Types");
    // An extension already listed, in whatever case, keeps its type.
    for (pugi::xml_node d : tipi.children("Default"))
        if (Attributo(d, "Extension").compare(estensione, Qt::CaseInsensitive) == 0)
            return;
    // Defaults come before the overrides, as the schema's order has them.
    pugi::xml_node primo = tipi.child("Override");
    pugi::xml_node d = primo ? tipi.insert_child_before("Default", primo) : tipi.append_child("Default");
    d.append_attribute("Extension") = estensione.toLower().toUtf8().constData();
    d.append_attribute("ContentType") = tipo.toUtf8().constData();
}

void TPacchetto::AggiungiTipoParte(const QString &parte, const QString &tipo)
{
    pugi::xml_document *doc = Xml(u"[Content_Types].xml"_qs);
    if (!doc)
        return;
    pugi::xml_node tipi = doc->child("Types");
    // Overrides name parts from the package root: "xl/styles.xml" is listed as "/xl/styles.xml".
    const QString nome = u'/' + parte;
    for (pugi::xml_node o : tipi.children("Override"))
        if (Attributo(o, "PartName") == nome)
            return;
    pugi::xml_node o = tipi.append_child("Override");
    o.append_attribute("PartName") = nome.toUtf8().constData();
    o.append_attribute("ContentType") = tipo.toUtf8().constData();
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels"; an empty name gives "_rels/.rels", the
// package's own relationships.
QString TPacchetto::FileRelazioni(const QString &parte)
{
    return Cartella(parte) + u"_rels/"_qs + parte.mid(Cartella(parte).size()) + u".rels"_qs;
}

QString TPacchetto::AggiungiRelazione(const QString &parte, const QString &tipo, const QString &destinazione)
{
    const QString file = FileRelazioni(parte);
    pugi::xml_document *doc = Xml(file);
    if (!doc) {
        doc = &NuovoXml(file);
        doc->append_child("Relationships").append_attribute("xmlns")
            = "http://schemas.openxmlformats.org/package/2006/relationships";
    }
    pugi::xml_node rels = doc->child("Relationships");
    QSet<QString> usati;
    for (pugi::xml_node r : rels.children("Relationship"))
        usati.insert(Attributo(r, "Id"));
    // Takes the lowest free number: with rId1 and rId3 in use the new id is rId2. An equal
    // relationship is not looked for, so each call adds one.
    int n = 1;
    while (usati.contains(u"rId"_qs + QString::number(n)))
        ++n;
    const QString id = u"rId"_qs + QString::number(n);
    pugi::xml_node r = rels.append_child("Relationship");
    r.append_attribute("Id") = id.toUtf8().constData();
    r.append_attribute("Type") = tipo.toUtf8().constData();
    r.append_attribute("Target") = destinazione.toUtf8().constData();
    return id;
}

QString TPacchetto::ParteRelazione(const QString &parte, const QString &id)
{
    pugi::xml_document *doc = Xml(FileRelazioni(parte));
    if (!doc)
        return {};
    // An external target is no part of the package, so it gives an empty text. Others resolve
    // against the folder of parte, not of its .rels file: "worksheets/sheet1.xml" from
    // "xl/workbook.xml" gives "xl/worksheets/sheet1.xml".
    for (pugi::xml_node r : doc->child("Relationships").children("Relationship"))
        if (Attributo(r, "Id") == id)
            return Attributo(r, "TargetMode") == u"External" ? QString()
                                                             : Risolvi(Cartella(parte), Attributo(r, "Target"));
    return {};
}

// The pattern must contain %1, or the name would never change between rounds. Nothing is reserved:
// until a part of that name is added, the next call returns it again.
QString TPacchetto::NomeLibero(const QString &modello) const
{
    for (int n = 1;; ++n) {
        const QString nome = modello.arg(n);
        if (!Esiste(nome))
            return nome;
    }
}

} // namespace vorkan::documents
