/*
 * Searches for a name in the login's database or in another one of the database folder, and lists
 * the matches in a grid. Two names steer it: m_corrente, the login's database, and m_attaccato,
 * the one m_db is set up for. CambiaDatabase replaces the connection after a password check,
 * Ricerca fills the model through cerca, and VaiARecord closes the dialog as accepted so that the
 * chosen row can be shown. Going to a record is offered only while the two names are equal.
 */
#include "main/f_ricercaaltrodatabase.h"

#include "core/base/globali.h"
#include "core/base/notificatore.h"
#include "core/db/dm_ostrel.h"
#include "core/files/cartelle.h"
#include "core/files/filedatabase.h"
#include "core/files/widgets/sceltafile.h"
#include "core/identity/ricerche.h"
#include "core/identity/utenti.h"
#include "services/modellogriglia.h"
#include "services/widgets/delegatogriglia.h"
#include "shell/start/accesso.h"
#include "shell/start/messaggimain.h"
#include "shell/start/statoapplicazione.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vorkan::main {

using namespace shell;

namespace {

// A connection like the main one on the file of that name in the database folder.
std::unique_ptr<core::Database> Connessione(const QString &nome)
{
    // Copies the parameters of the main connection and changes only the database path. Nothing is
    // opened here, so a wrong path does not show up until the connection is used.
    auto db = std::make_unique<core::Database>();
    core::fb::ParametriConnessione p = core::DM_Ostrel->IBDB_Ostrel.Parametri();
    const QString file = core::GetNomeFileDatabase(nome);
    // The name found for the database wins; when it is empty, the name plus .FDB is used, so
    // ARCHIVIO becomes ARCHIVIO.FDB. The folder is joined without a separator and must therefore
    // already end with one.
    p.database = core::GetPercorsoDatabase() + (file.isEmpty() ? nome + u".FDB"_qs : file);
    db->SetParametri(p);
    return db;
}

} // namespace

TF_RicercaAltroDatabase::TF_RicercaAltroDatabase(const QString &databaseCorrente, const Testi &testi,
                                                 QWidget *parent)
    : QDialog(parent)
    , m_corrente(databaseCorrente)
    , m_attaccato(databaseCorrente)
    , m_testi(testi)
    , m_db(Connessione(databaseCorrente))
    , m_modello(std::make_unique<services::TModelloGriglia>())
{
    setWindowTitle(testi.titolo);
    const auto nomina = [](QWidget *w, const char *nome) { w->setObjectName(QString::fromLatin1(nome)); };
    L_Nominativo = new QLabel(testi.etichetta, this);
    MLE_Nominativo = new QLineEdit(this);
    nomina(MLE_Nominativo, "MLE_Nominativo");
    L_DB = new QLabel(u"Database"_qs, this);
    nomina(L_DB, "L_DB");
    MLCB_DB = new QComboBox(this);
    nomina(MLCB_DB, "MLCB_DB");
    PSB_Ricerca = new QPushButton(u"&Ricerca"_qs, this);
    nomina(PSB_Ricerca, "PSB_Ricerca");
    PSB_Vai = new QPushButton(testi.vai, this);
    nomina(PSB_Vai, "PSB_Vai");
    // Stays hidden until a search on the login's database has run; ChiediVaiARecord also reads
    // this state to decide whether a double click or Return may act.
    PSB_Vai->hide();
    PSB_Esci = new QPushButton(u"&Esci"_qs, this);
    nomina(PSB_Esci, "PSB_Esci");
    // Push buttons in a QDialog are auto-default, so Return in the name field would click one of
    // them as well as emit returnPressed, and the search could run twice.
    for (QPushButton *p : {PSB_Ricerca, PSB_Vai, PSB_Esci})
        p->setAutoDefault(false);
    ASG_Elenco = new QTableView(this);
    nomina(ASG_Elenco, "ASG_Elenco");
    ASG_Elenco->setModel(m_modello.get());
    ASG_Elenco->setSelectionBehavior(QAbstractItemView::SelectRows);
    ASG_Elenco->setSelectionMode(QAbstractItemView::SingleSelection);
    ASG_Elenco->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ASG_Elenco->verticalHeader()->hide();
    // The filter sees Return and Escape before the grid does; eventFilter gives them their
    // meaning.
    ASG_Elenco->installEventFilter(this);

    auto *campi = new QFormLayout;
    campi->addRow(L_Nominativo, MLE_Nominativo);
    campi->addRow(L_DB, MLCB_DB);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(PSB_Ricerca);
    pulsanti->addWidget(PSB_Vai);
    pulsanti->addStretch();
    pulsanti->addWidget(PSB_Esci);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(campi);
    layout->addWidget(ASG_Elenco, 1);
    layout->addLayout(pulsanti);
    resize(640, 420);

    core::CaricaComboDatabase(MLCB_DB);
    // With fewer than two databases there is nothing to choose, so the combo and its label are
    // hidden.
    if (MLCB_DB->count() < 2) {
        MLCB_DB->hide();
        L_DB->hide();
    }
    // The window starts on the login's database; another file is attached only after its check,
    // so a current database missing from the list leaves the combo without a choice.
    MLCB_DB->setCurrentIndex(MLCB_DB->findText(databaseCorrente));

    connect(PSB_Ricerca, &QPushButton::clicked, this, &TF_RicercaAltroDatabase::Ricerca);
    connect(MLE_Nominativo, &QLineEdit::returnPressed, this, &TF_RicercaAltroDatabase::Ricerca);
    connect(PSB_Vai, &QPushButton::clicked, this, &TF_RicercaAltroDatabase::VaiARecord);
    connect(PSB_Esci, &QPushButton::clicked, this, &QDialog::reject);
    // activated is emitted for a choice made by the user, not by setCurrentIndex. The initial
    // selection and the rollback in CambiaDatabase therefore do not start another change.
    connect(MLCB_DB, &QComboBox::activated, this, &TF_RicercaAltroDatabase::CambiaDatabase);
    connect(ASG_Elenco, &QTableView::doubleClicked, this, &TF_RicercaAltroDatabase::ChiediVaiARecord);
}

// Gives the doctor's name when the logged-in user is a doctor, and an empty string for the other
// kinds of user.
QString TF_RicercaAltroDatabase::DottoreDellaRicerca()
{
    return core::GetTipoUtente(core::UtenteCorrente) == core::tuDottore ? DottoreCorrente.trimmed() : QString();
}

TF_RicercaAltroDatabase::~TF_RicercaAltroDatabase()
{
    // The model is a member and is destroyed before the QDialog base deletes its child widgets, so
    // the grid lets go of it first.
    ASG_Elenco->setModel(nullptr);
}

void TF_RicercaAltroDatabase::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    MLE_Nominativo->setFocus();
}

// An empty optional means the request was cancelled; an empty string is a password confirmed as
// blank, and goes on to be checked.
std::optional<QString> TF_RicercaAltroDatabase::chiediPassword(const QString &database)
{
    QInputDialog dialogo(this);
    dialogo.setObjectName(u"RichiestaPasswordDatabase"_qs);
    dialogo.setWindowTitle(u"Vorkan"_qs);
    dialogo.setLabelText(u"Password dell'utente "_qs + core::UtenteCorrente + u" per il database "_qs + database
                         + u':');
    dialogo.setTextEchoMode(QLineEdit::Password);
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialogo.textValue();
}

// The new connection is prepared in a local variable and replaces m_db only at the end. Every
// earlier exit puts the combo back on m_attaccato and leaves connection and results as they were.
void TF_RicercaAltroDatabase::CambiaDatabase(int indice)
{
    const QString nome = MLCB_DB->itemText(indice);
    if (nome == m_attaccato)
        return;
    const auto ripristina = [this] { MLCB_DB->setCurrentIndex(MLCB_DB->findText(m_attaccato)); };
    std::unique_ptr<core::Database> db = Connessione(nome);
    // The login's own database needs no second check.
    if (nome != m_corrente) {
        const std::optional<QString> password = chiediPassword(nome);
        if (!password) {
            ripristina();
            return;
        }
        core::EsitoCredenziali credenziali;
        // Failures arrive in two ways, an Esito returned by Open or an exception from the database
        // layer, and both lead to the same rollback.
        try {
            if (core::Esito aperto = db->Open(); !aperto) {
                Errore(aperto.messaggio, aperto.dettagli);
                ripristina();
                return;
            }
            // The current user name is checked against the newly opened database, with the
            // password just typed, not against the login's one.
            credenziali = core::VerificaCredenziali(core::UtenteCorrente, *password, db.get());
        } catch (const core::fb::Error &e) {
            Errore(e.messaggio());
            ripristina();
            return;
        }
        // No user and no error text means wrong credentials; no user with a text means the check
        // itself failed.
        if (!credenziali.utente) {
            if (credenziali.errore.isEmpty())
                Informa(MessaggioCredenzialiErrate);
            else
                Errore(credenziali.errore);
            ripristina();
            return;
        }
    }
    // The rows on show came from the previous database, so the list is cleared along with the
    // switch, and the command to go to a record is hidden until the next search.
    m_db = std::move(db);
    m_attaccato = nome;
    m_modello->Svuota();
    m_modello->AssicuraRigaVuota();
    PSB_Vai->hide();
}

void TF_RicercaAltroDatabase::Ricerca()
{
    const QString nome = MLE_Nominativo->text();
    if (nome.isEmpty()) {
        Informa(m_testi.nomeVuoto);
        return;
    }
    m_modello->Svuota();
    // When cerca returns false, the grid gets its blank row back and the method ends without
    // adding a message of its own.
    if (!cerca(*m_db, nome)) {
        m_modello->AssicuraRigaVuota();
        return;
    }
    if (m_modello->rowCount() == 0) {
        // The blank row goes in before the message, so the grid is never without rows and index(0,
        // 0) below is valid even when nothing was found.
        m_modello->AssicuraRigaVuota();
        Informa(m_testi.nessuno);
    }
    services::AdattaAlTesto(ASG_Elenco);
    ASG_Elenco->selectionModel()->setCurrentIndex(m_modello->index(0, 0), QItemSelectionModel::ClearAndSelect
                                                                            | QItemSelectionModel::Rows);
    // Only a record of the login's database can be shown by the main window.
    PSB_Vai->setVisible(m_attaccato == m_corrente);
}

// Returns 0 when no row is current, and also when the cell's value does not convert to a number,
// as toInt does; callers must treat 0 as no record.
int TF_RicercaAltroDatabase::CodiceCorrente(int colonna) const
{
    const QModelIndex i = ASG_Elenco->currentIndex();
    return i.isValid() ? m_modello->Dato(i.row(), colonna, services::RuoloNumero).toInt() : 0;
}

void TF_RicercaAltroDatabase::VaiARecord() { accept(); }

void TF_RicercaAltroDatabase::ChiediVaiARecord()
{
    const QModelIndex i = ASG_Elenco->currentIndex();
    // isHidden reports the explicit hide, so on another database a double click or Return ends
    // here without a question.
    if (PSB_Vai->isHidden() || !i.isValid())
        return;
    const QString testo = m_testi.domandaVai + u'"' + m_modello->Testo(i.row(), 0) + u"\" ?"_qs;
    if (core::Chiedi(testo, {core::mbNo, core::mbSi}))
        VaiARecord();
}

bool TF_RicercaAltroDatabase::eventFilter(QObject *oggetto, QEvent *evento)
{
    // Return true marks the key as handled, so neither the grid nor the dialog acts on it again.
    // Other keys, and events of other widgets, go on to the base class.
    if (oggetto == ASG_Elenco && evento->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent *>(evento)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            ChiediVaiARecord();
            return true;
        }
        if (tasto == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

} // namespace vorkan::main
