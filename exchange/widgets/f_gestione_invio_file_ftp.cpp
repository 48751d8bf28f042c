/*
 * Sends a company's PDF and DOC files to the portal over FTP, then compares them with the hashes
 * the portal reports. The constructor loads the company and fills a grid with a heading row for
 * each employee who has files and a row for each file; PSB_UploadClick enters the remote folders,
 * sends the ticked rows and calls controlla. The grid is the shared state: hidden columns hold the
 * paths, the progress bar tells controlla what reached 100, and the Chk cell keeps the outcome.
 * The loops over the grid tell heading rows by their empty document name.
 */
#include "exchange/widgets/f_gestione_invio_file_ftp.h"

#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/base/personalizzazionistudio.h"
#include "core/db/nomi.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/cartelle.h"
#include "core/files/documentiprotetti.h"
#include "core/files/servizifile.h"
#include "core/files/widgets/sceltafile.h"
#include "core/filters/filtri_azienda.h"
#include "core/filters/filtri_dipendente.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/dialogocaricamentoincorso.h"
#include "core/ui/icone.h"
#include "exchange/clientftpportale.h"
#include "exchange/registro.h"
#include "exchange/restclientportale.h"
#include "records/company/azienda.h"
#include "records/employee_visit/dipendente.h"
#include "records/settings/personalizzazioni.h"
#include "services/documentipdf.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextStream>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::exchange {

namespace {

const QColor kSelezionata(114, 196, 243);
// The outcome is stored as data beside the icon, because Esito could not read it back from an
// icon.
constexpr int kRuoloEsito = Qt::UserRole + 1;

// Gives the MD5 as upper-case hex, or an empty string when the file cannot be opened. The
// comparison in controlla is case-sensitive, so the upper case matters there.
QString Md5File(const QString &percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash md5(QCryptographicHash::Md5);
    // Passing the device lets the hash read the file piece by piece instead of loading it whole
    // into memory.
    md5.addData(&file);
    return QString::fromLatin1(md5.result().toHex().toUpper());
}

// Enabled is the sole flag, so the cell can be neither edited nor ticked. In the Sel column the
// lack of the checkable flag is what makes Selezionata answer false for heading rows.
QTableWidgetItem *CellaFissa(const QString &testo = {})
{
    auto *c = new QTableWidgetItem(testo);
    c->setFlags(Qt::ItemIsEnabled);
    return c;
}

} // namespace

TF_Gestione_Invio_File_FTP::TF_Gestione_Invio_File_FTP(int codiceAzienda, QWidget *parent, core::Database *db)
    : core::DialogoBase(parent)
    , m_db(db)
{
    setObjectName(u"F_Gestione_Invio_File_FTP"_qs);
    setWindowTitle(u"Invio file al Portale"_qs);
    auto *comandi = new QWidget(this);
    auto *g = new QGridLayout(comandi);
    E_Filtro1 = core::CreaControllo<QLineEdit>(comandi, u"E_Filtro1"_qs);
    E_Filtro1->setText(u"IDONEITA"_qs);
    E_Filtro2 = core::CreaControllo<QLineEdit>(comandi, u"E_Filtro2"_qs);
    E_Filtro2->setText(u"2019"_qs);
    E_Filtro2->setMaxLength(4);
    core::ApplicaFiltroTasti(E_Filtro2, core::FiltroTasti::NumeroIntero);
    PSB_SelezionaDocumenti = core::CreaPulsanteRapido(comandi, u"PSB_SelezionaDocumenti"_qs, u"&Seleziona"_qs);
    PngSpeedButton1 = core::CreaPulsanteRapido(comandi, u"PngSpeedButton1"_qs, u"&Visualizza solo selezionati"_qs);
    PSB_Upload = core::CreaPulsanteRapido(comandi, u"PSB_Upload"_qs, u"&Upload"_qs);
    E_Cartella = core::CreaControllo<QLineEdit>(comandi, u"E_Cartella"_qs);
    E_Cartella->setMaxLength(4);
    // The length limit and the key filter keep the year to at most four digits; parteAnno still
    // has to deal with an empty field or a zero.
    E_Cartella->setText(QString::number(core::Oggi().year()));
    core::ApplicaFiltroTasti(E_Cartella, core::FiltroTasti::NumeroIntero);
    L_Inviati = core::CreaEtichetta(comandi, u"L_Inviati"_qs, u"0"_qs);
    L_NonInviati = core::CreaEtichetta(comandi, u"L_NonInviati"_qs, u"0"_qs);
    g->addWidget(new QLabel(u"Seleziona documenti contenenti"_qs, comandi), 0, 0);
    g->addWidget(E_Filtro1, 0, 1);
    g->addWidget(E_Filtro2, 0, 2);
    g->addWidget(PSB_SelezionaDocumenti, 0, 3);
    g->addWidget(PngSpeedButton1, 0, 4);
    g->addWidget(new QLabel(u"Crea cartella per l'anno"_qs, comandi), 1, 0);
    g->addWidget(E_Cartella, 1, 1);
    g->addWidget(PSB_Upload, 1, 3);
    g->addWidget(new QLabel(u"Doc. inviati correttamente...:"_qs, comandi), 0, 5);
    g->addWidget(L_Inviati, 0, 6);
    g->addWidget(new QLabel(u"Doc. non inviati....................:"_qs, comandi), 1, 5);
    g->addWidget(L_NonInviati, 1, 6);
    g->setColumnStretch(7, 1);

    PC_Pagine = core::CreaControllo<QTabWidget>(this, u"PC_Pagine"_qs);
    ASG_Documenti = core::CreaControllo<QTableWidget>(PC_Pagine, u"ASG_Documenti"_qs);
    ASG_Documenti->setColumnCount(8);
    ASG_Documenti->setHorizontalHeaderLabels({u"Dipendente"_qs, u"Nome documento"_qs, u"Sel."_qs, u"Invio"_qs,
                                              u"Chk."_qs, u"Path Doc sorgente"_qs, u"Path destinazione"_qs,
                                              u"Nome destinazione"_qs});
    ASG_Documenti->verticalHeader()->hide();
    ASG_Documenti->setSelectionMode(QAbstractItemView::NoSelection);
    ASG_Documenti->setColumnWidth(Dipendente, 220);
    ASG_Documenti->setColumnWidth(NomeDocumento, 420);
    ASG_Documenti->setColumnWidth(Sel, 40);
    ASG_Documenti->setColumnWidth(Chk, 40);
    PC_Pagine->addTab(ASG_Documenti, u"Invio documenti"_qs);
    auto *paginaLog = new QWidget(PC_Pagine);
    auto *l = new QVBoxLayout(paginaLog);
    M_Log = core::CreaControllo<QPlainTextEdit>(paginaLog, u"M_Log"_qs);
    M_Log->setReadOnly(true);
    PSB_SalvaLog = core::CreaPulsanteRapido(paginaLog, u"PSB_SalvaLog"_qs, u"S&alva Log"_qs);
    l->addWidget(M_Log, 1);
    l->addWidget(PSB_SalvaLog, 0, Qt::AlignLeft);
    PC_Pagine->addTab(paginaLog, u"Log"_qs);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(comandi);
    layout->addWidget(PC_Pagine, 1);
    resize(1000, 600);

    connect(PSB_SelezionaDocumenti, &QToolButton::clicked, this,
            &TF_Gestione_Invio_File_FTP::PSB_SelezionaDocumentiClick);
    connect(PngSpeedButton1, &QToolButton::clicked, this, &TF_Gestione_Invio_File_FTP::PngSpeedButton1Click);
    connect(PSB_Upload, &QToolButton::clicked, this, &TF_Gestione_Invio_File_FTP::PSB_UploadClick);
    connect(PSB_SalvaLog, &QToolButton::clicked, this, &TF_Gestione_Invio_File_FTP::PSB_SalvaLogClick);
    // Reacts to a tick made by the user in the Sel column and colours the row. Changes in other
    // columns, such as the outcome written by impostaEsito, are ignored.
    connect(ASG_Documenti, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *cella) {
        if (cella->column() == Sel)
            impostaSelezione(cella->row(), cella->checkState() == Qt::Checked);
    });

    m_aziende = std::make_unique<records::TRL_Azienda>(m_db);
    core::TFiltroAzienda filtro;
    filtro.SetCodice(codiceAzienda);
    // When no company is loaded m_azienda is not assigned here; costruisciElenco and
    // PSB_UploadClick both return early on a null one, leaving the grid empty and nothing sent.
    if (m_aziende->Carica(filtro, true))
        m_azienda = m_aziende->Elemento(0);
    costruisciElenco();
}

// Defined here, where records::TRL_Azienda is a complete type, which the smart pointer in
// m_aziende needs in order to delete it.
TF_Gestione_Invio_File_FTP::~TF_Gestione_Invio_File_FTP() = default;

// Gives the year folder with its trailing slash, ready to be put before a file name: "2019"
// becomes "2019/". An empty field or "0" gives an empty string, which means no year folder, and
// the files then go straight into the company's folder.
QString TF_Gestione_Invio_File_FTP::parteAnno() const
{
    bool ok = false;
    const int anno = E_Cartella->text().toInt(&ok);
    return ok && anno > 0 ? E_Cartella->text() + u'/' : QString();
}

// Rebuilds the grid from nothing: for each employee it lists the document folder, keeps the PDF
// and DOC files and adds a heading row followed by the file rows. Employees without such files get
// no heading.
void TF_Gestione_Invio_File_FTP::costruisciElenco()
{
    ASG_Documenti->setRowCount(0);
    for (int c : {PathSorgente, PathDestinazione, NomeDestinazione})
        ASG_Documenti->setColumnHidden(c, true);
    if (!m_azienda)
        return;
    records::TRL_Dipendente dipendenti(m_db);
    core::TFiltroDipendente filtro;
    filtro.SetCOD_AZI(m_azienda->GetCOD_AZI());
    if (!dipendenti.Carica(filtro, {}, false))
        return;
    const QString anno = parteAnno();
    if (const records::TR_Personalizzazioni *p = records::PersonalizzazioniCaricate())
        m_cartellaUtente = p->GetPOR_CARInChiaro();
    // Kept for aggiungiRiga, which cuts this folder out of the displayed path.
    m_cartellaAzienda = core::CartellaAzienda(core::GetNomeAzienda(m_azienda->GetCOD_AZI(), m_db));
    const core::PersonalizzazioniStudio *studio = core::GetPersonalizzazioniStudio();
    const bool perData = studio && studio->GetNOM_FIL_DAT();
    // Opened after the early returns above, so that each path that opens the progress window also
    // reaches Chiudi at the end. The total is the number of employees, and Aggiorna runs once for
    // each, with or without files.
    core::TDialogCaricamentoInCorso::Apri(dipendenti.Conta(), u"Ricerca documenti dei dipendenti"_qs);
    for (int i = 0; i < dipendenti.Conta(); ++i) {
        const records::TR_Dipendente *d = dipendenti.Elemento(i);
        const core::EsitoPercorso cartella =
            core::GeneraPercorsoDocumenti(false, true, d->GetCOD_AZI(), d->GetCOD_DIP(), m_db);
        QStringList file;
        // If the folder cannot be worked out the list stays empty, and the employee is passed over
        // without a message.
        if (cartella.ok)
            core::ElencaFileCartella(cartella.percorso, file, {}, true, true, false);
        // The alphabetical order stands unless perData is set; in that case OrdinaDocumentiPdf
        // works on the list last, after the other file types have gone.
        file.sort(Qt::CaseInsensitive);
        file.removeIf([](const QString &f) { return !core::IsFilePdf(f) && !core::IsFileDoc(f); });
        if (perData)
            services::OrdinaDocumentiPdf(file);
        if (!file.isEmpty()) {
            const int riga = ASG_Documenti->rowCount();
            ASG_Documenti->insertRow(riga);
            QTableWidgetItem *nome = CellaFissa(d->GetNOM_DIP());
            QFont grassetto = nome->font();
            grassetto.setBold(true);
            nome->setFont(grassetto);
            nome->setIcon(core::IconaDipendente());
            ASG_Documenti->setItem(riga, Dipendente, nome);
            // The heading gets an item in each remaining column too, because the loops over the
            // rows read the NomeDocumento item without testing for null.
            for (int c = NomeDocumento; c <= NomeDestinazione; ++c)
                ASG_Documenti->setItem(riga, c, CellaFissa());
            for (const QString &f : file)
                aggiungiRiga(d->GetNOM_DIP(), f, m_cartellaAzienda, anno);
        }
        core::TDialogCaricamentoInCorso::Aggiorna();
    }
    core::TDialogCaricamentoInCorso::Chiudi();
}

// Appends one file row: visible name, tick box, progress bar and outcome cell, plus the hidden
// paths used when sending. Needs m_azienda, which costruisciElenco has already tested.
void TF_Gestione_Invio_File_FTP::aggiungiRiga(const QString &dipendente, const QString &file,
                                              const QString &cartellaAzienda, const QString &anno)
{
    // Keeps the itemChanged handler from running on a row that is still half built.
    const QSignalBlocker blocco(ASG_Documenti);
    const int riga = ASG_Documenti->rowCount();
    ASG_Documenti->insertRow(riga);
    ASG_Documenti->setItem(riga, Dipendente, CellaFissa());
    // Shows the path relative to the company: with the folder "C:/az/", the file
    // "C:/az/d1/visita.pdf" is listed as "d1/visita.pdf". The filters in
    // PSB_SelezionaDocumentiClick search this text, so subfolder names count as well.
    QTableWidgetItem *nome = CellaFissa(QString(file).remove(cartellaAzienda));
    nome->setIcon(core::IconaTipoFile(core::IsFilePdf(file) ? 1 : 0));
    ASG_Documenti->setItem(riga, NomeDocumento, nome);
    auto *sel = new QTableWidgetItem;
    sel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    sel->setCheckState(Qt::Unchecked);
    ASG_Documenti->setItem(riga, Sel, sel);
    ASG_Documenti->setItem(riga, Invio, CellaFissa());
    auto *barra = new QProgressBar(ASG_Documenti);
    barra->setRange(0, 100);
    barra->setValue(0);
    // The bar is more than display: Progresso reads its value back, and controlla takes up a row
    // only at 100.
    ASG_Documenti->setCellWidget(riga, Invio, barra);
    ASG_Documenti->setItem(riga, Chk, CellaFissa());
    ASG_Documenti->setItem(riga, PathSorgente, CellaFissa(file));
    ASG_Documenti->setItem(riga, PathDestinazione,
                           CellaFissa(m_cartellaUtente + u'/' + m_azienda->GetPOR_NOM() + u'/' + anno));
    // The files of all employees land in one remote folder, so the employee's name goes in front
    // to keep equal file names apart: "visita.pdf" of employee "D1" is sent as "D1 visita.pdf".
    ASG_Documenti->setItem(riga, NomeDestinazione, CellaFissa(dipendente + u' ' + QFileInfo(file).fileName()));
}

bool TF_Gestione_Invio_File_FTP::Selezionata(int riga) const
{
    const QTableWidgetItem *c = ASG_Documenti->item(riga, Sel);
    return c && (c->flags() & Qt::ItemIsUserCheckable) && c->checkState() == Qt::Checked;
}

int TF_Gestione_Invio_File_FTP::Progresso(int riga) const
{
    const auto *barra = qobject_cast<QProgressBar *>(ASG_Documenti->cellWidget(riga, Invio));
    return barra ? barra->value() : 0;
}

// Gives 1 for a good outcome, 0 for a bad one and -1 while none has been recorded for the row.
int TF_Gestione_Invio_File_FTP::Esito(int riga) const
{
    const QTableWidgetItem *c = ASG_Documenti->item(riga, Chk);
    const QVariant v = c ? c->data(kRuoloEsito) : QVariant();
    return v.isValid() ? v.toInt() : -1;
}

// Sets the tick and the row colour together, both for a click by the user and for the selection by
// filter. The row must have a Sel item; other cells may be missing.
void TF_Gestione_Invio_File_FTP::impostaSelezione(int riga, bool selezionata)
{
    // Without the block, setCheckState and the new background of the Sel cell would fire
    // itemChanged, whose handler calls this method again.
    const QSignalBlocker blocco(ASG_Documenti);
    ASG_Documenti->item(riga, Sel)->setCheckState(selezionata ? Qt::Checked : Qt::Unchecked);
    for (int c = 0; c < ASG_Documenti->columnCount(); ++c) {
        if (QTableWidgetItem *cella = ASG_Documenti->item(riga, c))
            cella->setBackground(selezionata ? QBrush(kSelezionata) : QBrush(Qt::white));
    }
}

void TF_Gestione_Invio_File_FTP::impostaEsito(int riga, bool riuscito)
{
    QTableWidgetItem *c = ASG_Documenti->item(riga, Chk);
    c->setIcon(core::IconaEsito(riuscito));
    c->setData(kRuoloEsito, riuscito ? 1 : 0);
}

void TF_Gestione_Invio_File_FTP::aggiungiLog(const QString &riga)
{
    M_Log->appendPlainText(riga);
}

// Ticks the rows whose name contains both filters; an empty filter sets no condition. Rows already
// ticked stay so, which lets the user build up a selection over several searches.
void TF_Gestione_Invio_File_FTP::PSB_SelezionaDocumentiClick()
{
    const QString f1 = E_Filtro1->text().toUpper(), f2 = E_Filtro2->text().toUpper();
    // With both filters empty each file would match, so nothing is selected instead.
    if (f1.isEmpty() && f2.isEmpty())
        return;
    for (int r = 0; r < ASG_Documenti->rowCount(); ++r) {
        const QString t = ASG_Documenti->item(r, NomeDocumento)->text();
        if (t.isEmpty())
            continue;
        if ((f1.isEmpty() || t.contains(f1)) && (f2.isEmpty() || t.contains(f2)))
            impostaSelezione(r, true);
    }
}

// Switches between all rows and ticked rows. Visibility is worked out at the click, so a row
// unticked afterwards stays in view until the button is used again.
void TF_Gestione_Invio_File_FTP::PngSpeedButton1Click()
{
    m_soloSelezionati = !m_soloSelezionati;
    for (int r = 0; r < ASG_Documenti->rowCount(); ++r) {
        const bool file = !ASG_Documenti->item(r, NomeDocumento)->text().isEmpty();
        // Heading rows are never hidden, even when none of the employee's files is ticked.
        ASG_Documenti->setRowHidden(r, m_soloSelezionati && file && !Selezionata(r));
    }
    PngSpeedButton1->setText(m_soloSelezionati ? u"Visualizza tutti i documenti"_qs
                                               : u"Visualizza solo selezionati"_qs);
}

// Runs the whole upload: connect, enter the folders, send the ticked rows one by one, disconnect,
// then check the hashes. A folder failure stops the sending, while a failed file is logged and
// counted and the loop goes on with the next.
void TF_Gestione_Invio_File_FTP::PSB_UploadClick()
{
    m_inviati = m_nonInviati = 0;
    mostraContatori();
    if (!m_azienda)
        return;
    // The progress reports let events through: no second upload meanwhile.
    PSB_Upload->setEnabled(false);
    // Gives the button back on each way out, including the return after a failed connection.
    const auto riattiva = qScopeGuard([this] { PSB_Upload->setEnabled(true); });
    const records::TR_Personalizzazioni *p = records::PersonalizzazioniCaricate();
    const ConnessionePortale connessione = p ? LeggiConnessionePortale(*p) : ConnessionePortale();
    // Declared before ftp, whose callbacks hold references to it, so it is destroyed after the
    // client.
    QFile registro;
    // The status log also goes to the private log folder; PASS is masked by the client.
    const bool conFile = core::ApriFileLog(registro, u"invio_file_portale.log"_qs);
    TClientFtpPortale ftp(connessione);
    ftp.Stato = [&](const QString &s) {
        aggiungiLog(s);
        if (conFile)
            registro.write((s + u'\n').toUtf8());
    };
    ftp.Avanzamento = [&](qint64 inviati) {
        // The callback knows only the byte count, so the row and size come from
        // m_rigaTrasferimento and m_dimensione, set before each Invia. The size test also avoids a
        // division by zero.
        if (auto *barra = qobject_cast<QProgressBar *>(ASG_Documenti->cellWidget(m_rigaTrasferimento, Invio));
            barra && m_dimensione > 0) {
            // Multiplied in 64 bits before the division and narrowed last: 512 of 2048 bytes gives
            // 51200 / 2048 = 25.
            barra->setValue(int(inviati * 100 / m_dimensione));
        }
        QApplication::processEvents();
    };
    QString errore;
    if (!ftp.Connetti(errore)) {
        core::Errore(errore);
        return;
    }
    const QString anno = parteAnno();
    // The base path is entered one level at a time, and empty parts are dropped: "/a//b/" gives
    // "a" and "b". The user's folder and the company's follow as one level each and are not split.
    QStringList livelli = connessione.ftpPercorso.split(u'/', Qt::SkipEmptyParts);
    livelli << connessione.cartellaUtente << m_azienda->GetPOR_NOM();
    // Holds the first folder error. While it is empty the next stage may run; once set, no file is
    // sent, and it becomes the closing message.
    QString fallimento;
    for (const QString &livello : livelli) {
        if (!NomeAmmessoPortale(livello)) {
            fallimento = u"Nome non ammesso per il portale: "_qs + livello;
            break;
        }
        if (!ftp.EntraCartella(livello, errore)) {
            fallimento = u"Impossibile entrare nella cartella \"%1\" del server FTP: "_qs.arg(livello) + errore;
            break;
        }
    }
    // The year folder is the one level that may be created; those above must already exist on the
    // server.
    if (fallimento.isEmpty() && !anno.isEmpty() && !ftp.EntraOCreaCartella(E_Cartella->text(), errore))
        fallimento = u"Impossibile creare la cartella \"%1\" del server FTP: "_qs.arg(E_Cartella->text()) + errore;
    if (fallimento.isEmpty()) {
        for (int r = 0; r < ASG_Documenti->rowCount(); ++r) {
            if (ASG_Documenti->item(r, NomeDocumento)->text().isEmpty() || !Selezionata(r))
                continue;
            m_rigaTrasferimento = r;
            const QString locale = ASG_Documenti->item(r, PathSorgente)->text();
            const QString remoto = ASG_Documenti->item(r, NomeDestinazione)->text();
            // Read before sending, since Avanzamento divides by it while Invia is running.
            m_dimensione = QFileInfo(locale).size();
            aggiungiLog(u"Invio file "_qs + ASG_Documenti->item(r, NomeDocumento)->text());
            if (!NomeAmmessoPortale(remoto))
                errore = u"Nome non ammesso per il portale: "_qs + remoto;
            else if (ftp.Invia(locale, remoto, errore)) {
                // An empty file reports no bytes.
                if (m_dimensione == 0)
                    qobject_cast<QProgressBar *>(ASG_Documenti->cellWidget(r, Invio))->setValue(100);
                // A sent file is not counted yet: m_inviati grows only in controlla, once the
                // hashes agree.
                QApplication::processEvents();
                continue;
            }
            aggiungiLog(u"ERRORE occorso : "_qs + errore);
            impostaEsito(r, false);
            ++m_nonInviati;
            QApplication::processEvents();
        }
    }
    // The FTP session is closed first, as the check goes through a client of its own.
    ftp.Disconnetti();
    controlla(connessione, anno);
    mostraContatori();
    // The closing message depends on the folders alone. Single files that failed show in the Chk
    // column, the log and the counter, and "Caricamento terminato" still appears.
    if (fallimento.isEmpty())
        core::Informa(u"Caricamento terminato"_qs);
    else
        core::Errore(fallimento);
}

// Compares the portal's hash with the local MD5 for each ticked row whose bar stands at 100, then
// records the outcome and adds to one of the two counters. The anno argument must be the value
// used for the upload, or the remote path would point to another folder.
void TF_Gestione_Invio_File_FTP::controlla(const ConnessionePortale &connessione, const QString &anno)
{
    const AccountAmministratorePortale amministratore = GetAmministratorePortale();
    for (int r = 0; r < ASG_Documenti->rowCount(); ++r) {
        if (ASG_Documenti->item(r, NomeDocumento)->text().isEmpty() || !Selezionata(r) || Progresso(r) != 100)
            continue;
        TRestClientPortale client(amministratore.utente, amministratore.password, connessione);
        const QString remoto = ASG_Documenti->item(r, NomeDestinazione)->text();
        QString errore, hash;
        // The path is put together from the user's folder, the company's folder, the year with its
        // slash and the file name, for example "u/az/2019/D1 visita.pdf"; without a year that part
        // vanishes.
        client.HashFile(connessione.cartellaUtente + u'/' + m_azienda->GetPOR_NOM() + u'/' + anno + remoto, errore,
                        hash);
        // An error here does not stop the loop: the row still goes through the comparison below.
        if (!errore.isEmpty())
            qCWarning(registroScambio).noquote() << "portal hash not read:" << errore;
        aggiungiLog(u"remote : "_qs + hash);
        const QString locale = Md5File(ASG_Documenti->item(r, PathSorgente)->text());
        aggiungiLog(u"local : "_qs + locale);
        // The test for an empty local hash matters when neither side could be read: two empty
        // strings are equal and would otherwise pass as a match.
        const bool uguali = !locale.isEmpty() && hash == locale;
        aggiungiLog(uguali ? u"File uplodato correttamente"_qs : u"ATTENZIONE!!! File uplodato NON correttamente."_qs);
        impostaEsito(r, uguali);
        ++(uguali ? m_inviati : m_nonInviati);
        QApplication::processEvents();
    }
}

void TF_Gestione_Invio_File_FTP::mostraContatori()
{
    // Pads to three digits, so 7 shows as "007"; larger numbers are not cut, and 1000 stays
    // "1000".
    L_Inviati->setText(u"%1"_qs.arg(m_inviati, 3, 10, QChar(u'0')));
    L_NonInviati->setText(u"%1"_qs.arg(m_nonInviati, 3, 10, QChar(u'0')));
}

void TF_Gestione_Invio_File_FTP::PSB_SalvaLogClick()
{
    // The time is written with spaces because a colon is not allowed in Windows file names; the
    // seconds give logs saved one after another different proposed names.
    const QString proposto = core::GetCartellaDesktop() + u"/Upload documenti "_qs
        + core::Adesso().toString(u"yyyy MM dd hh mm ss"_qs) + u".log"_qs;
    const QString file = core::ScegliFileDaSalvare(this, u"Salva Log"_qs, proposto, u"Log File|*.log"_qs, u"log"_qs);
    if (file.isEmpty())
        return;
    QFile f(file);
    // Truncate replaces an existing file's content, and Text turns line breaks into the platform's
    // own.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        core::Errore(u"Impossibile scrivere il file "_qs + file, f.errorString());
        return;
    }
    f.write(M_Log->toPlainText().toUtf8() + '\n');
}

void ApriInvioFilePortale(int codiceAzienda, QWidget *parent)
{
    // Lives on the stack for one opening; exec returns when the window closes, and the grid, ticks
    // and log go with it.
    TF_Gestione_Invio_File_FTP finestra(codiceAzienda, parent);
    finestra.exec();
}

} // namespace vorkan::exchange
