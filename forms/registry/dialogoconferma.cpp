/*
 * Supplies the confirm and cancel commands shared by the registry's dialogs, and two error
 * messages for failed reads and saves. Clicks and shortcut keys both end in the same two virtual
 * slots, so a subclass that overrides a slot changes both ways in.
 */
#include "forms/registry/dialogoconferma.h"

#include "core/base/notificatore.h"
#include "core/ui/tastirapidi.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>

namespace vorkan::forms {

DialogoConferma::DialogoConferma(QWidget *parent, const QString &nomeConferma, const QString &nomeAnnulla)
    : DialogoBase(parent)
    , I_Conferma(new QPushButton(u"&Conferma"_qs, this))
    , I_Annulla(new QPushButton(u"&Annulla"_qs, this))
    , m_pulsanti(new QDialogButtonBox(this))
{
    I_Conferma->setObjectName(nomeConferma);
    I_Annulla->setObjectName(nomeAnnulla);
    // ActionRole keeps the button box from emitting accepted or rejected: the dialog closes only
    // through what the slots do.
    m_pulsanti->addButton(I_Conferma, QDialogButtonBox::ActionRole);
    m_pulsanti->addButton(I_Annulla, QDialogButtonBox::ActionRole);
    m_pulsanti->setCenterButtons(true);
    // The slot is pure virtual here; the call is resolved at the click, when the subclass is fully
    // built.
    connect(I_Conferma, &QPushButton::clicked, this, [this] { I_ConfermaClick(); });
    connect(I_Annulla, &QPushButton::clicked, this, [this] { I_AnnullaClick(); });
}

DialogoConferma::DialogoConferma(QWidget *parent)
    : DialogoBase(parent)
    , I_Conferma(nullptr)
    , I_Annulla(nullptr)
    , m_pulsanti(nullptr)
{ }

void DialogoConferma::CtrlPressUp(QObject *sender, QKeyEvent *evento)
{
    // Does not touch the buttons, so the keys also work in a window built without them.
    core::ComandiRapidi comandi;
    comandi.conferma = [this](QObject *) { I_ConfermaClick(); };
    comandi.annulla = [this](QObject *) { I_AnnullaClick(); };
    core::GestisciTastoRapido(sender, evento->key(), evento->modifiers(), comandi);
}

void MostraErroreLettura(const QString &motivo)
{
    core::MostraMessaggio(u"Errore durante la lettura dei dati."_qs, {core::mbOk}, core::TipoMessaggio::Errore, motivo);
}

void MostraErroreMemorizzazione(const QString &motivo)
{
    core::MostraMessaggio(u"Errore durante la memorizzazione dei dati."_qs, {core::mbOk}, core::TipoMessaggio::Errore,
                          motivo);
}

} // namespace vorkan::forms
