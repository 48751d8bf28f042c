#pragma once

// The signature pad window ("Firma digitale"): the pad's screen drawn in the window, with the
// buttons "OK", "Pulisci" and "Annulla" across its bottom. The pen (a tablet) or the mouse signs
// on it; a stroke that begins on a button only presses that button.

#include <QDialog>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

namespace vorkan::instruments {

// One pen sample, in pad coordinates.
struct TCoordinate {
    qint32 x = 0;
    qint32 y = 0;
    bool tocca = false; // the pen on the surface
    quint16 pressione = 0;
};

// The pad's screen when no pad tells its size.
inline constexpr QSize kSchermoFirma{800, 480};

class TF_SignForm2 : public QDialog
{
    Q_OBJECT
public:
    enum Pulsante { Nessuno = 0, Ok = 1, PulsantePulisci = 2, Annulla = 3 };

    // intestazione, when given, is shown above the pad (the signer and the reason).
    explicit TF_SignForm2(QWidget *parent = nullptr, const QStringList &intestazione = {},
                          QSize schermo = kSchermoFirma);

    // One pen report: draws, records or presses a button by the stroke's state.
    void GestisciDatiPenna(const TCoordinate &c);
    // Back to the empty pad: the samples gone, the buttons redrawn.
    void Pulisci();
    // The box of the samples drawn with the pen down, widened by 5 pixels on every side and
    // kept inside the pad; empty without such samples.
    QRect AreaFirma() const;
    // That part of the pad's picture.
    QImage RitagliaFirma() const;
    // The button under a point of the pad.
    Pulsante PulsanteSotto(QPoint p) const;
    QRect RettangoloPulsante(Pulsante b) const;

    const QList<TCoordinate> &Campioni() const { return m_campioni; }
    // 0 idle, -1 drawing, or the button on which the stroke began.
    int StatoTratto() const { return m_stato; }
    const QImage &Immagine() const { return m_immagine; }

private:
    void Premi(Pulsante b);
    void DisegnaPulsanti();
    void DisegnaLinea(const TCoordinate &da, const TCoordinate &a);

    QSize m_schermo;
    QImage m_immagine;
    QList<TCoordinate> m_campioni;
    int m_stato = 0;
    QWidget *m_firma = nullptr;
};

} // namespace vorkan::instruments
