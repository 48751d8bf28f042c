#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace vorkan::forms {

// "Titmus": the button that opens the Titmus window or, for a vision-test exam, the
// vision-test window, with its caption. The window opens them, over the visit's records;
// the page stores nothing of its own.
class PaginaTitmus : public QWidget
{
    Q_OBJECT
public:
    explicit PaginaTitmus(QWidget *parent);

    // Each opening, for the exam: the caption of its module, the button only when its window
    // can be opened.
    void Imposta(bool visiotest, bool pulsante);

signals:
    void ApriChiesto();

private:
    QLabel *L_Titmus;
    QToolButton *I_Titmus;
};

} // namespace vorkan::forms
