#pragma once

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace vorkan::core {

// The input controls every window builds its forms from. The field with the focus
// turns light blue and bold, and white and normal again when the focus leaves.
QColor ColoreFuoco();       // red 114, green 196, blue 243
QColor ColoreFuocoGruppo(); // red 241, green 245, blue 250
// Gives the field the focus look or the normal one.
void ImpostaAspettoFuoco(QWidget *campo, bool fuoco);
// True when the focus moves because the window or a popup is activated: the field
// keeps the focus of its window, so it is not left.
bool IsCambioFinestra(Qt::FocusReason motivo);

class TML_Edit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TML_Edit(QWidget *parent = nullptr);

    // The most characters typing may reach (0: no limit). Unlike QLineEdit's limit, a
    // longer text set by the program is kept, so that a check can find it too long.
    int LunghezzaMassima() const { return m_lunghezzaMassima; }
    void ImpostaLunghezzaMassima(int lunghezza) { m_lunghezzaMassima = lunghezza; }
    // Typing turns into capitals.
    void ImpostaMaiuscolo(bool maiuscolo) { m_maiuscolo = maiuscolo; }

signals:
    void Uscita();

protected:
    void focusInEvent(QFocusEvent *evento) override;
    void focusOutEvent(QFocusEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void inputMethodEvent(QInputMethodEvent *evento) override;

private:
    friend class ValidatoreEdit;
    // Capitals, and the limit on what typing adds.
    bool valida(QString &testo) const;

    int m_lunghezzaMassima = 0;
    bool m_maiuscolo = false;
    bool m_digitando = false;
    QString m_prima;
};

class TML_Memo : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TML_Memo(QWidget *parent = nullptr);

signals:
    void Uscita();

protected:
    void focusInEvent(QFocusEvent *evento) override;
    void focusOutEvent(QFocusEvent *evento) override;
};

// An editable combo that keeps only texts of its list: leaving it with any other text
// empties it. The first two Enter presses after entering are swallowed.
class TML_ComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TML_ComboBox(QWidget *parent = nullptr);

    void showPopup() override;
    void hidePopup() override;

signals:
    void Uscita();

protected:
    void focusInEvent(QFocusEvent *evento) override;
    void focusOutEvent(QFocusEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void grassetto(bool attivo);

    int m_invii = 0;
};

// A group box that takes a light colour while the focus is inside it.
class TML_GroupBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit TML_GroupBox(QWidget *parent = nullptr);
    explicit TML_GroupBox(const QString &titolo, QWidget *parent = nullptr);

private:
    void fuocoCambiato(QWidget *prima, QWidget *dopo);
};

class TML_CheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit TML_CheckBox(QWidget *parent = nullptr);
    explicit TML_CheckBox(const QString &testo, QWidget *parent = nullptr);
};

class TML_RadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit TML_RadioButton(QWidget *parent = nullptr);
    explicit TML_RadioButton(const QString &testo, QWidget *parent = nullptr);
};

} // namespace vorkan::core
