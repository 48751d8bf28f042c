/*
 * Shows the companies' deadlines in an open and a closed grid, with the activities and the exam
 * detail of the selected deadline on two further pages. The open grid's current row drives those
 * pages: its company cell carries the deadline's id, which the loaders and the activity commands
 * read through idSelezionato. Changing page triggers the loading, so the subordinate grids are
 * filled on demand. Closing and deleting work on the ticked rows instead of the current one. The
 * date filters only hide rows in the views and have to be applied again whenever rows are loaded
 * or sorted.
 */
#include "reports/widgets/f_attivitascadenze.h"

#include "core/base/avanzamento.h"
#include "core/base/conversioni.h"
#include "core/base/date.h"
#include "core/base/globali.h"
#include "core/base/notificatore.h"
#include "core/db/database.h"
#include "core/ui/ml_dtedit.h"
#include "records/company/azienda.h"
#include "records/company/scadenze.h"
#include "reports/elencoscadenze.h"
#include "reports/widgets/controllinominati.h"
#include "reports/widgets/f_attivitascadenzadettaglio.h"
#include "services/controlliscadenze.h"
#include "services/widgets/delegatogriglia.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QStyleOptionProgressBar>
#include <QTabWidget>
#include <QTableView>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace vorkan::reports {

using services::RuoloCodice;

namespace {

// The two captions a filter button switches between; ApplicaFiltri decides by the filter's own
// flag, not by the caption.
const QString kApplicaFiltri = u"&Applica filtri"_qs;
const QString kRimuoviFiltri = u"&Rimuovi filtri"_qs;

QToolButton *PulsanteBasso(const QString &testo, const char *nome, QWidget *parent)
{
    return Pulsante(testo, nome, parent, 30);
}

// Columns 1 and 8 bold, column 8 centred, in every grid of the window.
class DelegatoAttivita : public services::DelegatoGriglia
{
public:
    explicit DelegatoAttivita(QObject *parent)
        : DelegatoGriglia(-1, {}, parent)
    { }

    // Draws a progress bar only in a progress cell that holds a number. riempiRigaScadenza stores
    // that number just for open deadlines whose company has an e-mail address, so the other rows
    // get the ordinary painting.
    void paint(QPainter *pittore, const QStyleOptionViewItem &opzione, const QModelIndex &indice) const override
    {
        const QVariant percento = indice.data(services::RuoloNumero);
        if (indice.column() != kAttProgresso || !percento.isValid()) {
            DelegatoGriglia::paint(pittore, opzione, indice);
            return;
        }
        // Blue on red, as the sending fills it.
        QStyleOptionProgressBar barra;
        // Two pixels are left free on each side so that the bar does not touch the grid lines.
        barra.rect = opzione.rect.adjusted(2, 2, -2, -2);
        barra.minimum = 0;
        barra.maximum = 100;
        barra.progress = int(percento.toLongLong());
        barra.text = QString::number(barra.progress) + u'%';
        barra.textVisible = true;
        barra.palette = opzione.palette;
        // Highlight colours the filled part; Base and Window are both set because styles differ in
        // which of them they use for the rest.
        barra.palette.setColor(QPalette::Highlight, QColor(0, 0, 255));
        barra.palette.setColor(QPalette::Base, QColor(255, 0, 0));
        barra.palette.setColor(QPalette::Window, QColor(255, 0, 0));
        QApplication::style()->drawControl(QStyle::CE_ProgressBar, &barra, pittore);
    }

protected:
    // The base class fills the option first; done the other way round, it could overwrite the bold
    // font and the alignment.
    void initStyleOption(QStyleOptionViewItem *opzione, const QModelIndex &indice) const override
    {
        DelegatoGriglia::initStyleOption(opzione, indice);
        if (indice.column() == kAttAzienda || indice.column() == kAttChiusa)
            opzione->font.setBold(true);
        if (indice.column() == kAttChiusa)
            opzione->displayAlignment = Qt::AlignCenter;
    }
};

// Builds a read-only grid view with single-row selection. The view does not take ownership of the
// model, which has to outlive its use by the view; the delegate is not owned through
// setItemDelegate either, so it gets the view as parent.
QTableView *VistaGriglia(services::TModelloGriglia &modello, const char *nome, QWidget *parent)
{
    auto *vista = Nominato(new QTableView(parent), nome);
    vista->setModel(&modello);
    vista->setItemDelegate(new DelegatoAttivita(vista));
    vista->setSelectionBehavior(QAbstractItemView::SelectRows);
    vista->setSelectionMode(QAbstractItemView::SingleSelection);
    // This stops text editing only. Qt toggles a checkable cell through the delegate's event
    // handling, which does not depend on the edit triggers.
    vista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vista->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    vista->verticalHeader()->hide();
    return vista;
}

// Headings shared by the open and the closed grid. Their order has to match the kAtt column
// constants, by which cells are written and read; the first is blank because it stands above the
// tick boxes.
const QStringList kColonneScadenze{QString(),
                                   u"Azienda"_qs,
                                   u"Email"_qs,
                                   u"Telefono"_qs,
                                   u"Data Inizio Scad."_qs,
                                   u"Data Fine Scad."_qs,
                                   u"Data Creazione"_qs,
                                   u"Dottore"_qs,
                                   u"Att. Chiusa"_qs,
                                   u"Ult. Email"_qs,
                                   u"Ult. Telef."_qs,
                                   u"Progress."_qs};

// Runs when the window is built and again before each load of the activities. RiempiRigaAttivita
// fills these columns by number, so the order matters.
void PulisciGrigliaAttivita(services::TModelloGriglia &g)
{
    g.ImpostaIntestazione({}, {u"Data svolgimento"_qs, u"Attività svolta"_qs, u"Note"_qs, u"Dett."_qs});
}

void PulisciGrigliaDettaglio(services::TModelloGriglia &g)
{
    g.ImpostaIntestazione({},
                          {u"Dipendente"_qs, u"Esame"_qs, u"Data visita "_qs, u"Periodicita'"_qs, u"Data scadenza"_qs});
}

// Writes one activity into an existing row. The date and the kind's description are more than
// display: attivitaCorrente reads both back to find the record again, so changing either format
// here affects editing and deleting.
void RiempiRigaAttivita(services::TModelloGriglia &g, const records::TR_ScadenzeAttivita &a, int riga)
{
    g.ImpostaData(riga, 0, a.GetDAT_ATT());
    // This id is the deadline's, as NuovaAttivita sets it, so it is shared by the activities of
    // one deadline and cannot tell them apart.
    g.ImpostaDato(riga, 0, RuoloCodice, qint64(a.GetID()));
    g.ImpostaTesto(riga, 1, core::GetDescrizioneTipoAttivita(a.GetTIP_ATT()));
    g.ImpostaTesto(riga, 2, a.GetNOTE());
    g.ImpostaTesto(riga, 3, QString());
}

// The progress texts of a load after every tenth row and after the last.
void MostraCaricamento(int riga, int righe, const QElapsedTimer &tempo)
{
    // With 25 rows the texts change at 10, 20 and 25; refreshing at each row would slow the load.
    if (riga % 10 != 0 && riga != righe)
        return;
    core::GetAvanzamento().ImpostaTesti(u"Caricamento in corso"_qs, u"Record %1 di %2"_qs.arg(riga).arg(righe),
                                        u"Tempo trascorso: "_qs
                                            + QTime(0, 0).addMSecs(int(tempo.elapsed())).toString(u"hh:mm:ss"_qs));
}

} // namespace

// The grid.

Qt::ItemFlags GrigliaSpuntabile::flags(const QModelIndex &indice) const
{
    // A tick box can be clicked only where Spunta has already stored a check state; a row without
    // one stays as the base model defines it.
    Qt::ItemFlags f = TModelloGriglia::flags(indice);
    if (indice.column() == kAttSpunta && Dato(indice.row(), kAttSpunta, Qt::CheckStateRole).isValid())
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool GrigliaSpuntabile::Spuntata(int riga) const
{
    // A row that has no check state gives an invalid value, which converts to 0 and so counts as
    // not ticked.
    return Dato(riga, kAttSpunta, Qt::CheckStateRole).toInt() == Qt::Checked;
}

void GrigliaSpuntabile::Spunta(int riga, bool spuntata)
{
    ImpostaDato(riga, kAttSpunta, Qt::CheckStateRole, int(spuntata ? Qt::Checked : Qt::Unchecked));
}

// The window.

TF_AttivitaScadenze::TF_AttivitaScadenze(QWidget *parent, core::Database *db)
    : QDialog(parent)
    , m_db(db)
{
    setObjectName(u"F_AttivitaScadenze"_qs);
    setWindowTitle(u"Attività su scadenze"_qs);
    creaControlli();
    resize(1200, 600);
}

TF_AttivitaScadenze::~TF_AttivitaScadenze() = default;

// Builds models, pages and controls, and connects the signals at the end. The tab order fixed here
// is what cambioPagina and cambioInterna test by index.
void TF_AttivitaScadenze::creaControlli()
{
    m_aperte.ImpostaIntestazione({}, kColonneScadenze);
    m_chiuse.ImpostaIntestazione({}, kColonneScadenze);
    PulisciGrigliaAttivita(m_attivita);
    PulisciGrigliaDettaglio(m_dettaglio);

    PageControl1 = Nominato(new QTabWidget(this), "PageControl1");
    auto *scadenze = Nominato(new QWidget(PageControl1), "TS_Scadenze");
    auto *svolte = Nominato(new QWidget(PageControl1), "TS_AttivitaSvolte");
    auto *dettaglio = Nominato(new QWidget(PageControl1), "TS_DettaglioAttivita");
    PageControl1->addTab(scadenze, u"Scadenze"_qs);
    PageControl1->addTab(svolte, u"Attività svolte"_qs);
    PageControl1->addTab(dettaglio, u"Dettaglio"_qs);

    PageControl2 = Nominato(new QTabWidget(scadenze), "PageControl2");
    auto *aperte = Nominato(new QWidget(PageControl2), "TS_Aperte");
    auto *chiuse = Nominato(new QWidget(PageControl2), "TS_Chiuse");
    PageControl2->addTab(aperte, u"Aperte"_qs);
    PageControl2->addTab(chiuse, u"Chiuse"_qs);
    (new QVBoxLayout(scadenze))->addWidget(PageControl2);

    // Date fields that may stay empty, since a filter without dates is allowed.
    const auto campoData = [](const char *nome, QWidget *p) {
        auto *d = Nominato(new core::TML_DTEdit(p), nome);
        d->SetConDateNulle(true);
        return d;
    };

    // "Aperte".
    ASG_Scadenze = VistaGriglia(m_aperte, "ASG_Scadenze", aperte);
    // The view's own sorting stays off because the header handler below does it, leaving out the
    // tick column and restoring the filter afterwards.
    ASG_Scadenze->setSortingEnabled(false);
    ASG_Scadenze->horizontalHeader()->setSectionsClickable(true);
    PSB_ChiudiScadenza = PulsanteBasso(u"&Chiudi Scad."_qs, "PSB_ChiudiScadenza", aperte);
    PSB_InviaEmail = PulsanteBasso(u"&Invia Email"_qs, "PSB_InviaEmail", aperte);
    PSB_Filtri = PulsanteBasso(u"&Applica Filtri"_qs, "PSB_Filtri", aperte);
    MLDTE_DaDataVis = campoData("MLDTE_DaDataVis", aperte);
    MLDTE_ADataVis = campoData("MLDTE_ADataVis", aperte);
    Gauge1 = Nominato(new QProgressBar(aperte), "Gauge1");
    Gauge1->setValue(0);
    L_Attesa = Nominato(new QLabel(u"Attesa"_qs, aperte), "L_Attesa");
    L_AttesaValue = Nominato(new QLabel(u"0"_qs, aperte), "L_AttesaValue");
    auto *comandiAperte = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{PSB_ChiudiScadenza, PSB_InviaEmail})
        comandiAperte->addWidget(w);
    comandiAperte->addWidget(new QLabel(u"Da Data Scadenza"_qs, aperte));
    comandiAperte->addWidget(MLDTE_DaDataVis);
    comandiAperte->addWidget(new QLabel(u"A Data Scadenza"_qs, aperte));
    comandiAperte->addWidget(MLDTE_ADataVis);
    for (QWidget *w : std::initializer_list<QWidget *>{PSB_Filtri, Gauge1, L_Attesa, L_AttesaValue})
        comandiAperte->addWidget(w);
    comandiAperte->addStretch();
    auto *layoutAperte = new QVBoxLayout(aperte);
    layoutAperte->addLayout(comandiAperte);
    layoutAperte->addWidget(ASG_Scadenze, 1);

    // "Chiuse".
    ASG_Chiuse = VistaGriglia(m_chiuse, "ASG_Chiuse", chiuse);
    MLDTE_DaDataScadChiuse = campoData("MLDTE_DaDataScadChiuse", chiuse);
    MLDTE_ADataScadChiuse = campoData("MLDTE_ADataScadChiuse", chiuse);
    PSB_FiltriChiuse = PulsanteBasso(u"&Applica Filtri"_qs, "PSB_FiltriChiuse", chiuse);
    PSB_EliminaScadenzaChiusa = PulsanteBasso(u"&Elimina"_qs, "PSB_EliminaScadenzaChiusa", chiuse);
    auto *comandiChiuse = new QHBoxLayout;
    comandiChiuse->addWidget(new QLabel(u"Da Data Scadenza"_qs, chiuse));
    comandiChiuse->addWidget(MLDTE_DaDataScadChiuse);
    comandiChiuse->addWidget(new QLabel(u"A Data Scadenza"_qs, chiuse));
    comandiChiuse->addWidget(MLDTE_ADataScadChiuse);
    comandiChiuse->addWidget(PSB_FiltriChiuse);
    comandiChiuse->addWidget(PSB_EliminaScadenzaChiusa);
    comandiChiuse->addStretch();
    auto *layoutChiuse = new QVBoxLayout(chiuse);
    layoutChiuse->addLayout(comandiChiuse);
    layoutChiuse->addWidget(ASG_Chiuse, 1);

    // "Attività svolte".
    ASG_Attivita = VistaGriglia(m_attivita, "ASG_Attivita", svolte);
    PSB_NuovaAttivita = PulsanteBasso(u"&Nuova"_qs, "PSB_NuovaAttivita", svolte);
    PSB_ModificaAttivita = PulsanteBasso(u"&Modifica"_qs, "PSB_ModificaAttivita", svolte);
    PSB_EliminaAttivita = PulsanteBasso(u"&Elimina"_qs, "PSB_EliminaAttivita", svolte);
    auto *comandiAttivita = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{PSB_NuovaAttivita, PSB_ModificaAttivita, PSB_EliminaAttivita})
        comandiAttivita->addWidget(w);
    comandiAttivita->addStretch();
    auto *layoutSvolte = new QVBoxLayout(svolte);
    layoutSvolte->addLayout(comandiAttivita);
    layoutSvolte->addWidget(ASG_Attivita, 1);

    // "Dettaglio".
    ASG_Dettaglio = VistaGriglia(m_dettaglio, "ASG_Dettaglio", dettaglio);
    PSB_Copia = PulsanteBasso(u"&Copia"_qs, "PSB_Copia", dettaglio);
    auto *layoutDettaglio = new QVBoxLayout(dettaglio);
    auto *comandiDettaglio = new QHBoxLayout;
    comandiDettaglio->addWidget(PSB_Copia);
    comandiDettaglio->addStretch();
    layoutDettaglio->addLayout(comandiDettaglio);
    layoutDettaglio->addWidget(ASG_Dettaglio, 1);

    (new QVBoxLayout(this))->addWidget(PageControl1);

    connect(ASG_Scadenze->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int colonna) {
        if (colonna == kAttSpunta)
            return;
        // A click on the column already sorted ascending turns it descending; any other click
        // sorts ascending. Three clicks on the same new column therefore give ascending,
        // descending, ascending.
        const Qt::SortOrder verso = ASG_Scadenze->horizontalHeader()->sortIndicatorSection() == colonna
                && ASG_Scadenze->horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder
            ? Qt::DescendingOrder
            : Qt::AscendingOrder;
        ASG_Scadenze->horizontalHeader()->setSortIndicator(colonna, verso);
        m_aperte.sort(colonna, verso);
        // Rows are hidden by position, not by content, so after a sort the hidden positions would
        // belong to other deadlines.
        mostraFiltro(ASG_Scadenze, m_filtroAperte);
    });
    // Lets only changes of the tick through, so writing texts, dates or progress does not trigger
    // it. The model has to name the check-state role in its signal: an empty role list, which in
    // Qt means that all roles may have changed, is not matched here.
    connect(&m_aperte, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &da, const QModelIndex &, const QList<int> &ruoli) {
                if (da.column() == kAttSpunta && ruoli.contains(Qt::CheckStateRole))
                    spuntaCambiata(da.row());
            });
    connect(PSB_InviaEmail, &QToolButton::clicked, this, &TF_AttivitaScadenze::InviaEmail);
    // QTabWidget emits currentChanged when its first page is added. Connecting only now keeps that
    // from starting a load while the controls are still being built.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TF_AttivitaScadenze::cambioPagina);
    connect(PageControl2, &QTabWidget::currentChanged, this, &TF_AttivitaScadenze::cambioInterna);
    connect(PSB_ChiudiScadenza, &QToolButton::clicked, this, &TF_AttivitaScadenze::ChiudiScadenze);
    connect(PSB_Filtri, &QToolButton::clicked, this, [this] { ApplicaFiltri(true); });
    connect(PSB_FiltriChiuse, &QToolButton::clicked, this, [this] { ApplicaFiltri(false); });
    connect(PSB_EliminaScadenzaChiusa, &QToolButton::clicked, this, &TF_AttivitaScadenze::EliminaScadenze);
    connect(PSB_NuovaAttivita, &QToolButton::clicked, this, &TF_AttivitaScadenze::NuovaAttivita);
    connect(PSB_ModificaAttivita, &QToolButton::clicked, this, &TF_AttivitaScadenze::ModificaAttivita);
    connect(PSB_EliminaAttivita, &QToolButton::clicked, this, &TF_AttivitaScadenze::EliminaAttivita);
    connect(PSB_Copia, &QToolButton::clicked, this, &TF_AttivitaScadenze::Copia);
}

// Loads what the chosen page shows. On return to the deadlines only the selected open row is read
// again, because activities changed meanwhile can alter its last e-mail and last call dates.
void TF_AttivitaScadenze::cambioPagina(int pagina)
{
    if (pagina == 2)
        CaricaDettaglio();
    else if (pagina == 1)
        CaricaAttivita();
    else if (PageControl2->currentIndex() == 0)
        aggiornaRigaSelezionata();
}

// Deadlines closed in the open grid belong in the closed one, which is therefore read again each
// time its tab is opened. The open grid is not reloaded here and so keeps its ticks and order.
void TF_AttivitaScadenze::cambioInterna(int pagina)
{
    if (pagina == 1)
        CaricaScadenze(false);
}

// Writes a deadline into a row that already exists. With nuovaRiga false it refreshes the data but
// leaves the tick and the progress alone, so a refresh does not undo the user's selection.
void TF_AttivitaScadenze::riempiRigaScadenza(records::TR_Scadenze &record, int riga, GrigliaSpuntabile &g,
                                             bool nuovaRiga)
{
    if (nuovaRiga)
        g.Spunta(riga, false);
    QString email;
    if (records::TR_Azienda *azienda = record.GetAzienda()) {
        g.ImpostaTesto(riga, kAttAzienda, azienda->GetNOM_AZI());
        // Trimming makes an address of blanks count as no address in the progress test further
        // down.
        email = azienda->GetEMAIL().trimmed();
        g.ImpostaTesto(riga, kAttTelefono, azienda->GetTEL_AZI());
    } else {
        // The cells are blanked explicitly because the row may be a refreshed one that still shows
        // earlier values.
        g.ImpostaTesto(riga, kAttAzienda, QString());
        g.ImpostaTesto(riga, kAttTelefono, QString());
    }
    // The deadline's id, not the company's, although it sits in the company cell. Selecting,
    // closing and deleting all read it from here.
    g.ImpostaDato(riga, kAttAzienda, RuoloCodice, qint64(record.GetID()));
    g.ImpostaTesto(riga, kAttEmail, email);
    g.ImpostaData(riga, kAttInizio, record.GetDAT_INI_SCA());
    g.ImpostaData(riga, kAttFine, record.GetDAT_FIN_SCA());
    g.ImpostaData(riga, kAttCreazione, record.GetDAT_CREA());
    g.ImpostaTesto(riga, kAttDottore, record.GetDOTTORE());
    g.ImpostaTesto(riga, kAttChiusa, record.GetCHIUSA() ? u"Sì"_qs : u"No"_qs);
    // Without an e-mail the pointer is null and an invalid date goes into the cell; the last call
    // is treated the same way.
    const records::TR_ScadenzeAttivita *email1 = record.GetUltimaEmail();
    g.ImpostaData(riga, kAttUltimaEmail, email1 ? email1->GetDAT_ATT() : QDate());
    const records::TR_ScadenzeAttivita *telefonata = record.GetUltimaTelefonata();
    g.ImpostaData(riga, kAttUltimaTelefonata, telefonata ? telefonata->GetDAT_ATT() : QDate());
    // Models are compared by address: only the open grid gets a progress value. The number under
    // RuoloNumero is what makes the delegate draw the bar.
    if (nuovaRiga && &g == &m_aperte && !email.isEmpty()) {
        g.ImpostaTesto(riga, kAttProgresso, u"0"_qs);
        g.ImpostaDato(riga, kAttProgresso, services::RuoloNumero, qint64(0));
    }
}

// Reads the open or the closed deadlines, keeps those of companies the current user may see, and
// fills the matching grid. The user's rule is loaded first; if that fails nothing is listed, so no
// deadline appears without the check.
void TF_AttivitaScadenze::CaricaScadenze(bool aperte)
{
    GrigliaSpuntabile &g = aperte ? m_aperte : m_chiuse;
    QTableView *vista = aperte ? ASG_Scadenze : ASG_Chiuse;
    QStringList errori;
    RegolaUtente regola;
    if (!regola.Carica(core::UtenteCorrente, core::DatabaseOPredefinito(m_db), errori)) {
        core::Errore(u"Impossibile leggere le scadenze."_qs, errori.join(u'\n'));
        return;
    }
    records::TRL_Scadenze lista(m_db);
    core::TFiltroScadenze filtro;
    // The filter takes 2 for open and 1 for closed deadlines, not a plain boolean.
    filtro.SetCHIUSA(aperte ? 2 : 1);
    if (!lista.Carica(filtro, false)) {
        // A failed load without an error text is treated as an empty result and ends without a
        // message.
        if (!lista.GetUltimoErrore().isEmpty())
            core::Errore(u"Impossibile leggere le scadenze."_qs, lista.GetUltimoErrore());
        return;
    }
    // Selected before the progress opens, so that its total counts only the rows to be shown. The
    // pointers lead to records of lista, which has to stay alive until the grid is filled.
    std::vector<records::TR_Scadenze *> visibili;
    for (int i = 0; i < lista.Conta(); ++i) {
        auto *r = static_cast<records::TR_Scadenze *>(lista.Elemento(i));
        if (regola.AziendaVisibile(r->GetCOD_AZI()))
            visibili.push_back(r);
    }
    if (visibili.empty())
        return;
    // Painting is held back until the filter is applied again, so rows about to be hidden do not
    // show up first.
    vista->setUpdatesEnabled(false);
    core::Avanzamento &avanzamento = core::GetAvanzamento();
    avanzamento.Apri(int(visibili.size()), u"Caricamento in corso"_qs);
    QElapsedTimer tempo;
    tempo.start();
    g.Svuota();
    for (size_t i = 0; i < visibili.size(); ++i) {
        const int riga = g.AggiungiRiga();
        riempiRigaScadenza(*visibili[i], riga, g, true);
        // Row numbers start at 0 and the displayed count at 1, hence the added one; it also lets
        // the last row equal the total.
        MostraCaricamento(riga + 1, int(visibili.size()), tempo);
    }
    avanzamento.Chiudi();
    // A filter set earlier stays in force across a reload, but the new rows do not know about it
    // until this call.
    mostraFiltro(vista, aperte ? m_filtroAperte : m_filtroChiuse);
    vista->setUpdatesEnabled(true);
}

// Id of the deadline on the open grid's current row, or 0 when there is no current row or its
// company name is empty. Callers take 0 as nothing selected and stop.
int TF_AttivitaScadenze::idSelezionato() const
{
    const QModelIndex corrente = ASG_Scadenze->currentIndex();
    if (!corrente.isValid() || m_aperte.Testo(corrente.row(), kAttAzienda).isEmpty())
        return 0;
    return int(m_aperte.Dato(corrente.row(), kAttAzienda, RuoloCodice).toLongLong());
}

// Reads the selected deadline again, as long as it is still open. If the load finds nothing the
// row stays as it was, and the false passed on preserves its tick and progress.
void TF_AttivitaScadenze::aggiornaRigaSelezionata()
{
    const QModelIndex corrente = ASG_Scadenze->currentIndex();
    const int id = idSelezionato();
    if (id == 0)
        return;
    records::TRL_Scadenze lista(m_db);
    core::TFiltroScadenze filtro;
    filtro.SetID(id);
    filtro.SetCHIUSA(2);
    if (lista.Carica(filtro, true))
        riempiRigaScadenza(*static_cast<records::TR_Scadenze *>(lista.Elemento(0)), corrente.row(), m_aperte, false);
}

void TF_AttivitaScadenze::CaricaAttivita()
{
    const bool suAperte = PageControl2->currentIndex() == 0;
    // Set ahead of the early returns, so the buttons are right even when there is nothing to list.
    // Activities can be changed only while the inner tab stands on the open deadlines.
    for (QToolButton *b : {PSB_NuovaAttivita, PSB_ModificaAttivita, PSB_EliminaAttivita})
        b->setEnabled(suAperte);
    PulisciGrigliaAttivita(m_attivita);
    const int id = idSelezionato();
    if (id == 0)
        return;
    records::TRL_ScadenzeAttivita lista(m_db);
    core::TFiltroScadenzeAttivita filtro;
    filtro.SetID(id);
    // Ordered by activity date; a row added by NuovaAttivita goes on top and takes its place in
    // this order only at the next load.
    if (!lista.Carica(filtro, false, u"DAT_ATT"_qs)) {
        if (!lista.GetUltimoErrore().isEmpty())
            core::Errore(u"Impossibile leggere le attività."_qs, lista.GetUltimoErrore());
        return;
    }
    core::Avanzamento &avanzamento = core::GetAvanzamento();
    avanzamento.Apri(lista.Conta(), u"Elaborazione in corso"_qs);
    for (int i = 0; i < lista.Conta(); ++i) {
        RiempiRigaAttivita(m_attivita, *static_cast<records::TR_ScadenzeAttivita *>(lista.Elemento(i)),
                           m_attivita.AggiungiRiga());
        avanzamento.Aggiorna(1);
    }
    avanzamento.Chiudi();
}

// Lists the exams of the selected deadline, one per row, starting from a freshly set-up grid so
// that nothing of the previous selection remains when the load stops early.
void TF_AttivitaScadenze::CaricaDettaglio()
{
    PulisciGrigliaDettaglio(m_dettaglio);
    const int id = idSelezionato();
    if (id == 0)
        return;
    records::TRL_ScadenzeDettaglio lista(m_db);
    core::TFiltroScadenzeDettaglio filtro;
    filtro.SetID(id);
    if (!lista.Carica(filtro, false)) {
        if (!lista.GetUltimoErrore().isEmpty())
            core::Errore(u"Impossibile leggere il dettaglio."_qs, lista.GetUltimoErrore());
        return;
    }
    core::Avanzamento &avanzamento = core::GetAvanzamento();
    avanzamento.Apri(lista.Conta(), u"Elaborazione in corso"_qs);
    QString ultimo;
    for (int i = 0; i < lista.Conta(); ++i) {
        const auto *d = static_cast<records::TR_ScadenzeDettaglio *>(lista.Elemento(i));
        const int r = m_dettaglio.AggiungiRiga();
        // Each employee's name heads the group of his exams.
        if (i == 0 || d->GetNOM_DIP() != ultimo)
            m_dettaglio.ImpostaTesto(r, 0, d->GetNOM_DIP());
        // Only the previous row's name is remembered. Rows for A, A, B show A, blank, B, while A,
        // B, A would show all three names, so the grouping relies on the order in which the list
        // arrives.
        ultimo = d->GetNOM_DIP();
        m_dettaglio.ImpostaTesto(r, 1, d->GetDES_ESA());
        m_dettaglio.ImpostaData(r, 2, d->GetDAT_VIS());
        m_dettaglio.ImpostaTesto(r, 3, d->GetDES_SCA());
        m_dettaglio.ImpostaData(r, 4, d->GetDT_SCAD());
        avanzamento.Aggiorna(1);
    }
    avanzamento.Chiudi();
}

// Closes the ticked deadlines after confirmation. Each is saved on its own, so a failure is shown
// and leaves its row in place while the remaining ones are still handled.
void TF_AttivitaScadenze::ChiudiScadenze()
{
    if (!core::Chiedi(u"Sei sicuro di voler chiudere le scadenze selezionate?"_qs, {core::mbNo, core::mbSi}))
        return;
    ASG_Scadenze->setUpdatesEnabled(false);
    // Goes from the bottom up because removing a row shifts those below it: with rows 2 and 4
    // ticked, removing 4 first leaves 2 where it was. The loop walks the model, so ticked rows
    // hidden by a filter are included.
    for (int r = m_aperte.rowCount() - 1; r >= 0; --r) {
        if (!m_aperte.Spuntata(r))
            continue;
        // The grid holds only the id and display values, so the full record is loaded before its
        // closed flag is changed and saved.
        records::TRL_Scadenze lista(m_db);
        core::TFiltroScadenze filtro;
        filtro.SetID(int(m_aperte.Dato(r, kAttAzienda, RuoloCodice).toLongLong()));
        if (!lista.Carica(filtro, true))
            continue;
        records::TR_Scadenze *record = static_cast<records::TR_Scadenze *>(lista.Elemento(0));
        record->SetStato(core::tstrUpdate);
        record->SetCHIUSA(true);
        if (core::SalvaRecord(record, true, false))
            m_aperte.RimuoviRiga(r);
        else
            core::Errore(u"Errore occorso in chiusura attività scadenza : "_qs + record->GetUltimoErrore());
    }
    ASG_Scadenze->setUpdatesEnabled(true);
}

// Deletes the ticked closed deadlines after confirmation, walking upwards for the same reason as
// ChiudiScadenze. A row leaves the grid only once EliminaControllo has succeeded; otherwise its
// error is shown and the loop goes on.
void TF_AttivitaScadenze::EliminaScadenze()
{
    if (!core::Chiedi(u"Sei sicuro di voler eliminare la scadenze selezionate?"_qs, {core::mbNo, core::mbSi}))
        return;
    core::Avanzamento &avanzamento = core::GetAvanzamento();
    avanzamento.Apri(m_chiuse.rowCount(), u"Eliminazione scadenze"_qs);
    ASG_Chiuse->setUpdatesEnabled(false);
    for (int r = m_chiuse.rowCount() - 1; r >= 0; --r) {
        // Advanced before the tick test, since the total counts all rows of the grid and the bar
        // would otherwise stop short.
        avanzamento.Aggiorna(1);
        if (!m_chiuse.Spuntata(r))
            continue;
        QString errore;
        if (services::EliminaControllo(int(m_chiuse.Dato(r, kAttAzienda, RuoloCodice).toLongLong()), m_db, errore))
            m_chiuse.RimuoviRiga(r);
        else
            core::Errore(u"Errore occorso in eliminazione scadenza : "_qs + errore);
    }
    ASG_Chiuse->setUpdatesEnabled(true);
    avanzamento.Chiudi();
}

// Hides the rows whose period is not wholly within the filter and shows the others. Nothing is
// removed from the model, so lifting the filter needs no reload.
void TF_AttivitaScadenze::mostraFiltro(QTableView *vista, const Filtro &filtro)
{
    // The cast holds because VistaGriglia gives its views a TModelloGriglia; a proxy model put in
    // between would break it.
    const auto &g = static_cast<const services::TModelloGriglia &>(*vista->model());
    // Both dates are needed; an applied filter without them shows all rows.
    const bool conDate = filtro.applicato && !core::IsDataZero(filtro.da) && !core::IsDataZero(filtro.a);
    for (int r = 0; r < g.rowCount(); ++r) {
        bool nascosta = false;
        if (conDate) {
            const QDate inizio = g.Dato(r, kAttInizio, services::RuoloData).toDate();
            const QDate fine = g.Dato(r, kAttFine, services::RuoloData).toDate();
            // The limits are inclusive. For 1 to 31 March, a period of exactly 1 to 31 March
            // stays, one from 28 February to 15 March is hidden, and so is a row lacking either
            // date.
            nascosta = !inizio.isValid() || inizio < filtro.da || !fine.isValid() || fine > filtro.a;
        }
        // Set for shown rows too, because that is what brings back those hidden by an earlier
        // filter.
        vista->setRowHidden(r, nascosta);
    }
}

// Works as a switch: the first press applies the dates, the next removes the filter. The date
// fields are read only when applying, so editing them while a filter is on has no effect until it
// is removed and applied again.
void TF_AttivitaScadenze::ApplicaFiltri(bool aperte)
{
    Filtro &filtro = aperte ? m_filtroAperte : m_filtroChiuse;
    QToolButton *pulsante = aperte ? PSB_Filtri : PSB_FiltriChiuse;
    QTableView *vista = aperte ? ASG_Scadenze : ASG_Chiuse;
    if (filtro.applicato) {
        filtro = {};
        pulsante->setText(kApplicaFiltri);
        mostraFiltro(vista, filtro);
        return;
    }
    const QDate da = (aperte ? MLDTE_DaDataVis : MLDTE_DaDataScadChiuse)->LeggiData();
    const QDate a = (aperte ? MLDTE_ADataVis : MLDTE_ADataScadChiuse)->LeggiData();
    const bool conDa = !core::IsDataZero(da), conA = !core::IsDataZero(a);
    // Either both dates or neither: a single one, or an end before the start, is refused and the
    // filter stays off. Equal dates are accepted and select periods of that one day.
    if ((conDa || conA) && (!conDa || !conA || a < da)) {
        core::Informa(u"Periodo non impostato correttamente"_qs);
        return;
    }
    filtro.applicato = true;
    filtro.da = conDa ? da : QDate();
    filtro.a = conA ? a : QDate();
    pulsante->setText(kRimuoviFiltri);
    mostraFiltro(vista, filtro);
}

// Adds an activity to the selected deadline. The insert state and the deadline's id are set before
// the dialog opens because its Salva stores the record as it stands, filling in only kind, date
// and note.
void TF_AttivitaScadenze::NuovaAttivita()
{
    const int id = idSelezionato();
    if (id == 0)
        return;
    records::TR_ScadenzeAttivita attivita(core::tstrInsert, m_db);
    attivita.SetID(id);
    // False covers both cancelling and a failed save, so the grid gains a row only for a stored
    // activity.
    if (!ApriAttivitaScadenzaDettaglio(attivita, this))
        return;
    // The grid's empty first row, if any, takes it.
    if (m_attivita.rowCount() == 0 || !m_attivita.RigaVuota(0))
        m_attivita.InserisciRiga(0);
    RiempiRigaAttivita(m_attivita, attivita, 0);
}

// Finds the record behind the current activity row by deadline, date and kind, the last converted
// back from its description. It returns null if any of these is missing or the load fails, and
// riga receives the row, or -1 without one. The whole list is handed over because the caller works
// on its first element, which has to stay alive meanwhile.
std::unique_ptr<records::TRL_ScadenzeAttivita> TF_AttivitaScadenze::attivitaCorrente(int &riga)
{
    const QModelIndex corrente = ASG_Attivita->currentIndex();
    const int id = idSelezionato();
    riga = corrente.isValid() ? corrente.row() : -1;
    if (riga < 0 || id == 0)
        return nullptr;
    const QDate giorno = m_attivita.Dato(riga, 0, services::RuoloData).toDate();
    const int tipo = core::ConvertiDescrizioneTipoAttivita(m_attivita.Testo(riga, 1));
    if (!giorno.isValid() || tipo <= 0)
        return nullptr;
    auto lista = std::make_unique<records::TRL_ScadenzeAttivita>(m_db);
    core::TFiltroScadenzeAttivita filtro;
    filtro.SetID(id);
    filtro.SetDAT_ATT(giorno);
    filtro.SetTIP_ATT(tipo);
    if (!lista->Carica(filtro, true, u"DAT_ATT"_qs))
        return nullptr;
    return lista;
}

void TF_AttivitaScadenze::ModificaAttivita()
{
    int riga = -1;
    const auto lista = attivitaCorrente(riga);
    if (!lista)
        return;
    auto *attivita = static_cast<records::TR_ScadenzeAttivita *>(lista->Elemento(0));
    // The dialog saves with whatever state the record has, so update must be set first. If the
    // user cancels, only this temporary copy is dropped.
    attivita->SetStato(core::tstrUpdate);
    if (ApriAttivitaScadenzaDettaglio(*attivita, this))
        RiempiRigaAttivita(m_attivita, *attivita, riga);
}

void TF_AttivitaScadenze::EliminaAttivita()
{
    int riga = -1;
    const auto lista = attivitaCorrente(riga);
    if (!lista)
        return;
    core::TMyRecord *attivita = lista->Elemento(0);
    attivita->SetStato(core::tstrDelete);
    // The row disappears only after the deletion has been saved; on failure it stays and the
    // record's error is shown.
    if (core::SalvaRecord(attivita, true, false))
        m_attivita.RimuoviRiga(riga);
    else
        core::Errore(u"Errori occorsi durante la cancellazione."_qs, attivita->GetUltimoErrore());
}

void TF_AttivitaScadenze::Copia()
{
    // Tab-separated, the header first, as a spreadsheet pastes it.
    QStringList righe{m_dettaglio.TitoliColonne().join(u'\t')};
    // Cells are taken as the grid holds them, so an employee's name appears only on the rows where
    // CaricaDettaglio wrote it. Row order and columns follow the grid as well.
    for (int r = 0; r < m_dettaglio.rowCount(); ++r) {
        QStringList celle;
        for (int c = 0; c < m_dettaglio.columnCount(); ++c)
            celle << m_dettaglio.Testo(r, c);
        righe << celle.join(u'\t');
    }
    QGuiApplication::clipboard()->setText(righe.join(u'\n'));
}

// The constructor builds an empty window; the open deadlines are loaded here, before exec, so they
// are in place when it appears. The call returns only when the window is closed.
void ApriAttivitaScadenze(QWidget *parent)
{
    TF_AttivitaScadenze finestra(parent);
    finestra.CaricaScadenze(true);
    finestra.exec();
}

} // namespace vorkan::reports
