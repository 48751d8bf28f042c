/*
 * Turns an editor's QTextDocument into DOCX, ODT or PDF files and checks both the files and their
 * side effects: messages, timing lines, the list of documents to protect and the returned path.
 * The fixture prepares settings, a base template and a request, and each test changes the
 * request's flags before generating. A last test fills bookmarks in an ODT template without any
 * editor's text. Settings, prototype folder and protection list are shared with the code under
 * test, so their preparation comes before each call.
 */
#include "documents/output/office/documentieditor.h"

#include "core/files/cartelle.h"
#include "core/files/documentiprotetti.h"
#include "documents/output/office/documentoodt.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/tests/controllodocx.h"
#include "documents/output/office/tests/strumenti.h"
#include "documents/output/office/xmlword.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/registratoremessaggi.h"

#include <QDir>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;
using core::DocumentoEditor;
using test::InstallazioneDiProva;
using test::kDatiOffice;

namespace {

// The practice settings of the template database, the letterhead as "documento_base" and an
// editor's document of a bold title and a paragraph.
class DocumentiEditor : public test::ProvaSuArchivio
{
protected:
    DocumentiEditor()
    {
        inst.ImpostaRoot(inst.Cartella(), {}, test::kTempoLibreOffice);
        // Written to the database before the settings are loaded from it on the next line. The
        // first test's page margins depend on these values.
        t.Esegui(u"UPDATE PERSONALIZZAZIONI SET MARG_SUP = 2.5, DIS_BOR_INT = 1, GEST_DOC_CRY = 'N';"_qs);
        test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
        // The sample letter stands in the prototype folder under the name that the generation
        // looks for. The failure test removes it and then replaces it.
        InstallazioneDiProva::ScriviFile(core::GetCartellaPrototipi() + u"documento_base.docx"_qs,
                                         InstallazioneDiProva::LeggiFile(kDatiOffice + u"lettera.docx"_qs));
        QTextCursor c(&documento);
        QTextCharFormat grassetto;
        grassetto.setFontWeight(QFont::Bold);
        c.insertText(u"Referto del medico"_qs, grassetto);
        c.insertBlock();
        // The empty format is needed: without it the cursor would go on in the bold of the title.
        c.insertText(u"Seconda riga del referto"_qs, QTextCharFormat());
        // The final slash matters, because file names are appended directly. The folder is not
        // created here, so the generation has to make it.
        cartella = dir.path() + u"/archivio/"_qs;
    }
    // The list is global and would otherwise carry its paths into the next test, which compares
    // its whole content.
    ~DocumentiEditor() override { core::DocumentiDaProteggere.clear(); }

    // The request points to the fixture's own document without copying it, so it must not outlive
    // the fixture. It starts with the template in use; the tests set the other flags.
    DocumentoEditor Richiesta(const QString &nome) const
    {
        DocumentoEditor r;
        r.documento = &documento;
        r.usaPrototipo = true;
        r.cartella = cartella;
        r.nome = nome;
        return r;
    }
    // Gives the text of one part of a saved DOCX. A part that is absent gives an empty string, so
    // the caller's check fails instead of following a null pointer.
    static QString Parte(const QString &docx, const QString &parte)
    {
        TDocumentoWord d;
        EXPECT_TRUE(d.Apri(docx));
        pugi::xml_document *x = d.Pacchetto().Xml(parte);
        return x ? word::TestoNodo(x->document_element()) : QString();
    }

    InstallazioneDiProva inst;
    QTemporaryDir dir;
    QTextDocument documento;
    QString cartella;
    test::RegistratoreMessaggi messaggi;
};

TEST_F(DocumentiEditor, TheEditorsTextGoesFirstOnTheLetterhead)
{
    QString percorso;
    DocumentoEditor r = Richiesta(u"Referto"_qs);
    r.nuovoDocumento = true; // both flags: the template's copy wins
    r.messaggio = true;
    const core::Esito e = GeneraDocWord_Da_JVRE(r, percorso);
    ASSERT_TRUE(e) << qPrintable(e.messaggio + e.dettagli);
    // The extension is added in capitals to the requested name.
    EXPECT_EQ(percorso, cartella + u"Referto.DOCX"_qs);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Salvataggio effettuato con successo."_qs});

    TDocumentoWord d;
    ASSERT_TRUE(d.Apri(percorso));
    const QString corpo = word::TestoNodo(d.Corpo());
    EXPECT_TRUE(corpo.trimmed().startsWith(u"Referto del medico"_qs)) << qPrintable(corpo.left(200));
    EXPECT_LT(corpo.indexOf(u"Seconda riga del referto"_qs), corpo.indexOf(u"Certificato per"_qs));
    // The title keeps its bold.
    bool grassetto = false;
    // One bold run with the word is enough, since the title may be split over several runs.
    for (pugi::xpath_node run : d.Corpo().select_nodes(".//w:r[w:rPr/w:b]"))
        grassetto = grassetto || word::TestoRun(run.node()).contains(u"Referto"_qs);
    EXPECT_TRUE(grassetto);
    // The values are twentieths of a point and agree with the fixture's settings at 28 points per
    // unit: 2.5 * 28 * 20 = 1400 for the top margin and 1 * 28 * 20 = 560 for the header.
    for (const pugi::xml_node &s : d.Sezioni()) {
        EXPECT_STREQ(s.child("w:pgMar").attribute("w:top").value(), "1400");
        EXPECT_STREQ(s.child("w:pgMar").attribute("w:header").value(), "560");
    }
    EXPECT_TRUE(Parte(percorso, u"word/header1.xml"_qs).contains(u"Studio medico"_qs));
    EXPECT_TRUE(Parte(percorso, u"word/footer1.xml"_qs).contains(u"Pagina"_qs));
    test::ControllaDocx(d);
}

TEST_F(DocumentiEditor, ABlankDocumentAClearedFooterAPdfAndProtection)
{
    DocumentoEditor vuoto = Richiesta(u"Vuoto"_qs);
    // With the template off and the blank document on, none of the letter's own text may appear.
    vuoto.usaPrototipo = false;
    vuoto.nuovoDocumento = true;
    QString percorso;
    ASSERT_TRUE(GeneraDocWord_Da_JVRE(vuoto, percorso));
    TDocumentoWord nuovo;
    ASSERT_TRUE(nuovo.Apri(percorso));
    EXPECT_FALSE(word::TestoNodo(nuovo.Corpo()).contains(u"Certificato per"_qs));
    EXPECT_TRUE(word::TestoNodo(nuovo.Corpo()).trimmed().startsWith(u"Referto del medico"_qs));

    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET GEST_DOC_CRY = 'S';"_qs);
    // The update above changes the database alone. Without loading the settings again, the
    // generation would still work with the 'N' set by the fixture.
    test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
    DocumentoEditor r = Richiesta(u"Referto PDF"_qs);
    // Clears the footer and leaves the header: "Studio medico" must still be in the PDF, "Pagina
    // 1" must not.
    r.svuotaPiePagina = true;
    r.pdf = true;
    r.salvataggio = true;
    ASSERT_TRUE(GeneraDocWord_Da_JVRE(r, percorso));
    EXPECT_EQ(percorso, cartella + u"Referto PDF.PDF"_qs);
    const QString testo = test::TestoPdf(percorso);
    EXPECT_TRUE(testo.contains(u"Referto del medico"_qs)) << qPrintable(testo);
    EXPECT_TRUE(testo.contains(u"Studio medico"_qs));
    EXPECT_FALSE(testo.contains(u"Pagina 1"_qs));
    // The DOCX is just a step towards the PDF and must not remain beside it.
    EXPECT_FALSE(QFileInfo::exists(cartella + u"Referto PDF.DOCX"_qs));
    // The whole list is compared, so it also shows that the blank document generated earlier was
    // not added.
    EXPECT_EQ(core::DocumentiDaProteggere, QStringList{percorso});
    // A temporary document is not filed: nothing to protect.
    r.salvataggio = false;
    r.nome = u"Provvisorio"_qs;
    ASSERT_TRUE(GeneraDocWord_Da_JVRE(r, percorso));
    EXPECT_EQ(core::DocumentiDaProteggere.size(), 1);
}

// Each generation leaves its timing lines in "audio.txt" of the temporary folder, in
// place of the last one's; one that cannot be written does not stop the document.
TEST_F(DocumentiEditor, TheStepsOfTheLastGenerationAreInAudioTxt)
{
    const QString audio = core::GetCartellaTemp() + u"audio.txt"_qs;
    // Reduces each line to its first word, for example "0A - Prima ..." to "0A", because the times
    // change from run to run.
    const auto passi = [&] {
        QStringList righe = QString::fromUtf8(InstallazioneDiProva::LeggiFile(audio)).split(u'\n', Qt::SkipEmptyParts);
        for (QString &r : righe)
            r = r.section(u' ', 0, 0);
        return righe;
    };
    QString percorso;
    DocumentoEditor r = Richiesta(u"Referto"_qs);
    r.pdf = true;
    ASSERT_TRUE(GeneraDocWord_Da_JVRE(r, percorso));
    // A PDF on the template passes through all nine steps. The blank DOCX further down skips 2, 4,
    // 5 and 7, and its shorter list also proves that the file was not appended to.
    EXPECT_EQ(passi(), (QStringList{u"0A"_qs, u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs, u"6"_qs, u"7"_qs, u"8"_qs}));
    const QStringList righe = QString::fromUtf8(InstallazioneDiProva::LeggiFile(audio)).split(u'\n');
    // The pattern is anchored at both ends and the two blanks after "Prima" count. The first time
    // ends in three digits and the second in two. A missing line reads as an empty string and
    // simply does not match.
    EXPECT_TRUE(QRegularExpression(u"^0A - Prima  di TWordApplication\\.Create\\(Application\\) \\d\\d:\\d\\d:\\d\\d\\d \\d\\d:\\d\\d:\\d\\d$"_qs)
                    .match(righe.value(0)).hasMatch())
        << righe.value(0).toStdString();
    EXPECT_TRUE(QRegularExpression(u"^8 - prima dell'uscita \\d\\d:\\d\\d:\\d\\d\\d$"_qs).match(righe.value(8)).hasMatch())
        << righe.value(8).toStdString();

    r.pdf = false;
    r.usaPrototipo = false;
    r.nuovoDocumento = true;
    ASSERT_TRUE(GeneraDocWord_Da_JVRE(r, percorso));
    EXPECT_EQ(passi(), (QStringList{u"0A"_qs, u"1"_qs, u"3"_qs, u"6"_qs, u"8"_qs}));

    ASSERT_TRUE(QFile::remove(audio));
    // A folder with the file's name makes the writing fail, and the file has to be removed first
    // to make room for it. The earlier document is deleted too, so that finding it afterwards
    // proves a new generation.
    ASSERT_TRUE(QDir().mkpath(audio));
    QFile::remove(percorso);
    EXPECT_TRUE(GeneraDocWord_Da_JVRE(r, percorso));
    EXPECT_TRUE(QFileInfo::exists(percorso));
}

TEST_F(DocumentiEditor, FailuresProduceNothing)
{
    // A marker value: it is compared after the four failing calls, none of which may touch the
    // returned path.
    QString percorso = u"invariato"_qs;
    QFile::remove(core::GetCartellaPrototipi() + u"documento_base.docx"_qs);
    const core::Esito manca = GeneraDocWord_Da_JVRE(Richiesta(u"Referto"_qs), percorso);
    EXPECT_FALSE(manca);
    EXPECT_TRUE(manca.messaggio.startsWith(u"Non è stato trovato il prototipo per il documento base : "_qs))
        << qPrintable(manca.messaggio);

    // The prototype now exists but cannot be opened as a DOCX, which leads to a different message
    // from a missing one.
    InstallazioneDiProva::ScriviFile(core::GetCartellaPrototipi() + u"documento_base.docx"_qs, "non uno zip");
    const core::Esito rotto = GeneraDocWord_Da_JVRE(Richiesta(u"Referto"_qs), percorso);
    EXPECT_EQ(rotto.messaggio, u"Errori durante la copia del file di destinazione dal prototipo documento_base."_qs);

    DocumentoEditor senzaTesto = Richiesta(u"Referto"_qs);
    senzaTesto.usaPrototipo = false;
    // With no template involved, the null document is what fails, and the error comes with the
    // general prefix.
    senzaTesto.documento = nullptr;
    const core::Esito altro = GeneraDocWord_Da_JVRE(senzaTesto, percorso);
    EXPECT_TRUE(altro.messaggio.startsWith(u"Sono occorsi i seguenti errori: "_qs)) << qPrintable(altro.messaggio);

    // This name would lead to the parent folder, as fuori.DOCX beside the archive. The checks
    // below look in both places.
    const core::Esito fuori = GeneraDocWord_Da_JVRE(Richiesta(u"../fuori"_qs), percorso);
    EXPECT_FALSE(fuori);
    EXPECT_EQ(percorso, u"invariato"_qs);
    // The listing is empty also when the folder was never created, so either outcome is accepted.
    EXPECT_TRUE(QDir(cartella).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"fuori.DOCX"_qs)));
}

TEST_F(DocumentiEditor, TheOdtGoesOnTheOpenOfficeBaseTemplateWithoutApostrophes)
{
    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET TIPO_OFFICE = 'O';"_qs);
    // The base template is built here from a sample ODT, because the fixture prepares just the
    // DOCX one.
    TDocumentoOdt base;
    base.Nuovo();
    ASSERT_TRUE(base.InserisciDocumento(kDatiOffice + u"giudizio.odt"_qs));
    ASSERT_TRUE(base.Salva(core::GetCartellaPrototipi() + u"documento_base.odt"_qs));
    QString percorso;
    // The apostrophe is dropped from the file name, so "l'idoneita" becomes "lidoneita".
    DocumentoEditor r = Richiesta(u"l'idoneita"_qs);
    ASSERT_TRUE(GeneraDocOpenOffice_Da_JVRE(r, percorso));
    EXPECT_EQ(percorso, cartella + u"lidoneita.ODT"_qs);
    TDocumentoOdt letto;
    ASSERT_TRUE(letto.Apri(percorso));
    const QString testo = letto.Testo();
    EXPECT_TRUE(testo.startsWith(u"Referto del medico"_qs)) << qPrintable(testo);
    EXPECT_TRUE(testo.contains(u"Giudizio di idoneita alla mansione"_qs)) << qPrintable(testo);

    // The same request is reused with one flag changed, and percorso is overwritten with the PDF's
    // path.
    r.pdf = true;
    ASSERT_TRUE(GeneraDocOpenOffice_Da_JVRE(r, percorso));
    EXPECT_EQ(percorso, cartella + u"lidoneita.PDF"_qs);
    EXPECT_TRUE(test::TestoPdf(percorso).contains(u"Seconda riga del referto"_qs));

    // Removed last, since both generations above need it.
    QFile::remove(core::GetCartellaPrototipi() + u"documento_base.odt"_qs);
    const core::Esito manca = GeneraDocOpenOffice_Da_JVRE(Richiesta(u"altro"_qs), percorso);
    EXPECT_TRUE(manca.messaggio.startsWith(u"Non è stato trovato il prototipo per il documento base : "_qs));
}

TEST_F(DocumentiEditor, TheOpenOfficeTemplatePrintFillsOnlyGivenValues)
{
    TDocumentoOdt modello;
    modello.Nuovo();
    // These nodes belong to the package's own content.xml, so paragraphs added through them are
    // written by Salva.
    pugi::xml_node testo = modello.Pacchetto()
                               .Xml(u"content.xml"_qs)
                               ->child("office:document-content")
                               .child("office:body")
                               .child("office:text");
    // The two paragraphs cover both kinds of ODT bookmark: a single point after "Medico: ", and a
    // start and end pair around "[data]".
    pugi::xml_node p = testo.append_child("text:p");
    p.append_child(pugi::node_pcdata).set_value("Medico: ");
    p.append_child("text:bookmark").append_attribute("text:name") = "medico";
    pugi::xml_node q = testo.append_child("text:p");
    q.append_child("text:bookmark-start").append_attribute("text:name") = "data";
    q.append_child(pugi::node_pcdata).set_value("[data]");
    q.append_child("text:bookmark-end").append_attribute("text:name") = "data";
    const QString file = dir.filePath(u"organigramma.odt"_qs);
    ASSERT_TRUE(modello.Salva(file));

    const QString destinazione = cartella + u"organigramma ALFA.ODT"_qs;
    // Each entry is "name=value". The value of medico goes in at its point, the empty one for data
    // leaves "[data]" as it was, and manca, which has no bookmark, does not make the call fail.
    ASSERT_TRUE(GeneraDocOpenOffice_SostituisciSegnalibri(file, cartella, destinazione,
                                                          {u"medico=Dott. Rossi"_qs, u"data="_qs, u"manca=x"_qs}));
    TDocumentoOdt letto;
    ASSERT_TRUE(letto.Apri(destinazione));
    EXPECT_TRUE(letto.Testo().contains(u"Medico: Dott. Rossi"_qs)) << qPrintable(letto.Testo());
    EXPECT_TRUE(letto.Testo().contains(u"[data]"_qs));
    // The working copy in the temporary folder must be gone once the result is written.
    EXPECT_FALSE(QFileInfo::exists(core::GetCartellaTemp() + u"prova.odt"_qs));
    // Nothing has been reported so far, so the single message expected below can come just from
    // the missing template.
    EXPECT_TRUE(messaggi.Testi().isEmpty());

    EXPECT_FALSE(GeneraDocOpenOffice_SostituisciSegnalibri(dir.filePath(u"manca.odt"_qs), cartella,
                                                           cartella + u"x.ODT"_qs, {}));
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Il file "_qs + dir.filePath(u"manca.odt"_qs)
                                            + u" non esiste.\r\nContattare l'assistenza software."_qs});
    EXPECT_FALSE(QFileInfo::exists(cartella + u"x.ODT"_qs));
}

} // namespace
