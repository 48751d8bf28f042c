/*
 * Keeps the practice's own forms: documents in one folder, each with a database row that holds its
 * description and file name. The list dialog shows the rows and adds, edits, deletes or opens the
 * selected one, while a second dialog asks for the description and saves the row. The description
 * is the key between them: rows are looked up by it, and after a save it comes back so that the
 * list can be filled again with that row selected. File and row are changed in separate steps, so
 * their order matters: a new file is copied before its row is made, and on deletion the row goes
 * first. The list dialog starts empty and has to be filled before it is shown.
 */
#include "main/f_modulisticapersonale.h"

#include "core/base/apritorefile.h"
#include "core/base/notificatore.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/files/widgets/sceltafile.h"
#include "core/ui/tastirapidi.h"
#include "records/company/modulistica.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace vorkan::main {

namespace {

const QString kTitoloModulistica = u"Modulistica personale"_qs;
const QString kModuloNonValido = u"Non è stato selezionato un modulo valido."_qs;
constexpr int kLunghezzaDescrizione = 255;

// Editing and deleting look a row up by its description, the one value the grid and the database
// share as a key here.
core::TFiltroBase PerDescrizione(const QString &descrizione)
{
    core::TFiltroBase f;
    f.SetDescrizione(descrizione);
    return f;
}

QPushButton *Pulsante(QWidget *parent, const char *nome, const QString &testo)
{
    auto *p = new QPushButton(testo, parent);
    p->setObjectName(QString::fromLatin1(nome));
    return p;
}

} // namespace

TF_ModulisticaPersonale::TF_ModulisticaPersonale(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"TF_ModulisticaPersonale"_qs);
    setWindowTitle(kTitoloModulistica);
    // The grid starts with no rows; RiempiGriglia loads them.
    ASG_Modulistica = new QTableWidget(0, 2, this);
    ASG_Modulistica->setObjectName(u"ASG_Modulistica"_qs);
    ASG_Modulistica->setHorizontalHeaderLabels({u"Descrizione"_qs, u"Nome file"_qs});
    ASG_Modulistica->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One row at a time: the commands work on the current row, which must be the one the user sees
    // selected.
    ASG_Modulistica->setSelectionMode(QAbstractItemView::SingleSelection);
    ASG_Modulistica->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ASG_Modulistica->horizontalHeader()->setStretchLastSection(true);
    ASG_Modulistica->verticalHeader()->hide();
    PSB_Nuovo = Pulsante(this, "PSB_Nuovo", u"&Nuovo"_qs);
    PSB_Modifica = Pulsante(this, "PSB_Modifica", u"&Modifica"_qs);
    PSB_Cancella = Pulsante(this, "PSB_Cancella", u"&Cancella"_qs);
    PSB_Anteprima = Pulsante(this, "PSB_Anteprima", u"&Apri"_qs);
    PSB_Esci = Pulsante(this, "PSB_Esci", u"&Esci"_qs);
    auto *pulsanti = new QHBoxLayout;
    for (QPushButton *p : {PSB_Nuovo, PSB_Modifica, PSB_Cancella, PSB_Anteprima})
        pulsanti->addWidget(p);
    pulsanti->addStretch();
    pulsanti->addWidget(PSB_Esci);
    auto *l = new QVBoxLayout(this);
    l->addWidget(ASG_Modulistica);
    l->addLayout(pulsanti);
    resize(640, 420);
    ASG_Modulistica->setColumnWidth(0, 400);
    connect(PSB_Nuovo, &QPushButton::clicked, this, [this] { I_NuovoClick(); });
    connect(PSB_Modifica, &QPushButton::clicked, this, [this] { I_ModificaClick(); });
    connect(PSB_Cancella, &QPushButton::clicked, this, [this] { I_CancellaClick(); });
    connect(PSB_Anteprima, &QPushButton::clicked, this, [this] { I_AnteprimaClick(); });
    connect(PSB_Esci, &QPushButton::clicked, this, &QDialog::accept);
}

// Loads all rows again and selects the one whose description equals cerca. With an empty cerca, or
// one that is not found, the first row is selected.
void TF_ModulisticaPersonale::RiempiGriglia(const QString &cerca)
{
    records::TRL_ModulisticaPersonale lista;
    // An empty table (or one that cannot be read) shows one empty row.
    const bool caricati = lista.CaricaTutti(u"DES_PER"_qs, false);
    const int righe = caricati ? lista.Conta() : 0;
    // Old cells are cleared first. Otherwise, after a failed read, the single row kept below would
    // still show the form that stood there before.
    ASG_Modulistica->clearContents();
    // With 0 rows read the grid still gets 1, a row without cells; moduloCorrente sees its
    // description as empty and refuses it.
    ASG_Modulistica->setRowCount(std::max(righe, 1));
    int corrente = 0;
    bool trovato = false;
    for (int i = 0; i < righe; ++i) {
        const records::TR_ModulisticaPersonale *m = lista.Elemento(i);
        ASG_Modulistica->setItem(i, 0, new QTableWidgetItem(m->GetDES_PER()));
        ASG_Modulistica->setItem(i, 1, new QTableWidgetItem(m->GetNOM_FIL()));
        // The comparison is exact, including case, and the first match wins if a description
        // occurs twice.
        if (!trovato && !cerca.isEmpty() && m->GetDES_PER() == cerca) {
            corrente = i;
            trovato = true;
        }
    }
    ASG_Modulistica->setCurrentCell(corrente, 0);
    ASG_Modulistica->selectRow(corrente);
    ASG_Modulistica->scrollToItem(ASG_Modulistica->item(corrente, 0));
}

// Reads the current row for the commands that need one. Without a description it tells the user
// and returns false, so callers just leave. The file name may be empty even when the result is
// true.
bool TF_ModulisticaPersonale::moduloCorrente(QString &descrizione, QString &file) const
{
    const int riga = ASG_Modulistica->currentRow();
    // A null pointer covers both cases, no current row and a cell that was never filled; each
    // gives an empty text below.
    const QTableWidgetItem *d = riga < 0 ? nullptr : ASG_Modulistica->item(riga, 0);
    const QTableWidgetItem *f = riga < 0 ? nullptr : ASG_Modulistica->item(riga, 1);
    descrizione = d ? d->text() : QString();
    file = f ? f->text() : QString();
    if (descrizione.isEmpty()) {
        core::Informa(kModuloNonValido);
        return false;
    }
    return true;
}

QString TF_ModulisticaPersonale::ScegliFileDaAggiungere()
{
    return core::ScegliFile(this, u"Apri"_qs, core::GetCartellaDesktop(), u"Tutti i file (*)"_qs);
}

// Copies the chosen file into the forms' folder under its own name, then asks for the description.
// The new row is selected once the dialog is accepted; if it is cancelled, the copy is removed
// again.
void TF_ModulisticaPersonale::I_NuovoClick()
{
    const QString scelto = ScegliFileDaAggiungere();
    if (scelto.isEmpty())
        return;
    const QString nome = QFileInfo(scelto).fileName();
    const QString copia = core::GetCartellaModulisticaPersonale() + nome;
    const QString fallita = u"Copia del file nella cartella \"modulistica personale\" fallita."_qs;
    // A file of that name belongs to another form: replacing it, or deleting it on cancel,
    // would lose that form's document.
    if (QFileInfo::exists(copia)) {
        core::Errore(fallita, u"Nella cartella è già presente un file con il nome "_qs + nome + u"."_qs);
        return;
    }
    QStringList log;
    // The copy comes before the dialog, so a file that cannot be copied never leads to a row that
    // points to nothing.
    if (!core::CopiaFile(scelto, copia, log)) {
        core::Errore(fallita, log.join(u'\n'));
        return;
    }
    QString descrizione;
    if (ApriModulisticaPersonaleSingolo(1, nome, descrizione, this))
        RiempiGriglia(descrizione);
    else
        QFile::remove(copia);
}

void TF_ModulisticaPersonale::I_ModificaClick()
{
    QString descrizione, file;
    if (!moduloCorrente(descrizione, file))
        return;
    // descrizione goes in as the key of the row to change and may come back as the new text, which
    // the grid then looks for. Mode 2 leaves the stored file name as it is.
    if (ApriModulisticaPersonaleSingolo(2, file, descrizione, this))
        RiempiGriglia(descrizione);
}

void TF_ModulisticaPersonale::I_CancellaClick()
{
    QString descrizione, file;
    if (!moduloCorrente(descrizione, file))
        return;
    // Anything but an explicit yes, closing the question included, keeps the form.
    if (core::MostraMessaggio(u"Sei sicuro di voler cancellare il record corrente dalla modulistica?"_qs,
                              {core::mbNo, core::mbSi}, core::TipoMessaggio::Domanda)
        != core::mbSi)
        return;
    records::TRL_ModulisticaPersonale lista;
    // A description shared by another row names no single form: nothing is deleted.
    if (!lista.Carica(PerDescrizione(descrizione), {}, true))
        return;
    records::TR_ModulisticaPersonale *m = lista.GetCorrente();
    // The deletion itself is done by SalvaRecord, which acts on this state.
    m->SetStato(core::tstrDelete);
    // The row goes before the document: if the database refuses, the method ends here and the file
    // is still in place.
    if (!core::SalvaRecord(m, false, false)) {
        core::Errore(u"Problemi occorsi durante la cancellazione."_qs, m->GetUltimoErrore());
        return;
    }
    RiempiGriglia();
    const QString documento = core::GetCartellaModulisticaPersonale() + m->GetNOM_FIL();
    // An empty name is tested first, because the path would then be the folder itself. A file that
    // is already gone also ends in the message with warnings, since remove returns false for it.
    if (!m->GetNOM_FIL().isEmpty() && QFile::remove(documento))
        core::Informa(u"Cancellazione avvenuta con successo."_qs);
    else
        core::Informa(u"Cancellazione avvenuta con avvertimenti : record eliminato, documento non cancello dalla "
                      u"cartella."_qs);
}

void TF_ModulisticaPersonale::I_AnteprimaClick()
{
    QString descrizione, file;
    if (!moduloCorrente(descrizione, file))
        return;
    const QString cartella = core::GetCartellaModulisticaPersonale();
    const QString documento = cartella + file;
    // With no file name, no folder or no file, the click does nothing and says nothing; an error
    // is shown only when an existing file fails to open.
    if (file.isEmpty() || !QFileInfo(cartella).isDir() || !QFileInfo(documento).isFile())
        return;
    if (const core::EsitoApertura e = core::ApriFile(documento); !e)
        core::Errore(core::MessaggioMancataApertura(e, documento));
}

// Mode 2 edits the row found by descrizione; any other value, such as the 1 passed for a new form,
// makes a new row for nomeFile.
TF_ModulisticaPersonaleSingolo::TF_ModulisticaPersonaleSingolo(int modo, const QString &nomeFile,
                                                               const QString &descrizione, QWidget *parent)
    : QDialog(parent)
    , m_modo(modo)
    , m_nomeFile(nomeFile)
    , m_descrizione(descrizione)
{
    setObjectName(u"TF_ModulisticaPersonaleSingolo"_qs);
    setWindowTitle(kTitoloModulistica);
    auto *etichetta = new QLabel(u"Descrizione"_qs, this);
    MLE_Descrizione = new QPlainTextEdit(this);
    MLE_Descrizione->setObjectName(u"MLE_Descrizione"_qs);
    etichetta->setBuddy(MLE_Descrizione);
    PSB_Salva = Pulsante(this, "PSB_Salva", u"&Conferma"_qs);
    PSB_Annulla = Pulsante(this, "PSB_Annulla", u"&Annulla"_qs);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(PSB_Salva);
    pulsanti->addWidget(PSB_Annulla);
    auto *l = new QVBoxLayout(this);
    l->addWidget(etichetta);
    l->addWidget(MLE_Descrizione);
    l->addLayout(pulsanti);
    resize(420, 200);
    // If the row cannot be loaded the field stays empty, and I_ConfermaClick refuses an empty
    // description.
    if (m_modo == 2) {
        records::TRL_ModulisticaPersonale lista;
        if (lista.Carica(PerDescrizione(m_descrizione), {}, false))
            MLE_Descrizione->setPlainText(lista.GetCorrente()->GetDES_PER());
    }
    // The column holds at most 255 characters.
    connect(MLE_Descrizione, &QPlainTextEdit::textChanged, this, [this] {
        const QString testo = MLE_Descrizione->toPlainText();
        // setPlainText raises textChanged again, but the second pass finds the limit respected and
        // stops: 256 characters are cut to 255, and 255 is not greater than 255.
        if (testo.size() > kLunghezzaDescrizione)
            MLE_Descrizione->setPlainText(testo.left(kLunghezzaDescrizione));
    });
    // The keys go to the text field while it has the focus, so the dialog watches the field itself
    // to catch its shortcuts.
    MLE_Descrizione->installEventFilter(this);
    connect(PSB_Salva, &QPushButton::clicked, this, [this] { I_ConfermaClick(); });
    connect(PSB_Annulla, &QPushButton::clicked, this, [this] { I_AnnullaClick(); });
}

// Gives the text field keyboard shortcuts for confirm and cancel, acting when the key is released.
// The event is passed on to QDialog in any case, whether or not it was a shortcut.
bool TF_ModulisticaPersonaleSingolo::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == MLE_Descrizione && evento->type() == QEvent::KeyRelease) {
        const auto *tasto = static_cast<QKeyEvent *>(evento);
        core::ComandiRapidi comandi;
        comandi.conferma = [this](QObject *) { I_ConfermaClick(); };
        comandi.annulla = [this](QObject *) { I_AnnullaClick(); };
        core::GestisciTastoRapido(oggetto, tasto->key(), tasto->modifiers(), comandi);
    }
    return QDialog::eventFilter(oggetto, evento);
}

// Saves the description, into the existing row in mode 2 and into a new one otherwise. An empty
// text is refused and the dialog stays open.
void TF_ModulisticaPersonaleSingolo::I_ConfermaClick()
{
    const QString descrizione = MLE_Descrizione->toPlainText();
    if (descrizione.isEmpty()) {
        core::Informa(u"Descrizione non impostata."_qs);
        return;
    }
    records::TRL_ModulisticaPersonale lista;
    // The list and the new record are declared outside the branches so that the record m points to
    // lives until the save and the reading of its error.
    std::unique_ptr<records::TR_ModulisticaPersonale> nuovo;
    // Stays null when the row to edit is not found; the save is then skipped and errore holds the
    // reason given by the list.
    records::TR_ModulisticaPersonale *m = nullptr;
    QString errore;
    if (m_modo == 2) {
        // Gone meanwhile, or sharing its description: no single row to change.
        if (lista.Carica(PerDescrizione(m_descrizione), {}, true))
            m = lista.GetCorrente();
        else
            errore = lista.GetUltimoErrore();
    } else {
        nuovo = std::make_unique<records::TR_ModulisticaPersonale>(core::tstrInsert);
        // The name alone is stored, without any path; the list dialog puts the folder in front of
        // it when it opens or deletes the document.
        nuovo->SetNOM_FIL(QFileInfo(m_nomeFile).fileName());
        m = nuovo.get();
    }
    if (m) {
        m->SetDES_PER(descrizione);
        if (core::SalvaRecord(m, false, false))
            m_salvata = descrizione;
        else
            errore = m->GetUltimoErrore();
    }
    // m_salvata also serves as the sign of success: an empty description was refused above, so the
    // field is filled only by a save that worked.
    if (m_salvata.isEmpty())
        core::Errore(u"Sono occorsi errori durante l'inserimento / aggiornamento del record nel database."_qs, errore);
    accept();
}

// The grid is filled before exec, which returns when the dialog is closed.
void ApriModulisticaPersonale(QWidget *parent)
{
    TF_ModulisticaPersonale f(parent);
    f.RiempiGriglia();
    f.exec();
}

// Runs the description dialog; descrizione is both input and output. False means the dialog was
// cancelled, and descrizione is then unchanged.
bool ApriModulisticaPersonaleSingolo(int modo, const QString &nomeFile, QString &descrizione, QWidget *parent)
{
    TF_ModulisticaPersonaleSingolo f(modo, nomeFile, descrizione, parent);
    if (f.exec() != QDialog::Accepted)
        return false;
    // The caller's text is replaced only if there is a saved one; true therefore says that the
    // dialog was accepted, not that descrizione changed.
    if (!f.DescrizioneSalvata().isEmpty())
        descrizione = f.DescrizioneSalvata();
    return true;
}

} // namespace vorkan::main
