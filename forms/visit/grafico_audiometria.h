#pragma once

// The pure-tone audiogram: the thresholds of both ears by air and bone conduction on an
// inverted hearing-level axis (-10 to 120 dB) with the hearing-loss bands behind. One
// renderer for the visit's audiometry page and for the printed documents: it paints into
// a QImage and needs no widget.

#include "core/documents/audiogramma.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <optional>

namespace vorkan::core {
class Database;
}

namespace vorkan::records {
class TR_Vis_Audio;
}

namespace vorkan::forms {

// One series of the chart: its title, colour, whether its points are joined by a line
// (else drawn as markers) and one value per frequency label, nullopt where nothing is drawn.
struct SerieAudiogramma {
    enum Simbolo { Nessuno, Cerchio, Croce, TriangoloDestro, TriangoloSinistro };
    QString titolo;
    QColor colore;
    bool linea = false;
    bool tratteggiata = false;
    Simbolo simbolo = Nessuno;
    QList<std::optional<double>> valori;
};

class TFR_Grafico_Audiometria
{
public:
    static constexpr int NumeroSoglie = 32;
    // The chart's own size (with the bands) and the size it is saved in without them.
    static constexpr QSize DimensioneConSfondo{566, 287};
    static constexpr QSize DimensioneSenzaSfondo{660, 370};

    TFR_Grafico_Audiometria();

    // Replaces the six series with the 32 thresholds (air right, air left, bone right, bone
    // left, each 250 to 8000 Hz): a frequency whose four texts are all empty is left out; an
    // empty text is a gap; bone values stand 1.5 dB higher. Every text is read first, with
    // the user's decimal separator; a text that is not a number counts as not measured, and
    // its index (0 to 31) is returned so that the caller can mark its edit. Fewer than 32
    // texts count as empty.
    QList<int> RiempiGrafico(const QStringList &testi);

    // The frequency labels of the points, and the six series in drawing order.
    const QStringList &Etichette() const { return m_etichette; }
    const std::array<SerieAudiogramma, 6> &Serie() const { return m_serie; }

    // The chart painted into a new picture: with the bands at the chart's own size, without
    // them at the larger size.
    QImage Disegna(bool sfondo) const;
    // Whether the audiometry print options ("AUDIOMETRIA") ask for the bands; off when they
    // cannot be read.
    static bool ConImmagineSfondo(core::Database *db);
    // The chart as a BMP file (overwritten), bands as the print options say. False, with the
    // reason as last error, when the file cannot be written.
    [[nodiscard]] bool SalvaGrafico(const QString &file, core::Database *db);
    // The same picture as BMP bytes; empty when it cannot be encoded.
    QByteArray ImmagineBmp(core::Database *db) const;
    QString GetUltimoErrore() const { return m_ultimoErrore; }

private:
    QStringList m_etichette;
    std::array<SerieAudiogramma, 6> m_serie;
    QString m_ultimoErrore;
};

// The 32 threshold texts of an audiometry record, in the chart's order.
QStringList SoglieAudiometria(const records::TR_Vis_Audio &audio);

// The print's audiogram around one audiometry record.
class RendererAudiogrammaVisita : public core::RendererAudiogramma
{
public:
    explicit RendererAudiogrammaVisita(const records::TR_Vis_Audio &audio);
    QByteArray ImmagineBmp() override;

private:
    const records::TR_Vis_Audio &m_audio;
};

// The chart on the audiometry page: the renderer's picture with the bands, scaled to the
// widget.
class TW_Grafico_Audiometria : public QWidget
{
    Q_OBJECT
public:
    explicit TW_Grafico_Audiometria(QWidget *parent = nullptr);
    TFR_Grafico_Audiometria &Grafico() { return m_grafico; }
    // Fills the chart and repaints; see RiempiGrafico.
    QList<int> RiempiGrafico(const QStringList &testi);
    QSize sizeHint() const override { return TFR_Grafico_Audiometria::DimensioneConSfondo; }

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
    TFR_Grafico_Audiometria m_grafico;
};

} // namespace vorkan::forms
