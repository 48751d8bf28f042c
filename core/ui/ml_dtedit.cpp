/*
 * Implements a line edit for dates typed as day, month and year under an input mask. dataDelTesto
 * turns the text into a date, ControllaData applies the limits, and ValidaData joins the two when
 * the field is left or read, writing the full date back on leaving. An owner can inspect, alter or
 * refuse a change through m_onChanging before it takes effect, while Cambiato reports changes that
 * did. Two flags steer this: m_notificaCambio off skips the owner's question, and m_silenzio keeps
 * testoCambiato quiet while the edit changes its own text.
 */
#include "core/ui/ml_dtedit.h"

#include "core/base/date.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/ui/ml_controlli.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace vorkan::core {

namespace {

// Each 9 takes one digit, and the character after the semicolon fills the places not yet typed,
// here a space.
const QString kMaschera = u"99/99/9999; "_qs;
const QString kFormato = u"dd/MM/yyyy"_qs;

void messaggioDiSistema(const QString &testo) { MostraMessaggio(testo, {mbOk}, TipoMessaggio::Sistema); }

} // namespace

// The two separators with spaces for the eight digits; ValidaData compares the text with it to
// recognise an empty field.
const QString TML_DTEdit::DataVuota = u"  /  /    "_qs;

// With 2024 as the current year, 24 becomes 2024, 25 becomes 1925 and 985 becomes 1985; from 1000
// on the year stays as typed.
int CompletaAnno(int anno, int annoCorrente)
{
    if (anno < 100)
        return anno <= annoCorrente % 100 ? 2000 + anno : 1900 + anno;
    if (anno < 1000)
        return 1000 + anno;
    return anno;
}

TML_DTEdit::TML_DTEdit(QWidget *parent)
    : QLineEdit(parent)
{
    QFont f = font();
    f.setFamily(u"Verdana"_qs);
    setFont(f);
    setInputMask(kMaschera);
    // As the edit reports it back, for the comparison of the change event.
    m_maschera = inputMask();
    setMaxLength(10);
    ImpostaAspettoFuoco(this, false);
    // Connected last, so that setting the mask above does not run testoCambiato.
    connect(this, &QLineEdit::textChanged, this, &TML_DTEdit::testoCambiato);
}

// A negative number is ignored and the old limit stays; 0 is taken and turns the check in
// ControllaAnniFuturo off.
void TML_DTEdit::SetMax_Anni_Futuro(int anni)
{
    if (anni >= 0)
        m_maxAnniFuturo = anni;
}

void TML_DTEdit::SetText(const QString &testo)
{
    QString nuovo = testo;
    if (nuovo != Text() && m_notificaCambio && m_onChanging) {
        bool consenti = true;
        // The owner may put another text in nuovo or refuse by clearing consenti; a refusal leaves
        // the field as it was.
        m_onChanging(this, Text(), nuovo, consenti);
        if (!consenti)
            return;
    }
    setText(nuovo);
}

void TML_DTEdit::ImpostaData(const QDate &giorno)
{
    // The owner is not asked about this date, nor about a SetText that a slot of Cambiato makes
    // meanwhile. Cambiato itself is still emitted.
    m_notificaCambio = false;
    setText(IsDataZero(giorno) ? QString() : giorno.toString(kFormato));
    m_notificaCambio = true;
}

void TML_DTEdit::scriviData(const QDate &giorno)
{
    m_notificaCambio = false;
    setText(giorno.toString(kFormato));
    m_notificaCambio = true;
}

QDate TML_DTEdit::LeggiData()
{
    // No complaint about a wrong date here, but an empty field that may not be empty is filled
    // with today, so the text must be read after this call.
    ValidaData(false, false);
    bool quattroCifre = false;
    const QDate d = dataDelTesto(&quattroCifre);
    if (!d.isValid())
        return {};
    // The second check of the same date does not warn twice, because m_avvisoMostrato is already
    // set by the first.
    const QDate n = ControllaData(false, d, quattroCifre);
    return IsDataZero(n) ? QDate() : n;
}

void TML_DTEdit::testoCambiato()
{
    if (m_silenzio)
        return;
    if (m_forzaMaschera) {
        setModified(true);
        if (inputMask() != m_maschera) {
            setFixedWidth(larghezzaData());
            m_conDateNulle = true;
            // Setting the mask rewrites the text and can emit textChanged, which would come back
            // into this method.
            m_silenzio = true;
            setInputMask(kMaschera);
            m_silenzio = false;
        }
    }
    emit Cambiato();
}

int TML_DTEdit::larghezzaData() const
{
    // A whole date in the edit's own font and frame, and never below the design's 65 pixels.
    const QFontMetrics fm = fontMetrics();
    const QMargins margini = textMargins();
    const QSize testo(fm.horizontalAdvance(u"00/00/0000"_qs) + 4 + margini.left() + margini.right(),
                      fm.height() + margini.top() + margini.bottom());
    QStyleOptionFrame opzioni;
    initStyleOption(&opzioni);
    return std::max(65, style()->sizeFromContents(QStyle::CT_LineEdit, &opzioni, testo, this).width());
}

QDate TML_DTEdit::dataDelTesto(bool *annoQuattroCifre) const
{
    const QString t = Text();
    bool okA = false, okM = false, okG = false;
    // The parts are cut at fixed places, so the text must keep the mask's ten-character layout.
    // Trimming lets "5 /3 /24  " read as 5, 3 and 24; a part left blank fails the conversion and
    // gives an invalid date.
    const int anno = t.mid(6, 4).trimmed().toInt(&okA);
    const int mese = t.mid(3, 2).trimmed().toInt(&okM);
    const int giorno = t.left(2).trimmed().toInt(&okG);
    if (annoQuattroCifre)
        *annoQuattroCifre = okA && anno >= 1000;
    if (!okA || !okM || !okG)
        return {};
    // Numbers that make no real day, such as 31/02, also give an invalid QDate, which callers must
    // test for.
    return QDate(CompletaAnno(anno, core::Oggi().year()), mese, giorno);
}

void TML_DTEdit::ValidaData(bool riformatta, bool mostraErrori)
{
    if (Text() == DataVuota) {
        if (!m_conDateNulle) {
            messaggioDiSistema(u"ATTENZIONE! La data non può essere nulla."_qs);
            scriviData(core::Oggi());
            if (isVisible() && isEnabled())
                setFocus();
        }
        return;
    }
    bool quattroCifre = false;
    const QDate d = dataDelTesto(&quattroCifre);
    if (!d.isValid()) {
        if (mostraErrori) {
            messaggioDiSistema(u"ATTENZIONE! La data inserita non è corretta."_qs);
            setFocus();
        }
        return;
    }
    const QDate n = ControllaData(false, d, quattroCifre);
    // Writes the checked date in full, so "5 /3 /24  " becomes "05/03/2024" when the current year
    // is 2024.
    if (riformatta)
        scriviData(n);
}

QDate TML_DTEdit::ControllaData(bool forza, const QDate &giorno, bool annoQuattroCifre)
{
    QDate n = giorno;
    // The zero date stays as it is.
    if (!IsDataZero(giorno) && giorno < QDate(1900, 1, 1))
        n = QDate(1900, 1, 1);
    // A year typed with fewer than four digits is not completed to one after the current year, so
    // it needs no check and simply lets the next warning through.
    if (forza || annoQuattroCifre)
        ControllaAnniFuturo(n);
    else
        m_avvisoMostrato = false;
    return n;
}

void TML_DTEdit::ControllaAnniFuturo(const QDate &giorno)
{
    if (!m_checkDataMassima || m_maxAnniFuturo <= 0)
        return;
    const int annoCorrente = core::Oggi().year();
    // Only the years count: in 2024 with a limit of 10, any day of 2034 passes and 2035 warns,
    // naming 11 years. The date itself is not changed.
    if (giorno.year() > annoCorrente + m_maxAnniFuturo) {
        if (!m_avvisoMostrato) {
            // Set before the box opens, so that a check running meanwhile does not open another.
            // It stays set until a date within the limit or a short year clears it.
            m_avvisoMostrato = true;
            messaggioDiSistema(u"ATTENZIONE! La data impostata supera di %1 anni la data odierna."_qs.arg(
                giorno.year() - annoCorrente));
        }
    } else {
        m_avvisoMostrato = false;
    }
}

void TML_DTEdit::focusInEvent(QFocusEvent *evento)
{
    QLineEdit::focusInEvent(evento);
    ImpostaAspettoFuoco(this, true);
}

void TML_DTEdit::focusOutEvent(QFocusEvent *evento)
{
    QLineEdit::focusOutEvent(evento);
    // A message box or a popup takes the window's focus for a while: the field is not left.
    if (IsCambioFinestra(evento->reason()))
        return;
    ImpostaAspettoFuoco(this, false);
    // Before Uscita, so that its slots find a valid date already completed and rewritten.
    ValidaData(true, true);
    emit Uscita();
}

void TML_DTEdit::keyPressEvent(QKeyEvent *evento)
{
    // Other modifiers are dropped, such as the keypad one that arrow keys carry on some platforms
    // and that would spoil the comparisons below.
    const Qt::KeyboardModifiers tenuti = evento->modifiers()
        & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (evento->key() == Qt::Key_F7 && tenuti == Qt::NoModifier) {
        SetText(core::Oggi().toString(kFormato));
        QLineEdit::keyPressEvent(evento);
        return;
    }
    if (evento->key() == Qt::Key_Up || evento->key() == Qt::Key_Down) {
        const int verso = evento->key() == Qt::Key_Up ? 1 : -1;
        const QDate d = dataDelTesto();
        if (d.isValid()) {
            QDate nuova;
            if (tenuti == Qt::ShiftModifier) {
                // The day is kept: 31 January has no month after it.
                const QDate primo = QDate(d.year(), d.month(), 1).addMonths(verso);
                nuova = QDate(primo.year(), primo.month(), d.day());
            } else if (tenuti == Qt::ControlModifier) {
                // 29 February has no match in the next year, so the date comes out invalid and the
                // text stays.
                nuova = QDate(d.year() + verso, d.month(), d.day());
            } else {
                nuova = d.addDays(verso);
            }
            if (nuova.isValid())
                SetText(nuova.toString(kFormato));
        }
        QLineEdit::keyPressEvent(evento);
        return;
    }
    if (!m_notificaCambio || !m_onChanging) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    // The change event waits until the owner has accepted the typed change.
    const QString vecchio = Text();
    const int cursore = cursorPosition();
    // The key is applied quietly first, because only the base class knows what text it produces;
    // the owner is then asked about the result.
    m_silenzio = true;
    QLineEdit::keyPressEvent(evento);
    m_silenzio = false;
    const QString digitato = Text();
    // Keys that only move the cursor end here, without a question to the owner.
    if (digitato == vecchio)
        return;
    QString nuovo = digitato;
    bool consenti = true;
    m_onChanging(this, vecchio, nuovo, consenti);
    m_silenzio = true;
    if (!consenti) {
        // Setting the text moves the cursor, so it is put back where it was before the key.
        setText(vecchio);
        setCursorPosition(cursore);
    } else if (nuovo != digitato) {
        setText(nuovo);
    }
    m_silenzio = false;
    // textChanged was silenced during the key, so the accepted change is reported by hand, once
    // and with the final text.
    if (consenti)
        testoCambiato();
}

} // namespace vorkan::core
