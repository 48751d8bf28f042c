/*
 * Asks the user something in a modal box and returns the number of the button pressed. The entry
 * functions build a dialog, place its buttons, set type and texts, open the details if asked, and
 * run it. Each placed button carries its result in a "tag" property, which Btn_Click stores in
 * m_risultato before it ends the dialog. While that member is 0, closing and Escape are refused,
 * so a button is the way out. The buttons must be placed before the details are toggled, since
 * both steps write the details button's caption.
 */
#include "core/ui/f_dlgerrmsg.h"

#include "core/ui/custodegeometrie.h"
#include "core/ui/icone.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vorkan::core {

namespace {

constexpr int kNumeroPulsanti = 5;
// The text's width between these bounds; the details open this high under the buttons.
constexpr int kLarghezzaMinimaMessaggio = 240;
constexpr int kLarghezzaMassimaMessaggio = 520;
constexpr int kAltezzaDettagli = 300;
constexpr int kLarghezzaPulsante = 80;
constexpr int kAltezzaPulsante = 26;
// The tag by which Btn_Click knows the details button, which toggles the text and ends nothing.
constexpr int kTagDettagli = -1;

const QString kApriDettagli = u"&Dettagli >>"_qs;
const QString kChiudiDettagli = u"&Dettagli <<"_qs;

QString captionTipo(int tipo)
{
    switch (tipo) {
    case mbOk:
        return u"&Ok"_qs;
    case mbAnnulla:
        return u"&Annulla"_qs;
    case mbSi:
        return u"&Sì"_qs;
    case mbNo:
        return u"&No"_qs;
    case mbSiTutti:
        return u"Sì &tutti"_qs;
    case mbNoTutti:
        return u"No t&utti"_qs;
    case mbIgnora:
        return u"&Ignora"_qs;
    case mbHelp:
        return u"&Help"_qs;
    default:
        return {};
    }
}

QString titoloTipo(int tipo)
{
    switch (tipo) {
    case 0:
        return u"Informazioni"_qs;
    case 1:
        return u"Errore"_qs;
    case 2:
        return u"Rispondi alla domanda"_qs;
    case 3:
        return u"Messaggio di sistema"_qs;
    default:
        return {};
    }
}

Qt::WindowFlags bordi(bool sempreInPrimoPiano)
{
    // No border icons: the window has no close box.
    Qt::WindowFlags f = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (sempreInPrimoPiano)
        f |= Qt::WindowStaysOnTopHint;
    return f;
}

int esegui(TF_DlgErrMsg &dlg)
{
    dlg.exec();
    return dlg.Risultato();
}

int scegliTipoStampa(bool conExcel)
{
    TF_DlgErrMsg dlg;
    dlg.ImpostaTipo(TipoMessaggio::Domanda, false);
    // Set after ImpostaTipo, which would put the type's own title over it.
    dlg.setWindowTitle(u"Seleziona tipo stampa"_qs);
    dlg.ImpostaTesti(u"Tipo di stampa?"_qs, {});
    QStringList captions{u"&Word"_qs, u"&PDF"_qs};
    if (conExcel)
        captions << u"&Excel"_qs;
    dlg.ImpostaPulsantiLiberi(captions, false);
    // ImpostaPulsantiLiberi numbers the captions from PrimaScelta in their order, so the pictures
    // match only while tsWord to tsExcel follow that same order from that same number.
    const QIcon glifi[] = {GlifoWord(), GlifoPdf(), GlifoExcel()};
    const auto pulsanti = dlg.findChildren<QToolButton *>();
    for (QToolButton *b : pulsanti) {
        const int tag = b->property("tag").toInt();
        if (tag >= tsWord && tag <= tsExcel)
            b->setIcon(glifi[tag - tsWord]);
    }
    dlg.ImpostaPortaInPrimoPiano(true);
    return esegui(dlg);
}

} // namespace

// Without a parent, the window active now counts as the one that asked; it is noted here because
// the dialog itself can be the active window once shown. showEvent centres on it.
TF_DlgErrMsg::TF_DlgErrMsg(QWidget *parent)
    : QDialog(parent, bordi(true))
    , m_richiedente(parent ? parent->window() : QApplication::activeWindow())
{
    setObjectName(u"F_DlgErrMsg"_qs);
    setModal(true);

    auto *pannello = new QWidget(this);
    pannello->setObjectName(u"P_Messaggio"_qs);
    m_icona = new QLabel(pannello);
    m_icona->setObjectName(u"I_IconaMsg"_qs);
    m_icona->setMinimumSize(48, 48);
    m_icona->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_messaggio = new QLabel(pannello);
    m_messaggio->setObjectName(u"L_Msg"_qs);
    m_messaggio->setWordWrap(true);
    m_messaggio->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Markup in a message is shown as typed, and dimensiona measures the same characters the label
    // draws.
    m_messaggio->setTextFormat(Qt::PlainText);
    m_messaggio->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *riga = new QHBoxLayout(pannello);
    riga->setContentsMargins(0, 0, 0, 0);
    riga->setSpacing(12);
    riga->addWidget(m_icona, 0, Qt::AlignTop);
    riga->addWidget(m_messaggio, 1);

    // One row of framed buttons under the text, left to right in the order they are placed,
    // as a message box has them; the details button, the fifth, is placed last. Only placed
    // buttons join the row: the row shows every button it holds.
    m_fila = new QDialogButtonBox(Qt::Horizontal, this);
    m_fila->setObjectName(u"BB_Pulsanti"_qs);
    m_fila->setCenterButtons(false);
    for (int i = 0; i < kNumeroPulsanti; ++i) {
        auto *b = new QToolButton(this);
        b->setObjectName(u"SB_"_qs + QString::number(i + 1));
        b->setMinimumSize(kLarghezzaPulsante, kAltezzaPulsante);
        b->setAutoRaise(false);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setIconSize(QSize(16, 16));
        // As before: none is the default or takes the focus.
        b->setFocusPolicy(Qt::NoFocus);
        b->hide();
        connect(b, &QToolButton::clicked, this, [this, b] { Btn_Click(b); });
        m_pulsanti.append(b);
    }

    m_dettagli = new QPlainTextEdit(this);
    m_dettagli->setObjectName(u"ME_Dettagli"_qs);
    m_dettagli->setReadOnly(true);
    m_dettagli->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_dettagli->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_dettagli->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_dettagli->setMinimumHeight(kAltezzaDettagli);
    m_dettagli->hide();

    auto *layout = new QVBoxLayout(this);
    // The dialog keeps to its layout's size hint, so it grows and shrinks as the details are shown
    // and hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(12);
    layout->addWidget(pannello);
    layout->addWidget(m_fila);
    layout->addWidget(m_dettagli, 1);
}

void TF_DlgErrMsg::dimensiona()
{
    // As wide as the text needs, within a message box's bounds, and as high as its lines:
    // the user does not resize the dialog.
    const QFontMetrics metriche(m_messaggio->font());
    int larghezza = 0;
    for (const QString &linea : m_messaggio->text().split(u'\n'))
        larghezza = std::max(larghezza, metriche.horizontalAdvance(linea.trimmed()));
    // The longest line decides, within the bounds: 300 pixels give 302, 100 give 240, and 900 give
    // 520, where the text wraps and heightForWidth below counts the added lines. The height never
    // falls under the icon's 48.
    larghezza = std::clamp(larghezza + 2, kLarghezzaMinimaMessaggio, kLarghezzaMassimaMessaggio);
    m_messaggio->setFixedWidth(larghezza);
    m_messaggio->setFixedHeight(std::max(m_icona->minimumHeight(), m_messaggio->heightForWidth(larghezza)));
    layout()->invalidate();
    layout()->activate();
    adjustSize();
}

int TF_DlgErrMsg::Mostra(const QString &messaggio, const QList<int> &pulsanti, TipoMessaggio tipo,
                         const QString &dettagli, bool espandiDettagli)
{
    TF_DlgErrMsg dlg;
    dlg.ImpostaPulsanti(pulsanti, !dettagli.isEmpty());
    dlg.ImpostaTipo(tipo, true);
    dlg.ImpostaTesti(messaggio, dettagli);
    // Done after the buttons are placed, as posiziona would set the details caption back to its
    // closed form. With no details text there is no such button, so the request is ignored.
    if (espandiDettagli && !dettagli.isEmpty())
        dlg.AlternaDettagli();
    dlg.ImpostaPortaInPrimoPiano(true);
    return esegui(dlg);
}

void TF_DlgErrMsg::ImpostaTipo(TipoMessaggio tipo, bool suono)
{
    const int t = int(tipo);
    // A type outside 0 to 3 leaves title and icon unchanged and makes no sound.
    if (t < 0 || t > 3)
        return;
    setWindowTitle(titoloTipo(t));
    m_icona->setPixmap(IconaTipoMessaggio(t));
    if (suono)
        QApplication::beep();
}

// Gives one of the five prepared buttons its caption and result and shows it in the row.
void TF_DlgErrMsg::posiziona(int indice, const QString &caption, int tag)
{
    QToolButton *b = m_pulsanti[indice];
    b->setText(caption);
    b->setProperty("tag", tag);
    // A button already in the row is not added again: only its caption and tag change.
    if (!m_fila->buttons().contains(b))
        m_fila->addButton(b, QDialogButtonBox::ActionRole);
    b->show();
}

// The window has no close box and ignores Enter and Escape, so a dialog with no valid button could
// not be ended: Ok is placed when the caller's list yields none. The details button comes last, to
// stand at the end of the row.
void TF_DlgErrMsg::garantisciChiusura(bool conDettagli, int posati)
{
    if (posati == 0)
        posiziona(0, captionTipo(mbOk), mbOk);
    if (conDettagli)
        posiziona(kNumeroPulsanti - 1, kApriDettagli, kTagDettagli);
}

void TF_DlgErrMsg::ImpostaPulsanti(const QList<int> &tipi, bool conDettagli)
{
    // With details the fifth button is reserved for them: of five types asked, the first four are
    // placed and the last is dropped.
    const int limite = conDettagli ? kNumeroPulsanti - 1 : kNumeroPulsanti;
    int posati = 0;
    for (int tipo : tipi) {
        if (posati == limite)
            break;
        // An unknown type is skipped without using up a button.
        if (tipo < mbOk || tipo > mbHelp)
            continue;
        posiziona(posati++, captionTipo(tipo), tipo);
    }
    garantisciChiusura(conDettagli, posati);
}

void TF_DlgErrMsg::ImpostaPulsantiLiberi(const QStringList &captions, bool conDettagli)
{
    const int limite = conDettagli ? kNumeroPulsanti - 1 : kNumeroPulsanti;
    int posati = 0;
    for (const QString &c : captions) {
        if (posati == limite)
            break;
        // The result tells the caption's position: the first returns PrimaScelta, the third
        // PrimaScelta + 2.
        posiziona(posati, c, PrimaScelta + posati);
        ++posati;
    }
    garantisciChiusura(conDettagli, posati);
}

void TF_DlgErrMsg::ImpostaTesti(const QString &messaggio, const QString &dettagli)
{
    m_messaggio->setText(messaggio);
    m_dettagli->setPlainText(dettagli);
    dimensiona();
}

// Tests isHidden and not isVisible, because a child of a dialog not yet shown is never visible,
// and the details can be opened before the dialog runs.
bool TF_DlgErrMsg::DettagliAperti() const { return !m_dettagli->isHidden(); }

void TF_DlgErrMsg::AlternaDettagli()
{
    QToolButton *b = m_pulsanti[kNumeroPulsanti - 1];
    if (!DettagliAperti()) {
        m_dettagli->show();
        dimensiona();
        b->setText(kChiudiDettagli);
    } else {
        // Back to the normal state first, so that the smaller size can take effect on a maximised
        // window.
        setWindowState(Qt::WindowNoState);
        m_dettagli->hide();
        dimensiona();
        b->setText(kApriDettagli);
    }
}

void TF_DlgErrMsg::Btn_Click(QToolButton *pulsante)
{
    const int tag = pulsante->property("tag").toInt();
    if (tag == kTagDettagli) {
        AlternaDettagli();
        return;
    }
    // Stored before done, since closeEvent and reject let the dialog end only when a result is
    // there.
    m_risultato = tag;
    done(tag);
}

void TF_DlgErrMsg::closeEvent(QCloseEvent *evento)
{
    // 0 stands for no button pressed yet, so a button that ends the dialog needs a tag other than
    // 0.
    if (m_risultato == 0)
        evento->ignore();
    else
        QDialog::closeEvent(evento);
}

void TF_DlgErrMsg::reject()
{
    // Escape and the system close: the dialog waits for a button.
    if (m_risultato != 0)
        QDialog::reject();
}

void TF_DlgErrMsg::keyPressEvent(QKeyEvent *evento)
{
    // QDialog would take Escape as a reject and Enter as a click on a default push button; both
    // stop here. Other keys go on to it.
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        evento->accept();
        return;
    default:
        QDialog::keyPressEvent(evento);
    }
}

void TF_DlgErrMsg::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // Centred on the window that asked, else on the screen, and kept inside the screen.
    if (const QScreen *schermo = screen()) {
        // The frame's rectangle is centred, title bar included, because move() places the frame's
        // corner. A requesting window that is gone or hidden gives way to the centre of the
        // screen's free area.
        QRect r = frameGeometry();
        const QWidget *richiedente = m_richiedente.data();
        r.moveCenter(richiedente && richiedente->isVisible() && richiedente != this
                         ? richiedente->frameGeometry().center()
                         : schermo->availableGeometry().center());
        move(r.topLeft());
        CustodeGeometrie::PortaNelloSchermo(this);
    }
    if (m_portaInPrimoPiano) {
        raise();
        activateWindow();
    }
}

void TF_DlgErrMsg::changeEvent(QEvent *evento)
{
    QDialog::changeEvent(evento);
    // Coming back to the dialog lifts it again above the other windows, as long as the caller
    // asked for it in front.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow() && m_portaInPrimoPiano)
        raise();
}

int MostraMessaggioPulsanti(const QString &messaggio, TipoMessaggio tipo, const QStringList &captions,
                            bool sempreInPrimoPiano, bool portaInPrimoPiano, const QString &dettagli,
                            bool espandiDettagli)
{
    TF_DlgErrMsg dlg;
    // Replaces the stay-on-top flag that the constructor sets. It belongs before the run, because
    // changing the flags hides a window already on screen.
    dlg.setWindowFlags(bordi(sempreInPrimoPiano));
    dlg.ImpostaPulsantiLiberi(captions, !dettagli.isEmpty());
    dlg.ImpostaTipo(tipo, true);
    dlg.ImpostaTesti(messaggio, dettagli);
    if (espandiDettagli && !dettagli.isEmpty())
        dlg.AlternaDettagli();
    dlg.ImpostaPortaInPrimoPiano(portaInPrimoPiano);
    return esegui(dlg);
}

int MostraMessaggioScelte(const QString &messaggio, TipoMessaggio tipo, const QStringList &captions,
                          const QString &dettagli, bool espandiDettagli)
{
    // Raised when shown and when activated, but not kept above the other windows.
    return MostraMessaggioPulsanti(messaggio, tipo, captions, false, true, dettagli, espandiDettagli);
}

int ScegliTipoStampa() { return scegliTipoStampa(false); }

int ScegliTipoStampaExcel() { return scegliTipoStampa(true); }

// Blocks in the dialog's own event loop until a button ends it, then returns that button's type,
// or mbOk when the list held no valid type.
int NotificatoreDialogo::MostraMessaggio(const QString &messaggio, const QList<int> &pulsanti, TipoMessaggio tipo,
                                         const QString &dettagli, bool espandiDettagli)
{
    return TF_DlgErrMsg::Mostra(messaggio, pulsanti, tipo, dettagli, espandiDettagli);
}

} // namespace vorkan::core
