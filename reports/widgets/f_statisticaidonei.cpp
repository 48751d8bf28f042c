/*
 * Computes the fitness state of employees at one reference date and shows it twice, as counts per
 * state and as one row per employee. Prepara must succeed before the window is shown, since it
 * loads the companies and sets the grid headers. The calculate command checks the input, gathers
 * the filters into a parameter record, gets a list of states and hands it to MostraStati, which
 * fills both grids. The Word command and the two charts then read the counts grid, not the list,
 * so they work on what is on screen.
 */
#include "reports/widgets/f_statisticaidonei.h"

#include "core/base/globali.h"
#include "core/base/notificatore.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/cursoreattesa.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "reports/widgets/cascataazienda.h"
#include "reports/widgets/controllinominati.h"
#include "reports/widgets/f_statistichegrafico.h"
#include "reports/widgets/grigliaufficio.h"
#include "services/widgets/delegatogriglia.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::reports {

namespace {

// Gives the date followed by its code, so 5 March 2024 with code V1 becomes 05/03/2024 (V1). An
// invalid date gives an empty string and drops the code with it, which leaves the cell blank.
QString DataConCodice(const QDate &data, const QString &codice)
{
    return data.isValid() ? data.toString(u"dd/MM/yyyy"_qs) + u" ("_qs + codice + u")"_qs : QString();
}

} // namespace

// Builds the controls, the layout and the connections. The companies are loaded in Prepara
// instead, because that step can fail and has to tell the caller.
TF_StatisticaIdonei::TF_StatisticaIdonei(QWidget *parent, core::Database *db)
    : QDialog(parent)
    , m_db(db)
{
    setObjectName(u"F_StatisticaIdonei"_qs);
    setWindowTitle(u"Statistica idonei alla data"_qs);
    // Created before the filter grid, which places the combo boxes and labels that belong to it.
    m_cascata = new TCascataAzienda(this, m_db);
    MLDTE_DaDataVis = new core::TML_DTEdit(this);
    MLDTE_DaDataVis->setObjectName(u"MLDTE_DaDataVis"_qs);
    MLDTE_DaDataVis->SetConDateNulle(true);
    const auto pulsante = [this](const QString &testo, const char *nome) { return Pulsante(testo, nome, this, 32); };
    PSB_Elabora = pulsante(u"&Elabora"_qs, "PSB_Elabora");
    PSB_ApriInWord = pulsante(u"&Apri in Word"_qs, "PSB_ApriInWord");
    // Word and the charts need counts to work on, so this button starts disabled and the chart
    // buttons start hidden until PSB_ElaboraClick has run.
    PSB_ApriInWord->setEnabled(false);
    I_GraficoTorta = pulsante(u"Torta"_qs, "I_GraficoTorta");
    I_GraficoTorta->setToolTip(u"Grafico Torta"_qs);
    I_GraficoIstogramma = pulsante(u"Istogramma"_qs, "I_GraficoIstogramma");
    I_GraficoTorta->hide();
    I_GraficoIstogramma->hide();
    PSB_Esci = pulsante(u"E&sci"_qs, "PSB_Esci");
    ASG_Risultati = services::CreaVistaGriglia(m_risultati, u"ASG_Risultati"_qs, this);
    ASG_Dettagli = services::CreaVistaGriglia(m_dettagli, u"ASG_Dettagli"_qs, this);
    M_Legenda = new QPlainTextEdit(this);
    M_Legenda->setObjectName(u"M_Legenda"_qs);
    M_Legenda->setReadOnly(true);
    M_Legenda->setPlainText(LegendaIdoneita().join(u'\n'));
    auto *pagine = new QTabWidget(this);
    pagine->setObjectName(u"PC_Pagine"_qs);
    pagine->addTab(ASG_Risultati, u"Idoneità"_qs);
    pagine->addTab(ASG_Dettagli, u"Dettagli"_qs);
    pagine->addTab(M_Legenda, u"Legenda"_qs);

    const auto obbligo = [this] {
        auto *l = new QLabel(u"*"_qs, this);
        l->setStyleSheet(u"color: red; font-weight: bold"_qs);
        return l;
    };
    auto *filtri = new QGridLayout;
    filtri->addWidget(new QLabel(u"Data riferimento"_qs, this), 0, 0);
    filtri->addWidget(MLDTE_DaDataVis, 0, 1);
    filtri->addWidget(obbligo(), 0, 2);
    filtri->addWidget(new QLabel(u"Azienda"_qs, this), 1, 0);
    filtri->addWidget(m_cascata->MLCB_Azienda, 1, 1);
    filtri->addWidget(obbligo(), 1, 2);
    filtri->addWidget(m_cascata->L_Stabilimento, 2, 0);
    filtri->addWidget(m_cascata->MLCB_Stabilimento, 2, 1);
    filtri->addWidget(m_cascata->MLE_Stabilimenti, 3, 1);
    filtri->addWidget(m_cascata->SB_Stabilimenti, 3, 2);
    filtri->addWidget(m_cascata->L_Reparto, 4, 0);
    filtri->addWidget(m_cascata->MLCB_Reparto, 4, 1);
    auto *comandi = new QHBoxLayout;
    for (QToolButton *b : {PSB_Elabora, PSB_ApriInWord, I_GraficoTorta, I_GraficoIstogramma})
        comandi->addWidget(b);
    comandi->addStretch();
    comandi->addWidget(PSB_Esci);
    auto *principale = new QVBoxLayout(this);
    principale->addLayout(filtri);
    principale->addLayout(comandi);
    principale->addWidget(pagine, 1);
    connect(PSB_Elabora, &QToolButton::clicked, this, [this] { PSB_ElaboraClick(); });
    connect(PSB_ApriInWord, &QToolButton::clicked, this, [this] { PSB_ApriInWordClick(); });
    connect(I_GraficoTorta, &QToolButton::clicked, this, [this] { I_GraficoTortaClick(); });
    connect(I_GraficoIstogramma, &QToolButton::clicked, this, [this] { I_GraficoIstogrammaClick(); });
    connect(PSB_Esci, &QToolButton::clicked, this, &QDialog::close);
    resize(760, 620);
}

TF_StatisticaIdonei::~TF_StatisticaIdonei() = default;

// Returns false before touching the grids when the companies cannot be loaded. The headers are set
// only here; later runs replace the rows and rely on the headers staying in place.
bool TF_StatisticaIdonei::Prepara()
{
    if (!m_cascata->Popola())
        return false;
    m_risultati.ImpostaIntestazione({}, {u"Risultato"_qs, u"Quantita'"_qs});
    m_risultati.AssicuraRigaVuota();
    m_dettagli.ImpostaIntestazione(
        {}, {u"Dipendente"_qs, u"Stato a data riferim."_qs, u"Data inizio val."_qs, u"Data fine val."_qs});
    m_dettagli.AssicuraRigaVuota();
    return true;
}

void TF_StatisticaIdonei::ImpostaStabilimentiScelti(const QList<core::VoceElenco> &scelti)
{
    m_cascata->ImpostaStabilimentiScelti(scelti);
}

// Collects the problems into one message instead of stopping at the first: with neither company
// nor date the user reads two lines at once. When no line was added, nothing is shown and the
// result is true.
bool TF_StatisticaIdonei::ControllaDati()
{
    QString righe;
    if (m_cascata->TestoAzienda().isEmpty())
        righe += u"* Selezionare un'azienda\r\n"_qs;
    if (!MLDTE_DaDataVis->LeggiData().isValid())
        righe += u"* Data riferimento non impostata correttamente\r\n"_qs;
    if (righe.isEmpty())
        return true;
    core::Informa(u"Dati non impostati correttamente:\r\n\r\n"_qs + righe);
    return false;
}

void TF_StatisticaIdonei::PSB_ElaboraClick()
{
    if (!ControllaDati())
        return;
    ParametriIdonei p;
    p.Azienda = m_cascata->Azienda();
    p.Stabilimento = m_cascata->Stabilimento();
    p.Stabilimenti = m_cascata->Stabilimenti();
    p.Reparto = m_cascata->Reparto();
    p.Riferimento = MLDTE_DaDataVis->LeggiData();
    p.Utente = core::UtenteCorrente;
    std::vector<TRecStatIdo> stati;
    QString errore;
    bool ok;
    {
        // The cursor object lives only in this block, so it is destroyed before a message box can
        // open below.
        const core::CursoreAttesa clessidra;
        // The old counts go before the calculation starts, so they do not stand beside the new
        // filters while it runs. The details are replaced later, in MostraStati.
        m_risultati.Svuota();
        m_risultati.AssicuraRigaVuota();
        ok = CalcolaStatiIdoneita(p, stati, errore, m_db);
    }
    if (!ok)
        core::Errore(u"Errore nel calcolo della statistica \""_qs + TitoloStatistica(kStatIdoneitaDipendenti)
                         + u"\"."_qs,
                     errore);
    MostraStati(stati);
    for (QTableView *vista : {ASG_Risultati, ASG_Dettagli})
        services::AdattaAlTesto(vista);
    PSB_ApriInWord->setEnabled(true);
    I_GraficoTorta->show();
    I_GraficoIstogramma->show();
}

// Rebuilds both grids from the same list, so counts and detail rows belong to the same
// calculation. Only the details are sorted; the counting gets the list in its given order.
void TF_StatisticaIdonei::MostraStati(const std::vector<TRecStatIdo> &stati)
{
    m_dettagli.Svuota();
    // Pointers are sorted instead of the records, which leaves the caller's const list untouched
    // and copies no record. They stay valid because the list does not change during this method.
    std::vector<const TRecStatIdo *> ordinati;
    for (const TRecStatIdo &s : stati)
        ordinati.push_back(&s);
    // Case is ignored, so ALFA and alfa compare as equal, and the stable sort then keeps them in
    // the order of the list.
    std::stable_sort(ordinati.begin(), ordinati.end(), [](const TRecStatIdo *a, const TRecStatIdo *b) {
        return a->NomeDipendente.compare(b->NomeDipendente, Qt::CaseInsensitive) < 0;
    });
    for (const TRecStatIdo *s : ordinati) {
        const int r = m_dettagli.AggiungiRiga();
        m_dettagli.ImpostaTesto(r, 0, s->NomeDipendente);
        m_dettagli.ImpostaTesto(r, 1, s->Stato);
        m_dettagli.ImpostaTesto(r, 2, DataConCodice(s->Inizio, s->CodiceInizio));
        m_dettagli.ImpostaTesto(r, 3, DataConCodice(s->Fine, s->CodiceFine));
        // The states that are no judgement stand out.
        if (s->Stato == u"Non valutabile"_qs || s->Stato == u"Nessuna visita effettuata"_qs)
            m_dettagli.ImpostaDato(r, 1, services::RuoloColore, 0xFF0000u);
    }
    m_dettagli.AssicuraRigaVuota();
    m_risultati.Svuota();
    for (const VoceStatistica &v : ContaStatiIdoneita(stati)) {
        const int r = m_risultati.AggiungiRiga();
        m_risultati.ImpostaTesto(r, 0, v.Etichetta);
        m_risultati.ImpostaTesto(r, 1, QString::number(v.Valore));
    }
    m_risultati.AssicuraRigaVuota();
}

void TF_StatisticaIdonei::PSB_ApriInWordClick()
{
    (void)ApriGrigliaInOffice(m_risultati, {}, TitoloStatistica(kStatIdoneitaDipendenti), 0);
}

// Both chart commands pass the counts grid and differ only in the kind of chart asked for.
void TF_StatisticaIdonei::I_GraficoTortaClick()
{
    ApriGraficoDaGriglia(m_risultati, kGraficoTorta, kStatIdoneitaDipendenti, {}, this);
}

void TF_StatisticaIdonei::I_GraficoIstogrammaClick()
{
    ApriGraficoDaGriglia(m_risultati, kGraficoBarre, kStatIdoneitaDipendenti, {}, this);
}

void ApriStatisticaIdonei(QWidget *parent)
{
    // The window is a local object: exec blocks until it is closed, and its grids are destroyed on
    // return.
    TF_StatisticaIdonei finestra(parent);
    if (finestra.Prepara())
        finestra.exec();
}

} // namespace vorkan::reports
