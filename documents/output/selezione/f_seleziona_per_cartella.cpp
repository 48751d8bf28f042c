/*
 * Lets the user tick an employee's PDFs in a grid, joins them into one file in the employee's
 * folder and then, as the boxes ask, zips, copies and mails that file and writes the delivery
 * date. Carica must succeed before exec: it finds the folder, fills the rows and restores the
 * boxes. Ticks flow through SpuntaCambiata or Spunta into m_numero and m_dimensione, which
 * AggiornaTotali shows and tests against the e-mail limit. PSB_ElaboraClick checks the count and
 * hands over to ElaboraCartella, where a failed merge or zip stops the later steps. Closing goes
 * through done, which saves the boxes.
 */
#include "documents/output/selezione/f_seleziona_per_cartella.h"

#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/db/database.h"
#include "core/db/nomi.h"
#include "core/documents/archiviodocumenti.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/archiviozip.h"
#include "core/files/cartelle.h"
#include "core/files/pdf.h"
#include "core/files/servizifile.h"
#include "core/filters/filtri_dipendente.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/cursoreattesa.h"
#include "documents/output/email/inviadocumentiemail.h"
#include "documents/output/email/personalizzazioniemail.h"
#include "documents/output/selezione/trasferimentosuindicatore.h"
#include "forms/registry/f_risultatooperazioni.h"
#include "forms/registry/gaugeinvioemail.h"
#include "records/company/dipstorico.h"
#include "records/company/stampeopzioni_elenchi.h"
#include "records/employee_visit/dipendente.h"
#include "services/salvadipendente.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vorkan::documents {

namespace {

// The size cell shows formatted text, which cannot be summed; the exact byte count travels beside
// it under this role.
constexpr int kRuoloByte = Qt::UserRole;
// The colour of a ticked row (15387318 as the system stores colours, blue-green-red).
const QColor kColoreSpuntata(182, 202, 234);
// Merge, zip, desktop copy, two e-mails and delivery date. Steps not chosen do not advance the
// bar, so a run with only merge and copy ends at 2 of 6.
const int kPassiTotali = 6;

const QString kAvvisoDieciMB = u"ATTENZIONE!!! I documenti superano i 10 MByte."_qs + u"\n\n"_qs
    + u"NON è possibile procedere all' invio di una email."_qs + u"\n\n"_qs
    + u"Una ALTERNATIVA potrebbe essere quella di selezionare solo le VISITE MEDICHE "
      u"ossia le cartelle sanitarie."_qs;

// Leaves out Qt::ItemIsEditable on purpose: ElaboraCartella rebuilds file paths from the name and
// type shown in the grid, so an edited cell would point at another file. The table takes ownership
// of the item at setItem.
QTableWidgetItem *Cella(const QString &testo)
{
    auto *c = new QTableWidgetItem(testo);
    c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return c;
}

} // namespace

// Builds the widgets, the layout and the connections only; folder, rows and stored choices come
// from Carica.
TF_Seleziona_Per_Cartella::TF_Seleziona_Per_Cartella(int azienda, int dipendente, core::Database *db, QWidget *parent)
    : core::DialogoBase(parent)
    , m_azienda(azienda)
    , m_dipendente(dipendente)
    , m_db(db)
{
    setObjectName(u"TF_Seleziona_Per_Cartella"_qs);
    setWindowTitle(u"Genera ed invia Cartella Sanitaria e di Rischio"_qs);
    resize(760, 600);
    ASG_Documenti = core::CreaControllo<QTableWidget>(this, u"ASG_Documenti"_qs);
    ASG_Documenti->setColumnCount(6);
    ASG_Documenti->setHorizontalHeaderLabels(
        {QString(), u"Documento"_qs, u"Tipo"_qs, QString(), u"Modifica"_qs, u"Dimensione"_qs});
    ASG_Documenti->verticalHeader()->setVisible(false);
    ASG_Documenti->setSelectionBehavior(QAbstractItemView::SelectRows);
    ASG_Documenti->setColumnWidth(ColSpunta, 25);
    ASG_Documenti->setColumnWidth(ColDocumento, 455);
    MLE_NomeDocumento = core::CreaControllo<QLineEdit>(this, u"MLE_NomeDocumento"_qs);
    MLChB_CreaZip = core::CreaCasella(this, u"MLChB_CreaZip"_qs, u"Crea file compresso (zip)"_qs);
    MLChB_PasswordZip = core::CreaCasella(this, u"MLChB_PasswordZip"_qs,
                                          u"Proteggi file compresso (zip) con password"_qs);
    MLChB_CopiaDesktop = core::CreaCasella(this, u"MLChB_CopiaDesktop"_qs, u"Copia file sul Desktop"_qs);
    MLChB_InviaEmail = core::CreaCasella(this, u"MLChB_InviaEmail"_qs, u"Invia tramite email"_qs);
    MLChB_InviaEmailSeparata = core::CreaCasella(
        this, u"MLChB_InviaEmailSeparata"_qs,
        u"Invia email separata con istruzioni per accesso al documento protetto da password"_qs);
    MLChB_AggiornaDataConsegna = core::CreaCasella(this, u"MLChB_AggiornaDataConsegna"_qs,
                                                   u"Imposta data consegna cartella del dipendente ad oggi"_qs);
    L_DocumentiSelezionati = core::CreaEtichetta(this, u"L_DocumentiSelezionati"_qs, QString());
    PSB_SelezionaTutti = core::CreaPulsante(this, u"PSB_SelezionaTutti"_qs, u"Seleziona tutti"_qs);
    PSB_DeselezionaTutti = core::CreaPulsante(this, u"PSB_DeselezionaTutti"_qs, u"Deseleziona tutti"_qs);
    PSB_SelezionaVisMed = core::CreaPulsante(this, u"PSB_SelezionaVisMed"_qs, u"Seleziona VIS.MED."_qs);
    PSB_Elabora = core::CreaPulsante(this, u"PSB_Elabora"_qs, u"Elabora"_qs);
    PSB_Chiudi = core::CreaPulsante(this, u"PSB_Chiudi"_qs, u"&Chiudi"_qs);
    G_Totale = core::CreaControllo<QProgressBar>(this, u"G_Totale"_qs);
    G_Parziale = core::CreaControllo<QProgressBar>(this, u"G_Parziale"_qs);
    G_Totale->setVisible(false);
    G_Parziale->setVisible(false);
    // The transfer object is built on *m_gauge, so the gauge must be made first. The header
    // declares the two in the same order, so the transfer object is also destroyed before the
    // gauge.
    m_gauge = std::make_unique<forms::GaugeInvioEmail>(G_Parziale);
    m_trasferimento = std::make_unique<TrasferimentoSuIndicatore>(*m_gauge);

    auto *pulsanti = new QHBoxLayout;
    for (QPushButton *p : {PSB_SelezionaTutti, PSB_DeselezionaTutti, PSB_SelezionaVisMed})
        pulsanti->addWidget(p);
    pulsanti->addStretch();
    pulsanti->addWidget(L_DocumentiSelezionati);
    auto *opzioni = new QGridLayout;
    opzioni->addWidget(core::CreaEtichetta(this, u"L_NomeDocumento"_qs, u"Nome documento"_qs), 0, 0);
    opzioni->addWidget(MLE_NomeDocumento, 0, 1);
    int riga = 1;
    for (QCheckBox *c : {MLChB_CreaZip, MLChB_PasswordZip, MLChB_CopiaDesktop, MLChB_InviaEmail,
                         MLChB_InviaEmailSeparata, MLChB_AggiornaDataConsegna})
        opzioni->addWidget(c, riga++, 0, 1, 2);
    auto *fondo = new QHBoxLayout;
    fondo->addWidget(G_Totale, 1);
    fondo->addWidget(G_Parziale, 1);
    fondo->addWidget(PSB_Elabora);
    fondo->addWidget(PSB_Chiudi);
    auto *l = new QVBoxLayout(this);
    l->addWidget(ASG_Documenti, 1);
    l->addLayout(pulsanti);
    l->addLayout(opzioni);
    l->addLayout(fondo);

    // itemChanged fires for a change to an item's data, colours included, not just for ticks;
    // SpuntaCambiata filters by column and blocks the signal while it paints.
    connect(ASG_Documenti, &QTableWidget::itemChanged, this, &TF_Seleziona_Per_Cartella::SpuntaCambiata);
    connect(PSB_SelezionaTutti, &QPushButton::clicked, this, &TF_Seleziona_Per_Cartella::PSB_SelezionaTuttiClick);
    connect(PSB_DeselezionaTutti, &QPushButton::clicked, this, &TF_Seleziona_Per_Cartella::PSB_DeselezionaTuttiClick);
    connect(PSB_SelezionaVisMed, &QPushButton::clicked, this, &TF_Seleziona_Per_Cartella::PSB_SelezionaVisMedClick);
    connect(PSB_Elabora, &QPushButton::clicked, this, &TF_Seleziona_Per_Cartella::PSB_ElaboraClick);
    connect(PSB_Chiudi, &QPushButton::clicked, this, &QDialog::reject);
    // Unticking the zip also unticks its password, and that change runs RegolePassword, which in
    // turn clears the separate instruction e-mail.
    connect(MLChB_CreaZip, &QCheckBox::toggled, this, [this](bool zip) {
        MLChB_PasswordZip->setEnabled(zip);
        if (!zip)
            MLChB_PasswordZip->setChecked(false);
    });
    connect(MLChB_PasswordZip, &QCheckBox::toggled, this, &TF_Seleziona_Per_Cartella::RegolePassword);
}

// Defined here because the header only forward-declares the types held by the unique_ptr members,
// and deleting them needs their full definitions.
TF_Seleziona_Per_Cartella::~TF_Seleziona_Per_Cartella() = default;

// Runs once, before the window is shown. The order counts: the sender is looked up before the
// e-mail boxes are set, and the stored choices are applied last so that they win over what the
// toggled signals do.
bool TF_Seleziona_Per_Cartella::Carica()
{
    const core::EsitoPercorso cartella = core::GeneraPercorsoDocumenti(false, true, m_azienda, m_dipendente, m_db);
    if (!cartella.ok) {
        // A folder can be missing without an error text; the window then simply does not open.
        if (!cartella.errore.isEmpty())
            core::Errore(cartella.errore);
        return false;
    }
    // File names are appended to this path directly, so it has to end with a separator. A
    // non-empty value also tells done that the options may be saved.
    m_cartella = cartella.percorso;
    {
        // Setting an item emits itemChanged. Without the block, SpuntaCambiata would run on the
        // new tick cell while the size cell of that row is still null, and would count an unticked
        // row as one less.
        const QSignalBlocker blocco(ASG_Documenti);
        for (const core::RigaArchivio &r : core::ElencaRigheArchivio(m_cartella, {})) {
            // Protected PDFs ("PDFZS") cannot be joined as they are.
            if (r.tipo.compare(u"PDF"_qs, Qt::CaseInsensitive) != 0)
                continue;
            const int i = ASG_Documenti->rowCount();
            ASG_Documenti->insertRow(i);
            auto *spunta = new QTableWidgetItem;
            spunta->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            spunta->setCheckState(Qt::Unchecked);
            ASG_Documenti->setItem(i, ColSpunta, spunta);
            ASG_Documenti->setItem(i, ColDocumento, Cella(r.nome));
            ASG_Documenti->setItem(i, ColTipo, Cella(r.tipo));
            ASG_Documenti->setItem(i, ColIcona, Cella(QString()));
            ASG_Documenti->setItem(i, ColModifica, Cella(QLocale().toString(r.modifica, QLocale::ShortFormat)));
            QTableWidgetItem *dimensione = Cella(core::TestoDimensioneDocumento(r.dimensione));
            dimensione->setData(kRuoloByte, r.dimensione);
            dimensione->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ASG_Documenti->setItem(i, ColDimensione, dimensione);
        }
    }
    TPersonalizzazioniEmail email(m_db);
    // Mailing needs settings that load and a sender address that is not blank; otherwise both
    // e-mail boxes stay off.
    m_mittente = email.Carica() && !email.Valori().emailMittente.trimmed().isEmpty();
    MLChB_InviaEmail->setEnabled(m_mittente);
    MLChB_InviaEmailSeparata->setEnabled(m_mittente);
    // Only a proposal: the user may edit it, and ElaboraCartella cleans the text before using it
    // as a file name.
    MLE_NomeDocumento->setText(core::Oggi().toString(u"yyyy_MM_dd"_qs) + u" - CARTELLA SANITARIA E DI RISCHIO.pdf"_qs);

    records::TR_Esporta_Invia_Cartella o(m_db);
    (void)o.Carica(); // without a stored row the boxes stay at their defaults
    MLChB_CreaZip->setChecked(o.GetCreaZip());
    MLChB_PasswordZip->setEnabled(o.GetCreaZip());
    // A stored password choice counts only together with the zip. A change of this box fires
    // RegolePassword, which ticks the separate e-mail by itself, so the stored value of that box
    // has to be applied afterwards: with the password stored on and the separate e-mail stored
    // off, it goes on here and off again below.
    MLChB_PasswordZip->setChecked(o.GetCreaZip() && o.GetPasswordZip());
    MLChB_CopiaDesktop->setChecked(o.GetCopiaDesktop());
    MLChB_InviaEmail->setChecked(m_mittente && o.GetInviaEmail());
    MLChB_InviaEmailSeparata->setEnabled(m_mittente && MLChB_PasswordZip->isChecked());
    MLChB_InviaEmailSeparata->setChecked(MLChB_InviaEmailSeparata->isEnabled() && o.GetInviaEmailSeparata());
    MLChB_AggiornaDataConsegna->setChecked(o.GetAggiornaDataConsegna());
    (void)AggiornaTotali();
    return true;
}

// Ties the instruction e-mail to the password: ticking the password proposes the e-mail as well,
// if there is a sender, and unticking it withdraws the e-mail.
void TF_Seleziona_Per_Cartella::RegolePassword()
{
    const bool separata = m_mittente && MLChB_PasswordZip->isChecked();
    MLChB_InviaEmailSeparata->setEnabled(separata);
    MLChB_InviaEmailSeparata->setChecked(separata);
}

void TF_Seleziona_Per_Cartella::SpuntaCambiata(QTableWidgetItem *voce)
{
    // Spunta sets m_ricalcolo while it changes many rows and recounts at the end; counting here
    // too would be wasted and could raise the size warning in the middle of the loop.
    if (m_ricalcolo || voce->column() != ColSpunta)
        return;
    const bool spuntata = voce->checkState() == Qt::Checked;
    const qint64 byte = ASG_Documenti->item(voce->row(), ColDimensione)->data(kRuoloByte).toLongLong();
    // The totals move by the difference, which holds because a tick change always flips the state.
    // With 2 files of 5 MB in total, ticking one of 3 MB gives 3 files and 8 MB, and unticking it
    // goes back to 2 and 5.
    m_numero += spuntata ? 1 : -1;
    m_dimensione += spuntata ? byte : -byte;
    {
        // Painting the tick cell would emit itemChanged for the same column and count the same
        // tick again.
        const QSignalBlocker blocco(ASG_Documenti);
        for (int c = 0; c < ASG_Documenti->columnCount(); ++c)
            ASG_Documenti->item(voce->row(), c)->setBackground(spuntata ? kColoreSpuntata : QColor(Qt::white));
    }
    (void)AggiornaTotali();
}

// Applies the rule to the whole grid, so it replaces the current selection rather than adding to
// it: rows the rule refuses are unticked. The rule is a plain function pointer, so a lambda passed
// here cannot capture anything.
void TF_Seleziona_Per_Cartella::Spunta(bool (*regola)(const QString &nome))
{
    m_ricalcolo = true;
    for (int r = 0; r < ASG_Documenti->rowCount(); ++r) {
        const bool spuntata = regola(ASG_Documenti->item(r, ColDocumento)->text());
        ASG_Documenti->item(r, ColSpunta)->setCheckState(spuntata ? Qt::Checked : Qt::Unchecked);
        for (int c = 0; c < ASG_Documenti->columnCount(); ++c)
            ASG_Documenti->item(r, c)->setBackground(spuntata ? kColoreSpuntata : QColor(Qt::white));
    }
    m_ricalcolo = false;
    RicalcolaTotali();
}

// Counts from zero off the grid, so the totals are right whatever they were before the bulk
// change.
void TF_Seleziona_Per_Cartella::RicalcolaTotali()
{
    m_numero = 0;
    m_dimensione = 0;
    for (int r = 0; r < ASG_Documenti->rowCount(); ++r)
        if (ASG_Documenti->item(r, ColSpunta)->checkState() == Qt::Checked) {
            ++m_numero;
            m_dimensione += ASG_Documenti->item(r, ColDimensione)->data(kRuoloByte).toLongLong();
        }
    (void)AggiornaTotali();
}

void TF_Seleziona_Per_Cartella::PSB_SelezionaTuttiClick()
{
    Spunta([](const QString &) { return true; });
}

void TF_Seleziona_Per_Cartella::PSB_DeselezionaTuttiClick()
{
    Spunta([](const QString &) { return false; });
}

void TF_Seleziona_Per_Cartella::PSB_SelezionaVisMedClick()
{
    // The match is case-sensitive: a document named "Visita medica" is not ticked.
    Spunta([](const QString &nome) { return nome.contains(u"VISITA MEDICA"_qs); });
}

bool TF_Seleziona_Per_Cartella::AggiornaTotali()
{
    // The locale is fixed, so the figure has a decimal comma on every machine: 5242880 bytes
    // divided by 1048576 shows as "5,00 MB".
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    L_DocumentiSelezionati->setText(u"Documenti Selezionati : "_qs + QString::number(m_numero) + u" - "_qs
                                    + italiano.toString(double(m_dimensione) / 1048576.0, 'f', 2) + u" MB"_qs);
    // Exactly 10485760 bytes still passes. Coming back under the limit enables the e-mail boxes
    // again but does not restore ticks that AvvisoDieciMB removed.
    if (m_dimensione <= LimiteEmail) {
        MLChB_InviaEmail->setEnabled(m_mittente);
        MLChB_InviaEmailSeparata->setEnabled(m_mittente);
        return true;
    }
    AvvisoDieciMB();
    return false;
}

// The boxes are cleared before the message opens, so the dialog already shows the refused state
// behind it. SalvaOpzioni would store these cleared boxes if the window were closed now.
void TF_Seleziona_Per_Cartella::AvvisoDieciMB()
{
    for (QCheckBox *c : {MLChB_InviaEmail, MLChB_InviaEmailSeparata}) {
        c->setChecked(false);
        c->setEnabled(false);
    }
    core::Errore(kAvvisoDieciMB);
}

void TF_Seleziona_Per_Cartella::PSB_ElaboraClick()
{
    if (m_numero == 0) {
        core::Informa(u"Selezionare almeno un file"_qs);
        return;
    }
    ElaboraCartella();
}

// Runs in two phases: checks that may return before anything is written, then the steps, whose
// outcomes are gathered and shown together at the end. avanti tells whether there is a file to
// deliver; tuttiRiusciti tells whether the delivery date may be written.
void TF_Seleziona_Per_Cartella::ElaboraCartella()
{
    // The measure is the sum of the ticked files, known before merging. The instruction e-mail
    // carries no attachment and is not tested here.
    if (MLChB_InviaEmail->isChecked() && m_dimensione > LimiteEmail) {
        AvvisoDieciMB();
        return;
    }
    // The employee first: a failed read is no "no fiscal code, no address", and a zip to be
    // protected with a fiscal code there is not is refused before anything is made.
    QString codiceFiscale, cognome, nome, email;
    {
        // Must exist before the reads it watches; Fallita then tells a failed read from an
        // employee who is not found. In the latter case the four strings just stay empty.
        const core::ControlloLetture letture(m_db);
        records::TRL_Dipendente lista(m_db);
        core::TFiltroDipendente filtro;
        filtro.SetListaCOD_DIP({m_dipendente});
        records::TR_Dipendente *dipendente = lista.Carica(filtro, {}, true) ? lista.Elemento(0) : nullptr;
        if (dipendente) {
            codiceFiscale = dipendente->GetCOD_FIS().trimmed();
            cognome = dipendente->GetCOGNOME().trimmed();
            nome = dipendente->GetNOME().trimmed();
            email = dipendente->GetStoricoAllaData(core::Oggi())->GetEMAIL().trimmed();
        }
        if (letture.Fallita()) {
            core::Errore(letture.Messaggio());
            return;
        }
    }
    if (MLChB_CreaZip->isChecked() && MLChB_PasswordZip->isChecked() && codiceFiscale.isEmpty()) {
        core::Errore(u"Codice fiscale del dipendente non impostato: impossibile proteggere il file compresso con "
                     u"password."_qs);
        return;
    }
    QList<core::VoceElenco> esiti;
    // Records a step, moves the total bar and lets the window repaint. It hands ok back so that a
    // call can stand inside a condition.
    const auto esito = [&](const QString &passo, bool ok) {
        esiti.append({passo, ok ? 1 : 0});
        G_Totale->setValue(G_Totale->value() + 1);
        QCoreApplication::processEvents();
        return ok;
    };
    {
        const core::CursoreAttesa attesa;
        // processEvents delivers waiting clicks while the steps run; with the button enabled, a
        // second run could start inside the first.
        PSB_Elabora->setEnabled(false);
        G_Totale->setRange(0, kPassiTotali);
        G_Totale->setValue(0);
        G_Parziale->setRange(0, 100);
        G_Parziale->setValue(0);
        G_Totale->setVisible(true);
        G_Parziale->setVisible(true);

        // Paths are collected from the top row down, so the grid order is the order handed to the
        // merge. FileRigaArchivio gets just name and type; date and size are left blank.
        QStringList pdf;
        for (int r = 0; r < ASG_Documenti->rowCount(); ++r)
            if (ASG_Documenti->item(r, ColSpunta)->checkState() == Qt::Checked)
                pdf.append(core::FileRigaArchivio(
                    m_cartella,
                    {ASG_Documenti->item(r, ColDocumento)->text(), ASG_Documenti->item(r, ColTipo)->text(), {}, 0}));
        // A name only: the health record stays in the employee's folder.
        const QString unito = m_cartella + core::PulisciNomeFile(MLE_NomeDocumento->text());
        QString errore;
        // A name that is empty after cleaning leaves the bare folder path; the comparison turns
        // that into a failed merge instead of writing to it.
        const bool unione = unito != m_cartella && core::UnisciPdf(pdf, unito, &errore);
        G_Parziale->setValue(100);
        if (!esito(u"Unione documenti"_qs, unione))
            core::Errore(u"ATTENZIONE!!! Errori occorsi nell' unione dei file pdf."_qs, errore);

        // What the later steps copy and attach: the joined PDF, or the archive once there is one.
        QString file = unito;
        bool avanti = unione;
        if (avanti && MLChB_CreaZip->isChecked()) {
            G_Parziale->setValue(0);
            const QString nomeUnito = QFileInfo(unito).fileName();
            // Upper-casing first lets one replacement catch the extension in whatever case it was
            // typed: "Referto.pdf" becomes "REFERTO.ZIP". The entry inside the archive keeps the
            // name as typed.
            const QString archivio = m_cartella + nomeUnito.toUpper().replace(u".PDF"_qs, u".ZIP"_qs);
            const QByteArray password = MLChB_PasswordZip->isChecked() ? codiceFiscale.toUtf8() : QByteArray();
            // The callback drives the partial bar, whose range is 0 to 100, and keeps the window
            // painting during a long compression.
            const core::Esito zip = core::ComprimiFileZip(unito, archivio, nomeUnito, password, [this](int p) {
                G_Parziale->setValue(p);
                QCoreApplication::processEvents();
            });
            // Digest of the PDF on disk, against which the archive is checked with the same
            // password. If the file cannot be read there is no digest, and that counts as a failed
            // check; the test for it comes before the dereference.
            const std::optional<QByteArray> impronta = core::ImprontaSha256File(unito);
            if (!zip) {
                core::Errore(u"ATTENZIONE!!! Problemi occorsi nella compressione del file."_qs, zip.messaggio);
                avanti = false;
            } else if (!impronta || !core::VerificaZipFile(archivio, nomeUnito, password, *impronta)) {
                core::Errore(u"ATTENZIONE!!! Errore occorso durante la fase di zip, la funzione CheckArchive ha "
                             u"dato esito negativo."_qs);
                avanti = false;
            }
            // Compression and check count as one step. On failure avanti is now false, so file may
            // name the archive without anything using it.
            esito(u"Creazione file compresso (zip)"_qs, avanti);
            file = archivio;
        }
        // Every step chosen must succeed before the delivery date is written.
        bool tuttiRiusciti = avanti;
        // esito stands on the left of && so that it runs even after an earlier failure; the other
        // way round, later steps would go missing from the result list.
        const auto passo = [&](const QString &testo, bool ok) {
            tuttiRiusciti = esito(testo, ok) && tuttiRiusciti;
        };
        if (avanti && MLChB_CopiaDesktop->isChecked()) {
            const QString copia = core::GetCartellaDesktop() + u'/'
                + core::PulisciNomeFile(cognome + u' ' + nome + u" - "_qs + QFileInfo(file).fileName());
            QStringList log;
            // Clears a copy left by an earlier run. The result is ignored because usually there is
            // none to remove.
            QFile::remove(copia);
            passo(u"Copia file sul Dektop"_qs, core::CopiaFile(file, copia, log));
        }
        // Keeps the first failure to record a sent e-mail, apart from whether the sending itself
        // worked.
        core::Esito registrazione;
        // Returns whether the message went out. Messages are switched off because the outcome is
        // listed at the end, and the attachments are given as full paths.
        const auto invia = [&](const QString &modello, const QStringList &allegati) {
            DocumentiEmail invio;
            invio.dipendente = true;
            invio.codiceAzienda = m_azienda;
            invio.codiceDipendente = m_dipendente;
            invio.destinatari = email;
            invio.cognomeDipendente = cognome;
            invio.nomeDipendente = nome;
            invio.nomeAzienda = core::GetNomeAzienda(m_azienda, m_db);
            invio.documenti = allegati;
            invio.percorsiCompleti = true;
            invio.modello = modello;
            invio.mostraMessaggi = false;
            core::Esito registrata;
            const bool inviata = InviaDocumentiEmail(invio, m_trasferimento.get(), m_db, &registrata).ok;
            if (!registrata && registrazione)
                registrazione = registrata;
            return inviata;
        };
        const bool conEmail = MLChB_InviaEmail->isChecked() || MLChB_InviaEmailSeparata->isChecked();
        if (avanti && conEmail && email.isEmpty()) {
            // No address: the e-mails chosen are failed steps, not skipped ones.
            core::Errore(u"Indirizzo email del dipendente non impostato."_qs);
            if (MLChB_InviaEmail->isChecked())
                passo(u"Invio email"_qs, false);
            if (MLChB_InviaEmailSeparata->isChecked())
                passo(u"Invio email istruzioni"_qs, false);
        } else if (avanti) {
            if (MLChB_InviaEmail->isChecked())
                passo(u"Invio email"_qs, invia(u"InvioEmailDipendenteCartella.html"_qs, {file}));
            if (MLChB_InviaEmailSeparata->isChecked())
                passo(u"Invio email istruzioni"_qs, invia(u"InvioEmailDipendenteIstruzioniCartella.html"_qs, {}));
            // Entered through esito, not passo: an e-mail that was sent but not recorded shows as
            // a failure yet does not hold back the delivery date.
            if (!registrazione) {
                core::Errore(registrazione.messaggio, registrazione.dettagli);
                esito(u"Registrazione email inviata"_qs, false);
            }
        }
        // After a failed merge or zip this step is not listed. After a failed copy or e-mail it is
        // listed as failed and the date is left alone.
        if (avanti && MLChB_AggiornaDataConsegna->isChecked()) {
            if (tuttiRiusciti) {
                const core::Esito e = services::AggiornaDataConsegnaCartella(m_dipendente, core::Oggi(), m_db);
                if (!e)
                    core::Errore(e.messaggio, e.dettagli);
                esito(u"Aggiorna data consegna cartella"_qs, e.ok);
            } else {
                esito(u"Aggiorna data consegna cartella"_qs, false);
            }
        }
    }
    // Stands outside the block so that the wait cursor object is gone before the result window
    // opens.
    forms::MostraRisultatoOperazioni(esiti);
    G_Totale->setVisible(false);
    G_Parziale->setVisible(false);
    G_Totale->setValue(0);
    G_Parziale->setValue(0);
    PSB_Elabora->setEnabled(true);
    // Sets the totals back to zero, so the next run needs a fresh selection.
    PSB_DeselezionaTuttiClick();
}

// Loads the stored row before overwriting the six choices; as in Carica, a missing row is no
// error.
void TF_Seleziona_Per_Cartella::SalvaOpzioni()
{
    records::TR_Esporta_Invia_Cartella o(m_db);
    (void)o.Carica();
    o.SetCreaZip(MLChB_CreaZip->isChecked());
    o.SetPasswordZip(MLChB_PasswordZip->isChecked());
    o.SetCopiaDesktop(MLChB_CopiaDesktop->isChecked());
    o.SetInviaEmail(MLChB_InviaEmail->isChecked());
    o.SetInviaEmailSeparata(MLChB_InviaEmailSeparata->isChecked());
    o.SetAggiornaDataConsegna(MLChB_AggiornaDataConsegna->isChecked());
    if (!o.Salva())
        core::Errore(o.GetUltimoErrore());
}

// QDialog brings accept, reject and the window's close button here, so the boxes are saved however
// the user leaves. An empty folder means Carica did not succeed, and the untouched boxes must not
// replace the stored ones.
void TF_Seleziona_Per_Cartella::done(int risultato)
{
    if (!m_cartella.isEmpty())
        SalvaOpzioni();
    core::DialogoBase::done(risultato);
}

void ApriSelezionaPerCartella(int azienda, int dipendente, core::Database *db)
{
    // Lives on the stack: exec blocks until the window closes, and the dialog is destroyed on
    // return.
    TF_Seleziona_Per_Cartella finestra(azienda, dipendente, db, QApplication::activeWindow());
    if (finestra.Carica())
        finestra.exec();
}

} // namespace vorkan::documents
