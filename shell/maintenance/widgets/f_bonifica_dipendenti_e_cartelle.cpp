/*
 * Shows a dialog with two clean-up jobs on the employee archive: one corrects names, the other
 * lists employee folders that match no employee and lets the user open, merge or delete them. The
 * work itself is done by free functions in the shell namespace, while the dialog supplies
 * progress, questions and messages. ControlloCartelleOrfane fills ASG_Cartelle and stores each
 * folder's path in its cells; the other folder commands start from those rows, and moving through
 * the rows refills ASG_Documenti. The rows reflect the last check, and a row goes away when its
 * folder has been merged or deleted.
 */
#include "shell/maintenance/widgets/f_bonifica_dipendenti_e_cartelle.h"

#include "core/base/apritorefile.h"
#include "core/base/codici.h"
#include "core/base/costanti.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/db/giornale.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/servizifile.h"
#include "core/files/widgets/sceltafile.h"
#include "core/identity/ricerche.h"
#include "core/ui/dialogobase.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vorkan::shell {

namespace {

// Item data role under which the cells of ASG_Cartelle keep the full path of the folder.
constexpr int kRuoloPercorso = Qt::UserRole + 1;
using core::kCrLf;

QString virgolette(const QString &testo) { return u'"' + testo + u'"'; }

} // namespace


// Every widget gets this dialog as parent, directly or through the layouts, so Qt deletes them
// with it. The company root read here is only a first value: ControlloCartelleOrfane reads it
// again.
TF_Bonifica_Dipendenti_E_Cartelle::TF_Bonifica_Dipendenti_E_Cartelle(const QList<QIcon> &icone, QWidget *parent)
    : QDialog(parent)
    , m_icone(icone)
    , m_cartellaAziende(core::CartellaAziende())
{
    setObjectName(u"F_Bonifica_Dipendenti_E_Cartelle"_qs);
    setWindowTitle(u"Bonifica Dipendenti e Cartelle Documenti"_qs);
    auto *avviso = new QLabel(
        u"ATTENZIONE!!!!!!  Effettuare un BACKUP prima eseguire le seguenti operazioni di bonifica"_qs, this);
    avviso->setStyleSheet(u"color: red; font-weight: bold"_qs);

    G_ProgressioneBonificaCognomeNome = new QProgressBar(this);
    G_ProgressioneBonificaCognomeNome->setObjectName(u"G_ProgressioneBonificaCognomeNome"_qs);
    G_ProgressioneBonificaCognomeNome->setTextVisible(false);
    PSB_ProgressioneBonificaCognomeNome = core::CreaPulsante(this, u"PSB_ProgressioneBonificaCognomeNome"_qs,
                                                             u"&Elabora"_qs);
    PSB_Log = core::CreaPulsante(this, u"PSB_Log"_qs, u"El&enco bonifiche"_qs);
    // Stays off until BonificaNomiDipendenti has saved a log, because m_fileLog is empty before
    // that.
    PSB_Log->setEnabled(false);
    G_ProgressioneControlloCartelleSenzaCorrispondenza = new QProgressBar(this);
    G_ProgressioneControlloCartelleSenzaCorrispondenza->setObjectName(
        u"G_ProgressioneControlloCartelleSenzaCorrispondenza"_qs);
    G_ProgressioneControlloCartelleSenzaCorrispondenza->setTextVisible(false);
    // The range is fixed because the folder check's progress callback uses just the value and
    // drops the total. The other bar takes its maximum from the callback.
    G_ProgressioneControlloCartelleSenzaCorrispondenza->setRange(0, 100);
    PSB_ProgressioneControlloCartelleSenzaCorrispondenza = core::CreaPulsante(
        this, u"PSB_ProgressioneControlloCartelleSenzaCorrispondenza"_qs, u"&Elabora"_qs);

    ASG_Cartelle = new QTableWidget(0, 3, this);
    ASG_Cartelle->setObjectName(u"ASG_Cartelle"_qs);
    ASG_Cartelle->setHorizontalHeaderLabels(
        {u"Cartella Azienda"_qs, u"Cartella Dipendente da bonificare"_qs, u"Nr. Doc."_qs});
    ASG_Cartelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be selected for deletion; opening and merging use the current row alone.
    ASG_Cartelle->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The cells must not be edited: the text of column 0 becomes part of a path, and that of
    // column 2 decides whether a folder may be deleted.
    ASG_Cartelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ASG_Cartelle->horizontalHeader()->setStretchLastSection(true);
    ASG_Documenti = new QTableWidget(0, 2, this);
    ASG_Documenti->setObjectName(u"ASG_Documenti"_qs);
    ASG_Documenti->setHorizontalHeaderLabels({u"Nome documento"_qs, QString()});
    ASG_Documenti->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PSB_OpenFolder = core::CreaPulsante(this, u"PSB_OpenFolder"_qs, u"Apri"_qs);
    PSB_OpenFolder->setToolTip(u"Apre cartella selezionata"_qs);
    PSB_FolderMix = core::CreaPulsante(this, u"PSB_FolderMix"_qs, u"Accorpa"_qs);
    PSB_FolderMix->setToolTip(u"Accorpa la cartella selezionata con una da selezionare"_qs);
    PngSpeedButton1 = core::CreaPulsante(this, u"PngSpeedButton1"_qs, u"Cancella"_qs);
    PngSpeedButton1->setToolTip(u"Cancella la cartella selezionata"_qs);

    auto *griglia = new QGridLayout;
    griglia->addWidget(
        new QLabel(u"Bonifica Cognome, Nome dipendente con spazi vuoti inappropriati (e relativa Cartella Documenti)"_qs,
                   this),
        0, 0, 1, 3);
    griglia->addWidget(G_ProgressioneBonificaCognomeNome, 1, 0);
    griglia->addWidget(PSB_ProgressioneBonificaCognomeNome, 1, 1);
    griglia->addWidget(PSB_Log, 1, 2);
    griglia->addWidget(new QLabel(u"Controllo Cartelle senza corrispondenza con dipendenti"_qs, this), 2, 0, 1, 3);
    griglia->addWidget(G_ProgressioneControlloCartelleSenzaCorrispondenza, 3, 0);
    griglia->addWidget(PSB_ProgressioneControlloCartelleSenzaCorrispondenza, 3, 1);
    auto *comandi = new QVBoxLayout;
    comandi->addWidget(PSB_OpenFolder);
    comandi->addWidget(PSB_FolderMix);
    comandi->addWidget(PngSpeedButton1);
    comandi->addStretch();
    auto *griglie = new QHBoxLayout;
    griglie->addWidget(ASG_Cartelle, 2);
    griglie->addLayout(comandi);
    griglie->addWidget(ASG_Documenti, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(avviso);
    layout->addLayout(griglia);
    layout->addLayout(griglie);
    resize(900, 600);

    connect(PSB_ProgressioneBonificaCognomeNome, &QPushButton::clicked, this,
            &TF_Bonifica_Dipendenti_E_Cartelle::BonificaNomiDipendenti);
    connect(PSB_Log, &QPushButton::clicked, this, [this] { (void)core::ApriFile(m_fileLog, u"text/plain"_qs); });
    connect(PSB_ProgressioneControlloCartelleSenzaCorrispondenza, &QPushButton::clicked, this,
            &TF_Bonifica_Dipendenti_E_Cartelle::ControlloCartelleOrfane);
    // Also fires when rows are removed or the grid is emptied; riempiDocumenti then finds no
    // current row, or the one that took its place.
    connect(ASG_Cartelle, &QTableWidget::currentCellChanged, this, [this] { riempiDocumenti(); });
    connect(ASG_Cartelle, &QTableWidget::cellDoubleClicked, this, [this] { apriCartella(); });
    connect(PSB_OpenFolder, &QPushButton::clicked, this, [this] { apriCartella(); });
    connect(PSB_FolderMix, &QPushButton::clicked, this, &TF_Bonifica_Dipendenti_E_Cartelle::AccorpaCartella);
    connect(PngSpeedButton1, &QPushButton::clicked, this, &TF_Bonifica_Dipendenti_E_Cartelle::CancellaCartelle);
}

// Runs the name correction, saves the list of corrections as a log and enables PSB_Log if the log
// could be written.
void TF_Bonifica_Dipendenti_E_Cartelle::BonificaNomiDipendenti()
{
    // The log path is taken from the time of the start. The button goes off together with the
    // change, so it can't open a path at which nothing has been saved yet.
    m_fileLog = FileLogBonificaDipendenti(core::Adesso());
    PSB_Log->setEnabled(false);
    QString errore;
    // The shell:: prefix is needed: inside the class the bare name would find this method, not the
    // free function.
    const bool ok = shell::BonificaNomiDipendenti(
        m_elencoBonifiche,
        [this](int fatti, int totale) {
            // The maximum goes first, because QProgressBar ignores a value outside its range.
            G_ProgressioneBonificaCognomeNome->setMaximum(totale);
            G_ProgressioneBonificaCognomeNome->setValue(fatti);
            // The work runs in the GUI thread, so without this the bar would not be redrawn until
            // the end.
            QApplication::processEvents();
        },
        errore);
    // The log is saved whenever there are corrections to list, whatever ok says; an empty list
    // leaves no file and the button off.
    if (!m_elencoBonifiche.isEmpty()
        && core::SalvaTestoSuFile(m_elencoBonifiche.join(u'\n') + u'\n', m_fileLog))
        PSB_Log->setEnabled(true);
    if (!ok)
        core::MostraMessaggio(errore, {core::mbOk}, core::TipoMessaggio::Errore);
    core::MostraMessaggio(u"Elaborazione terminata"_qs, {core::mbOk}, core::TipoMessaggio::Informazioni);
}

// Looks for folders without a matching employee and rebuilds ASG_Cartelle from the result, one row
// for each folder.
void TF_Bonifica_Dipendenti_E_Cartelle::ControlloCartelleOrfane()
{
    // The check and cartellaAziendaRiga must use the same root, or the paths built from the rows
    // would point elsewhere.
    m_cartellaAziende = core::CartellaAziende();
    QList<CartellaOrfana> cartelle;
    QString errore;
    const bool ok = shell::ControlloCartelleOrfane(
        m_cartellaAziende, cartelle,
        [this](int valore, int) {
            G_ProgressioneControlloCartelleSenzaCorrispondenza->setValue(valore);
            QApplication::processEvents();
        },
        errore);
    // Emptied before the error test, so that a failed check doesn't leave the rows of an earlier
    // one to be merged or deleted.
    ASG_Cartelle->setRowCount(0);
    ASG_Documenti->setRowCount(0);
    if (!ok) {
        core::MostraMessaggio(errore, {core::mbOk}, core::TipoMessaggio::Errore);
        return;
    }
    ASG_Cartelle->setRowCount(int(cartelle.size()));
    for (int r = 0; r < cartelle.size(); ++r) {
        const CartellaOrfana &c = cartelle.at(r);
        const QString testi[] = {c.azienda, c.dipendente, QString::number(c.voci)};
        for (int col = 0; col < 3; ++col) {
            auto *cella = new QTableWidgetItem(testi[col]);
            // Bold marks the folders that still hold something, which are the ones
            // CancellaCartelle refuses.
            if (c.voci > 0) {
                QFont f = cella->font();
                f.setBold(true);
                cella->setFont(f);
            }
            if (col == 2)
                cella->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Set on all three cells, though cartellaDipendenteRiga reads the one in column 0. The
            // table owns the items once they are set.
            cella->setData(kRuoloPercorso, c.percorso);
            ASG_Cartelle->setItem(r, col, cella);
        }
    }
}

// Joins the root, the company name shown in the row and a slash: with "AZIENDA 1" it gives the
// root followed by "AZIENDA 1/". The root must already end in a slash. A row without an item gives
// an empty string.
QString TF_Bonifica_Dipendenti_E_Cartelle::cartellaAziendaRiga(int riga) const
{
    const QTableWidgetItem *c = ASG_Cartelle->item(riga, 0);
    return c ? m_cartellaAziende + c->text() + u'/' : QString();
}

// The folder itself, as the check found it: a folder two levels down keeps its real path.
QString TF_Bonifica_Dipendenti_E_Cartelle::cartellaDipendenteRiga(int riga) const
{
    const QTableWidgetItem *c = ASG_Cartelle->item(riga, 0);
    return c ? c->data(kRuoloPercorso).toString() : QString();
}

// Gives the index into m_icone for a file or folder, or -1 if the table has no entry. It needs the
// full path, since isDir asks the disk; a folder called "foto.jpg" therefore counts as DIR and
// gets 5, not 3. The extension must match in full: "lettera.doc" gives 0, "lettera.docx" gives -1.
int TF_Bonifica_Dipendenti_E_Cartelle::iconaDi(const QString &nome) const
{
    const QString e = QFileInfo(nome).isDir() ? u"DIR"_qs : QFileInfo(nome).suffix().toUpper();
    const std::pair<const char16_t *, int> tabella[] = {
        {u"RTF", 0}, {u"DOC", 0}, {u"PDF", 1}, {u"XLS", 2}, {u"JPG", 3}, {u"JPEG", 3}, {u"BMP", 3},
        {u"GIF", 3}, {u"TIF", 3}, {u"PNG", 3}, {u"TXT", 4}, {u"DIR", 5}, {u"ODT", 6},
    };
    for (const auto &[estensione, indice] : tabella) {
        if (e == QStringView(estensione))
            return indice;
    }
    return -1;
}

// Lists the content of the current folder in ASG_Documenti, with a picture where iconaDi knows the
// type. Without a current row the grid just stays empty.
void TF_Bonifica_Dipendenti_E_Cartelle::riempiDocumenti()
{
    ASG_Documenti->setRowCount(0);
    const int riga = ASG_Cartelle->currentRow();
    if (riga < 0)
        return;
    const QString cartella = cartellaDipendenteRiga(riga);
    QStringList voci;
    (void)core::ElencaFileCartella(cartella, voci, {}, true, false, true);
    // An empty folder still gets one blank row.
    ASG_Documenti->setRowCount(voci.isEmpty() ? 1 : int(voci.size()));
    for (int r = 0; r < voci.size(); ++r) {
        auto *nome = new QTableWidgetItem(voci.at(r));
        ASG_Documenti->setItem(r, 0, nome);
        // The name is appended directly, so the path stored in the row has to end in a slash.
        const int icona = iconaDi(cartella + voci.at(r));
        // The caller may pass fewer pictures than the table knows, or none; the cell is then left
        // without an item.
        if (icona >= 0 && icona < m_icone.size())
            ASG_Documenti->setItem(r, 1, new QTableWidgetItem(m_icone.at(icona), QString()));
    }
}

void TF_Bonifica_Dipendenti_E_Cartelle::apriCartella()
{
    const int riga = ASG_Cartelle->currentRow();
    if (riga >= 0)
        (void)core::ApriFile(cartellaDipendenteRiga(riga));
}

// Merges the folder of the current row into one chosen by the user. The row is the source; the
// target must pass DestinazioneAccorpamentoValida and the user must confirm before files are
// touched.
void TF_Bonifica_Dipendenti_E_Cartelle::AccorpaCartella()
{
    const int riga = ASG_Cartelle->currentRow();
    if (riga < 0)
        return;
    const QString origine = cartellaDipendenteRiga(riga);
    const QString azienda = cartellaAziendaRiga(riga);
    QString destinazione = core::ScegliCartella(this, u"Seleziona cartella di GIUSTA di destinazione"_qs, azienda);
    if (!DestinazioneAccorpamentoValida(azienda, origine, destinazione)) {
        core::MostraMessaggio(
            u"La cartella selezionata non è compatibile con la funzione di accorpamento con quella originale."_qs,
            {core::mbOk}, core::TipoMessaggio::Informazioni);
        return;
    }
    // The check above sees the path as chosen; from here on the target is used with a closing
    // slash, like the other folder paths.
    if (!destinazione.endsWith(u'/'))
        destinazione += u'/';
    // The questions show names relative to the company folder: "DIPENDENTE 2/" below "AZIENDA 1/"
    // is shown as "DIPENDENTE 2".
    const QString nomeOrigine = origine.mid(azienda.size()).remove(u'/');
    const QString nomeDestinazione = destinazione.mid(azienda.size());
    if (core::MostraMessaggio(u"Sei sicuro di voler accorpare le 2 cartelle?"_qs + kCrLf + virgolette(nomeOrigine)
                                  + kCrLf + u"e"_qs + kCrLf + virgolette(nomeDestinazione),
                              {core::mbNo, core::mbSi}, core::TipoMessaggio::Domanda)
        != core::mbSi)
        return;
    // On failure the row stays, so the source folder can still be opened and looked into.
    if (!AccorpaCartelleDipendente(origine, destinazione)) {
        core::MostraMessaggio(
            u"ATTENZIONE!!! Sono occorsi errori nell'operazione di accorpamento delle cartelle : "_qs + kCrLf
                + virgolette(nomeOrigine) + kCrLf + u"in "_qs + kCrLf + virgolette(nomeDestinazione) + kCrLf
                + u"CONTROLLARNE IL CONTENUTO."_qs,
            {core::mbOk}, core::TipoMessaggio::Errore);
        return;
    }
    ASG_Cartelle->removeRow(riga);
    // Must follow removeRow: taking out the current row can make its neighbour current, and that
    // refills the document grid through the connected slot.
    ASG_Documenti->setRowCount(0);
    core::MostraMessaggio(u"Accorpate con SUCCESSO le cartelle : "_qs + kCrLf + virgolette(nomeOrigine) + kCrLf
                              + u"in "_qs + kCrLf + virgolette(nomeDestinazione) + kCrLf + u"La cartella "_qs
                              + virgolette(nomeDestinazione) + u" ora contiene "_qs
                              + QString::number(core::ContaFileCartella(destinazione, true)) + u" file."_qs,
                          {core::mbOk}, core::TipoMessaggio::Informazioni);
}

// Deletes the selected folders, provided that all of them were empty when the check counted them.
// The test runs over the whole selection first, so one folder with content stops the batch before
// a deletion.
void TF_Bonifica_Dipendenti_E_Cartelle::CancellaCartelle()
{
    QList<int> righe;
    for (const QModelIndex &i : ASG_Cartelle->selectionModel()->selectedRows())
        righe.append(i.row());
    // Highest row first, because removing a row moves up those below it. With rows 2 and 5
    // selected, taking out 2 first would turn 5 into 4 and the next step would hit the wrong
    // folder.
    std::sort(righe.begin(), righe.end(), std::greater<>());
    if (righe.isEmpty())
        return;
    for (int r : righe) {
        if (ASG_Cartelle->item(r, 2)->text() != u"0"_qs) {
            core::MostraMessaggio(u"Non è possibile eliminare cartelle contenente file?"_qs, {core::mbNo, core::mbSi},
                                  core::TipoMessaggio::Domanda);
            return;
        }
    }
    if (core::MostraMessaggio(u"Sei sicuro di voler eliminare la/e cartella/e selezionata/e?"_qs,
                              {core::mbNo, core::mbSi}, core::TipoMessaggio::Domanda)
        != core::mbSi)
        return;
    for (int r : righe) {
        // The path is read from the row, so the folder has to be deleted before the row goes. A
        // folder that can't be deleted keeps its row.
        if (CancellaCartellaDipendente(cartellaDipendenteRiga(r)))
            ASG_Cartelle->removeRow(r);
    }
    ASG_Documenti->setRowCount(0);
}

// The rights are checked before the journal is written, so a refused user leaves no entry. The
// call returns when the window is closed.
void ApriBonificaDipendentiCartelle(const QList<QIcon> &icone, QWidget *parent)
{
    if (!core::VerificaDirittiAmministrativi())
        return;
    core::ScriviGiornale(core::OperazioneGiornale::BonificaCartelleDipendenti, u"Bonifica dipendenti cartelle"_qs);
    TF_Bonifica_Dipendenti_E_Cartelle finestra(icone, parent);
    finestra.exec();
}

} // namespace vorkan::shell
