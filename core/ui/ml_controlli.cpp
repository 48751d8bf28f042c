/*
 * Gives the form controls a common look and a common idea of when a field is left. The text
 * controls colour themselves when the focus arrives and, when it really goes elsewhere, go back to
 * white and emit Uscita; a change of window or an opening popup, told apart by IsCambioFinestra,
 * counts as neither. TML_Edit also filters its text through a validator that calls back into
 * valida, using state the key handlers set around the base class call. TML_GroupBox has no focus
 * event of its own to rely on and follows the focus of the whole application instead.
 */
#include "core/ui/ml_controlli.h"

#include <QApplication>
#include <QCompleter>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>

namespace vorkan::core {

QColor ColoreFuoco() { return QColor(114, 196, 243); }

QColor ColoreFuocoGruppo() { return QColor(241, 245, 250); }

bool IsCambioFinestra(Qt::FocusReason motivo)
{
    return motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason;
}

// Only the Base colour and the weight change; the rest of the palette and font is read back from
// the field and kept, so a family set earlier survives.
void ImpostaAspettoFuoco(QWidget *campo, bool fuoco)
{
    QPalette p = campo->palette();
    p.setColor(QPalette::Base, fuoco ? ColoreFuoco() : QColor(Qt::white));
    campo->setPalette(p);
    QFont f = campo->font();
    f.setBold(fuoco);
    campo->setFont(f);
}

namespace {

// With punti at 0 the size the widget already has is kept.
void impostaFamiglia(QWidget *w, const QString &famiglia, int punti = 0)
{
    QFont f = w->font();
    f.setFamily(famiglia);
    if (punti > 0)
        f.setPointSize(punti);
    w->setFont(f);
}

// Titles of group boxes, check boxes and radio buttons: Arial bold in the highlight colour.
void impostaTitolo(QWidget *w)
{
    QFont f = w->font();
    f.setFamily(u"Arial"_qs);
    f.setBold(true);
    w->setFont(f);
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, p.color(QPalette::Highlight));
    p.setColor(QPalette::ButtonText, p.color(QPalette::Highlight));
    w->setPalette(p);
}

} // namespace

// Lets TML_Edit check every change of its text.
class ValidatoreEdit final : public QValidator
{
public:
    // The edit is also the parent, so it deletes the validator and m_edit stays valid as long as
    // the validator is used.
    explicit ValidatoreEdit(TML_Edit *edit)
        : QValidator(edit)
        , m_edit(edit)
    { }
    // The text comes by reference, so valida can replace it with capitals as well as judge it.
    // Invalid makes the line edit refuse the change; Intermediate is not used.
    State validate(QString &testo, int &) const override { return m_edit->valida(testo) ? Acceptable : Invalid; }

private:
    TML_Edit *m_edit;
};

// ---------------------------------------------------------------- TML_Edit

TML_Edit::TML_Edit(QWidget *parent)
    : QLineEdit(parent)
{
    impostaFamiglia(this, u"Verdana"_qs);
    setValidator(new ValidatoreEdit(this));
    clear();
    ImpostaAspettoFuoco(this, false);
    // A long text the program sets shows its start, as a field does before anyone types.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!m_digitando && !hasFocus())
            setCursorPosition(0);
    });
}

// With a limit of 10, an eleventh typed character is refused. If the program set 14 characters,
// deleting one gives 13, which is over the limit but not longer than m_prima, so it passes, while
// typing a fifteenth does not. Outside typing the length is not checked.
bool TML_Edit::valida(QString &testo) const
{
    if (m_maiuscolo)
        testo = testo.toUpper();
    // A longer text set by the program may stay; typing may only shorten it.
    return !(m_digitando && m_lunghezzaMassima > 0 && testo.size() > m_lunghezzaMassima
             && testo.size() > m_prima.size());
}

void TML_Edit::keyPressEvent(QKeyEvent *evento)
{
    // valida compares the new text with this one, so it must be taken before the base class
    // applies the key. The flag is up only during that call, which lets valida tell typing from a
    // text set by the program.
    m_prima = text();
    m_digitando = true;
    QLineEdit::keyPressEvent(evento);
    m_digitando = false;
}

void TML_Edit::inputMethodEvent(QInputMethodEvent *evento)
{
    // Composed text, such as accented letters from an input method, does not arrive as a key
    // press, so it needs the same steps as keyPressEvent.
    m_prima = text();
    m_digitando = true;
    QLineEdit::inputMethodEvent(evento);
    m_digitando = false;
}

void TML_Edit::focusInEvent(QFocusEvent *evento)
{
    QLineEdit::focusInEvent(evento);
    ImpostaAspettoFuoco(this, true);
}

void TML_Edit::focusOutEvent(QFocusEvent *evento)
{
    QLineEdit::focusOutEvent(evento);
    // The field will get the focus back with its window, so it keeps the focus look and Uscita is
    // not emitted.
    if (IsCambioFinestra(evento->reason()))
        return;
    ImpostaAspettoFuoco(this, false);
    // The field left shows its text from the start again.
    setCursorPosition(0);
    emit Uscita();
}

// ---------------------------------------------------------------- TML_Memo

TML_Memo::TML_Memo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    impostaFamiglia(this, u"Verdana"_qs);
    ImpostaAspettoFuoco(this, false);
}

void TML_Memo::focusInEvent(QFocusEvent *evento)
{
    QPlainTextEdit::focusInEvent(evento);
    ImpostaAspettoFuoco(this, true);
}

void TML_Memo::focusOutEvent(QFocusEvent *evento)
{
    QPlainTextEdit::focusOutEvent(evento);
    if (IsCambioFinestra(evento->reason()))
        return;
    ImpostaAspettoFuoco(this, false);
    emit Uscita();
}

// ---------------------------------------------------------------- TML_ComboBox

TML_ComboBox::TML_ComboBox(QWidget *parent)
    : QComboBox(parent)
{
    impostaFamiglia(this, u"Verdana"_qs, 8);
    setEditable(true);
    // Enter must not add the typed text to the list, because the list decides which texts are
    // valid.
    setInsertPolicy(QComboBox::NoInsert);
    // Typing shows the matching entries in a list under the field.
    if (QCompleter *c = completer()) {
        c->setCompletionMode(QCompleter::PopupCompletion);
        c->setCaseSensitivity(Qt::CaseInsensitive);
    }
    setFrame(false);
    ImpostaAspettoFuoco(this, false);
}

void TML_ComboBox::grassetto(bool attivo)
{
    QFont f = font();
    f.setBold(attivo);
    setFont(f);
}

void TML_ComboBox::showPopup()
{
    grassetto(true);
    QComboBox::showPopup();
}

void TML_ComboBox::hidePopup()
{
    QComboBox::hidePopup();
    grassetto(false);
}

void TML_ComboBox::focusInEvent(QFocusEvent *evento)
{
    QComboBox::focusInEvent(evento);
    // Coming back from the popup or another window is not a new entry, so the count of swallowed
    // Enter presses goes on.
    if (IsCambioFinestra(evento->reason()))
        return;
    m_invii = 0;
    QPalette p = palette();
    p.setColor(QPalette::Base, ColoreFuoco());
    setPalette(p);
    if (!currentText().isEmpty()) {
        // A text set without choosing an entry can leave the index elsewhere; this lines the index
        // up with the text. The match is exact, capitals included.
        const int i = findText(currentText(), Qt::MatchExactly);
        if (i >= 0)
            setCurrentIndex(i);
    } else {
        grassetto(true);
    }
}

void TML_ComboBox::focusOutEvent(QFocusEvent *evento)
{
    QComboBox::focusOutEvent(evento);
    if (IsCambioFinestra(evento->reason()))
        return;
    // Uscita comes before the list check: its slots still find the text as typed, and a value they
    // set is the one checked below.
    emit Uscita();
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::white);
    setPalette(p);
    const int i = findText(currentText(), Qt::MatchExactly);
    if (i >= 0) {
        setCurrentIndex(i);
        grassetto(false);
    } else {
        // Only list values survive.
        setCurrentIndex(-1);
        setEditText(QString());
    }
    m_invii = 0;
}

void TML_ComboBox::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        // Presses one and two raise the count to 2 and stop here, accepted so that they do not go
        // on to the parent; the third reaches the base class. The count starts again each time the
        // field is entered or left.
        if (m_invii < 2) {
            ++m_invii;
            evento->accept();
            return;
        }
    }
    QComboBox::keyPressEvent(evento);
}

// ---------------------------------------------------------------- TML_GroupBox

TML_GroupBox::TML_GroupBox(QWidget *parent)
    : TML_GroupBox(QString(), parent)
{ }

TML_GroupBox::TML_GroupBox(const QString &titolo, QWidget *parent)
    : QGroupBox(titolo, parent)
{
    impostaTitolo(this);
    // Without this the box would not paint its Window colour, and fuocoCambiato would have no
    // visible effect.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    // The focus goes to the children, not to the box, so the application-wide signal is used; the
    // connection ends with the box.
    connect(qApp, &QApplication::focusChanged, this, &TML_GroupBox::fuocoCambiato);
}

void TML_GroupBox::fuocoCambiato(QWidget *prima, QWidget *dopo)
{
    // Either widget is null when the focus comes from or goes to nowhere in the application, which
    // counts as outside.
    const bool dentroPrima = prima && isAncestorOf(prima);
    const bool dentroDopo = dopo && isAncestorOf(dopo);
    // Moving between two children gives true on both sides, so the colour is touched only when the
    // focus crosses the border.
    if (dentroPrima == dentroDopo)
        return;
    QPalette p = palette();
    p.setColor(QPalette::Window, dentroDopo ? ColoreFuocoGruppo() : QColor(Qt::white));
    setPalette(p);
}

// ---------------------------------------------------------------- TML_CheckBox, TML_RadioButton

TML_CheckBox::TML_CheckBox(QWidget *parent)
    : TML_CheckBox(QString(), parent)
{ }

TML_CheckBox::TML_CheckBox(const QString &testo, QWidget *parent)
    : QCheckBox(testo, parent)
{
    impostaTitolo(this);
}

TML_RadioButton::TML_RadioButton(QWidget *parent)
    : TML_RadioButton(QString(), parent)
{ }

TML_RadioButton::TML_RadioButton(const QString &testo, QWidget *parent)
    : QRadioButton(testo, parent)
{
    impostaTitolo(this);
}

} // namespace vorkan::core
