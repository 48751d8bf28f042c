/*
 * Decides when a record window may close and whether its changes must be stored first. A sorted
 * text snapshot of the controls is taken by SegnaInvariata after a load or a store, and Modificata
 * compares the present controls with it. Changes to lists do not show in that snapshot, so a
 * separate flag carries them.
 */
#include "forms/registry/finestrarecord.h"

#include "core/base/notificatore.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace vorkan::forms {

const QString FinestraRecord::DomandaModifiche =
    u"Sono state fatte delle modifiche. Vuoi salvarle prima di chiudere?"_qs;

FinestraRecord::FinestraRecord(QWidget *parent, const QString &nomeConferma, const QString &nomeAnnulla)
    : DialogoConferma(parent, nomeConferma, nomeAnnulla)
{ }

FinestraRecord::FinestraRecord(QWidget *parent)
    : DialogoConferma(parent)
{ }

bool FinestraRecord::Salva()
{
    const core::Esito esito = Memorizza();
    if (!esito.ok) {
        core::Errore(esito.messaggio.isEmpty() ? u"Errore durante la memorizzazione dei dati."_qs : esito.messaggio,
                     esito.dettagli);
        // The snapshot is left alone on failure, so the window still counts as changed and a later
        // close asks again.
        return false;
    }
    SegnaInvariata();
    return true;
}

// The flag is tested first, which spares the walk over the controls when a list has changed.
bool FinestraRecord::Modificata() const { return m_listeModificate || statoControlli() != m_stato; }

void FinestraRecord::SegnaInvariata()
{
    m_listeModificate = false;
    m_stato = statoControlli();
}

void FinestraRecord::I_ConfermaClick()
{
    if (Controlla() && Salva())
        accept();
}

void FinestraRecord::reject()
{
    if (Modificata()) {
        // No first: a question left unanswered loses nothing that was stored.
        switch (core::MostraMessaggio(DomandaModifiche, {core::mbNo, core::mbSi, core::mbAnnulla},
                                      core::TipoMessaggio::Domanda)) {
        case core::mbSi:
            if (Salva())
                accept();
            // Reached after a failed store as well: the window then stays open with the user's
            // input.
            return;
        case core::mbNo:
            break;
        // Covers "Annulla" and any other answer: the window stays open.
        default:
            return;
        }
    }
    DialogoConferma::reject();
}

QStringList FinestraRecord::statoControlli() const
{
    QStringList stato;
    const auto escluso = [this](const QWidget *w) {
        // The pointers are QPointers, so an excluded part that has been deleted reads as null and
        // is skipped.
        for (const QPointer<QWidget> &parte : m_esclusi)
            if (parte && (parte == w || parte->isAncestorOf(w)))
                return true;
        return false;
    };
    for (const QWidget *w : findChildren<QWidget *>()) {
        QString valore;
        if (const auto *e = qobject_cast<const QLineEdit *>(w)) {
            // The editor inside a combo or a spin box is read through its owner.
            if (qobject_cast<const QComboBox *>(w->parentWidget())
                || qobject_cast<const QAbstractSpinBox *>(w->parentWidget()))
                continue;
            valore = e->text();
        } else if (const auto *c = qobject_cast<const QComboBox *>(w)) {
            valore = c->currentText();
        } else if (const auto *s = qobject_cast<const QAbstractSpinBox *>(w)) {
            valore = s->text();
        } else if (const auto *p = qobject_cast<const QPlainTextEdit *>(w)) {
            valore = p->toPlainText();
        } else if (const auto *t = qobject_cast<const QTextEdit *>(w)) {
            valore = t->toPlainText();
        } else if (const auto *k = qobject_cast<const QCheckBox *>(w)) {
            // Tested before the general button case, because a QCheckBox is also a QAbstractButton
            // and isChecked() would lose the third state: checkState gives 0, 1 or 2.
            valore = QString::number(int(k->checkState()));
        } else if (const auto *b = qobject_cast<const QAbstractButton *>(w); b && b->isCheckable()) {
            valore = QString::number(int(b->isChecked()));
        } else {
            continue;
        }
        // The name ties the value to its control, so two boxes that swap their texts count as a
        // change even after sorting.
        if (!escluso(w))
            stato << w->objectName() + u'=' + valore;
    }
    // Compared as a set of values: a window may reorder its children (a page built or a
    // panel moved) without any value changing.
    stato.sort();
    return stato;
}

bool LetturaListe::Letta(bool caricata, const core::TMyRecordList &lista, const QString &nome)
{
    if (caricata || lista.GetUltimoErrore().isEmpty())
        return true;
    // Each failure overwrites the one before, so the caller has to stop at the first false for
    // Mostra to name the first list.
    m_errore = lista.GetUltimoErrore();
    m_elenco = nome;
    return false;
}

void MostraListaNonCaricata(const QString &elenco, const QString &motivo)
{
    core::Errore(
        u"Errore durante la lettura dei dati: l'elenco \"%1\" non è stato letto. La finestra non viene aperta."_qs.arg(
            elenco),
        motivo);
}

bool ApriFinestraRecord(FinestraRecord &finestra)
{
    if (!finestra.Carica())
        return false;
    return finestra.exec() == QDialog::Accepted;
}

} // namespace vorkan::forms
