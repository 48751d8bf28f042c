/*
 * Shows the check-list dialog for one new visit of an employee and, once it is confirmed, hands
 * the choices to CreaVisitaConfermata. ApriNuovaVisitaNew drives the order the class needs:
 * Prepara fills the lists, exec runs the dialog, SB_ConfermaClick collects the checked codes into
 * members, and CreaVisita reads them together with the date and reason fields. While the dialog is
 * open, a check in the exam grid leads through esameCambiato to the periodicity marks and the
 * visit types, and a type leads to its reasons. The handlers share m_aggiornando, which is true
 * while the code itself changes items, so that those changes are not taken for the user's clicks.
 */
#include "forms/visit/f_nuovavisitanew.h"

#include "core/base/globali.h"
#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/codes/opzionivisita.h"
#include "core/codes/tipitabella.h"
#include "core/codes/widgets/caricaopzioni.h"
#include "core/filters/filtri_tabelle_e_altri.h"
#include "core/identity/ricerche.h"
#include "core/ui/f_tabelle.h"
#include "core/ui/icone.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "core/ui/tastirapidi.h"
#include "forms/visit/f_nuovavisita.h"
#include "forms/visit/registro.h"
#include "records/employee_visit/nuovavisita.h"
#include "records/settings/personalizzazioni.h"
#include "services/programmanuovavisita.h"

#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace vorkan::forms {

using namespace core;

namespace {

// The reasons that open the further description field. ChLB_MotivazioneClickCheck compares them
// with the item's text exactly, letter case included, so a reason reworded in its list must be
// reworded here too.
const QStringList kMotiviConAltro = {u"altri motivi"_qs, u"eventi accidentali"_qs, u"su richiesta"_qs,
                                     u"fine rapporto di lavoro"_qs, u"straordinaria"_qs};

// Takes grid cells and list items alike. On an item already in its widget both setters emit
// itemChanged, so callers hold m_aggiornando or block the widget's signals.
void ImpostaImmagine(auto *voce, int immagine)
{
    voce->setData(TF_NuovaVisitaNew::RuoloImmagine, immagine);
    voce->setIcon(immagine == 1 ? IconaGriglia(1) : QIcon());
}

// The code of the first checked item, 0 when none.
int PrimoSpuntato(const QListWidget *elenco)
{
    // Since 0 stands for no check, SB_ConfermaClick reads it as a missing choice; an item whose
    // code was 0 could not be told from none.
    for (int i = 0; i < elenco->count(); ++i)
        if (elenco->item(i)->checkState() == Qt::Checked)
            return elenco->item(i)->data(Qt::UserRole).toInt();
    return 0;
}

} // namespace

// Builds the controls and connects them; the lists stay empty until Prepara. Check changes arrive
// through itemChanged, which Qt also emits for changes of text, icon or data made by code, hence
// the test of m_aggiornando in each of the four list handlers.
TF_NuovaVisitaNew::TF_NuovaVisitaNew(QWidget *parent, Database *db)
    : DialogoBase(parent)
    , m_db(db)
{
    setObjectName(u"TF_NuovaVisitaNew"_qs);
    setWindowTitle(u"Nuova Visita"_qs);
    auto *pannello = new QWidget(this);
    auto *griglia = new QGridLayout(pannello);
    MLDTE_DataVis = CreaControllo<TML_DTEdit>(pannello, u"MLDTE_DataVis"_qs);
    MLDTE_DataVis->SetConDateNulle(true);
    ASG_Esami = CreaControllo<QTableWidget>(pannello, u"ASG_Esami"_qs);
    ASG_Esami->horizontalHeader()->hide();
    ASG_Esami->verticalHeader()->hide();
    ASG_Esami->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ASG_Esami->horizontalHeader()->setDefaultSectionSize(175);
    SB_AddEsame = CreaPulsanteRapido(pannello, u"SB_AddEsame"_qs, u"+"_qs);
    SB_AddEsame->setToolTip(u"Inserisce nuovo Esame"_qs);
    HTMLCheckList1 = CreaControllo<QListWidget>(pannello, u"HTMLCheckList1"_qs);
    L_TipoVisita = CreaEtichetta(pannello, u"L_TipoVisita"_qs, u"Tipo visita"_qs);
    ChLB_TipoVisita = CreaControllo<QListWidget>(pannello, u"ChLB_TipoVisita"_qs);
    ChLB_TipoVisita->setFlow(QListView::LeftToRight);
    ChLB_TipoVisita->setWrapping(true);
    L_Motivazione = CreaEtichetta(pannello, u"L_Motivazione"_qs, u"Motivazione"_qs);
    ChLB_Motivazione = CreaControllo<QListWidget>(pannello, u"ChLB_Motivazione"_qs);
    L_AltroMotivoVisita = CreaEtichetta(pannello, u"L_AltroMotivoVisita"_qs, u"Ulteriore descrizione motivazione"_qs);
    MLE_AltroMotivoVisita = CreaControllo<TML_Edit>(pannello, u"MLE_AltroMotivoVisita"_qs);
    MLE_AltroMotivoVisita->ImpostaLunghezzaMassima(60);
    SB_AltroMotivoVisita = CreaPulsanteRapido(pannello, u"SB_AltroMotivoVisita"_qs, u"..."_qs);
    SB_AltroMotivoVisita->setToolTip(u"Valori di Default per Ulteriori Motivazioni"_qs);
    SB_AddAltroMotivoVisita = CreaPulsanteRapido(pannello, u"SB_AddAltroMotivoVisita"_qs, u"+"_qs);
    SB_AddAltroMotivoVisita->setToolTip(u"Inserisce nuova Ulteriore Motivazione"_qs);

    griglia->addWidget(CreaEtichetta(pannello, u"L_DataVis"_qs, u"Data"_qs), 0, 0);
    griglia->addWidget(MLDTE_DataVis, 0, 1, Qt::AlignLeft);
    griglia->addWidget(CreaEtichetta(pannello, u"L_Esame"_qs, u"Esame"_qs), 1, 0);
    griglia->addWidget(ASG_Esami, 1, 1, 1, 3);
    griglia->addWidget(SB_AddEsame, 1, 4, Qt::AlignTop);
    griglia->addWidget(CreaEtichetta(pannello, u"L_Periodicita"_qs, u"Periodicità"_qs), 2, 0);
    griglia->addWidget(HTMLCheckList1, 2, 1);
    griglia->addWidget(L_TipoVisita, 2, 2);
    griglia->addWidget(ChLB_TipoVisita, 2, 3);
    griglia->addWidget(L_Motivazione, 3, 2);
    griglia->addWidget(ChLB_Motivazione, 3, 3);
    griglia->addWidget(L_AltroMotivoVisita, 4, 2);
    griglia->addWidget(MLE_AltroMotivoVisita, 4, 3);
    griglia->addWidget(SB_AltroMotivoVisita, 4, 4);
    griglia->addWidget(SB_AddAltroMotivoVisita, 4, 5);
    ImpostaMinimo(ASG_Esami, {700, 300});
    auto *fondo = new QWidget(this);
    SB_Conferma = CreaPulsante(fondo, u"SB_Conferma"_qs, u"&Conferma"_qs);
    SB_Annulla = CreaPulsante(fondo, u"SB_Annulla"_qs, u"&Annulla"_qs);
    DisponiSuPulsanti(this, pannello, fondo, SB_Conferma, SB_Annulla, 6, 6);
    // The medical visit's controls start hidden, as no exam is checked yet; esameCambiato and
    // ChLB_MotivazioneClickCheck show them.
    for (QWidget *w : std::initializer_list<QWidget *>{L_TipoVisita, ChLB_TipoVisita, L_Motivazione, ChLB_Motivazione,
                                                       L_AltroMotivoVisita, MLE_AltroMotivoVisita, SB_AltroMotivoVisita,
                                                       SB_AddAltroMotivoVisita})
        w->hide();

    connect(ASG_Esami, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (!m_aggiornando)
            ASG_EsamiCheckBoxClick(item->row(), item->column());
    });
    connect(HTMLCheckList1, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        if (!m_aggiornando)
            sceltaUnica(HTMLCheckList1, item);
    });
    connect(ChLB_TipoVisita, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        if (m_aggiornando)
            return;
        sceltaUnica(ChLB_TipoVisita, item);
        // The item checked need not be the current one, and ChLB_TipoVisitaClick reads the current
        // item, so it is set first.
        ChLB_TipoVisita->setCurrentItem(item);
        ChLB_TipoVisitaClick();
    });
    connect(ChLB_Motivazione, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        if (m_aggiornando)
            return;
        sceltaUnica(ChLB_Motivazione, item);
        // As above: ChLB_MotivazioneClickCheck judges the current item.
        ChLB_Motivazione->setCurrentItem(item);
        ChLB_MotivazioneClickCheck();
    });
    connect(SB_AddEsame, &QToolButton::clicked, this, &TF_NuovaVisitaNew::SB_AddEsameClick);
    connect(SB_Conferma, &QPushButton::clicked, this, &TF_NuovaVisitaNew::SB_ConfermaClick);
    connect(SB_Annulla, &QPushButton::clicked, this, &TF_NuovaVisitaNew::SB_AnnullaClick);
    InstradaTasti({MLDTE_DataVis, ASG_Esami, HTMLCheckList1, ChLB_TipoVisita, ChLB_Motivazione, MLE_AltroMotivoVisita});
}

TF_NuovaVisitaNew::~TF_NuovaVisitaNew() = default;

// The shortcuts get the same handlers as the two buttons, so a confirmation from the keyboard
// passes the same checks as a click.
void TF_NuovaVisitaNew::CtrlPressUp(QObject *sender, QKeyEvent *evento)
{
    ComandiRapidi comandi;
    comandi.conferma = [this](QObject *) { SB_ConfermaClick(); };
    comandi.annulla = [this](QObject *) { SB_AnnullaClick(); };
    GestisciTastoRapido(sender, evento->key(), evento->modifiers(), comandi);
}

// Meant for one call per dialog: the periodicities are appended to the list without clearing it,
// and m_programma keeps what it already holds. The programme must be in place before riempiEsami,
// which marks the exams from it.
bool TF_NuovaVisitaNew::Prepara(int azienda, int dipendente, const QString &dottore, const QDate &dataVisita)
{
    m_azienda = azienda;
    m_dipendente = dipendente;
    m_dottore = dottore;
    AvvioNuovaVisita avvio;
    if (!AvviaNuovaVisita(dipendente, dataVisita, avvio, m_db))
        return false;
    m_dataPreimpostata = avvio.dataPreimpostata;
    SB_AddEsame->setVisible(IsModificaTabelleConsentita() && !ModalitaSlave);
    MLDTE_DataVis->ImpostaData(avvio.data);
    // The first programme row of an exam wins. If an exam comes with periodicity code 3 and again
    // with 5, the test keeps 3, where a bare insert would replace it with 5.
    for (const auto &[esame, scadenza] : std::as_const(avvio.programma))
        if (!m_programma.contains(esame))
            m_programma.insert(esame, scadenza);
    if (!riempiEsami())
        return false;
    TRL_Scadenza scadenze(m_db);
    // A false result with an empty error text does not count as a failure: the dialog then goes on
    // with whatever was loaded, even nothing.
    if (!scadenze.Carica(TFiltroTabelle(), false, u"DESCRIZ"_qs) && !scadenze.GetUltimoErrore().isEmpty()) {
        Informa(MessaggioTabellaNonLetta(u"TABELLE"_qs, scadenze.GetUltimoErrore()));
        return false;
    }
    // Holds back the list's itemChanged until the function returns, as the constructor below puts
    // each item in the list before its data and check state are set.
    const QSignalBlocker blocco(HTMLCheckList1);
    for (int i = 0; i < scadenze.Conta(); ++i) {
        auto *voce = new QListWidgetItem(scadenze.Elemento(i)->GetDESCRIZ(), HTMLCheckList1);
        voce->setData(Qt::UserRole, scadenze.Elemento(i)->GetCODICE());
        voce->setFlags(voce->flags() | Qt::ItemIsUserCheckable);
        voce->setCheckState(Qt::Unchecked);
        ImpostaImmagine(voce, 0);
    }
    return true;
}

// Rebuilds the whole grid from the exam table, so a check made before is lost. Prepara calls it
// once and SB_AddEsameClick again after a new exam. On a failed reading it returns before touching
// the grid.
bool TF_NuovaVisitaNew::riempiEsami()
{
    TRL_Esame esami(m_db);
    if (!esami.Carica(TFiltroTabelle(), false, u"DESCRIZ"_qs) && !esami.GetUltimoErrore().isEmpty()) {
        Informa(MessaggioTabellaNonLetta(u"TABELLE"_qs, esami.GetUltimoErrore()));
        return false;
    }
    QList<QPair<QString, int>> voci;
    // Exams without a description are left out, as their cell would show nothing to choose.
    for (int i = 0; i < esami.Conta(); ++i)
        if (const QString d = esami.Elemento(i)->GetDESCRIZ(); !d.isEmpty())
            voci.append({d, esami.Elemento(i)->GetCODICE()});
    // Orders by QString's own comparison, whatever order the load gave; exams with the same
    // description keep their loaded order.
    std::stable_sort(voci.begin(), voci.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    m_aggiornando = true;
    ASG_Esami->clear();
    ASG_Esami->setRowCount(RigheEsami);
    // Fifteen rows, filled column by column. With 40 exams there are 40 / 15 + 1 = 3 columns, and
    // exam 17 (counted from 0) goes to row 2, column 1. With exactly 30 there are also 3, the last
    // one empty. Places without an exam hold no item, so loops over the grid must test for null.
    ASG_Esami->setColumnCount(int(voci.size()) / RigheEsami + 1);
    for (int i = 0; i < voci.size(); ++i) {
        auto *cella = new QTableWidgetItem(voci[i].first);
        cella->setData(Qt::UserRole, voci[i].second);
        // Without the selectable flag a cell can be checked but not selected.
        cella->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        cella->setCheckState(Qt::Unchecked);
        // The programme is matched by description, not by code, so the two texts must be equal for
        // the exam to be shown bold and with the image.
        const bool previsto = m_programma.contains(voci[i].first);
        QFont carattere = cella->font();
        carattere.setBold(previsto);
        cella->setFont(carattere);
        ImpostaImmagine(cella, previsto ? 1 : 0);
        ASG_Esami->setItem(int(i) % RigheEsami, int(i) / RigheEsami, cella);
    }
    m_aggiornando = false;
    return true;
}

// Keeps at most one exam checked and passes the change on. It runs for an unchecking too: then no
// other cell is touched, but esameCambiato must still hide the medical visit's lists.
void TF_NuovaVisitaNew::ASG_EsamiCheckBoxClick(int riga, int colonna)
{
    QTableWidgetItem *cliccata = ASG_Esami->item(riga, colonna);
    if (!cliccata)
        return;
    const bool spuntata = cliccata->checkState() == Qt::Checked;
    // When B is checked while A is, clearing A emits itemChanged again; without the flag
    // esameCambiato would also run for A as an unchecked exam.
    m_aggiornando = true;
    if (spuntata)
        for (int r = 0; r < ASG_Esami->rowCount(); ++r)
            for (int c = 0; c < ASG_Esami->columnCount(); ++c)
                if (QTableWidgetItem *altra = ASG_Esami->item(r, c); altra && altra != cliccata)
                    altra->setCheckState(Qt::Unchecked);
    m_aggiornando = false;
    esameCambiato(cliccata->data(Qt::UserRole).toInt(), spuntata);
}

// Adapts the rest of the dialog to the exam just checked or unchecked. Types and reasons are
// emptied each time, so a choice made for the previous exam cannot remain.
void TF_NuovaVisitaNew::esameCambiato(int codice, bool spuntato)
{
    // The programme is keyed by description while the caller has the code, so the text is looked
    // up in the grid first.
    QString descrizione;
    for (int r = 0; r < ASG_Esami->rowCount(); ++r)
        for (int c = 0; c < ASG_Esami->columnCount(); ++c)
            if (const QTableWidgetItem *cella = ASG_Esami->item(r, c); cella && cella->data(Qt::UserRole).toInt() == codice)
                descrizione = cella->text();
    // Without a programme there is nothing to suggest, and a periodicity already checked stays
    // checked.
    if (!m_programma.isEmpty()) {
        // An exam outside the programme gives -1 in place of a periodicity code.
        const int prevista = m_programma.value(descrizione, -1);
        m_aggiornando = true;
        for (int i = 0; i < HTMLCheckList1->count(); ++i) {
            QListWidgetItem *voce = HTMLCheckList1->item(i);
            const bool marcata = voce->data(Qt::UserRole).toInt() == prevista;
            ImpostaImmagine(voce, marcata ? 1 : 0);
            if (marcata)
                HTMLCheckList1->setCurrentItem(voce);
            // The foreseen periodicity is marked and made current but not checked. If the
            // programme gives code 4, that item gets the image, yet SB_ConfermaClick still refuses
            // until the user checks a periodicity.
            voce->setCheckState(Qt::Unchecked);
        }
        m_aggiornando = false;
    }
    // Here the medical visit is known by its code; SB_ConfermaClick goes by the description.
    const bool medica = spuntato && codice == GetCodiceEsameVisitaMedica(m_db);
    m_aggiornando = true;
    ChLB_TipoVisita->clear();
    ChLB_Motivazione->clear();
    if (medica) {
        CaricaCheckList(TOL_TipoVisita(), ChLB_TipoVisita);
        ChLB_TipoVisita->sortItems();
    }
    m_aggiornando = false;
    for (QWidget *w : std::initializer_list<QWidget *>{L_TipoVisita, ChLB_TipoVisita, L_Motivazione, ChLB_Motivazione})
        w->setVisible(medica);
    // Must follow both the clearing and setVisible, since it reads the reason list's current item
    // and visibility to hide the further description.
    ChLB_MotivazioneClickCheck();
}

// Clears the other items when one is checked. Unchecking returns at once, so a list may end with
// no check. The flag is a plain bool, set to false at the end: calling this inside another guarded
// update would end that guard early.
void TF_NuovaVisitaNew::sceltaUnica(QListWidget *elenco, QListWidgetItem *spuntato)
{
    if (spuntato->checkState() != Qt::Checked)
        return;
    m_aggiornando = true;
    for (int i = 0; i < elenco->count(); ++i)
        if (elenco->item(i) != spuntato)
            elenco->item(i)->setCheckState(Qt::Unchecked);
    m_aggiornando = false;
}

// Reloads the reasons for the current type; with no current item the type is 0. If
// MotiviDelTipoVisita gives nothing, the list stays empty.
void TF_NuovaVisitaNew::ChLB_TipoVisitaClick()
{
    const QListWidgetItem *cliccato = ChLB_TipoVisita->currentItem();
    const int tipo = cliccato ? cliccato->data(Qt::UserRole).toInt() : 0;
    m_aggiornando = true;
    ChLB_Motivazione->clear();
    if (const std::unique_ptr<TOL_OpzioniVisita> motivi = MotiviDelTipoVisita(tipo)) {
        CaricaCheckList(*motivi, ChLB_Motivazione);
        ChLB_Motivazione->sortItems();
        // With this setting on, type 2 starts with the reason of code 1 checked. The loop sets the
        // other items as well, because sceltaUnica does not run while m_aggiornando is true.
        if (tipo == 2 && records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetVIS_MED_PER_IDO_MAN))
            for (int i = 0; i < ChLB_Motivazione->count(); ++i)
                ChLB_Motivazione->item(i)->setCheckState(
                    ChLB_Motivazione->item(i)->data(Qt::UserRole).toInt() == 1 ? Qt::Checked : Qt::Unchecked);
    }
    m_aggiornando = false;
    ChLB_MotivazioneClickCheck();
}

// Shows the further description only for a visible, current and checked reason listed in
// kMotiviConAltro. It uses isVisibleTo because isVisible would be false for every control while
// the dialog itself is not on screen.
void TF_NuovaVisitaNew::ChLB_MotivazioneClickCheck()
{
    const QListWidgetItem *corrente = ChLB_Motivazione->currentItem();
    const bool altro = ChLB_Motivazione->isVisibleTo(this) && corrente && corrente->checkState() == Qt::Checked
        && kMotiviConAltro.contains(corrente->text());
    for (QWidget *w : std::initializer_list<QWidget *>{L_AltroMotivoVisita, MLE_AltroMotivoVisita, SB_AltroMotivoVisita})
        w->setVisible(altro);
    SB_AddAltroMotivoVisita->setVisible(altro && IsModificaTabelleConsentita() && !ModalitaSlave);
}

// Adds an exam to the table and checks it in the grid. If the table dialog is not confirmed, the
// grid and its check stay as they were.
void TF_NuovaVisitaNew::SB_AddEsameClick()
{
    TR_Esame voce(tstrInsert, m_db);
    quint8 tipoTesto = 0;
    if (ModificaTabella(voce, tipoTesto) != EsitoDialogo::Confermato || !riempiEsami())
        return;
    for (int r = 0; r < ASG_Esami->rowCount(); ++r)
        for (int c = 0; c < ASG_Esami->columnCount(); ++c)
            if (QTableWidgetItem *cella = ASG_Esami->item(r, c); cella && cella->data(Qt::UserRole).toInt() == voce.GetCODICE()) {
                // Done with m_aggiornando false on purpose: itemChanged then runs
                // ASG_EsamiCheckBoxClick as for a user's click, and periodicities and types follow
                // the new exam.
                cella->setCheckState(Qt::Checked);
                ASG_Esami->setCurrentItem(cella);
            }
}

// Collects the choices into the members CreaVisita reads and closes the dialog only when they
// suffice. The reason may be missing, and the date is not checked here.
void TF_NuovaVisitaNew::SB_ConfermaClick()
{
    // Reset because an earlier, refused confirmation may have left a code; the outer loop also
    // stops on it, as the break leaves only the inner one.
    m_esame = 0;
    for (int r = 0; r < ASG_Esami->rowCount() && m_esame == 0; ++r)
        for (int c = 0; c < ASG_Esami->columnCount(); ++c)
            if (const QTableWidgetItem *cella = ASG_Esami->item(r, c); cella && cella->checkState() == Qt::Checked) {
                m_esame = cella->data(Qt::UserRole).toInt();
                break;
            }
    m_descrizioneEsame = m_esame != 0 ? GetDescrizioneEsame(m_esame, m_db).trimmed() : QString();
    m_visitaMedica = m_descrizioneEsame == u"VISITA MEDICA"_qs;
    m_scadenza = PrimoSpuntato(HTMLCheckList1);
    // Types and reasons count only while their lists are shown; otherwise the code is 0.
    m_tipo = ChLB_TipoVisita->isVisibleTo(this) ? PrimoSpuntato(ChLB_TipoVisita) : 0;
    m_motivo = ChLB_Motivazione->isVisibleTo(this) ? PrimoSpuntato(ChLB_Motivazione) : 0;
    // For example, a medical visit with a periodicity but no type is refused, while another exam
    // passes with type 0.
    if (m_esame == 0 || m_scadenza == 0 || (m_visitaMedica && m_tipo == 0)) {
        (void)MostraMessaggio(u"Selezionare correttamente esame, periodicità e nel caso tipo visita medica."_qs, {mbOk},
                              TipoMessaggio::Informazioni);
        return;
    }
    accept();
}

// To be called after an accepted exec, with the dialog still alive, as date and further reason are
// read from the controls. By then the dialog is closed, so isVisible would be false;
// isVisibleTo(this) still tells whether the field was shown. Only the medical visit asks for the
// judgement and for the raise of the last-visit date.
bool TF_NuovaVisitaNew::CreaVisita(int &codiceNuovo, QDate &dataVisita)
{
    records::ParametriNuovaVisita p;
    p.conGiudizio = m_visitaMedica;
    p.codiceAzienda = m_azienda;
    p.codiceDipendente = m_dipendente;
    p.codiceEsame = m_esame;
    p.codiceScadenza = m_scadenza;
    p.tipoVisita = m_tipo;
    p.tipoPeriodica = m_motivo;
    // A further reason typed and then hidden by another choice is not stored.
    p.motivo = MLE_AltroMotivoVisita->isVisibleTo(this) ? MLE_AltroMotivoVisita->text() : QString();
    p.dataVisita = MLDTE_DataVis->LeggiData();
    p.descrizioneEsame = m_descrizioneEsame;
    p.dottore = m_dottore;
    p.copia = true;
    return CreaVisitaConfermata(p, m_dataPreimpostata, m_visitaMedica, dataVisita, codiceNuovo, m_db);
}

bool ApriNuovaVisitaNew(int azienda, int dipendente, const QString &dottore, QDate &dataVisita, int &codiceNuovo,
                        QWidget *parent, Database *db)
{
    // Set first, so that the caller finds 0 after a failed preparation or a cancelled dialog.
    codiceNuovo = 0;
    TF_NuovaVisitaNew dialogo(parent ? parent : QApplication::activeWindow(), db);
    if (!dialogo.Prepara(azienda, dipendente, dottore, dataVisita) || dialogo.exec() != QDialog::Accepted)
        return false;
    return dialogo.CreaVisita(codiceNuovo, dataVisita);
}

} // namespace vorkan::forms
