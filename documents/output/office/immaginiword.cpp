/*
 * Puts a picture file into a DOCX at a bookmark. The three public insertions only choose a mode
 * and scale factors; inserisciImmagine does the work. It finds the bookmark, checks the file,
 * stores its bytes as a media part, ties that part to the text part holding the bookmark through a
 * relationship, and writes a w:drawing run that names the relationship's id. The helpers above it
 * each write one piece of the drawing, and the order of their calls is the order of elements that
 * the format prescribes.
 */
#include "documents/output/office/documentoword.h"

#include "core/services/immagini.h"
#include "documents/output/office/xmlword.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cmath>
#include <cstring>

namespace vorkan::documents {

using core::Esito;
using namespace word;

namespace {

// Drawing sizes and offsets are in EMU: 914400 to the inch, hence 914400 / 72 = 12700 to the
// point.
constexpr qint64 kEmuPerPunto = 12700;
constexpr qint64 kEmuPerPollice = 914400;

// Inline flows with the text and takes the bookmark's content. The other two float over the text
// and differ only in their vertical offset.
enum ModoImmagine { Inline = 0, Davanti = 1, FirmaDipendente = 2 };

const char kNsDisegno[] = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
const char kNsGrafica[] = "http://schemas.openxmlformats.org/drawingml/2006/main";
const char kNsImmagine[] = "http://schemas.openxmlformats.org/drawingml/2006/picture";

// The extension must come in lower case. An empty result marks a format that inserisciImmagine
// refuses.
QString TipoContenuto(const QString &estensione)
{
    if (estensione == u"png")
        return u"image/png"_qs;
    if (estensione == u"jpg" || estensione == u"jpeg")
        return u"image/jpeg"_qs;
    if (estensione == u"bmp")
        return u"image/bmp"_qs;
    if (estensione == u"gif")
        return u"image/gif"_qs;
    return {};
}

// The dots per inch the file states; 96 when it states none.
double PuntiPerPollice(const QString &file)
{
    QImageReader lettore(file);
    const QImage immagine = lettore.read();
    // Files keep dots per metre: 3780 is 96 dpi.
    const double dpi = std::round(immagine.dotsPerMeterX() * 0.0254);
    // A file that cannot be read gives a null image with 0 dots per metre, which also ends at 96.
    // The range keeps an absurd density from blowing up or shrinking the picture.
    return dpi >= 10 && dpi <= 4800 ? dpi : 96.0;
}

// A second picture in the same part finds the prefix already declared; adding it again would
// repeat an attribute, which XML forbids.
void Dichiara(pugi::xml_node radice, const char *prefisso, const char *ns)
{
    if (!radice.attribute(prefisso))
        radice.append_attribute(prefisso) = ns;
}

// The a:graphic of a picture part.
void Grafica(pugi::xml_node padre, const QString &rId, const QString &nome, qint64 cx, qint64 cy, unsigned id)
{
    // The a: and pic: prefixes are declared here on their own elements, while r: must already be
    // declared on the part's root. cx and cy are the same EMU sizes given to wp:extent.
    pugi::xml_node g = padre.append_child("a:graphic");
    g.append_attribute("xmlns:a") = kNsGrafica;
    pugi::xml_node dati = g.append_child("a:graphicData");
    dati.append_attribute("uri") = kNsImmagine;
    pugi::xml_node pic = dati.append_child("pic:pic");
    pic.append_attribute("xmlns:pic") = kNsImmagine;
    pugi::xml_node nv = pic.append_child("pic:nvPicPr");
    pugi::xml_node cNvPr = nv.append_child("pic:cNvPr");
    cNvPr.append_attribute("id") = id;
    cNvPr.append_attribute("name") = nome.toUtf8().constData();
    nv.append_child("pic:cNvPicPr");
    pugi::xml_node blipFill = pic.append_child("pic:blipFill");
    // The id is looked up among the relationships of the part that holds the drawing, so it must
    // come from that same part.
    blipFill.append_child("a:blip").append_attribute("r:embed") = rId.toUtf8().constData();
    blipFill.append_child("a:stretch").append_child("a:fillRect");
    pugi::xml_node spPr = pic.append_child("pic:spPr");
    pugi::xml_node xfrm = spPr.append_child("a:xfrm");
    pugi::xml_node off = xfrm.append_child("a:off");
    off.append_attribute("x") = 0;
    off.append_attribute("y") = 0;
    pugi::xml_node ext = xfrm.append_child("a:ext");
    ext.append_attribute("cx") = cx;
    ext.append_attribute("cy") = cy;
    pugi::xml_node geom = spPr.append_child("a:prstGeom");
    geom.append_attribute("prst") = "rect";
    geom.append_child("a:avLst");
}

void Estensione(pugi::xml_node padre, qint64 cx, qint64 cy)
{
    // No effect extent: the picture has no shadow or border that needs room beyond its size.
    pugi::xml_node e = padre.append_child("wp:extent");
    e.append_attribute("cx") = cx;
    e.append_attribute("cy") = cy;
    pugi::xml_node ee = padre.append_child("wp:effectExtent");
    for (const char *lato : {"l", "t", "r", "b"})
        ee.append_attribute(lato) = 0;
}

void DocPr(pugi::xml_node padre, unsigned id)
{
    // Word expects drawing ids to differ within a document, so the caller takes a new one for each
    // picture.
    pugi::xml_node d = padre.append_child("wp:docPr");
    d.append_attribute("id") = id;
    d.append_attribute("name") = (u"Immagine "_qs + QString::number(id)).toUtf8().constData();
}

pugi::xml_node Scostamento(pugi::xml_node anchor, const char *elemento, const char *relativo, qint64 offset)
{
    // The offset is in EMU from the relative origin; negative values move left or up.
    pugi::xml_node p = anchor.append_child(elemento);
    p.append_attribute("relativeFrom") = relativo;
    p.append_child("wp:posOffset").text().set(QString::number(offset).toUtf8().constData());
    return p;
}

} // namespace

Esito TDocumentoWord::InserisciImmagineSegnalibro(const QString &file, const QString &nome, double fattoreAltezza,
                                                  double fattoreLarghezza)
{
    return inserisciImmagine(file, nome, Inline, fattoreAltezza, fattoreLarghezza);
}

Esito TDocumentoWord::InserisciImmagineDavanti(const QString &file, const QString &nome)
{
    // Zero factors mean the natural size.
    return inserisciImmagine(file, nome, Davanti, 0, 0);
}

Esito TDocumentoWord::InserisciFirmaDipendenteDavanti(const QString &file, const QString &nome)
{
    return inserisciImmagine(file, nome, FirmaDipendente, 0, 0);
}

Esito TDocumentoWord::inserisciImmagine(const QString &file, const QString &nome, int modo, double fa, double fl)
{
    Segnalibro s;
    // A document without the bookmark counts as success: nothing is inserted and the file is not
    // even looked at.
    if (!trovaSegnalibro(nome, s))
        return Esito::riuscito();
    const QString estensione = QFileInfo(file).suffix().toLower();
    bool ok = false;
    const QSize pixel = core::GetDimensioniImmagine(file, &ok);
    QFile f(file);
    // Extension, readable size and opening are all tested before the package gets a new part, so a
    // bad file adds nothing to it.
    if (TipoContenuto(estensione).isEmpty() || !ok || pixel.isEmpty() || !f.open(QIODevice::ReadOnly))
        return Esito::fallito(u"L'immagine "_qs + file + u" non esiste o non è un'immagine valida."_qs);

    const QString media = m_pacchetto.NomeLibero(u"word/media/image%1."_qs + estensione);
    m_pacchetto.ImpostaDati(media, f.readAll());
    m_pacchetto.AggiungiTipoPredefinito(estensione, TipoContenuto(estensione));
    // Every text part lies in word/, beside media/.
    const QString rId
        = m_pacchetto.AggiungiRelazione(s.parte, QString::fromUtf8(kNsRelazioni) + u"/image"_qs, media.mid(5));
    // The document node's first child may be the XML declaration or a comment; the namespaces
    // belong on the first real element.
    pugi::xml_node radice = s.inizio.root().first_child();
    while (radice && radice.type() != pugi::node_element)
        radice = radice.next_sibling();
    Dichiara(radice, "xmlns:wp", kNsDisegno);
    Dichiara(radice, "xmlns:r", kNsRelazioni);

    const double dpi = PuntiPerPollice(file);
    // 300 pixels at 96 dpi give 300 * 914400 / 96 = 2857500 EMU, or 3.125 inches. The horizontal
    // density serves both sides, so the pixel proportions hold.
    qint64 cx = qint64(std::llround(pixel.width() * kEmuPerPollice / dpi));
    qint64 cy = qint64(std::llround(pixel.height() * kEmuPerPollice / dpi));
    // Scaling needs both factors; with either one at zero the natural size stays. Width takes fl
    // and height takes fa.
    if (fa != 0 && fl != 0) {
        cx = qint64(std::llround(double(cx) * fl));
        cy = qint64(std::llround(double(cy) * fa));
    }
    const unsigned id = NuovoIdDisegno();
    const QString nomeParte = media.mid(media.lastIndexOf(u'/') + 1);

    // Emptied before the run goes in, so that the new picture is not among the content removed.
    if (modo == Inline)
        svuotaSegnalibro(s); // the picture takes the bookmark's content
    // A bookmark may also start between paragraphs, where a run is not allowed.
    if (!Paragrafo(s.inizio))
        return Esito::fallito(u"Il segnalibro "_qs + nome + u" di "_qs + File() + u" non è in un paragrafo."_qs);
    // Right after the bookmark's start, so the picture lies inside the bookmark.
    pugi::xml_node run = s.inizio.parent().insert_child_after("w:r", s.inizio);
    pugi::xml_node disegno = run.append_child("w:drawing");
    if (modo == Inline) {
        pugi::xml_node in = disegno.append_child("wp:inline");
        for (const char *d : {"distT", "distB", "distL", "distR"})
            in.append_attribute(d) = 0;
        Estensione(in, cx, cy);
        DocPr(in, id);
        in.append_child("wp:cNvGraphicFramePr");
        Grafica(in, rId, nomeParte, cx, cy, id);
        return Esito::riuscito();
    }
    // In front of the text, offset from the bookmark's place by half the picture and a
    // margin, the pixel sizes taken as points.
    const qint64 sinistra = -(pixel.width() / 2 + 20) * kEmuPerPunto;
    // For 200 x 100 pixels the left offset is -(100 + 20) * 12700 = -1524000. The top one is -(50
    // + 10) * 12700 = -762000, or -635000 for the signature, which has no vertical margin.
    const qint64 alto = modo == FirmaDipendente ? -(pixel.height() / 2) * kEmuPerPunto
                                                : -(pixel.height() / 2 + 10) * kEmuPerPunto;
    pugi::xml_node an = disegno.append_child("wp:anchor");
    for (const char *d : {"distT", "distB", "distL", "distR"})
        an.append_attribute(d) = 0;
    // With 0 Word places the picture by positionH and positionV; the wp:simplePos element below is
    // still required by the format.
    an.append_attribute("simplePos") = 0;
    // Sets the stacking order: of two overlapping pictures the one with the higher id lies on top.
    an.append_attribute("relativeHeight") = 251659264u + id;
    an.append_attribute("behindDoc") = 0;
    an.append_attribute("locked") = 0;
    an.append_attribute("layoutInCell") = 1;
    an.append_attribute("allowOverlap") = 1;
    pugi::xml_node semplice = an.append_child("wp:simplePos");
    semplice.append_attribute("x") = 0;
    semplice.append_attribute("y") = 0;
    // Measured from the character and the line of the bookmark, so the picture moves with the text
    // around it.
    Scostamento(an, "wp:positionH", "character", sinistra);
    Scostamento(an, "wp:positionV", "line", alto);
    Estensione(an, cx, cy);
    // The text does not flow around the picture; with behindDoc at 0 the picture covers it.
    an.append_child("wp:wrapNone");
    DocPr(an, id);
    an.append_child("wp:cNvGraphicFramePr");
    Grafica(an, rId, nomeParte, cx, cy, id);
    return Esito::riuscito();
}

} // namespace vorkan::documents
