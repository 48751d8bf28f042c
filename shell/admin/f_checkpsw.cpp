/*
 * Asks for a password in a modal dialog and checks it against the expected text. The dialog knows
 * nothing of that text: buttons and shortcut keys just accept or reject it, and ControllaPassword
 * reads the field once it has closed.
 */
#include "shell/admin/f_checkpsw.h"

#include "core/base/notificatore.h"
#include "core/ui/tastirapidi.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorkan::shell {

TF_CheckPSW::TF_CheckPSW(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"F_CheckPSW"_qs);
    setWindowTitle(u"Controllo password"_qs);
    ME_Password = new QLineEdit(this);
    ME_Password->setObjectName(u"ME_Password"_qs);
    ME_Password->setEchoMode(QLineEdit::Password);
    BT_Conferma = new QPushButton(u"&Conferma"_qs, this);
    BT_Conferma->setObjectName(u"BT_Conferma"_qs);
    BT_Annulla = new QPushButton(u"&Annulla"_qs, this);
    BT_Annulla->setObjectName(u"BT_Annulla"_qs);
    auto *campi = new QFormLayout;
    campi->addRow(u"Password"_qs, ME_Password);
    auto *pulsanti = new QDialogButtonBox(this);
    pulsanti->addButton(BT_Conferma, QDialogButtonBox::AcceptRole);
    pulsanti->addButton(BT_Annulla, QDialogButtonBox::RejectRole);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(campi);
    layout->addWidget(pulsanti);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The button box only places the buttons, as its own accepted and rejected signals are not
    // connected here. These two connections are what closes the dialog on a click.
    connect(BT_Conferma, &QPushButton::clicked, this, &QDialog::accept);
    connect(BT_Annulla, &QPushButton::clicked, this, &QDialog::reject);
}

void TF_CheckPSW::keyReleaseEvent(QKeyEvent *evento)
{
    // Shortcut keys end in the same accept and reject as the buttons, so both ways give exec the
    // same result.
    core::ComandiRapidi comandi;
    comandi.conferma = [this](QObject *) { accept(); };
    comandi.annulla = [this](QObject *) { reject(); };
    core::GestisciTastoRapido(this, evento->key(), evento->modifiers(), comandi);
    QDialog::keyReleaseEvent(evento);
}

bool ControllaPassword(const QString &atteso, QWidget *parent)
{
    // The dialog lives on the stack until the function returns, so the field can still be read
    // after exec has closed it.
    TF_CheckPSW dialogo(parent);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    if (dialogo.ME_Password->text() == atteso)
        return true;
    core::MostraMessaggio(u"La password non è stata confermata"_qs, {core::mbOk}, core::TipoMessaggio::Errore);
    return false;
}

} // namespace vorkan::shell
