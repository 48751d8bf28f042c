/*
 * Drives a modal window that searches medical visits falling due in a period, shows them in a grid
 * and hands them on to Word, Excel, control records, e-mails and documents. The constructor builds
 * the controls, Inizializza must then fill the lists, and Elabora turns the fields into one search
 * whose hits stay in m_risultato. mostraRisultato rebuilds the grid from those hits and decides
 * which commands are enabled. The later commands read the grid, m_risultato and the stored period
 * m_da to m_a, so they describe the last search and not what the search fields hold now.
 */
#include "reports/widgets/f_scadenzevisite.h"

#include "core/base/date.h"
#include "core/base/globali.h"
#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/codes/tabelle.h"
#include "core/codes/widgets/caricacomponente.h"
#include "core/db/database.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/files/impostazioni.h"
#include "core/identity/impostazioni_installazione.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "core/ui/tastirapidi.h"
#include "documents/output/email/personalizzazioniemail.h"
#include "documents/output/office/griglieufficio.h"
#include "records/company/azienda.h"
#include "records/company/dottore.h"
#include "records/company/scadenze.h"
#include "records/company/widgets/caricacomponente.h"
#include "records/settings/personalizzazioni.h"
#include "reports/widgets/controllinominati.h"
#include "reports/widgets/csvscadenze.h"
#include "reports/widgets/documentiscadenze.h"
#include "reports/widgets/emailscadenze.h"
#include "reports/widgets/f_elencoscadenze.h"
#include "services/controlliscadenze.h"
#include "services/widgets/delegatogriglia.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QSet>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace vorkan::reports {

using core::TML_CheckBox;

namespace {

// The exam as a control record keeps it: without the programme list a case appends, and
// without the bold mark.
QString EsameDelControllo(const QString &esame)
{
    QString e = esame;
    e.remove(u"<b>"_qs).remove(u"</b>"_qs);
    // The marks are removed first, so one standing inside the separator cannot hide it.
    // "<b>Audiometria</b> :\nSpirometria" becomes "Audiometria"; a text without the separator is
    // returned whole.
    const qsizetype lista = e.indexOf(u" :\n"_qs);
    return lista < 0 ? e : e.left(lista);
}

} // namespace

// m_piuMedici is read once here, before creaControlli, and then decides the width, the doctor
// filter and the doctor option of the grid. No list is loaded yet: that can fail, so it is left to
// Inizializza, which can report it.
TF_ScadenzeVisite::TF_ScadenzeVisite(QWidget *parent, core::Database *db)
    : core::DialogoBase(parent)
    , m_db(db)
    , m_piuMedici(core::InstallazionePiuDottori())
{
    setObjectName(u"F_ScadenzeVisite"_qs);
    setWindowTitle(u"Controllo scadenze visite"_qs);
    creaControlli();
    resize(m_piuMedici ? 1325 : 1200, 600);
}

TF_ScadenzeVisite::~TF_ScadenzeVisite() = default;

// Runs once, from the constructor, and assigns the control pointers that the other methods use
// without checking. The signals are connected at the end, when the widgets their slots touch
// exist.
void TF_ScadenzeVisite::creaControlli()
{
    auto *filtri = new QGridLayout;
    const auto etichetta = [this](const QString &testo) { return new QLabel(testo, this); };
    // Both dates may be left empty in the field; Elabora is where an empty one is refused.
    MLDTE_DaDataVis = Nominato(new core::TML_DTEdit(this), "MLDTE_DaDataVis");
    MLDTE_DaDataVis->SetConDateNulle(true);
    MLDTE_ADataVis = Nominato(new core::TML_DTEdit(this), "MLDTE_ADataVis");
    MLDTE_ADataVis->SetConDateNulle(true);
    MLCB_Azienda = Nominato(new QComboBox(this), "MLCB_Azienda");
    L_Dottore = Nominato(etichetta(u"Dottore"_qs), "L_Dottore");
    MLCB_Dottore = Nominato(new QComboBox(this), "MLCB_Dottore");
    ChLB_Esami = Nominato(new QListWidget(this), "ChLB_Esami");
    filtri->addWidget(etichetta(u"Da Data"_qs), 0, 0);
    filtri->addWidget(MLDTE_DaDataVis, 0, 1);
    filtri->addWidget(etichetta(u"A Data"_qs), 1, 0);
    filtri->addWidget(MLDTE_ADataVis, 1, 1);
    filtri->addWidget(etichetta(u"Azienda"_qs), 2, 0);
    filtri->addWidget(MLCB_Azienda, 2, 1);
    filtri->addWidget(L_Dottore, 3, 0);
    filtri->addWidget(MLCB_Dottore, 3, 1);
    filtri->addWidget(etichetta(u"Esame/i"_qs), 0, 2);
    filtri->addWidget(ChLB_Esami, 0, 3, 4, 1);

    // The two edits are created by this call and handed back through the arguments; Elabora reads
    // them as municipality and province.
    QWidget *stabilimento = CreaGruppoStabilimento(this, MLE_ComuneStab, MLE_ProvinciaStab, false, true);
    filtri->addWidget(stabilimento, 0, 4, 4, 1);

    const auto casella = [this](const QString &testo, const char *nome) {
        return Nominato(new TML_CheckBox(testo, this), nome);
    };
    MLChB_VisAncheDipSenzaVisite = casella(
        u"Considera anche i dipendenti che non hanno MAI effettuato nessuna visita (di nessun tipo)"_qs,
        "MLChB_VisAncheDipSenzaVisite");
    MLChB_VisAncheDipSenzaVisiteDelTipoSelezionato = casella(
        u"Considera anche i dipendenti che non hanno MAI effettuato nessuna visita (del tipo specificato nel campo "
        "\"Esame\"), ma l'esame sia previsto nel Protocollo del Dip. o del Reparto"_qs,
        "MLChB_VisAncheDipSenzaVisiteDelTipoSelezionato");
    // Matches an exam list with nothing ticked; aggiornaProtocollo enables the box at the first
    // tick.
    MLChB_VisAncheDipSenzaVisiteDelTipoSelezionato->setEnabled(false);
    MLChB_VisDipDaRivisitare = casella(
        u"Considera anche i dipendenti da Rivisitare (che NON si sono presentati o a cui mancano accertamenti) "_qs,
        "MLChB_VisDipDaRivisitare");
    MLChB_ConsideraAncheSospesi = casella(u"Considera anche i dipendenti sospesi"_qs, "MLChB_ConsideraAncheSospesi");
    MLChB_DipSoloPreventiva = casella(
        u"Considera anche i dipendenti con solo visita preventiva (da riallineare alle periodiche)"_qs,
        "MLChB_DipSoloPreventiva");
    MLChB_DipSoloPreventiva->setVisible(false);
    MLChB_VisSoloAzienda = casella(u"Visualizza solo i dati dell'azienda"_qs, "MLChB_VisSoloAzienda");
    MLChB_TelEmail = casella(u"Visualizza telefono ed email azienda"_qs, "MLChB_TelEmail");
    MLChB_50Anni = casella(u"Visualizza dipendenti che compiono 50 anni  nell'anno corrente (per Visio)"_qs,
                           "MLChB_50Anni");
    MLChB_40Anni = casella(u"Visualizza dipendenti che compiono 40 anni  nell'anno corrente (per ECG)"_qs,
                           "MLChB_40Anni");
    MLChB_StampaDataNascita = casella(u"Stampa data nascita dipendente"_qs, "MLChB_StampaDataNascita");
    MLCHB_Mansione = casella(u"Stampa la mansione"_qs, "MLCHB_Mansione");
    MLCHB_Mansione->setChecked(core::IsClienteGondrinoMurzetta() || core::IsClienteTramelva());
    MLChB_CFPostoMedico = casella(u"Stampa il C.F. al posto del medico"_qs, "MLChB_CFPostoMedico");
    // Elsewhere the box stays hidden and unticked, so the grid and PopolaControllo fall back to
    // the doctor's name.
    MLChB_CFPostoMedico->setVisible(core::IsClienteSanDalmiro());
    MLChB_OrdinaDataScadenza = casella(u"Ordina per data scadenza"_qs, "MLChB_OrdinaDataScadenza");
    MLChB_1Azi1Pag = casella(u"In fase di anteprima Word, genera una pagina per ogni azienda"_qs, "MLChB_1Azi1Pag");
    auto *caselle = new QGridLayout;
    // This order fixes the place of each box in the layout, and the same array feeds the key
    // routing below, so a box added here gets both.
    TML_CheckBox *const elenco[] = {MLChB_VisAncheDipSenzaVisite, MLChB_VisAncheDipSenzaVisiteDelTipoSelezionato,
                                    MLChB_VisDipDaRivisitare,     MLChB_ConsideraAncheSospesi,
                                    MLChB_DipSoloPreventiva,      MLChB_VisSoloAzienda,
                                    MLChB_TelEmail,               MLChB_50Anni,
                                    MLChB_40Anni,                 MLChB_StampaDataNascita,
                                    MLCHB_Mansione,               MLChB_CFPostoMedico,
                                    MLChB_OrdinaDataScadenza,     MLChB_1Azi1Pag};
    int n = 0;
    for (TML_CheckBox *c : elenco) {
        // Seven boxes to a column, filled downwards: the tenth, n = 9, goes to row 2 of column 1.
        caselle->addWidget(c, n % 7, n / 7);
        ++n;
    }

    PSB_Elabora = Pulsante(u"E&labora"_qs, "PSB_Elabora", this);
    PSB_Word = Pulsante(u"Apri in &Word"_qs, "PSB_Word", this);
    PSB_Excel = Pulsante(u"Apri in E&xcel"_qs, "PSB_Excel", this);
    PSB_PopolaControllo = Pulsante(u"&Popola\nControllo"_qs, "PSB_PopolaControllo", this);
    PSB_InviaEmail = Pulsante(u"&Invia\nEmail"_qs, "PSB_InviaEmail", this);
    PSB_GeneraDocQuelm = Pulsante(u"&Genera Doc."_qs, "PSB_GeneraDocQuelm", this);
    PSB_GeneraCsvQuelm = Pulsante(u"&Genera CSV"_qs, "PSB_GeneraCsvQuelm", this);
    PSB_Esci = Pulsante(u"&Esci"_qs, "PSB_Esci", this);
    // These commands need hits, so they start disabled and mostraRisultato sets them again after
    // each search.
    for (QToolButton *b : {PSB_Word, PSB_Excel, PSB_PopolaControllo, PSB_InviaEmail, PSB_GeneraDocQuelm,
                           PSB_GeneraCsvQuelm})
        b->setEnabled(false);
    L_DataVisita = Nominato(etichetta(u"Data Visita"_qs), "L_DataVisita");
    MLE_DataVisita = Nominato(new core::TML_DTEdit(this), "MLE_DataVisita");
    MLE_DataVisita->SetConDateNulle(true);
    L_LuogoVisita = Nominato(etichetta(u"Luogo"_qs), "L_LuogoVisita");
    MLE_LuogoVisita = Nominato(new core::TML_Edit(this), "MLE_LuogoVisita");
    MLE_LuogoVisita->setMaxLength(60);
    // The practice's usual visit place.
    MLE_LuogoVisita->setText(core::ImpostazioniInstallazione::Leggi().Titolare().comuneStudio);
    for (QWidget *w : std::initializer_list<QWidget *>{L_DataVisita, MLE_DataVisita, L_LuogoVisita, MLE_LuogoVisita})
        w->setEnabled(false);
    ChB_DaComputerLocale = casella(u"Prendi prototipi da computer locale"_qs, "ChB_DaComputerLocale");
    const bool dravolti = core::IsClienteDravolti();
    // Visibility is settled here once and is more than looks: mostraRisultato enables the document
    // and CSV buttons only if they were not hidden here.
    PSB_GeneraDocQuelm->setVisible(dravolti || core::IsClienteVernaqua(false));
    for (QWidget *w : std::initializer_list<QWidget *>{PSB_GeneraCsvQuelm, L_DataVisita, MLE_DataVisita,
                                                       L_LuogoVisita, MLE_LuogoVisita})
        w->setVisible(dravolti);
    // Only a workstation with its own templates folder can take them from there.
    ChB_DaComputerLocale->setVisible(dravolti && !core::GetCartellaPrototipiLocali().isEmpty());
    auto *comandi = new QHBoxLayout;
    for (QToolButton *b : {PSB_Elabora, PSB_Word, PSB_Excel, PSB_PopolaControllo, PSB_InviaEmail,
                           PSB_GeneraDocQuelm, PSB_GeneraCsvQuelm})
        comandi->addWidget(b);
    for (QWidget *w : std::initializer_list<QWidget *>{L_DataVisita, MLE_DataVisita, L_LuogoVisita, MLE_LuogoVisita,
                                                       ChB_DaComputerLocale})
        comandi->addWidget(w);
    comandi->addStretch();
    comandi->addWidget(PSB_Esci);

    ASG_Visite = Nominato(new QTableView(this), "ASG_Visite");
    ASG_Visite->setModel(&m_griglia);
    ASG_Visite->setItemDelegate(new services::DelegatoGriglia(-1, {}, ASG_Visite));
    ASG_Visite->setSelectionBehavior(QAbstractItemView::SelectRows);
    ASG_Visite->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ASG_Visite->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Gives the grid its empty starting state, the same one mostraRisultato returns to before it
    // shows a new result.
    PulisciGrigliaScadenze(m_griglia);

    auto *principale = new QVBoxLayout(this);
    principale->addLayout(filtri);
    principale->addLayout(caselle);
    principale->addLayout(comandi);
    principale->addWidget(ASG_Visite, 1);

    // Connected before Inizializza loads the list, so changes to items during loading can already
    // call aggiornaProtocollo; it only reads the list and is cheap to repeat.
    connect(ChLB_Esami, &QListWidget::itemChanged, this, [this] { aggiornaProtocollo(); });
    connect(PSB_Elabora, &QToolButton::clicked, this, &TF_ScadenzeVisite::Elabora);
    connect(PSB_Word, &QToolButton::clicked, this, &TF_ScadenzeVisite::ApriInWord);
    connect(PSB_Excel, &QToolButton::clicked, this, &TF_ScadenzeVisite::ApriInExcel);
    connect(PSB_PopolaControllo, &QToolButton::clicked, this, &TF_ScadenzeVisite::PopolaControllo);
    connect(PSB_InviaEmail, &QToolButton::clicked, this, &TF_ScadenzeVisite::InviaEmail);
    connect(PSB_GeneraDocQuelm, &QToolButton::clicked, this, &TF_ScadenzeVisite::GeneraDoc);
    connect(PSB_GeneraCsvQuelm, &QToolButton::clicked, this, &TF_ScadenzeVisite::GeneraCsv);
    connect(PSB_Esci, &QToolButton::clicked, this, &QDialog::accept);

    // The command buttons are not in this list; the fields, the grid and, through the loop, the
    // check boxes are.
    QList<QWidget *> tasti{MLDTE_DaDataVis, MLDTE_ADataVis, MLCB_Azienda, MLCB_Dottore, ChLB_Esami,
                           MLE_ComuneStab, MLE_ProvinciaStab, ASG_Visite, MLE_DataVisita, MLE_LuogoVisita,
                           ChB_DaComputerLocale};
    for (TML_CheckBox *b : elenco)
        tasti.append(b);
    InstradaTasti(tasti);
}

// Maps the shortcuts to the same methods as the buttons. A shortcut does not pass through the
// button, so the Word command has to test the button's state itself; the search needs no test, as
// its button is never disabled.
void TF_ScadenzeVisite::CtrlPressUp(QObject *sender, QKeyEvent *evento)
{
    core::ComandiRapidi comandi;
    comandi.esegui = [this](QObject *) { Elabora(); };
    comandi.nuovoWord = [this](QObject *) {
        if (PSB_Word->isEnabled())
            ApriInWord();
    };
    comandi.esci = [this](QObject *) { accept(); };
    core::GestisciTastoRapido(sender, evento->key(), evento->modifiers(), comandi);
}

// Stops at the first list that fails, after showing the error, and the caller must then not open
// the window. Call it once: the doctor names are appended to the combo, not replaced.
bool TF_ScadenzeVisite::Inizializza()
{
    core::TRL_Tabelle esami(core::TipoTabella::Esame, m_db);
    if (const core::Esito e = core::CaricaCheckListBox(esami, ChLB_Esami); !e.ok) {
        core::Errore(e.messaggio, e.dettagli);
        return false;
    }
    // The list is the one for the current user, so the companies offered depend on who is logged
    // in.
    if (const core::Esito e = records::RiempiComboAziendeUtente(MLCB_Azienda, core::UtenteCorrente, true, m_db);
        !e.ok) {
        core::Errore(e.messaggio, e.dettagli);
        return false;
    }
    L_Dottore->setVisible(m_piuMedici);
    MLCB_Dottore->setVisible(m_piuMedici);
    if (m_piuMedici) {
        records::TRL_Dottori dottori(m_db);
        QStringList nomi;
        // Carica also returns false when there is simply nothing to load; only a non-empty error
        // text means failure. Without doctors the window still opens, with just the blank entry.
        if (dottori.Carica({}, {}, false)) {
            for (int i = 0; i < dottori.Conta(); ++i)
                nomi.append(dottori.Elemento(i)->GetNOM_DOT());
        } else if (!dottori.GetUltimoErrore().isEmpty()) {
            core::Errore(u"Impossibile leggere i dottori."_qs, dottori.GetUltimoErrore());
            return false;
        }
        // Sorted before the blank entry is added, so the blank stays first and is the initial
        // choice. It gives an empty NomeDottore, the same value passed when the doctor filter is
        // not shown.
        nomi.sort();
        MLCB_Dottore->addItem(QString());
        MLCB_Dottore->addItems(nomi);
    }
    return true;
}

// Recounts the whole list rather than trusting the item that changed, so the box is enabled
// exactly while at least one exam is ticked. Disabling does not clear its tick, which comes back
// into force with the next ticked exam.
void TF_ScadenzeVisite::aggiornaProtocollo()
{
    bool spuntato = false;
    for (int i = 0; i < ChLB_Esami->count(); ++i)
        spuntato = spuntato || ChLB_Esami->item(i)->checkState() == Qt::Checked;
    MLChB_VisAncheDipSenzaVisiteDelTipoSelezionato->setEnabled(spuntato);
}

// Checks the dates, copies the fields into one parameter set, searches and shows the result. Both
// dates are tested before the message, so a user who left both empty is told about both at once.
void TF_ScadenzeVisite::Elabora()
{
    const QDate da = MLDTE_DaDataVis->LeggiData(), a = MLDTE_ADataVis->LeggiData();
    QString mancanti;
    if (core::IsDataZero(da))
        mancanti += u"Campo \"Da data\" non impostato.\n"_qs;
    if (core::IsDataZero(a))
        mancanti += u"Campo \"A data\" non impostato.\n"_qs;
    if (!mancanti.isEmpty()) {
        core::Informa(mancanti);
        return;
    }
    ParametriScadenze p;
    p.Comune = MLE_ComuneStab->text();
    p.Provincia = MLE_ProvinciaStab->text();
    p.TestoAzienda = MLCB_Azienda->currentText();
    // With no company text the code is forced to 0, whatever data the current entry carries.
    p.CodiceAzienda = p.TestoAzienda.isEmpty() ? 0 : MLCB_Azienda->currentData().toInt();
    p.NomeDottore = m_piuMedici ? MLCB_Dottore->currentText() : QString();
    p.DaData = da;
    p.AData = a;
    p.InScadenza = true;
    p.AncheSospesi = MLChB_ConsideraAncheSospesi->isChecked();
    p.MaiVisitati = MLChB_VisAncheDipSenzaVisite->isChecked();
    p.DaRivisitare = MLChB_VisDipDaRivisitare->isChecked();
    // Both tests are needed: the box keeps its tick while disabled, and with no exam ticked that
    // tick must not reach the search.
    p.EsameProtocolloMaiFatto = MLChB_VisAncheDipSenzaVisiteDelTipoSelezionato->isEnabled()
                                && MLChB_VisAncheDipSenzaVisiteDelTipoSelezionato->isChecked();
    p.Compie50 = MLChB_50Anni->isChecked();
    p.Compie40 = MLChB_40Anni->isChecked();
    p.ConMansione = MLCHB_Mansione->isChecked();
    p.SoloPreventiva = MLChB_DipSoloPreventiva->isChecked();
    p.Utente = core::UtenteCorrente;
    // Each ticked exam goes along as its text and its code; with none ticked the list is empty.
    QList<QPair<QString, int>> esami;
    for (int i = 0; i < ChLB_Esami->count(); ++i)
        if (ChLB_Esami->item(i)->checkState() == Qt::Checked)
            esami.append({ChLB_Esami->item(i)->text(), ChLB_Esami->item(i)->data(Qt::UserRole).toInt()});
    // Hits and period are replaced together, and only after the dates are accepted. A refused
    // search therefore leaves the old grid, its hits and its period still matching each other.
    m_risultato.clear();
    m_da = da;
    m_a = a;
    QStringList errori;
    // A failed search does not end the method: the error is shown, then whatever hits were
    // collected are displayed.
    if (!CercaScadenzeVisiteDaLista(p, esami, m_risultato, &errori, m_db))
        core::Errore(u"Alcune ricerche delle scadenze non sono riuscite."_qs, errori.join(u'\n'));
    mostraRisultato();
}

// Clears the grid first, because the method can end early when there are no hits. Then come the
// buttons, the rows, the numbering and last the merging and sizing, which work on the finished
// texts.
void TF_ScadenzeVisite::mostraRisultato()
{
    PulisciGrigliaScadenze(m_griglia);
    const bool trovate = !m_risultato.empty();
    PSB_Word->setEnabled(trovate);
    PSB_Excel->setEnabled(trovate);
    // The control records are the e-mail follow-up's: they need a mail server.
    documents::TPersonalizzazioniEmail email(m_db);
    // Settings that cannot be read count as no mail server: the two buttons stay disabled and no
    // message appears. They are read again after every search, so a change made meanwhile is
    // picked up.
    const bool conPosta = email.Carica() && !email.Valori().smtp.server.isEmpty();
    PSB_PopolaControllo->setEnabled(trovate && conPosta);
    PSB_InviaEmail->setEnabled(trovate && conPosta);
    // isHidden tells whether the button itself was hidden in creaControlli. isVisible would also
    // be false while the window is not on screen, and a search run then would leave the button
    // disabled.
    PSB_GeneraDocQuelm->setEnabled(trovate && !PSB_GeneraDocQuelm->isHidden());
    PSB_GeneraCsvQuelm->setEnabled(trovate && !PSB_GeneraCsvQuelm->isHidden());
    // The visit date and place are input for the documents, so they follow the state of that
    // button.
    for (QWidget *w : std::initializer_list<QWidget *>{L_DataVisita, MLE_DataVisita, L_LuogoVisita, MLE_LuogoVisita})
        w->setEnabled(PSB_GeneraDocQuelm->isEnabled());
    if (!trovate) {
        core::Informa(u"Non sono state trovate visite in scadenza nel periodo impostato."_qs);
        return;
    }
    if (MLChB_VisSoloAzienda->isChecked()) {
        const bool conTel = MLChB_TelEmail->isChecked();
        QStringList colonne{u"Nr."_qs, u"Azienda"_qs};
        if (conTel)
            colonne << u"Tel. / Email-PEC Azienda"_qs;
        m_griglia.ImpostaIntestazione({}, colonne);
        // Many hits can belong to one company, and this view wants a single row for them. The key
        // joins name and contacts, so three hits of one company with the same contacts give one
        // row, while companies sharing a name but not the contacts keep a row each.
        QSet<QString> viste;
        for (const TDati_Scadenza_Visite &d : m_risultato) {
            const QString tel = d.TelAzienda + u" "_qs + d.EmailAzienda;
            if (viste.contains(d.NomeAzienda + u"|"_qs + tel))
                continue;
            viste.insert(d.NomeAzienda + u"|"_qs + tel);
            const int r = m_griglia.AggiungiRiga();
            m_griglia.ImpostaTesto(r, 1, d.NomeAzienda);
            if (conTel)
                m_griglia.ImpostaTesto(r, 2, tel);
        }
        // Sorted by company name before the numbers are written below, so that the numbers follow
        // the order on screen.
        m_griglia.OrdinaPerColonne({{1, Qt::AscendingOrder}});
    } else {
        // The options change only how the hits are laid out; m_risultato is the same whichever
        // boxes are ticked. Changing a box has no effect on the grid until the next search.
        OpzioniGrigliaScadenze o;
        o.ConTelEmail = MLChB_TelEmail->isChecked();
        o.PiuMedici = m_piuMedici;
        o.ConDataNascita = MLChB_StampaDataNascita->isChecked();
        o.ConMansione = MLCHB_Mansione->isChecked();
        o.CFAlPostoDelMedico = MLChB_CFPostoMedico->isChecked();
        o.OrdinaPerScadenza = MLChB_OrdinaDataScadenza->isChecked();
        RiempiGrigliaScadenze(m_griglia, m_risultato, o, m_db);
    }
    // Numbered after filling and sorting, so the first row shows 1 in both views. Only the text of
    // the cell is written; the index of the hit sits in the same cell under RuoloCodice, and
    // PopolaControllo relies on it.
    for (int r = 0; r < m_griglia.rowCount(); ++r)
        m_griglia.ImpostaTesto(r, kScadNumero, QString::number(r + 1));
    services::UnisciCelle(ASG_Visite);
    services::AdattaAlTesto(ASG_Visite);
}

// The installation's office type picks the format: 1 writes .docx, 2 writes .odt. With any other
// value, or with the settings not loaded, nothing happens and no message is shown. The name in the
// temporary folder is the same each time.
void TF_ScadenzeVisite::ApriInWord()
{
    const auto *p = records::PersonalizzazioniCaricate();
    const int tipo = p ? p->GetTIPO_OFFICE() : 0;
    if (tipo != 1 && tipo != 2)
        return;
    QString file = core::GetCartellaTemp() + u"Elenco visite in scadenza"_qs + (tipo == 1 ? u".docx"_qs : u".odt"_qs);
    core::Esito e;
    // The page per company exists only for the Word format, so the .odt branch comes first and
    // ignores that box. It is also skipped for the company-only list, which has no block of rows
    // per company to split.
    if (tipo == 2)
        e = documents::EsportaGrigliaOpenOffice(m_griglia, file, 1);
    else if (MLChB_1Azi1Pag->isChecked() && !MLChB_VisSoloAzienda->isChecked())
        e = documents::EsportaGrigliaWordABlocchi(m_griglia, file, 1, false);
    else
        e = documents::EsportaGrigliaWord(m_griglia, file, 1, false);
    if (!e.ok) {
        core::Errore(e.messaggio, e.dettagli);
        return;
    }
    // Without a registered delivery the file is still written, but no preview opens.
    if (core::ConsegnaDocumenti *consegna = core::GetConsegnaDocumenti())
        consegna->AnteprimaDocumento(file, core::TipoFormatoDoc::Ufficio, core::TipologiaUltimoFile::Azienda, 0);
}

// The exporter gets the file question as a callback with this window as parent. Its result is
// dropped, so this method reports nothing itself.
void TF_ScadenzeVisite::ApriInExcel()
{
    // The deadline and visit dates go as text, as they show.
    (void)documents::EsportaGrigliaExcel(m_griglia, {kScadDataVisita, kScadDataScadenza}, {}, true, -1, -1,
                                         [this] { return ChiediFileExcel(this); });
}

// Turns the rows shown into control records with their details. Everything is built in memory and
// handed over in one call at the end, so a refusal before that leaves the database untouched. It
// walks the grid and not m_risultato, because the order and grouping on screen decide which
// details go under which record.
void TF_ScadenzeVisite::PopolaControllo()
{
    // The period of the search shown, whatever the date fields hold now.
    const QDate da = m_da, a = m_a;
    records::TRL_Scadenze esistenti(m_db);
    core::TFiltroScadenze periodo;
    periodo.SetPeriodoDa(da);
    periodo.SetPeriodoA(a);
    // True means that records for the period were found: the command refuses, so running it twice
    // on one search does not double them. False with an empty error text means none exist, and the
    // work goes on.
    if (esistenti.Carica(periodo, false)) {
        core::Informa(u"Sono già presenti scadenze nel periodo impostato nella gestione di controllo attività."_qs);
        return;
    }
    if (!esistenti.GetUltimoErrore().isEmpty()) {
        core::Errore(u"Problemi nel salvataggio dati"_qs, esistenti.GetUltimoErrore());
        return;
    }
    // One control record per run of rows that a company cell starts, one detail per hit;
    // the texts from the hits, not from the cells the options decorate.
    std::vector<services::ControlloScadenze> controlli;
    // Runs parallel to controlli, one set for each record, so duplicates are looked for only
    // within one record. Both lists must grow together.
    std::vector<QSet<QString>> chiavi;
    QStringList tagliati;
    // Only notes texts over the width for the closing message and returns the text whole. An exam
    // of 130 characters against a width of 100 is listed by its first 40.
    const auto taglia = [&](const QString &testo, int larghezza) {
        if (testo.size() > larghezza)
            tagliati.append(testo.left(40));
        return testo;
    };
    // Lives outside the loop, since a row without a hit of its own belongs to the employee of the
    // last hit above it.
    QString dipendente;
    for (int r = 0; r < m_griglia.rowCount(); ++r) {
        // A row without an index, or with one past the end, gives a null d and is treated as an
        // addition to the hit above. The pointer stays valid because m_risultato does not change
        // during the loop.
        const QVariant indice = m_griglia.Dato(r, kScadNumero, services::RuoloCodice);
        const TDati_Scadenza_Visite *d =
            indice.isValid() && indice.toInt() < int(m_risultato.size()) ? &m_risultato[size_t(indice.toInt())] : nullptr;
        // Needs both the company text and a hit, as the record takes its company code from the
        // hit. Rows with an empty company cell go on filling the current record.
        if (!m_griglia.Testo(r, kScadAzienda).isEmpty() && d) {
            services::ControlloScadenze c;
            c.record = std::make_unique<records::TR_Scadenze>(core::tstrInsert, m_db);
            c.record->SetCOD_AZI(d->CodAzienda);
            c.record->SetDAT_INI_SCA(da);
            c.record->SetDAT_FIN_SCA(a);
            c.record->SetDAT_CREA(core::Oggi());
            // The client test comes first, so for that client the tax code box has no influence.
            // Otherwise the box decides between tax code and doctor, as it does in the grid.
            c.record->SetDOTTORE(taglia(core::IsClienteVelmora()            ? d->Referente
                                        : MLChB_CFPostoMedico->isChecked() ? d->CodiceFiscale
                                                                           : d->Dottore,
                                        100));
            c.record->SetCHIUSA(false);
            controlli.push_back(std::move(c));
            chiavi.emplace_back();
        }
        // Skips rows that come before the first record and rows with neither a hit nor an exam
        // text. What is left has at least an exam to store.
        if (controlli.empty() || (!d && m_griglia.Testo(r, kScadEsame).isEmpty()))
            continue;
        if (d)
            dipendente = d->NomeDipendente;
        auto det = std::make_unique<records::TR_ScadenzeDettaglio>(core::tstrInsert, m_db);
        det->SetNOM_DIP(taglia(dipendente, 60));
        // With a hit the exam comes from the hit, freed of its marks; without one it is the text
        // of the cell. A plain row "Spirometria" below a hit thus becomes a detail of the same
        // employee, with null dates and no periodicity.
        det->SetDES_ESA(taglia(d ? EsameDelControllo(d->Esame) : m_griglia.Testo(r, kScadEsame), 100));
        det->SetDAT_VIS(d ? d->DataVisita : QDate());
        det->SetDES_SCA(taglia(d ? d->Periodicita : QString(), 255));
        det->SetDT_SCAD(d ? d->DataScadenza : QDate());
        // One row per employee, exam and visit: a visit found by two cases is one detail.
        const QString chiave = det->GetNOM_DIP() + u'\n' + det->GetDES_ESA() + u'\n'
                               + det->GetDAT_VIS().toString(Qt::ISODate);
        // Built from the values read back from the detail, so two rows are equal when what the
        // record holds is equal. The second one is dropped here, before it is moved into the
        // record.
        if (chiavi.back().contains(chiave))
            continue;
        chiavi.back().insert(chiave);
        controlli.back().dettagli.push_back(std::move(det));
    }
    // A failed save ends here, so the notice about shortened texts and the closing message appear
    // only for records that were stored.
    if (QString errore; !services::InserisciControlli(controlli, m_db, errore)) {
        core::Errore(u"Problemi nel salvataggio dati"_qs, errore);
        return;
    }
    if (!tagliati.isEmpty())
        core::Informa(u"Alcuni testi sono stati accorciati alla lunghezza consentita:"_qs,
                      tagliati.join(u'\n'));
    core::Informa(u"Elaborazione terminata"_qs);
}

// Passes the selected row, or -1 when no cell is current, and the start of the period searched,
// not the date now in the field.
void TF_ScadenzeVisite::InviaEmail()
{
    const QModelIndex corrente = ASG_Visite->currentIndex();
    InviaEmailScadenze(m_griglia, corrente.isValid() ? corrente.row() : -1, m_da, m_db);
}

// Two installations have their own documents: one uses the visit date, place and template folder,
// the other the selected row. On others the button is hidden, and a direct call does nothing.
void TF_ScadenzeVisite::GeneraDoc()
{
    if (core::IsClienteDravolti()) {
        // An empty folder stands for the box not being ticked.
        const QString locale = ChB_DaComputerLocale->isChecked() ? core::GetCartellaPrototipiLocali() : QString();
        GeneraDocumentiEsami(m_griglia, MLE_DataVisita->LeggiData(), MLE_LuogoVisita->text(), locale, m_db);
    } else if (core::IsClienteVernaqua(false)) {
        const QModelIndex corrente = ASG_Visite->currentIndex();
        GeneraConsensiVisite(m_griglia, corrente.isValid() ? corrente.row() : -1, m_db);
    }
}

// Repeats the test that shows the button, because the method is public and can be called without
// it.
void TF_ScadenzeVisite::GeneraCsv()
{
    if (core::IsClienteDravolti())
        GeneraCsvTestDroghe(m_griglia, m_db);
}

// The window lives on the stack and is destroyed on return, together with its hits.
void ApriScadenzeVisite(QWidget *parent)
{
    TF_ScadenzeVisite finestra(parent);
    if (finestra.Inizializza())
        finestra.exec();
}

} // namespace vorkan::reports
