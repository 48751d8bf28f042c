/*
 * Filters the keys typed into entry fields and reads the objects attached to combo box and list
 * entries. ApplicaFiltroTasti puts an event filter on a field; each key press then has its
 * characters checked by the function for that kind of field, and a refused key is stopped before
 * the field sees it. The list helpers take a null widget as one with nothing in it.
 */
#include "core/ui/aiutiinput.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>

namespace vorkan::core {

bool TastoConsentito(QChar carattere, bool backspaceInvio, bool virgola, bool duePunti)
{
    const char16_t c = carattere.unicode();
    // Compares with the ASCII digits only; QChar::isDigit would also accept those of other
    // scripts.
    if (c >= u'0' && c <= u'9')
        return true;
    if (backspaceInvio && (c == 8 || c == 13))
        return true;
    return (virgola && c == u',') || (duePunti && c == u':');
}

namespace {

bool controlla(QChar &carattere, bool virgola, bool duePunti)
{
    if (TastoConsentito(carattere, true, virgola, duePunti))
        return true;
    carattere = QChar(0);
    return false;
}

// The field is the parent, so the filter is destroyed along with it.
class FiltroTastiEvento final : public QObject
{
public:
    FiltroTastiEvento(QObject *parent, FiltroTasti filtro)
        : QObject(parent)
        , m_filtro(filtro)
    { }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return QObject::eventFilter(oggetto, evento);
        const auto *tasto = static_cast<QKeyEvent *>(evento);
        // These keys can carry a control character as their text, such as 27 for Escape, which the
        // check below would refuse. They are let through by key code first.
        switch (tasto->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
        case Qt::Key_Delete:
            return false;
        default:
            break;
        }
        // Arrows have no text, so the loop does not run and they pass. Text of several characters
        // is stopped whole if one is refused. The loop works on a copy, so setting it to 0 leaves
        // the event alone.
        for (QChar c : tasto->text()) {
            const bool ok = m_filtro == FiltroTasti::NumeroIntero ? ControllaTastoNumeroIntero(c)
                : m_filtro == FiltroTasti::NumeroVirgola          ? ControllaTastoNumeroVirgola(c)
                                                                  : ControllaTastoOra(c);
            if (!ok)
                return true;
        }
        return false;
    }

private:
    FiltroTasti m_filtro;
};

} // namespace

bool ControllaTastoNumeroIntero(QChar &carattere) { return controlla(carattere, false, false); }

bool ControllaTastoNumeroVirgola(QChar &carattere) { return controlla(carattere, true, false); }

bool ControllaTastoOra(QChar &carattere) { return controlla(carattere, false, true); }

void ApplicaFiltroTasti(QWidget *campo, FiltroTasti filtro)
{
    // A second call adds a filter without replacing the first, and a key then has to pass both.
    if (campo)
        campo->installEventFilter(new FiltroTastiEvento(campo, filtro));
}

QVariant GetOggettoSelezionato(const QComboBox *combo)
{
    if (!combo || combo->currentIndex() < 0)
        return {};
    return combo->itemData(combo->currentIndex());
}

int CercaOggettoCombo(const QComboBox *combo, const QVariant &oggetto)
{
    if (!combo)
        return -1;
    for (int i = 0; i < combo->count(); ++i) {
        // With equal objects the first entry wins.
        if (combo->itemData(i) == oggetto)
            return i;
    }
    return -1;
}

QList<VoceElenco> ElementiSpuntati(const QListWidget *elenco)
{
    QList<VoceElenco> spuntati;
    if (!elenco)
        return spuntati;
    for (int i = 0; i < elenco->count(); ++i) {
        const QListWidgetItem *voce = elenco->item(i);
        // A partly ticked entry is left out, and so is one that has no check box.
        if (voce->checkState() == Qt::Checked)
            spuntati.append({voce->text(), voce->data(Qt::UserRole)});
    }
    return spuntati;
}

} // namespace vorkan::core
