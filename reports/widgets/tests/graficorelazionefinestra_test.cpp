/*
 * Saves a pie chart to disk as a picture and reads it back to check format and size.
 */
#include "reports/widgets/graficorelazionefinestra.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan;

namespace {

TEST(GraficoRelazioneFinestra, WritesThePieAsAJpegPicture)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"graficoidoneita.jpg"_qs);
    reports::GraficoRelazioneFinestra grafico;
    ASSERT_TRUE(grafico.SalvaGrafico(u"Idoneità complessive"_qs, {{u"Idonei"_qs, 5}, {u"Non idonei"_qs, 1}}, 0, file));
    // Naming the format makes Qt decode the content as JPEG, so a .jpg extension alone is not
    // enough.
    const QImage letta(file, "JPG");
    ASSERT_FALSE(letta.isNull());
    EXPECT_EQ(letta.size(), QSize(600, 400));
    EXPECT_FALSE(grafico.SalvaGrafico(u"x"_qs, {}, 4, dir.filePath(u"manca/g.jpg"_qs))) << "an unwritable file";
}

} // namespace
