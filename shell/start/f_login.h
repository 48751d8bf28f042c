#pragma once

#include "core/base/notificatore.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vorkan::shell {

// A question with buttons of free captions: the result is 9 for the first caption, 10
// for the second (the message dialog's free-caption variant).
int ChiediScelta(const QString &messaggio, core::TipoMessaggio tipo, const QStringList &captions);

// The login dialog: the database of the installation, the user name and the password.
// While it is open the data module's connection points at the chosen database. With
// soloCredenziali it shows no database combo and checks the credentials on the open
// connection, never repointing it.
class TF_Login : public QDialog
{
    Q_OBJECT
public:
    explicit TF_Login(QWidget *parent = nullptr, bool soloCredenziali = false);

    QString NomeUtente() const;
    // The combo's text: the file name without its extension.
    QString NomeDatabase() const;
    QString NomeDottore() const { return m_dottore; }

    // Fills the combo with the database files and applies the first one.
    void CaricaDatabase(const QString &seleziona = {});
    // Repoints the connection to the selected file and shows its version and last exit.
    void SelezionaDatabase();
    // The login attempt ("Accedi", Enter in the edits): closes as accepted on success.
    void Accedi();
    void AlternaMostraPassword();
    // Creates a new archive and selects it.
    void NuovoArchivio();

    QLineEdit *E_User;
    QLineEdit *E_Password;
    QToolButton *PSB_MostraPassword;
    QComboBox *CB_Database;
    QPushButton *P_SAP;
    QPushButton *PSB_NuovoArchivio;
    QToolButton *I_Close;
    QLabel *L_Versione;
    QLabel *L_StatusBar;

protected:
    void keyReleaseEvent(QKeyEvent *evento) override;

private:
    QString m_dottore;
    bool m_soloCredenziali = false;
};

struct RisultatoLogin {
    QString utente;
    QString database;
    QString dottore;
};
// The login: false when the database folder is missing, the user cancelled (the
// connection is then closed and given back its previous database name) or an error
// occurred; true with the accepted user, the database name and, in a practice with
// several doctors, the user's doctor.
bool ApriLogin(RisultatoLogin &risultato);
// The login again on the current database only (the data-privacy toggle): any user of
// that database; false when cancelled, with nothing changed.
bool ApriLoginDatabaseCorrente(RisultatoLogin &risultato);

} // namespace vorkan::shell
