/*
 * Lets the user rewrite the body of an HTML message file before it is sent. The constructor ends
 * with caricaPagina, which parses the file into m_pagina; after that each edit goes through
 * testoCambiato into m_pagina and back to the page view. The file itself changes only in conferma,
 * which writes m_pagina over it. Recipients and subject never enter the file: ApriAnteprimaEmail
 * hands them back to its caller after acceptance.
 */
#include "documents/output/email/widgets/f_gestionemodificaanteprimaemail.h"

#include "core/base/notificatore.h"

#include <QApplication>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QVBoxLayout>

namespace vorkan::documents {

namespace {

const QByteArray kCorpo = "CorpoTesto";

} // namespace

// The text document asks here for the images and style sheets a page names. Returning an invalid
// QVariant without calling the base class keeps its own file lookup from running.
QVariant BrowserSenzaRisorse::loadResource(int, const QUrl &) { return {}; }

TF_GestioneModificaAnteprimaEmail::TF_GestioneModificaAnteprimaEmail(const QString &fileMessaggio,
                                                                     const QString &mittente,
                                                                     const QString &destinatari,
                                                                     const QString &oggetto, QWidget *parent)
    : core::DialogoBase(parent)
    , m_file(fileMessaggio)
{
    setObjectName(u"TF_GestioneModificaAnteprimaEmail"_qs);
    setWindowTitle(u"Anteprima - Modifica Email"_qs);
    setModal(true);
    resize(820, 640);

    L_DaValue = core::CreaEtichetta(this, u"L_DaValue"_qs, mittente);
    E_AValue = core::CreaControllo<QLineEdit>(this, u"E_AValue"_qs);
    E_AValue->setText(destinatari);
    E_Oggetto = core::CreaControllo<QLineEdit>(this, u"E_Oggetto"_qs);
    E_Oggetto->setText(oggetto);
    auto *testa = new QFormLayout;
    testa->addRow(core::CreaEtichetta(this, u"L_Da"_qs, u"Da:"_qs), L_DaValue);
    testa->addRow(core::CreaEtichetta(this, u"L_A"_qs, u"A:"_qs), E_AValue);
    testa->addRow(core::CreaEtichetta(this, u"L_Oggetto"_qs, u"Oggetto:"_qs), E_Oggetto);

    auto *divisore = new QSplitter(Qt::Vertical, this);
    WebBrowserEmail = core::CreaControllo<BrowserSenzaRisorse>(divisore, u"WebBrowserEmail"_qs);
    WebBrowserEmail->setOpenLinks(false);
    RE_TestoEmail = core::CreaControllo<QPlainTextEdit>(divisore, u"RE_TestoEmail"_qs);
    divisore->addWidget(WebBrowserEmail);
    divisore->addWidget(RE_TestoEmail);

    PSB_Conferma = core::CreaPulsante(this, u"PSB_Conferma"_qs, u"&Conferma"_qs);
    PSB_Annulla = core::CreaPulsante(this, u"PSB_Annulla"_qs, u"&Annulla"_qs);
    PSB_Annulla->setToolTip(u"Annulla modifiche al testo "_qs);
    // caricaPagina enables the button once it has found body text; a file that cannot be read or
    // has no such element leaves it disabled.
    PSB_Conferma->setEnabled(false);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(PSB_Conferma);
    pulsanti->addWidget(PSB_Annulla);
    pulsanti->addStretch();

    auto *l = new QVBoxLayout(this);
    l->addLayout(testa);
    l->addWidget(divisore, 1);
    l->addLayout(pulsanti);

    connect(PSB_Conferma, &QPushButton::clicked, this, &TF_GestioneModificaAnteprimaEmail::conferma);
    connect(PSB_Annulla, &QPushButton::clicked, this, &QDialog::reject);
    // Connected before the page is loaded, so the setPlainText in caricaPagina already reaches
    // testoCambiato, which m_caricata, still false, turns away.
    connect(RE_TestoEmail, &QPlainTextEdit::textChanged, this, &TF_GestioneModificaAnteprimaEmail::testoCambiato);
    caricaPagina();
}

QString TF_GestioneModificaAnteprimaEmail::Destinatari() const { return E_AValue->text(); }
QString TF_GestioneModificaAnteprimaEmail::Oggetto() const { return E_Oggetto->text().trimmed(); }

void TF_GestioneModificaAnteprimaEmail::caricaPagina()
{
    QFile f(m_file);
    if (!f.open(QIODevice::ReadOnly) || !m_pagina.Carica(f.readAll()))
        return;
    WebBrowserEmail->setHtml(QString::fromUtf8(m_pagina.Html()));
    if (!m_pagina.HaElemento(kCorpo))
        return;
    QFont carattere = RE_TestoEmail->font();
    // A list such as 'Liberation Serif', serif loses its quotes and is cut at the first comma,
    // leaving Liberation Serif.
    QString famiglia = m_pagina.Stile(kCorpo, u"font-family"_qs);
    famiglia.remove(u'"').remove(u'\'');
    if (!famiglia.isEmpty())
        carattere.setFamily(famiglia.section(u',', 0, 0).trimmed());
    const QString dimensione = m_pagina.Stile(kCorpo, u"font-size"_qs);
    bool ok = false;
    // Only sizes in points are read: "14pt" gives 14, while "16px", a missing size or zero falls
    // back to 12.
    const double punti = dimensione.endsWith(u"pt"_qs) ? dimensione.chopped(2).trimmed().toDouble(&ok) : 0;
    carattere.setPointSizeF(ok && punti > 0 ? punti : 12);
    RE_TestoEmail->setFont(carattere);
    RE_TestoEmail->setPlainText(m_pagina.Testo(kCorpo).trimmed());
    // Set after the editor is filled: otherwise merely opening a message would replace the markup
    // inside its body element with plain escaped lines.
    m_caricata = true;
    PSB_Conferma->setEnabled(!RE_TestoEmail->toPlainText().isEmpty());
}

void TF_GestioneModificaAnteprimaEmail::testoCambiato()
{
    if (!m_caricata)
        return;
    m_pagina.ImpostaRighe(kCorpo, RE_TestoEmail->toPlainText().split(u'\n'));
    WebBrowserEmail->setHtml(QString::fromUtf8(m_pagina.Html()));
}

// QSaveFile replaces the target only at commit, so a failure in any of the three steps leaves the
// message file as it was. The window then stays open with the edited text, and the user can try
// again.
void TF_GestioneModificaAnteprimaEmail::conferma()
{
    QSaveFile f(m_file);
    const QByteArray html = m_pagina.Html();
    if (!f.open(QIODevice::WriteOnly) || f.write(html) != html.size() || !f.commit()) {
        core::Errore(u"Impossibile salvare il testo dell'email."_qs, m_file);
        return;
    }
    accept();
}

// The two references are both input and output: they prefill the fields and are overwritten only
// after acceptance, the subject trimmed and the recipients as typed. On cancel both keep their
// values.
bool AnteprimaEmailFinestra::ApriAnteprimaEmail(const QString &fileModello, const QString &mittente,
                                                QString &destinatari, QString &oggetto)
{
    TF_GestioneModificaAnteprimaEmail finestra(fileModello, mittente, destinatari, oggetto,
                                               QApplication::activeWindow());
    if (finestra.exec() != QDialog::Accepted)
        return false;
    destinatari = finestra.Destinatari();
    oggetto = finestra.Oggetto();
    return true;
}

} // namespace vorkan::documents
