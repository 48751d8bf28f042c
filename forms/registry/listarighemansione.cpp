/*
 * Lists the job roles that have protocol rows of one kind and keeps a pane with the selected
 * role's rows in step with the list. A user's change of the current item goes through
 * LB_MansioniClick to the subclass's MostraRighe. Changes made by code run with the list's signals
 * blocked, so the method making them must call MostraRighe itself once the list is settled. Edits
 * go through the dialog function given to the constructor, deletes straight to the services.
 */
#include "forms/registry/listarighemansione.h"

#include "core/base/notificatore.h"
#include "core/codes/tipitabella.h"
#include "core/ui/tastirapidi.h"
#include "forms/registry/dialogoconferma.h"
#include "forms/registry/griglieprotocollo.h"
#include "records/company/campi.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorkan::forms {

ListaRigheMansione::ListaRigheMansione(services::TipoRigheMansione tipo, const QString &titolo, const QString &domanda,
                                       DialogoRighe dialogo, QWidget *parent)
    : DialogoBase(parent)
    , LB_Mansioni(new QListWidget(this))
    , m_tipo(tipo)
    , m_domanda(domanda)
    , m_dialogo(dialogo)
{
    setWindowTitle(titolo);
    resize(760, 460);
    LB_Mansioni->setObjectName(u"LB_Mansioni"_qs);
    LB_Mansioni->setMinimumSize(240, 300);
    const auto pulsante = [this](const QString &nome, const QString &testo, void (ListaRigheMansione::*slot)()) {
        auto *p = new QPushButton(testo, this);
        p->setObjectName(nome);
        connect(p, &QPushButton::clicked, this, slot);
        return p;
    };
    I_Nuovo = pulsante(u"I_Nuovo"_qs, u"Nuovo"_qs, &ListaRigheMansione::I_NuovoClick);
    I_Modifica = pulsante(u"I_Modifica"_qs, u"Modifica"_qs, &ListaRigheMansione::I_ModificaClick);
    I_Cancella = pulsante(u"I_Cancella"_qs, u"Cancella"_qs, &ListaRigheMansione::I_CancellaClick);
    I_Esci = pulsante(u"I_Esci"_qs, u"&Esci"_qs, &ListaRigheMansione::I_EsciClick);

    auto *centro = new QHBoxLayout;
    centro->addWidget(LB_Mansioni, 1);
    // Kept so that ImpostaRighe can add the subclass's pane later, when the subclass constructor
    // runs.
    m_centro = centro;
    auto *comandi = new QHBoxLayout;
    for (QPushButton *p : {I_Nuovo, I_Modifica, I_Cancella})
        comandi->addWidget(p);
    comandi->addStretch();
    comandi->addWidget(I_Esci);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(centro, 1);
    layout->addLayout(comandi);
    connect(LB_Mansioni, &QListWidget::currentItemChanged, this, &ListaRigheMansione::LB_MansioniClick);
    InstradaTasti({LB_Mansioni});
}

void ListaRigheMansione::ImpostaRighe(QWidget *righe)
{
    // Stretch 2 against the list's 1 gives the pane the larger share of the width.
    m_centro->addWidget(righe, 2);
    InstradaTasti({righe});
}

void ListaRigheMansione::CtrlPressUp(QObject *sender, QKeyEvent *evento)
{
    core::ComandiRapidi comandi;
    comandi.esci = [this](QObject *) { I_EsciClick(); };
    core::GestisciTastoRapido(sender, evento->key(), evento->modifiers(), comandi);
}

bool ListaRigheMansione::Carica()
{
    // Nothing is asked to be reselected on the first fill; row 0 is chosen afterwards. With an
    // empty list seleziona(0) selects nothing and MostraRighe receives 0.
    if (!riempi(-1))
        return false;
    seleziona(0);
    return MostraRighe(MansioneSelezionata());
}

bool ListaRigheMansione::riempi(int mansione)
{
    // Without the blocker, clearing and refilling would fire currentItemChanged and load the pane
    // for half-built states.
    const QSignalBlocker blocco(LB_Mansioni);
    LB_Mansioni->clear();
    QList<int> codici;
    if (const core::Esito e = services::MansioniConRighe(m_tipo, codici); !e.ok) {
        MostraErroreLettura(e.dettagli);
        return false;
    }
    records::CacheVoci voci;
    bool trovata = false;
    for (const int codice : codici) {
        QString errore;
        // No value means the read failed and ends the fill; an empty text is a valid answer,
        // handled below.
        const std::optional<QString> descrizione = voci.Descrizione(int(core::TipoTabella::Mansione), codice, errore);
        if (!descrizione) {
            MostraErroreLettura(errore);
            return false;
        }
        // A job role whose entry is gone shows its code, so that its rows can still be seen and deleted.
        auto *voce = new QListWidgetItem(descrizione->isEmpty() ? QString::number(codice) : *descrizione, LB_Mansioni);
        voce->setData(Qt::UserRole, codice);
        if (codice == mansione) {
            LB_Mansioni->setCurrentItem(voce);
            trovata = true;
        }
    }
    // Covers a role that is no longer listed. The blocker inside seleziona restores the state it
    // found, so signals stay blocked until this method ends.
    if (!trovata)
        seleziona(-1);
    return true;
}

void ListaRigheMansione::seleziona(int riga)
{
    const QSignalBlocker blocco(LB_Mansioni);
    if (riga >= 0 && riga < LB_Mansioni->count()) {
        LB_Mansioni->setCurrentRow(riga);
        return;
    }
    LB_Mansioni->setCurrentItem(nullptr);
    LB_Mansioni->clearSelection();
}

int ListaRigheMansione::MansioneSelezionata() const
{
    const QListWidgetItem *voce = LB_Mansioni->currentItem();
    // An item can be current without being selected, so both are required before its code counts.
    return voce && voce->isSelected() ? voce->data(Qt::UserRole).toInt() : 0;
}

void ListaRigheMansione::LB_MansioniClick() { (void)MostraRighe(MansioneSelezionata()); }

// The list is refilled even when the dialog was cancelled, since a new association can add a role.
// A cancel passes 0 on, which normally leaves no role selected.
void ListaRigheMansione::I_NuovoClick()
{
    int mansione = 0;
    if (!m_dialogo(mansione, this))
        mansione = 0;
    if (riempi(mansione))
        (void)MostraRighe(MansioneSelezionata());
}

void ListaRigheMansione::I_ModificaClick()
{
    // A local copy, because the dialog may write to its argument. Afterwards the pane is shown
    // again for the role selected in the list, whether or not the dialog saved.
    int mansione = MansioneSelezionata();
    if (mansione == 0)
        return;
    (void)m_dialogo(mansione, this);
    (void)MostraRighe(MansioneSelezionata());
}

void ListaRigheMansione::I_CancellaClick()
{
    if (!core::Chiedi(m_domanda, {core::mbNo, core::mbSi}))
        return;
    const int mansione = MansioneSelezionata();
    if (mansione == 0)
        return;
    // Deleting the kind's rows is writing none in their place.
    if (const core::Esito e = services::ScriviRigheMansione(mansione, m_tipo, {}, true); !e.ok) {
        MostraErroreMemorizzazione(e.dettagli);
        return;
    }
    const int riga = LB_Mansioni->currentRow();
    {
        // Removing the current item makes the list pick another one. The blocker keeps that
        // passing choice from loading the pane.
        const QSignalBlocker blocco(LB_Mansioni);
        // takeItem hands the item over to the caller, which must delete it.
        delete LB_Mansioni->takeItem(riga);
    }
    // Selects the role above: after deleting row 3, row 2. After deleting row 0 the argument is
    // -1, so nothing is selected and the pane is shown for 0.
    seleziona(riga - 1);
    (void)MostraRighe(MansioneSelezionata());
    core::Informa(u"Cancellazione effettuata."_qs);
}

} // namespace vorkan::forms
