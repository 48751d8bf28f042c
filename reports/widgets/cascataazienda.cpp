/*
 * Runs a chain of choices, company, then site, then department, in which each choice refills the
 * ones after it. A company with a single site shows it in a combo; otherwise a button opens a
 * dialog for several sites, whose names appear in a read-only field. The getters decide from which
 * widgets are hidden whether a choice counts, so showing and hiding is part of the state and not
 * only of the look. Refills block the combos' signals, and the handlers emit Cambiata themselves
 * once the widgets agree.
 */
#include "reports/widgets/cascataazienda.h"

#include "core/base/globali.h"
#include "core/base/notificatore.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/esitodialogo.h"
#include "core/ui/ml_controlli.h"
#include "records/company/azienda.h"
#include "records/company/reparto.h"
#include "records/company/stabilimento.h"
#include "records/company/widgets/caricacomponente.h"
#include "records/widgets/selezionarecord.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>

namespace vorkan::reports {

namespace {

// An empty text gives 0, whatever data the item carries; the same goes for a combo with no current
// item. The rest of the class reads 0 as no choice.
int CodiceDellaScelta(const QComboBox *combo)
{
    return combo->currentText().isEmpty() ? 0 : combo->currentData().toInt();
}

// Only reports the failure; the caller carries on with whatever the combo then holds.
void Mostra(const core::Esito &e)
{
    if (!e.ok)
        core::Errore(e.messaggio, e.dettagli);
}

} // namespace

TCascataAzienda::TCascataAzienda(QWidget *genitore, core::Database *db)
    : QObject(genitore)
    , m_db(db)
{
    // Hands back a plain QWidget, so each use casts to the type just created. The widgets are
    // children of genitore, which owns them, as it owns this object.
    const auto nome = [](QWidget *w, const char *n) {
        w->setObjectName(QString::fromLatin1(n));
        return w;
    };
    MLCB_Azienda = static_cast<QComboBox *>(nome(new QComboBox(genitore), "MLCB_Azienda"));
    L_Stabilimento = static_cast<QLabel *>(nome(new QLabel(u"Stabilim."_qs, genitore), "L_Stabilimento"));
    MLCB_Stabilimento = static_cast<QComboBox *>(nome(new QComboBox(genitore), "MLCB_Stabilimento"));
    SB_Stabilimenti = static_cast<QToolButton *>(nome(new QToolButton(genitore), "SB_Stabilimenti"));
    SB_Stabilimenti->setText(u"..."_qs);
    SB_Stabilimenti->setToolTip(u"Seleziona più stabilimenti"_qs);
    MLE_Stabilimenti = static_cast<core::TML_Edit *>(nome(new core::TML_Edit(genitore), "MLE_Stabilimenti"));
    MLE_Stabilimenti->setReadOnly(true);
    L_Reparto = static_cast<QLabel *>(nome(new QLabel(u"Reparto"_qs, genitore), "L_Reparto"));
    MLCB_Reparto = static_cast<QComboBox *>(nome(new QComboBox(genitore), "MLCB_Reparto"));
    connect(MLCB_Azienda, &QComboBox::currentIndexChanged, this, [this] { MLCB_AziendaChange(); });
    connect(MLCB_Stabilimento, &QComboBox::currentIndexChanged, this, [this] { MLCB_StabilimentoChange(); });
    connect(SB_Stabilimenti, &QToolButton::clicked, this, [this] { SB_StabilimentiClick(); });
    // A department has nothing after it to refill, so its change is passed straight on as
    // Cambiata.
    connect(MLCB_Reparto, &QComboBox::currentIndexChanged, this, &TCascataAzienda::Cambiata);
}

bool TCascataAzienda::Popola()
{
    {
        // Filling the combo would otherwise run MLCB_AziendaChange and emit Cambiata for items
        // nobody chose.
        const QSignalBlocker blocco(MLCB_Azienda);
        if (const core::Esito e = records::RiempiComboAziendeUtente(MLCB_Azienda, core::UtenteCorrente, false, m_db);
            !e.ok) {
            core::Errore(e.messaggio, e.dettagli);
            return false;
        }
        // Starts on the empty company. If there is no such item, findText gives -1, which leaves
        // no selection, and Azienda() is 0 all the same.
        MLCB_Azienda->setCurrentIndex(MLCB_Azienda->findText(QString()));
    }
    // With its signals blocked the company combo did not run its handler, so the state for no
    // company is set by hand.
    L_Stabilimento->setEnabled(false);
    MLCB_Stabilimento->setEnabled(false);
    SB_Stabilimenti->hide();
    MLE_Stabilimenti->hide();
    L_Reparto->setEnabled(false);
    MLCB_Reparto->setEnabled(false);
    return true;
}

// Hiding the department combo also turns attiva() off, so the site and department getters return 0
// or empty and a company change only emits Cambiata.
void TCascataAzienda::MostraSitoReparto(bool mostra)
{
    for (QWidget *w : std::initializer_list<QWidget *>{L_Stabilimento, MLCB_Stabilimento, L_Reparto, MLCB_Reparto})
        w->setVisible(mostra);
    if (!mostra) {
        SB_Stabilimenti->hide();
        MLE_Stabilimenti->hide();
    }
}

bool TCascataAzienda::attiva() const
{
    // isHidden() looks at the widget's own flag; isVisible() would also be false while the window
    // around it is not on screen.
    return !MLCB_Reparto->isHidden();
}

int TCascataAzienda::Azienda() const
{
    return CodiceDellaScelta(MLCB_Azienda);
}

QString TCascataAzienda::TestoAzienda() const
{
    return MLCB_Azienda->currentText();
}

int TCascataAzienda::Stabilimento() const
{
    // Answers only while the site combo is in use; Stabilimenti() needs that combo hidden, so at
    // most one of the two gives a choice.
    return attiva() && !MLCB_Stabilimento->isHidden() ? CodiceDellaScelta(MLCB_Stabilimento) : 0;
}

QList<int> TCascataAzienda::Stabilimenti() const
{
    return attiva() && MLCB_Stabilimento->isHidden() && !MLE_Stabilimenti->isHidden() ? m_stabilimentiScelti
                                                                                         : QList<int>();
}

int TCascataAzienda::Reparto() const
{
    return attiva() ? CodiceDellaScelta(MLCB_Reparto) : 0;
}

QString TCascataAzienda::TestoReparto() const
{
    return attiva() ? MLCB_Reparto->currentText() : QString();
}

void TCascataAzienda::MLCB_AziendaChange()
{
    if (attiva()) {
        const int azienda = Azienda();
        // The sites chosen so far belong to the previous company and must not outlive it.
        m_stabilimentiScelti.clear();
        MLE_Stabilimenti->clear();
        {
            const QSignalBlocker blocco(MLCB_Reparto);
            MLCB_Reparto->clear();
        }
        if (azienda == 0) {
            L_Stabilimento->setEnabled(false);
            {
                const QSignalBlocker blocco(MLCB_Stabilimento);
                MLCB_Stabilimento->clear();
            }
            MLCB_Stabilimento->setEnabled(false);
            MLCB_Stabilimento->show();
            SB_Stabilimenti->hide();
            MLE_Stabilimenti->hide();
            L_Reparto->setEnabled(false);
            MLCB_Reparto->setEnabled(false);
        } else {
            L_Stabilimento->setEnabled(true);
            {
                const QSignalBlocker blocco(MLCB_Stabilimento);
                records::TRL_Azi_Stabilimento stabilimenti(m_db);
                Mostra(records::PopolaCombo(stabilimenti, MLCB_Stabilimento, azienda,
                                            records::PrimaVoceStabilimenti::Vuota));
            }
            // The combo's first item is the empty one.
            const bool unSolo = MLCB_Stabilimento->count() == 2;
            MLCB_Stabilimento->setVisible(unSolo);
            MLCB_Stabilimento->setEnabled(unSolo);
            SB_Stabilimenti->setVisible(!unSolo);
            MLE_Stabilimenti->setVisible(!unSolo);
            // With one site the departments are loaded at once, with 0 as the site. Otherwise
            // their combo stays empty, though enabled, until sites are confirmed in the dialog.
            if (unSolo) {
                const QSignalBlocker blocco(MLCB_Reparto);
                records::TRL_Reparto reparti(m_db);
                Mostra(records::PopolaCombo(reparti, MLCB_Reparto, azienda, 0, 0));
            }
            L_Reparto->setEnabled(true);
            MLCB_Reparto->setEnabled(true);
        }
    }
    emit Cambiata();
}

void TCascataAzienda::MLCB_StabilimentoChange()
{
    const int azienda = Azienda();
    if (attiva() && azienda != 0) {
        m_stabilimentiScelti.clear();
        MLE_Stabilimenti->clear();
        // Blocks only the department combo, so the refill sends no notice of its own and listeners
        // hear of the site change through the emit below. An empty site passes 0 to the refill.
        const QSignalBlocker blocco(MLCB_Reparto);
        records::TRL_Reparto reparti(m_db);
        Mostra(records::PopolaCombo(reparti, MLCB_Reparto, azienda, CodiceDellaScelta(MLCB_Stabilimento), 0));
        L_Reparto->setEnabled(true);
        MLCB_Reparto->setEnabled(true);
    }
    emit Cambiata();
}

void TCascataAzienda::SB_StabilimentiClick()
{
    m_stabilimentiScelti.clear();
    QList<core::VoceElenco> scelti;
    // Only a confirmed dialog reaches ImpostaStabilimentiScelti, which fills in the names, the
    // codes and the departments.
    if (records::SelezionaStabilimenti(Azienda(), scelti) == core::EsitoDialogo::Confermato)
        ImpostaStabilimentiScelti(scelti);
    emit Cambiata();
}

// Names and codes are taken from the same entries in the same order: sites 3 "Nord" and 5 "Sud"
// give the text "Nord, Sud" and the list 3, 5.
void TCascataAzienda::ImpostaStabilimentiScelti(const QList<core::VoceElenco> &scelti)
{
    QStringList nomi;
    m_stabilimentiScelti.clear();
    for (const core::VoceElenco &v : scelti) {
        nomi.append(v.testo);
        m_stabilimentiScelti.append(v.oggetto.toInt());
    }
    // The field must be shown, even for an empty choice, because Stabilimenti() returns the list
    // only while it is not hidden.
    MLE_Stabilimenti->show();
    MLE_Stabilimenti->setText(nomi.join(u", "_qs));
    {
        const QSignalBlocker blocco(MLCB_Reparto);
        // No site chosen: the departments of every site of the company.
        records::TRL_Reparto reparti(m_db);
        Mostra(records::PopolaComboStabilimenti(reparti, MLCB_Reparto, Azienda(), m_stabilimentiScelti, 0));
    }
    emit Cambiata();
}

} // namespace vorkan::reports
