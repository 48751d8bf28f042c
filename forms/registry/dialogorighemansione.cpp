/*
 * Runs the common part of the dialogs that edit a job role's rows: choosing the role, checking,
 * saving and closing. Subclasses supply the rows through CaricaRighe, Controlla and Righe. Carica
 * must be called after construction, since it relies on the subclass's CaricaRighe. m_mansione
 * stays as passed in and decides both whether the role can be changed and how the rows are saved.
 */
#include "forms/registry/dialogorighemansione.h"

#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/codes/tipitabella.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/combotabella.h"
#include "forms/registry/voci.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::forms {

DialogoRigheMansione::DialogoRigheMansione(services::TipoRigheMansione tipo, int mansione, QWidget *parent)
    : DialogoConferma(parent, u"I_Conferma"_qs, u"I_Annulla"_qs)
    , m_tipo(tipo)
    , m_mansione(mansione)
    , m_corpo(new QVBoxLayout)
{
    L_Mansione = CreaEtichetta(this, u"L_Mansione"_qs, u"Mansione"_qs);
    MLCB_Mansione = CreaElenco(this, u"MLCB_Mansione"_qs, 300);
    SB_AddMansione = CreaPulsanteNuovaVoce(this, u"SB_AddMansione"_qs, u"Inserisce nuova mansione"_qs);
    SB_AddMansione->setVisible(core::IsModificaTabelleConsentita());
    // A job role passed in stays the one written.
    MLCB_Mansione->setEnabled(mansione == 0);
    SB_AddMansione->setEnabled(mansione == 0);

    auto *testa = new QHBoxLayout;
    testa->addWidget(L_Mansione);
    testa->addWidget(MLCB_Mansione, 1);
    testa->addWidget(SB_AddMansione);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(testa);
    layout->addLayout(m_corpo, 1);
    // Pulsanti() is not null here because the base constructor that takes button names was used.
    layout->addWidget(Pulsanti());

    connect(MLCB_Mansione, &QComboBox::currentIndexChanged, this, [this] { MLCB_MansioneChange(); });
    connect(SB_AddMansione, &QToolButton::clicked, this, &DialogoRigheMansione::SB_AddMansioneClick);
    InstradaTasti({MLCB_Mansione});
}

// The job roles come first, so CaricaRighe can rely on the role being shown; it is skipped when
// they cannot be read.
bool DialogoRigheMansione::Carica() { return riempiMansioni(m_mansione) && CaricaRighe(); }

bool DialogoRigheMansione::riempiMansioni(int mansione)
{
    // Filling and selecting would emit currentIndexChanged and run MLCB_MansioneChange halfway
    // through the load.
    const QSignalBlocker blocco(MLCB_Mansione);
    core::TRL_Mansione mansioni;
    return RiempiVoci(MLCB_Mansione, mansioni) && (mansione == 0 || SelezionaVoce(MLCB_Mansione, mansioni, mansione));
}

int DialogoRigheMansione::Mansione() const
{
    // A job role passed in whose entry is gone still has its rows written.
    return m_mansione != 0 ? m_mansione : CodiceCombo(MLCB_Mansione);
}

void DialogoRigheMansione::SB_AddMansioneClick()
{
    const std::optional<core::VoceElenco> voce = NuovaVoce(int(core::TipoTabella::Mansione));
    if (!voce || !riempiMansioni(voce->oggetto.toInt()))
        return;
    // riempiMansioni blocks the list's signals, so the change to the new entry has to be announced
    // by hand.
    MLCB_MansioneChange();
}

bool DialogoRigheMansione::Salva()
{
    const int mansione = Mansione();
    // No job role chosen: the rules let that through only with no row to write.
    if (mansione == 0)
        return true;
    // The last argument is true for a role passed in, whose rows are replaced, and false for a
    // chosen one, whose rows are added to.
    const core::Esito e = services::ScriviRigheMansione(mansione, m_tipo, Righe(), m_mansione != 0);
    if (!e.ok)
        MostraErroreMemorizzazione(e.dettagli);
    return e.ok;
}

void DialogoRigheMansione::I_ConfermaClick()
{
    const QString errori = Controlla();
    if (!errori.isEmpty())
        return core::Informa(errori);
    if (Salva())
        accept();
}

} // namespace vorkan::forms
