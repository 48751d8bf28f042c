/*
 * Checks the audiogram from the inside out: the chart filled from a list of texts, the picture
 * written from it, and the visit page whose edits feed the chart and compose the automatic result
 * text. Chart and page share one flat index for the thresholds, so the same constants address
 * both. The picture depends on an option stored in the database, and the texts are read with the
 * default locale, so tests set these before they draw.
 */
#include "core/base/interruttori.h"
#include "core/documents/audiogramma.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/grafico_audiometria.h"
#include "forms/visit/tests/dati_visita.h"
#include "records/company/stampeopzioni_documenti.h"
#include "records/exams/vis_audio.h"
#include "tests/support/controlli.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QImageReader>
#include <QLocale>
#include <QTemporaryDir>

using namespace vorkan;
using namespace vorkan::forms;

namespace {

// The 32 texts with the given ones set: index = block * 8 + frequency.
QStringList Soglie(std::initializer_list<std::pair<int, QString>> valori)
{
    // The list starts with empty texts, which stand for "not measured". An index given twice keeps
    // the later text, and each index must be below NumeroSoglie.
    QStringList testi(TFR_Grafico_Audiometria::NumeroSoglie);
    for (const auto &[i, t] : valori)
        testi[i] = t;
    return testi;
}

// Start of each block of eight; adding a frequency gives the index, so left bone at 1000 Hz is 24
// + 2 = 26.
constexpr int kDxAereo = 0, kSxAereo = 8, kDxOsseo = 16, kSxOsseo = 24;
constexpr int k500 = 1, k1000 = 2, k2000 = 3, k3000 = 4;

TEST(GraficoAudiometria, SeriesFromTheThirtyTwoTexts)
{
    // Needed for the decimal comma: "37,5" is to be read as 37.5.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    using Valori = QList<std::optional<double>>;
    // Expected result of one filling. Air values appear twice, in series 1 and 2 for the right ear
    // and 3 and 4 for the left; series 5 and 6 are right and left bone. Bone values are lowered by
    // 1.5, so 40 becomes 38.5 and 37.5 becomes 36. A frequency gets a label when at least one text
    // there is a number.
    struct Caso {
        const char *caso;
        QStringList testi;
        QStringList etichette;
        // Series 1 to 6 in order.
        std::array<Valori, 6> serie;
        // Indexes of the texts that could not be read; their points become gaps. "trenta" at right
        // air 3000 Hz gives 0 + 4 = 4, while the 45 of the left ear keeps the label.
        QList<int> nonValidi;
    };
    // The empty value, a gap in a series.
    const std::optional<double> n;
    const Caso casi[] = {
        {"nothing measured", Soglie({}), {}, {}, {}},
        {"only right air at 1000 Hz",
         Soglie({{kDxAereo + k1000, u"30"_qs}}),
         {u"1000"_qs},
         {Valori{30}, Valori{30}, Valori{n}, Valori{n}, Valori{n}, Valori{n}},
         {}},
        {"bone stands 1.5 higher",
         Soglie({{kDxOsseo + k2000, u"40"_qs}, {kSxOsseo + k2000, u"37,5"_qs}}),
         {u"2000"_qs},
         {Valori{n}, Valori{n}, Valori{n}, Valori{n}, Valori{38.5}, Valori{36}},
         {}},
        {"3000 Hz left out, 500 Hz a gap on the left",
         Soglie({{kDxAereo + k500, u"10"_qs},
                 {kDxAereo + k1000, u"15"_qs},
                 {kDxAereo + k2000, u"20"_qs},
                 {kSxAereo + k1000, u"25"_qs},
                 {kSxAereo + k2000, u"30"_qs}}),
         {u"500"_qs, u"1000"_qs, u"2000"_qs},
         {Valori{10, 15, 20}, Valori{10, 15, 20}, Valori{n, 25, 30}, Valori{n, 25, 30}, Valori{n, n, n},
          Valori{n, n, n}},
         {}},
        {"a text that is not a number",
         Soglie({{kDxAereo + k3000, u"trenta"_qs}, {kSxAereo + k3000, u"45"_qs}}),
         {u"3000"_qs},
         {Valori{n}, Valori{n}, Valori{45}, Valori{45}, Valori{n}, Valori{n}},
         {kDxAereo + k3000}},
    };
    // One chart serves all the cases, so each filling must replace the labels and points of the
    // one before.
    TFR_Grafico_Audiometria g;
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(g.RiempiGrafico(c.testi), c.nonValidi);
        EXPECT_EQ(g.Etichette(), c.etichette);
        for (int s = 0; s < 6; ++s) {
            SCOPED_TRACE(s + 1);
            // With no labels the series are empty, not rows of gaps, so the case's series are not
            // consulted.
            const Valori attesi = c.etichette.isEmpty() ? Valori{} : c.serie[s];
            EXPECT_EQ(g.Serie()[s].valori, attesi);
        }
    }
    // The default locale belongs to the whole process and would reach later tests. The checks
    // above do not stop the test on failure, so this line is still reached.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(g.Serie()[0].titolo, u"Au. Dx. Aereo"_qs);
    EXPECT_EQ(g.Serie()[5].titolo, u"Au. Sx. Osseo"_qs);
}

class GraficoSuArchivio : public test::ProvaSuArchivio
{
protected:
    void OpzioneSfondo(bool sfondo)
    {
        // The outcome of the load is ignored on purpose; what counts is that the save below
        // succeeds.
        records::TR_Stampe_Audiometria_Opzioni o(db());
        (void)o.Carica();
        o.SetInserisciImmagineSfondo(sfondo);
        // A failed ASSERT leaves this helper only, and the calling test goes on.
        ASSERT_TRUE(o.Salva()) << o.GetUltimoErrore().toStdString();
    }
    QTemporaryDir cartella;
};

TEST_F(GraficoSuArchivio, SavedAsBmpWithOrWithoutTheBands)
{
    TFR_Grafico_Audiometria g;
    (void)g.RiempiGrafico(Soglie({{kDxAereo + k1000, u"100"_qs}}));
    struct Caso {
        std::optional<bool> sfondo;
        QSize dimensione;
    };
    // The order matters: the first case needs an archive in which no option has been stored yet.
    // It behaves like false, 660 by 370 without bands, while true gives 566 by 287 with them.
    for (const Caso &c : {Caso{std::nullopt, {660, 370}}, Caso{true, {566, 287}}, Caso{false, {660, 370}}}) {
        SCOPED_TRACE(c.dimensione.width());
        if (c.sfondo)
            OpzioneSfondo(*c.sfondo);
        // The same name each time, so the later saves must overwrite the earlier picture.
        const QString file = cartella.filePath(u"audio.bmp"_qs);
        ASSERT_TRUE(g.SalvaGrafico(file, db())) << g.GetUltimoErrore().toStdString();
        QImageReader lettore(file);
        EXPECT_EQ(lettore.format(), "bmp");
        const QImage immagine = lettore.read();
        EXPECT_EQ(immagine.size(), c.dimensione);
        // Inside the "Leggera" and "Profonda" bands, away from labels and points.
        const bool bande = c.dimensione.width() == 566;
        // Comparing with the flag checks both directions: the grey must be there with the bands
        // and absent without them.
        EXPECT_EQ(immagine.pixelColor(300, 100) == QColor(236, 236, 236), bande);
        EXPECT_EQ(immagine.pixelColor(100, 250) == QColor(198, 198, 198), bande);
        if (!bande) {
            EXPECT_EQ(immagine.pixelColor(300, 100), QColor(Qt::white));
        }
    }

    // A file that cannot be written is told.
    EXPECT_FALSE(g.SalvaGrafico(cartella.filePath(u"manca/audio.bmp"_qs), db()));
    // The folder "manca" is never created, so the save fails, and the error must name the path.
    EXPECT_TRUE(g.GetUltimoErrore().contains(u"manca/audio.bmp"_qs));
}

TEST_F(GraficoSuArchivio, TheRecordsRendererGivesAPictureFile)
{
    OpzioneSfondo(true);
    records::TR_Vis_Audio audio(core::tstrInsert, db());
    audio.SetDD3(u"30"_qs);
    RendererAudiogrammaVisita renderer(audio);
    // The function returns the path of a picture it wrote, and the caller removes it, as done
    // below. The size is the one with bands because the option was stored first.
    const QString file = core::GeneraImmagineAudiogramma(renderer);
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(QImageReader(file).size(), QSize(566, 287));
    QFile::remove(file);
}

class RisultatoAudio : public test::ProvaVisita
{ };

TEST_F(RisultatoAudio, AutomaticResultTextByPriority)
{
    auto v = Visita(NuovaVisita(108));
    auto f = Apri(*v);
    const auto edit = [&f](const char16_t *nome) {
        return test::Controllo<core::TML_Edit>(*f, QString::fromUtf16(nome));
    };
    struct Passo {
        const char *passo;
        core::TML_Edit *edit;
        QString testo;
        QString risultato;
    };
    // The steps build on each other, since earlier edits keep their values. Merluzzi 2 and 1 stay
    // filled when MPB 3 takes over, MPB stays when Albera-Beatrice 4 does, and a 0 there counts as
    // no value, so the MPB text returns.
    const Passo passi[] = {
        // The sides are stored whole numbers: a new visit shows them as 0.
        {"Merluzzi when nothing else", edit(u"MLE_MerluzziGen"), u"2"_qs, u"Classe Merluzzi:2 dx.: 0 sx.: 0"_qs},
        {"Merluzzi follows", edit(u"MLE_MerluzziDx"), u"1"_qs, u"Classe Merluzzi:2 dx.: 1 sx.: 0"_qs},
        {"MPB before Merluzzi", edit(u"MLE_MPBDx"), u"3"_qs, u"MPB: dx.: 3 sx.: "_qs},
        {"Albera-Beatrice before MPB", edit(u"MLE_AlbBea"), u"4"_qs, u"Albera Beatrice:4"_qs},
        {"Albera-Beatrice 0 gives MPB back", edit(u"MLE_AlbBea"), u"0"_qs, u"MPB: dx.: 3 sx.: "_qs},
    };
    for (const Passo &p : passi) {
        SCOPED_TRACE(p.passo);
        // Setting the text is enough to recompute the result; no leaving of the edit is needed.
        p.edit->setText(p.testo);
        EXPECT_EQ(edit(u"MLE_ValoreRisultati")->text(), p.risultato);
        EXPECT_TRUE(f->Audiometria().IsValoreRisultatoAutomatico(edit(u"MLE_ValoreRisultati")->text()));
    }
    // A text of the user's stays.
    edit(u"MLE_ValoreRisultati")->setText(u"Ipoacusia lieve"_qs);
    // Even Albera-Beatrice, which comes first among the measures, must not overwrite a result that
    // is not recognised as automatic.
    edit(u"MLE_MPBSx")->setText(u"5"_qs);
    edit(u"MLE_AlbBea")->setText(u"7"_qs);
    EXPECT_EQ(edit(u"MLE_ValoreRisultati")->text(), u"Ipoacusia lieve"_qs);
    EXPECT_FALSE(f->Audiometria().IsValoreRisultatoAutomatico(edit(u"MLE_ValoreRisultati")->text()));

    // Only the general class for the Tosvani practice; nothing under Tramelva.
    struct Cliente {
        core::Interruttore interruttore;
        QString risultato;
    };
    for (const Cliente &c : {Cliente{core::Interruttore::ClienteTosvaniCognome, u"Classe Merluzzi:6"_qs},
                             Cliente{core::Interruttore::ClienteTramelva, QString()}}) {
        auto w = Visita(NuovaVisita(108));
        auto g = Apri(*w);
        // Switched on after the window is open, so the customer is looked up when the result is
        // composed, not once at opening.
        Accendi({c.interruttore});
        test::Controllo<core::TML_Edit>(*g, u"MLE_MerluzziDx"_qs)->setText(u"1"_qs);
        test::Controllo<core::TML_Edit>(*g, u"MLE_MerluzziGen"_qs)->setText(u"6"_qs);
        EXPECT_EQ(test::Controllo<core::TML_Edit>(*g, u"MLE_ValoreRisultati"_qs)->text(), c.risultato);
        // Switches the customer off again, so that the next round opens its window without it.
        Accendi({});
    }
}

TEST_F(RisultatoAudio, ChartFromTheThresholdEditsMarksTextsThatAreNotNumbers)
{
    auto v = Visita(NuovaVisita(108));
    auto f = Apri(*v);
    // The page's thresholds are its edits in the chart's order.
    test::Controllo<core::TML_Edit>(*f, u"MLE_Hz1000Sx_Osseo"_qs)->setText(u"55"_qs);
    EXPECT_EQ(f->Audiometria().Soglia(kSxOsseo + k1000), u"55"_qs);
    // Empties the edits, the 55 set above included, so that the two texts below are the only ones
    // the chart gets.
    for (int i = 0; i < PaginaAudiometria::NumeroSoglie; ++i)
        test::SogliaAudio(*f, i)->clear();
    core::TML_Edit *giusta = test::Controllo<core::TML_Edit>(*f, u"MLE_Hz1000Dx_Aereo"_qs);
    core::TML_Edit *errata = test::Controllo<core::TML_Edit>(*f, u"MLE_Hz2000Sx_Aereo"_qs);
    giusta->setText(u"30"_qs);
    errata->setText(u"x"_qs);
    // Leaving an edit redraws, as the user's Tab does.
    emit errata->Uscita();
    // 2000 Hz has no label because its one text is not a number.
    EXPECT_EQ(test::Controllo<TW_Grafico_Audiometria>(*f, u"FR_Grafico_Audiometria"_qs)->Grafico().Etichette(),
              QStringList{u"1000"_qs});
    // The mark is a dynamic property on the edit; where it was never set it reads as false.
    EXPECT_TRUE(errata->property("sogliaNonValida").toBool());
    EXPECT_FALSE(giusta->property("sogliaNonValida").toBool());
}

TEST_F(RisultatoAudio, AStoredVisitShowsItsAcousticRestHoursAndAudiogram)
{
    struct Caso {
        const char *caso;
        const char *riposo; // stored as S or N
        int ore;
        bool abilitate;
        QString mostrate;
    };
    const Caso casi[] = {{"rest: hours open", "S", 3, true, u"3"_qs}, {"no rest: hours closed", "N", 0, false, u"0"_qs}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        const int codice = NuovaVisita(108);
        // Written straight to the table before the visit is loaded, so that the page shows stored
        // values and not edits. DD3 is the right air threshold at 1000 Hz.
        t.Esegui(u"INSERT INTO VIS_AUDIO (COD_VIS, COD_AZI, RIP_ACU, ORE_RIP_ACU, DD3) VALUES (%1, 1, '%2', %3, '40');"_qs
                     .arg(codice)
                     .arg(QLatin1String(c.riposo))
                     .arg(c.ore));
        auto v = Visita(codice);
        auto f = Apri(*v);
        const auto *ore = test::Controllo<core::TML_Edit>(*f, u"MLE_OreRipAcu"_qs);
        EXPECT_EQ(ore->isEnabled(), c.abilitate);
        EXPECT_EQ(ore->text(), c.mostrate);
        // The stored 1000 Hz right air threshold is drawn without a further edit.
        EXPECT_EQ(test::Controllo<TW_Grafico_Audiometria>(*f, u"FR_Grafico_Audiometria"_qs)->Grafico().Etichette(),
                  QStringList{u"1000"_qs});
    }
}

TEST_F(RisultatoAudio, TheInstrumentsWriteThresholdsAndDiagnosisThroughThePage)
{
    auto v = Visita(NuovaVisita(108));
    auto f = Apri(*v);
    PaginaAudiometria &pagina = f->Audiometria();
    // Index 8 + 1 = 9, left air at 500 Hz; the next call empties index 16 + 4 = 20.
    pagina.ImpostaSoglia(kSxAereo + k500, u"25"_qs);
    pagina.ImpostaSoglia(kDxOsseo + k3000, QString());
    // Outside the 32: nothing changes, nothing breaks.
    pagina.ImpostaSoglia(PaginaAudiometria::NumeroSoglie, u"99"_qs);
    EXPECT_EQ(test::Controllo<core::TML_Edit>(*f, u"MLE_Hz500Sx_Aereo"_qs)->text(), u"25"_qs);
    EXPECT_TRUE(test::Controllo<core::TML_Edit>(*f, u"MLE_Hz3000Dx_Osseo"_qs)->text().isEmpty());
    // Reading past the end gives an empty text, just as writing there is ignored; the valid
    // indexes stop at NumeroSoglie - 1.
    EXPECT_TRUE(pagina.Soglia(PaginaAudiometria::NumeroSoglie).isEmpty());

    pagina.ImpostaDiagnosi(u"Ipoacusia lieve"_qs);
    EXPECT_EQ(test::Controllo<QPlainTextEdit>(*f, u"MLM_AudioDiagnosi"_qs)->toPlainText(), u"Ipoacusia lieve"_qs);
    EXPECT_EQ(pagina.Diagnosi(), u"Ipoacusia lieve"_qs);
    EXPECT_FALSE(pagina.AudiogrammaBmp(f->GetDatabase()).isEmpty());
}

} // namespace
