#pragma once

#include <QDialog>
#include <QIcon>
#include <QList>

class QAbstractButton;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace vorkan::core {

// Base of the dialogs: the key releases of the controls given to InstradaTasti reach
// CtrlPressUp, where the dialog passes them to GestisciTastoRapido. An Alt+letter that
// is the accelerator of a visible, enabled button of the dialog is left to that button,
// so that the command runs once.
class DialogoBase : public QDialog
{
    Q_OBJECT
public:
    explicit DialogoBase(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

protected:
    void InstradaTasti(const QList<QWidget *> &controlli);
    virtual void CtrlPressUp(QObject *sender, QKeyEvent *evento);
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    // True when a visible, enabled button of the dialog has Alt + the key as accelerator.
    bool HaAcceleratore(int tasto) const;
};

// A flat button in the manner of the windows' speed buttons: no focus (so that Enter and
// Escape never press it), a hand cursor, the accelerator of its caption.
QToolButton *CreaPulsanteRapido(QWidget *parent, const QString &nome, const QString &testo,
                                const QIcon &icona = QIcon());
// A speed button that shows only its picture, its caption standing in a label beside it:
// the button keeps the caption as its text for its accelerator.
QToolButton *CreaPulsanteFigura(QWidget *parent, const QString &nome, const QString &testo, const QIcon &icona);
// The caption beside such a button: a click on it presses the button, as a click on the picture does, and
// the caption's accelerator presses it too.
QLabel *CreaDidascaliaPulsante(QWidget *parent, const QString &nome, const QString &testo, QAbstractButton *pulsante);
// Every caption "L_X" under the window, not yet bound, whose button "I_X", "SB_X" or "PSB_X"
// is there becomes such a caption of that button.
void CollegaDidascaliePulsanti(QWidget *finestra);

// A caption, a push button and a check box, named (objectName) as the window's code and its tests find them.
QLabel *CreaEtichetta(QWidget *parent, const QString &nome, const QString &testo);
QPushButton *CreaPulsante(QWidget *parent, const QString &nome, const QString &testo);
QCheckBox *CreaCasella(QWidget *parent, const QString &nome, const QString &testo);
// A new control of the type, named the same way.
template<class W> W *CreaControllo(QWidget *parent, const QString &nome)
{
    auto *w = new W(parent);
    w->setObjectName(nome);
    return w;
}

// The least size of a control: the design's, or what its content needs in the present font
// when that is more. A dimension given as 0 is left to the control.
void ImpostaMinimo(QWidget *controllo, const QSize &progetto);
// Lays a dialog out as its panel of controls over its bottom panel, where the confirm and
// cancel buttons sit centred in a button box, the bottom panel's margins above and below.
void DisponiSuPulsanti(QWidget *finestra, QWidget *controlli, QWidget *fondo, QAbstractButton *conferma,
                       QAbstractButton *annulla, int sopra, int sotto);
// Lays the window out at once, the panels inside it too, so that a window not shown yet
// reports the geometry of its controls.
void DisponiOra(QWidget *finestra);
// The pages of a long window in a frameless scroll area of that name: a window shorter than
// its pages scrolls them rather than squashing their rows, the commands below staying on screen.
QScrollArea *PagineScorrevoli(QWidget *pagine, const QString &nome);
// Resizes the window to the size asked, grown to what its layout needs and to what its scrolled
// pages want to be shown whole, never beyond the screen's free area less room for the frame and
// title bar. A window narrowed or shortened there scrolls its pages.
void DimensionaNelloSchermo(QWidget *finestra, QSize voluta, const QScrollArea *pagine = nullptr);

} // namespace vorkan::core
