/*
 * Checks the helpers that write import-style steps into a two-column grid, and the pie chart
 * window with its palettes, labels, rendering and deletion on close. The grid helpers work on the
 * last row, so the order of the calls decides where each text lands. The chart tests read the
 * slices back through small functions that return their texts and their colours without alpha.
 */
#include "core/ui/f_grafico.h"
#include "core/ui/griglieesito.h"
#include "core/ui/icone.h"
#include "tests/support/stampaqt.h"

#include <QChart>
#include <QCoreApplication>
#include <QPieSeries>
#include <QPieSlice>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;

namespace {

// Equal cache keys mean shared icon data, so this holds only while IconaEsito returns the same
// icon for the same outcome.
bool haIcona(QTableWidget &g, int riga, bool successo)
{
    const QTableWidgetItem *c = g.item(riga, 1);
    return c && c->text().isEmpty() && c->icon().cacheKey() == IconaEsito(successo).cacheKey();
}

TEST(GriglieEsito, StepsWithTextsAndIcons)
{
    QTableWidget g(1, 2);
    // With false as the last argument a new empty row follows the written one, so 1 row becomes 2;
    // with true, as in the next call, the count stays at 2.
    ScriviEsitoGriglia(&g, u"Aziende"_qs, true, false);
    EXPECT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.item(0, 0)->text(), u"Aziende"_qs);
    EXPECT_TRUE(haIcona(g, 0, true));
    ScriviEsitoGriglia(&g, u"Dipendenti"_qs, false, true);
    EXPECT_EQ(g.rowCount(), 2);
    EXPECT_TRUE(haIcona(g, 1, false));

    // No row was added after "Dipendenti", so this overwrites row 1, puts "0" in its second column
    // and appends row 2, which the next two calls fill.
    ScriviRigaGriglia(&g, u"Visite"_qs, false);
    EXPECT_EQ(g.item(1, 0)->text(), u"Visite"_qs);
    EXPECT_EQ(g.item(1, 1)->text(), u"0"_qs);
    EXPECT_EQ(g.rowCount(), 3);
    ScriviColonnaGriglia(&g, u"12"_qs);
    EXPECT_EQ(g.item(2, 1)->text(), u"12"_qs);
    ScriviIconaEsito(&g, true);
    EXPECT_TRUE(haIcona(g, 2, true));
    AggiungiRigaGriglia(&g);
    EXPECT_EQ(g.rowCount(), 4);

    QStringList log;
    AggiungiRigaLog(&log, u"riga"_qs);
    AggiungiRigaLog(nullptr, u"persa"_qs);
    EXPECT_EQ(log, QStringList{u"riga"_qs});
    // Without a grid nothing happens.
    ScriviEsitoGriglia(nullptr, u"x"_qs, true, false);
    ScriviRigaGriglia(nullptr, u"x"_qs, false);
    ScriviColonnaGriglia(nullptr, u"x"_qs);
    ScriviIconaEsito(nullptr, false);
    AggiungiRigaGriglia(nullptr);
}

// As 0xRRGGBB, which compares the colour alone.
QList<QRgb> colori(const TF_Grafico &f)
{
    QList<QRgb> c;
    for (QPieSlice *s : f.Series_Torta()->slices())
        c << (s->color().rgb() & 0xFFFFFF);
    return c;
}

// The argument has blue in the high byte: 0x339AFE becomes red 0xFE, green 0x9A, blue 0x33.
QRgb rgb(quint32 bgr) { return ColoreBGR(bgr).rgb() & 0xFFFFFF; }

QStringList etichette(const TF_Grafico &f)
{
    QStringList e;
    for (const QPieSlice *s : f.Series_Torta()->slices())
        e << s->property("testo").toString();
    return e;
}

TEST(Grafico, SlicesTakeTheKindsPalette)
{
    EXPECT_EQ(ColoreBGR(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(ColoreBGR(0x00BA4B), QColor(0x4B, 0xBA, 0x00));

    TF_Grafico f;
    f.ImpostaTitolo(u"IMC"_qs);
    // The zero entry gets no slice in kind 5, so two slices remain of three.
    f.PopolaGrafico({{u"Sottopeso"_qs, 3}, {u"Normopeso"_qs, 0}, {u"Sovrappeso"_qs, 5}}, 5);
    EXPECT_EQ(f.Chart_Torta()->title(), u"IMC"_qs);
    EXPECT_EQ(etichette(f), (QStringList{u"Sottopeso"_qs, u"Sovrappeso"_qs}));
    EXPECT_EQ(colori(f), (QList<QRgb>{rgb(0x0000FF), rgb(0x339AFE)}));
    EXPECT_FALSE(f.Series_Torta()->slices().first()->isLabelVisible());

    // Kind 2 keeps a zero entry but drops the one without a name, even with a count of 4. Filling
    // again replaces the earlier slices.
    f.PopolaGrafico({{u"Fumatori"_qs, 0}, {QString(), 4}, {u"Ex fumatori"_qs, 2}}, 2);
    EXPECT_EQ(etichette(f), (QStringList{u"Fumatori"_qs, u"Ex fumatori"_qs}));
    EXPECT_EQ(colori(f), (QList<QRgb>{rgb(0x006AFF), rgb(0xFFCB99)}));

    f.PopolaGrafico({{u"no, mai"_qs, 4}, {u"Ex astemio"_qs, 1}, {u"Moderato"_qs, 6}, {u"Nessun consumo"_qs, 2}}, 6);
    // Already in RGB order, so it is blue; rgb(0x0000FF) above is red.
    const QRgb blu = 0x0000FF;
    EXPECT_EQ(colori(f), (QList<QRgb>{blu, blu, rgb(0x00A0FA), rgb(0x006AFF)}));

    f.PopolaGrafico({{u"A"_qs, 1}, {u"B"_qs, 2}}, 0);
    EXPECT_TRUE(f.Series_Torta()->slices().first()->isLabelVisible());
    EXPECT_EQ(f.Series_Torta()->slices().first()->label(), u"A 1"_qs);
}

TEST(Grafico, RendersOffscreenAndClearsTheProgramReference)
{
    F_Grafico = new TF_Grafico;
    F_Grafico->ImpostaTitolo(u"Pressione"_qs);
    F_Grafico->PopolaGrafico({{u"Normale"_qs, 7}, {u"Alta"_qs, 3}}, 1);
    const QImage immagine = F_Grafico->Immagine(QSize(400, 300));
    ASSERT_EQ(immagine.size(), QSize(400, 300));
    // Some pixel carries the first slice's colour.
    const QRgb atteso = ColoreBGR(0x006AFF).rgb();
    bool trovato = false;
    for (int y = 0; y < immagine.height() && !trovato; y += 2) {
        for (int x = 0; x < immagine.width() && !trovato; x += 2)
            trovato = immagine.pixel(x, y) == atteso;
    }
    EXPECT_TRUE(trovato);
    F_Grafico->show();
    F_Grafico->close();
    // Closing only queues the deletion. No event loop runs here, so the queued delete is carried
    // out by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(F_Grafico, nullptr);
}

} // namespace
