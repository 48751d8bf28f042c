/*
 * Runs a modal editor for one code-table entry of any kind and stores the result in the database.
 * ModificaTabella drives it: the constructor builds the controls, shows those that suit the kind
 * and fills them from the entry; after a confirmation the controls are copied back into the entry,
 * then the entry, its exam components and its extended description are written in one unit of
 * work. The window holds a reference to the caller's entry, so the caller sees the copied values.
 * Copying must precede saving, because the save reads the entry's flags as well as the controls.
 */
#include "core/ui/f_tabelle.h"

#include "core/base/costanti.h"
#include "core/base/interruttori.h"
#include "core/base/lettere.h"
#include "core/base/notificatore.h"
#include "core/codes/datiaggiuntivitabelle.h"
#include "core/base/personalizzazionistudio.h"
#include "core/ui/delegatoelenco.h"
#include "core/ui/dialogobase.h"
#include "core/ui/icone.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/registro.h"
#include "core/ui/tastirapidi.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace vorkan::core {

namespace {

// Ends each message collected by Valida, so an empty result means that no check objected.
const QString kCapo = u"\r\n"_qs;
const QString kErroreLettura = u"Errore durante la lettura dei dati."_qs;
const QString kErroreMemorizzazione = u"Errore durante la memorizzazione dei dati."_qs;
constexpr int kLarghezzaProgetto = 890;
// The design's widths, kept as the controls' least widths.
constexpr int kLarghezzaEtichette = 100;
constexpr int kLarghezzaDescrizione = 430;
// Least width of the description field for NoteIdoneita; the other kinds use
// kLarghezzaDescrizione.
constexpr int kLarghezzaDescrizioneNote = 753;
constexpr int kLarghezzaCampi = 744;
// Two columns of exam flags: three of the longer captions side by side are wider than the
// field column in the platform's fonts.
constexpr int kColonneFlagEsame = 2;

// Ties a flag to its caption. The position in kFlag decides the place on screen, while the enum
// value decides the index in MLChB_Flag, so the table can be reordered without touching the code
// that reads or writes the flags.
struct Flag {
    FlagEsame flag;
    const char16_t *caption;
};

// Captions in the order of the check boxes.
constexpr std::array<Flag, NumeroFlagEsame> kFlag = {{
    {FlagEsame::TITMUS, u"Titmus"},
    {FlagEsame::TEST_DROGHE, u"Test Droghe 1° Liv."},
    {FlagEsame::VISMED_DROGHE, u"Visita Spec. Tossicologica"},
    {FlagEsame::VERBPRELLIQBIO, u"Stampa Verbale Prelievo Liquidi Biologici"},
    {FlagEsame::AUDIT, u"Audit"},
    {FlagEsame::AUDITC, u"Audit-C"},
    {FlagEsame::QUEST_DIST_NASALI, u"Questionario Disturbi Nasali"},
    {FlagEsame::ALL3B_TEST_DROGHE, u"E' un Test Droghe"},
    {FlagEsame::ALL3B_TEST_ALCOL, u"E' un Test Alcol"},
    {FlagEsame::VISIOTEST, u"Visiotest"},
    {FlagEsame::QUEST_VDT, u"Questionario Videoterminalisti"},
    {FlagEsame::RACHIDE, u"Rachide"},
    {FlagEsame::ARTI_SUPERIORI, u"Arti superiori"},
    {FlagEsame::QUEST_AGE, u"Questionario addetti gestione emergenze"},
    {FlagEsame::VESTIBOLARE, u"Vestibolare"},
    {FlagEsame::QUELAVNOT, u"Questionario Lavoro Notturno"},
    {FlagEsame::AUDIO, u"Audiometria"},
    {FlagEsame::QUEMUSSCH, u"Questionario App. Muscholo-Scheletrico"},
    {FlagEsame::ECG, u"Elettrocardiogramma"},
    {FlagEsame::MATWES, u"Matrice di West"},
    {FlagEsame::SONNO_OSAS, u"Sonno - OSAS"},
    {FlagEsame::RIE_TRA, u"Rientro da trasferta estero"},
    {FlagEsame::CECA, u"CECA"},
    {FlagEsame::MON_BIO, u"Esegui Monitoraggio Biologico"},
    {FlagEsame::COVID, u"Covid"},
    {FlagEsame::COV_TA, u"Covid (Test Antigenico)"},
    {FlagEsame::ESAUS, u"Esame urine / sangue"},
}};

// Column names turned into UTF-16 literals by the macro list: the empty u"" prefix joins the
// stringized name. setupUi indexes this table by the numeric value of FlagEsame, so the macro list
// and the enum must keep the same order, or check boxes get each other's object names.
constexpr const char16_t *kColonneFlag[NumeroFlagEsame] = {
#define VORKAN_COLONNA(colonna, xml) u"" #colonna,
    VORKAN_FLAG_ESAME(VORKAN_COLONNA)
#undef VORKAN_COLONNA
};

// These two flags go into the Allegato 3B group box; the others go into the grid of P_Flag.
bool isAllegato3B(FlagEsame f) { return f == FlagEsame::ALL3B_TEST_DROGHE || f == FlagEsame::ALL3B_TEST_ALCOL; }

// Kinds for which the replace-or-append choice can appear. Being listed is not enough:
// disponiPerTipo also needs the caller's request and a non-zero incoming mode.
bool chiedeTipoTesto(TipoTabella tipo)
{
    static constexpr std::array tipi = {TipoTabella::AnamnesiFamiliare,  TipoTabella::AnamnesiIntercorrente,
                                        TipoTabella::AnamnesiPatologica, TipoTabella::NoteIdoneita,
                                        TipoTabella::PatologieAttuali,   TipoTabella::ValutazioniConclusive,
                                        TipoTabella::EsamiIntegrativi};
    return std::find(tipi.begin(), tipi.end(), tipo) != tipi.end();
}

// The label column, the field column and the rows of every kind; the combo of the
// Allegato 3B risks, the extended description and the text-mode group share one place,
// as no kind shows two of them.
void disponi(Ui_F_Tabelle &ui, QWidget *f)
{
    auto *tipoTesto = new QVBoxLayout(ui.MLGB_TipoTesto);
    tipoTesto->setContentsMargins(10, 4, 10, 4);
    tipoTesto->addWidget(ui.MLRB_Sostituisci);
    tipoTesto->addWidget(ui.MLRB_Accoda);
    // Combos as wide as the field column, whatever the length of their items.
    for (TML_ComboBox *c : {ui.MLCB_RischioAll3B, ui.MLCB_Rischi_D8999})
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The long caption wraps within the label column.
    ui.L_Dettaglio->setMaximumWidth(kLarghezzaEtichette);
    for (QLabel *l :
         {ui.L_Descrizione, ui.L_RischioAll3B, ui.L_Rischi_D8999, ui.L_Dettaglio, ui.L_EsameCodice, ui.L_DocQuelm})
        ImpostaMinimo(l, {kLarghezzaEtichette, 0});
    // Least sizes, not fixed ones; a height of 0 sets no design height, so the control's own
    // height counts.
    const std::pair<QWidget *, QSize> minimi[] = {
        {ui.MLCB_RischioAll3B, {kLarghezzaCampi, 0}},
        {ui.MLCB_Rischi_D8999, {kLarghezzaCampi, 0}},
        {ui.MLE_Descrizione, {kLarghezzaDescrizione, 0}},
        {ui.M_Dettaglio, {kLarghezzaCampi, 110}},
        {ui.MLE_EsameCodice, {200, 0}},
        {ui.MLE_DocQuelm, {200, 0}},
        {ui.P_Flag, {kLarghezzaCampi, 0}},
        {ui.GB_Allegato3B, {400, 0}},
        {ui.AdvStringGrid1, {500, 130}},
        {ui.PSB_AddRow, {28, 26}},
        {ui.PSB_RemoveRow, {28, 26}},
        {ui.PSB_AddEsameUrineSangue, {28, 26}},
        {ui.MLGB_TipoTesto, {440, 62}},
        {ui.PSB_Salva, {110, 30}},
        {ui.PSB_Annulla, {110, 30}},
    };
    for (const auto &[controllo, progetto] : minimi)
        ImpostaMinimo(controllo, progetto);

    // One grid serves every kind: a QGridLayout gives no room to hidden widgets, so the rows a
    // kind does not use close up without a separate layout for each kind.
    auto *g = new QGridLayout(ui.P_Gestione);
    g->setContentsMargins(10, 10, 7, 6);
    g->setHorizontalSpacing(3);
    g->setVerticalSpacing(4);
    // Spare width goes to the field column; the label column keeps to its contents.
    g->setColumnStretch(1, 1);
    const Qt::Alignment sinistra = Qt::AlignLeft;
    const Qt::Alignment inAlto = Qt::AlignLeft | Qt::AlignTop;
    g->addWidget(ui.L_Descrizione, 0, 0);
    g->addWidget(ui.MLE_Descrizione, 0, 1, sinistra);
    g->addWidget(ui.MLChB_Visibile, 1, 1, sinistra);
    g->addWidget(ui.L_RischioAll3B, 2, 0);
    g->addWidget(ui.L_Dettaglio, 2, 0, Qt::AlignTop);
    g->addWidget(ui.MLCB_RischioAll3B, 2, 1, inAlto);
    g->addWidget(ui.M_Dettaglio, 2, 1, sinistra);
    g->addWidget(ui.MLGB_TipoTesto, 2, 1, inAlto);
    g->addWidget(ui.L_Rischi_D8999, 3, 0);
    g->addWidget(ui.MLCB_Rischi_D8999, 3, 1, sinistra);
    auto *codici = new QHBoxLayout;
    codici->setSpacing(0);
    codici->addWidget(ui.MLE_EsameCodice);
    codici->addSpacing(27);
    codici->addWidget(ui.L_DocQuelm);
    codici->addSpacing(3);
    codici->addWidget(ui.MLE_DocQuelm);
    codici->addStretch();
    g->addWidget(ui.L_EsameCodice, 4, 0);
    g->addLayout(codici, 4, 1);
    g->addWidget(ui.P_Flag, 5, 1, sinistra);
    g->addWidget(ui.GB_Allegato3B, 6, 1, sinistra);
    auto *pulsantiPannello = new QVBoxLayout;
    pulsantiPannello->setSpacing(4);
    pulsantiPannello->addWidget(ui.PSB_AddRow);
    pulsantiPannello->addWidget(ui.PSB_RemoveRow);
    pulsantiPannello->addWidget(ui.PSB_AddEsameUrineSangue);
    pulsantiPannello->addStretch();
    auto *pannello = new QHBoxLayout;
    pannello->setSpacing(7);
    pannello->addWidget(ui.AdvStringGrid1);
    pannello->addLayout(pulsantiPannello);
    pannello->addStretch();
    g->addLayout(pannello, 7, 1);
    // What the fields leave of the height stays below them.
    g->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 8, 1);

    DisponiSuPulsanti(f, ui.P_Gestione, ui.P_Bottom, ui.PSB_Salva, ui.PSB_Annulla, 5, 5);
    // Every control takes its place once, so that one a kind hides still tells where it
    // stands: the controls that share a place report the same position.
    DisponiOra(f);
}

} // namespace

// Qt's default focus chain follows the order in which widgets are created, so moving a creation
// line here also changes where the Tab key goes. The layout is built last because it needs every
// control to exist.
void Ui_F_Tabelle::setupUi(QWidget *f)
{
    P_Gestione = CreaControllo<QWidget>(f, u"P_Gestione"_qs);
    P_Bottom = CreaControllo<QWidget>(f, u"P_Bottom"_qs);
    QWidget *g = P_Gestione;

    L_Descrizione = CreaEtichetta(g, u"L_Descrizione"_qs, u"Descrizione"_qs);
    MLE_Descrizione = CreaControllo<TML_Edit>(g, u"MLE_Descrizione"_qs);
    MLChB_Visibile = new TML_CheckBox(u"Visibile"_qs, g);
    MLChB_Visibile->setObjectName(u"MLChB_Visibile"_qs);

    L_RischioAll3B = CreaEtichetta(g, u"L_RischioAll3B"_qs, u"Rischio All. 3B"_qs);
    MLCB_RischioAll3B = CreaControllo<TML_ComboBox>(g, u"MLCB_RischioAll3B"_qs);
    L_Rischi_D8999 = CreaEtichetta(g, u"L_Rischi_D8999"_qs, u"Rischi D.89/99"_qs);
    MLCB_Rischi_D8999 = CreaControllo<TML_ComboBox>(g, u"MLCB_Rischi_D8999"_qs);

    L_Dettaglio = CreaEtichetta(g, u"L_Dettaglio"_qs, u"Desc. estesa per preventivi"_qs);
    L_Dettaglio->setWordWrap(true);
    M_Dettaglio = CreaControllo<QPlainTextEdit>(g, u"M_Dettaglio"_qs);

    L_EsameCodice = CreaEtichetta(g, u"L_EsameCodice"_qs, u"Codice"_qs);
    MLE_EsameCodice = CreaControllo<TML_Edit>(g, u"MLE_EsameCodice"_qs);
    MLE_EsameCodice->ImpostaLunghezzaMassima(50);
    L_DocQuelm = CreaEtichetta(g, u"L_DocQuelm"_qs, u"Doc. QUELM"_qs);
    MLE_DocQuelm = CreaControllo<TML_Edit>(g, u"MLE_DocQuelm"_qs);
    MLE_DocQuelm->ImpostaLunghezzaMassima(50);

    P_Flag = CreaControllo<QWidget>(g, u"P_Flag"_qs);
    auto *flag = new QGridLayout(P_Flag);
    flag->setContentsMargins(0, 0, 0, 0);
    flag->setVerticalSpacing(2);
    GB_Allegato3B = new TML_GroupBox(u"Allegato 3B"_qs, g);
    GB_Allegato3B->setObjectName(u"GB_Allegato3B"_qs);
    auto *a3b = new QHBoxLayout(GB_Allegato3B);
    // Counts only the flags placed in P_Flag, so the two Allegato 3B flags leave no holes in the
    // grid. Visiotest is the tenth entry but the eighth one placed: n is 7, which gives row 3,
    // column 1.
    int n = 0;
    for (const Flag &fl : kFlag) {
        const bool esaus = fl.flag == FlagEsame::ESAUS;
        auto *c = new TML_CheckBox(QString::fromUtf16(fl.caption), isAllegato3B(fl.flag) ? GB_Allegato3B : P_Flag);
        c->setObjectName(esaus ? u"MLChB_EsameUrineSangue"_qs
                               : u"MLChB_"_qs + QString::fromUtf16(kColonneFlag[int(fl.flag)]));
        // Stored by enum value, not by position in kFlag; mostraVoce and CopiaInVoce rely on this
        // index.
        MLChB_Flag[size_t(fl.flag)] = c;
        if (isAllegato3B(fl.flag)) {
            a3b->addWidget(c);
        } else {
            flag->addWidget(c, n / kColonneFlagEsame, n % kColonneFlagEsame);
            ++n;
        }
    }
    // A second pointer to the same check box, not another control: its state travels with the
    // other flags, and this name serves to connect its toggle and to block its signals.
    MLChB_EsameUrineSangue = MLChB_Flag[size_t(FlagEsame::ESAUS)];
    // Not a FlagEsame: the entry has its own getter and setter for it, so it stands outside kFlag
    // and takes the next free cell after the flags.
    MLChB_RadiazioniIonizzanti = new TML_CheckBox(u"Radiazioni Ionizzanti"_qs, P_Flag);
    MLChB_RadiazioniIonizzanti->setObjectName(u"MLChB_RadiazioniIonizzanti"_qs);
    flag->addWidget(MLChB_RadiazioniIonizzanti, n / kColonneFlagEsame, n % kColonneFlagEsame);

    AdvStringGrid1 = CreaControllo<QTableWidget>(g, u"AdvStringGrid1"_qs);
    AdvStringGrid1->setColumnCount(1);
    // One empty row from the start, so a new exam has a row to fill as soon as its panel is shown.
    AdvStringGrid1->setRowCount(1);
    AdvStringGrid1->setHorizontalHeaderLabels({u"Esami urine / sangue"_qs});
    AdvStringGrid1->horizontalHeader()->setStretchLastSection(true);
    AdvStringGrid1->verticalHeader()->hide();
    AdvStringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    PSB_AddRow = CreaPulsanteRapido(g, u"PSB_AddRow"_qs, {}, IconaAggiungi());
    PSB_RemoveRow = CreaPulsanteRapido(g, u"PSB_RemoveRow"_qs, {}, IconaRimuovi());
    PSB_AddEsameUrineSangue = CreaPulsanteRapido(g, u"PSB_AddEsameUrineSangue"_qs, {}, IconaNuovo());

    MLGB_TipoTesto = new TML_GroupBox(g);
    MLGB_TipoTesto->setObjectName(u"MLGB_TipoTesto"_qs);
    MLRB_Sostituisci = new TML_RadioButton(u"Sostituisci il testo precedentemente inserito"_qs, MLGB_TipoTesto);
    MLRB_Sostituisci->setObjectName(u"MLRB_Sostituisci"_qs);
    MLRB_Accoda = new TML_RadioButton(u"Accoda al testo precedentemente inserito"_qs, MLGB_TipoTesto);
    MLRB_Accoda->setObjectName(u"MLRB_Accoda"_qs);

    PSB_Salva = CreaPulsanteRapido(P_Bottom, u"PSB_Salva"_qs, u"&Conferma"_qs, IconaConferma());
    PSB_Annulla = CreaPulsanteRapido(P_Bottom, u"PSB_Annulla"_qs, u"&Annulla"_qs, IconaAnnulla());

    disponi(*this, f);
}

// The order of the steps matters. The controls must exist before they are connected, m_isRsm must
// be known before disponiPerTipo reads it, and the combos must be filled before mostraVoce looks
// up the entry's codes in them.
TF_Tabelle::TF_Tabelle(TR_Tabelle &voce, quint8 tipoTesto, int chiediTipoTesto, QWidget *parent)
    : DialogoBase(parent)
    , m_voce(voce)
{
    setObjectName(u"F_Tabelle"_qs);
    setWindowTitle(u"Tabella: "_qs);
    ui.setupUi(this);
    // The panel's list is read again before each edit.
    ui.AdvStringGrid1->setItemDelegate(new DelegatoElenco(
        this, [this] { return vociPerEditor(); }, u"EditorPannello"_qs));
    // AnyKeyPressed is left out, so typing a character on a cell does not open its editor: that
    // takes a double click, a click on the selected cell or the platform's edit key.
    ui.AdvStringGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                                       | QAbstractItemView::EditKeyPressed);

    connect(ui.PSB_Salva, &QToolButton::clicked, this, &TF_Tabelle::I_ConfermaClick);
    connect(ui.PSB_Annulla, &QToolButton::clicked, this, &TF_Tabelle::I_AnnullaClick);
    connect(ui.MLChB_EsameUrineSangue, &QCheckBox::toggled, this, &TF_Tabelle::MLChB_EsameUrineSangueClick);
    connect(ui.PSB_AddRow, &QToolButton::clicked, this, &TF_Tabelle::PSB_AddRowClick);
    connect(ui.PSB_RemoveRow, &QToolButton::clicked, this, &TF_Tabelle::PSB_RemoveRowClick);
    connect(ui.PSB_AddEsameUrineSangue, &QToolButton::clicked, this, &TF_Tabelle::PSB_AddEsameUrineSangueClick);

    // Key releases of the edits, check boxes and combos; not the memo, grid or radio buttons.
    QList<QWidget *> instradati{ui.MLE_Descrizione,           ui.MLChB_Visibile,  ui.MLCB_RischioAll3B,
                                ui.MLCB_Rischi_D8999,         ui.MLE_EsameCodice, ui.MLE_DocQuelm,
                                ui.MLChB_RadiazioniIonizzanti};
    for (TML_CheckBox *c : ui.MLChB_Flag)
        instradati.append(c);
    InstradaTasti(instradati);

    m_isRsm = Personalizzazione(&PersonalizzazioniStudio::GetIS_RSM);
    disponiPerTipo(tipoTesto, chiediTipoTesto);
    setWindowTitle(NomeTipoTabella(m_voce.GetTipoTabella()));
    // A new entry starts visible. Its other values are not copied to the controls; mostraVoce runs
    // only for an existing entry.
    if (m_voce.GetStato() == tstrInsert)
        ui.MLChB_Visibile->setChecked(true);
    if (m_voce.GetStato() == tstrUpdate)
        mostraVoce();
}

// One source for both the field's input limit and the check in Valida, so the two cannot drift
// apart: 255 characters for three kinds of longer text, 100 for the others.
int TF_Tabelle::lunghezzaMassima() const
{
    const auto tipo = TipoTabella(m_voce.GetTipoTabella());
    return tipo == TipoTabella::NoteIdoneita || tipo == TipoTabella::ValutazioniConclusive
            || tipo == TipoTabella::EsamiIntegrativi
        ? 255
        : 100;
}

void TF_Tabelle::disponiPerTipo(quint8 tipoTesto, int chiediTipoTesto)
{
    const auto tipo = TipoTabella(m_voce.GetTipoTabella());
    const bool nuova = m_voce.GetStato() == tstrInsert;
    // An existing entry without a description has its field disabled below, so the user could not
    // supply one. This flag lets Valida accept the empty text; otherwise such an entry could not
    // be confirmed at all.
    m_descrizioneVuotaConsentita = !nuova && m_voce.GetDESCRIZ().isEmpty();

    const bool abilitata = nuova || !m_voce.GetDESCRIZ().isEmpty();
    ui.MLE_Descrizione->setEnabled(abilitata);
    QPalette p = ui.MLE_Descrizione->palette();
    // The background is set by hand, white when the field can be edited and the palette's Midlight
    // shade when it cannot.
    p.setColor(QPalette::Base, abilitata ? QColor(Qt::white) : p.color(QPalette::Midlight));
    ui.MLE_Descrizione->setPalette(p);
    ui.MLE_Descrizione->ImpostaLunghezzaMassima(lunghezzaMassima());
    ImpostaMinimo(ui.MLE_Descrizione,
                  {tipo == TipoTabella::NoteIdoneita ? kLarghezzaDescrizioneNote : kLarghezzaDescrizione, 0});

    const bool rischi = tipo == TipoTabella::RischioDipendente;
    // Both lists are filled even when the second combo stays hidden. mostraVoce and CopiaInVoce
    // use both whatever m_isRsm says, so a stored code found in the list is carried through the
    // edit unseen.
    if (rischi) {
        for (const TRecRischiAll3B2009 &r : RischiAllegato3B)
            ui.MLCB_RischioAll3B->addItem(QString::fromUtf16(r.Testo), r.Codice);
        for (const TRecRischiRsm89_99 &r : RischiRsm)
            ui.MLCB_Rischi_D8999->addItem(QString::fromUtf16(r.Testo), r.Codice);
        // Qt selects the first item added to an empty combo. Without this reset a new entry would
        // take the first risk code although nobody chose it.
        ui.MLCB_RischioAll3B->setCurrentIndex(-1);
        ui.MLCB_Rischi_D8999->setCurrentIndex(-1);
    }
    ui.L_RischioAll3B->setVisible(rischi);
    ui.MLCB_RischioAll3B->setVisible(rischi);
    // The D.89/99 risks are San Marino's.
    ui.L_Rischi_D8999->setVisible(rischi && m_isRsm);
    ui.MLCB_Rischi_D8999->setVisible(rischi && m_isRsm);

    const bool esami = tipo == TipoTabella::Esame;
    ui.P_Flag->setVisible(esami);
    ui.GB_Allegato3B->setVisible(esami);
    ui.L_EsameCodice->setVisible(esami);
    ui.MLE_EsameCodice->setVisible(esami);
    // The field is shown just for the customers tested here, but its text is loaded and copied
    // back for every exam, so a stored value survives an edit made where the field is hidden.
    const bool docQuelm = esami && (IsClienteBortavia() || IsClienteMorvella());
    ui.L_DocQuelm->setVisible(docQuelm);
    ui.MLE_DocQuelm->setVisible(docQuelm);
    if (IsClienteMorvella()) {
        ui.L_DocQuelm->setText(u"Prototipo"_qs);
        ImpostaMinimo(ui.L_DocQuelm, {kLarghezzaEtichette, 0});
    }

    // All three conditions must hold. An incoming mode of 0 hides the group even when
    // chiediTipoTesto is 1, as with the nested editor opened by PSB_AddEsameUrineSangueClick. The
    // radio button is set in any case: modes 0 and 1 select the replacing one, 2 the appending
    // one.
    m_conGruppoTipoTesto = chiediTipoTesto == 1 && chiedeTipoTesto(tipo) && tipoTesto != 0;
    ui.MLGB_TipoTesto->setVisible(m_conGruppoTipoTesto);
    (tipoTesto < 2 ? ui.MLRB_Sostituisci : ui.MLRB_Accoda)->setChecked(true);

    // Read again by mostraVoce and Salva, so the extended description is loaded and written just
    // for the kinds that show it.
    m_conDettaglio = esami || tipo == TipoTabella::ServizioAzienda;
    ui.M_Dettaglio->setVisible(m_conDettaglio);
    ui.L_Dettaglio->setVisible(m_conDettaglio);

    // The panel follows the entry's stored flag here; later changes come through the check box's
    // toggled signal. A failed load is kept in m_caricamento, which makes ModificaTabella give up
    // before the window is shown.
    const bool pannello = esami && m_voce.GetESAUS();
    mostraPannello(pannello);
    if (pannello) {
        if (Esito e = caricaVociPannello(); !e)
            m_caricamento = e;
    }

    // The kind's least size first, then the design's size (or that least size when larger),
    // laid out at once so that the controls have their geometry before the window shows.
    DisponiOra(this);
    // The height follows what is visible. NoteIdoneita opens at 890 by 285 with the text-mode
    // group and at 890 by 160 without it; a risk entry gets 212 instead of 189 when the D.89/99
    // row is shown.
    const int alta = m_conGruppoTipoTesto ? 285 : 160;
    if (esami)
        resize(kLarghezzaProgetto, 709);
    else if (tipo == TipoTabella::NoteIdoneita)
        resize(kLarghezzaProgetto, alta);
    else if (rischi)
        resize(kLarghezzaProgetto, m_isRsm ? 212 : 189);
    else if (tipo == TipoTabella::ServizioAzienda)
        resize(kLarghezzaProgetto, 275);
    else
        resize(560, alta);
    DisponiOra(this);
}

void TF_Tabelle::mostraPannello(bool visibile)
{
    ui.AdvStringGrid1->setVisible(visibile);
    ui.PSB_AddRow->setVisible(visibile);
    ui.PSB_RemoveRow->setVisible(visibile);
    ui.PSB_AddEsameUrineSangue->setVisible(visibile);
}

void TF_Tabelle::mostraVoce()
{
    // Ticking this box from code would run MLChB_EsameUrineSangueClick, which loads the panel
    // items and may open a message box. disponiPerTipo has already shown the panel and loaded its
    // items, so the signal is held back while the values are set.
    QSignalBlocker blocco(ui.MLChB_EsameUrineSangue);
    ui.MLE_Descrizione->setText(m_voce.GetDESCRIZ());
    ui.MLChB_Visibile->setChecked(m_voce.GetVISIBILE());
    const auto tipo = TipoTabella(m_voce.GetTipoTabella());
    if (tipo == TipoTabella::RischioDipendente) {
        ui.MLCB_RischioAll3B->setCurrentIndex(CercaOggettoCombo(ui.MLCB_RischioAll3B, m_voce.GetCOD_RIS_A3B09()));
        ui.MLCB_Rischi_D8999->setCurrentIndex(CercaOggettoCombo(ui.MLCB_Rischi_D8999, m_voce.GetCOD_RIS_89_99()));
    }
    // A read error can leave the controls half filled. That is harmless to the entry, since the
    // failure stored in m_caricamento stops ModificaTabella before exec and before anything is
    // copied back.
    try {
        if (tipo == TipoTabella::Esame) {
            for (const Flag &fl : kFlag)
                ui.MLChB_Flag[size_t(fl.flag)]->setChecked(m_voce.GetFlag(fl.flag));
            ui.MLChB_RadiazioniIonizzanti->setChecked(m_voce.GetRadiazioniIonizzanti());
            ui.MLE_DocQuelm->setText(m_voce.GetDOC_QUELM());
            ui.MLE_EsameCodice->setText(m_voce.GetESA_COD());
            // Components are loaded whether or not the ESAUS flag is set, so ticking the box later
            // brings the stored rows into view.
            const std::vector<ComponenteEsame> componenti = CaricaComponentiEsame(m_voce.GetCODICE(),
                                                                                  m_voce.GetDatabase());
            QTableWidget *g = ui.AdvStringGrid1;
            // A panel without components still offers one row to fill.
            g->setRowCount(std::max<int>(1, int(componenti.size())));
            for (size_t i = 0; i < componenti.size(); ++i) {
                auto *cella = new QTableWidgetItem(componenti[i].descrizione);
                // The component's code travels with the cell. righePannello prefers it to the
                // text, so two components with the same description keep their own codes. The
                // table takes ownership of the item.
                cella->setData(Qt::UserRole, componenti[i].codice);
                g->setItem(int(i), 0, cella);
            }
        }
        if (m_conDettaglio)
            ui.M_Dettaglio->setPlainText(m_voce.GetDETTAGLIO());
    } catch (const fb::Error &e) {
        qCWarning(registroUi).noquote() << "F_Tabelle: entry" << m_voce.GetCODICE() << "of kind" << int(tipo)
                                        << "not read:" << e.messaggio();
        m_caricamento = Esito::fallito(kErroreLettura, e.messaggio());
    }
}

// Gives the keyboard the same two commands as the buttons, so a confirmation by key passes through
// the same checks as a click.
void TF_Tabelle::CtrlPressUp(QObject *sender, QKeyEvent *evento)
{
    ComandiRapidi comandi;
    comandi.conferma = [this](QObject *) { I_ConfermaClick(); };
    comandi.annulla = [this](QObject *) { I_AnnullaClick(); };
    GestisciTastoRapido(sender, evento->key(), evento->modifiers(), comandi);
}

// Gathers all objections instead of stopping at the first, so the user sees them together. It runs
// a database query for a new entry, but changes neither the entry nor the controls.
QString TF_Tabelle::Valida()
{
    QString messaggi;
    const QString descrizione = ui.MLE_Descrizione->text();
    // A description made only of blanks counts as empty.
    if (descrizione.trimmed().isEmpty() && !m_descrizioneVuotaConsentita)
        messaggi += u"Descrizione non impostata."_qs + kCapo;
    const int limite = lunghezzaMassima();
    if (descrizione.size() > limite)
        messaggi += u"Lunghezza Descrizione maggiore di "_qs + QString::number(limite) + u" caratteri."_qs + kCapo
            + u"La Descrizione verrà troncata."_qs + kCapo;
    // Only new entries are looked up: an existing one with an unchanged description would find its
    // own row and be reported as a duplicate of itself.
    if (m_voce.GetStato() == tstrInsert && !descrizione.trimmed().isEmpty()) {
        const QString maiuscola = MaiuscoloAZ(descrizione);
        TFiltroTabelle filtro;
        filtro.SetDESCRIZ(maiuscola);
        TRL_Tabelle lista(m_voce.GetTipoTabella(), m_voce.GetDatabase());
        // Carica has three outcomes here: true means that a matching entry exists, false with an
        // empty error means that none does, and false with an error text means that the query
        // failed.
        if (lista.Carica(filtro, false, {})) {
            messaggi += maiuscola + u": Informazione già presente in archivio."_qs + kCapo;
        } else if (!lista.GetUltimoErrore().isEmpty()) {
            // A duplicate that cannot be ruled out is not saved.
            qCWarning(registroUi).noquote()
                << "F_Tabelle: duplicate check of" << maiuscola << "failed:" << lista.GetUltimoErrore();
            messaggi += kErroreLettura + kCapo + lista.GetUltimoErrore() + kCapo;
        }
    }
    return messaggi;
}

// Accepting writes nothing by itself. It ends exec, and ModificaTabella then copies and saves, so
// a failed save is reported after the window has closed; a failed check keeps it open.
void TF_Tabelle::I_ConfermaClick()
{
    const QString messaggi = Valida();
    if (!messaggi.isEmpty()) {
        MostraMessaggio(messaggi, {mbOk}, TipoMessaggio::Informazioni);
        return;
    }
    accept();
}

void TF_Tabelle::I_AnnullaClick() { reject(); }

// Moves the shown values into the entry without touching the database. The extended description is
// not copied: Salva takes it straight from the memo.
void TF_Tabelle::CopiaInVoce()
{
    m_voce.SetDESCRIZ(ui.MLE_Descrizione->text());
    m_voce.SetVISIBILE(ui.MLChB_Visibile->isChecked());
    const auto tipo = TipoTabella(m_voce.GetTipoTabella());
    if (tipo == TipoTabella::RischioDipendente) {
        // With nothing selected the result depends on the conversion of an empty value, and an
        // invalid QVariant converts to 0, the value that the other kinds store below.
        m_voce.SetCOD_RIS_A3B09(GetOggettoSelezionato(ui.MLCB_RischioAll3B).toInt());
        m_voce.SetCOD_RIS_89_99(GetOggettoSelezionato(ui.MLCB_Rischi_D8999).toInt());
    } else {
        m_voce.SetCOD_RIS_A3B09(0);
        m_voce.SetCOD_RIS_89_99(0);
    }
    if (tipo == TipoTabella::Esame) {
        for (const Flag &fl : kFlag)
            m_voce.SetFlag(fl.flag, ui.MLChB_Flag[size_t(fl.flag)]->isChecked());
        m_voce.SetRadiazioniIonizzanti(ui.MLChB_RadiazioniIonizzanti->isChecked());
        m_voce.SetDOC_QUELM(ui.MLE_DocQuelm->text());
        // The exam code loses its outer blanks, while the description is stored as typed.
        m_voce.SetESA_COD(ui.MLE_EsameCodice->text().trimmed());
    }
}

// Yields one element per grid row, in row order. Three rows holding a picked item with code 12,
// nothing, and a text that matches no item give 12, no value, no value. An empty outer optional
// means that the lookup failed, with the reason in esito.
std::optional<std::vector<std::optional<int>>> TF_Tabelle::righePannello(Esito &esito)
{
    std::vector<std::optional<int>> righe;
    QTableWidget *g = ui.AdvStringGrid1;
    bool vociCaricate = false;
    for (int r = 0; r < g->rowCount(); ++r) {
        const QTableWidgetItem *cella = g->item(r, 0);
        const QString testo = cella ? cella->text() : QString();
        std::optional<int> codice;
        if (!testo.isEmpty()) {
            // A cell picked from the list or loaded from the database carries its code, so no
            // lookup is needed.
            if (cella->data(Qt::UserRole).isValid()) {
                codice = cella->data(Qt::UserRole).toInt();
            } else {
                // A text written without the drop-down: the code of the item with that text.
                if (!vociCaricate) {
                    // The items are read at most once per call, and only if some row needs them.
                    esito = caricaVociPannello();
                    if (!esito)
                        return std::nullopt;
                    vociCaricate = true;
                }
                for (const VoceElenco &v : std::as_const(m_vociPannello)) {
                    // The comparison is exact, case included, and the first match wins. A text
                    // without a match leaves the row without a code.
                    if (v.testo == testo) {
                        codice = v.oggetto.toInt();
                        break;
                    }
                }
            }
        }
        righe.push_back(codice);
    }
    return righe;
}

// Needs CopiaInVoce to have run, as the flag tested here and the values saved come from the entry.
// The grid is read before the unit of work begins, so a failed lookup returns with nothing to
// undo.
Esito TF_Tabelle::Salva()
{
    const TStatoRecord stato = m_voce.GetStato();
    std::vector<std::optional<int>> righe;
    if (m_voce.GetESAUS()) {
        Esito lettura;
        auto lette = righePannello(lettura);
        if (!lette)
            return Esito::fallito(kErroreMemorizzazione, lettura.dettagli);
        righe = std::move(*lette);
    }
    Database *db = nullptr;
    try {
        db = m_voce.GetDatabase();
    } catch (const fb::Error &e) {
        qCWarning(registroUi).noquote() << "F_Tabelle: no database to save into:" << e.messaggio();
        return Esito::fallito(kErroreMemorizzazione, e.messaggio());
    }
    UnitOfWork uow(db);
    // The record goes first because the components and the extended description are written under
    // its code. SalvaRecord reports failure by its return value and the entry's last error,
    // whereas the two later writes throw; both ways end in ok and errore.
    bool ok = SalvaRecord(&m_voce, false, false);
    QString errore = m_voce.GetUltimoErrore();
    if (ok) {
        try {
            if (m_voce.GetESAUS())
                ScriviComponentiEsame(m_voce.GetCODICE(), righe, db);
            if (m_conDettaglio)
                ScriviDettaglioTabella(m_voce.GetTipoTabella(), m_voce.GetCODICE(), ui.M_Dettaglio->toPlainText(), db);
        } catch (const fb::Error &e) {
            ok = false;
            errore = e.messaggio();
        }
    }
    // A failed commit is treated like a failed write, so the rollback and the restored state below
    // cover it too.
    if (ok && !uow.Commit()) {
        ok = false;
        errore = uow.Errore();
    }
    if (!ok) {
        uow.Rollback();
        // Nothing was written: a new entry stays new, and takes a fresh code next time.
        m_voce.SetStato(stato);
        qCWarning(registroUi).noquote() << "F_Tabelle: entry of kind" << m_voce.GetTipoTabella()
                                        << "not saved:" << errore;
        return Esito::fallito(kErroreMemorizzazione, errore);
    }
    return Esito::riuscito();
}

// Without the group on screen the answer is 1 whatever mode came in, even though the hidden radio
// button may be set to append.
quint8 TF_Tabelle::TipoTestoScelto() const { return m_conGruppoTipoTesto && ui.MLRB_Accoda->isChecked() ? 2 : 1; }

// Clears the list first, so a failure never leaves old items behind. An empty table is a success:
// Carica returns false but sets no error.
Esito TF_Tabelle::caricaVociPannello()
{
    m_vociPannello.clear();
    TRL_Tabelle lista(int(TipoTabella::EsamiUrineSangue), m_voce.GetDatabase());
    if (lista.Carica(TFiltroTabelle(), false, u"DESCRIZ"_qs)) {
        for (int i = 0; i < lista.Conta(); ++i)
            m_vociPannello.append({lista.Elemento(i)->GetDESCRIZ(), lista.Elemento(i)->GetCODICE()});
    } else if (!lista.GetUltimoErrore().isEmpty()) {
        qCWarning(registroUi).noquote() << "F_Tabelle: urine/blood exams not read:" << lista.GetUltimoErrore();
        return Esito::fallito(kErroreLettura, lista.GetUltimoErrore());
    }
    return Esito::riuscito();
}

// Returns a reference to the member list, whose contents change at the next load. After a failure
// the list is empty and the cell editor opens without items.
const QList<VoceElenco> &TF_Tabelle::vociPerEditor()
{
    if (Esito e = caricaVociPannello(); !e) {
        // Not while the view opens its editor: the message waits for the event loop.
        QMetaObject::invokeMethod(
            this, [e] { MostraMessaggio(e.messaggio, {mbOk}, TipoMessaggio::Errore, e.dettagli); },
            Qt::QueuedConnection);
    }
    return m_vociPannello;
}

// Unticking only hides the grid: its rows stay and reappear when the box is ticked again. While
// the box is unticked, Salva does not write them.
void TF_Tabelle::MLChB_EsameUrineSangueClick(bool spuntato)
{
    mostraPannello(spuntato);
    if (!spuntato)
        return;
    if (Esito e = caricaVociPannello(); !e)
        MostraMessaggio(e.messaggio, {mbOk}, TipoMessaggio::Errore, e.dettagli);
}

void TF_Tabelle::PSB_AddRowClick()
{
    QTableWidget *g = ui.AdvStringGrid1;
    const int r = g->currentRow();
    // The new row goes above the current one: with row 2 current, it becomes row 2 and the old one
    // row 3. Without a current cell currentRow is -1 and the row is added at the end.
    g->insertRow(r < 0 ? g->rowCount() : r);
}

// Works on the current row and does nothing without one. takeItem hands the item over to the
// caller, which must delete it; deleting a null item is harmless. removeRow frees its items
// itself.
void TF_Tabelle::PSB_RemoveRowClick()
{
    QTableWidget *g = ui.AdvStringGrid1;
    const int r = g->currentRow();
    if (r < 0)
        return;
    // The grid keeps one row to fill.
    if (g->rowCount() == 1)
        delete g->takeItem(0, 0);
    else
        g->removeRow(r);
}

// Opens a second editor on a fresh entry of kind EsamiUrineSangue in the same database. That kind
// has no panel of its own, so the nesting stops at one level. The new item is saved at once,
// independently of whether the exam is confirmed later.
void TF_Tabelle::PSB_AddEsameUrineSangueClick()
{
    TR_Tabelle nuova(tstrInsert, int(TipoTabella::EsamiUrineSangue), m_voce.GetDatabase());
    quint8 tipoTesto = 0;
    // A failure has been shown by the editor; the drop-down keeps its items.
    if (ModificaTabella(nuova, tipoTesto, 1) == EsitoDialogo::Confermato)
        m_vociPannello.append({nuova.GetDESCRIZ(), nuova.GetCODICE()});
}

namespace {

EsitoDialogo riportaFallimento(TR_Tabelle &voce, const Esito &esito)
{
    // The entry's last error is never left blank when a failure carries a message but no database
    // details.
    voce.SetUltimoErrore(esito.dettagli.isEmpty() ? esito.messaggio : esito.dettagli);
    MostraMessaggio(esito.messaggio, {mbOk}, TipoMessaggio::Errore, esito.dettagli);
    return EsitoDialogo::Fallito;
}

} // namespace

// Cancelling leaves the entry as it was, since the controls are copied only after acceptance.
// After a failed save the entry already holds the edited values, although the database does not;
// tipoTesto is assigned last, so it changes only on success.
EsitoDialogo ModificaTabella(TR_Tabelle &voce, quint8 &tipoTesto, int chiediTipoTesto)
{
    TF_Tabelle finestra(voce, tipoTesto, chiediTipoTesto);
    if (!finestra.EsitoCaricamento())
        return riportaFallimento(voce, finestra.EsitoCaricamento());
    if (finestra.exec() != QDialog::Accepted)
        return EsitoDialogo::Annullato;
    finestra.CopiaInVoce();
    const Esito esito = finestra.Salva();
    if (!esito)
        return riportaFallimento(voce, esito);
    tipoTesto = finestra.TipoTestoScelto();
    return EsitoDialogo::Confermato;
}

} // namespace vorkan::core
