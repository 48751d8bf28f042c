#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

namespace vorkan::shell {

// The password change of one user: the old password, the new one and its confirmation.
class TF_AggiornaPassword : public QDialog
{
    Q_OBJECT
public:
    explicit TF_AggiornaPassword(const QString &nomeUtente, QWidget *parent = nullptr);

    // "&Conferma": saves the new password and closes as accepted, or shows the problems.
    void Conferma();

    QLineEdit *ME_VecchiaPassword;
    QLineEdit *ME_NuovaPassword;
    QLineEdit *ME_ConfermaPassword;
    QPushButton *BT_Conferma;
    QPushButton *BT_Annulla;

protected:
    void keyReleaseEvent(QKeyEvent *evento) override;

private:
    QString m_nomeUtente;
};

// Shows the dialog modally; true when the new password was saved.
bool ApriAggiornaPassword(const QString &nomeUtente, QWidget *parent = nullptr);

} // namespace vorkan::shell
