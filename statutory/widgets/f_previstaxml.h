#pragma once

#include <QDialog>

class QPlainTextEdit;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace vorkan::statutory {

// "Prevista XML": an XML file shown indented, read-only, under a bar with "Esci". The
// file on disk keeps its own form; only the display is indented.
class TF_PrevistaXML : public QDialog
{
    Q_OBJECT
public:
    explicit TF_PrevistaXML(QWidget *parent = nullptr);

    // Shows the file; false, with "File … non trovato." shown, when it does not exist.
    virtual bool ApriFileXML(const QString &file);

protected:
    // The area under the top bar, for a derived window to lay out.
    QVBoxLayout *Corpo() const { return m_corpo; }

    QWidget *P_Top;
    QToolButton *PSB_Esci;
    QPlainTextEdit *WebBrowser1;

private:
    QVBoxLayout *m_corpo;
};

} // namespace vorkan::statutory
