/*
 * Checks two document services: saving an audiogram picture as a temporary file, and composing the
 * version text. The picture comes from a fake renderer whose bytes the test sets, so the saved
 * file can be compared with them exactly.
 */
#include "core/documents/audiogramma.h"
#include "core/documents/versione.h"
#include "core/files/cartelle.h"

#include <QCoreApplication>
#include <QDir>

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;

namespace {

class RendererFinto : public RendererAudiogramma
{
public:
    QByteArray ImmagineBmp() override { return immagine; }
    // 62 bytes starting with the BMP signature: enough to compare, since the test never decodes
    // them.
    QByteArray immagine = QByteArray("BM") + QByteArray(60, '\0');
};

TEST(ServiziDocumenti, AudiogramPictureInTheTemporaryFolder)
{
    RendererFinto renderer;
    // Removes leftovers together with the folder itself, so the picture must be saved even after
    // the folder was missing.
    QDir(GetCartellaTemp()).removeRecursively();
    const QString percorso = GeneraImmagineAudiogramma(renderer);
    EXPECT_TRUE(percorso.startsWith(GetCartellaTemp())) << percorso.toStdString();
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), renderer.immagine);
    // Each print its own file.
    EXPECT_NE(GeneraImmagineAudiogramma(renderer), percorso);

    // Nothing drawn: no path and no file left behind.
    const QStringList prima = QDir(GetCartellaTemp()).entryList(QDir::Files);
    // An empty array is how this renderer reports that nothing was drawn.
    renderer.immagine.clear();
    EXPECT_EQ(GeneraImmagineAudiogramma(renderer), QString());
    EXPECT_EQ(QDir(GetCartellaTemp()).entryList(QDir::Files), prima);
}

TEST(ServiziDocumenti, VersionTextOfTheProgramOnly)
{
    EXPECT_TRUE(GetTestoVersione().startsWith(u"Versione "_qs));
    EXPECT_TRUE(GetTestoVersione().contains(u" del "_qs));
    EXPECT_EQ(GetTestoVersione(QCoreApplication::applicationFilePath()), GetTestoVersione());
    // The path of another program gives an empty text, not this program's version.
    EXPECT_EQ(GetTestoVersione(u"/bin/sh"_qs), QString());
    // The text of versione.txt: version, build number and date.
    QString versione, build, data;
    ASSERT_TRUE(LeggiVersioneFile({}, versione, build, data));
    EXPECT_EQ(TestoVersioneFile(), u"Versione "_qs + versione + u" Build "_qs + build + u" del "_qs + data);
    // Anchored at both ends: "Build 45" passes, "Build 45b" does not.
    EXPECT_TRUE(QRegularExpression(u"^Versione \\d+\\.\\d+\\.\\d+ Build \\d+ del \\d\\d/\\d\\d/\\d{4}$"_qs)
                    .match(TestoVersioneFile())
                    .hasMatch())
        << TestoVersioneFile().toStdString();
}

} // namespace
