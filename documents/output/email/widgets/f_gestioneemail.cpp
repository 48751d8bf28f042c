/*
 * Shows one stored e-mail in a modal, read-only window. The constructor copies the record's fields
 * into labels, a page view and an attachment list, and keeps no reference to the record
 * afterwards. ApriEmailInviata builds the window on the stack over the active window and blocks
 * until it is closed. The page view is the BrowserSenzaRisorse class of the preview window, whose
 * loadResource returns nothing.
 */
#include "documents/output/email/widgets/f_gestioneemail.h"

#include "documents/output/email/widgets/f_gestionemodificaanteprimaemail.h"
#include "records/company/email.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorkan::documents {

TF_GestioneEmail::TF_GestioneEmail(const records::TEmail &email, QWidget *parent)
    : core::DialogoBase(parent)
{
    setObjectName(u"TF_GestioneEmail"_qs);
    setWindowTitle(u"Email inviata"_qs);
    setModal(true);
    resize(760, 600);
    // An invalid date becomes an empty string, while the space and the hour are still appended. 5
    // March 2024 with "09:08:07" gives "05/03/2024 09:08:07".
    const QString giorno = email.GetDT_INVI().isValid() ? email.GetDT_INVI().toString(u"dd/MM/yyyy"_qs) : QString();
    L_DataOraInvioValue = core::CreaEtichetta(this, u"L_DataOraInvioValue"_qs, giorno + u' ' + email.GetORA_INV());
    // Only 1 and 2 have a caption; any other value leaves the label empty.
    const int tipo = email.GetTIP_EMA();
    L_TipoEmailValue = core::CreaEtichetta(this, u"L_TipoEmailValue"_qs,
                                           tipo == 1 ? u"Scadenze"_qs : tipo == 2 ? u"Documentazione"_qs : QString());
    L_EmailDestinatarioValue = core::CreaEtichetta(this, u"L_EmailDestinatarioValue"_qs, email.GetIND_DST());
    L_OggettoValue = core::CreaEtichetta(this, u"L_OggettoValue"_qs, email.GetOGGETTO());
    // A QLabel guesses rich text by default, so a recipient or subject containing tags would be
    // rendered instead of shown as written.
    for (QLabel *l : {L_EmailDestinatarioValue, L_OggettoValue})
        l->setTextFormat(Qt::PlainText);
    auto *testa = new QFormLayout;
    testa->addRow(core::CreaEtichetta(this, u"L_DataOraInvio"_qs, u"Data e ora invio:"_qs), L_DataOraInvioValue);
    testa->addRow(core::CreaEtichetta(this, u"L_TipoEmail"_qs, u"Tipo email:"_qs), L_TipoEmailValue);
    testa->addRow(core::CreaEtichetta(this, u"L_EmailDestinatario"_qs, u"Destinatario:"_qs),
                  L_EmailDestinatarioValue);
    testa->addRow(core::CreaEtichetta(this, u"L_Oggetto"_qs, u"Oggetto:"_qs), L_OggettoValue);

    WebBrowser1 = core::CreaControllo<BrowserSenzaRisorse>(this, u"WebBrowser1"_qs);
    // QTextBrowser follows a clicked link by default and would replace the message with the
    // target.
    WebBrowser1->setOpenLinks(false);
    // A message built from an e-mail template keeps its lines as text.
    if (email.GetFOR_EMA() == 1)
        WebBrowser1->setPlainText(email.GetTESTO());
    else
        WebBrowser1->setHtml(email.GetTESTO());
    M_Allegati = core::CreaControllo<QPlainTextEdit>(this, u"M_Allegati"_qs);
    M_Allegati->setReadOnly(true);
    M_Allegati->setPlainText(email.GetDES_ALL());
    M_Allegati->setMaximumHeight(120);
    auto *chiudi = core::CreaPulsante(this, u"PSB_Chiudi"_qs, u"&Chiudi"_qs);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);

    auto *l = new QVBoxLayout(this);
    l->addLayout(testa);
    l->addWidget(WebBrowser1, 1);
    l->addWidget(core::CreaEtichetta(this, u"L_Allegati"_qs, u"Allegati:"_qs));
    l->addWidget(M_Allegati);
    l->addWidget(chiudi, 0, Qt::AlignHCenter);
}

void ApriEmailInviata(const records::TEmail &email)
{
    TF_GestioneEmail finestra(email, QApplication::activeWindow());
    finestra.exec();
}

} // namespace vorkan::documents
