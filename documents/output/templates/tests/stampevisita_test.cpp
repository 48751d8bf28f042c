// The generic visit documents and the maternity opinion on a given path, for visit 120.

#include "core/documents/nomiesami.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/cartelle.h"
#include "documents/output/templates/stampevisita.h"
#include "documents/output/templates/tests/modellidiprova.h"

#include "core/documents/audiogramma.h"
#include "records/exams/vis_audio.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// The placeholder bookmarks of prototipi.docx: a key its provider lists is written over.
const QStringList kChiavi{u"esitoSpiro"_qs,     u"cellulareDipendente"_qs, u"gradoDipendenza"_qs,
                          u"puntiTotali"_qs,    u"nazioneTrasferta"_qs,    u"noteCeca"_qs,
                          u"mansioneDroghe"_qs, u"iggNegativo"_qs,         u"accIdoTox"_qs,
                          u"accIdoAlcol"_qs,    u"ggNonIdoneoTox"_qs,      u"esitoVisitaMedica"_qs};

// The placeholders the document's providers wrote over.
QStringList Scritte(const QString &testo)
{
    // A key counts as written as soon as "key: ?" is gone from the text, so a key the text lacks
    // altogether counts too: an empty text yields all twelve. With only "noteCeca: ?" replaced,
    // the result is {"noteCeca"}. The keys come out in kChiavi order, which the list comparisons
    // in the tests depend on.
    QStringList scritte;
    for (const QString &c : kChiavi)
        if (!testo.contains(c + u": ?"_qs))
            scritte.append(c);
    return scritte;
}

// Adds to the template fixture a step that reads the single output document and deletes it, so one
// test can print many times and still demand exactly one file after each print.
class StampeVisitaModelli : public test::ArchivioModelli
{
protected:
    // The one document written, its text; the output folder emptied.
    QString Scritto()
    {
        // EXPECT is used because gtest's ASSERT macros only work in functions returning void. The
        // explicit size test below is therefore what keeps front() from running on an empty list.
        const QStringList file = FileUscita();
        EXPECT_EQ(file.size(), 1) << file.join(u' ').toStdString();
        if (file.size() != 1)
            return {};
        // Folder and name are joined with nothing between them, so dialogo.cartella must already
        // end with a separator.
        const QString percorso = dialogo.cartella + file.front();
        const QString testo = Testo(percorso);
        // Without this removal the next print in the same test would find two files and fail the
        // count above.
        QFile::remove(percorso);
        return testo;
    }
};

// Each kind is printed twice, first with its template absent and then with it installed. Kinds
// 101, 102, 108 and 109 share the key iggNegativo, and 110 and 111 share esitoVisitaMedica, so
// inside those groups the template name and the recorded tipoDocumento make the difference.
TEST_F(StampeVisitaModelli, EachGenericKindTakesItsTemplateAndItsProvider)
{
    // accIdoTox, accIdoAlcol and ggNonIdoneoTox are in no row, so for every kind listed here they
    // must keep their "?".
    const struct {
        int codice;
        QStringList scritte; // the placeholders of prototipi.docx the kind's provider writes
    } casi[] = {
        {90, {u"esitoSpiro"_qs}},         {91, {u"cellulareDipendente"_qs}}, {92, {u"gradoDipendenza"_qs}},
        {93, {u"puntiTotali"_qs}},        {97, {u"nazioneTrasferta"_qs}},    {98, {u"noteCeca"_qs}},
        {99, {u"mansioneDroghe"_qs}},     {101, {u"iggNegativo"_qs}},        {102, {u"iggNegativo"_qs}},
        {108, {u"iggNegativo"_qs}},       {109, {u"iggNegativo"_qs}},        {110, {u"esitoVisitaMedica"_qs}},
        {111, {u"esitoVisitaMedica"_qs}},
    };
    auto visita = Visita();
    for (const auto &c : casi) {
        // Adds the kind's code to any failure message in this round of the loop, since the checks
        // are the same for all kinds.
        SCOPED_TRACE(c.codice);
        const QString modello = ModelloPrototipoVisita(c.codice);
        ASSERT_FALSE(modello.isEmpty());
        messaggi.Pulisci();
        // A missing template still returns ok: the user learns of it from the message, not from
        // the result.
        EXPECT_TRUE(StampaPrototipoVisita(visita.get(), modello, c.codice).ok);
        ASSERT_EQ(messaggi.Testi().size(), 1);
        EXPECT_TRUE(messaggi.Testi().front().startsWith(u"Non è stato trovato il prototipo "_qs + modello + u" : "_qs));

        // Installed under the very name the failed attempt looked for, so the only change between
        // the two prints is that the template now exists.
        Modello(u"prototipi.docx"_qs, modello);
        messaggi.Pulisci();
        EXPECT_TRUE(StampaPrototipoVisita(visita.get(), modello, c.codice).ok);
        EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
        EXPECT_EQ(Scritte(Scritto()), c.scritte);
        // The lists are cleared only at the end of a round, so a count of one after two prints
        // also shows that the attempt without a template never reached the dialog.
        ASSERT_EQ(dialogo.richieste.size(), 1);
        EXPECT_EQ(dialogo.richieste.front().tipoDocumento, c.codice);
        EXPECT_EQ(dialogo.richieste.front().codiceDipendente, 50);
        ASSERT_EQ(anteprima.anteprime.size(), 1);
        EXPECT_EQ(anteprima.anteprime.front().proprietario, core::TipologiaUltimoFile::Visita);
        EXPECT_EQ(anteprima.anteprime.front().codice, 120);
        // The next kind's counts start again from zero.
        dialogo.richieste.clear();
        anteprima.anteprime.clear();
    }
}

TEST_F(StampeVisitaModelli, TheGenericDriverWritesWordWithOpenOfficeSetAndRefusesAnUnknownKind)
{
    auto visita = Visita();
    // A null visit is answered like a missing template: a message and an ok result, with no access
    // to the visit.
    EXPECT_TRUE(StampaPrototipoVisita(nullptr, u"questionario ceca"_qs, 98).ok);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"La visita non è stata trovata in archivio."_qs});

    // OpenOffice set: the Word template, and the dialog's office file becomes a DOCX.
    Modello(u"prototipi.docx"_qs, u"questionario ceca"_qs);
    OpenOffice();
    dialogo.estensione = u".ODT"_qs;
    messaggi.Pulisci();
    EXPECT_TRUE(StampaPrototipoVisita(visita.get(), u"questionario ceca"_qs, 98).ok);
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    ASSERT_EQ(FileUscita().size(), 1);
    EXPECT_TRUE(FileUscita().front().endsWith(u".DOCX"_qs)) << FileUscita().front().toStdString();
    // Scritto also deletes the document, so the empty-folder check further down speaks only of the
    // next print.
    EXPECT_EQ(Scritte(Scritto()), QStringList{u"noteCeca"_qs});

    // A kind it does not know fails after the dialog and writes nothing.
    dialogo.richieste.clear();
    anteprima.anteprime.clear();
    // Kind 94 is given the template that just worked for 98, so the failure can only come from the
    // kind.
    const core::Esito esito = StampaPrototipoVisita(visita.get(), u"questionario ceca"_qs, 94);
    EXPECT_FALSE(esito.ok);
    EXPECT_EQ(esito.messaggio,
              u"Segnalibri non definiti per questo tipo prototipo nella funzione \"StampaPrototipoVisita\""_qs);
    // One request, although the print failed, fixes the order: the dialog is answered first and
    // the kind is checked afterwards.
    EXPECT_EQ(dialogo.richieste.size(), 1);
    EXPECT_TRUE(FileUscita().isEmpty());
    EXPECT_TRUE(anteprima.anteprime.isEmpty());

    // A cancelled dialog: nothing, and no error.
    dialogo.annulla = true;
    // The kind is still the unknown 94. The result is ok only because a cancelled dialog returns
    // before the kind is looked at.
    EXPECT_TRUE(StampaPrototipoVisita(visita.get(), u"questionario ceca"_qs, 94).ok);
    EXPECT_TRUE(FileUscita().isEmpty());
}

// Three prints change one condition at a time: curve present with the setting off gives 0
// pictures, setting on gives 1, curve deleted with the setting still on gives 0 again.
TEST_F(StampeVisitaModelli, TheSpirometryCurveIsPlacedWhenIntegratedAndWritten)
{
    auto visita = Visita();
    Modello(u"lettera.docx"_qs, u"spirometria"_qs);
    QDir().mkpath(core::GetCartellaDocumenti());
    const core::EsitoPercorso cartella = core::GeneraPercorsoDocumenti(false, true, 7, 50, db());
    ASSERT_TRUE(cartella.ok) << cartella.errore.toStdString();
    // The name is built from the visit's document folder and the visit date. The image must be
    // saved under exactly this name for the print to find it.
    const QString curva = core::GeneraNomeFileSpirometria(cartella.percorso, visita->GetDAT_VIS());
    // Prints the document anew at each call and counts the inline pictures in its XML, so every
    // expectation below is a fresh print under the conditions of that moment.
    const auto immagini = [&] {
        EXPECT_TRUE(StampaPrototipoVisita(visita.get(), u"spirometria"_qs, 90).ok);
        return ContaNelDocumento(u"<wp:inline"_qs);
    };
    // Any image that can be loaded will do, since only the number of pictures is checked and not
    // what they show.
    QImage(30, 30, QImage::Format_RGB32).save(curva);
    EXPECT_EQ(immagini(), 0) << "the spirometer is not integrated";
    Personalizza(u"GEST_WINSPIROPRO = 'S'"_qs);
    EXPECT_EQ(immagini(), 1);
    QFile::remove(curva);
    EXPECT_EQ(immagini(), 0) << "no curve written";
    // Covers all three prints: neither a spirometer that is not integrated nor a missing curve is
    // reported to the user.
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
}

TEST_F(StampeVisitaModelli, MaternityOnAGivenPathSkipsTheDialogAndPreviewsOnlyOnRequest)
{
    auto visita = Visita();
    Modello(u"cartella.docx"_qs, u"astensione maternita fino parto"_qs);
    // A named variable, because StampaMaternita both reads the path and can write it: a filled
    // path is used as it is, an empty one is replaced by the dialog's choice.
    QString destinazione = dialogo.cartella + u"maternita.docx"_qs;
    StampaMaternita(visita.get(), false, destinazione, 22);
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    EXPECT_TRUE(dialogo.richieste.isEmpty());
    EXPECT_EQ(destinazione, dialogo.cartella + u"maternita.docx"_qs);
    EXPECT_EQ(FileUscita(), QStringList{u"maternita.docx"_qs});
    EXPECT_TRUE(anteprima.anteprime.isEmpty());
    // Removed so that the single file counted after the second print is the one written through
    // the dialog.
    QFile::remove(destinazione);

    // Through the dialog, the path chosen comes back.
    destinazione.clear();
    // The second argument asks for the preview: false above left the list empty, true here gives
    // one entry.
    StampaMaternita(visita.get(), true, destinazione, 22);
    ASSERT_EQ(dialogo.richieste.size(), 1);
    EXPECT_TRUE(dialogo.richieste.front().descrizione.contains(u"2025"_qs));
    EXPECT_EQ(FileUscita().size(), 1);
    // value(0) yields an empty string when there is no file, where front() would be invalid. This
    // matters because the count above is only an EXPECT and lets the test go on.
    EXPECT_EQ(destinazione, dialogo.cartella + FileUscita().value(0));
    ASSERT_EQ(anteprima.anteprime.size(), 1);
    EXPECT_EQ(anteprima.anteprime.front().percorso, destinazione);
}

} // namespace

namespace {

// A grey square for the audiogram.
class RendererDiProva final : public core::RendererAudiogramma
{
public:
    // Draws the square in memory and returns it as BMP bytes, so the test needs neither a real
    // chart nor a file.
    QByteArray ImmagineBmp() override
    {
        QImage immagine(20, 20, QImage::Format_RGB32);
        // A new QImage has undefined pixels; the fill gives the same bytes at every run.
        immagine.fill(Qt::gray);
        QByteArray bmp;
        // The buffer writes straight into bmp, which is declared first so that it outlives the
        // buffer.
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        // The format is named because a buffer has no file extension to take it from.
        immagine.save(&buffer, "BMP");
        return bmp;
    }
};

TEST_F(StampeVisitaModelli, TheAudiometryDocumentCarriesTheAudiogramOfAVisitWithAnAudiometry)
{
    // Counts how often the print asks for a renderer.
    int disegni = 0;
    // The print receives a factory, not a renderer: it passes the audiometry record and gets back
    // an object it owns.
    const RendererAudiometria renderer = [&](const records::TR_Vis_Audio &) {
        ++disegni;
        return std::make_unique<RendererDiProva>();
    };
    Modello(u"lettera.docx"_qs, u"audiometria e scheda audiologica"_qs);
    StampaAudiometriaSchedaAudiologica(nullptr, 82, true, renderer);
    auto visita = Visita(111);
    StampaAudiometriaSchedaAudiologica(visita.get(), 82, true, renderer);
    // Messages are not cleared between the two calls, so the list holds the same text twice, once
    // for the null visit and once for visit 111 without an audiometry.
    EXPECT_EQ(messaggi.Testi(), QStringList(2, u"La visita non è stata trovata in archivio."_qs))
        << "the exam type has no audiometry";
    EXPECT_TRUE(dialogo.richieste.isEmpty());

    // Two things are supplied together: the AUDIO mark on exam type 3 and a VIS_AUDIO row for
    // visit 111.
    t.Esegui(u"UPDATE TABELLE SET AUDIO = 'S' WHERE TABELLA = 'ESAMI' AND CODICE = 3;\n"
             u"INSERT INTO VIS_AUDIO (COD_VIS, COD_AZI, DD1) VALUES (111, 7, '20');"_qs);
    // The visit is loaded again because the object above was read before these rows changed.
    visita = Visita(111);
    messaggi.Pulisci();
    StampaAudiometriaSchedaAudiologica(visita.get(), 82, true, renderer);
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    // Exactly one drawing over three calls, so the two refused ones never asked for a renderer.
    EXPECT_EQ(disegni, 1);
    ASSERT_EQ(dialogo.richieste.size(), 1);
    EXPECT_EQ(dialogo.richieste.front().tipoDocumento, 82);
    EXPECT_EQ(dialogo.richieste.front().codiceVisita, 111);
    ASSERT_EQ(FileUscita().size(), 1);
    TDocumentoWord d;
    ASSERT_TRUE(d.Apri(dialogo.cartella + FileUscita().front()));
    // Counts in the raw XML of the package's main part, where each inline picture opens one such
    // element.
    EXPECT_EQ(QString::fromUtf8(d.Pacchetto().Dati(u"word/document.xml"_qs)).count(u"<wp:inline"_qs), 1)
        << "the audiogram at its bookmark";
    ASSERT_EQ(anteprima.anteprime.size(), 1);
    EXPECT_EQ(anteprima.anteprime.front().codice, 111);

    OpenOffice();
    // An .odt template is put in place first, so the refusal below cannot be due to a missing
    // file.
    Modello(u"lettera.docx"_qs, u"audiometria e scheda audiologica"_qs, u".odt"_qs);
    messaggi.Pulisci();
    StampaAudiometriaSchedaAudiologica(visita.get(), 82, true, renderer);
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"Stampa audiometria e scheda audiologica non possibile con Open Office."_qs});
}

} // namespace
