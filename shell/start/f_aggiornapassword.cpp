/*
 * Builds the modal password dialog and passes what was typed to AggiornaPassword, which does the
 * checking and saving. The buttons and the keyboard shortcuts lead to the same two ends, Conferma
 * and reject. The dialog closes as accepted only after a successful save, and that is what
 * ApriAggiornaPassword reports to its caller.
 */
#include "shell/start/f_aggiornapassword.h"

#include "core/base/notificatore.h"
#include "core/ui/tastirapidi.h"
#include "shell/start/accesso.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorkan::shell {

TF_AggiornaPassword::TF_AggiornaPassword(const QString &nomeUtente, QWidget *parent)
    : QDialog(parent)
    , m_nomeUtente(nomeUtente)
{
    setObjectName(u"F_AggiornaPassword"_qs);
    setWindowTitle(u"Aggiorna Password"_qs);
    // Gives the three fields the same masked echo, with the member's name as object name so that
    // each can be looked up by it.
    const auto campo = [this](const char *nome) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setEchoMode(QLineEdit::Password);
        return e;
    };
    ME_VecchiaPassword = campo("ME_VecchiaPassword");
    ME_NuovaPassword = campo("ME_NuovaPassword");
    ME_ConfermaPassword = campo("ME_ConfermaPassword");
    BT_Conferma = new QPushButton(u"&Conferma"_qs, this);
    BT_Conferma->setObjectName(u"BT_Conferma"_qs);
    BT_Annulla = new QPushButton(u"&Annulla"_qs, this);
    BT_Annulla->setObjectName(u"BT_Annulla"_qs);

    auto *campi = new QFormLayout;
    campi->addRow(u"Vecchia Password"_qs, ME_VecchiaPassword);
    campi->addRow(u"Nuova Password"_qs, ME_NuovaPassword);
    campi->addRow(u"Conferma nuova Password"_qs, ME_ConfermaPassword);
    auto *pulsanti = new QDialogButtonBox(this);
    pulsanti->addButton(BT_Conferma, QDialogButtonBox::AcceptRole);
    pulsanti->addButton(BT_Annulla, QDialogButtonBox::RejectRole);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(campi);
    layout->addWidget(pulsanti);

    // The click goes to Conferma and not to accept(), since a refused change must leave the dialog
    // open.
    connect(BT_Conferma, &QPushButton::clicked, this, &TF_AggiornaPassword::Conferma);
    connect(BT_Annulla, &QPushButton::clicked, this, &QDialog::reject);
}

void TF_AggiornaPassword::Conferma()
{
    // The texts are passed exactly as typed. On refusal the fields keep their contents, so the
    // user can correct one and try again.
    const core::Esito esito = AggiornaPassword(m_nomeUtente, ME_VecchiaPassword->text(), ME_NuovaPassword->text(),
                                               ME_ConfermaPassword->text());
    if (esito) {
        accept();
        return;
    }
    // An unknown user: nothing happens.
    if (!esito.messaggio.isEmpty())
        core::MostraMessaggio(esito.messaggio, {core::mbOk}, core::TipoMessaggio::Errore);
}

void TF_AggiornaPassword::keyReleaseEvent(QKeyEvent *evento)
{
    core::ComandiRapidi comandi;
    comandi.conferma = [this](QObject *) { Conferma(); };
    comandi.annulla = [this](QObject *) { reject(); };
    // A shortcut may already have closed the dialog here, but closing only hides it: the object
    // lives in ApriAggiornaPassword until exec() returns, so the call to the base class still has
    // a valid object.
    core::GestisciTastoRapido(this, evento->key(), evento->modifiers(), comandi);
    QDialog::keyReleaseEvent(evento);
}

bool ApriAggiornaPassword(const QString &nomeUtente, QWidget *parent)
{
    TF_AggiornaPassword dialogo(nomeUtente, parent);
    return dialogo.exec() == QDialog::Accepted;
}

} // namespace vorkan::shell
