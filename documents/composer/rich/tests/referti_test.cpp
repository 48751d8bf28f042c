/*
 * Checks the spirometry, audiometry and sample-taking reports written for visits of employee 50 of
 * company 7. A test prepares rows, settings, pictures or options and calls Componi, which loads
 * the visit, has Scrivi run the matching writer on a document editor and again on a recording
 * editor, and returns the sequence once both agree. The sequence has one string per paragraph
 * mark, text run or picture, so the tests look up a label and then check its neighbours. The visit
 * is loaded anew at each call, which is why an SQL change made between two calls is seen by the
 * second.
 */
#include "documents/composer/rich/audiometria.h"
#include "documents/composer/rich/spirometria.h"
#include "documents/composer/rich/verbaleprelievo.h"

#include "core/documents/audiogramma.h"
#include "core/documents/nomiesami.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/cartelle.h"
#include "documents/composer/rich/tests/composizioneditest.h"
#include "documents/composer/rich/tests/refertiditest.h"
#include "records/exams/registrazione.h"
#include "records/exams/vis_audio.h"
#include "tests/support/registratoremessaggi.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// Picks the visit in VisitaDi and the writer in Scrivi. A new value needs a branch in both:
// VisitaDi sends whatever is not audiometry or spirometry to visit 120, and Scrivi would reach its
// final return and report success with nothing written.
enum class Referto { Spirometria, Audiometria, Prelievo };

// A renderer that draws nothing.
class RendererAudiogrammaVuoto : public core::RendererAudiogramma
{
public:
    QByteArray ImmagineBmp() override { return {}; }
};

// A renderer that draws a white picture of 50 x 30 pixels.
class RendererAudiogrammaFisso : public core::RendererAudiogramma
{
public:
    QByteArray ImmagineBmp() override
    {
        // A new QImage holds uninitialised pixels; the fill makes the picture the same at each
        // run.
        QImage im(50, 30, QImage::Format_RGB32);
        im.fill(Qt::white);
        QByteArray bmp;
        QBuffer b(&bmp);
        // QImage::save needs a device open for writing. The buffer writes straight into bmp, which
        // therefore holds the finished file when it is returned.
        b.open(QIODevice::WriteOnly);
        im.save(&b, "BMP");
        return bmp;
    }
};

// One set of options for the three reports; Scrivi hands each writer only its own part, so a test
// can set what it needs and leave the rest at the defaults.
struct OpzioniReferto {
    OpzioniSpirometria spirometria;
    OpzioniAudiometria audiometria;
    OpzioniLettera prelievo;
    // Not owned: the renderer must outlive the calls to Componi that use these options.
    core::RendererAudiogramma *renderer = nullptr; // null: a fixed picture
};

class Referti : public test::ComposizioneDiTest
{
protected:
    void SetUp() override
    {
        // The exam modules are registered before a visit is loaded; Scrivi expects the audiometry
        // visit to come with its audio data.
        records::RegistraModuliEsami();
        ComposizioneDiTest::SetUp();
        t.Esegui(test::VociRefertiDiTest());
        t.Esegui(test::kVisiteReferti);
        t.Esegui(u"UPDATE DIP_STORICO SET COM_DIP = 'Cabras', PRO_DIP = 'OR', IND_DIP = 'Via Tharros 4'"
                 " WHERE COD_DIP = 50"_qs);
    }
    static int VisitaDi(Referto r) { return r == Referto::Audiometria ? 111 : r == Referto::Spirometria ? 130 : 120; }
    static core::Esito Scrivi(Editor &e, records::TR_Visita &v, Referto r, const OpzioniReferto &o)
    {
        switch (r) {
        case Referto::Spirometria:
            return ScriviSpirometria(e, v, 11, o.spirometria);
        case Referto::Audiometria: {
            // Tells a visit loaded without audio data apart from a fault in the report's text. It
            // does not stop the function.
            EXPECT_NE(v.GetAudio(), nullptr);
            // Declared outside the conditional so that the reference below stays valid until the
            // writer returns.
            RendererAudiogrammaFisso fisso;
            core::RendererAudiogramma &renderer = o.renderer ? *o.renderer : fisso;
            return ScriviAudiometria(e, v, 12, o.audiometria, renderer);
        }
        case Referto::Prelievo:
            return ScriviVerbalePrelievo(e, v, 25, o.prelievo);
        }
        return core::Esito::riuscito();
    }
    // The report through the document's editor, checked against the recording one.
    QStringList Componi(Referto r, const OpzioniReferto &o = {})
    {
        // Both passes share this one visit object, so a writer that altered it could make the
        // recorded sequence differ from the document's.
        auto v = Visita(VisitaDi(r));
        auto contesto = Contesto();
        QTextDocument documento;
        EditorDocumento editor(documento, *contesto);
        EXPECT_TRUE(Scrivi(editor, *v, r, o).ok);
        test::EditorRegistrato registrato(*contesto);
        EXPECT_TRUE(Scrivi(registrato, *v, r, o).ok);
        const QStringList sequenza = test::SequenzaDocumento(documento);
        EXPECT_EQ(sequenza, registrato.Sequenza());
        EXPECT_EQ(test::FuoriDalSottoinsieme(documento), QStringList());
        return sequenza;
    }
    // Builds a text run as the sequences show it: two spaces, the text in quotes, then font, size
    // and weight. Run("No", "Georgia 10 bold") gives   "No" Georgia 10 bold. A tab inside the text
    // appears as a backslash and a t, hence the "\\t" in the expected strings.
    static QString Run(const QString &testo, const QString &formato)
    {
        return u"  \""_qs + testo + u"\" "_qs + formato;
    }
    static QString Courier(const QString &testo) { return Run(testo, u"Courier New 10 plain"_qs); }
    static OpzioniReferto Tutte()
    {
        OpzioniReferto o;
        // The three option types convert to OpzioniLettera, so the four flags they share are set
        // in one pass; the flags that belong to one report follow.
        for (OpzioniLettera *l : std::initializer_list<OpzioniLettera *>{&o.spirometria, &o.audiometria, &o.prelievo})
            l->comuneEmissioneDottoreStudio = l->stampaLogo = l->risparmioInchiostro = l->stampaFirmaAutografa = true;
        o.spirometria.stampaImmagine = true;
        o.audiometria.grafico = o.audiometria.valori = true;
        return o;
    }
    // The employee's folder made as the documents expect it, and the curve picture in it.
    QString CurvaSpirometria()
    {
        QDir().mkpath(core::GetCartellaDocumenti());
        const core::EsitoPercorso cartella = core::GeneraPercorsoDocumenti(false, true, 7, 50, db());
        EXPECT_TRUE(cartella.ok) << cartella.errore.toStdString();
        // Only the name is returned: the caller writes the picture itself. The date is part of the
        // name, so 20 March 2024 gives "SPIROMETRIA FVC DEL 20032024.jpg", and a picture saved
        // under another day would not be found.
        return core::GeneraNomeFileSpirometria(cartella.percorso, QDate(2024, 3, 20));
    }
};

TEST_F(Referti, GoldenSequences)
{
    ConfrontaAttese(u"spirometria.txt"_qs, Componi(Referto::Spirometria));
    ConfrontaAttese(u"audiometria.txt"_qs, Componi(Referto::Audiometria));
    ConfrontaAttese(u"verbale_prelievo.txt"_qs, Componi(Referto::Prelievo));
    // The full options need the logo, the signature and the curve on disk. The three sizes differ,
    // and a picture's entry shows its size, as in "60x40", so one picture put in the place of
    // another changes the sequence.
    ScriviImmagine(core::GetCartellaImmagini() + u"logo.bmp"_qs, 40, 20, "BMP");
    ScriviImmagine(core::GetCartellaImmagini() + u"firma_dottore.jpg"_qs, 30, 10, "JPEG");
    ScriviImmagine(CurvaSpirometria(), 60, 40, "JPEG");
    const OpzioniReferto tutte = Tutte();
    ConfrontaAttese(u"spirometria_tutte_le_opzioni.txt"_qs, Componi(Referto::Spirometria, tutte));
    ConfrontaAttese(u"audiometria_tutte_le_opzioni.txt"_qs, Componi(Referto::Audiometria, tutte));
    ConfrontaAttese(u"verbale_prelievo_tutte_le_opzioni.txt"_qs, Componi(Referto::Prelievo, tutte));
}

TEST_F(Referti, SpirometryTableLines)
{
    const QStringList s = Componi(Referto::Spirometria);
    const QString separatore = u"              +--------------+---------+--------+--------+--------+"_qs;
    // The last column is measured over predicted times 100, with a decimal comma only when needed:
    // 4,20 / 4,00 gives 105, 3,1 / 4,0 gives 77,5 and 5,10 / 5,00 gives 102. The values themselves
    // are printed as they were entered, with comma or point.
    const QStringList attese{
        separatore,
        u"              | Parametro    | Un.mis. | Misur. | Teor.  |  %T.   |"_qs,
        separatore,
        // 4,20 / 4,00 and 3,1 / 4,0 with the comma, 4.20 / 4.00 with the point.
        u"              | Miglior FVC  |   L     |   4,20 |   4,00 |    105 |"_qs,
        separatore,
        u"              | Miglior FEV1 |   L     |    3,1 |    4,0 |   77,5 |"_qs,
        separatore,
        u"              | FVC          |   L     |   4.20 |   4.00 |    105 |"_qs,
        separatore,
        // Not a number, no predicted value, a predicted zero: an empty percentage.
        u"              | FEV1/FVC%    |   %     |    abc |     80 |        |"_qs,
        separatore,
        u"              | PEF          |  L/m\"   |    7,5 |        |        |"_qs,
        separatore,
        u"              | FEF 25%-75%  |  L/m\"   |    3,0 |      0 |        |"_qs,
        separatore,
        u"              | FEF 25%      |  L/m\"   |   5,10 |   5,00 |    102 |"_qs,
        separatore,
        u"              | FEF 50%      |  L/m\"   |        |        |        |"_qs,
        separatore,
        u"              | FEF 75%      |  L/m\"   |    2,5 |    2,0 |    125 |"_qs,
        separatore,
    };
    QStringList tabella;
    // The table is recognised by its font alone, so other Courier New 10 text in the report would
    // end up here and break the comparison. The cut takes off three characters in front (two
    // spaces and the quote) and 22 behind (the closing quote and the font).
    for (const QString &riga : s)
        if (riga.startsWith(u"  \""_qs) && riga.endsWith(u" Courier New 10 plain"_qs))
            tabella << riga.mid(3, riga.size() - 3 - QStringView(u"\" Courier New 10 plain").size());
    EXPECT_EQ(tabella, attese);
    // Only the "Miglior FVC" row, at index 3. Its measured value starts at 43: a margin of 14, the
    // name column of 14, the unit column of 9, three bars and three spaces.
    for (const QString &riga : attese.mid(3, 1))
        EXPECT_EQ(riga.indexOf(u"4,20"_qs), 41 + 2);

    // With this setting the rows for 25%, 50% and 75% are labelled MEF instead of FEF with the
    // same values, while the "FEF 25%-75%" row keeps its label.
    Imposta(u"GEST_COSMED"_qs, true);
    const QStringList cosmed = Componi(Referto::Spirometria);
    for (const char16_t *riga : {u"              | MEF 25%      |  L/m\"   |   5,10 |   5,00 |    102 |",
                                 u"              | MEF 50%      |  L/m\"   |        |        |        |",
                                 u"              | MEF 75%      |  L/m\"   |    2,5 |    2,0 |    125 |"})
        EXPECT_TRUE(cosmed.contains(Courier(QString::fromUtf16(riga)))) << QString::fromUtf16(riga).toStdString();
    EXPECT_TRUE(cosmed.contains(Courier(u"              | FEF 25%-75%  |  L/m\"   |    3,0 |      0 |        |"_qs)));
}

TEST_F(Referti, SpirometryPatientFromTheMedicalVisitUpToItsDay)
{
    struct Caso {
        const char *caso;
        const char *sql;
        QString altezza, peso, fumatore;
    };
    // The order of the cases matters: the second deletes visit 110 and nothing puts it back.
    // Without it height and weight are printed as 0 and the smoker's answer is left out.
    const Caso casi[] = {
        // Visit 120 is later than the spirometry: 110 gives the values.
        {"visita_precedente", "", u"170"_qs, u"60"_qs, u"Ex fumatore"_qs},
        {"nessuna_visita_medica", "DELETE FROM VISITE WHERE COD_VIS = 110", u"0"_qs, u"0"_qs, QString()},
    };
    const QString grassetto = u"Georgia 12 bold"_qs;
    const QString normale = u"Georgia 12 plain"_qs;
    for (const Caso &c : casi) {
        if (*c.sql)
            t.Esegui(QString::fromLatin1(c.sql));
        const QStringList s = Componi(Referto::Spirometria);
        const qsizetype altezza = s.indexOf(Run(u"Altezza:\\t"_qs, normale));
        ASSERT_GE(altezza, 0) << c.caso;
        // Six entries follow the height's label in both cases. With a smoker's answer the last two
        // are that answer and the paragraph mark; without it the mark moves up one place and the
        // next label, "Data visita:", fills the sixth.
        EXPECT_EQ(s.mid(altezza + 1, 6),
                  (QStringList{Run(c.altezza, grassetto), Run(u" cm\\tPeso:\\t"_qs, normale), Run(c.peso, grassetto),
                               Run(u" Kg\\tFumatore:\\t"_qs, normale),
                               c.fumatore.isEmpty() ? u"P J 10"_qs : Run(c.fumatore, grassetto),
                               c.fumatore.isEmpty() ? Run(u"Data visita:\\t"_qs, normale) : u"P J 10"_qs}))
            << c.caso;
    }
}

// Goes through the states of the employee's folder in turn: not there, there without the picture,
// with the picture, and impossible to make. The steps build on the files left by the ones before,
// so they cannot be reordered.
TEST_F(Referti, SpirometryCurvePicture)
{
    OpzioniReferto o;
    o.spirometria.stampaImmagine = true;
    const QString immagine = u"  [immagine SPIROMETRIA FVC DEL 20032024.jpg 60x40]"_qs;
    // No folder yet: it is made, and without the file there is no picture.
    QDir().mkpath(core::GetCartellaDocumenti());
    const QString cartella = core::GetCartellaDocumenti() + u"dipendenti/Pinna Sara 05042008"_qs;
    ASSERT_FALSE(QFileInfo::exists(cartella));
    // Set up before the first report so that the later check for no messages covers the reports
    // written up to there, including the one with the file missing.
    test::RegistratoreMessaggi messaggi;
    EXPECT_TRUE(Componi(Referto::Spirometria, o).filter(u"[immagine"_qs).isEmpty());
    EXPECT_TRUE(QFileInfo(cartella).isDir());
    const QString curva = CurvaSpirometria();
    // The folder the report made and the one CurvaSpirometria works out must be the same;
    // otherwise the picture written next would lie where the report does not look.
    EXPECT_EQ(QFileInfo(curva).absolutePath(), QFileInfo(cartella).absoluteFilePath());
    EXPECT_EQ(QFileInfo(curva).fileName(), u"SPIROMETRIA FVC DEL 20032024.jpg"_qs);
    ScriviImmagine(curva, 60, 40, "JPEG");
    const QStringList con = Componi(Referto::Spirometria, o);
    const qsizetype dove = con.indexOf(immagine);
    ASSERT_GE(dove, 0);
    EXPECT_EQ(con.value(dove - 1), u"P C"_qs);
    // The file is there now, so the picture's absence is due to the option being off.
    EXPECT_TRUE(Componi(Referto::Spirometria).filter(u"[immagine"_qs).isEmpty());
    EXPECT_TRUE(messaggi.Testi().isEmpty());

    // A folder that cannot be made: told once per report, which is still written.
    QFile::remove(curva);
    QDir(QFileInfo(curva).path()).removeRecursively();
    // The "dipendenti" folder has to go before a plain file can take its name. With that file in
    // the way no folder can be made beneath it, which brings about the failure.
    QDir(core::GetCartellaDocumenti() + u"dipendenti"_qs).removeRecursively();
    ScriviFile(core::GetCartellaDocumenti() + u"dipendenti"_qs);
    const QStringList senza = Componi(Referto::Spirometria, o);
    EXPECT_TRUE(senza.filter(u"[immagine"_qs).isEmpty());
    EXPECT_TRUE(senza.contains(Run(u"Nella norma"_qs, u"Georgia 12 bold"_qs)));
    ASSERT_EQ(messaggi.Testi().size(), 2); // the document's and the recording editor's reports
    EXPECT_TRUE(messaggi.Testi().front().startsWith(u"Non è stato possibile creare la cartella "_qs))
        << messaggi.Testi().front().toStdString();
}

TEST_F(Referti, AudiometryConditionTexts)
{
    struct Caso {
        QString tappo;
        const char *rip;
        int ore;
        QString cerume, riposo;
    };
    // The first letter is the right ear, the second the left, and the third means no plug and wins
    // over the others, so "SSS" reads "No". Three N leave the answer blank. Hours of rest are
    // printed only after a yes, even when they are 0; after "N" the stored 12 or 3 is ignored, and
    // NULL leaves a blank.
    const Caso casi[] = {
        {u"SSN"_qs, "'S'", 12, u"Sì, Destra e Sinistra"_qs, u"Sì (12 ore)"_qs},
        {u"NSN"_qs, "'N'", 12, u"Sì, Sinistra"_qs, u"No"_qs},
        {u"SNN"_qs, "NULL", 0, u"Sì, Destra"_qs, QString()},
        {u"SSS"_qs, "'S'", 0, u"No"_qs, u"Sì (0 ore)"_qs},
        {u"NNN"_qs, "'N'", 3, QString(), u"No"_qs},
    };
    for (const Caso &c : casi) {
        // The rest value carries its own quotes so that NULL can go in without them. The three
        // columns are set again at each turn, so no case depends on the one before.
        t.Esegui(u"UPDATE VIS_AUDIO SET TAPPO_CERUME = '%1', RIP_ACU = %2, ORE_RIP_ACU = %3 WHERE COD_VIS = 111"_qs
                     .arg(c.tappo, QString::fromLatin1(c.rip))
                     .arg(c.ore));
        const QStringList s = Componi(Referto::Audiometria);
        const qsizetype tappo = s.indexOf(Run(u"Tappo cerume: "_qs, u"Georgia 10 plain"_qs));
        ASSERT_GE(tappo, 0) << c.tappo.toStdString();
        // With no answer the label is the last run of its paragraph, so the next entry is already
        // the following paragraph's mark.
        EXPECT_EQ(s.value(tappo + 1), c.cerume.isEmpty() ? u"P J"_qs : Run(c.cerume, u"Georgia 10 bold"_qs))
            << c.tappo.toStdString();
        const qsizetype riposo = s.indexOf(Run(u"Riposo acustico: "_qs, u"Georgia 10 plain"_qs));
        ASSERT_GE(riposo, 0);
        EXPECT_EQ(s.value(riposo + 1), c.riposo.isEmpty() ? u"P J"_qs : Run(c.riposo, u"Georgia 10 bold"_qs))
            << c.tappo.toStdString();
    }
}

TEST_F(Referti, AudiometryThresholdRowsAndTheAudiogram)
{
    OpzioniReferto o;
    o.audiometria.grafico = o.audiometria.valori = true;
    const QString temp = core::GetCartellaTemp();
    ASSERT_TRUE(QDir().mkpath(temp));
    // The folder may already hold such files, so the listing after the report is compared with
    // this one and not with an empty list.
    const QStringList prima = QDir(temp).entryList({u"audio_*"_qs}, QDir::Files);
    const QStringList s = Componi(Referto::Audiometria, o);
    // The picture's file is gone once the report is written.
    EXPECT_EQ(QDir(temp).entryList({u"audio_*"_qs}, QDir::Files), prima);
    // When no entry matches, value(0) gives an empty string, which is not in the sequence; the
    // index is then -1 and the assertion below stops the test.
    const qsizetype grafico = s.indexOf(s.filter(u"[immagine audiogramma_111.bmp"_qs).value(0));
    const qsizetype condizioni = s.indexOf(Run(u"Riposo acustico: "_qs, u"Georgia 10 plain"_qs));
    const qsizetype risultato = s.indexOf(Run(u"Risultato:\\tnella norma"_qs, u"Verdana 10 bold"_qs));
    ASSERT_GE(grafico, 0);
    EXPECT_LT(condizioni, grafico);
    EXPECT_LT(grafico, risultato);
    EXPECT_TRUE(s.contains(Courier(u"    | Hz 6000 |      30    |      40    |      25    |      35    |"_qs)));
    // Each row takes its four values from its own frequency; an empty one is blank.
    EXPECT_TRUE(s.contains(Courier(u"    | Hz  250 |      10    |       5    |            |       0    |"_qs)));
    EXPECT_TRUE(s.contains(Courier(u"    | Hz 8000 |      35    |      45    |      30    |      50    |"_qs)));

    // The values alone, and a renderer that draws nothing: no picture, the rest kept.
    o.audiometria.valori = false;
    RendererAudiogrammaVuoto vuoto;
    // The chart option is still on here, so the missing picture comes from the empty image. The
    // writer must still succeed, since Componi checks the outcome.
    o.renderer = &vuoto;
    const QStringList senza = Componi(Referto::Audiometria, o);
    EXPECT_TRUE(senza.filter(u"[immagine"_qs).isEmpty());
    EXPECT_TRUE(senza.filter(u"Hz 8000"_qs).isEmpty());
    EXPECT_TRUE(senza.contains(Run(u"Normoacusia bilaterale"_qs, u"Verdana 10 bold"_qs)));
}

TEST_F(Referti, SampleReportSexAndSanMarinoWording)
{
    struct Caso {
        const char *caso;
        const char *sesso;
        bool sanMarino;
        QString sig, qualifica;
    };
    // Sex 2 gives "dalla Sig.ra" and 1 gives "dal Sig."; with IS_RSM on, the doctor is "del
    // Lavoro" instead of "Competente". Both the row and the setting are written at each turn, so
    // nothing carries over.
    const Caso casi[] = {
        {"donna", "2", false, u"dalla Sig.ra "_qs, u"Competente "_qs},
        {"uomo_san_marino", "1", true, u"dal Sig. "_qs, u"del Lavoro "_qs},
    };
    for (const Caso &c : casi) {
        t.Esegui(u"UPDATE DIPENDENTI SET SESSO = %1 WHERE COD_DIP = 50"_qs.arg(QString::fromLatin1(c.sesso)));
        Imposta(u"IS_RSM"_qs, c.sanMarino);
        const QStringList s = Componi(Referto::Prelievo);
        const QString normale = u"Verdana 10 plain"_qs;
        EXPECT_TRUE(s.contains(Run(u", in qualità di Medico "_qs + c.qualifica + u"della Ditta "_qs, normale)))
            << c.caso;
        // The quote in the filter ties the match to the start of a run, so the word inside a
        // sentence is not counted. Two headings are expected, in this order.
        EXPECT_EQ(s.filter(u"\"DICHIARO"_qs),
                  (QStringList{Run(u"DICHIARO"_qs, u"Verdana 10 bold"_qs),
                               Run(u"DICHIARO INOLTRE"_qs, u"Verdana 10 bold"_qs)}))
            << c.caso;
        // Holds only the end of the run, with its closing quote and font: whatever stands before
        // these words does not matter, but the form of address must come last.
        const QString frase = u"sigillati e controfirmati dal sottoscritto e "_qs + c.sig + u"\" "_qs + normale;
        EXPECT_EQ(s.filter(frase).size(), 1) << c.caso;
        EXPECT_EQ(s.last(), Run(Spazi(86) + QString(22, u'_'), normale)) << c.caso;
    }
}

TEST_F(Referti, AMissingEmployeeOrCompanyWritesNothing)
{
    // Breaks the visit's link to the employee, then to the company, for the three reports. Scrivi
    // is called directly because Componi expects success.
    for (const char *colonna : {"COD_DIP", "COD_AZI"}) {
        for (Referto r : {Referto::Spirometria, Referto::Audiometria, Referto::Prelievo}) {
            const int codice = VisitaDi(r);
            t.Esegui(u"UPDATE VISITE SET %1 = 999 WHERE COD_VIS = %2"_qs.arg(QString::fromLatin1(colonna)).arg(codice));
            auto v = Visita(codice);
            auto contesto = Contesto();
            QTextDocument documento;
            EditorDocumento editor(documento, *contesto);
            // With the options turned on there is more that could be written too early, so an
            // empty document shows that the check comes before any text.
            const core::Esito e = Scrivi(editor, *v, r, Tutte());
            EXPECT_FALSE(e.ok) << colonna;
            EXPECT_EQ(e.messaggio, u"Dipendente o azienda della visita %1 non trovati."_qs.arg(codice)) << colonna;
            EXPECT_TRUE(documento.toPlainText().isEmpty()) << colonna;
            // Restores both columns whichever was changed, so the next turn fails for its own
            // column only.
            t.Esegui(u"UPDATE VISITE SET COD_DIP = 50, COD_AZI = 7 WHERE COD_VIS = %1"_qs.arg(codice));
        }
    }
}

} // namespace
