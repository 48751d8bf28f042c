#include "core/ui/f_dlgerrmsg.h"

#include "core/ui/dialogobase.h"
#include "core/ui/icone.h"

#include <QApplication>
#include <QCloseEvent>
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
// The message label of the design is 150 high; it is as wide as the buttons' column leaves.
constexpr int kLarghezzaMessaggio = 353;
constexpr int kAltezzaMessaggio = 150;
constexpr int kLarghezzaPulsante = 112;
constexpr int kAltezzaPulsante = 30;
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
    dlg.setWindowTitle(u"Seleziona tipo stampa"_qs);
    dlg.ImpostaTesti(u"Tipo di stampa?"_qs, {});
    QStringList captions{u"&Word"_qs, u"&PDF"_qs};
    if (conExcel)
        captions << u"&Excel"_qs;
    dlg.ImpostaPulsantiLiberi(captions, false);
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

TF_DlgErrMsg::TF_DlgErrMsg(QWidget *parent)
    : QDialog(parent, bordi(true))
{
    setObjectName(u"F_DlgErrMsg"_qs);
    setModal(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    auto *pannello = new QWidget(this);
    pannello->setObjectName(u"P_Messaggio"_qs);
    m_icona = new QLabel(pannello);
    m_icona->setObjectName(u"I_IconaMsg"_qs);
    m_icona->setMinimumSize(48, 48);
    m_icona->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_messaggio = new QLabel(pannello);
    m_messaggio->setObjectName(u"L_Msg"_qs);
    m_messaggio->setMinimumSize(kLarghezzaMessaggio, kAltezzaMessaggio);
    m_messaggio->setWordWrap(true);
    m_messaggio->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_messaggio->setTextFormat(Qt::PlainText);
    m_messaggio->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *colonna = new QVBoxLayout;
    colonna->setSpacing(4);
    for (int i = 0; i < kNumeroPulsanti; ++i) {
        auto *b = new QToolButton(pannello);
        b->setObjectName(u"SB_"_qs + QString::number(i + 1));
        b->setMinimumSize(kLarghezzaPulsante, kAltezzaPulsante);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        b->setAutoRaise(true);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setIconSize(QSize(24, 24));
        b->setCursor(Qt::PointingHandCursor);
        // Speed buttons: none is the default or takes the focus.
        b->setFocusPolicy(Qt::NoFocus);
        b->hide();
        connect(b, &QToolButton::clicked, this, [this, b] { Btn_Click(b); });
        m_pulsanti.append(b);
        // The details button, the fifth, stays the lowest.
        if (i == kNumeroPulsanti - 1)
            colonna->addStretch();
        colonna->addWidget(b);
    }
    auto *riga = new QHBoxLayout(pannello);
    riga->setContentsMargins(1, 0, 0, 0);
    riga->setSpacing(8);
    riga->addWidget(m_icona, 0, Qt::AlignTop);
    riga->addWidget(m_messaggio, 1);
    riga->addLayout(colonna);
    // The panel is as high as the five buttons' column of the design, however many show.
    riga->addSpacerItem(new QSpacerItem(0, kNumeroPulsanti * kAltezzaPulsante + (kNumeroPulsanti - 1) * 4,
                                        QSizePolicy::Fixed, QSizePolicy::Fixed));

    m_dettagli = new QPlainTextEdit(this);
    m_dettagli->setObjectName(u"ME_Dettagli"_qs);
    m_dettagli->setReadOnly(true);
    m_dettagli->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_dettagli->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_dettagli->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_dettagli->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(7, 8, 15, 34);
    layout->setSpacing(8);
    layout->addWidget(pannello);
    layout->addWidget(m_dettagli, 1);
    dimensiona(AltezzaChiusa);
}

void TF_DlgErrMsg::dimensiona(int altezza)
{
    // The design's size, or more when the texts and buttons need it; the user does not
    // resize the dialog.
    layout()->invalidate();
    const QSize dimensione = QSize(Larghezza, altezza).expandedTo(layout()->totalMinimumSize());
    setFixedSize(dimensione);
    layout()->activate();
}

int TF_DlgErrMsg::Mostra(const QString &messaggio, const QList<int> &pulsanti, TipoMessaggio tipo,
                         const QString &dettagli, bool espandiDettagli)
{
    TF_DlgErrMsg dlg;
    dlg.ImpostaPulsanti(pulsanti, !dettagli.isEmpty());
    dlg.ImpostaTipo(tipo, true);
    dlg.ImpostaTesti(messaggio, dettagli);
    if (espandiDettagli && !dettagli.isEmpty())
        dlg.AlternaDettagli();
    dlg.ImpostaPortaInPrimoPiano(true);
    return esegui(dlg);
}

void TF_DlgErrMsg::ImpostaTipo(TipoMessaggio tipo, bool suono)
{
    const int t = int(tipo);
    if (t < 0 || t > 3)
        return;
    setWindowTitle(titoloTipo(t));
    m_icona->setPixmap(IconaTipoMessaggio(t));
    if (suono)
        QApplication::beep();
}

void TF_DlgErrMsg::posiziona(int indice, const QString &caption, int tag)
{
    QToolButton *b = m_pulsanti[indice];
    b->setText(caption);
    b->setProperty("tag", tag);
    ImpostaMinimo(b, {kLarghezzaPulsante, kAltezzaPulsante});
    b->show();
}

void TF_DlgErrMsg::garantisciChiusura(bool conDettagli, int posati)
{
    if (posati == 0)
        posiziona(0, captionTipo(mbOk), mbOk);
    if (conDettagli)
        posiziona(kNumeroPulsanti - 1, kApriDettagli, kTagDettagli);
}

void TF_DlgErrMsg::ImpostaPulsanti(const QList<int> &tipi, bool conDettagli)
{
    const int limite = conDettagli ? kNumeroPulsanti - 1 : kNumeroPulsanti;
    int posati = 0;
    for (int tipo : tipi) {
        if (posati == limite)
            break;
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
        posiziona(posati, c, PrimaScelta + posati);
        ++posati;
    }
    garantisciChiusura(conDettagli, posati);
}

void TF_DlgErrMsg::ImpostaTesti(const QString &messaggio, const QString &dettagli)
{
    m_messaggio->setText(messaggio);
    m_dettagli->setPlainText(dettagli);
    // A message longer than the label's design height makes the dialog taller.
    m_messaggio->setMinimumHeight(std::max(kAltezzaMessaggio, m_messaggio->heightForWidth(kLarghezzaMessaggio)));
    dimensiona(DettagliAperti() ? AltezzaAperta : AltezzaChiusa);
}

bool TF_DlgErrMsg::DettagliAperti() const { return !m_dettagli->isHidden(); }

void TF_DlgErrMsg::AlternaDettagli()
{
    QToolButton *b = m_pulsanti[kNumeroPulsanti - 1];
    if (!DettagliAperti()) {
        m_dettagli->show();
        dimensiona(AltezzaAperta);
        b->setText(kChiudiDettagli);
    } else {
        setWindowState(Qt::WindowNoState);
        m_dettagli->hide();
        dimensiona(AltezzaChiusa);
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
    m_risultato = tag;
    done(tag);
}

void TF_DlgErrMsg::closeEvent(QCloseEvent *evento)
{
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
    if (const QScreen *schermo = screen()) {
        QRect r = frameGeometry();
        r.moveCenter(schermo->availableGeometry().center());
        move(r.topLeft());
    }
    if (m_portaInPrimoPiano) {
        raise();
        activateWindow();
    }
}

void TF_DlgErrMsg::changeEvent(QEvent *evento)
{
    QDialog::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange && isActiveWindow() && m_portaInPrimoPiano)
        raise();
}

int MostraMessaggioPulsanti(const QString &messaggio, TipoMessaggio tipo, const QStringList &captions,
                            bool sempreInPrimoPiano, bool portaInPrimoPiano, const QString &dettagli,
                            bool espandiDettagli)
{
    TF_DlgErrMsg dlg;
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
    return MostraMessaggioPulsanti(messaggio, tipo, captions, false, true, dettagli, espandiDettagli);
}

int ScegliTipoStampa() { return scegliTipoStampa(false); }

int ScegliTipoStampaExcel() { return scegliTipoStampa(true); }

int NotificatoreDialogo::MostraMessaggio(const QString &messaggio, const QList<int> &pulsanti, TipoMessaggio tipo,
                                         const QString &dettagli, bool espandiDettagli)
{
    return TF_DlgErrMsg::Mostra(messaggio, pulsanti, tipo, dettagli, espandiDettagli);
}

} // namespace vorkan::core
