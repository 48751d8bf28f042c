/*
 * Checks the basic writers of the rich documents: the single line, the character styles, the
 * signature block, the indented value, the site of a department and the pictures. Componi runs the
 * same calls on a real document and on a recording editor and returns the sequence they share,
 * which the tests compare with the expected one. Where a setting matters, it is written first and
 * a new context is made after it. The unreadable picture is tried on the document's editor alone,
 * as there the returned error is what counts.
 */
#include "documents/composer/rich/scrittura.h"

#include "core/files/cartelle.h"
#include "documents/composer/rich/tests/composizioneditest.h"

#include <QTextDocument>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

using Scrittura = test::ComposizioneDiTest;

// The same calls through the document's editor and the recording one, which must agree.
template<class F> QStringList Componi(ContestoComposizione &contesto, F &&scrivi)
{
    // The callable runs twice, once for each editor, so it must not carry state from one run to
    // the next; expectations inside it are checked both times.
    QTextDocument documento;
    test::EditorRegistrato registrato(contesto);
    {
        // The inner scope ends the editor's life before the document is read, so anything it does
        // on destruction is already in the text.
        EditorDocumento editor(documento, contesto);
        scrivi(static_cast<Editor &>(editor));
    }
    scrivi(static_cast<Editor &>(registrato));
    const QStringList sequenza = test::SequenzaDocumento(documento);
    EXPECT_EQ(sequenza, registrato.Sequenza());
    EXPECT_EQ(test::FuoriDalSottoinsieme(documento), QStringList());
    return sequenza;
}

TEST_F(Scrittura, TheRulesOfOneParagraphWrite)
{
    const QString v = u"Verdana"_qs;
    const QString g = u"Georgia"_qs;
    // The cases hold lambdas that capture the two font names by reference, so those are declared
    // first and outlive them.
    struct Caso {
        const char *caso;
        std::function<void(Editor &)> scrivi;
        QStringList atteso;
    };
    // The flag after the colour decides whether the line closes its paragraph. When it is true the
    // sequence ends with one more empty paragraph, which inherits alignment and format; when it is
    // false the next text continues in the same paragraph.
    const Caso casi[] = {
        {"vuota_tiene_il_formato_dell_ultima",
         [&](Editor &e) {
             ScriviRiga(e, u"Titolo"_qs, StileBold, v, Qt::black, false, J, 9);
             // An empty text ignores the font, size and style passed with it: the new paragraph
             // shows Verdana 9 bold from the title and not Georgia 20.
             ScriviRiga(e, {}, StilePiano, g, Qt::black, true, J, 20);
         },
         {u"P J"_qs, u"  \"Titolo\" Verdana 9 bold"_qs, u"P J | Verdana 9 bold"_qs}},
        {"allineamenti",
         [&](Editor &e) {
             ScriviRiga(e, u"a"_qs, StilePiano, v, Qt::black, true, J, 9);
             ScriviRiga(e, u"b"_qs, StilePiano, v, Qt::black, true, R, 9);
             ScriviRiga(e, u"c"_qs, StilePiano, v, Qt::black, true, C, 9);
             // The alignment passed here is the bare number 3, and the paragraph comes out centred
             // like the one before it.
             ScriviRiga(e, u"d"_qs, StilePiano, v, Qt::black, false, 3, 9);
         },
         {u"P J"_qs, u"  \"a\" Verdana 9 plain"_qs, u"P R"_qs, u"  \"b\" Verdana 9 plain"_qs, u"P C"_qs,
          u"  \"c\" Verdana 9 plain"_qs, u"P C"_qs, u"  \"d\" Verdana 9 plain"_qs}},
        {"interlinea_e_singola",
         [&](Editor &e) {
             ScriviRiga(e, u"a"_qs, StilePiano, v, Qt::black, true, J, 9, 15);
             // A line spacing of 0 takes the 15 of the previous paragraph away again; without that
             // the new paragraph would inherit it.
             ScriviRiga(e, u"b"_qs, StilePiano, v, Qt::black, true, J, 9, 0);
         },
         {u"P J 15"_qs, u"  \"a\" Verdana 9 plain"_qs, u"P J"_qs, u"  \"b\" Verdana 9 plain"_qs,
          u"P J | Verdana 9 plain"_qs}},
        {"due_tab_dopo_il_testo",
         [&](Editor &e) { ScriviRiga(e, u"Nome"_qs, StilePiano, v, Qt::black, false, J, 9, 0, 2); },
         {u"P J"_qs, u"  \"Nome\\t\\t\" Verdana 9 plain"_qs}},
        {"cr_lf_nuovo_paragrafo_stesso_allineamento",
         [&](Editor &e) { ScriviRiga(e, u"uno\r\ndue"_qs, StileItalic, g, Qt::black, true, C, 11); },
         {u"P C"_qs, u"  \"uno\" Georgia 11 italic"_qs, u"P C"_qs, u"  \"due\" Georgia 11 italic"_qs,
          u"P C | Georgia 11 italic"_qs}},
        {"sfondo_e_colore",
         [&](Editor &e) {
             ScriviRiga(e, u"x"_qs, StilePiano, v, Qt::black, false, J, 9, 0, 0, QColor(0xC0, 0xC0, 0xC0));
             // An invalid colour means no background. Both texts are in one paragraph, so this
             // also shows that the grey of the first run does not pass to the second.
             ScriviRiga(e, u"y"_qs, StilePiano, v, Qt::black, false, J, 9, 0, 0, QColor());
         },
         {u"P J"_qs, u"  \"x\" Verdana 9 plain sfondo=#c0c0c0"_qs, u"  \"y\" Verdana 9 plain"_qs}},
    };
    // The context is shared, while the document and the recorder are new for each case, so no
    // format passes from one case to another.
    auto contesto = Contesto();
    for (const Caso &c : casi)
        EXPECT_EQ(Componi(*contesto, c.scrivi), c.atteso) << c.caso;
}

TEST_F(Scrittura, InkSavingTakesTheBoldOutOfTheThreeBoldSets)
{
    // Saving ink removes bold and nothing else: bold with underline becomes underline, bold with
    // italic becomes italic, and bold alone becomes plain. The sets without bold are the same as
    // their names say.
    const StiliCarattere pieno = ImpostaStiliCarattere(false);
    const StiliCarattere risparmio = ImpostaStiliCarattere(true);
    EXPECT_EQ(pieno.StileGrassetto, StileBold);
    EXPECT_EQ(pieno.StileGrassettoSottolineato, StileBold | StileUnderline);
    EXPECT_EQ(pieno.StileGrassettoCorsivo, StileBold | StileItalic);
    EXPECT_EQ(risparmio.StileNormale, StilePiano);
    EXPECT_EQ(risparmio.StileGrassetto, StilePiano);
    EXPECT_EQ(risparmio.StileGrassettoSottolineato, StileUnderline);
    EXPECT_EQ(risparmio.StileSottolineato, StileUnderline);
    EXPECT_EQ(risparmio.StileGrassettoCorsivo, StileItalic);
    EXPECT_EQ(risparmio.StileCorsivo, StileItalic);
}

TEST_F(Scrittura, SignatureBlocksTitleAndIndents)
{
    auto contesto = Contesto();
    // The visit is loaded once and reused until its signature changes in the archive.
    auto visita = Visita();
    // The doctor's name stays bold with ink saving; the title line is 113 blanks and 20
    // characters, the short-name indent 114 blanks without a title.
    const QStringList conTitolo =
        Componi(*contesto, [&](Editor &e) { ScriviFirmaMedicoVisita(e, true, true, true, *visita); });
    EXPECT_EQ(conTitolo,
              (QStringList{u"P J | - 0 plain"_qs, u"P J"_qs, u"  \""_qs + Spazi(113) + u"Il medico del lavoro\" Verdana 9 plain"_qs,
                           u"P J"_qs, u"  \""_qs + Spazi(113) + u"\" Verdana 9 plain"_qs,
                           u"  \"Dr. Rossi Anna\" Verdana 10 bold"_qs, u"P J | Verdana 10 bold"_qs}));
    const QStringList senzaTitolo =
        Componi(*contesto, [&](Editor &e) { ScriviFirmaMedicoVisita(e, false, false, false, *visita); });
    // Entry 2 is the run with the indent in front of the name, since without a title no line comes
    // before it; entry 3 is the name itself.
    EXPECT_EQ(senzaTitolo.at(2), u"  \""_qs + Spazi(114) + u"\" Verdana 9 plain"_qs);
    // A prefixed name of 20 characters takes 102 blanks, 96 under VarianteRientroFirmaCorto.
    t.Esegui(u"UPDATE VISITE SET FIRMA = 'Rossi Anna Maria' WHERE COD_VIS = 120;\n"
             "INSERT INTO DOTTORI (NOM_DOT, SESSO) VALUES ('Rossi Anna Maria', 'F')"_qs);
    // Loaded again, because the object in memory still has the old signature. "Dr. " and the 16
    // characters of the name make the 20.
    visita = Visita();
    EXPECT_EQ(Componi(*contesto, [&](Editor &e) { ScriviFirmaMedicoVisita(e, false, false, false, *visita); }).at(2),
              u"  \""_qs + Spazi(102) + u"\" Verdana 9 plain"_qs);
    ScriviTitolare({{u"VarianteRientroFirmaCorto"_qs, u"true"_qs}});
    // The setting has just been written, so a new context is needed; the one made at the start
    // belongs to the earlier settings.
    auto variante = Contesto();
    EXPECT_EQ(Componi(*variante, [&](Editor &e) { ScriviFirmaMedicoVisita(e, false, false, false, *visita); }).at(2),
              u"  \""_qs + Spazi(96) + u"\" Verdana 9 plain"_qs);
    // With several doctors a woman signing is "Dr.ssa ".
    ScriviTitolare({{u"InstallazionePiuDottori"_qs, u"true"_qs}});
    // The doctor's row with SESSO 'F' has been there since the statements above, but it changes
    // the prefix only now that the setting is on.
    auto piuDottori = Contesto();
    EXPECT_EQ(Componi(*piuDottori, [&](Editor &e) { ScriviFirmaMedicoVisita(e, false, false, false, *visita); }).at(3),
              u"  \"Dr.ssa Rossi Anna Maria\" Verdana 10 bold"_qs);
}

TEST_F(Scrittura, IndentedValuesBreakAfterTheLastBlankOfThirty)
{
    auto contesto = Contesto();
    const QString rientro = Spazi(88);
    // 45 characters whose last blank within the first 30 is the 22nd.
    const QString nome = u"Officine Meccaniche S Arborensi di Sardegna X"_qs;
    // These two assertions guard the premise of the example: if the text is edited, they fail
    // before the expected lines become misleading.
    ASSERT_EQ(nome.size(), 45);
    ASSERT_EQ(nome.left(30).lastIndexOf(u' '), 21);
    const QStringList righe = Componi(*contesto, [&](Editor &e) { ScriviValoreRientrato(e, nome, rientro, false); });
    // The first piece is 22 characters long and keeps its final blank; the other 23 fit in one
    // line. The indent is written again before each piece, in its own format.
    EXPECT_EQ(righe, (QStringList{u"P J"_qs, u"  \""_qs + rientro + u"\" Georgia 11 plain"_qs,
                                  u"  \"Officine Meccaniche S \" Georgia 11 bold italic"_qs, u"P J"_qs,
                                  u"  \""_qs + rientro + u"\" Georgia 11 plain"_qs,
                                  u"  \"Arborensi di Sardegna X\" Georgia 11 bold italic"_qs,
                                  u"P J | Georgia 11 bold italic"_qs}));
    // No blank in the first 30: cut at 30, and the routine ends.
    const QString lungo = QString(70, u'A');
    const QStringList tagliate =
        Componi(*contesto, [&](Editor &e) { ScriviValoreRientrato(e, lungo, rientro, false); });
    // 70 characters give pieces of 30, 30 and 10. The filter drops the paragraph and indent
    // entries, which the first example has already covered.
    EXPECT_EQ(tagliate.filter(u"AAAA"_qs),
              (QStringList{u"  \""_qs + QString(30, u'A') + u"\" Georgia 11 bold italic"_qs,
                           u"  \""_qs + QString(30, u'A') + u"\" Georgia 11 bold italic"_qs,
                           u"  \""_qs + QString(10, u'A') + u"\" Georgia 11 bold italic"_qs}));
}

TEST_F(Scrittura, SiteOfTheDepartmentOrNothing)
{
    auto contesto = Contesto();
    const QString rientro = Spazi(4);
    // Department 4 has a site: its name and its address each get a paragraph, both with the indent
    // in front.
    EXPECT_EQ(Componi(*contesto, [&](Editor &e) { ScriviStabilimentoReparto(e, 4, rientro, StileItalic); }),
              (QStringList{u"P J"_qs, u"  \"    \" Georgia 11 italic"_qs, u"  \"Stab. Santa Giusta\" Georgia 10 italic"_qs,
                           u"P J"_qs, u"  \"    \" Georgia 11 italic"_qs, u"  \"Zona industriale 5\" Georgia 10 italic"_qs,
                           u"P J | Georgia 10 italic"_qs}));
    // Two ways to have no site: department 5 exists with site code 0, and 99 is a department this
    // test does not insert. Both leave the document untouched.
    t.Esegui(u"INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (5, 'Senza sede', 7, 0)"_qs);
    for (int reparto : {5, 99})
        EXPECT_EQ(Componi(*contesto, [&](Editor &e) { ScriviStabilimentoReparto(e, reparto, rientro, StileItalic); }),
                  QStringList{u"P - | - 0 plain"_qs})
            << reparto;
}

TEST_F(Scrittura, PicturesOfTheImagesFolder)
{
    const QString immagini = core::GetCartellaImmagini();
    auto visita = Visita();
    // Missing: no picture, the signature's right-aligned paragraph still closed.
    {
        // Each stage makes its own context, after the files and settings it needs are in place.
        auto contesto = Contesto();
        EXPECT_EQ(Componi(*contesto,
                          [&](Editor &e) {
                              EXPECT_TRUE(InserisciLogo(e).ok);
                              EXPECT_TRUE(InserisciFirma(e, *visita).ok);
                          }),
                  (QStringList{u"P R | - 0 plain"_qs, u"P R | - 0 plain"_qs}));
    }
    // The three pictures differ in size, so the sequence shows which one was taken by its measures
    // as well as by its name.
    ScriviImmagine(immagini + u"logo.bmp"_qs, 40, 20, "BMP");
    ScriviImmagine(immagini + u"firma_dottore.jpg"_qs, 30, 10, "JPEG");
    // Already present in the next stage, where the general signature is still the one used; the
    // file with the doctor's name is chosen only once several doctors are set.
    ScriviImmagine(immagini + u"firma_Rossi Anna.jpg"_qs, 32, 12, "JPEG");
    {
        auto contesto = Contesto();
        EXPECT_EQ(Componi(*contesto,
                          [&](Editor &e) {
                              EXPECT_TRUE(InserisciLogo(e).ok);
                              EXPECT_TRUE(InserisciFirma(e, *visita).ok);
                          }),
                  (QStringList{u"P C | - 0 plain"_qs, u"P C"_qs, u"  [immagine logo.bmp 40x20]"_qs,
                               u"P R"_qs, u"  [immagine firma_dottore.jpg 30x10]"_qs, u"P R | - 0 plain"_qs}));
    }
    ScriviTitolare({{u"InstallazionePiuDottori"_qs, u"true"_qs}});
    {
        auto contesto = Contesto();
        EXPECT_EQ(Componi(*contesto, [&](Editor &e) { EXPECT_TRUE(InserisciFirma(e, *visita).ok); }),
                  (QStringList{u"P R"_qs, u"  [immagine firma_Rossi Anna.jpg 32x12]"_qs, u"P R | - 0 plain"_qs}));
    }
    // A file that is not a JPEG stops the composition with its name.
    {
        // The file is closed at the end of this scope, so the new content is on disk before the
        // picture is read again.
        QFile f(immagini + u"firma_Rossi Anna.jpg"_qs);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("non e' una foto");
    }
    auto contesto = Contesto();
    QTextDocument documento;
    // Componi is not used here, since it would compare two sequences, while this check is about
    // the result returned. The message must carry the full path of the file.
    EditorDocumento editor(documento, *contesto);
    const core::Esito e = InserisciFirma(editor, *visita);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.messaggio, u"Immagine della firma non leggibile: "_qs + immagini + u"firma_Rossi Anna.jpg"_qs);
}

} // namespace
