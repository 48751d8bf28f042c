/*
 * Runs the login, from choosing the archive to accepting the user. Selecting an archive points the
 * data module's shared connection at it, and Accedi then checks the credentials through that
 * connection, so the choice must come before the check. ApriLogin offers the archives and puts the
 * previous connection parameters back when the login is given up. ApriLoginDatabaseCorrente asks
 * only for name and password and leaves the connection where it is. Both fill the result only on
 * success.
 */
#include "shell/start/f_login.h"

#include "core/db/dm_ostrel.h"
#include "core/files/cartelle.h"
#include "core/files/impostazioni.h"
#include "core/files/widgets/sceltafile.h"
#include "core/ui/f_dlgerrmsg.h"
#include "core/ui/icone.h"
#include "core/ui/tastirapidi.h"
#include "shell/start/accesso.h"
#include "shell/start/f_aggiornapassword.h"
#include "shell/start/f_nuovoarchivio.h"
#include "shell/start/statoapplicazione.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::shell {

// The result tells which caption was chosen; core::PrimaScelta stands for the first of them.
int ChiediScelta(const QString &messaggio, core::TipoMessaggio tipo, const QStringList &captions)
{
    return core::MostraMessaggioScelte(messaggio, tipo, captions);
}

TF_Login::TF_Login(QWidget *parent, bool soloCredenziali)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
    , m_soloCredenziali(soloCredenziali)
{
    setObjectName(u"F_Login"_qs);
    setWindowTitle(u"Vorkan"_qs);
    const auto nomina = [](QWidget *w, const char *nome) {
        w->setObjectName(QString::fromLatin1(nome));
        return w;
    };
    E_User = new QLineEdit(this);
    nomina(E_User, "E_User");
    E_Password = new QLineEdit(this);
    nomina(E_Password, "E_Password");
    E_Password->setEchoMode(QLineEdit::Password);
    PSB_MostraPassword = new QToolButton(this);
    nomina(PSB_MostraPassword, "PSB_MostraPassword");
    // No text: the eye glyph is in no installed font and showed as an empty box.
    PSB_MostraPassword->setIcon(core::IconaMostraPassword(0));
    // Records which icon is showing, 0 while the password is masked and 1 while it is readable,
    // since icons cannot be compared with each other.
    PSB_MostraPassword->setProperty("immagine", 0);
    CB_Database = new QComboBox(this);
    nomina(CB_Database, "CB_Database");
    CB_Database->setEditable(false);
    P_SAP = new QPushButton(u"Accedi"_qs, this);
    nomina(P_SAP, "P_SAP");
    P_SAP->setDefault(true);
    PSB_NuovoArchivio = new QPushButton(u"Nuovo archivio…"_qs, this);
    nomina(PSB_NuovoArchivio, "PSB_NuovoArchivio");
    // Otherwise this button would become the default one when it has the focus, and Enter would
    // open the new-archive dialog instead of logging in.
    PSB_NuovoArchivio->setAutoDefault(false);
    I_Close = new QToolButton(this);
    nomina(I_Close, "I_Close");
    I_Close->setText(u"✕"_qs);
    L_Versione = new QLabel(this);
    nomina(L_Versione, "L_Versione");
    L_StatusBar = new QLabel(this);
    nomina(L_StatusBar, "L_StatusBar");

    auto *testata = new QHBoxLayout;
    testata->addWidget(new QLabel(u"<b>Vorkan</b>"_qs, this));
    testata->addStretch();
    testata->addWidget(I_Close);
    auto *password = new QHBoxLayout;
    password->addWidget(E_Password);
    password->addWidget(PSB_MostraPassword);
    auto *campi = new QFormLayout;
    campi->addRow(u"Utente"_qs, E_User);
    campi->addRow(u"Password"_qs, password);
    campi->addRow(u"Archivio"_qs, CB_Database);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(PSB_NuovoArchivio);
    pulsanti->addStretch();
    pulsanti->addWidget(P_SAP);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(testata);
    layout->addLayout(campi);
    layout->addLayout(pulsanti);
    layout->addWidget(L_Versione);
    layout->addWidget(L_StatusBar);
    setMinimumWidth(380);
    // The form's caption is a separate widget and is hidden on its own; it can be looked up only
    // after addRow has created it. The version is set here because SelezionaDatabase, which writes
    // it in the full dialog, is not run in this mode.
    if (m_soloCredenziali) {
        CB_Database->hide();
        campi->labelForField(CB_Database)->hide();
        PSB_NuovoArchivio->hide();
        L_Versione->setText(GetVersioneProgramma());
    }

    // Enter in the edits reaches the dialog, which clicks its default button: one
    // attempt per key press, so the edits' own returnPressed stays unconnected.
    connect(P_SAP, &QPushButton::clicked, this, &TF_Login::Accedi);
    connect(I_Close, &QToolButton::clicked, this, &QDialog::reject);
    connect(PSB_MostraPassword, &QToolButton::clicked, this, &TF_Login::AlternaMostraPassword);
    connect(PSB_NuovoArchivio, &QPushButton::clicked, this, &TF_Login::NuovoArchivio);
    // activated is emitted for the user's choices only, not for setCurrentIndex, which is why
    // CaricaDatabase calls SelezionaDatabase itself.
    connect(CB_Database, &QComboBox::activated, this, [this] { SelezionaDatabase(); });
}

QString TF_Login::NomeUtente() const { return E_User->text(); }

QString TF_Login::NomeDatabase() const { return CB_Database->currentText(); }

void TF_Login::CaricaDatabase(const QString &seleziona)
{
    core::CaricaComboDatabase(CB_Database);
    if (!seleziona.isEmpty()) {
        // findText gives -1 for a name that is not in the list; the selection left by the filling
        // then stands.
        const int i = CB_Database->findText(seleziona);
        if (i >= 0)
            CB_Database->setCurrentIndex(i);
    }
    // Called even when the list is empty, so that the version is shown and an old status line goes
    // away.
    SelezionaDatabase();
}

void TF_Login::SelezionaDatabase()
{
    L_Versione->setText(GetVersioneProgramma());
    // Cleared before reading: an archive without a known exit time would otherwise keep showing
    // the one of the archive selected before.
    L_StatusBar->clear();
    if (CB_Database->currentIndex() < 0)
        return;
    // The connection must be moved first, as CaricaDatiInstallazione without arguments reads
    // through the data module's. The item's data holds the file name, while its text is what the
    // user sees and what NomeDatabase returns.
    ImpostaDatabaseCorrente(CB_Database->currentData().toString());
    const DatiInstallazione dati = CaricaDatiInstallazione();
    if (!dati.ultimaUscita.isEmpty())
        L_StatusBar->setText(u"Orbeca - Ult. chiusura: "_qs + dati.ultimaUscita);
}

void TF_Login::Accedi()
{
    // Each attempt starts without a doctor, so an earlier value cannot reach the result.
    m_dottore.clear();
    if (!m_soloCredenziali) {
        // With no archive selected there is nothing to check against, and the user gets the same
        // message as for wrong credentials.
        if (CB_Database->currentIndex() < 0) {
            core::MostraMessaggio(MessaggioCredenzialiErrate, {core::mbOk}, core::TipoMessaggio::Informazioni);
            return;
        }
        // Set again just before the check, so the credentials are read from the archive now shown
        // in the combo.
        ImpostaDatabaseCorrente(CB_Database->currentData().toString());
    }
    // Every outcome that returns from the switch leaves the dialog open for another attempt; only
    // a valid user, or an expired password that was just replaced, goes on to accept().
    ControlloAccesso controllo = ControllaAccesso(E_User->text(), E_Password->text());
    switch (controllo.esito) {
    case EsitoAccesso::Errore:
        core::MostraMessaggio(controllo.errore, {core::mbOk}, core::TipoMessaggio::Errore);
        return;
    case EsitoAccesso::NonValido:
        core::MostraMessaggio(MessaggioCredenzialiErrate, {core::mbOk}, core::TipoMessaggio::Informazioni);
        return;
    case EsitoAccesso::Disattivato:
        core::MostraMessaggio(MessaggioUtenteDisattivato, {core::mbOk}, core::TipoMessaggio::Informazioni);
        return;
    case EsitoAccesso::Scaduta:
        // The || evaluates in order: the password dialog opens only after "&Cambia password" was
        // chosen, and only a saved change goes on. The user is then let in without typing the new
        // password again, as the record is already loaded.
        if (ChiediScelta(MessaggioPasswordScaduta, core::TipoMessaggio::Domanda, {u"&Cambia password"_qs, u"&Esci"_qs})
                != core::PrimaScelta
            || !ApriAggiornaPassword(controllo.utente->GetNOM_UTE(), this))
            return;
        break;
    case EsitoAccesso::Valido:
        // A warning does not stop the login: with 10 days left it is shown and the login goes on,
        // with 11 the text is empty and nothing appears.
        if (const QString avviso = MessaggioPasswordInScadenza(controllo.giorniRimasti); !avviso.isEmpty())
            core::MostraMessaggio(avviso, {core::mbOk}, core::TipoMessaggio::Informazioni);
        break;
    }
    // The doctor's name is taken only in an installation with several doctors; elsewhere it stays
    // empty.
    if (core::InstallazionePiuDottori())
        m_dottore = controllo.utente->GetNOM_DOT();
    accept();
}

void TF_Login::AlternaMostraPassword()
{
    // Decided from the field's present mode before changing it: a masked field gives true, so it
    // becomes readable and the icon goes to 1; the next click brings both back.
    const bool mostra = E_Password->echoMode() == QLineEdit::Password;
    E_Password->setEchoMode(mostra ? QLineEdit::Normal : QLineEdit::Password);
    PSB_MostraPassword->setProperty("immagine", mostra ? 1 : 0);
    PSB_MostraPassword->setIcon(core::IconaMostraPassword(mostra ? 1 : 0));
}

void TF_Login::NuovoArchivio()
{
    QString nome;
    // A cancelled dialog leaves the list and the selection alone. After a creation the list is
    // read again, so that the new name can be found in it and selected.
    if (!ApriNuovoArchivio(this, nome))
        return;
    CaricaDatabase(nome);
}

void TF_Login::keyReleaseEvent(QKeyEvent *evento)
{
    // Escape ends the login here, without passing through the shortcuts or the base class.
    if (evento->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    core::ComandiRapidi comandi;
    comandi.esci = [this](QObject *) { reject(); };
    core::GestisciTastoRapido(this, evento->key(), evento->modifiers(), comandi);
    QDialog::keyReleaseEvent(evento);
}

bool ApriLogin(RisultatoLogin &risultato)
{
    // Exceptions derived from std::exception, from the database or the dialogs, end as a message
    // and a login not made, and do not reach the caller.
    try {
        const QString cartella = core::GetCartellaDatabase();
        if (!QDir(cartella).exists()) {
            core::MostraMessaggio(u"Il percorso per il database non è specificato correttamente. Controllare le "
                                  "impostazioni nel registro.\r\n"_qs
                                      + cartella,
                                  {core::mbOk}, core::TipoMessaggio::Errore);
            return false;
        }
        core::Database &db = core::DM_Ostrel->IBDB_Ostrel;
        // Copied before CaricaDatabase, which already points the connection at the selected
        // archive.
        const core::fb::ParametriConnessione precedenti = db.Parametri();
        TF_Login login;
        // If the new-archive dialog offered below is cancelled, the login still opens, with an
        // empty list.
        login.CaricaDatabase();
        // A first start finds no archive: the new-archive dialog is offered at once.
        if (login.CB_Database->count() == 0)
            login.NuovoArchivio();
        if (login.exec() != QDialog::Accepted) {
            // Trying archives has changed the shared connection, so it is closed and given its
            // earlier parameters again. On success it stays on the chosen archive for the rest of
            // the program.
            db.Close();
            db.SetParametri(precedenti);
            return false;
        }
        risultato = {login.NomeUtente(), login.NomeDatabase(), login.NomeDottore()};
        return true;
    } catch (const std::exception &e) {
        core::MostraMessaggio(QString::fromUtf8(e.what()), {core::mbOk}, core::TipoMessaggio::Informazioni);
        return false;
    }
}

bool ApriLoginDatabaseCorrente(RisultatoLogin &risultato)
{
    TF_Login login(nullptr, true);
    if (login.exec() != QDialog::Accepted)
        return false;
    // The combo is never filled in this mode, so the archive's name comes from DatabaseCorrente
    // and not from the dialog.
    risultato = {login.NomeUtente(), DatabaseCorrente, login.NomeDottore()};
    return true;
}

} // namespace vorkan::shell
