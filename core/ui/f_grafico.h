#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>

#include <span>

class QChart;
class QChartView;
class QPieSeries;

namespace vorkan::core {

// An item of a chart: its label and value.
struct VoceGrafico {
    QString testo;
    int valore = 0;
};

// A colour written as blue-green-red hexadecimal ($FF0000 is blue).
QColor ColoreBGR(quint32 bgr);
// The slice colours of a chart kind (0 to 8); kinds outside have the palette of kind 0.
std::span<const quint32> PaletteGrafico(int tipo);

// The pie-chart window of the health-determinants report. It frees itself when closed
// and then clears F_Grafico, so that the next report creates it again.
class TF_Grafico : public QWidget
{
    Q_OBJECT
public:
    explicit TF_Grafico(QWidget *parent = nullptr);
    ~TF_Grafico() override;

    void ImpostaTitolo(const QString &titolo) { m_titoloGrafico = titolo; }
    // Fills the pie with the items, coloured by their place in the list from the kind's
    // palette (colours repeat past its end). Kind 5 takes only values above 0, the others
    // only non-empty labels; in kind 6 a label beginning "NO" or containing "ASTEMIO"
    // is blue. Kinds other than 0 show the legend 500 pixels from the left and no marks.
    void PopolaGrafico(const QList<VoceGrafico> &voci, int tipo);
    // The chart drawn at that size, for the report.
    QImage Immagine(const QSize &dimensione);

    QChart *Chart_Torta() const { return m_chart; }
    QPieSeries *Series_Torta() const { return m_serie; }

private:
    QString m_titoloGrafico;
    QChartView *m_vista;
    QChart *m_chart;
    QPieSeries *m_serie;
};

// The program-wide chart window, or nullptr.
extern TF_Grafico *F_Grafico;

} // namespace vorkan::core
