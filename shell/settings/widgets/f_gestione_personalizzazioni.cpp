/*
 * Builds the settings window, fills it from the single settings row and writes it back. The
 * helpers that create controls also store, for each bound column, a pair of functions: one copies
 * the record into the control, the other copies the control into the record. Carica runs the first
 * of each pair and then adjusts what depends on other controls; I_ConfermaClick runs the second
 * inside SalvaPersonalizzazioni, which also takes the e-mail values. The tabs must therefore be
 * built before anything is loaded. ApriPersonalizzazioni checks the user's rights, loads the
 * window and shows it only if loading succeeded.
 */
#include "shell/settings/widgets/f_gestione_personalizzazioni.h"

#include "core/base/notificatore.h"
#include "core/codes/tipitabella.h"
#include "core/codes/widgets/caricacomponente.h"
#include "core/files/impostazioni.h"
#include "core/identity/ricerche.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/icone.h"
#include "core/ui/tastirapidi.h"
#include "records/settings/personalizzazioni.h"
#include "shell/settings/registro.h"
#include "shell/settings/salvataggiopersonalizzazioni.h"
#include "core/files/pdf.h"
#include "shell/start/statoapplicazione.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace vorkan::shell {

TF_Gestione_Personalizzazioni::TF_Gestione_Personalizzazioni(QWidget *parent)
    : DialogoBase(parent)
    , PC_Schede(new QTabWidget(this))
    , PC_Email(nullptr)
    , I_Conferma(new QPushButton(core::IconaConferma(), u"&Conferma"_qs, this))
    , I_Annulla(new QPushButton(core::IconaAnnulla(), u"&Annulla"_qs, this))
    , PSB_TestImap(nullptr)
    , PSB_TestSmtp(nullptr)
    , PSB_EsportaEmail(nullptr)
    , PSB_ImportaEmail(nullptr)
    , PSB_CaricaDatiPortale(nullptr)
{
    setObjectName(u"F_Gestione_Personalizzazioni"_qs);
    setWindowTitle(u"Personalizzazioni"_qs);
    setModal(true);
    PC_Schede->setObjectName(u"PC_Schede"_qs);
    I_Conferma->setObjectName(u"I_Conferma"_qs);
    I_Annulla->setObjectName(u"I_Annulla"_qs);

    PC_Schede->addTab(schedaGenerale1(), u"Generale - 1"_qs);
    // The obsolete path fields (logo, templates, documents) have no column: no tab.
    PC_Schede->addTab(schedaGenerale2(), u"Generale - 2"_qs);
    PC_Schede->addTab(schedaGenerale3(), u"Generale - 3"_qs);
    PC_Schede->addTab(schedaStampe(), u"Stampe"_qs);
    PC_Schede->addTab(schedaPdf(), u"PDF"_qs);
    PC_Schede->addTab(schedaMultiAzienda(), u"Multi Azienda"_qs);
    PC_Schede->addTab(schedaSpirometri(), u"Spirometri"_qs);
    PC_Schede->addTab(schedaAudiometri(), u"Audiometri"_qs);
    PC_Schede->addTab(schedaEcg(), u"ECG"_qs);
    PC_Schede->addTab(schedaScanner(), u"Scanner"_qs);
    PC_Schede->addTab(schedaFirma(), u"Firma Digitale Grafometrica"_qs);
    PC_Schede->addTab(schedaDrugTest(), u"Drug Test"_qs);
    PC_Schede->addTab(schedaTesseraSanitaria(), u"Tessera Sanitaria"_qs);
    PC_Schede->addTab(schedaPortale(), u"Portale"_qs);
    PC_Schede->addTab(schedaEmail(), u"Email"_qs);
    PC_Schede->addTab(schedaFatturazione(), u"Fatturazione Elettronica"_qs);
    PC_Schede->addTab(schedaLaboratorio(), u"Laboratorio Analisi"_qs);
    PC_Schede->addTab(schedaPreventivi(), u"Preventivi"_qs);
    // Hidden, but its fields are loaded and saved, so that their values survive.
    PC_Schede->addTab(schedaDismessi(), u"Dismessi"_qs);
    // Hides the tab just added, found as the last one; a tab added after it would be hidden in its
    // place.
    PC_Schede->setTabVisible(PC_Schede->count() - 1, false);
    PC_Schede->setCurrentIndex(0);

    auto *pulsanti = new QDialogButtonBox(this);
    pulsanti->setObjectName(u"BB_Pulsanti"_qs);
    pulsanti->setCenterButtons(true);
    // ActionRole keeps the button box from accepting or rejecting by itself: the window closes on
    // confirmation only when I_ConfermaClick reaches accept().
    pulsanti->addButton(I_Conferma, QDialogButtonBox::ActionRole);
    pulsanti->addButton(I_Annulla, QDialogButtonBox::ActionRole);
    connect(I_Conferma, &QPushButton::clicked, this, [this] { I_ConfermaClick(); });
    connect(I_Annulla, &QPushButton::clicked, this, [this] { I_AnnullaClick(); });
    auto *colonna = new QVBoxLayout(this);
    colonna->addWidget(PC_Schede, 1);
    colonna->addWidget(pulsanti);
    // Comes after the tabs, because registra fills m_tasti while their controls are created.
    InstradaTasti(m_tasti);
}

TF_Gestione_Personalizzazioni::~TF_Gestione_Personalizzazioni() = default;

// Makes a control reachable by column name and adds it to the list for the keyboard shortcuts. It
// does not bind the control to the record; lega does that.
void TF_Gestione_Personalizzazioni::registra(const QString &colonna, QWidget *controllo)
{
    m_controlli.insert(colonna, controllo);
    m_tasti << controllo;
}

// Bindings run in the order they were added, both on loading and on saving, so if two of them
// write the same column the later one wins.
void TF_Gestione_Personalizzazioni::lega(const QString &colonna, std::function<void(const P &)> carica,
                                         std::function<void(P &)> salva)
{
    m_legami.push_back({colonna, std::move(carica), std::move(salva)});
}

// Gives nullptr for a column that was not registered, so callers that use the result directly rely
// on the tab having created it.
QWidget *TF_Gestione_Personalizzazioni::Controllo(const QString &colonna) const { return m_controlli.value(colonna); }

// Lists the bound columns only: a control created without a reader is registered but does not
// appear here.
QStringList TF_Gestione_Personalizzazioni::ColonneMappate() const
{
    QStringList colonne;
    for (const Legame &l : m_legami)
        colonne << l.colonna;
    return colonne;
}

QCheckBox *TF_Gestione_Personalizzazioni::casella(const QString &colonna, const QString &testo, Flag leggi,
                                                  ImpostaFlag scrivi, Flag condizione)
{
    auto *c = new QCheckBox(testo, this);
    c->setObjectName(u"CB_"_qs + colonna);
    registra(colonna, c);
    // Without a reader the box is neither loaded nor saved by the bindings. With a condition, it
    // loads checked only if both the condition and the value are true; when the condition is false
    // it loads unchecked, and confirming then writes false.
    if (leggi)
        lega(
            colonna, [c, leggi, condizione](const P &p) { c->setChecked((!condizione || (p.*condizione)()) && (p.*leggi)()); },
            [c, scrivi](P &p) { (p.*scrivi)(c->isChecked()); });
    return c;
}

QLineEdit *TF_Gestione_Personalizzazioni::campo(const QString &colonna, int lunghezza, Testo leggi, ImpostaTesto scrivi,
                                                bool rifila, Flag condizione)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(u"E_"_qs + colonna);
    // Zero or a negative length leaves the default limit of QLineEdit in place.
    if (lunghezza > 0)
        e->setMaxLength(lunghezza);
    registra(colonna, e);
    // A false condition loads an empty field, which is also what a later confirmation writes.
    // Trimming happens only on saving: with rifila, " Rossi " is stored as "Rossi" while the field
    // keeps what was typed.
    if (leggi)
        lega(
            colonna,
            [e, leggi, condizione](const P &p) { e->setText(!condizione || (p.*condizione)() ? (p.*leggi)() : QString()); },
            [e, scrivi, rifila](P &p) { (p.*scrivi)(rifila ? e->text().trimmed() : e->text()); });
    return e;
}

// Shows a whole number as text and converts it back to the column's own type. When the condition
// is false the field is blank, and a blank field is saved as 0.
template<class I>
QLineEdit *TF_Gestione_Personalizzazioni::campoIntero(const QString &colonna, int lunghezza, I (P::*leggi)() const,
                                                      void (P::*scrivi)(const I &), Flag condizione)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(u"E_"_qs + colonna);
    e->setMaxLength(lunghezza);
    registra(colonna, e);
    lega(
        colonna,
        [e, leggi, condizione](const P &p) {
            e->setText(!condizione || (p.*condizione)() ? QString::number((p.*leggi)()) : QString());
        },
        [e, scrivi](P &p) {
            // Numbers typed as text are 0 when they are not whole numbers.
            bool ok = false;
            const qint64 v = e->text().trimmed().toLongLong(&ok);
            // The range is checked on 64 bits before narrowing, so a value too large is not
            // wrapped: for qint16, "40000" gives 0 and not -25536, while "32767" is kept.
            const bool entra = ok && v >= std::numeric_limits<I>::min() && v <= std::numeric_limits<I>::max();
            (p.*scrivi)(entra ? I(v) : I(0));
        });
    return e;
}

// The integer kinds of the record's columns, for the tabs in the other files.
template QLineEdit *TF_Gestione_Personalizzazioni::campoIntero<int>(const QString &, int, int (P::*)() const,
                                                                    void (P::*)(const int &), Flag);
template QLineEdit *TF_Gestione_Personalizzazioni::campoIntero<qint16>(const QString &, int, qint16 (P::*)() const,
                                                                       void (P::*)(const qint16 &), Flag);

QPlainTextEdit *TF_Gestione_Personalizzazioni::memo(const QString &colonna, Testo leggi, ImpostaTesto scrivi)
{
    auto *m = new QPlainTextEdit(this);
    m->setObjectName(u"M_"_qs + colonna);
    m->setTabChangesFocus(true);
    registra(colonna, m);
    // The lines are joined as the stored text joined them (CR LF from the original system).
    auto crlf = std::make_shared<bool>(false);
    // Both functions share the flag through the shared pointer, since each is stored as its own
    // copy. "A\r\nB" is shown as "A\nB" and saved as "A\r\nB" again; a text loaded with plain LF
    // stays that way. One CR LF anywhere is enough to have all the lines joined with it on saving.
    lega(
        colonna,
        [m, leggi, crlf](const P &p) {
            const QString t = (p.*leggi)();
            *crlf = t.contains(u"\r\n"_qs);
            m->setPlainText(QString(t).replace(u"\r\n"_qs, u"\n"_qs));
        },
        [m, scrivi, crlf](P &p) {
            const QString t = m->toPlainText();
            (p.*scrivi)(*crlf ? QString(t).replace(u'\n', u"\r\n"_qs) : t);
        });
    return m;
}

// Puts label, control and optional button in columns 0, 1 and 2 of the row. When a group list is
// given, all of them join it, so the label and the button are greyed out together with the
// control.
void TF_Gestione_Personalizzazioni::riga(QGridLayout *griglia, int r, const QString &etichetta, QWidget *controllo,
                                         QWidget *pulsante, QList<QWidget *> *gruppo)
{
    auto *l = new QLabel(etichetta, this);
    l->setBuddy(controllo);
    griglia->addWidget(l, r, 0);
    griglia->addWidget(controllo, r, 1);
    if (pulsante)
        griglia->addWidget(pulsante, r, 2);
    if (gruppo) {
        *gruppo << l << controllo;
        if (pulsante)
            *gruppo << pulsante;
    }
}

QToolButton *TF_Gestione_Personalizzazioni::scelta(const QString &nome, const std::function<void()> &azione)
{
    auto *b = new QToolButton(this);
    b->setObjectName(nome);
    b->setText(u"..."_qs);
    // The button takes no focus, so clicking it leaves the focus in the field being edited and the
    // Tab key skips it.
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QToolButton::clicked, this, [azione] { azione(); });
    return b;
}

void TF_Gestione_Personalizzazioni::gruppo(QCheckBox *interruttore, QList<QWidget *> controlli, bool alCaricamento)
{
    m_gruppi.push_back({interruttore, std::move(controlli), alCaricamento});
    // The connection captures a copy, because later additions to m_gruppi may move its elements.
    // It listens to clicked, which setChecked does not emit, so loading a value does not apply the
    // group; Carica does that for the groups that ask for it.
    const Gruppo g = m_gruppi.back();
    connect(interruttore, &QCheckBox::clicked, this, [this, g] { applicaGruppo(g); });
}

void TF_Gestione_Personalizzazioni::applicaGruppo(const Gruppo &g)
{
    for (QWidget *w : g.controlli)
        w->setEnabled(g.interruttore->isChecked());
}

// Fills the lists first, then the bound controls, then the states that depend on loaded values.
// Each way out clears m_caricamento. It returns false, after showing a message, when the settings
// row or the results cannot be read; the window must not be shown then.
bool TF_Gestione_Personalizzazioni::Carica()
{
    m_caricamento = true;
    PC_Schede->setCurrentIndex(0);
    PC_Schede->setTabVisible(PC_Schede->indexOf(findChild<QWidget *>(u"TS_MultiAzienda"_qs)),
                             core::InstallazioneMultiAzienda());
    m_scanner->clear();
    if (ElencoScanner *scanner = GetElencoScanner())
        m_scanner->addItems(scanner->Elenca());
    // Adding items to an empty combo box selects the first one, so the selection is cleared to
    // avoid showing a scanner nobody chose.
    m_scanner->setCurrentIndex(-1);

    records::TRL_Personalizzazioni lista;
    const bool una = lista.Carica();
    // Carica can also return false without an error, when there is no row or more than one. The
    // window then opens anyway with the values the controls were created with.
    if (!una && !lista.GetUltimoErrore().isEmpty()) {
        m_caricamento = false;
        core::MostraMessaggio(u"Errore durante la lettura dei dati."_qs, {core::mbOk}, core::TipoMessaggio::Errore,
                              lista.GetUltimoErrore());
        return false;
    }
    // The lists are filled either way; without exactly one row nothing is chosen.
    m_office->clear();
    // The type is kept as item data, so a choice can be found by its code whatever its text or
    // position.
    for (const auto &[testo, tipo] : {std::pair{u""_qs, 0}, {u"Microsoft Office"_qs, 1}, {u"Open Office"_qs, 2}})
        m_office->addItem(testo, tipo);
    m_office->setCurrentIndex(-1);
    for (QComboBox *combo : {m_risultato, m_risultatoAudioSpiro}) {
        core::TRL_Risultati risultati;
        if (core::Esito e = core::CaricaComponente(risultati, combo); !e) {
            m_caricamento = false;
            core::MostraMessaggio(e.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, e.dettagli);
            return false;
        }
        combo->setCurrentIndex(-1);
    }
    if (una) {
        const P &p = *lista.GetCorrente();
        for (const Legame &l : m_legami)
            l.carica(p);
        for (auto [combo, codice] : {std::pair{m_risultato, p.GetRIS_DEFAULT()},
                                     {m_risultatoAudioSpiro, p.GetRIS_DEFAULT_AUSP()}}) {
            // For this column -2 means that nothing is selected, so it is not looked up. The other
            // combo box has no such exception.
            if (combo == m_risultatoAudioSpiro && codice == -2)
                continue;
            core::TRL_Risultati risultati;
            // A code that cannot be selected is reported but does not stop the loading, unlike a
            // failure to fill the list above.
            if (core::Esito e = core::SelezionaCodice(combo, risultati, codice); !e)
                core::MostraMessaggio(e.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, e.dettagli);
        }
    } else if (lista.RigheTrovate() > 1) {
        qCWarning(registroPersonalizzazioni) << "settings window on design values:" << lista.RigheTrovate() << "rows";
    }
    // The date-of-print box follows the date-in-name box.
    auto *conData = Controllo<QCheckBox>(u"NOM_FIL_DAT"_qs);
    auto *stampa = Controllo<QCheckBox>(u"NOM_FIL_STA"_qs);
    stampa->setEnabled(conData->isChecked());
    // Overrides what the binding has just loaded: a stored date-of-print flag without the
    // date-in-name flag is shown unchecked, and is saved so on confirmation.
    if (!conData->isChecked())
        stampa->setChecked(false);
    // The multi-company folder name, once saved, is not changed here.
    auto *multi = Controllo<QLineEdit>(u"CAR_MUL_AZI"_qs);
    multi->setEnabled(multi->text().isEmpty());
    auto *scadenze = Controllo<QCheckBox>(u"APER_SCADENZE"_qs);
    m_scadenze->setEnabled(scadenze->isChecked());
    // Runs after the bindings, because it reads the switches they set. The other groups keep their
    // state until the user clicks their switch.
    for (const Gruppo &g : m_gruppi)
        if (g.alCaricamento)
            applicaGruppo(g);
    caricaEmail();
    caricaPasswordPdf();
    m_caricamento = false;
    return true;
}

// Checks the password, saves settings and e-mail, refreshes the global state, stores the PDF
// password and closes, in this order. Each failure shows its message and leaves the window open.
void TF_Gestione_Personalizzazioni::I_ConfermaClick()
{
    // A typed PDF password is stored with the settings; an empty field keeps the stored one.
    const QString passwordPdf = E_PasswordProprietarioPdf->text();
    // Refuses a password made only of spaces before anything is written. Trimming serves this test
    // alone: the password is later passed on exactly as typed.
    if (!passwordPdf.isEmpty() && passwordPdf.trimmed().isEmpty()) {
        core::MostraMessaggio(u"La password di protezione dei PDF non può essere vuota."_qs, {core::mbOk},
                              core::TipoMessaggio::Errore);
        return;
    }
    const ImpostazioniEmail email = ValoriEmail();
    // The bindings write into the record that SalvaPersonalizzazioni hands over, so the window
    // keeps no record of its own between loading and saving.
    const core::Esito e = SalvaPersonalizzazioni(
        [this](P &p) {
            for (const Legame &l : m_legami)
                l.salva(p);
        },
        email);
    if (!e) {
        // The window stays open with the typed values.
        core::MostraMessaggio(e.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, e.dettagli);
        return;
    }
    aggiornaStatoGlobale();
    if (!passwordPdf.isEmpty()) {
        // By now the settings are already stored; a failure here leaves the window open, and
        // confirming again repeats the save as well.
        if (const core::Esito p = core::ImpostaPasswordProprietarioPdf(passwordPdf); !p) {
            core::MostraMessaggio(p.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, p.dettagli);
            return;
        }
    }
    accept();
}

void TF_Gestione_Personalizzazioni::aggiornaStatoGlobale()
{
    // The saved row is the loaded one now; the windows that show settings hear it through
    // core::PersonalizzazioniStudio's change signal.
    VersioneOffice = 0;
}

// The shortcuts call the same handlers as the two buttons, so the checks made on confirmation
// apply to the keyboard too.
void TF_Gestione_Personalizzazioni::CtrlPressUp(QObject *sender, QKeyEvent *evento)
{
    core::ComandiRapidi comandi;
    comandi.conferma = [this](QObject *) { I_ConfermaClick(); };
    comandi.annulla = [this](QObject *) { I_AnnullaClick(); };
    core::GestisciTastoRapido(sender, evento->key(), evento->modifiers(), comandi);
}

void ApriPersonalizzazioni(QWidget *parent)
{
    if (!core::VerificaDirittiAmministrativi())
        return;
    TF_Gestione_Personalizzazioni finestra(parent);
    if (!finestra.Carica())
        return;
    // The result of exec is not needed: when it returns, a confirmed window has already saved
    // everything.
    finestra.exec();
}

} // namespace vorkan::shell
