/*
 * Runs the dialog in which an administrator lists, creates, changes and deletes users, with the
 * companies tied to them. m_modalita holds one of three states: browsing, inserting or modifying.
 * Choosing a name in the list loads that user into the panel; Nuovo or Modifica opens the fields,
 * and Conferma checks them and saves the record with the companies in m_aziende. Edits live in the
 * widgets and in m_aziende until that save, so cancelling has nothing to undo in the database. A
 * confirmed or cancelled edit resets the panel first, then calls MostraComandiConsultazione to
 * bring the browsing buttons back.
 */
#include "shell/admin/f_gestione_utenti.h"

#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/db/database.h"
#include "core/files/impostazioni.h"
#include "core/identity/ricerche.h"
#include "core/identity/utenti.h"
#include "core/ui/tastirapidi.h"
#include "records/company/dottore.h"
#include "records/widgets/selezionarecord.h"
#include "shell/admin/f_checkpsw.h"
#include "shell/admin/pulsanti.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::shell {

namespace {

// Shared by both failures of ConfermaModifica: the user cannot be read again, or the save is
// refused.
const QString kNonAggiornato = u"Non è stato possibile aggiornare l'utente"_qs;
const QString kAnnullare = u"Si desidera annullare l'operazione attuale ?"_qs;

// Reduces the grid entries to the company codes that SalvaUtente takes. Entries without a name are
// dropped: ("Alfa", 12) and ("", 7) give the list [12].
QList<qint64> Codici(const QList<core::VoceElenco> &aziende)
{
    QList<qint64> codici;
    for (const core::VoceElenco &v : aziende)
        if (!v.testo.isEmpty())
            codici << v.oggetto.toLongLong();
    return codici;
}

} // namespace

// utenteCollegato is kept so that PSB_CancellaClick can refuse to delete the user who is logged
// in.
TF_Gestione_Utenti::TF_Gestione_Utenti(const QString &utenteCollegato, core::Database *db, QWidget *parent)
    : QDialog(parent)
    , m_utenteCollegato(utenteCollegato)
    , m_db(db)
{
    setObjectName(u"F_Gestione_Utenti"_qs);
    setWindowTitle(u"Gestione utenti"_qs);
    LB_Utenti = new QListWidget(this);
    LB_Utenti->setObjectName(u"LB_Utenti"_qs);
    MLE_User = new QLineEdit(this);
    MLE_User->setObjectName(u"MLE_User"_qs);
    // The limit comes from the record class, so a name that is too long cannot be typed instead of
    // failing at the save.
    MLE_User->setMaxLength(core::TR_Utenti::LunghezzaNome);
    MLE_Password = new QLineEdit(this);
    MLE_Password->setObjectName(u"MLE_Password"_qs);
    MLE_Password->setEchoMode(QLineEdit::Password);
    MLE_Password->setMaxLength(16);
    MLCB_TipoUtente = new QComboBox(this);
    MLCB_TipoUtente->setObjectName(u"MLCB_TipoUtente"_qs);
    MLChB_UtenteAttivo = new QCheckBox(u"Utente attivo"_qs, this);
    MLChB_UtenteAttivo->setObjectName(u"MLChB_UtenteAttivo"_qs);
    SE_GGPassword = new QSpinBox(this);
    SE_GGPassword->setObjectName(u"SE_GGPassword"_qs);
    // The spin box clamps what it is given, so the number of days passed to SetGG_PSW lies between
    // 0 and 9999.
    SE_GGPassword->setRange(0, 9999);
    LB_Dottore = new QLabel(u"Dottore"_qs, this);
    MLCB_Dottore = new QComboBox(this);
    MLCB_Dottore->setObjectName(u"MLCB_Dottore"_qs);
    LB_AziendeOffline = new QLabel(u"Aziende Offline associate"_qs, this);
    ASG_AziendeOffline = new QTableWidget(0, 1, this);
    ASG_AziendeOffline->setObjectName(u"ASG_AziendeOffline"_qs);
    ASG_AziendeOffline->setHorizontalHeaderLabels({u"Azienda"_qs});
    ASG_AziendeOffline->horizontalHeader()->setStretchLastSection(true);
    ASG_AziendeOffline->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SB_GesAziOff = new QToolButton(this);
    SB_GesAziOff->setObjectName(u"SB_GesAziOff"_qs);
    SB_GesAziOff->setText(u"..."_qs);
    SB_GesAziOff->setToolTip(u"Seleziona Aziende Offline"_qs);
    PSB_DelAziOff = new QToolButton(this);
    PSB_DelAziOff->setObjectName(u"PSB_DelAziOff"_qs);
    PSB_DelAziOff->setText(u"X"_qs);
    PSB_DelAziOff->setToolTip(u"Elimina TUTTE le aziende offline associate all' utente"_qs);
    PSB_Nuovo = PulsanteComando(this, u"&Nuovo"_qs, "PSB_Nuovo");
    PSB_Modifica = PulsanteComando(this, u"&Modifica"_qs, "PSB_Modifica");
    PSB_Cancella = PulsanteComando(this, u"&Cancella"_qs, "PSB_Cancella");
    PSB_Esci = PulsanteComando(this, u"&Esci"_qs, "PSB_Esci");
    PSB_Conferma = PulsanteComando(this, u"&Conferma"_qs, "PSB_Conferma");
    PSB_Annulla = PulsanteComando(this, u"&Annulla"_qs, "PSB_Annulla");

    auto *dati = new QGroupBox(u"Dati utente"_qs, this);
    auto *campi = new QFormLayout(dati);
    campi->addRow(u"Nome"_qs, MLE_User);
    campi->addRow(u"Password"_qs, MLE_Password);
    campi->addRow(u"Tipo utente"_qs, MLCB_TipoUtente);
    campi->addRow(QString(), MLChB_UtenteAttivo);
    campi->addRow(u"GG scadenza password"_qs, SE_GGPassword);
    campi->addRow(LB_Dottore, MLCB_Dottore);
    auto *elenco = new QVBoxLayout;
    elenco->addWidget(new QLabel(u"Utenti"_qs, this));
    elenco->addWidget(LB_Utenti);
    auto *pannello = new QHBoxLayout;
    pannello->addLayout(elenco);
    pannello->addWidget(dati);
    auto *pulsantiAziende = new QHBoxLayout;
    pulsantiAziende->addWidget(LB_AziendeOffline);
    pulsantiAziende->addStretch();
    pulsantiAziende->addWidget(SB_GesAziOff);
    pulsantiAziende->addWidget(PSB_DelAziOff);
    auto *comandi = new QHBoxLayout;
    for (QPushButton *b : {PSB_Nuovo, PSB_Modifica, PSB_Cancella, PSB_Esci, PSB_Conferma, PSB_Annulla})
        comandi->addWidget(b);
    comandi->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(pannello);
    layout->addLayout(pulsantiAziende);
    layout->addWidget(ASG_AziendeOffline);
    layout->addLayout(comandi);

    connect(PSB_Nuovo, &QPushButton::clicked, this, &TF_Gestione_Utenti::PSB_NuovoClick);
    connect(PSB_Modifica, &QPushButton::clicked, this, &TF_Gestione_Utenti::PSB_ModificaClick);
    connect(PSB_Cancella, &QPushButton::clicked, this, &TF_Gestione_Utenti::PSB_CancellaClick);
    connect(PSB_Esci, &QPushButton::clicked, this, &TF_Gestione_Utenti::PSB_EsciClick);
    connect(PSB_Conferma, &QPushButton::clicked, this, &TF_Gestione_Utenti::PSB_ConfermaClick);
    connect(PSB_Annulla, &QPushButton::clicked, this, &TF_Gestione_Utenti::PSB_AnnullaClick);
    connect(SB_GesAziOff, &QToolButton::clicked, this, &TF_Gestione_Utenti::SB_GesAziOffClick);
    connect(PSB_DelAziOff, &QToolButton::clicked, this, &TF_Gestione_Utenti::PSB_DelAziOffClick);
    // The signal carries an empty text when the list loses its current item; that is not a user to
    // load.
    connect(LB_Utenti, &QListWidget::currentTextChanged, this, [this](const QString &nome) {
        if (!nome.isEmpty())
            SelezionaUtente(nome);
    });

    // The order matters: adding the first entry to an empty combo box selects it, so ResetPannello
    // has to run after Preparazione to leave both combos without a choice.
    Preparazione();
    ResetPannello();
    RiempiLista();
}

// Fills the combos and hides the controls that this installation does not use. It appends entries
// without clearing, so it must run once per dialog.
void TF_Gestione_Utenti::Preparazione()
{
    // The kind travels as item data, not as position: SelezionaUtente finds the entry with
    // findData and the confirms read currentData. Entries can be reordered without changing what
    // is stored, as long as the blank one keeps its empty text, which ConfermaNuovo tests.
    MLCB_TipoUtente->addItem(QString(), int(core::tuNessuno));
    MLCB_TipoUtente->addItem(u"Amministratore"_qs, int(core::tuAmministratore));
    MLCB_TipoUtente->addItem(u"Dottore"_qs, int(core::tuDottore));
    MLCB_TipoUtente->addItem(u"Segretaria"_qs, int(core::tuSegretaria));
    const bool piuDottori = core::InstallazionePiuDottori();
    LB_Dottore->setVisible(piuDottori);
    MLCB_Dottore->setVisible(piuDottori);
    if (piuDottori) {
        // The blank entry lets a user have no doctor; an empty NOM_DOT selects it again when the
        // user is loaded.
        MLCB_Dottore->addItem(QString());
        records::TRL_Dottori dottori(m_db);
        if (dottori.Carica(core::TFiltroDottori(), u"NOM_DOT"_qs, false))
            for (int i = 0; i < dottori.Conta(); ++i)
                MLCB_Dottore->addItem(dottori.Elemento(i)->GetNOM_DOT());
    }
    // The same test is passed to SalvaUtente by both confirms, so the company controls and the
    // saving of companies go together.
    const bool aziende = core::IsClienteVelmora();
    for (QWidget *w :
         std::initializer_list<QWidget *>{LB_AziendeOffline, ASG_AziendeOffline, SB_GesAziOff, PSB_DelAziOff})
        w->setVisible(aziende);
}

// Empties and disables the fields, hides Conferma and Annulla and returns to browsing. It neither
// shows the four browsing buttons again nor touches m_aziende; callers that need either do it
// themselves.
void TF_Gestione_Utenti::ResetPannello()
{
    MLE_User->clear();
    MLE_Password->clear();
    // Index -1 means no choice at all, which differs from the blank entry at index 0, though both
    // read as an empty currentText.
    MLCB_TipoUtente->setCurrentIndex(-1);
    MLChB_UtenteAttivo->setChecked(false);
    SE_GGPassword->setValue(0);
    MLCB_Dottore->setCurrentIndex(-1);
    for (QWidget *w : std::initializer_list<QWidget *>{MLE_User, MLE_Password, MLCB_TipoUtente, MLChB_UtenteAttivo,
                                                       SE_GGPassword, MLCB_Dottore})
        w->setEnabled(false);
    PSB_Conferma->setVisible(false);
    PSB_Annulla->setVisible(false);
    m_modalita = Consultazione;
}

// Reads the names again from the database and leaves none selected, with an empty panel. A failed
// load leaves an empty list.
void TF_Gestione_Utenti::RiempiLista()
{
    ResetPannello();
    // Without the blocker, clearing and refilling the list could emit currentTextChanged and load
    // a user halfway through.
    const QSignalBlocker blocco(LB_Utenti);
    LB_Utenti->clear();
    core::TRL_Utenti utenti(m_db);
    if (utenti.Carica(core::TFiltroUtenti(), false))
        for (int i = 0; i < utenti.Conta(); ++i)
            LB_Utenti->addItem(utenti.Elemento(i)->GetNOM_UTE());
    LB_Utenti->setCurrentRow(-1);
    LB_Utenti->setFocus();
}

QString TF_Gestione_Utenti::UtenteSelezionato() const
{
    return LB_Utenti->currentItem() ? LB_Utenti->currentItem()->text() : QString();
}

// Loads a user from the database into the panel, for viewing. It serves the list signal, the
// return from a saved change and the cancelling of an edit, so it also moves the list to the name
// when the call did not come from there.
void TF_Gestione_Utenti::SelezionaUtente(const QString &nome)
{
    ResetPannello();
    {
        // Setting the current item would emit currentTextChanged and call this method again; the
        // inner block frees the signals as soon as the item is set.
        const QSignalBlocker blocco(LB_Utenti);
        const auto trovati = LB_Utenti->findItems(nome, Qt::MatchExactly);
        LB_Utenti->setCurrentItem(trovati.isEmpty() ? nullptr : trovati.first());
    }
    // Cleared before the load, so that a user who cannot be read does not show the companies of
    // the previous one.
    m_aziende.clear();
    core::TRL_Utenti utenti(m_db);
    if (utenti.CaricaPerNome(nome)) {
        const core::TR_Utenti &u = *utenti.GetCorrente();
        MLE_User->setText(u.GetNOM_UTE());
        // findData gives -1 for a kind that is not in the combo, which leaves it without a choice;
        // ConfermaModifica then writes 0. The password box is deliberately left as ResetPannello
        // emptied it, since an empty password means no change.
        MLCB_TipoUtente->setCurrentIndex(MLCB_TipoUtente->findData(int(u.GetAMM_UTE())));
        MLChB_UtenteAttivo->setChecked(u.GetATTIVO());
        SE_GGPassword->setValue(u.GetGG_PSW());
        MLCB_Dottore->setCurrentIndex(MLCB_Dottore->findText(u.GetNOM_DOT()));
        QList<core::AziendaUtente> aziende;
        QString errore;
        // A failure here is reported, but the user's other fields stay on view and m_aziende stays
        // empty.
        if (core::CaricaAziendeUtente(nome, aziende, errore, m_db))
            for (const core::AziendaUtente &a : aziende)
                m_aziende.append({a.nome, a.codice});
        else
            core::Errore(errore);
    }
    MostraAziende();
}

// Redraws the grid from m_aziende, which is the list that gets saved; the grid is just its
// picture. Call it after each change of the list.
void TF_Gestione_Utenti::MostraAziende()
{
    // At least one row is kept: no companies give one blank row, three companies give three rows.
    ASG_AziendeOffline->setRowCount(int(std::max<qsizetype>(1, m_aziende.size())));
    ASG_AziendeOffline->clearContents();
    for (int r = 0; r < m_aziende.size(); ++r)
        ASG_AziendeOffline->setItem(r, 0, new QTableWidgetItem(m_aziende[r].testo));
}

// Opens the fields for editing. The name is editable for a new user only, because ConfermaModifica
// uses it to find the record to update.
void TF_Gestione_Utenti::AbilitaCampi(bool nome)
{
    MLE_User->setEnabled(nome);
    for (QWidget *w : std::initializer_list<QWidget *>{MLE_Password, MLCB_TipoUtente, MLChB_UtenteAttivo, SE_GGPassword,
                                                       MLCB_Dottore})
        w->setEnabled(true);
}

// Swaps the browsing buttons for Conferma and Annulla and records which confirm will run. It does
// not enable the fields; AbilitaCampi does that.
void TF_Gestione_Utenti::ModalitaInserimento(Modalita modalita)
{
    PSB_Conferma->setVisible(true);
    PSB_Annulla->setVisible(true);
    for (QPushButton *b : {PSB_Nuovo, PSB_Modifica, PSB_Cancella, PSB_Esci})
        b->setVisible(false);
    m_modalita = modalita;
}

// Counterpart of ModalitaInserimento for the browsing buttons. Conferma, Annulla and m_modalita
// are put back by ResetPannello, so both are needed to leave an edit.
void TF_Gestione_Utenti::MostraComandiConsultazione()
{
    for (QPushButton *b : {PSB_Nuovo, PSB_Modifica, PSB_Cancella, PSB_Esci})
        b->setVisible(true);
}

// Starts from an empty panel but leaves the list selection alone, so cancelling returns to the
// user who was selected before.
void TF_Gestione_Utenti::PSB_NuovoClick()
{
    ResetPannello();
    AbilitaCampi(true);
    // Set after ResetPannello, which puts the value back to 0; the administrator can change this
    // starting value of 180 days.
    SE_GGPassword->setValue(180);
    // A new user is meant to log in: active unless the administrator says otherwise.
    MLChB_UtenteAttivo->setChecked(true);
    // The companies of the user viewed before must not be saved with the new one.
    m_aziende.clear();
    MostraAziende();
    ModalitaInserimento(Inserimento);
    MLE_User->setFocus();
}

// Keeps the values that SelezionaUtente loaded and just opens them, with the name locked.
void TF_Gestione_Utenti::PSB_ModificaClick()
{
    if (UtenteSelezionato().isEmpty()) {
        core::Errore(u"Nessun utente selezionato"_qs);
        return;
    }
    AbilitaCampi(false);
    ModalitaInserimento(Modifica);
    MLCB_TipoUtente->setFocus();
}

void TF_Gestione_Utenti::PSB_ConfermaClick()
{
    if (m_modalita == Inserimento)
        ConfermaNuovo();
    else if (m_modalita == Modifica)
        ConfermaModifica();
}

// Checks the entries, then inserts the user. A check that fails puts the focus on a field and
// returns with the insert still open, so what was typed is kept, except a password refused by
// ControllaPassword.
void TF_Gestione_Utenti::ConfermaNuovo()
{
    const QString nome = MLE_User->text();
    const QString password = MLE_Password->text();
    const auto suNome = [this] {
        MLE_User->selectAll();
        MLE_User->setFocus();
    };
    if (password.isEmpty()) {
        core::Errore(u"E' necessario specificare una password"_qs);
        MLE_Password->setFocus();
        return;
    }
    if (!ControllaPassword(password, this)) {
        MLE_Password->clear();
        MLE_Password->setFocus();
        return;
    }
    // Catches both no choice and the blank entry, since each gives an empty text.
    if (MLCB_TipoUtente->currentText().isEmpty()) {
        core::Errore(u"Non è stato specificato il tipo di utente"_qs);
        suNome();
        return;
    }
    // The name is looked up in the database and not in the list, which may be older than the data.
    // The loaded list lives just for this if statement.
    if (core::TRL_Utenti esistenti(m_db); esistenti.CaricaPerNome(nome)) {
        core::Errore(u"L'utente indicato è già presente"_qs);
        suNome();
        return;
    }
    core::TR_Utenti utente(core::tstrInsert, m_db);
    utente.SetNOM_UTE(nome);
    utente.SetAMM_UTE(quint8(MLCB_TipoUtente->currentData().toInt()));
    utente.SetATTIVO(MLChB_UtenteAttivo->isChecked());
    utente.SetMOD_PSW(core::Adesso());
    utente.SetGG_PSW(SE_GGPassword->value());
    // isHidden tells whether Preparazione hid the combo itself; isVisible would also be false
    // while the dialog is not on screen. With the combo hidden, an empty doctor name is stored.
    utente.SetNOM_DOT(!MLCB_Dottore->isHidden() ? MLCB_Dottore->currentText() : QString());
    // The order of the test counts: when the password cannot be set, SalvaUtente is not called and
    // nothing is inserted.
    if (!utente.ImpostaPassword(password) || !core::SalvaUtente(utente, Codici(m_aziende), core::IsClienteVelmora())) {
        core::Errore(u"Non è stato possibile inserire l'utente"_qs);
        suNome();
        return;
    }
    RiempiLista();
    MostraComandiConsultazione();
}

// Saves the changes to an existing user. An empty password box means that the password stays as it
// is, so neither the check nor the change time applies.
void TF_Gestione_Utenti::ConfermaModifica()
{
    const QString password = MLE_Password->text();
    if (!password.isEmpty() && !ControllaPassword(password, this)) {
        MLE_Password->clear();
        MLE_Password->setFocus();
        return;
    }
    core::TRL_Utenti utenti(m_db);
    // The record is read again and the panel's values are set on it. The name box is disabled
    // during a change, so it still holds the name that was loaded.
    if (!utenti.CaricaPerNome(MLE_User->text())) {
        core::Errore(kNonAggiornato);
        MLCB_TipoUtente->setFocus();
        return;
    }
    // This is a reference into utenti, which must outlive its last use below.
    core::TR_Utenti &utente = *utenti.GetCorrente();
    utente.SetStato(core::tstrUpdate);
    // No entry chosen is kind 0.
    utente.SetAMM_UTE(quint8(MLCB_TipoUtente->currentIndex() < 0 ? 0 : MLCB_TipoUtente->currentData().toInt()));
    utente.SetATTIVO(MLChB_UtenteAttivo->isChecked());
    bool ok = true;
    // The change time moves together with the password: altering just the days or the kind leaves
    // MOD_PSW as it was.
    if (!password.isEmpty()) {
        ok = utente.ImpostaPassword(password);
        utente.SetMOD_PSW(core::Adesso());
    }
    utente.SetGG_PSW(SE_GGPassword->value());
    utente.SetNOM_DOT(!MLCB_Dottore->isHidden() ? MLCB_Dottore->currentText() : QString());
    if (!ok || !core::SalvaUtente(utente, Codici(m_aziende), core::IsClienteVelmora())) {
        core::Errore(kNonAggiornato);
        MLCB_TipoUtente->setFocus();
        return;
    }
    // Reloading shows what was stored and, through ResetPannello, returns to browsing.
    SelezionaUtente(utente.GetNOM_UTE());
    MostraComandiConsultazione();
}

// Drops the edit after a question. Nothing was written yet, so reading the selected user again
// restores the fields and companies; with no selection the panel and grid are emptied.
void TF_Gestione_Utenti::PSB_AnnullaClick()
{
    if (core::MostraMessaggio(kAnnullare, {core::mbSi, core::mbNo}, core::TipoMessaggio::Domanda) != core::mbSi)
        return;
    const QString selezionato = UtenteSelezionato();
    if (selezionato.isEmpty()) {
        ResetPannello();
        m_aziende.clear();
        MostraAziende();
    } else {
        SelezionaUtente(selezionato);
    }
    MostraComandiConsultazione();
}

void TF_Gestione_Utenti::PSB_CancellaClick()
{
    if (m_modalita != Consultazione)
        return;
    const QString nome = UtenteSelezionato();
    if (nome.isEmpty()) {
        core::Errore(u"Nessun utente selezionato"_qs);
        return;
    }
    // Compared exactly, including upper and lower case, before the question is asked.
    if (nome == m_utenteCollegato) {
        core::Errore(u"Non è possibile cancellare sè stessi"_qs);
        return;
    }
    if (core::MostraMessaggio(u"Si desidera cancellare l'utente selezionato ?"_qs, {core::mbSi, core::mbNo},
                              core::TipoMessaggio::Domanda)
        != core::mbSi)
        return;
    core::TRL_Utenti utenti(m_db);
    // Failing to find the user and failing to delete it give the same message, and the list is
    // read again in both cases.
    if (!utenti.CaricaPerNome(nome) || !core::CancellaUtente(*utenti.GetCorrente()))
        core::Errore(u"Non è stato possibile cancellare l'utente selezionato"_qs);
    RiempiLista();
}

// Asks for confirmation just when an edit is open; while browsing, the dialog closes at once.
void TF_Gestione_Utenti::PSB_EsciClick()
{
    if (m_modalita != Consultazione
        && core::MostraMessaggio(kAnnullare, {core::mbSi, core::mbNo}, core::TipoMessaggio::Domanda) != core::mbSi)
        return;
    reject();
}

void TF_Gestione_Utenti::SB_GesAziOffClick()
{
    // From browsing, choosing companies counts as a change to the selected user; an insert already
    // open stays an insert.
    ModalitaInserimento(m_modalita == Consultazione ? Modifica : m_modalita);
    QList<core::VoceElenco> scelte;
    if (records::SelezionaAziende(u"Seleziona le aziende da esportare"_qs, scelte, {}, false)
            != core::EsitoDialogo::Confermato
        || scelte.isEmpty())
        return;
    AbilitaCampi(m_modalita == Inserimento);
    // The choice replaces the earlier companies, it does not add to them: two old ones and three
    // chosen leave three. They reach the database at Conferma.
    m_aziende = scelte;
    MostraAziende();
}

// Empties the list in memory after a question; the stored companies change at Conferma, and
// Annulla brings them back.
void TF_Gestione_Utenti::PSB_DelAziOffClick()
{
    if (core::MostraMessaggio(u"Sei sicuro di voler CANCELLARE TUTTE le Aziende Offline associate a questo utente?"_qs,
                              {core::mbNo, core::mbSi}, core::TipoMessaggio::Domanda)
        != core::mbSi)
        return;
    ModalitaInserimento(m_modalita == Consultazione ? Modifica : m_modalita);
    m_aziende.clear();
    MostraAziende();
}

void TF_Gestione_Utenti::keyReleaseEvent(QKeyEvent *evento)
{
    core::ComandiRapidi comandi;
    // The exit shortcut goes through PSB_EsciClick, so it asks the same question as the button
    // when an edit is open.
    comandi.esci = [this](QObject *) { PSB_EsciClick(); };
    core::GestisciTastoRapido(this, evento->key(), evento->modifiers(), comandi);
    QDialog::keyReleaseEvent(evento);
}

void ApriGestioneUtenti(const QString &utenteCollegato, QWidget *parent)
{
    if (!core::VerificaDirittiAmministrativi())
        return;
    // exec blocks until the window closes, so the dialog can live on the stack.
    TF_Gestione_Utenti finestra(utenteCollegato, nullptr, parent);
    finestra.exec();
}

} // namespace vorkan::shell
