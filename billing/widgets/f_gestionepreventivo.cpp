/*
 * Edits one quote: its heading, its priced lines and its attachments. The constructor either loads
 * an existing quote or prepares a new one with a proposed number and the default lines. From then
 * on the widgets hold the working values, and salva copies them into m_preventivo and a fresh list
 * of lines before storing both. m_modo tells salva whether the key may still be set (1) or is
 * fixed (2). Confirming validates, saves and closes, while printing saves first and leaves the
 * window open. The line grid keeps at least one row, and several checks rely on that.
 */
#include "billing/widgets/f_gestionepreventivo.h"

#include "billing/importi.h"
#include "billing/preventivi.h"
#include "core/base/conversioni.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/documents/ufficio.h"
#include "core/documents/widgets/grigliadocumenti.h"
#include "core/ui/delegatoelenco.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "core/ui/selezionatabelle.h"
#include "documents/output/templates/stampapreventivo.h"
#include "forms/registry/campiform.h"
#include "forms/registry/comandidocumenti.h"
#include "records/company/preventivi.h"
#include "records/settings/personalizzazioni.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::billing {

namespace {

// These texts are also data: scegliDettaglio compares them literally to choose a picker, and
// leggiRighe passes them to CodificaTipoVoce. A changed wording must be changed in those places
// too.
const QStringList kTipi{u"Servizio"_qs, u"Vis/Man"_qs, u"Esame"_qs};
// The chosen text is what leggiRighe hands to CodificaTipoTariffazione, so it must remain one that
// function knows.
const QStringList kPeriodicita{u"A prestazione"_qs, u"Annuale"_qs, u"Annuale (a dipendente)"_qs, u"Orarie"_qs};

// Puts the same text in both fields of an entry, so that what the user sees and what the entry
// stands for are the same.
QList<core::VoceElenco> Voci(const QStringList &testi)
{
    QList<core::VoceElenco> voci;
    for (const QString &t : testi)
        voci.append({t, t});
    return voci;
}

// A table cell that was never written has no item, and reads as empty here. The text is trimmed,
// so a cell holding only blanks counts as empty too.
QString Cella(const QTableWidget *g, int riga, int colonna)
{
    const QTableWidgetItem *item = g->item(riga, colonna);
    return item ? item->text().trimmed() : QString();
}

} // namespace

// Year and number both 0 ask for a new quote; any other pair is looked up. The record starts in
// insert state and the signals are connected before the grid is filled, which is why caricaRighe
// blocks them.
TF_GestionePreventivo::TF_GestionePreventivo(int anno, int numero, QWidget *parent)
    : DialogoBase(parent)
    , MLE_Anno(forms::CreaCampo(this, u"MLE_Anno"_qs, 4))
    , MLE_Numero(forms::CreaCampo(this, u"MLE_Numero"_qs, 4))
    , MLE_Azienda(forms::CreaCampo(this, u"MLE_Azienda"_qs, 60))
    , MLE_Indirizzo(forms::CreaCampo(this, u"MLE_Indirizzo"_qs, 40))
    , MLE_Comune(forms::CreaCampo(this, u"MLE_Comune"_qs, 60, true))
    , MLE_Cap(forms::CreaCampo(this, u"MLE_Cap"_qs, 5, true))
    , MLE_Prov(forms::CreaCampo(this, u"MLE_Prov"_qs, 2, true))
    , MLE_Telefono(forms::CreaCampo(this, u"MLE_Telefono"_qs, 16, true))
    , MLE_Email(forms::CreaCampo(this, u"MLE_Email"_qs, 50))
    , MLE_PartitaIva(forms::CreaCampo(this, u"MLE_PartitaIva"_qs, 16, true))
    , MLDTE_Data(forms::CreaCampoData(this, u"MLDTE_Data"_qs))
    , MLDTE_DataUltimaModifica(forms::CreaCampoData(this, u"MLDTE_DataUltimaModifica"_qs))
    , MLCB_Stato(core::CreaControllo<QComboBox>(this, u"MLCB_Stato"_qs))
    , MLM_Note(core::CreaControllo<core::TML_Memo>(this, u"MLM_Note"_qs))
    , ASG_Prestazioni(core::CreaControllo<QTableWidget>(this, u"ASG_Prestazioni"_qs))
    , PSB_Aggiungi(core::CreaPulsante(this, u"PSB_Aggiungi"_qs, u"&Aggiungi"_qs))
    , PSB_Rimuovi(core::CreaPulsante(this, u"PSB_Rimuovi"_qs, u"&Rimuovi"_qs))
    , PSB_SetDefault(core::CreaPulsante(this, u"PSB_SetDefault"_qs, u"Set as &Default"_qs))
    , PSB_Word(core::CreaPulsante(this, u"PSB_Word"_qs, u"&Word"_qs))
    , PSB_Pdf(core::CreaPulsante(this, u"PSB_Pdf"_qs, u"&Pdf"_qs))
    , PSB_Conferma(core::CreaPulsante(this, u"PSB_Conferma"_qs, u"&Conferma"_qs))
    , PSB_Annulla(core::CreaPulsante(this, u"PSB_Annulla"_qs, u"A&nnulla"_qs))
    , PC_Preventivo(core::CreaControllo<QTabWidget>(this, u"PC_Preventivo"_qs))
    , TS_Preventivo(core::CreaControllo<QWidget>(PC_Preventivo, u"TS_Preventivo"_qs))
    , TS_Allegati(core::CreaControllo<QWidget>(PC_Preventivo, u"TS_Allegati"_qs))
    , ASG_Documenti(core::CreaControllo<core::TGrigliaDocumenti>(TS_Allegati, u"ASG_Documenti"_qs))
    , SB_Add_Documento(core::CreaPulsanteRapido(TS_Allegati, u"SB_Add_Documento"_qs, u"Aggiungi"_qs))
    , SB_Del_Documento(core::CreaPulsanteRapido(TS_Allegati, u"SB_Del_Documento"_qs, u"Elimina"_qs))
    , SB_Open_Documento(core::CreaPulsanteRapido(TS_Allegati, u"SB_Open_Documento"_qs, u"Apri"_qs))
    , SB_Ren_Documento(core::CreaPulsanteRapido(TS_Allegati, u"SB_Ren_Documento"_qs, u"Rinomina"_qs))
    , m_preventivo(std::make_unique<records::TR_Preventivo>(core::tstrInsert))
{
    setObjectName(u"F_GestionePreventivo"_qs);
    setWindowTitle(u"Preventivo"_qs);
    resize(900, 640);
    // For display only: salva works out the date and writes it back here.
    MLDTE_DataUltimaModifica->setEnabled(false);
    // Adds the states so that the combo index equals the state number, 0 to 4. Loading sets the
    // index from that number and salva converts the index back, so sorting or inserting entries
    // would store the wrong state.
    for (int i = 0; i < 5; ++i)
        MLCB_Stato->addItem(core::GetDescrizioneStatoPreventivo(core::GetChiaveStatoPreventivo(i)), i);

    ASG_Prestazioni->setColumnCount(6);
    ASG_Prestazioni->setHorizontalHeaderLabels(
        {u"Tipo attività"_qs, u"Dettaglio attività"_qs, u"*"_qs, u"**"_qs, u"Importo"_qs, u"Periodicità"_qs});
    ASG_Prestazioni->horizontalHeader()->setSectionResizeMode(ColDettaglio, QHeaderView::Stretch);
    // The delegates offer a fixed list for kind and periodicity, which keeps the cells to texts
    // the conversion functions are given to handle.
    ASG_Prestazioni->setItemDelegateForColumn(
        ColTipo, new core::DelegatoElenco(ASG_Prestazioni, [] { return Voci(kTipi); }, u"MLCB_TipoAttivita"_qs));
    ASG_Prestazioni->setItemDelegateForColumn(
        ColPeriodicita,
        new core::DelegatoElenco(ASG_Prestazioni, [] { return Voci(kPeriodicita); }, u"MLCB_Periodicita"_qs));
    // Lets eventFilter see the grid's keys before the grid does.
    ASG_Prestazioni->installEventFilter(this);

    auto *testata = new QFormLayout;
    auto *chiave = new QHBoxLayout;
    chiave->addWidget(new QLabel(u"Anno"_qs, this));
    chiave->addWidget(MLE_Anno);
    chiave->addWidget(new QLabel(u"Numero"_qs, this));
    chiave->addWidget(MLE_Numero);
    chiave->addWidget(new QLabel(u"Data"_qs, this));
    chiave->addWidget(MLDTE_Data);
    chiave->addWidget(new QLabel(u"Stato"_qs, this));
    chiave->addWidget(MLCB_Stato);
    testata->addRow(chiave);
    testata->addRow(u"Azienda"_qs, MLE_Azienda);
    testata->addRow(u"Indirizzo"_qs, MLE_Indirizzo);
    auto *luogo = new QHBoxLayout;
    luogo->addWidget(MLE_Comune, 1);
    luogo->addWidget(new QLabel(u"CAP"_qs, this));
    luogo->addWidget(MLE_Cap);
    luogo->addWidget(new QLabel(u"Prov."_qs, this));
    luogo->addWidget(MLE_Prov);
    testata->addRow(u"Comune"_qs, luogo);
    auto *contatti = new QHBoxLayout;
    contatti->addWidget(MLE_Telefono);
    contatti->addWidget(new QLabel(u"E-Mail"_qs, this));
    contatti->addWidget(MLE_Email, 1);
    contatti->addWidget(new QLabel(u"Par. IVA"_qs, this));
    contatti->addWidget(MLE_PartitaIva);
    testata->addRow(u"Telefono"_qs, contatti);
    testata->addRow(u"Note"_qs, MLM_Note);
    testata->addRow(u"Data ultima modifica"_qs, MLDTE_DataUltimaModifica);
    auto *righe = new QHBoxLayout;
    righe->addWidget(new QLabel(u"Dettaglio prestazioni"_qs, this));
    righe->addStretch();
    righe->addWidget(PSB_Aggiungi);
    righe->addWidget(PSB_Rimuovi);
    righe->addWidget(PSB_SetDefault);
    auto *comandi = new QHBoxLayout;
    comandi->addWidget(PSB_Word);
    comandi->addWidget(PSB_Pdf);
    comandi->addStretch();
    comandi->addWidget(PSB_Conferma);
    comandi->addWidget(PSB_Annulla);
    auto *pagina = new QVBoxLayout(TS_Preventivo);
    pagina->addLayout(testata);
    pagina->addLayout(righe);
    pagina->addWidget(ASG_Prestazioni, 1);
    SB_Add_Documento->setToolTip(u"Aggiunge un documento"_qs);
    SB_Del_Documento->setToolTip(u"Cancella il documento"_qs);
    SB_Open_Documento->setToolTip(u"Apre documento corrente"_qs);
    SB_Ren_Documento->setToolTip(u"Rinomina il documento selezionato"_qs);
    forms::DisponiSchedaElenco(TS_Allegati, {SB_Add_Documento, SB_Del_Documento, SB_Open_Documento, SB_Ren_Documento},
                               ASG_Documenti);
    PC_Preventivo->addTab(TS_Preventivo, u"Preventivo"_qs);
    PC_Preventivo->addTab(TS_Allegati, u"Allegati"_qs);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PC_Preventivo, 1);
    layout->addLayout(comandi);

    forms::CollegaComandiDocumenti(*ASG_Documenti, SB_Add_Documento, SB_Ren_Documento, SB_Del_Documento,
                                   SB_Open_Documento);
    // Attachments are read when their tab is shown, and again on each return to it, so they follow
    // the year and number then in the fields.
    connect(PC_Preventivo, &QTabWidget::currentChanged, this, [this](int indice) {
        if (PC_Preventivo->widget(indice) == TS_Allegati)
            caricaAllegati();
    });
    connect(PSB_Aggiungi, &QPushButton::clicked, this, &TF_GestionePreventivo::AggiungiRiga);
    connect(PSB_Rimuovi, &QPushButton::clicked, this, &TF_GestionePreventivo::RimuoviRiga);
    connect(PSB_SetDefault, &QPushButton::clicked, this, &TF_GestionePreventivo::PSB_SetDefaultClick);
    connect(PSB_Word, &QPushButton::clicked, this, [this] { (void)Stampa(core::TipoFormatoDoc::Ufficio); });
    connect(PSB_Pdf, &QPushButton::clicked, this, [this] { (void)Stampa(core::TipoFormatoDoc::Pdf); });
    connect(PSB_Conferma, &QPushButton::clicked, this, &TF_GestionePreventivo::PSB_ConfermaClick);
    connect(PSB_Annulla, &QPushButton::clicked, this, &QDialog::reject);
    // The two mark columns toggle on a single click; eventFilter offers the same from the
    // keyboard.
    connect(ASG_Prestazioni, &QTableWidget::cellClicked, this, [this](int riga, int colonna) {
        if (colonna == ColUno || colonna == ColDue)
            alternaSegno(riga, colonna);
    });
    connect(ASG_Prestazioni, &QTableWidget::cellDoubleClicked, this, [this](int riga, int colonna) {
        if (colonna == ColDettaglio)
            scegliDettaglio(riga);
    });
    // Reacts to single cell changes. Clearing the activity fires this signal again, but for a
    // column that neither branch handles, so it ends there.
    connect(ASG_Prestazioni, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        // Choosing another kind clears the activity, which named an entry of the old kind.
        if (item->column() == ColTipo && ASG_Prestazioni->item(item->row(), ColDettaglio))
            ASG_Prestazioni->item(item->row(), ColDettaglio)->setText(QString());
        // A whole amount typed without decimals is shown with them.
        if (item->column() == ColImporto && !item->text().isEmpty() && !item->text().contains(u',')) {
            // Rewriting the text fires itemChanged once more, and a text with a comma no longer
            // enters this branch. For example, 150 is parsed and rewritten, while 150,5 is left as
            // typed. Text that is not an amount also stays, and leggiRighe rejects it later.
            core::Money importo;
            if (LeggiImporto(item->text().trimmed(), importo))
                item->setText(TestoImporto(importo));
        }
    });

    if (anno != 0 || numero != 0) {
        if (!m_preventivo->Carica(anno, numero)) {
            if (!m_preventivo->GetUltimoErrore().isEmpty())
                core::Errore(m_preventivo->GetUltimoErrore());
            m_preventivo->SetStato(core::tstrInsert);
            m_preventivo->SetANNO(anno);
        } else {
            // Set only after a successful load; from here salva leaves year and number untouched.
            m_modo = 2;
        }
        // The key identifies the stored quote and its lines, so it cannot be edited once the quote
        // has been asked for by key.
        MLE_Anno->setEnabled(false);
        MLE_Numero->setEnabled(false);
        const records::TR_Preventivo &p = *m_preventivo;
        MLE_Anno->setText(QString::number(p.GetANNO()));
        MLE_Numero->setText(QString::number(p.GetNUMERO()));
        MLE_Azienda->setText(p.GetNOM_AZI());
        MLE_Indirizzo->setText(p.GetIND_LEG());
        MLE_Comune->setText(p.GetCOM_LEG());
        MLE_Cap->setText(p.GetCAP_LEG());
        MLE_Prov->setText(p.GetPRO_LEG());
        MLE_Telefono->setText(p.GetTEL_AZI());
        MLE_Email->setText(p.GetEMAIL());
        MLE_PartitaIva->setText(p.GetPAR_IVA());
        MLDTE_Data->ImpostaData(p.GetDT_PREV());
        MLDTE_DataUltimaModifica->ImpostaData(p.GetDT_ULMO());
        const int stato = core::ConvertiChiaveStatoPreventivo(p.GetSTATO());
        // 255 is the converter's answer for a state with no entry in the combo; -1 then leaves
        // nothing selected instead of showing a wrong state.
        MLCB_Stato->setCurrentIndex(stato == 255 ? -1 : stato);
        MLM_Note->setPlainText(p.GetNOTE());
        caricaRighe(anno, numero);
    } else {
        const int annoCorrente = core::Oggi().year();
        QString errore;
        // The proposal is kept beside the field so that salva can tell an untouched number from
        // one the user typed. An error is reported, but the window still opens.
        m_numeroProposto = records::TR_Preventivo::ProssimoNumero(annoCorrente, errore);
        if (!errore.isEmpty())
            core::Errore(errore);
        MLE_Anno->setText(QString::number(annoCorrente));
        MLE_Numero->setText(QString::number(m_numeroProposto));
        MLDTE_Data->ImpostaData(core::Oggi());
        MLDTE_DataUltimaModifica->ImpostaData(core::Oggi());
        MLCB_Stato->setCurrentIndex(1);
        // A new quote starts with the lines of the default quote. They are only copied into the
        // grid, and are stored under the new key when salva runs.
        caricaRighe(records::AnnoPreventivoDefault, records::NumeroPreventivoDefault);
    }
    // Guarantees one row to type into. It also matters to grigliaCompleta, which would accept a
    // grid without rows: with an empty row present, confirming requires at least one filled line.
    if (ASG_Prestazioni->rowCount() == 0)
        ASG_Prestazioni->setRowCount(1);
}

// Defined here because destroying the unique_ptr member needs the complete TR_Preventivo type,
// which this file includes.
TF_GestionePreventivo::~TF_GestionePreventivo() = default;

// Replaces the grid's rows with the lines stored under the given key, using the record's own
// database. Finding none is no error unless an error text comes with it.
void TF_GestionePreventivo::caricaRighe(int anno, int numero)
{
    records::TRL_Prev_Pres righe(m_preventivo->GetDatabase());
    if (!righe.CaricaPerPreventivo(anno, numero) && !righe.GetUltimoErrore().isEmpty())
        core::Errore(righe.GetUltimoErrore());
    // Without the block, each written cell would run the itemChanged handler, which is meant for
    // the user's edits: it clears activities and reformats amounts.
    const QSignalBlocker blocco(ASG_Prestazioni);
    ASG_Prestazioni->setRowCount(righe.Conta());
    for (int i = 0; i < righe.Conta(); ++i) {
        const records::TR_Prev_Pres *r = righe.Elemento(i);
        // Same order as the column titles. Kind and periodicity are decoded to the texts the
        // drop-down lists use, and leggiRighe encodes them again on saving.
        const QString celle[] = {core::DecodificaTipoVoce(r->GetTIP_PRE()),
                                 r->GetPRESTAZ().trimmed(),
                                 r->GetUNO().trimmed(),
                                 r->GetDUE().trimmed(),
                                 TestoImporto(r->GetPREZZO()),
                                 core::DecodificaTipoTariffazione(r->GetPERIODICITA())};
        for (int c = 0; c < 6; ++c)
            forms::ScriviCella(ASG_Prestazioni, i, c, celle[c]);
    }
}

// Takes the key from the fields, not from the record, since a new quote's record has no number
// yet. An empty or non-numeric field gives 0.
void TF_GestionePreventivo::caricaAllegati()
{
    core::ProprietarioArchivio quale;
    quale.annoPreventivo = MLE_Anno->text().trimmed().toInt();
    quale.numeroPreventivo = MLE_Numero->text().trimmed().toInt();
    ASG_Documenti->SetProprietario(quale, m_preventivo->GetDatabase());
    ASG_Documenti->CaricaGrigliaDocumenti();
}

// Kind, activity, amount and periodicity are required. The two mark columns are left out because
// an empty mark is a valid value.
bool TF_GestionePreventivo::rigaCompleta(int riga) const
{
    for (int c : {ColTipo, ColDettaglio, ColImporto, ColPeriodicita})
        if (Cella(ASG_Prestazioni, riga, c).isEmpty())
            return false;
    return true;
}

// True as well for a grid with no rows, a case the constructor and RimuoviRiga keep from arising.
bool TF_GestionePreventivo::grigliaCompleta() const
{
    for (int r = 0; r < ASG_Prestazioni->rowCount(); ++r)
        if (!rigaCompleta(r))
            return false;
    return true;
}

// A new row is refused while any existing one is incomplete, so at most one unfinished row is
// added at a time.
void TF_GestionePreventivo::AggiungiRiga()
{
    if (!grigliaCompleta()) {
        core::Informa(u"Non è possibile aggiungere una nuova riga perchè la griglia non è completa."_qs);
        return;
    }
    const int riga = ASG_Prestazioni->rowCount();
    ASG_Prestazioni->setRowCount(riga + 1);
    ASG_Prestazioni->setCurrentCell(riga, ColTipo);
}

// The question is asked only when there is a current row.
void TF_GestionePreventivo::RimuoviRiga()
{
    const int riga = ASG_Prestazioni->currentRow();
    if (riga < 0 || !core::Chiedi(u"Sei sicuro di voler eliminare la riga corrente?"_qs))
        return;
    // The last remaining row is emptied instead of removed, which keeps the grid at one row or
    // more.
    if (ASG_Prestazioni->rowCount() > 1) {
        ASG_Prestazioni->removeRow(riga);
        return;
    }
    const QSignalBlocker blocco(ASG_Prestazioni);
    // takeItem hands the item over to the caller, so it must be deleted here; for a cell without
    // an item it returns null, and deleting that does nothing.
    for (int c = 0; c < ASG_Prestazioni->columnCount(); ++c)
        delete ASG_Prestazioni->takeItem(riga, c);
}

// Turns an empty mark into X and any other content into empty.
void TF_GestionePreventivo::alternaSegno(int riga, int colonna)
{
    forms::ScriviCella(ASG_Prestazioni, riga, colonna,
                       Cella(ASG_Prestazioni, riga, colonna).isEmpty() ? u"X"_qs : QString());
    // The item is fetched after ScriviCella, as a mark never set before had none. Removing the
    // editable flag stops typed text from entering the cell, leaving this method as the way to
    // change it.
    QTableWidgetItem *item = ASG_Prestazioni->item(riga, colonna);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    item->setTextAlignment(Qt::AlignCenter);
    QFont f = item->font();
    f.setBold(true);
    item->setFont(f);
}

// The kind in the same row decides which picker opens. With no kind chosen none opens, the outcome
// stays Annullato and the cell is not touched.
void TF_GestionePreventivo::scegliDettaglio(int riga)
{
    const QString tipo = Cella(ASG_Prestazioni, riga, ColTipo);
    QString testo = Cella(ASG_Prestazioni, riga, ColDettaglio);
    core::EsitoDialogo esito = core::EsitoDialogo::Annullato;
    if (tipo == u"Vis/Man")
        esito = core::SelezionaMansione(u"Seleziona la mansione per la visita"_qs, testo);
    else if (tipo == u"Servizio")
        esito = core::SelezionaServizio(u"Seleziona il servizio"_qs, testo);
    else if (tipo == u"Esame")
        esito = core::SelezionaEsame(u"Seleziona l' esame"_qs, testo);
    // Cancelling the picker keeps the old activity, whatever testo holds by then.
    if (esito == core::EsitoDialogo::Confermato)
        forms::ScriviCella(ASG_Prestazioni, riga, ColDettaglio, testo);
}

// Returning true stops the key from reaching the grid; anything not handled goes on to the base
// class.
bool TF_GestionePreventivo::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == ASG_Prestazioni && evento->type() == QEvent::KeyPress) {
        const auto *tasto = static_cast<QKeyEvent *>(evento);
        const bool ctrl = tasto->modifiers().testFlag(Qt::ControlModifier);
        const int riga = ASG_Prestazioni->currentRow();
        const int colonna = ASG_Prestazioni->currentColumn();
        // The Ctrl shortcuts are tested before the mark columns, which would otherwise swallow
        // them.
        if (ctrl && (tasto->key() == Qt::Key_Insert || tasto->key() == Qt::Key_Plus)) {
            AggiungiRiga();
            return true;
        }
        if (ctrl && (tasto->key() == Qt::Key_Delete || tasto->key() == Qt::Key_Minus)) {
            RimuoviRiga();
            return true;
        }
        if (riga >= 0 && colonna == ColDettaglio && tasto->key() == Qt::Key_F3) {
            scegliDettaglio(riga);
            return true;
        }
        // Keys pressed with Alt are let through, so the buttons' mnemonics still work while a mark
        // is current.
        if (riga >= 0 && (colonna == ColUno || colonna == ColDue) && !tasto->modifiers().testFlag(Qt::AltModifier)) {
            // The marks take only their toggle: no other key writes into them.
            if (tasto->key() == Qt::Key_Space || tasto->key() == Qt::Key_X)
                alternaSegno(riga, colonna);
            // Consumes the key unless it is Tab, Backtab or an arrow. Those return false and still
            // move the current cell, so the user can leave the column.
            return tasto->key() != Qt::Key_Tab && tasto->key() != Qt::Key_Backtab && tasto->key() != Qt::Key_Left
                   && tasto->key() != Qt::Key_Right && tasto->key() != Qt::Key_Up && tasto->key() != Qt::Key_Down;
        }
    }
    return DialogoBase::eventFilter(oggetto, evento);
}

// Turns the grid into records, appended to righe. Incomplete rows are skipped without a message;
// an invalid amount stops the reading, and righe then holds only the rows before it, so callers
// must not use it after false.
bool TF_GestionePreventivo::leggiRighe(records::TRL_Prev_Pres &righe, QString &errore) const
{
    for (int r = 0; r < ASG_Prestazioni->rowCount(); ++r) {
        if (!rigaCompleta(r))
            continue;
        core::Money importo;
        const QString testo = Cella(ASG_Prestazioni, r, ColImporto);
        if (!LeggiImporto(testo, importo)) {
            errore = u"Riga %1 del preventivo: importo non valido (%2)"_qs.arg(r + 1).arg(testo);
            return false;
        }
        // The record is created on the list's database and then moved into the list, so riga must
        // not be used after Aggiungi.
        auto riga = std::make_unique<records::TR_Prev_Pres>(core::tstrInsert, righe.GetDatabase());
        riga->SetTIP_PRE(core::CodificaTipoVoce(Cella(ASG_Prestazioni, r, ColTipo)));
        riga->SetPRESTAZ(Cella(ASG_Prestazioni, r, ColDettaglio));
        riga->SetUNO(Cella(ASG_Prestazioni, r, ColUno));
        riga->SetDUE(Cella(ASG_Prestazioni, r, ColDue));
        riga->SetPREZZO(importo);
        riga->SetPERIODICITA(core::CodificaTipoTariffazione(Cella(ASG_Prestazioni, r, ColPeriodicita)));
        righe.Aggiungi(std::move(riga));
    }
    return true;
}

// Stores heading and lines, reporting its own errors; false means the window should stay open. The
// lines are read first, so an invalid amount is found before the record is changed.
bool TF_GestionePreventivo::salva()
{
    records::TR_Preventivo &p = *m_preventivo;
    records::TRL_Prev_Pres righe(p.GetDatabase());
    QString errore;
    if (!leggiRighe(righe, errore)) {
        core::Errore(errore);
        return false;
    }
    // Only a new quote takes its key from the fields. With 57 proposed, leaving 57 skips
    // SetNUMERO, while typing 60 sets 60.
    if (m_modo == 1) {
        p.SetANNO(MLE_Anno->text().toInt());
        // The proposed number is taken again when the quote is written, as another
        // workstation may have used it meanwhile; a number the user typed is kept.
        if (const int numero = MLE_Numero->text().toInt(); numero != m_numeroProposto)
            p.SetNUMERO(numero);
    }
    p.SetNOM_AZI(MLE_Azienda->text());
    p.SetIND_LEG(MLE_Indirizzo->text());
    p.SetCOM_LEG(MLE_Comune->text());
    p.SetCAP_LEG(MLE_Cap->text());
    p.SetPRO_LEG(MLE_Prov->text());
    p.SetTEL_AZI(MLE_Telefono->text());
    p.SetEMAIL(MLE_Email->text());
    p.SetPAR_IVA(MLE_PartitaIva->text());
    p.SetDT_PREV(MLDTE_Data->LeggiData());
    p.SetSTATO(core::GetChiaveStatoPreventivo(MLCB_Stato->currentIndex()));
    // A new quote keeps the date shown, set to today when the window opened; an existing one gets
    // the current day at each save. A missing date falls back to today.
    p.SetDT_ULMO(m_modo == 1 ? MLDTE_DataUltimaModifica->LeggiData() : core::Oggi());
    if (!p.GetDT_ULMO().isValid())
        p.SetDT_ULMO(core::Oggi());
    // The editor separates lines with a bare line feed, so the replacement gives stored notes
    // carriage return and line feed without doubling either.
    p.SetNOTE(MLM_Note->toPlainText().replace(u"\n"_qs, u"\r\n"_qs));
    if (!SalvaPreventivo(p, righe, errore)) {
        core::Errore(errore);
        return false;
    }
    // From now on the quote exists, and a second save in the same window, as after printing, must
    // not set the key again. It comes only after success, so a failed save can be retried as a new
    // quote.
    m_modo = 2;
    // The stored number can differ from the proposed one, and caricaAllegati reads it from this
    // field.
    MLE_Numero->setText(QString::number(p.GetNUMERO()));
    MLDTE_DataUltimaModifica->ImpostaData(p.GetDT_ULMO());
    MLE_Anno->setEnabled(false);
    MLE_Numero->setEnabled(false);
    return true;
}

// Stores the complete rows now in the grid as the default lines, without saving the quote itself.
// An invalid amount stops it before anything is stored, and both failures share one message.
void TF_GestionePreventivo::PSB_SetDefaultClick()
{
    records::TRL_Prev_Pres righe(m_preventivo->GetDatabase());
    QString errore;
    if (!leggiRighe(righe, errore) || !ImpostaPreventivoDefault(righe, errore, m_preventivo->GetDatabase()))
        core::Errore(errore);
}

// Saves first, so the document carries the final number and the values just stored. False means
// the save failed and nothing was printed.
bool TF_GestionePreventivo::Stampa(core::TipoFormatoDoc tipo)
{
    if (!salva())
        return false;
    // The lines are read again because salva keeps its list to itself. The result can be ignored:
    // salva has just read the same grid successfully.
    records::TRL_Prev_Pres righe(m_preventivo->GetDatabase());
    QString errore;
    (void)leggiRighe(righe, errore);
    const core::ListaValori segnalibri
        = SegnalibriPreventivo(*m_preventivo, righe, records::PersonalizzazioniCaricate());
    documents::StampaPreventivo(m_preventivo->GetNUMERO(), m_preventivo->GetANNO(), segnalibri, true, tipo,
                                m_preventivo->GetDatabase());
    return true;
}

// Gathers the failing checks into one message, so the user sees them together, and saves only when
// there are none.
void TF_GestionePreventivo::PSB_ConfermaClick()
{
    QString righe;
    // Accepts whole numbers above zero, with blanks around them allowed; an empty text, 0, -3 and
    // 12a all fail.
    auto positivo = [](const QString &testo) { bool ok = false; return testo.trimmed().toInt(&ok) > 0 && ok; };
    if (!positivo(MLE_Anno->text()))
        righe += u"- Anno non impostato\r\n"_qs;
    if (!positivo(MLE_Numero->text()))
        righe += u"- Numero preventivo non impostato\r\n"_qs;
    if (!MLDTE_Data->LeggiData().isValid())
        righe += u"- Data preventivo non impostata\r\n"_qs;
    if (MLE_Azienda->text().trimmed().isEmpty())
        righe += u"- Azienda non impostata\r\n"_qs;
    if (!grigliaCompleta())
        righe += u"- Griglia non completa\r\n"_qs;
    if (!righe.isEmpty()) {
        core::Informa(u"Non è possibile salvare il preventivo.\r\nControllare le seguenti informazioni:\r\n"_qs + righe);
        return;
    }
    // The window closes only after a successful save. Otherwise it stays open with the typed
    // values, salva having shown the error.
    if (salva())
        accept();
}

// True only when the quote was confirmed and saved; the list behind uses it to decide whether to
// refresh.
bool ApriPreventivo(int anno, int numero, QWidget *parent)
{
    TF_GestionePreventivo finestra(anno, numero, parent);
    return finestra.exec() == QDialog::Accepted;
}

} // namespace vorkan::billing
