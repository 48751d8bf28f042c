/*
 * Builds a small ODT with Qt's own writer, plants two bookmarks in it and runs it through
 * TDocumentoOdt, once as a fragment inserted into a blank document and once as a template opened
 * directly. Each result is saved, looked at inside its package (ZIP entries or content.xml) and
 * converted to PDF by ConvertiDocumento, so that text and page size are judged as an office suite
 * lays them out. Frammento supplies the input of both cases; each case works in its own temporary
 * folder and sets up InstallazioneDiProva before the conversion.
 */
#include "core/files/archiviozip.h"
#include "documents/output/office/documentoodt.h"
#include "documents/output/office/libreoffice.h"
#include "documents/output/office/tests/strumenti.h"

#include <QTextDocument>
#include <QSet>
#include <QTextDocumentWriter>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;
using vorkan::test::InstallazioneDiProva;
using vorkan::test::kDatiOffice;

namespace {

// A body fragment as the rich-text editor writes it, with two bookmarks.
QString Frammento(const QString &cartella)
{
    QTextDocument testo;
    testo.setHtml(u"<p><b>Relazione sanitaria</b></p><p>Prima riga del testo</p>"
                  "<table border=1><tr><td>Cella uno</td><td>Cella due</td></tr></table>"_qs);
    const QString file = cartella + u"/frammento.odt"_qs;
    QTextDocumentWriter scrittore(file, "odf");
    // EXPECT and not ASSERT in this helper: gtest's ASSERT macros return without a value, which
    // does not compile in a function that returns a QString.
    EXPECT_TRUE(scrittore.write(&testo));
    // The editor's output gets a point and a range bookmark, as a template would hold them.
    TDocumentoOdt d;
    EXPECT_TRUE(d.Apri(file));
    pugi::xml_node testoCorpo
        = d.Pacchetto().Xml(u"content.xml"_qs)->child("office:document-content").child("office:body").child("office:text");
    pugi::xml_node p = testoCorpo.append_child("text:p");
    p.append_child(pugi::node_pcdata).set_value("Medico: ");
    // A point bookmark encloses nothing, so its value has to land right after "Medico: " and give
    // "Medico: Dott. Rossi". The range bookmark below encloses "[data]", which its value must
    // replace.
    p.append_child("text:bookmark").append_attribute("text:name") = "medico";
    pugi::xml_node q = testoCorpo.append_child("text:p");
    q.append_child("text:bookmark-start").append_attribute("text:name") = "data";
    q.append_child(pugi::node_pcdata).set_value("[data]");
    q.append_child("text:bookmark-end").append_attribute("text:name") = "data";
    // Saved over the file it was opened from, so the caller gets a single path whose content
    // already has the bookmarks.
    EXPECT_TRUE(d.Salva(file));
    return file;
}

TEST(DocumentoOdt, ABlankDocumentTakesAFragmentAndBookmarks)
{
    InstallazioneDiProva installazione;
    QTemporaryDir dir;
    TDocumentoOdt d;
    d.Nuovo();
    d.ImpostaOrientamento(1);
    ASSERT_TRUE(d.InserisciDocumento(Frammento(dir.path())));
    d.ImpostaSegnalibro(u"medico"_qs, u"Dott. Rossi"_qs);
    d.ImpostaSegnalibro(u"data"_qs, u"12/05/2014"_qs);
    // No bookmark has this name. The call must leave a document that still saves and converts.
    d.ImpostaSegnalibro(u"manca"_qs, u"niente"_qs);
    const QString odt = dir.filePath(u"risultato.odt"_qs);
    ASSERT_TRUE(d.Salva(odt));

    QList<core::VoceZip> voci;
    ASSERT_TRUE(core::LeggiVociZip(odt, voci));
    ASSERT_FALSE(voci.isEmpty());
    // ODF wants the mimetype entry first and stored without compression, so that a reader can tell
    // the type from the first bytes of the file.
    EXPECT_EQ(voci.first().nome, u"mimetype"_qs);
    QString errore;
    const core::Zip z = core::ApriZip(odt, ZIP_RDONLY, errore);
    ASSERT_TRUE(z);
    zip_stat_t st;
    ASSERT_EQ(zip_stat_index(z.get(), 0, 0, &st), 0);
    EXPECT_EQ(st.comp_method, ZIP_CM_STORE);

    const QString pdf = dir.filePath(u"risultato.pdf"_qs);
    const core::Esito e = ConvertiDocumento(odt, pdf);
    ASSERT_TRUE(e) << e.messaggio.toStdString();
    // A4 in points, wide side first: the orientation set before the insertion must still hold
    // after it.
    EXPECT_EQ(test::FormatoPagina(pdf), u"842 x 595"_qs);
    const QString testo = test::TestoPdf(pdf);
    for (const char16_t *t : {u"Relazione sanitaria", u"Prima riga del testo", u"Cella due", u"Medico: Dott. Rossi",
                              u"12/05/2014"})
        EXPECT_TRUE(testo.contains(QString::fromUtf16(t))) << testo.toStdString();
    EXPECT_FALSE(testo.contains(u"[data]"_qs));
}

TEST(DocumentoOdt, ATemplateCopyKeepsItsTextAndItsStylesApart)
{
    InstallazioneDiProva installazione;
    QTemporaryDir dir;
    const QString frammento = Frammento(dir.path());
    TDocumentoOdt d;
    ASSERT_TRUE(d.Apri(frammento));
    // The same fragment again: its automatic styles clash with the document's own.
    ASSERT_TRUE(d.InserisciDocumento(frammento));
    d.ImpostaOrientamento(0);
    const QString odt = dir.filePath(u"doppio.odt"_qs);
    ASSERT_TRUE(d.Salva(odt));
    // Collects the names of the automatic styles seen so far. Two styles with one name would leave
    // it open which of them a paragraph refers to, so a clash has to be settled by renaming.
    QSet<QString> nomi;
    for (pugi::xml_node s : d.Pacchetto()
                                .Xml(u"content.xml"_qs)
                                ->child("office:document-content")
                                .child("office:automatic-styles")
                                .children()) {
        const QString n = Attributo(s, "style:name");
        EXPECT_FALSE(nomi.contains(n)) << n.toStdString();
        nomi.insert(n);
    }
    const QString pdf = dir.filePath(u"doppio.pdf"_qs);
    ASSERT_TRUE(ConvertiDocumento(odt, pdf));
    // One heading comes from the opened template and one from the inserted copy.
    EXPECT_EQ(test::TestoPdf(pdf).count(u"Relazione sanitaria"_qs), 2);
    EXPECT_EQ(test::FormatoPagina(pdf), u"595 x 842"_qs);

    TDocumentoOdt rotto;
    // A DOCX is a readable ZIP too, so Apri has to look at the content and not just at whether the
    // archive opens.
    const core::Esito e = rotto.Apri(kDatiOffice + u"lettera.docx"_qs);
    EXPECT_FALSE(e);
    EXPECT_TRUE(e.messaggio.contains(u"lettera.docx"_qs));
}

} // namespace
