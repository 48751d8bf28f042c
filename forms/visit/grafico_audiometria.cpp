/*
 * Turns 32 threshold texts into an audiogram and delivers it as an image, as BMP bytes or as a
 * file. RiempiGrafico parses the texts into six series that share one list of frequency labels,
 * and Disegna paints them without changing any state, so filling must come first. The print
 * options in the database choose between the picture with grey bands and the plain one; the widget
 * on screen uses the banded one. The visit renderer takes its texts from the audiometry record
 * through SoglieAudiometria.
 */
#include "forms/visit/grafico_audiometria.h"

#include "forms/visit/registro.h"
#include "records/company/stampeopzioni_documenti.h"
#include "records/exams/vis_audio.h"

#include <QBuffer>
#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>

namespace vorkan::forms {

namespace {

// The position in this list is also the offset inside each block of eight thresholds, so its order
// must match the getters in SoglieAudiometria.
constexpr int kFrequenze[] = {250, 500, 1000, 2000, 3000, 4000, 6000, 8000};
constexpr double kMinimo = -10;
constexpr double kMassimo = 120;
// Bone markers stand this much higher on the inverted axis than their value.
constexpr double kScartoOsseo = 1.5;

// The hearing-loss bands of the chart's own size: label, first and last row, grey.
struct Banda {
    const char16_t *etichetta;
    int primaRiga, ultimaRiga;
    QRgb grigio;
};
// Rows are inclusive and each band starts right after the one before. The first and last entries
// also fix the top and bottom of the plot, so changing them moves the axis as well.
constexpr Banda kBande[] = {
    {u"Normale", 23, 68, qRgb(250, 250, 250)},      {u"Lieve", 69, 88, qRgb(245, 247, 244)},
    {u"Leggera", 89, 116, qRgb(236, 236, 236)},     {u"Moderata", 117, 144, qRgb(234, 234, 234)},
    {u"Mod. Grave", 145, 172, qRgb(218, 218, 218)}, {u"Grave", 173, 211, qRgb(205, 205, 205)},
    {u"Profonda", 212, 267, qRgb(198, 198, 198)},
};
constexpr int kSinistraBande = 25;
constexpr int kDestraBande = 444;

// The plot area of a picture: the bands' columns and rows, scaled to its size.
QRectF AreaGrafico(QSize dimensione)
{
    const double sx = dimensione.width() / double(TFR_Grafico_Audiometria::DimensioneConSfondo.width());
    const double sy = dimensione.height() / double(TFR_Grafico_Audiometria::DimensioneConSfondo.height());
    // The + 1 turns inclusive pixels into outer edges. At full size the area runs from x 25 to 445
    // and from y 23 to 268.
    return QRectF(QPointF(kSinistraBande * sx, kBande[0].primaRiga * sy),
                  QPointF((kDestraBande + 1) * sx, (kBande[std::size(kBande) - 1].ultimaRiga + 1) * sy));
}

// Draws around the centre c with the painter's current pen and brush; lato is the full width, so
// each shape reaches half of it to either side.
void DisegnaSimbolo(QPainter &p, SerieAudiogramma::Simbolo simbolo, QPointF c, double lato)
{
    const double r = lato / 2;
    switch (simbolo) {
    case SerieAudiogramma::Nessuno:
        return;
    case SerieAudiogramma::Cerchio:
        p.drawEllipse(c, r, r);
        return;
    case SerieAudiogramma::Croce:
        p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
        p.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
        return;
    case SerieAudiogramma::TriangoloDestro:
        p.drawPolygon(QPolygonF{c + QPointF(-r, -r), c + QPointF(r, 0), c + QPointF(-r, r)});
        return;
    case SerieAudiogramma::TriangoloSinistro:
        p.drawPolygon(QPolygonF{c + QPointF(r, -r), c + QPointF(-r, 0), c + QPointF(r, r)});
        return;
    }
}

QFont Carattere(int altezzaPixel, bool grassetto)
{
    QFont f(u"Verdana"_qs);
    // Sized in pixels because the layout counts in image pixels; a size in points would change
    // with the resolution.
    f.setPixelSize(altezzaPixel);
    f.setBold(grassetto);
    return f;
}

} // namespace

TFR_Grafico_Audiometria::TFR_Grafico_Audiometria()
{
    const QColor rosso(Qt::red);
    const QColor blu(Qt::blue);
    using S = SerieAudiogramma;
    // The order is what kBlocco in RiempiGrafico refers to. Each air curve takes two entries with
    // the same title, one for the line and one for the markers, so it also appears twice in the
    // legend.
    m_serie = {
        S{u"Au. Dx. Aereo"_qs, rosso, true, true, S::Nessuno, {}},
        S{u"Au. Dx. Aereo"_qs, rosso, false, false, S::Cerchio, {}},
        S{u"Au. Sx. Aereo"_qs, blu, true, false, S::Nessuno, {}},
        S{u"Au. Sx. Aereo"_qs, blu, false, false, S::Croce, {}},
        S{u"Au. Dx. Osseo"_qs, rosso, false, false, S::TriangoloDestro, {}},
        S{u"Au. Sx. Osseo"_qs, blu, false, false, S::TriangoloSinistro, {}},
    };
}

// Returns the indices of the texts that are not numbers. These count as missing and do not stop
// the rest from being drawn, so the caller decides what to do about them.
QList<int> TFR_Grafico_Audiometria::RiempiGrafico(const QStringList &testi)
{
    // Every text read before any series changes.
    const QLocale locale;
    std::array<std::optional<double>, NumeroSoglie> valori{};
    QList<int> nonValidi;
    for (int i = 0; i < NumeroSoglie; ++i) {
        // A list that is too short reads as empty texts at the end, and an empty text is a missing
        // threshold, not an error.
        const QString t = testi.value(i).trimmed();
        if (t.isEmpty())
            continue;
        bool ok = false;
        // Parsed with the application's default locale, so the accepted decimal sign depends on
        // it.
        const double v = locale.toDouble(t, &ok);
        if (ok)
            valori[std::size_t(i)] = v;
        else
            nonValidi << i;
    }
    m_etichette.clear();
    for (SerieAudiogramma &s : m_serie)
        s.valori.clear();
    // Series 1-2 right air, 3-4 left air, 5 right bone, 6 left bone: blocks 0, 0, 1, 1, 2, 3.
    constexpr int kBlocco[] = {0, 0, 1, 1, 2, 3};
    for (int f = 0; f < int(std::size(kFrequenze)); ++f) {
        // The texts come in four blocks of eight. For 3000 Hz, f is 4 and the blocks give indices
        // 4, 12, 20 and 28.
        const auto valore = [&](int blocco) { return valori[std::size_t(blocco * 8 + f)]; };
        // A frequency is left out only when all four blocks lack it. If 2000 Hz is empty
        // everywhere, the line joins 1000 and 3000; if just the right ear lacks it, the label
        // stays and the right line breaks there.
        if (!valore(0) && !valore(1) && !valore(2) && !valore(3))
            continue;
        m_etichette << QString::number(kFrequenze[f]);
        for (int s = 0; s < 6; ++s) {
            std::optional<double> v = valore(kBlocco[s]);
            if (v && kBlocco[s] >= 2)
                *v -= kScartoOsseo;
            // Missing values are stored too, so every series stays as long as m_etichette and one
            // index serves both. A bone value of 40 arrives here as 38.5.
            m_serie[std::size_t(s)].valori << v;
        }
    }
    return nonValidi;
}

QImage TFR_Grafico_Audiometria::Disegna(bool sfondo) const
{
    const QSize dimensione = sfondo ? DimensioneConSfondo : DimensioneSenzaSfondo;
    QImage immagine(dimensione, QImage::Format_RGB32);
    immagine.fill(Qt::white);
    QPainter p(&immagine);
    const QRectF area = AreaGrafico(dimensione);
    // The bands come first because everything else is painted over them, and before antialiasing
    // is switched on. Their coordinates need no scaling, as this branch always uses
    // DimensioneConSfondo.
    if (sfondo) {
        p.setFont(Carattere(9, false));
        for (const Banda &b : kBande) {
            const QRectF r(QPointF(kSinistraBande, b.primaRiga), QPointF(kDestraBande + 1, b.ultimaRiga + 1));
            p.fillRect(r, QColor(b.grigio));
            p.setPen(QColor(64, 64, 64));
            p.drawText(r.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::fromUtf16(b.etichetta));
        }
    }
    p.setRenderHint(QPainter::Antialiasing);
    // Title, frame and the hearing-level axis.
    p.setPen(Qt::black);
    p.setFont(Carattere(11, true));
    p.drawText(QRectF(0, 2, dimensione.width(), area.top() - 2), Qt::AlignHCenter | Qt::AlignTop, u"Audiometria"_qs);
    p.setFont(Carattere(9, false));
    p.setBrush(Qt::NoBrush);
    p.drawRect(area);
    // The level grows downwards: -10 is at the top edge, 120 at the bottom, and 55 exactly
    // halfway, since 65 / 130 = 0.5.
    const auto y = [&](double db) { return area.top() + (db - kMinimo) / (kMassimo - kMinimo) * area.height(); };
    for (int db = int(kMinimo); db <= int(kMassimo); db += 5) {
        p.drawLine(QPointF(area.left(), y(db)), QPointF(area.left() + 1, y(db)));
        if (db % 10 == 0)
            p.drawText(QRectF(0, y(db) - 6, area.left() - 2, 12), Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(db));
    }
    // One point per label at equal spacing.
    const int n = int(m_etichette.size());
    // Points are placed by index, not by frequency, each in the middle of its slot. With eight
    // labels at full size a slot is 52.5 wide and the first point is at x = 51.25.
    const auto x = [&](int i) { return area.left() + (i + 0.5) * area.width() / std::max(1, n); };
    for (int i = 0; i < n; ++i)
        p.drawText(QRectF(x(i) - 25, area.bottom() + 2, 50, 12), Qt::AlignHCenter | Qt::AlignTop, m_etichette.at(i));

    p.save();
    // The margin of 4 lets markers on the border show whole, while values far outside the axis are
    // cut off. The clip must be undone before the legend, which lies outside this area.
    p.setClipRect(area.adjusted(-4, -4, 4, 4));
    const double lato = sfondo ? 6 : 5;
    for (const SerieAudiogramma &s : m_serie) {
        QPen penna(s.colore, s.linea ? 1.5 : 1.2);
        if (s.tratteggiata)
            penna.setStyle(Qt::DotLine);
        p.setPen(penna);
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < s.valori.size(); ++i) {
            if (!s.valori.at(i))
                continue;
            const QPointF punto(x(i), y(*s.valori.at(i)));
            // A gap breaks the line: only neighbours with a value are joined.
            if (s.linea && i + 1 < s.valori.size() && s.valori.at(i + 1))
                p.drawLine(punto, QPointF(x(i + 1), y(*s.valori.at(i + 1))));
            DisegnaSimbolo(p, s.simbolo, punto, lato);
        }
    }
    p.restore();

    // The legend beside the plot, each title with its sample.
    double riga = area.top() + 4;
    for (const SerieAudiogramma &s : m_serie) {
        const double sinistra = area.right() + 8;
        QPen penna(s.colore, 1.2);
        if (s.tratteggiata)
            penna.setStyle(Qt::DotLine);
        p.setPen(penna);
        if (s.linea)
            p.drawLine(QPointF(sinistra, riga + 6), QPointF(sinistra + 14, riga + 6));
        DisegnaSimbolo(p, s.simbolo, QPointF(sinistra + 7, riga + 6), 5);
        p.setPen(Qt::black);
        p.drawText(QRectF(sinistra + 18, riga, dimensione.width() - sinistra - 18, 12),
                   Qt::AlignLeft | Qt::AlignVCenter, s.titolo);
        riga += 14;
    }
    return immagine;
}

// A missing options row and a failed read both give the plain picture; only the failure is logged.
// A print is therefore not blocked by its options.
bool TFR_Grafico_Audiometria::ConImmagineSfondo(core::Database *db)
{
    records::TR_Stampe_Audiometria_Opzioni opzioni(db);
    if (!opzioni.Carica()) {
        if (!opzioni.GetUltimoErrore().isEmpty())
            qCWarning(registroVisita).noquote() << "audiometry print options not read:" << opzioni.GetUltimoErrore();
        return false;
    }
    return opzioni.GetInserisciImmagineSfondo();
}

QByteArray TFR_Grafico_Audiometria::ImmagineBmp(core::Database *db) const
{
    QBuffer bmp;
    bmp.open(QIODevice::WriteOnly);
    // An empty array tells the caller that the image could not be encoded.
    if (!Disegna(ConImmagineSfondo(db)).save(&bmp, "BMP"))
        return {};
    return bmp.data();
}

bool TFR_Grafico_Audiometria::SalvaGrafico(const QString &file, core::Database *db)
{
    // Cleared first, so that after a success no message from an earlier attempt remains.
    m_ultimoErrore.clear();
    const QByteArray bmp = ImmagineBmp(db);
    QSaveFile uscita(file);
    // The tests stop at the first failure, so without an image the file is not even opened.
    // QSaveFile replaces the target only at commit, which leaves an existing file intact when
    // writing fails.
    if (bmp.isEmpty() || !uscita.open(QIODevice::WriteOnly) || uscita.write(bmp) != bmp.size() || !uscita.commit()) {
        m_ultimoErrore = u"Impossibile salvare il grafico dell'audiometria nel file %1: %2"_qs.arg(
            file, bmp.isEmpty() ? u"immagine non generata"_qs : uscita.errorString());
        return false;
    }
    return true;
}

// The order is a contract with RiempiGrafico: DD is drawn as right air, DS as left air, DDO as
// right bone and DSO as left bone.
QStringList SoglieAudiometria(const records::TR_Vis_Audio &a)
{
    return {a.GetDD1(),  a.GetDD2(),  a.GetDD3(),  a.GetDD4(),  a.GetDD5(),  a.GetDD6(),  a.GetDD7(),  a.GetDD8(),
            a.GetDS1(),  a.GetDS2(),  a.GetDS3(),  a.GetDS4(),  a.GetDS5(),  a.GetDS6(),  a.GetDS7(),  a.GetDS8(),
            a.GetDDO1(), a.GetDDO2(), a.GetDDO3(), a.GetDDO4(), a.GetDDO5(), a.GetDDO6(), a.GetDDO7(), a.GetDDO8(),
            a.GetDSO1(), a.GetDSO2(), a.GetDSO3(), a.GetDSO4(), a.GetDSO5(), a.GetDSO6(), a.GetDSO7(), a.GetDSO8()};
}

RendererAudiogrammaVisita::RendererAudiogrammaVisita(const records::TR_Vis_Audio &audio)
    : m_audio(audio)
{ }

QByteArray RendererAudiogrammaVisita::ImmagineBmp()
{
    // A new chart for each call, so no values carry over. The indices of unreadable thresholds are
    // dropped, and those points are simply not in the picture.
    TFR_Grafico_Audiometria grafico;
    (void)grafico.RiempiGrafico(SoglieAudiometria(m_audio));
    return grafico.ImmagineBmp(m_audio.GetDatabase());
}

TW_Grafico_Audiometria::TW_Grafico_Audiometria(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"FR_Grafico_Audiometria"_qs);
    setMinimumSize(TFR_Grafico_Audiometria::DimensioneConSfondo / 2);
}

QList<int> TW_Grafico_Audiometria::RiempiGrafico(const QStringList &testi)
{
    const QList<int> nonValidi = m_grafico.RiempiGrafico(testi);
    // Only schedules a repaint; the new values appear when paintEvent runs.
    update();
    return nonValidi;
}

void TW_Grafico_Audiometria::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QImage immagine = m_grafico.Disegna(true);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is always drawn at its full size and then scaled to fit, starting at the top
    // left corner. A widget with other proportions keeps an unpainted strip on the right or at the
    // bottom.
    p.drawImage(QRect(QPoint(0, 0), immagine.size().scaled(size(), Qt::KeepAspectRatio)), immagine);
}

} // namespace vorkan::forms
