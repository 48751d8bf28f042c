#include "documents/composer/rich/audiometria.h"

#include "core/files/cartelle.h"
#include "documents/composer/rich/tests/composizioneditest.h"
#include "documents/composer/rich/tests/refertiditest.h"
#include "forms/visit/grafico_audiometria.h"
#include "records/exams/registrazione.h"
#include "records/exams/vis_audio.h"

#include <QDir>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

class AudiogrammaReferto : public test::ComposizioneDiTest
{
protected:
    void SetUp() override
    {
        // The exam modules are registered first; the two Esegui calls come after the base SetUp,
        // which prepares the fixture they work on.
        records::RegistraModuliEsami();
        ComposizioneDiTest::SetUp();
        t.Esegui(test::VociRefertiDiTest());
        t.Esegui(test::kVisiteReferti);
    }
};

// The visit windows' renderer draws the audiogram of the record; the report holds the
// picture itself, between the test conditions and the result, and its file is gone.
TEST_F(AudiogrammaReferto, TheRealAudiogramStandsBeforeTheResult)
{
    auto visita = Visita(111);
    records::TR_Vis_Audio *audio = visita->GetAudio();
    ASSERT_NE(audio, nullptr);
    // The renderer is built on the record obtained from visita, so visita must outlive it.
    forms::RendererAudiogrammaVisita renderer(*audio);
    const QString temp = core::GetCartellaTemp();
    ASSERT_TRUE(QDir().mkpath(temp));
    // Listing the files beforehand keeps leftovers of other runs from failing the test: only a
    // change in the audio_* names counts.
    const QStringList prima = QDir(temp).entryList({u"audio_*"_qs}, QDir::Files);
    OpzioniAudiometria o;
    o.grafico = true;
    auto contesto = Contesto();
    QTextDocument documento;
    ASSERT_TRUE(ScriviAudiometria(documento, *visita, 12, o, renderer, *contesto).ok);
    EXPECT_EQ(QDir(temp).entryList({u"audio_*"_qs}, QDir::Files), prima);
    EXPECT_EQ(test::FuoriDalSottoinsieme(documento), QStringList());

    const QStringList s = test::SequenzaDocumento(documento);
    const QStringList immagini = s.filter(u"[immagine audiogramma_111.bmp "_qs);
    ASSERT_EQ(immagini.size(), 1);
    // The entry ends with the picture's size, so 0x0 would mean an empty image was inserted.
    EXPECT_FALSE(immagini.front().endsWith(u" 0x0]"_qs));
    const qsizetype grafico = s.indexOf(immagini.front());
    EXPECT_LT(s.indexOf(u"  \"Riposo acustico: \" Georgia 10 plain"_qs), grafico);
    EXPECT_LT(grafico, s.indexOf(u"  \"Risultato:\\tnella norma\" Verdana 10 bold"_qs));
}

} // namespace
