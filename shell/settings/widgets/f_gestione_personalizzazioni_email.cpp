// The portal and e-mail tabs of the settings window: the portal account with its
// information file, the SETTING_EMAIL row, the IMAP and SMTP tests, the settings file.
#include "shell/settings/widgets/f_gestione_personalizzazioni.h"
#include "shell/settings/widgets/impaginazioneschede.h"

#include "core/base/costanti.h"
#include "core/base/notificatore.h"
#include "core/documents/catalogoprototipi.h"
#include "core/files/cartelle.h"
#include "core/files/widgets/sceltafile.h"
#include "core/ui/aiutiinput.h"
#include "records/settings/personalizzazioni.h"
#include "shell/settings/impostazioniemailxml.h"
#include "shell/settings/provaimap.h"
#include "shell/settings/registro.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTemporaryDir>

namespace vorkan::shell {

namespace {

// Builds the portal and e-mail pages and carries their values between the controls, the mail
// service and the import and export files. Portal fields are bound to the settings record with
// accessors, like the other tabs. E-mail controls are just registered under their column name:
// impostaAccount fills them from an ImpostazioniEmail and ValoriEmail reads one back, both looking
// them up by the names schedaEmail used, so that page must be built first. The IMAP test and the
// export work on the values on screen, the SMTP test on the stored ones.
QStringList Voci(const auto &elenco)
{
    QStringList voci;
    for (const char16_t *v : elenco)
        voci << QString::fromUtf16(v);
    return voci;
}

// A port typed with anything but digits is 0.
int Porta(const QLineEdit *campo)
{
    // Empty text and numbers too large for an int fail the conversion as well and give 0: "993" is
    // 993, "99a" and "" are 0.
    bool ok = false;
    const int v = campo->text().toInt(&ok);
    return ok ? v : 0;
}

} // namespace

// Takes no accessors, unlike campo: these columns belong to the e-mail settings and not to the
// record P, so the field is found again by its column name.
QLineEdit *TF_Gestione_Personalizzazioni::campoEmail(const QString &colonna, int lunghezza)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(u"E_"_qs + colonna);
    // A length of 0 means no limit of our own. Passing it on to setMaxLength would make a field
    // that accepts no text at all.
    if (lunghezza > 0)
        e->setMaxLength(lunghezza);
    registra(colonna, e);
    return e;
}

QCheckBox *TF_Gestione_Personalizzazioni::casellaEmail(const QString &colonna, const QString &testo)
{
    auto *c = new QCheckBox(testo, this);
    c->setObjectName(u"CB_"_qs + colonna);
    registra(colonna, c);
    return c;
}

// The position in the list is the value that is stored, so the order of voci matters: reordering
// or inserting entries changes the meaning of saved settings.
QComboBox *TF_Gestione_Personalizzazioni::listaEmail(const QString &colonna, const QStringList &voci)
{
    auto *c = new QComboBox(this);
    c->setObjectName(u"CMB_"_qs + colonna);
    c->addItems(voci);
    // Has to follow addItems, because Qt selects the first entry when an empty list is filled.
    // Without it, a setting that was not loaded would look like a choice of entry 0.
    c->setCurrentIndex(-1);
    registra(colonna, c);
    return c;
}

// The fields come from one table, one entry per grid row, so a new portal column needs an entry
// there and, if the information file supplies it, one in CaricaDatiPortaleClick.
QWidget *TF_Gestione_Personalizzazioni::schedaPortale()
{
    auto *s = new QWidget(this);
    s->setObjectName(u"TS_Portale"_qs);
    auto *v = new QVBoxLayout(s);
    auto *g = new QGridLayout;
    v->addLayout(g);
    // One row of the page: the member function pointers are handed to campo, which binds the
    // column, and password decides whether the typed text is masked.
    struct Voce {
        const char *colonna;
        QString etichetta;
        Testo leggi;
        ImpostaTesto scrivi;
        bool password;
    };
    // Getter and setter of an entry come from the same pair, both with InChiaro or both without,
    // so that a value is written back through the counterpart of what read it.
    const Voce voci[] = {
        {"POR_URL", u"Url"_qs, &P::GetPOR_URLInChiaro, &P::SetPOR_URLInChiaro, false},
        {"POR_PAT", u"Percorso servizio"_qs, &P::GetPOR_PATInChiaro, &P::SetPOR_PATInChiaro, false},
        {"POR_USR", u"Nome utente"_qs, &P::GetPOR_USR, &P::SetPOR_USR, false},
        {"POR_PSW", u"Password utente"_qs, &P::GetPOR_PSW, &P::SetPOR_PSW, true},
        {"POR_IDU", u"Id utente"_qs, &P::GetPOR_IDUInChiaro, &P::SetPOR_IDUInChiaro, false},
        {"POR_CAR", u"Cartella utente"_qs, &P::GetPOR_CARInChiaro, &P::SetPOR_CARInChiaro, false},
        {"POR_SFT", u"FTP - Server"_qs, &P::GetPOR_SFTInChiaro, &P::SetPOR_SFTInChiaro, false},
        {"POR_UFT", u"FTP - Utente"_qs, &P::GetPOR_UFTInChiaro, &P::SetPOR_UFTInChiaro, false},
        {"POR_PFT", u"FTP - Password"_qs, &P::GetPOR_PFT, &P::SetPOR_PFT, true},
        {"POR_CFT", u"FTP - Percorso"_qs, &P::GetPOR_CFTInChiaro, &P::SetPOR_CFTInChiaro, false},
    };
    int r = 0;
    for (const Voce &voce : voci) {
        const QString colonna = QString::fromLatin1(voce.colonna);
        // The user id gets a length of 7 and, below, a filter for whole numbers; the other portal
        // fields get 100.
        QLineEdit *e = campo(colonna, colonna == u"POR_IDU"_qs ? 7 : 100, voce.leggi, voce.scrivi);
        if (voce.password)
            e->setEchoMode(QLineEdit::Password);
        if (colonna == u"POR_IDU"_qs)
            core::ApplicaFiltroTasti(e, core::FiltroTasti::NumeroIntero);
        riga(g, r++, voce.etichetta, e);
    }
    PSB_CaricaDatiPortale = new QPushButton(u"Carica dati"_qs, s);
    PSB_CaricaDatiPortale->setObjectName(u"PSB_CaricaDatiPortale"_qs);
    connect(PSB_CaricaDatiPortale, &QPushButton::clicked, this, [this] { CaricaDatiPortaleClick(); });
    // The button is usable just when a reader for the information file exists as the page is
    // built. The click handler asks for the reader again before using it.
    PSB_CaricaDatiPortale->setEnabled(GetLetturaInfoPortale() != nullptr);
    // After the ten fields in rows 0 to 9, r is 10; column 1 is the second column of the grid.
    g->addWidget(PSB_CaricaDatiPortale, r, 1, Qt::AlignLeft);
    v->addStretch(1);
    return s;
}

// Fills the portal fields from an information file chosen by the user. It changes the controls and
// leaves the record alone, so the values still have to be confirmed with the window.
void TF_Gestione_Personalizzazioni::CaricaDatiPortaleClick()
{
    const QString inizio = core::GetCartellaDesktop();
    const QString file = core::ScegliFile(this, {}, inizio, u"XML File|*.xml"_qs);
    if (file.isEmpty())
        return;
    InfoPortale info;
    LetturaInfoPortale *lettura = GetLetturaInfoPortale();
    if (!lettura)
        return;
    // info is a local filled by the reader, so a failed read shows its error and leaves the fields
    // on screen as they were.
    if (core::Esito e = lettura->Leggi(file, info); !e) {
        core::MostraMessaggio(e.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, e.dettagli);
        return;
    }
    // The names must match the table in schedaPortale, because the lookup below uses the returned
    // field directly. The ten fields are overwritten together, so a value left empty in info also
    // clears its field.
    const std::pair<const char16_t *, QString> valori[] = {
        {u"POR_URL", info.url},         {u"POR_PAT", info.percorso},       {u"POR_USR", info.utente},
        {u"POR_PSW", info.password},    {u"POR_IDU", info.idUtente},       {u"POR_CAR", info.cartellaUtente},
        {u"POR_SFT", info.ftpServer},   {u"POR_UFT", info.ftpUtente},      {u"POR_PFT", info.ftpPassword},
        {u"POR_CFT", info.ftpPercorso},
    };
    for (const auto &[colonna, valore] : valori)
        Controllo<QLineEdit>(QString::fromUtf16(colonna))->setText(valore);
}

// Builds two inner pages, one for the accounts and one for the messages. Each column name used
// here is repeated in impostaAccount and ValoriEmail; a column added or renamed has to change in
// the three places.
QWidget *TF_Gestione_Personalizzazioni::schedaEmail()
{
    auto *s = new QWidget(this);
    s->setObjectName(u"TS_Email"_qs);
    auto *v = new QVBoxLayout(s);
    PC_Email = new QTabWidget(s);
    PC_Email->setObjectName(u"PC_Email"_qs);
    v->addWidget(PC_Email);

    auto *account = new QWidget(PC_Email);
    account->setObjectName(u"TS_ImpostazioniAccount"_qs);
    auto *va = new QVBoxLayout(account);
    auto *mittente = new QGridLayout;
    va->addLayout(mittente);
    riga(mittente, 0, u"Nome mittente"_qs, campoEmail(u"NOM_MIT"_qs, 0));
    riga(mittente, 1, u"Email mittente"_qs, campoEmail(u"EMA_MIT"_qs, 0));
    riga(mittente, 2, u"Email CC"_qs, campoEmail(u"EMA_CC"_qs, 0));
    const QString elho = u"La connessione saluta sempre il server con EHLO e ripiega da sola su HELO; "
                         "l'impostazione viene comunque conservata."_qs;
    auto *h = new QHBoxLayout;
    va->addLayout(h);
    // Builds one account box and is called for SMTP and then for IMAP. Most names are a common
    // stem plus a suffix, such as UTENTE and UTENTE_IMAP, while server and port differ in the stem
    // itself: SV_SMTP and SV_IMAP, PO_SMTP and PO_IMAP. It captures by reference, which holds
    // because it runs just inside this method.
    auto conto = [&](const QString &titolo, const QString &suffisso, bool smtp) {
        auto *box = new QGroupBox(titolo, account);
        auto *g = new QGridLayout(box);
        int r = 0;
        const QString server = smtp ? u"SV_SMTP"_qs : u"SV_IMAP"_qs;
        const QString porta = smtp ? u"PO_SMTP"_qs : u"PO_IMAP"_qs;
        QLineEdit *utente = campoEmail(u"UTENTE"_qs + suffisso, 0);
        QLineEdit *password = campoEmail(u"PASSWOR"_qs + suffisso, 0);
        password->setEchoMode(QLineEdit::Password);
        if (smtp) {
            riga(g, r++, u"Utente"_qs, utente);
            riga(g, r++, u"Password"_qs, password);
            riga(g, r++, u"Tipo autenticazione"_qs,
                 listaEmail(u"TIP_AUT"_qs + suffisso, Voci(core::TipiAutenticazioneEmail)));
            riga(g, r++, u"Server posta in uscita"_qs, campoEmail(server, 0));
            riga(g, r++, u"Porta"_qs, campoEmail(porta, 5));
        } else {
            riga(g, r++, u"Server posta"_qs, campoEmail(server, 0));
            riga(g, r++, u"Porta"_qs, campoEmail(porta, 5));
            riga(g, r++, u"Utente"_qs, utente);
            riga(g, r++, u"Password"_qs, password);
            riga(g, r++, u"Tipo autenticazione"_qs,
                 listaEmail(u"TIP_AUT"_qs + suffisso, Voci(core::TipiAutenticazioneEmail)));
        }
        g->addWidget(casellaEmail(u"USA_SSL"_qs + suffisso, u"Usa SSL"_qs), r++, 0, 1, 2);
        riga(g, r++, u"Versione SSL"_qs, listaEmail(u"VER_SSL"_qs + suffisso, Voci(core::VersioniSsl)));
        QCheckBox *usaElho = casellaEmail(u"USA_ELH"_qs + suffisso, u"Usa Elho"_qs);
        usaElho->setToolTip(elho);
        g->addWidget(usaElho, r++, 0, 1, 2);
        g->addWidget(casellaEmail(u"LOG_IND"_qs + suffisso, u"Log Indy"_qs), r++, 0, 1, 2);
        if (!smtp)
            riga(g, r++, u"MailBox inviate"_qs, campoEmail(u"MAILBOX_SENT"_qs, 0));
        // Gives the spare height to the first unused row, so that both boxes keep their rows at
        // the top. SMTP fills rows 0 to 8 and stretches row 9; IMAP has one more, for the sent
        // mailbox, and stretches row 10.
        g->setRowStretch(r, 1);
        h->addWidget(box);
    };
    conto(u"SMTP"_qs, QString(), true);
    conto(u"IMAP"_qs, u"_IMAP"_qs, false);
    auto *pulsanti = new QHBoxLayout;
    va->addLayout(pulsanti);
    // Holds the addresses of the public button members, so the loop can create the buttons and
    // assign them. The connect calls come after the loop because the members have no button before
    // it.
    const std::pair<QPushButton **, QString> comandi[] = {
        {&PSB_TestImap, u"Test IMAP"_qs},
        {&PSB_TestSmtp, u"Test SMTP"_qs},
        {&PSB_EsportaEmail, u"Esporta impostazioni Email"_qs},
        {&PSB_ImportaEmail, u"Importa impostazioni Email"_qs},
    };
    // Runs parallel to comandi: both arrays and the loop limit of 4 must change together.
    const QString nomi[] = {u"PSB_TestImap"_qs, u"PSB_TestSmtp"_qs, u"PSB_EsportaEmail"_qs, u"PSB_ImportaEmail"_qs};
    for (int i = 0; i < 4; ++i) {
        auto *b = new QPushButton(comandi[i].second, account);
        b->setObjectName(nomi[i]);
        *comandi[i].first = b;
        pulsanti->addWidget(b);
    }
    connect(PSB_TestImap, &QPushButton::clicked, this, [this] { TestImapClick(); });
    connect(PSB_TestSmtp, &QPushButton::clicked, this, [this] { TestSmtpClick(); });
    // The SMTP test sends through the mail service and is disabled without one. The IMAP test
    // calls ProvaImap directly and needs no such check.
    PSB_TestSmtp->setEnabled(GetServiziEmail() != nullptr);
    connect(PSB_EsportaEmail, &QPushButton::clicked, this, [this] { EsportaEmailClick(); });
    connect(PSB_ImportaEmail, &QPushButton::clicked, this, [this] { ImportaEmailClick(); });
    va->addStretch(1);
    PC_Email->addTab(account, u"Impostazioni Account"_qs);

    auto *messaggi = new QWidget(PC_Email);
    messaggi->setObjectName(u"TS_ImpostazioniEmail"_qs);
    auto *vm = new QVBoxLayout(messaggi);
    auto *tipo = new QGroupBox(u"Tipo email per dipendente"_qs, messaggi);
    tipo->setObjectName(u"GB_TYPE_EMAIL_DIP"_qs);
    auto *ht = new QHBoxLayout(tipo);
    m_tipoEmail = new QButtonGroup(this);
    for (const auto &[testo, codice] : {std::pair{u"EML"_qs, 1}, {u"HTML"_qs, 2}}) {
        auto *b = new QRadioButton(testo, tipo);
        b->setObjectName(u"RB_TYPE_EMAIL_DIP_"_qs + testo);
        // The button id is the value of the setting, 1 for EML and 2 for HTML. It is given
        // explicitly because loading and saving compare and return ids.
        m_tipoEmail->addButton(b, codice);
        ht->addWidget(b);
        m_tasti << b;
    }
    m_controlli.insert(u"TYPE_EMAIL_DIP"_qs, tipo);
    vm->addWidget(tipo);
    auto *g = new QGridLayout;
    vm->addLayout(g);
    riga(g, 0, u"Oggetto email dipendente"_qs, campoEmail(u"SUBJECT_DIP"_qs, 0));
    riga(g, 1, u"Oggetto email azienda"_qs, campoEmail(u"SUBJECT_AZI"_qs, 0));
    vm->addWidget(casellaEmail(u"MOD_EML_DIP"_qs, u"Anteprima/Modifica email dipendente"_qs));
    vm->addWidget(casellaEmail(u"MOD_EML_AZI"_qs, u"Anteprima/Modifica email azienda"_qs));
    vm->addStretch(1);
    PC_Email->addTab(messaggi, u"Impostazioni Email"_qs);
    return s;
}

// Reads the stored e-mail settings into the controls. A missing service or a failed read does not
// stop the window: the controls stay as schedaEmail built them, and the user sees no message.
void TF_Gestione_Personalizzazioni::caricaEmail()
{
    ServiziEmail *servizi = GetServiziEmail();
    if (!servizi)
        return; // the controls stay empty
    QString errore;
    // A missing value with an empty errore is accepted silently; an error text is logged.
    const std::optional<ImpostazioniEmail> valori = servizi->Carica(nullptr, errore);
    if (!valori) {
        // The controls stay empty.
        if (!errore.isEmpty())
            qCWarning(registroPersonalizzazioni) << "e-mail settings not read:" << errore;
        return;
    }
    impostaAccount(*valori);
}

// Shows a complete set of settings, for the initial load as well as for an import. It overwrites
// what was typed in the e-mail controls.
void TF_Gestione_Personalizzazioni::impostaAccount(const ImpostazioniEmail &valori)
{
    auto testo = [this](const QString &colonna, const QString &v) { Controllo<QLineEdit>(colonna)->setText(v); };
    auto flag = [this](const QString &colonna, bool v) { Controllo<QCheckBox>(colonna)->setChecked(v); };
    auto lista = [this](const QString &colonna, int v) {
        QComboBox *c = Controllo<QComboBox>(colonna);
        // A position outside the list selects nothing. With three entries, 2 is accepted while 3
        // and -5 become -1, and -1 is what ValoriEmail then returns.
        c->setCurrentIndex(v >= 0 && v < c->count() ? v : -1);
    };
    testo(u"NOM_MIT"_qs, valori.nomeMittente);
    testo(u"EMA_MIT"_qs, valori.emailMittente);
    testo(u"EMA_CC"_qs, valori.emailCC);
    // An empty suffix marks the SMTP account, so one loop body can serve both and still choose the
    // differently named server and port columns.
    for (const auto &[suffisso, a] : {std::pair{QString(), valori.smtp}, {u"_IMAP"_qs, valori.imap}}) {
        const bool smtp = suffisso.isEmpty();
        testo(u"UTENTE"_qs + suffisso, a.utente);
        testo(u"PASSWOR"_qs + suffisso, a.password);
        lista(u"TIP_AUT"_qs + suffisso, a.tipoAutenticazione);
        testo(smtp ? u"SV_SMTP"_qs : u"SV_IMAP"_qs, a.server);
        testo(smtp ? u"PO_SMTP"_qs : u"PO_IMAP"_qs, QString::number(a.porta));
        flag(u"USA_SSL"_qs + suffisso, a.usaSsl);
        lista(u"VER_SSL"_qs + suffisso, a.versioneSsl);
        flag(u"USA_ELH"_qs + suffisso, a.usaElho);
        flag(u"LOG_IND"_qs + suffisso, a.log);
    }
    testo(u"MAILBOX_SENT"_qs, valori.mailboxInviate);
    // An exclusive group does not let its checked button be unchecked. Without lifting this, a
    // type such as 0, which matches no button, would leave the previous choice on screen.
    m_tipoEmail->setExclusive(false);
    for (QAbstractButton *b : m_tipoEmail->buttons())
        b->setChecked(m_tipoEmail->id(b) == valori.tipoEmailDipendente);
    m_tipoEmail->setExclusive(true);
    testo(u"SUBJECT_DIP"_qs, valori.oggettoDipendente);
    testo(u"SUBJECT_AZI"_qs, valori.oggettoAzienda);
    flag(u"MOD_EML_DIP"_qs, valori.modificaEmailDipendente);
    flag(u"MOD_EML_AZI"_qs, valori.modificaEmailAzienda);
}

// Reverses impostaAccount column by column. It reads the controls and changes nothing, so tests
// and export can call it in the middle of editing.
ImpostazioniEmail TF_Gestione_Personalizzazioni::ValoriEmail() const
{
    auto testo = [this](const QString &colonna) { return Controllo<QLineEdit>(colonna)->text(); };
    auto flag = [this](const QString &colonna) { return Controllo<QCheckBox>(colonna)->isChecked(); };
    auto lista = [this](const QString &colonna) { return Controllo<QComboBox>(colonna)->currentIndex(); };
    ImpostazioniEmail v;
    v.nomeMittente = testo(u"NOM_MIT"_qs);
    v.emailMittente = testo(u"EMA_MIT"_qs);
    v.emailCC = testo(u"EMA_CC"_qs);
    // The entries hold pointers to the two accounts of v because the elements of a braced list are
    // constant copies: copied accounts could not be filled, and v would stay unchanged.
    for (const auto &[suffisso, a] : {std::pair{QString(), &v.smtp}, {u"_IMAP"_qs, &v.imap}}) {
        const bool smtp = suffisso.isEmpty();
        a->utente = testo(u"UTENTE"_qs + suffisso);
        a->password = testo(u"PASSWOR"_qs + suffisso);
        a->tipoAutenticazione = lista(u"TIP_AUT"_qs + suffisso);
        a->server = testo(smtp ? u"SV_SMTP"_qs : u"SV_IMAP"_qs);
        a->porta = Porta(Controllo<QLineEdit>(smtp ? u"PO_SMTP"_qs : u"PO_IMAP"_qs));
        a->usaSsl = flag(u"USA_SSL"_qs + suffisso);
        a->versioneSsl = lista(u"VER_SSL"_qs + suffisso);
        a->usaElho = flag(u"USA_ELH"_qs + suffisso);
        a->log = flag(u"LOG_IND"_qs + suffisso);
    }
    v.mailboxInviate = testo(u"MAILBOX_SENT"_qs);
    // checkedId gives -1 when neither type is chosen, and this turns it into 0. Loading 0 checks
    // no button again, so the absence of a choice survives a round trip.
    v.tipoEmailDipendente = std::max(0, m_tipoEmail->checkedId());
    v.oggettoDipendente = testo(u"SUBJECT_DIP"_qs);
    v.oggettoAzienda = testo(u"SUBJECT_AZI"_qs);
    v.modificaEmailDipendente = flag(u"MOD_EML_DIP"_qs);
    v.modificaEmailAzienda = flag(u"MOD_EML_AZI"_qs);
    return v;
}

// Tries the IMAP values as typed, before they are saved. Connection and folder list are reported
// separately: a server that accepts the login but returns no list gives "Connesso" first and an
// error after it.
void TF_Gestione_Personalizzazioni::TestImapClick()
{
    const EsitoProvaImap esito = ProvaImap(ValoriEmail().imap);
    if (!esito.connesso) {
        // The details are put on a new line after the message, and the line break is left out when
        // there are none.
        core::MostraMessaggio(u"Non Connesso"_qs, {core::mbOk}, core::TipoMessaggio::Errore,
                              esito.errore.messaggio + (esito.errore.dettagli.isEmpty() ? QString()
                                                                                        : u"\n"_qs + esito.errore.dettagli));
        return;
    }
    core::MostraMessaggio(u"Connesso"_qs, {core::mbOk}, core::TipoMessaggio::Informazioni);
    // cartelle is optional: present, even if empty, means that the list was obtained, and its
    // names are shown one per line.
    if (esito.cartelle)
        core::MostraMessaggio(esito.cartelle->join(u'\n'), {core::mbOk}, core::TipoMessaggio::Informazioni);
    else
        core::MostraMessaggio(u"Mailboxes non recuperate"_qs, {core::mbOk}, core::TipoMessaggio::Errore,
                              esito.errore.dettagli);
}

namespace {

// Whether the message's header names a recipient.
bool HaDestinatari(const QByteArray &messaggio)
{
    // Matches To, Cc or Bcc at the start of a line, in any case, with something other than blanks
    // after the colon. "to: a@b" counts, while an empty "To:" or a "Subject: to: a@b" does not.
    static const QRegularExpression intestazione(u"^(to|cc|bcc)[ \\t]*:[ \\t]*\\S"_qs,
                                                 QRegularExpression::CaseInsensitiveOption
                                                     | QRegularExpression::MultilineOption);
    // Line ends are unified first so that the blank line closing the header can be found as two
    // newlines, whichever style the file uses.
    const QString testo = QString::fromUtf8(messaggio).replace(u"\r\n"_qs, u"\n"_qs);
    // Searching just the part before the blank line keeps a "To:" in the body from counting.
    // Without a blank line indexOf gives -1, and left(-1) returns the whole text.
    return intestazione.match(testo.left(testo.indexOf(u"\n\n"_qs))).hasMatch();
}

} // namespace

// Sends a prototype message through the mail service. The message is addressed to the stored
// sender when it names no recipient; if that preparation fails at some point, the prototype goes
// out unchanged.
void TF_Gestione_Personalizzazioni::TestSmtpClick()
{
    ServiziEmail *servizi = GetServiziEmail();
    if (!servizi)
        return;
    const core::EsitoPrototipo prova =
        core::CercaPrototipo(u"RichiestaPianificazioneSorveglianzaSanitaria-Copia"_qs, core::FormatoPrototipo::Email);
    if (!prova.ok) {
        core::MostraMessaggio(u"Email NON inviata."_qs, {core::mbOk}, core::TipoMessaggio::Errore, prova.errore);
        return;
    }
    QString file = prova.percorso;
    // The test message the program ships names no recipient: it is sent to the stored sender,
    // from a copy, the practice's file left as it is.
    const QTemporaryDir copia(core::GetCartellaTemp() + u"provasmtp-XXXXXX"_qs);
    QFile originale(file);
    // A file that cannot be opened gives an empty message, which skips the addressing below and
    // leaves file on the prototype.
    const QByteArray messaggio = originale.open(QIODevice::ReadOnly) ? originale.readAll() : QByteArray();
    QString errore;
    // The sender comes from the stored settings because the sending uses them too; an address
    // typed but not yet saved plays no part. A failed read is not reported here and just means
    // that no recipient is added.
    const std::optional<ImpostazioniEmail> salvate = servizi->Carica(nullptr, errore);
    if (!messaggio.isEmpty() && !HaDestinatari(messaggio) && salvate && !salvate->emailMittente.trimmed().isEmpty()
        && copia.isValid()) {
        // The copy keeps the file name of the prototype. Its folder is removed when copia is
        // destroyed at the end of the method, so copia is declared outside this block to outlast
        // the sending.
        QFile indirizzata(copia.filePath(QFileInfo(file).fileName()));
        // The recipient line goes in front of the existing header lines and needs its own line
        // break, or it would run into the first of them. write returns -1 on failure, and the
        // original file is then kept.
        if (indirizzata.open(QIODevice::WriteOnly)
            && indirizzata.write(u"To: "_qs.toUtf8() + salvate->emailMittente.trimmed().toUtf8() + "\r\n" + messaggio)
                > 0) {
            // Closing writes out what is still buffered; it must happen before the mail service
            // reads the file.
            indirizzata.close();
            file = indirizzata.fileName();
        }
    }
    // The stored settings, not the ones on screen.
    if (core::Esito e = servizi->InviaEmail(file, nullptr); !e) {
        core::MostraMessaggio(e.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, e.dettagli);
        return;
    }
    core::MostraMessaggio(u"Email correttamente inviata."_qs, {core::mbOk}, core::TipoMessaggio::Informazioni);
}

// Writes the values on screen, saved or not, to a file of fixed name on the desktop. Success is
// silent; just a failure brings up a message.
void TF_Gestione_Personalizzazioni::EsportaEmailClick()
{
    const QString file = QDir(core::GetCartellaDesktop()).filePath(QString::fromUtf16(NomeFileImpostazioniEmail));
    if (core::Esito e = EsportaImpostazioniEmail(ValoriEmail(), file); !e)
        core::MostraMessaggio(e.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, e.dettagli);
}

void TF_Gestione_Personalizzazioni::ImportaEmailClick()
{
    const QString file = core::ScegliFile(this, {}, {}, {});
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return;
    // The import starts from the values on screen, so a setting it does not fill in keeps what the
    // user sees. Since valori is a local copy, a failed import leaves the controls untouched.
    ImpostazioniEmail valori = ValoriEmail();
    if (core::Esito e = ImportaImpostazioniEmail(file, valori); !e) {
        core::MostraMessaggio(e.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, e.dettagli);
        return;
    }
    // Updates the controls and stores nothing: the imported settings are saved with the rest of
    // the window, or dropped if it is cancelled.
    impostaAccount(valori);
}

} // namespace vorkan::shell
