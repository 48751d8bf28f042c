#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

namespace vorkan::shell {

// The new-archive dialog: the archive's name and folder, the owner's name and the first
// administrator (name and a password typed twice).
class TF_NuovoArchivio : public QDialog
{
    Q_OBJECT
public:
    explicit TF_NuovoArchivio(QWidget *parent = nullptr);

    // "&Conferma": makes the archive and closes as accepted, or shows what is wrong.
    void Conferma();
    QString NomeArchivio() const;

    QLineEdit *E_Nome;
    QLineEdit *E_Cartella;
    QPushButton *BT_Cartella;
    QLineEdit *E_Titolare;
    QLineEdit *E_Amministratore;
    QLineEdit *E_Password;
    QLineEdit *E_Conferma;
    QPushButton *BT_Conferma;
    QPushButton *BT_Annulla;
};

// Shows the dialog modally; true with the name of the archive made.
bool ApriNuovoArchivio(QWidget *parent, QString &nome);

} // namespace vorkan::shell
