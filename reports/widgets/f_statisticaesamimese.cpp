/*
 * Counts the exams of a year by month for the kinds ticked by the user, shows them in a grid and
 * opens them in Word. FormCreate must succeed before the window is shown, as it loads the exam
 * list that the calculation reads its codes from. PSB_ElaboraClick checks the input, fills
 * m_griglia and writes the year into a hidden label, from which the Word command later takes its
 * heading.
 */
#include "reports/widgets/f_statisticaesamimese.h"

#include "core/base/conversioni_sicure.h"
#include "core/base/globali.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/codes/tabelle.h"
#include "core/codes/widgets/caricacomponente.h"
#include "core/ui/cursoreattesa.h"
#include "core/ui/ml_controlli.h"
#include "reports/esamimese.h"
#include "reports/statistiche.h"
#include "reports/widgets/controllinominati.h"
#include "reports/widgets/grigliaufficio.h"
#include "services/widgets/delegatogriglia.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::reports {

// Builds the controls and an empty grid; the database is not queried for the exam list until
// FormCreate, which can report a failure.
TF_StatisticaEsamiMese::TF_StatisticaEsamiMese(QWidget *parent, core::Database *db)
    : QDialog(parent)
    , m_db(db)
{
    setObjectName(u"F_StatisticaEsamiMese"_qs);
    setWindowTitle(u"Statistica Esami per Mese"_qs);
    MLE_AnnoVis = new core::TML_Edit(this);
    MLE_AnnoVis->setObjectName(u"MLE_AnnoVis"_qs);
    MLE_AnnoVis->setMaxLength(4);
    ChLB_Esami = new QListWidget(this);
    ChLB_Esami->setObjectName(u"ChLB_Esami"_qs);
    ChLB_Esami->setFlow(QListView::TopToBottom);
    L_EsamiSelezionati = new QLabel(this);
    L_EsamiSelezionati->setObjectName(u"L_EsamiSelezionati"_qs);
    L_EsamiSelezionati->setWordWrap(true);
    L_AnnoIntestazione = new QLabel(u"Anno"_qs, this);
    L_AnnoIntestazione->setObjectName(u"L_AnnoIntestazione"_qs);
    // Never shown: the label only keeps the heading of the last calculation for the Word list.
    L_AnnoIntestazione->hide();
    const auto pulsante = [this](const QString &testo, const char *nome) { return Pulsante(testo, nome, this, 32); };
    PSB_Elabora = pulsante(u"&Elabora"_qs, "PSB_Elabora");
    PSB_ApriInWord = pulsante(u"&Apri in Word"_qs, "PSB_ApriInWord");
    PSB_ApriInWord->setEnabled(false);
    ASG_Risultati = services::CreaVistaGriglia(m_griglia, u"ASG_Risultati"_qs, this);
    // The same routine that shows real results runs on an empty set, so the grid starts out
    // looking as it does after a search without hits.
    RiempiGrigliaEsamiMese(m_griglia, {});
    m_griglia.AssicuraRigaVuota();
    int colonna = 0;
    for (const int larghezza : {116, 333, 64})
        ASG_Risultati->setColumnWidth(colonna++, larghezza);

    auto *filtri = new QGridLayout;
    filtri->addWidget(new QLabel(u"Anno"_qs, this), 0, 0);
    filtri->addWidget(MLE_AnnoVis, 0, 1);
    filtri->addWidget(new QLabel(u"Esame"_qs, this), 1, 0, Qt::AlignTop);
    filtri->addWidget(ChLB_Esami, 1, 1);
    filtri->addWidget(L_EsamiSelezionati, 2, 1);
    auto *comandi = new QHBoxLayout;
    comandi->addWidget(PSB_Elabora);
    comandi->addWidget(PSB_ApriInWord);
    comandi->addStretch();
    auto *principale = new QVBoxLayout(this);
    principale->addLayout(filtri);
    principale->addLayout(comandi);
    principale->addWidget(L_AnnoIntestazione);
    principale->addWidget(ASG_Risultati, 1);
    connect(ChLB_Esami, &QListWidget::itemChanged, this, [this] { ChLB_EsamiClickCheck(); });
    connect(PSB_Elabora, &QToolButton::clicked, this, [this] { PSB_ElaboraClick(); });
    connect(PSB_ApriInWord, &QToolButton::clicked, this, [this] { PSB_ApriInWordClick(); });
    resize(640, 620);
}

TF_StatisticaEsamiMese::~TF_StatisticaEsamiMese() = default;

// The current year is proposed before the list is read. On false the error has already been shown
// and the caller must not open the window.
bool TF_StatisticaEsamiMese::FormCreate()
{
    MLE_AnnoVis->setText(QString::number(core::Oggi().year()));
    core::TRL_Tabelle esami(core::TipoTabella::Esame, m_db);
    if (const core::Esito e = core::CaricaCheckListBox(esami, ChLB_Esami); !e.ok) {
        core::Errore(e.messaggio, e.dettagli);
        return false;
    }
    return true;
}

// Rebuilds the text from the whole list at each change, so the names follow the order of the list
// and not of the clicks. Ticking the third exam and then the first shows the first, a comma, the
// third; with none ticked the label is empty.
void TF_StatisticaEsamiMese::ChLB_EsamiClickCheck()
{
    QStringList scelti;
    for (int i = 0; i < ChLB_Esami->count(); ++i)
        if (ChLB_Esami->item(i)->checkState() == Qt::Checked)
            scelti.append(ChLB_Esami->item(i)->text());
    L_EsamiSelezionati->setText(scelti.join(u", "_qs));
}

// Checks year and exams together, so one message lists both problems, and the previous result
// stays in place when the input is refused.
void TF_StatisticaEsamiMese::PSB_ElaboraClick()
{
    const int anno = core::ConvertiStringaIntero(MLE_AnnoVis->text().trimmed());
    QList<int> esami;
    for (int i = 0; i < ChLB_Esami->count(); ++i)
        if (ChLB_Esami->item(i)->checkState() == Qt::Checked)
            esami.append(ChLB_Esami->item(i)->data(Qt::UserRole).toInt());
    QString righe;
    // Accepts 1 to 9999: 0 is refused, 2024 passes.
    if (anno <= 0 || anno > 9999)
        righe += u"* Impostare l'anno\r\n"_qs;
    if (esami.isEmpty())
        righe += u"* Impostare almeno 1 tipo di esame\r\n"_qs;
    if (!righe.isEmpty()) {
        core::Informa(u"Dati non impostati correttamente:\r\n\r\n"_qs + righe);
        return;
    }
    std::vector<TRisultato> risultato;
    QString errore;
    bool ok;
    {
        // The inner block ends the wait cursor before any message box opens.
        const core::CursoreAttesa clessidra;
        ok = CalcolaEsamiMese(anno, esami, core::UtenteCorrente, risultato, errore, m_db);
    }
    // Refilled after a failure too, with whatever the calculation left in risultato, so the old
    // figures never stand under the new year.
    m_griglia.Svuota();
    RiempiGrigliaEsamiMese(m_griglia, risultato);
    m_griglia.AssicuraRigaVuota();
    L_AnnoIntestazione->setText(u"Anno "_qs + QString::number(anno));
    // The error comes first: an empty result after a failure must not be reported as nothing
    // found.
    if (!ok)
        core::Errore(u"Errore nel calcolo della statistica \""_qs + TitoloStatistica(kStatEsamiMese) + u"\"."_qs,
                     errore);
    else if (risultato.empty())
        core::Informa(u"Nessun risultato trovato con i dati impostati a video."_qs);
    // Tested on the results and not on the grid, which has a blank row even when nothing was
    // found.
    const bool trovati = !risultato.empty();
    PSB_ApriInWord->setEnabled(trovati);
    if (!trovati)
        L_AnnoIntestazione->clear();
}

// The year comes from the label, so the heading stays that of the figures shown even if the year
// field was edited since.
void TF_StatisticaEsamiMese::PSB_ApriInWordClick()
{
    (void)ApriGrigliaInOffice(m_griglia, {L_AnnoIntestazione->text()}, TitoloStatistica(kStatEsamiMese), 0);
}

void ApriStatisticaEsamiMese(QWidget *parent)
{
    TF_StatisticaEsamiMese finestra(parent);
    if (finestra.FormCreate())
        finestra.exec();
}

} // namespace vorkan::reports
