/*
 * Shows one window for many kinds of statistics, where the kind given at construction decides
 * which filters are visible, which are required and how the columns are headed.
 * ImpostaFiltriPerTipo must succeed before the window opens. A click on calculate then goes
 * through ControllaDati to Elabora, which sends the values from Parametri to CalcolaStatistica and
 * puts the answer in m_griglia. That grid is shared state: the Word export and the charts read it,
 * and the change signals of the filters empty it. A derived window can replace Titolo, Elabora and
 * the chart commands and reuse the rest.
 */
#include "reports/widgets/f_statistichegenerale.h"

#include "core/base/globali.h"
#include "core/base/notificatore.h"
#include "core/codes/tabelle.h"
#include "core/codes/widgets/caricacomponente.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/cursoreattesa.h"
#include "core/ui/esitodialogo.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "reports/widgets/cascataazienda.h"
#include "reports/widgets/controllinominati.h"
#include "reports/widgets/f_statistichegrafico.h"
#include "reports/widgets/f_statistichenormopatologie.h"
#include "reports/widgets/grigliaufficio.h"
#include "services/widgets/delegatogriglia.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::reports {

namespace {

// What a kind shows and requires (Nascosto, Facoltativo, Obbligatorio).
enum Presenza { Nascosto, Facoltativo, Obbligatorio };
// One row of the table in Filtri: the two column headers, how each filter is treated, and whether
// site and department are offered. The headers point to string literals, which live as long as the
// program, so copying the struct is enough.
struct FiltriTipo {
    const char16_t *colonna0;
    const char16_t *colonna1;
    Presenza azienda;
    Presenza periodo;
    Presenza esame;
    bool sitoReparto;
};

// Single source for both the visibility set in ImpostaFiltriPerTipo and the checks in
// ControllaDati, so a filter cannot be required in one and hidden in the other. For example,
// kStatVisiteAnnuali hides the period and demands an exam, while the company stays optional. A
// kind without its own case gets the default: period required, company optional, no exam.
FiltriTipo Filtri(int tipo)
{
    switch (tipo) {
    case kStatRisultatiVisite:
        return {u"Risultato", u"Quantita'", Obbligatorio, Obbligatorio, Obbligatorio, true};
    case kStatVisitePerTipologia:
        return {u"Tipo Visita", u"Quantita'", Facoltativo, Obbligatorio, Nascosto, true};
    case kStatVisiteAnnuali:
        return {u"Anno", u"Quantita'", Facoltativo, Nascosto, Obbligatorio, true};
    case kStatInvalidi:
        return {u"Invalidi", u"Quantita'", Facoltativo, Nascosto, Nascosto, true};
    case kStatMansioni:
        return {u"Mansione", u"Quantita'", Obbligatorio, Nascosto, Nascosto, true};
    case kStatNormopatologie:
    case kStatIdoneita:
        return {u"Risultato", u"Quantita'", Obbligatorio, Obbligatorio, Nascosto, true};
    case kStatInfortuni:
        return {u"Azienda", u"Quantita'", Facoltativo, Obbligatorio, Nascosto, false};
    case kStatVaccinazioni:
        return {u"Tipologia", u"Quantita'", Obbligatorio, Facoltativo, Nascosto, true};
    case kStatVisiteMansioni:
        return {u"Mansione", u"Quant.", Facoltativo, Obbligatorio, Nascosto, false};
    default:
        return {u"", u"", Facoltativo, Obbligatorio, Nascosto, false};
    }
}

// The displayed text decides, not the index: an empty text gives 0, whether the blank entry or no
// entry is current. Data that does not convert to a number gives 0 as well.
int CodiceScelto(const QComboBox *combo)
{
    return combo->currentText().isEmpty() ? 0 : combo->currentData().toInt();
}

} // namespace

TF_StatisticheGenerale::TF_StatisticheGenerale(int tipo, QWidget *parent, core::Database *db)
    : QDialog(parent)
    , m_db(db)
    , m_tipo(tipo)
{
    setObjectName(u"F_StatisticheGenerale"_qs);
    setWindowTitle(u"Statistiche"_qs);
    creaControlli();
    resize(640, 560);
}

TF_StatisticheGenerale::~TF_StatisticheGenerale() = default;

// Creates the controls first, then the layout, then the connections. The handlers reach the grid,
// the totals panel and the buttons through ImpostaPulsanti, so connecting earlier could run them
// on pointers not yet set.
void TF_StatisticheGenerale::creaControlli()
{
    const auto etichetta = [this](const QString &testo, const char *nome) {
        return Nominato(new QLabel(testo, this), nome);
    };
    const auto obbligo = [&](const char *nome) {
        QLabel *l = etichetta(u"*"_qs, nome);
        l->setStyleSheet(u"color: red; font-weight: bold"_qs);
        return l;
    };
    m_cascata = new TCascataAzienda(this, m_db);
    L_ObblAzienda = obbligo("L_ObblAzienda");
    L_Esame = etichetta(u"Esame"_qs, "L_Esame");
    MLCB_Esame = Nominato(new QComboBox(this), "MLCB_Esame");
    L_ObblEsame = obbligo("L_ObblEsame");
    L_DaData = etichetta(u"Da Data"_qs, "L_DaData");
    L_AData = etichetta(u"A Data"_qs, "L_AData");
    MLDTE_DaDataVis = Nominato(new core::TML_DTEdit(this), "MLDTE_DaDataVis");
    MLDTE_DaDataVis->SetConDateNulle(true);
    MLDTE_ADataVis = Nominato(new core::TML_DTEdit(this), "MLDTE_ADataVis");
    MLDTE_ADataVis->SetConDateNulle(true);
    L_ObblPeriodo = obbligo("L_ObblPeriodo");
    I_Normop = Nominato(new QToolButton(this), "I_Normop");
    I_Normop->setText(u"..."_qs);
    L_Normop = etichetta(u"Normop."_qs, "L_Normop");

    // Radio buttons exclude each other within one parent. The two group boxes therefore keep two
    // independent choices, this one and the one in MLGB_ConsideraVisita.
    RG_TipoStatNorm = Nominato(new QGroupBox(u"Tipo statistica"_qs, this), "RG_TipoStatNorm");
    auto *tipoNorm = new QHBoxLayout(RG_TipoStatNorm);
    RB_Sesso = Nominato(new QRadioButton(u"Sesso"_qs, RG_TipoStatNorm), "RB_Sesso");
    RB_Eta = Nominato(new QRadioButton(u"Eta'"_qs, RG_TipoStatNorm), "RB_Eta");
    RB_Anzianita = Nominato(new QRadioButton(u"Anz. Lav."_qs, RG_TipoStatNorm), "RB_Anzianita");
    // A default is needed because Parametri and Elabora read these buttons as a three-way choice
    // with exactly one set. The connections do not exist yet, so this triggers no clearing.
    RB_Sesso->setChecked(true);
    for (QRadioButton *b : {RB_Sesso, RB_Eta, RB_Anzianita})
        tipoNorm->addWidget(b);
    MLChB_TipoVisitaMedica =
        Nominato(new core::TML_CheckBox(u"Specifica tipologia VISITA MEDICA"_qs, this), "MLChB_TipoVisitaMedica");
    MLGB_ConsideraVisita = Nominato(new QGroupBox(this), "MLGB_ConsideraVisita");
    auto *considera = new QVBoxLayout(MLGB_ConsideraVisita);
    MLChB_SoloUltVis = Nominato(
        new QRadioButton(u"Considera dip. se l'ultima visita medica è nel periodo "_qs, MLGB_ConsideraVisita),
        "MLChB_SoloUltVis");
    MLChB_AlmenoUnaVis = Nominato(
        new QRadioButton(u"Considera dip. se una visita medica è presente nel periodo "_qs, MLGB_ConsideraVisita),
        "MLChB_AlmenoUnaVis");
    MLChB_SoloUltVis->setChecked(true);
    considera->addWidget(MLChB_SoloUltVis);
    considera->addWidget(MLChB_AlmenoUnaVis);

    const auto pulsante = [this](const QString &testo, const char *nome) { return Pulsante(testo, nome, this, 32); };
    PSB_Elabora = pulsante(u"&Elabora"_qs, "PSB_Elabora");
    PSB_ApriInWord = pulsante(u"&Apri in Word"_qs, "PSB_ApriInWord");
    PSB_ApriInWord->setEnabled(false);
    I_GraficoTorta = pulsante(u"Torta"_qs, "I_GraficoTorta");
    I_GraficoTorta->setToolTip(u"Grafico Torta"_qs);
    I_GraficoIstogramma = pulsante(u"Istogramma"_qs, "I_GraficoIstogramma");
    I_GraficoIstogramma->setToolTip(u"Anteprima del documento"_qs);

    P_VisiteTotali = Nominato(new QWidget(this), "P_VisiteTotali");
    auto *totali = new QHBoxLayout(P_VisiteTotali);
    L_VisiteTotali = etichetta(QString(), "L_VisiteTotali");
    totali->addWidget(L_VisiteTotali);

    ASG_Risultati = services::CreaVistaGriglia(m_griglia, u"ASG_Risultati"_qs, this);

    // Kept as a member so that a derived constructor can add its own rows below row 8. The layout
    // has no parent until it is added to the main layout further down, which then takes ownership.
    m_filtri = new QGridLayout;
    QGridLayout *filtri = m_filtri;
    filtri->addWidget(etichetta(u"Azienda"_qs, "L_Azienda"), 0, 0);
    filtri->addWidget(m_cascata->MLCB_Azienda, 0, 1, 1, 3);
    filtri->addWidget(L_ObblAzienda, 0, 4);
    filtri->addWidget(m_cascata->L_Stabilimento, 1, 0);
    filtri->addWidget(m_cascata->MLCB_Stabilimento, 1, 1, 1, 3);
    filtri->addWidget(m_cascata->MLE_Stabilimenti, 2, 1, 1, 2);
    filtri->addWidget(m_cascata->SB_Stabilimenti, 2, 3);
    filtri->addWidget(m_cascata->L_Reparto, 3, 0);
    filtri->addWidget(m_cascata->MLCB_Reparto, 3, 1, 1, 3);
    filtri->addWidget(L_Esame, 4, 0);
    filtri->addWidget(MLCB_Esame, 4, 1, 1, 3);
    filtri->addWidget(L_ObblEsame, 4, 4);
    filtri->addWidget(L_DaData, 5, 0);
    filtri->addWidget(MLDTE_DaDataVis, 5, 1);
    filtri->addWidget(L_AData, 5, 2);
    filtri->addWidget(MLDTE_ADataVis, 5, 3);
    filtri->addWidget(L_ObblPeriodo, 5, 4);
    filtri->addWidget(MLChB_TipoVisitaMedica, 6, 1, 1, 3);
    filtri->addWidget(MLGB_ConsideraVisita, 7, 1, 1, 3);
    filtri->addWidget(L_Normop, 8, 0);
    filtri->addWidget(I_Normop, 8, 1);
    filtri->addWidget(RG_TipoStatNorm, 8, 2, 1, 2);
    auto *comandi = new QHBoxLayout;
    for (QToolButton *b : {PSB_Elabora, PSB_ApriInWord, I_GraficoTorta, I_GraficoIstogramma})
        comandi->addWidget(b);
    comandi->addStretch();
    comandi->addWidget(P_VisiteTotali);
    auto *principale = new QVBoxLayout(this);
    principale->addLayout(filtri);
    principale->addLayout(comandi);
    principale->addWidget(ASG_Risultati, 1);

    // Each filter change clears the results through ImpostaPulsanti, because the figures on screen
    // would no longer match the filters.
    connect(m_cascata, &TCascataAzienda::Cambiata, this, [this] { ImpostaPulsanti(false, false); });
    connect(MLCB_Esame, &QComboBox::currentIndexChanged, this, [this] { ImpostaPulsanti(false, false); });
    for (core::TML_DTEdit *d : {MLDTE_DaDataVis, MLDTE_ADataVis})
        connect(d, &core::TML_DTEdit::Cambiato, this, [this] { MLDTE_DataVisChange(); });
    // Moving from one radio button to another emits toggled twice, once for each button. The
    // second call just clears an already empty grid.
    for (QRadioButton *b : {RB_Sesso, RB_Eta, RB_Anzianita, MLChB_SoloUltVis, MLChB_AlmenoUnaVis})
        connect(b, &QRadioButton::toggled, this, [this] { ImpostaPulsanti(false, false); });
    connect(MLChB_TipoVisitaMedica, &QCheckBox::toggled, this, [this] { ImpostaPulsanti(false, false); });
    connect(PSB_Elabora, &QToolButton::clicked, this, [this] { PSB_ElaboraClick(); });
    connect(PSB_ApriInWord, &QToolButton::clicked, this, [this] { PSB_ApriInWordClick(); });
    connect(I_GraficoTorta, &QToolButton::clicked, this, [this] { I_GraficoTortaClick(); });
    connect(I_Normop, &QToolButton::clicked, this, [this] { I_NormopClick(); });
    connect(I_GraficoIstogramma, &QToolButton::clicked, this, [this] { I_GraficoIstogrammaClick(); });
    // The event filter watches only these input fields, so Enter on a button or in the grid does
    // not pass through it.
    for (QWidget *w : std::initializer_list<QWidget *>{m_cascata->MLCB_Azienda, m_cascata->MLCB_Stabilimento,
                                                       m_cascata->MLCB_Reparto, MLCB_Esame, MLDTE_DaDataVis,
                                                       MLDTE_ADataVis, m_cascata->MLE_Stabilimenti})
        w->installEventFilter(this);
}

// Lets the user calculate with Enter and leave with Escape from the filter fields. Returning true
// stops the key there, so neither the field nor the dialog's own key handling acts on it a second
// time. Other events go on to QDialog unchanged.
bool TF_StatisticheGenerale::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        // The cast relies on the type test just above, since only a key press event has a key to
        // read.
        const int tasto = static_cast<QKeyEvent *>(evento)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            PSB_ElaboraClick();
            return true;
        }
        if (tasto == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

// Sets the grid headers and also remembers them in m_intestazioni, where MostraRisultati finds
// them when its caller passes no headers of its own.
void TF_StatisticheGenerale::intestazioni(const QString &colonna0, const QString &colonna1)
{
    m_intestazioni = {colonna0, colonna1};
    m_griglia.ImpostaIntestazione({}, m_intestazioni);
    m_griglia.AssicuraRigaVuota();
}

QString TF_StatisticheGenerale::Titolo() const
{
    return u"Statistica: "_qs + TitoloStatistica(m_tipo);
}

// Prepares the window for its kind and returns false, after showing the error, when the exams
// cannot be loaded. It calls the virtual Titolo, which is why this is not done in the constructor:
// there the override of a derived class would not be reached.
bool TF_StatisticheGenerale::ImpostaFiltriPerTipo()
{
    setWindowTitle(Titolo());
    if (!m_cascata->Popola())
        return false;
    core::TRL_Tabelle esami(core::TipoTabella::Esame, m_db);
    if (const core::Esito e = core::CaricaComponente(esami, MLCB_Esame); !e.ok) {
        core::Errore(e.messaggio, e.dettagli);
        return false;
    }
    {
        // Selecting an entry would emit currentIndexChanged and run the clearing handler, so
        // signals are blocked for this step only. If the list has no blank entry, findText returns
        // -1, which deselects everything and also leaves the text empty.
        const QSignalBlocker blocco(MLCB_Esame);
        MLCB_Esame->setCurrentIndex(MLCB_Esame->findText(QString()));
    }
    // All the controls used by single kinds are hidden first; the lines below show again those
    // that belong to this kind.
    for (QWidget *w : std::initializer_list<QWidget *>{I_Normop, L_Normop, RG_TipoStatNorm, MLGB_ConsideraVisita,
                                                       MLChB_TipoVisitaMedica})
        w->hide();
    // Starts disabled because no period has been entered yet; MLDTE_DataVisChange enables it once
    // both dates form a valid range.
    MLGB_ConsideraVisita->setEnabled(false);

    const FiltriTipo f = Filtri(m_tipo);
    intestazioni(QString::fromUtf16(f.colonna0), QString::fromUtf16(f.colonna1));
    L_ObblAzienda->setVisible(f.azienda == Obbligatorio);
    // An optional period is visible like a required one; only the red asterisk tells them apart.
    // This visibility is also what Parametri later tests to decide whether to read the dates.
    for (QWidget *w : std::initializer_list<QWidget *>{L_DaData, L_AData, MLDTE_DaDataVis, MLDTE_ADataVis})
        w->setVisible(f.periodo != Nascosto);
    L_ObblPeriodo->setVisible(f.periodo == Obbligatorio);
    L_Esame->setVisible(f.esame != Nascosto);
    MLCB_Esame->setVisible(f.esame != Nascosto);
    L_ObblEsame->setVisible(f.esame == Obbligatorio);
    m_cascata->MostraSitoReparto(f.sitoReparto);
    MLChB_TipoVisitaMedica->setVisible(m_tipo == kStatVisitePerTipologia);
    MLGB_ConsideraVisita->setVisible(m_tipo == kStatIdoneita);
    for (QWidget *w : std::initializer_list<QWidget *>{I_Normop, L_Normop, RG_TipoStatNorm})
        w->setVisible(m_tipo == kStatNormopatologie);
    ImpostaPulsanti(false, false);
    return true;
}

void TF_StatisticheGenerale::ImpostaStabilimentiScelti(const QList<core::VoceElenco> &scelti)
{
    m_cascata->ImpostaStabilimentiScelti(scelti);
}

// Clears the results and then decides whether the choice about visits in the period makes sense.
// For kStatIdoneita, 01/01/2024 to 31/12/2024 enables it, and so does the same day twice; a blank
// date or an end before the start disables it.
void TF_StatisticheGenerale::MLDTE_DataVisChange()
{
    ImpostaPulsanti(false, false);
    const QDate da = MLDTE_DaDataVis->LeggiData(), a = MLDTE_ADataVis->LeggiData();
    MLGB_ConsideraVisita->setEnabled(m_tipo == kStatIdoneita && da.isValid() && a.isValid() && a >= da);
}

// Sets the buttons for the current state of the grid. Passing false for conRisultati also empties
// the grid and hides the total, so callers use it as the general reset. Passing true leaves the
// rows alone and is therefore called after they have been filled. The pie has its own flag, since
// some results are not suited to it.
void TF_StatisticheGenerale::ImpostaPulsanti(bool conRisultati, bool conTorta)
{
    PSB_ApriInWord->setEnabled(conRisultati);
    I_GraficoIstogramma->setVisible(conRisultati);
    I_GraficoTorta->setVisible(conTorta);
    if (!conRisultati)
        PulisciRisultati();
}

void TF_StatisticheGenerale::PulisciRisultati()
{
    L_VisiteTotali->clear();
    P_VisiteTotali->hide();
    m_griglia.Svuota();
    m_griglia.AssicuraRigaVuota();
}

// Copies the filters into one record at the moment of the call. The codes of hidden exam and date
// fields are left at their defaults, while the check box and radio choices are copied whatever the
// kind.
ParametriStatistica TF_StatisticheGenerale::Parametri() const
{
    ParametriStatistica p;
    p.Tipo = m_tipo;
    p.Azienda = m_cascata->Azienda();
    p.Stabilimento = m_cascata->Stabilimento();
    p.Stabilimenti = m_cascata->Stabilimenti();
    p.Reparto = m_cascata->Reparto();
    // isHidden reflects the choice made by ImpostaFiltriPerTipo and holds even when the window is
    // not on screen, where isVisible would be false for every control.
    if (!MLCB_Esame->isHidden())
        p.Esame = CodiceScelto(MLCB_Esame);
    if (!MLDTE_DaDataVis->isHidden()) {
        p.DaData = MLDTE_DaDataVis->LeggiData();
        p.AData = MLDTE_ADataVis->LeggiData();
    }
    p.SpecificaTipoVisitaMedica = MLChB_TipoVisitaMedica->isChecked();
    p.SoloUltimaVisita = MLChB_SoloUltVis->isChecked();
    // This is the address of a member, not a copy: it is valid only while the window exists and
    // sees later changes to the filter.
    p.Normopatologie = &m_filtroNormopatologie;
    p.TipoNormopatologie = RB_Eta->isChecked() ? kNormoEta : RB_Anzianita->isChecked() ? kNormoAnzianita : kNormoSesso;
    p.Utente = core::UtenteCorrente;
    return p;
}

// Builds one message with a line for each problem found, so the user can correct them together.
// Filters that are hidden for this kind are not checked.
bool TF_StatisticheGenerale::ControllaDati()
{
    const FiltriTipo f = Filtri(m_tipo);
    QString righe;
    if (f.azienda == Obbligatorio && m_cascata->TestoAzienda().isEmpty())
        righe += u"* Selezionare un'azienda\r\n"_qs;
    if (f.periodo != Nascosto) {
        const QDate da = MLDTE_DaDataVis->LeggiData(), a = MLDTE_ADataVis->LeggiData();
        // An end before the start is refused too: the counts would silently ignore the period.
        if ((f.periodo == Obbligatorio && (!da.isValid() || !a.isValid()))
            || (da.isValid() && a.isValid() && a < da))
            righe += u"* Periodo non impostato correttamente\r\n"_qs;
    }
    if (f.esame == Obbligatorio && MLCB_Esame->currentText().isEmpty())
        righe += u"* Selezionata un esame\r\n"_qs;
    if (righe.isEmpty())
        return true;
    core::Informa(u"Dati non impostati correttamente:\r\n\r\n"_qs + righe);
    return false;
}

// Elabora is virtual, so a derived window gets the same checks before its own calculation. Its
// result is dropped because it has already updated the screen.
void TF_StatisticheGenerale::PSB_ElaboraClick()
{
    if (ControllaDati())
        (void)Elabora();
}

// Returns true only when there is something to show. The order matters: the grid is emptied, the
// calculation runs, MostraRisultati adds the rows, and only then does ImpostaPulsanti enable the
// commands that read them.
bool TF_StatisticheGenerale::Elabora()
{
    RisultatoStatistica risultato;
    QString errore;
    bool ok;
    {
        // Scoped so that the cursor object is gone before an error or information box waits for
        // the user.
        const core::CursoreAttesa clessidra;
        m_griglia.Svuota();
        m_griglia.AssicuraRigaVuota();
        ok = CalcolaStatistica(Parametri(), risultato, errore, m_db);
    }
    if (!ok) {
        core::Errore(u"Errore nel calcolo della statistica \""_qs + TitoloStatistica(m_tipo) + u"\"."_qs, errore);
        ImpostaPulsanti(false, false);
        return false;
    }
    if (m_tipo == kStatNormopatologie) {
        // Warnings do not stop the run: the results obtained are still shown after the message.
        if (!risultato.Avvisi.isEmpty())
            core::Errore(u"Attenzione sono stati rilevati errori.\r\nCliccare su Dettagli per avere maggiori informazioni."_qs,
                         risultato.Avvisi.join(u'\n'));
        // The first header follows the selected grouping, so the stored headers of the kind are
        // not used here. With three columns the other two become Maschi and Femmine; otherwise the
        // second is Quantita' and the third text is ignored.
        const QString colonna0 = RB_Sesso->isChecked() ? u"Sesso"_qs : RB_Eta->isChecked() ? RB_Eta->text()
                                                                                          : RB_Anzianita->text();
        MostraRisultati(risultato, colonna0, risultato.TreColonne ? u"Maschi"_qs : u"Quantita'"_qs,
                        u"Femmine"_qs);
    } else {
        MostraRisultati(risultato);
    }
    const bool trovati = !risultato.Voci.empty();
    // The conditions are never a pie.
    ImpostaPulsanti(trovati, trovati && m_tipo != kStatNormopatologie);
    return trovati;
}

// Adds the entries to a grid that the caller has already emptied. An empty result shows a message
// and leaves headers and rows as they are. Empty header arguments fall back to the ones stored for
// the kind.
void TF_StatisticheGenerale::MostraRisultati(const RisultatoStatistica &risultato, const QString &intestazione0,
                                             const QString &intestazione1, const QString &intestazione2,
                                             int larghezza0, int larghezza1)
{
    L_VisiteTotali->clear();
    P_VisiteTotali->hide();
    if (risultato.Voci.empty()) {
        core::Informa(u"Nessuna risultato trovato con i dati impostati a video."_qs);
        return;
    }
    // Calling value on the list gives an empty string for an index out of range, so the fallback
    // works even before any headers were stored.
    const auto testata = [](const QString &data0, const QString &propria) { return data0.isEmpty() ? propria : data0; };
    QStringList colonne{testata(intestazione0, m_intestazioni.value(0)), testata(intestazione1, m_intestazioni.value(1))};
    if (risultato.TreColonne)
        colonne.append(intestazione2);
    m_griglia.ImpostaIntestazione({}, colonne);
    for (const VoceStatistica &v : risultato.Voci) {
        const int r = m_griglia.AggiungiRiga();
        m_griglia.ImpostaTesto(r, 0, v.Etichetta);
        m_griglia.ImpostaTesto(r, 1, QString::number(v.Valore));
        if (risultato.TreColonne)
            m_griglia.ImpostaTesto(r, 2, QString::number(v.Valore2));
        for (int c = 0; c < colonne.size(); ++c) {
            // The row is passed counting from 1, so the first data row, r = 0, is coloured as row
            // 1. The loop covers two or three columns, as many as the headers set above.
            const services::ColoreRiga colore = services::ColoraRigheGriglia(r + 1, c, 0);
            m_griglia.ImpostaDato(r, c, services::RuoloColore, colore.rgb);
            m_griglia.ImpostaDato(r, c, services::RuoloGrassetto, colore.grassetto);
        }
    }
    if (risultato.TreColonne) {
        ASG_Risultati->setColumnWidth(1, 88);
        ASG_Risultati->setColumnWidth(2, 88);
    } else {
        // A width of zero or less means the caller gave none, and 200 and 177 are used. With three
        // columns the width arguments are ignored and column 0 keeps its current width.
        ASG_Risultati->setColumnWidth(0, larghezza0 > 0 ? larghezza0 : 200);
        ASG_Risultati->setColumnWidth(1, larghezza1 > 0 ? larghezza1 : 177);
    }
    // The total panel was hidden at the top and comes back only for a positive number of visits,
    // so kinds that report none show no total.
    if (risultato.NumeroVisite > 0) {
        L_VisiteTotali->setText(u"Visite: "_qs + QString::number(risultato.NumeroVisite));
        P_VisiteTotali->show();
    }
}

// Gives exactly two strings, the title and the filters in use joined by an HTML line break, for
// example a company line, then Periodo: Dal ... al ... on the next. Blank filters and hidden date
// or exam fields add nothing.
QStringList TF_StatisticheGenerale::RigheIntestazione() const
{
    QStringList filtri;
    if (!m_cascata->TestoAzienda().isEmpty())
        filtri << u"Azienda: "_qs + m_cascata->TestoAzienda();
    if (!m_cascata->TestoReparto().isEmpty())
        filtri << u"Reparto: "_qs + m_cascata->TestoReparto();
    if (!MLDTE_DaDataVis->isHidden() && MLDTE_DaDataVis->LeggiData().isValid())
        filtri << u"Periodo: Dal "_qs + MLDTE_DaDataVis->Text() + u" al "_qs + MLDTE_ADataVis->Text();
    if (!MLCB_Esame->isHidden() && !MLCB_Esame->currentText().isEmpty())
        filtri << u"Esame: "_qs + MLCB_Esame->currentText();
    return {u"Statistica "_qs + TitoloStatistica(m_tipo), filtri.join(u"<br>"_qs)};
}

void TF_StatisticheGenerale::PSB_ApriInWordClick()
{
    // The grid on screen stays as it is: the document's table is a copy with the title and
    // the filter lines above the headers.
    (void)ApriGrigliaInOffice(m_griglia, RigheIntestazione(), TitoloStatistica(m_tipo), 0);
}

void TF_StatisticheGenerale::I_NormopClick()
{
    (void)ApriStatisticheNormopatologie(m_filtroNormopatologie, this, m_db);
    // Runs however the condition window was closed, so the results are cleared even if the user
    // changed nothing there.
    ImpostaPulsanti(false, false);
}

void TF_StatisticheGenerale::I_GraficoTortaClick()
{
    ApriGraficoDaGriglia(m_griglia, kGraficoTorta, m_tipo, MLCB_Esame->currentText(), this);
}

void TF_StatisticheGenerale::I_GraficoIstogrammaClick()
{
    // MostraRisultati sets two or three headers with each result, so the column count tells which
    // data the grid holds: three columns are drawn as males and females, two as plain bars.
    ApriGraficoDaGriglia(m_griglia, m_griglia.columnCount() >= 3 ? kGraficoMaschiFemmine : kGraficoBarre, m_tipo,
                         MLCB_Esame->currentText(), this);
}

// Blocks until the window is closed. The window is a local object, so its filters and results do
// not carry over to the next opening.
void ApriStatisticheGenerale(int tipo, QWidget *parent)
{
    TF_StatisticheGenerale finestra(tipo, parent);
    if (finestra.ImpostaFiltriPerTipo())
        finestra.exec();
}

} // namespace vorkan::reports
