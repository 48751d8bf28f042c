#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

namespace vorkan::shell {

// Asks for a password once; the caller compares it.
class TF_CheckPSW : public QDialog
{
    Q_OBJECT
public:
    explicit TF_CheckPSW(QWidget *parent = nullptr);

    QLineEdit *ME_Password;
    QPushButton *BT_Conferma;
    QPushButton *BT_Annulla;

protected:
    void keyReleaseEvent(QKeyEvent *evento) override;
};

// True when the password typed and confirmed equals atteso exactly (letter case counts);
// a different one is told ("La password non è stata confermata"), a cancel is not.
[[nodiscard]] bool ControllaPassword(const QString &atteso, QWidget *parent = nullptr);

} // namespace vorkan::shell
