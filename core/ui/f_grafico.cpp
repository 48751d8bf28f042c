/*
 * Draws a pie chart from label and value items in a window of its own and renders the same chart
 * into an image. ImpostaTitolo only stores the title; PopolaGrafico puts it on the chart and
 * rebuilds the slices, so the calls go title, fill, then Immagine. The kind number passed to
 * PopolaGrafico decides the palette, which items are skipped and where the legend stands.
 */
#include "core/ui/f_grafico.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegend>
#include <QLegendMarker>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QVBoxLayout>

#include <array>

namespace vorkan::core {

TF_Grafico *F_Grafico = nullptr;

namespace {

// Palette values keep red in the lowest byte and must go through ColoreBGR: 0x00D8FF is red 255,
// green 216, blue 0.
constexpr std::array<quint32, 7> kPalette0 = {0x00BA4B, 0x00D8FF, 0x00A0FA, 0x006AFF, 0x808080, 0x0000FF, 0xFF00FF};
constexpr std::array<quint32, 4> kPalette1 = {0x006AFF, 0x00A0FA, 0x00BA4B, 0xFFFFFF};
constexpr std::array<quint32, 4> kPalette2 = {0x006AFF, 0x00BA4B, 0xFFCB99, 0xFFFFFF};
constexpr std::array<quint32, 2> kPalette3 = {0xDCD1FF, 0xFFCB99};
constexpr std::array<quint32, 6> kPalette4 = {0x00BA4B, 0x00933A, 0xFFCB99, 0x00D8FF, 0x0000FF, 0x808080};
constexpr std::array<quint32, 9> kPalette5 = {0x0000FF, 0x246AED, 0x339AFE, 0x32CDF0, 0x46BC9A,
                                              0x9AB548, 0xFFCB99, 0xDFA97F, 0xFFFFFF};
constexpr quint32 kBlu = 0xFF0000;

QFont verdana()
{
    QFont f;
    f.setFamily(u"Verdana"_qs);
    return f;
}

} // namespace

QColor ColoreBGR(quint32 bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

// The span points into constant arrays with static lifetime, so it stays valid after the call. No
// palette is empty, which the modulo in PopolaGrafico relies on.
std::span<const quint32> PaletteGrafico(int tipo)
{
    switch (tipo) {
    case 1:
        return kPalette1;
    case 2:
        return kPalette2;
    case 3:
        return kPalette3;
    case 4:
        return kPalette4;
    case 5:
        return kPalette5;
    default:
        return kPalette0;
    }
}

TF_Grafico::TF_Grafico(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(u"F_Grafico"_qs);
    setWindowTitle(u"F_Grafico"_qs);
    setAttribute(Qt::WA_DeleteOnClose);
    m_chart = new QChart;
    m_chart->setObjectName(u"Chart_Torta"_qs);
    m_chart->setBackgroundBrush(Qt::white);
    m_chart->setTitle(u"Titolo"_qs);
    m_chart->setTitleFont(verdana());
    m_chart->legend()->setFont(verdana());
    m_chart->legend()->setBorderColor(Qt::transparent);
    m_chart->legend()->setBackgroundVisible(false);
    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_serie = new QPieSeries;
    m_serie->setObjectName(u"Series_Torta"_qs);
    // The chart takes ownership of the series, and the view below takes ownership of the chart, so
    // the destructor deletes neither.
    m_chart->addSeries(m_serie);
    m_vista = new QChartView(m_chart, this);
    m_vista->setRenderHint(QPainter::Antialiasing);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_vista);
    resize(700, 450);
}

TF_Grafico::~TF_Grafico()
{
    // Another instance being destroyed must not clear the pointer to the registered window.
    if (F_Grafico == this)
        F_Grafico = nullptr;
}

void TF_Grafico::PopolaGrafico(const QList<VoceGrafico> &voci, int tipo)
{
    m_chart->setTitle(m_titoloGrafico);
    m_serie->clear();
    const std::span<const quint32> palette = PaletteGrafico(tipo);
    for (qsizetype i = 0; i < voci.size(); ++i) {
        const VoceGrafico &v = voci[i];
        if (tipo == 5 ? v.valore <= 0 : v.testo.isEmpty())
            continue;
        // The index counts skipped items too, so a colour stays tied to the place in the list: in
        // kind 3, with item 1 empty, items 0 and 2 both get the first of the two colours.
        QColor colore = ColoreBGR(palette[size_t(i) % palette.size()]);
        if (tipo == 6) {
            const QString maiuscolo = v.testo.toUpper();
            if (maiuscolo.startsWith(u"NO"_qs) || maiuscolo.contains(u"ASTEMIO"_qs))
                colore = ColoreBGR(kBlu);
        }
        // Marks show label and value; the legend the label alone.
        QPieSlice *fetta = m_serie->append(v.testo + u" "_qs + QString::number(v.valore), v.valore);
        // Kept apart from the slice's label, which also holds the value, for the legend texts set
        // at the end.
        fetta->setProperty("testo", v.testo);
        fetta->setColor(colore);
        fetta->setLabelFont(verdana());
        fetta->setLabelVisible(tipo == 0);
    }
    QLegend *legenda = m_chart->legend();
    legenda->setVisible(true);
    if (tipo != 0) {
        // A legend's own geometry counts only while it is detached; kind 0 attaches it again
        // because the window can be refilled with another kind.
        legenda->detachFromChart();
        legenda->setGeometry(QRectF(500, 40, 200, 300));
    } else {
        legenda->attachToChart();
        legenda->setAlignment(Qt::AlignRight);
    }
    const auto marcatori = legenda->markers(m_serie);
    for (qsizetype i = 0; i < marcatori.size() && i < m_serie->count(); ++i)
        marcatori[i]->setLabel(m_serie->slices().at(i)->property("testo").toString());
}

QImage TF_Grafico::Immagine(const QSize &dimensione)
{
    // Drawn from the scene at the asked size, so that a window never shown renders too.
    const QSizeF prima = m_chart->size();
    m_chart->resize(dimensione);
    // Applies the new size at once; otherwise the layout would wait for the event loop and the old
    // arrangement would be drawn.
    if (QGraphicsLayout *l = m_chart->layout())
        l->activate();
    QImage immagine(dimensione, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels.
    immagine.fill(Qt::white);
    {
        // The inner block ends the painter before the image is returned.
        QPainter p(&immagine);
        p.setRenderHint(QPainter::Antialiasing);
        m_chart->scene()->render(&p, QRectF(QPointF(0, 0), QSizeF(dimensione)),
                                 QRectF(m_chart->pos(), QSizeF(dimensione)));
    }
    if (m_vista->isVisible())
        m_chart->resize(prima);
    return immagine;
}

} // namespace vorkan::core
