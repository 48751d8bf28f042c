/*
 * Merges Word documents, or inserts one into another at a bookmark. Both entry points call
 * CorpoImportato, which copies the source's body into a detached fragment, renumbers what would
 * clash and brings the styles, lists and related parts it needs into the destination package. The
 * caller then places the fragment's nodes in the destination body. The fragment is therefore valid
 * only for the destination it was made for.
 */
#include "documents/output/office/paginaword.h"

#include "core/base/avanzamento.h"
#include "core/files/archiviozip.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/xmlword.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSaveFile>

#include <cstring>

namespace vorkan::documents {

using core::Esito;
using namespace word;

namespace {

const QString kStiliWord = u"word/styles.xml"_qs;
const QString kNumerazione = u"word/numbering.xml"_qs;

// Content type for a picture's extension, in any case. An unknown extension gets the generic
// binary type, so a copied part is still declared in the package.
QString Contenuto(const QString &estensione)
{
    static const QHash<QString, QString> tipi{
        {u"png"_qs, u"image/png"_qs},   {u"jpg"_qs, u"image/jpeg"_qs}, {u"jpeg"_qs, u"image/jpeg"_qs},
        {u"gif"_qs, u"image/gif"_qs},   {u"bmp"_qs, u"image/bmp"_qs},  {u"emf"_qs, u"image/x-emf"_qs},
        {u"wmf"_qs, u"image/x-wmf"_qs}, {u"tif"_qs, u"image/tiff"_qs}, {u"tiff"_qs, u"image/tiff"_qs},
        {u"svg"_qs, u"image/svg+xml"_qs}};
    return tipi.value(estensione.toLower(), u"application/octet-stream"_qs);
}

// The highest value of an integer attribute over the nodes an XPath selects.
int Massimo(const pugi::xml_node &radice, const char *xpath, const char *attributo)
{
    // Starting at 0 means that no matching nodes, or nodes without the attribute, give 0.
    int m = 0;
    for (pugi::xpath_node n : radice.select_nodes(xpath))
        m = std::max(m, n.node().attribute(attributo).as_int());
    return m;
}

// Finds the numbering part or creates it. A new part needs all three steps: the XML with its root,
// its content type, and the relationship from the main document, without which Word would not find
// the lists.
pugi::xml_document *Numerazione(TPacchetto &p)
{
    if (pugi::xml_document *d = p.Xml(kNumerazione))
        return d;
    pugi::xml_document &d = p.NuovoXml(kNumerazione);
    d.append_child("w:numbering").append_attribute("xmlns:w") = kNsW;
    p.AggiungiTipoParte(kNumerazione,
                        u"application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml"_qs);
    p.AggiungiRelazione(kDocumento, QString::fromLatin1(kNsRelazioni) + u"/numbering"_qs, u"numbering.xml"_qs);
    return p.Xml(kNumerazione);
}

// Brings the lists of the source in under new ids, so that each starts from 1; the
// numbering references of the nodes given follow.
void ImportaNumerazione(TPacchetto &dest, TPacchetto &src, const QList<pugi::xml_node> &radici)
{
    pugi::xml_document *origine = src.Xml(kNumerazione);
    if (!origine)
        return;
    // A source without list instances is left before Numerazione is called, so the destination
    // does not gain an empty part.
    pugi::xml_node numOrigine = origine->child("w:numbering");
    if (!numOrigine.child("w:num"))
        return;
    pugi::xml_node numDest = Numerazione(dest)->child("w:numbering");
    // Abstract ids may start at 0, hence the + 1: with a highest id of 3 the base is 4, and source
    // ids 0 and 1 become 4 and 5. List ids start at 1, since 0 means no list, so the highest is
    // the base itself: with 2 present, source id 1 becomes 3.
    const int baseAstratti = Massimo(numDest, "w:abstractNum", "w:abstractNumId") + 1;
    const int baseNum = Massimo(numDest, "w:num", "w:numId");
    QHash<int, int> numeri;
    // abstractNum before every num, as the schema's sequence has them.
    pugi::xml_node primoNum = numDest.child("w:num");
    for (pugi::xml_node a : numOrigine.children("w:abstractNum")) {
        // Inserting each copy before the same first w:num keeps the source's order. With no w:num
        // yet, appending is enough, as the instances follow in the next loop.
        pugi::xml_node c = primoNum ? numDest.insert_copy_before(a, primoNum) : numDest.append_copy(a);
        c.attribute("w:abstractNumId").set_value(baseAstratti + a.attribute("w:abstractNumId").as_int());
        c.remove_child("w:nsid"); // a list of its own, not one continued
    }
    for (pugi::xml_node n : numOrigine.children("w:num")) {
        pugi::xml_node c = numDest.append_copy(n);
        const int nuovo = baseNum + n.attribute("w:numId").as_int();
        numeri.insert(n.attribute("w:numId").as_int(), nuovo);
        c.attribute("w:numId").set_value(nuovo);
        // The instance has to point to the renumbered abstract list, so its reference moves by the
        // same offset.
        pugi::xml_node astratto = c.child("w:abstractNumId");
        astratto.attribute("w:val").set_value(baseAstratti + astratto.attribute("w:val").as_int());
    }
    for (const pugi::xml_node &r : radici)
        for (pugi::xpath_node x : r.select_nodes(".//w:numPr/w:numId")) {
            const int vecchio = x.node().attribute("w:val").as_int();
            // 0 switches numbering off and must stay 0. An id that the source does not define is
            // left as it is.
            if (vecchio != 0 && numeri.contains(vecchio))
                x.node().attribute("w:val").set_value(numeri.value(vecchio));
        }
}

// Styles of the same id keep the destination's definition; the others come along.
QList<pugi::xml_node> ImportaStili(TPacchetto &dest, TPacchetto &src)
{
    // The copies made in the destination are returned, because their list references still hold
    // the source's ids and ImportaNumerazione has to change them. The list is empty when either
    // package has no styles part.
    QList<pugi::xml_node> aggiunti;
    pugi::xml_document *origine = src.Xml(kStiliWord);
    pugi::xml_document *destinazione = dest.Xml(kStiliWord);
    if (!origine || !destinazione)
        return aggiunti;
    pugi::xml_node stiliDest = destinazione->child("w:styles");
    QSet<QString> presenti;
    for (pugi::xml_node s : stiliDest.children("w:style"))
        presenti.insert(Attributo(s, "w:styleId"));
    for (pugi::xml_node s : origine->child("w:styles").children("w:style"))
        if (!presenti.contains(Attributo(s, "w:styleId")))
            aggiunti.append(stiliDest.append_copy(s));
    return aggiunti;
}

// The relationships the nodes use are copied with their parts; the ids follow.
void ImportaRelazioni(TPacchetto &dest, TPacchetto &src, pugi::xml_node radice)
{
    pugi::xml_document *rels = src.Xml(TPacchetto::FileRelazioni(kDocumento));
    if (!rels)
        return;
    // Old id to new id, so that a picture or link used several times is copied once.
    QHash<QString, QString> mappa;
    for (pugi::xpath_node x : radice.select_nodes(".//@r:embed | .//@r:id | .//@r:link")) {
        pugi::xml_attribute a = x.attribute();
        const QString vecchio = QString::fromUtf8(a.value());
        if (!mappa.contains(vecchio)) {
            pugi::xml_node rel;
            for (pugi::xml_node r : rels->child("Relationships").children("Relationship"))
                if (Attributo(r, "Id") == vecchio)
                    rel = r;
            // An id without a relationship in the source leaves the attribute unchanged.
            if (!rel)
                continue;
            const QString tipo = Attributo(rel, "Type");
            QString destinazione = Attributo(rel, "Target");
            // An external target, such as a web link, is kept as it stands. An internal one is a
            // part of the source package: its data is copied under a free name, so it cannot
            // overwrite a part of the destination.
            if (Attributo(rel, "TargetMode") != u"External") {
                const QString parte = src.ParteRelazione(kDocumento, vecchio);
                const QString estensione = QFileInfo(parte).suffix();
                const QString nuova = dest.NomeLibero(u"word/media/importata%1."_qs + estensione);
                dest.ImpostaDati(nuova, src.Dati(parte));
                dest.AggiungiTipoPredefinito(estensione, Contenuto(estensione));
                // Targets are relative to the word folder, so the first five characters, "word/",
                // are cut: "word/media/importata1.png" becomes "media/importata1.png".
                destinazione = nuova.mid(5);
            }
            const QString id = dest.AggiungiRelazione(kDocumento, tipo, destinazione);
            if (Attributo(rel, "TargetMode") == u"External") {
                // AggiungiRelazione is not told the mode, so the new entry is looked up by its id
                // and marked afterwards; without the mark the address would be read as a part
                // inside the package.
                for (pugi::xml_node r : dest.Xml(TPacchetto::FileRelazioni(kDocumento))
                                            ->child("Relationships")
                                            .children("Relationship"))
                    if (Attributo(r, "Id") == id)
                        r.append_attribute("TargetMode") = "External";
            }
            mappa.insert(vecchio, id);
        }
        a.set_value(mappa.value(vecchio).toUtf8().constData());
    }
}

// The body of src, ready to go into dest: its own ids made unique in dest.
pugi::xml_document CorpoImportato(TDocumentoWord &dest, TDocumentoWord &src)
{
    // The nodes are copies under one root element, so src stays unchanged. The body's closing
    // w:sectPr is left out, since the destination has its own.
    pugi::xml_document frammento;
    pugi::xml_node radice = frammento.append_child("frammento");
    for (pugi::xml_node n : src.Corpo().children())
        if (std::strcmp(n.name(), "w:sectPr") != 0)
            radice.append_copy(n);
    // Section ends inside the body keep their page, not the source's headers.
    for (pugi::xpath_node x : radice.select_nodes(".//w:sectPr/w:headerReference | .//w:sectPr/w:footerReference"))
        x.node().parent().remove_child(x.node());
    // Word refuses a paragraph id seen twice.
    for (pugi::xpath_node x : radice.select_nodes(".//w:p | .//w:tr")) {
        x.node().remove_attribute("w14:paraId");
        x.node().remove_attribute("w14:textId");
    }
    // The first free id is asked for once and counted up here, because the fragment is not in dest
    // yet and asking again would not see the ids just given.
    unsigned disegno = dest.NuovoIdDisegno();
    for (pugi::xpath_node x : radice.select_nodes(".//wp:docPr"))
        x.node().attribute("id").set_value(disegno++);
    // One offset for starts and ends keeps each pair together: with base 10, both ends of bookmark
    // 3 become 13.
    const int base = dest.NuovoIdSegnalibro();
    for (pugi::xpath_node x : radice.select_nodes(".//w:bookmarkStart | .//w:bookmarkEnd"))
        x.node().attribute("w:id").set_value(base + x.node().attribute("w:id").as_int());
    // The styles come first: the ones added have to be renumbered along with the body. Styles that
    // the destination already had are not in the list, so their numbering stays.
    const QList<pugi::xml_node> stili = ImportaStili(dest.Pacchetto(), src.Pacchetto());
    ImportaNumerazione(dest.Pacchetto(), src.Pacchetto(), QList<pugi::xml_node>{radice} + stili);
    ImportaRelazioni(dest.Pacchetto(), src.Pacchetto(), radice);
    return frammento;
}

// Closes the progress when the scope ends, so the early error returns close it as well.
struct ChiudiAvanzamento {
    ~ChiudiAvanzamento() { core::GetAvanzamento().Chiudi(); }
};

} // namespace

Esito UnisciDocumentiWord(const QStringList &file, const QString &destinazione)
{
    if (file.isEmpty())
        return Esito::fallito(u"Nessun documento da unire in "_qs + destinazione);
    // Opened only after the check for an empty list, and before the guard below, which closes what
    // was opened here.
    core::GetAvanzamento().Apri(int(file.size()), u"Unione documenti"_qs);
    ChiudiAvanzamento chiudi;
    TDocumentoWord unione;
    // The first file is the base of the result: it is opened whole and its definitions win over
    // those of the later files.
    if (Esito e = unione.Apri(file.first()); !e)
        return e;
    for (qsizetype i = 1; i < file.size(); ++i) {
        TDocumentoWord altro;
        if (Esito e = altro.Apri(file[i]); !e)
            return e;
        // By the next round these nodes are part of unione, so the ids handed out for the
        // following file take them into account.
        const pugi::xml_document frammento = CorpoImportato(unione, altro);
        unione.InserisciInterruzioneSezione();
        pugi::xml_node corpo = unione.Corpo();
        // Looked up after the break has been added; inserting before this last w:sectPr puts the
        // new content in the new section, in its original order.
        pugi::xml_node finale = corpo.child("w:sectPr");
        for (pugi::xml_node n : frammento.first_child().children())
            corpo.insert_copy_before(n, finale);
        core::GetAvanzamento().Aggiorna(1);
    }
    // The target is written only here, so a file that cannot be opened leaves none behind.
    return unione.Salva(destinazione);
}

Esito InserisciDocumentoSegnalibro(TDocumentoWord &documento, const QString &file, const QString &segnalibro)
{
    // A missing bookmark counts as success, with nothing inserted and file not even opened.
    if (!documento.EsisteSegnalibro(segnalibro))
        return Esito::riuscito();
    TDocumentoWord altro;
    if (Esito e = altro.Apri(file); !e)
        return e;
    const pugi::xml_document frammento = CorpoImportato(documento, altro);
    // The bookmark's paragraph is split where the bookmark is, and the body goes between.
    const QString segno = u"\u0001vorkan-inserimento\u0001"_qs;
    // The bookmark is filled with a marker and then found again through its text. The marker holds
    // the character U+0001, which XML 1.0 does not allow, so a valid document cannot already
    // contain the same text.
    documento.ImpostaSegnalibro(segno, segnalibro, true);
    for (pugi::xpath_node x : documento.Corpo().select_nodes(".//w:t")) {
        if (Testo(x.node()) != segno)
            continue;
        pugi::xml_node run = x.node().parent();
        pugi::xml_node p = Paragrafo(run);
        // The split works on direct children of the paragraph. A run nested deeper, in a hyperlink
        // for instance, is refused with a message.
        if (!p || std::strcmp(run.parent().name(), "w:p") != 0)
            return Esito::fallito(u"Il segnalibro "_qs + segnalibro + u" di "_qs + documento.File()
                                  + u" non permette l'inserimento di un documento."_qs);
        // Taken before the run is removed, as afterwards its position would be lost; it is null
        // when the run was the first child.
        pugi::xml_node prima = run.previous_sibling();
        p.remove_child(run);
        pugi::xml_node dopo = SpezzaParagrafo(p, prima);
        // Inserted through the paragraph's parent and not the body, so that a bookmark inside a
        // table cell gets the content in that cell.
        for (pugi::xml_node n : frammento.first_child().children())
            p.parent().insert_copy_before(n, dopo);
        // One insertion is enough, and the tree has changed since the nodes were selected.
        break;
    }
    return Esito::riuscito();
}

} // namespace vorkan::documents
