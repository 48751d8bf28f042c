/*
 * Shows a month's medical deadlines on a calendar, the ones of the chosen day in a grid, and a
 * second grid of further checks chosen by two boxes. Turning the page runs AggiornaMese, which
 * searches the whole month into m_mese and colours its days; choosing a day only filters that
 * list. The month must therefore be loaded before a day is selected, an order showEvent follows on
 * first display. The lower grid has its own search, run when a box is clicked and after each month
 * search. Both grids can go together into one Word document.
 */
#include "reports/widgets/f_gestionescadenzevisitecalendario.h"

#include "core/base/globali.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/files/impostazioni.h"
#include "core/identity/ricerche.h"
#include "core/ui/ml_controlli.h"
#include "documents/output/office/griglieufficio.h"
#include "records/settings/personalizzazioni.h"
#include "services/widgets/delegatogriglia.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTableView>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::reports {

namespace {

// Backgrounds of the calendar's cells: kOggi for today, kScadenza for the days with a deadline.
const QColor kOggi(0x7F, 0xB9, 0x4F);
const QColor kScadenza(0xFF, 0x00, 0x00);

// Both grids are built here, so they behave alike: whole rows are selected and cells cannot be
// edited. The view does not own the model, which is a member of the window.
QTableView *Griglia(services::TModelloGriglia *modello, const char *nome, QWidget *parent)
{
    auto *v = new QTableView(parent);
    v->setObjectName(QString::fromLatin1(nome));
    v->setModel(modello);
    v->setItemDelegate(new services::DelegatoGriglia(-1, {}, v));
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return v;
}

} // namespace

// With Qt::Window it is a separate window even when it has an owner. WA_DeleteOnClose destroys it
// on closing, so it must be created with new, and pointers to it are dead after that. With modo 1
// the month search is limited to the medical visit.
TF_GestioneScadenzeVisiteCalendario::TF_GestioneScadenzeVisiteCalendario(QWidget *proprietario, int modo,
                                                                         core::Database *db)
    : QWidget(proprietario, Qt::Window)
    , m_db(db)
    , m_modo(modo)
{
    setObjectName(u"F_GestioneScadenzeVisiteCalendario"_qs);
    setWindowTitle(u"Scadenze Visite"_qs);
    setAttribute(Qt::WA_DeleteOnClose);
    creaControlli();
    resize(782, 501);
}

TF_GestioneScadenzeVisiteCalendario::~TF_GestioneScadenzeVisiteCalendario()
{
    // The views go with the widget tree, after the models they show: detach them first.
    ASG_Visite->setModel(nullptr);
    ASG_AltriControlli->setModel(nullptr);
}

void TF_GestioneScadenzeVisiteCalendario::creaControlli()
{
    PlannerCalendar1 = new QCalendarWidget(this);
    PlannerCalendar1->setObjectName(u"PlannerCalendar1"_qs);
    PlannerCalendar1->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    PlannerCalendar1->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    L_TitoloLeft = new QLabel(u"Visite mediche in scadenza nel giorno : "_qs, this);
    L_TitoloLeft->setObjectName(u"L_TitoloLeft"_qs);
    ASG_Visite = Griglia(&m_giorno, "ASG_Visite", this);
    L_AltriControlli = new QLabel(u"Altri controlli"_qs, this);
    L_AltriControlli->setObjectName(u"L_AltriControlli"_qs);
    MLChB_VisAncheDipSenzaVisite =
        new core::TML_CheckBox(u"Dip. che non hanno MAI effettuato nessuna visita (di nessun tipo)"_qs, this);
    MLChB_VisAncheDipSenzaVisite->setObjectName(u"MLChB_VisAncheDipSenzaVisite"_qs);
    MLChB_VisDipDaRivisitare = new core::TML_CheckBox(
        u"Dip. da rivisitare (che NON si sono presentati o a cui mancano accertamenti) "_qs, this);
    MLChB_VisDipDaRivisitare->setObjectName(u"MLChB_VisDipDaRivisitare"_qs);
    ASG_AltriControlli = Griglia(&m_altri, "ASG_AltriControlli", this);
    PSB_ApriInWord = new QToolButton(this);
    PSB_ApriInWord->setObjectName(u"PSB_ApriInWord"_qs);
    PSB_ApriInWord->setText(u"&Apri in Word"_qs);
    PSB_Esci = new QToolButton(this);
    PSB_Esci->setObjectName(u"PSB_Esci"_qs);
    PSB_Esci->setText(u"E&sci"_qs);
    // Both grids get their cleared state before any search has run, so they are presentable from
    // the start.
    PulisciGrigliaScadenze(m_giorno);
    PulisciGrigliaScadenze(m_altri);

    auto *sopra = new QWidget(this);
    auto *giorno = new QVBoxLayout(sopra);
    giorno->setContentsMargins({});
    giorno->addWidget(L_TitoloLeft);
    giorno->addWidget(ASG_Visite);
    auto *sotto = new QWidget(this);
    auto *altri = new QVBoxLayout(sotto);
    altri->setContentsMargins({});
    auto *caselle = new QHBoxLayout;
    caselle->addWidget(L_AltriControlli);
    caselle->addWidget(MLChB_VisAncheDipSenzaVisite);
    caselle->addWidget(MLChB_VisDipDaRivisitare);
    altri->addLayout(caselle);
    altri->addWidget(ASG_AltriControlli);
    auto *divisore = new QSplitter(Qt::Vertical, this);
    divisore->addWidget(sopra);
    divisore->addWidget(sotto);
    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(PlannerCalendar1);
    sinistra->addStretch();
    sinistra->addWidget(PSB_ApriInWord);
    sinistra->addWidget(PSB_Esci);
    auto *principale = new QHBoxLayout(this);
    principale->addLayout(sinistra);
    principale->addWidget(divisore, 1);

    // The page shown and the selected day are separate in the calendar: turning the page searches
    // a month, while selecting a day fills the upper grid.
    connect(PlannerCalendar1, &QCalendarWidget::currentPageChanged, this, [this] { AggiornaMese(); });
    connect(PlannerCalendar1, &QCalendarWidget::selectionChanged, this,
            [this] { SelezionaGiorno(PlannerCalendar1->selectedDate()); });
    // clicked comes from the user's action and not from setChecked, so setting a box in code
    // starts no search.
    connect(MLChB_VisAncheDipSenzaVisite, &QCheckBox::clicked, this, [this] { AggiornaAltriControlli(); });
    connect(MLChB_VisDipDaRivisitare, &QCheckBox::clicked, this, [this] { AggiornaAltriControlli(); });
    connect(PSB_ApriInWord, &QToolButton::clicked, this, [this] { ApriInWord(); });
    connect(PSB_Esci, &QToolButton::clicked, this, &QWidget::close);
}

// The first searches wait until the window is shown, and run once: hiding and showing it again
// keeps the month and day the user had reached.
void TF_GestioneScadenzeVisiteCalendario::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    if (m_mostrata)
        return;
    m_mostrata = true;
    const QDate oggi = core::Oggi();
    // Moving the page and the selection would otherwise fire the connected slots and repeat the
    // searches made explicitly below.
    const QSignalBlocker blocco(PlannerCalendar1);
    PlannerCalendar1->setCurrentPage(oggi.year(), oggi.month());
    PlannerCalendar1->setSelectedDate(oggi);
    // The month first: SelezionaGiorno picks its rows from m_mese, which is empty until then.
    AggiornaMese();
    SelezionaGiorno(oggi);
}

// Read at every filling, so both grids follow the installation's current setting for several
// doctors.
OpzioniGrigliaScadenze TF_GestioneScadenzeVisiteCalendario::opzioni() const
{
    OpzioniGrigliaScadenze o;
    o.PiuMedici = core::InstallazionePiuDottori();
    return o;
}

void TF_GestioneScadenzeVisiteCalendario::AggiornaMese()
{
    // The page shown counts, not the selected day, which stays behind when the user leafs through
    // the months.
    const QDate primo(PlannerCalendar1->yearShown(), PlannerCalendar1->monthShown(), 1);
    ParametriScadenze p;
    p.DaData = primo;
    // The last day is the day before the next month's first: from 1 February 2024, one month on is
    // 1 March and one day back is 29 February. December passes into the next year in the same way.
    p.AData = primo.addMonths(1).addDays(-1);
    // Other modes leave the exam fields at their defaults.
    if (m_modo == 1) {
        p.TestoEsami = u"VISITA MEDICA"_qs;
        p.CodiciEsami = {core::GetCodiceEsameVisitaMedica(m_db)};
    }
    p.InScadenza = true;
    p.AncheSospesi = true;
    p.Utente = core::UtenteCorrente;
    m_mese.clear();
    QStringList errori;
    // A failed search is reported, yet whatever reached m_mese is still marked and shown.
    if (!CercaScadenzeVisite(p, m_mese, &errori, m_db))
        core::Errore(u"Alcune ricerche delle scadenze non sono riuscite."_qs, errori.join(u'\n'));
    // Marks are only added: those of the months shown before stay.
    QTextCharFormat rosso;
    rosso.setBackground(kScadenza);
    // The validity test matters: setDateTextFormat with a null date clears all the formats of the
    // calendar, and one record without a deadline would wipe the marks.
    for (const TDati_Scadenza_Visite &d : m_mese)
        if (d.DataScadenza.isValid())
            PlannerCalendar1->setDateTextFormat(d.DataScadenza, rosso);
    // Set after the deadlines because a new format replaces the day's old one: if today has a
    // deadline it ends up green, not red.
    QTextCharFormat verde;
    verde.setBackground(kOggi);
    PlannerCalendar1->setDateTextFormat(core::Oggi(), verde);
    AggiornaAltriControlli();
}

// The two boxes select the search and no period is set, so the result does not depend on the month
// shown.
void TF_GestioneScadenzeVisiteCalendario::AggiornaAltriControlli()
{
    m_altriControlli.clear();
    ParametriScadenze p;
    p.MaiVisitati = MLChB_VisAncheDipSenzaVisite->isChecked();
    p.DaRivisitare = MLChB_VisDipDaRivisitare->isChecked();
    p.Utente = core::UtenteCorrente;
    QStringList errori;
    // With both boxes off the search is skipped and the grid is filled from an empty list, which
    // removes the previous rows.
    if ((p.MaiVisitati || p.DaRivisitare) && !CercaScadenzeVisite(p, m_altriControlli, &errori, m_db))
        core::Errore(u"Alcune ricerche delle scadenze non sono riuscite."_qs, errori.join(u'\n'));
    RiempiGrigliaScadenze(m_altri, m_altriControlli, opzioni(), m_db);
    ASG_AltriControlli->resizeRowsToContents();
}

// Runs no search: it copies the records of m_mese whose deadline is exactly this day, so a day
// without any, or outside the month loaded, gives an empty list.
void TF_GestioneScadenzeVisiteCalendario::SelezionaGiorno(const QDate &giorno)
{
    L_TitoloLeft->setText(u"Visita in scadenza nel giorno : %1"_qs.arg(giorno.toString(u"dd/MM/yyyy"_qs)));
    std::vector<TDati_Scadenza_Visite> delGiorno;
    for (const TDati_Scadenza_Visite &d : m_mese)
        if (d.DataScadenza == giorno)
            delGiorno.push_back(d);
    RiempiGrigliaScadenze(m_giorno, delGiorno, opzioni(), m_db);
    ASG_Visite->resizeRowsToContents();
}

void TF_GestioneScadenzeVisiteCalendario::ApriInWord()
{
    const auto *p = records::PersonalizzazioniCaricate();
    // Works only when the settings are loaded and the office type is 1; otherwise the command does
    // nothing.
    if (!p || p->GetTIPO_OFFICE() != 1)
        return;
    QString file = core::GetCartellaTemp() + u"Elenco visite in scadenza.docx"_qs;
    // An empty number cell in the first row means that the lower grid holds no results; a null
    // pointer then leaves it out of the document.
    const bool conAltri = !m_altri.Testo(0, kScadNumero).isEmpty();
    if (const core::Esito e = documents::EsportaGrigliaWord(m_giorno, file, 1, false, conAltri ? &m_altri : nullptr);
        !e.ok) {
        core::Errore(e.messaggio, e.dettagli);
        return;
    }
    if (core::ConsegnaDocumenti *consegna = core::GetConsegnaDocumenti())
        consegna->AnteprimaDocumento(file, core::TipoFormatoDoc::Ufficio, core::TipologiaUltimoFile::Azienda, 0);
}

// Returns at once with the window not modal. The first show has already run the searches by then,
// and since the window deletes itself on closing, the caller must neither delete it nor keep the
// pointer beyond that.
TF_GestioneScadenzeVisiteCalendario *ApriCalendarioScadenze(QWidget *proprietario, int modo)
{
    auto *finestra = new TF_GestioneScadenzeVisiteCalendario(proprietario, modo);
    finestra->show();
    return finestra;
}

} // namespace vorkan::reports
