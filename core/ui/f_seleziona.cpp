/*
 * Runs one modal pick-list window whose behaviour follows a mode number: the mode picks the
 * confirmation rule in kRegole, the kind of search and the optional controls. Callers set mode,
 * options and lists before showing it, because showEvent reads them to filter, restore the text
 * choice and size the window. LB_Elenco answers by its selected row and, in the search modes, is
 * rebuilt from m_elencoCompleto; ChLB_Elenco answers by its ticks. While code changes ticks in
 * bulk, m_spuntando keeps the itemChanged handler from reacting. Confirming passes through the
 * mode's rule, except for a double click in a single choice.
 */
#include "core/ui/f_seleziona.h"

#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/codes/tabelle.h"
#include "core/ui/dialogobase.h"
#include "core/ui/f_tabelle.h"
#include "core/ui/icone.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "core/ui/tastirapidi.h"

#include <QDate>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>

namespace vorkan::core {

namespace {

// Serves both as the minimum height of the text-mode group and as the height dimensionaAllaLista
// takes off when that group is hidden, so the two stay in step.
constexpr int kAltezzaGruppo = 62;

// What a mode asks before it confirms.
enum class Prova {
    Selezionato,       // the list box has a selected entry
    AlcuniSpuntati,    // at least one entry of the check list is ticked
    UnoSpuntato,       // exactly one is
    VuotoOUnoSpuntato, // the check list is empty, or exactly one is ticked
    Testo,             // the edit is not empty
    Data,              // the date is not empty
    Sempre,
};

// One row for each mode that can confirm. Rows are found by their modalita field and not by
// position, since mode 45 has none: index 45 holds mode 46. A new row also needs the array size
// raised.
struct Regola {
    int modalita;
    Prova prova;
    const char16_t *messaggio;
};

// Modes missing here (45, above 50) confirm nothing.
constexpr std::array<Regola, 50> kRegole = {{
    {0, Prova::Selezionato, u"Selezionare un comune."},
    {1, Prova::Selezionato, u"Selezionare una provincia."},
    {2, Prova::Selezionato, u"Selezionare una nazione."},
    {3, Prova::Selezionato, u"Selezionare un documento."},
    {4, Prova::Testo, u"Impostare il nome del documento."},
    {5, Prova::Selezionato, u"Selezionare una tipologia di scadenze."},
    {6, Prova::Selezionato, u"Selezionare una tipologia di statistica."},
    {7, Prova::AlcuniSpuntati, u"Selezionare una nota idoneità."},
    {8, Prova::Selezionato, u"Selezionare una sostanza cancerogena."},
    {9, Prova::Selezionato, u"Selezionare una nota."},
    {10, Prova::AlcuniSpuntati, u"Selezionare un'azienda."},
    {11, Prova::VuotoOUnoSpuntato, u"Selezionare solo una malattia professionale."},
    {12, Prova::UnoSpuntato, u"Selezionare solo un tipo di visita."},
    {13, Prova::UnoSpuntato, u"Selezionare solo una motivazione."},
    {14, Prova::UnoSpuntato, u"Selezionare solo un esame."},
    {15, Prova::UnoSpuntato, u"Selezionare solo una periodicità."},
    {16, Prova::Testo, u"Impostare la descrizione."},
    {17, Prova::Data, u"Data non impostata correttamente."},
    {18, Prova::AlcuniSpuntati, u"Selezionare una amanesi intercorrente."},
    {19, Prova::AlcuniSpuntati, u"Selezionare una amanesi familiare."},
    {20, Prova::AlcuniSpuntati, u"Selezionare una amanesi patologica."},
    {21, Prova::AlcuniSpuntati, u"Selezionare un mezzo di trasmissione idoneità."},
    {22, Prova::AlcuniSpuntati, u"Selezionare una valutazione conclusive."},
    {23, Prova::AlcuniSpuntati, u"Selezionare una ulteriore motivazione."},
    {24, Prova::UnoSpuntato, u"Selezionare solo una conclusione."},
    {25, Prova::UnoSpuntato, u"Selezionare solo un risultato."},
    {26, Prova::UnoSpuntato, u"Selezionare solo una idoneità."},
    {27, Prova::UnoSpuntato, u"Selezionare solo un giudizio"},
    {28, Prova::UnoSpuntato, u"Selezionare solo un giudizio"},
    {29, Prova::AlcuniSpuntati, u"Selezionare almeno un file"},
    {30, Prova::AlcuniSpuntati, u"Selezionare almeno una patologia attuale."},
    {31, Prova::AlcuniSpuntati, u"Selezionare almeno una diagnosi."},
    {32, Prova::AlcuniSpuntati, u"Selezionare almeno un medico curante."},
    {33, Prova::AlcuniSpuntati, u"Selezionare almeno una nota operativa."},
    {34, Prova::AlcuniSpuntati, u"Selezionare almeno una conclusione."},
    {35, Prova::AlcuniSpuntati, u"Selezionare almeno una note."},
    {36, Prova::AlcuniSpuntati, u"Selezionare almeno un farmaco."},
    {37, Prova::AlcuniSpuntati, u"Selezionare almeno uno stabilimento."},
    {38, Prova::AlcuniSpuntati, u"Selezionare almeno uno valore rischio."},
    {39, Prova::AlcuniSpuntati, u"Selezionare almeno un medico competente."},
    {40, Prova::AlcuniSpuntati, u"Selezionare almeno una mansione."},
    {41, Prova::UnoSpuntato, u"Selezionare almeno una tabella base."},
    {42, Prova::Sempre, u""},
    {43, Prova::AlcuniSpuntati, u"Selezionare almeno un esame integrativo."},
    {44, Prova::AlcuniSpuntati, u"Selezionare almeno una stampa."},
    {46, Prova::Selezionato, u"Selezionare un Servizio"},
    {47, Prova::Selezionato, u"Selezionare una Mansione"},
    {48, Prova::Selezionato, u"Selezionare un Esame"},
    {49, Prova::AlcuniSpuntati, u"Selezionare almeno un risultato audiometria."},
    {50, Prova::AlcuniSpuntati, u"Selezionare almeno un risultato spirometria."},
}};

// Returns a pointer into the constant table, or nullptr for a mode without a row, which
// I_ConfermaClick takes as "do nothing".
const Regola *regola(int modalita)
{
    const auto r = std::find_if(kRegole.begin(), kRegole.end(),
                                [&](const Regola &x) { return x.modalita == modalita; });
    return r == kRegole.end() ? nullptr : &*r;
}

// Modes whose search matches the beginning of an entry. Mode 8 searches too, but anywhere in the
// text, so callers test for it separately.
bool filtraPerInizio(int m) { return m <= 2 || (m >= 46 && m <= 48); }

// Modes that offer the replace-or-append choice. showEvent uses the same test to show the group
// and to restore the earlier choice, so a mode added here gets both.
bool conGruppoTipoTesto(int m)
{
    static constexpr std::array<int, 7> modi = {7, 18, 19, 20, 22, 30, 43};
    return std::find(modi.begin(), modi.end(), m) != modi.end();
}

// Each comparison adds 0 or 1; a partially checked entry would not count.
int spuntati(const QListWidget *l)
{
    int n = 0;
    for (int i = 0; i < l->count(); ++i)
        n += l->item(i)->checkState() == Qt::Checked;
    return n;
}

// Passing the list to the constructor appends the entry and gives the list its ownership. The
// object goes under Qt::UserRole, the link from a shown row back to its data, since rows change
// with filtering and sorting.
QListWidgetItem *nuovaVoce(QListWidget *l, const QString &testo, const QVariant &oggetto)
{
    auto *v = new QListWidgetItem(testo, l);
    v->setData(Qt::UserRole, oggetto);
    return v;
}

// Draws and edits the check list's entries; in a single choice the user cannot untick the
// ticked entry: a click on its box leaves it ticked, so the choice is never left empty.
class DelegatoSpunte : public QStyledItemDelegate
{
public:
    // Takes a function rather than a bool because the delegate is installed in the dialog's
    // constructor, before SetSceltaSingola can be called; the flag is then read at each event.
    DelegatoSpunte(std::function<bool()> sceltaSingola, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_sceltaSingola(std::move(sceltaSingola))
    { }

    bool editorEvent(QEvent *evento, QAbstractItemModel *modello, const QStyleOptionViewItem &opzione,
                     const QModelIndex &indice) override
    {
        // Must be read before the base class handles the event, because that call is what toggles
        // the box.
        const bool eraSpuntato = indice.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        const bool gestito = QStyledItemDelegate::editorEvent(evento, modello, opzione, indice);
        // Only a change from ticked to unticked is undone. Ticking another entry passes through
        // here untouched, and the itemChanged handler then unticks the rest. The space key takes
        // the same path as a click.
        if (gestito && eraSpuntato && m_sceltaSingola() && indice.data(Qt::CheckStateRole).toInt() != Qt::Checked)
            modello->setData(indice, Qt::Checked, Qt::CheckStateRole);
        return gestito;
    }

private:
    std::function<bool()> m_sceltaSingola;
};

// The search field or the date above the list, the list's own buttons beside its label,
// the list box or the check list (one of them shows), the day's-documents box and the
// text-mode group below, the buttons at the bottom.
void disponi(Ui_F_Seleziona &ui, QWidget *f)
{
    auto *tipoTesto = new QVBoxLayout(ui.MLGB_TipoTesto);
    tipoTesto->setContentsMargins(10, 4, 10, 4);
    tipoTesto->addWidget(ui.MLRB_Sostituisci);
    tipoTesto->addWidget(ui.MLRB_Accoda);
    const std::pair<QWidget *, QSize> minimi[] = {
        {ui.MLGB_TipoTesto, {0, kAltezzaGruppo}},
        {ui.MLDT_Data, {100, 0}},
        {ui.SB_AddDiaPri, {24, 22}},
        {ui.PSB_AddDiaPri, {60, 22}},
        {ui.PSB_SelectAll, {120, 22}},
        {ui.PSB_Salva, {110, 30}},
        {ui.PSB_Annulla, {110, 30}},
    };
    for (const auto &[controllo, progetto] : minimi)
        ImpostaMinimo(controllo, progetto);

    auto *ricerca = new QHBoxLayout;
    ricerca->addWidget(ui.MLE_Descrizione, 1);
    ricerca->addWidget(ui.MLDT_Data, 0, Qt::AlignLeft);
    auto *intestazione = new QHBoxLayout;
    intestazione->setSpacing(4);
    intestazione->addWidget(ui.L_Elenco, 1);
    intestazione->addWidget(ui.SB_AddDiaPri);
    intestazione->addWidget(ui.PSB_AddDiaPri);
    intestazione->addWidget(ui.PSB_SelectAll);
    auto *pannello = new QVBoxLayout(ui.Panel1);
    pannello->setContentsMargins(10, 6, 10, 8);
    pannello->setSpacing(4);
    pannello->addWidget(ui.L_Descrizione);
    pannello->addLayout(ricerca);
    pannello->addLayout(intestazione);
    // Both lists are in the layout with the same stretch; a hidden widget takes no room, so the
    // one shown gets all the free height.
    pannello->addWidget(ui.LB_Elenco, 1);
    pannello->addWidget(ui.ChLB_Elenco, 1);
    pannello->addWidget(ui.MLChB_SelezionaDocumentiDiOggi);
    pannello->addWidget(ui.MLGB_TipoTesto);

    DisponiSuPulsanti(f, ui.Panel1, ui.P_Gestione, ui.PSB_Salva, ui.PSB_Annulla, 7, 8);
}

} // namespace

// Creates every control before disponi runs, because the layout code uses nearly all the pointers.
// The controls are children of the window or its panels and are freed with them.
void Ui_F_Seleziona::setupUi(QWidget *f)
{
    P_Gestione = new QWidget(f);
    P_Gestione->setObjectName(u"P_Gestione"_qs);
    PSB_Salva = CreaPulsanteRapido(P_Gestione, u"PSB_Salva"_qs, u"&Conferma"_qs, IconaConferma());
    PSB_Annulla = CreaPulsanteRapido(P_Gestione, u"PSB_Annulla"_qs, u"&Annulla"_qs, IconaAnnulla());
    Panel1 = new QWidget(f);
    Panel1->setObjectName(u"Panel1"_qs);
    L_Descrizione = CreaEtichetta(Panel1, u"L_Descrizione"_qs, u"Descrizione"_qs);
    MLE_Descrizione = new TML_Edit(Panel1);
    MLE_Descrizione->setObjectName(u"MLE_Descrizione"_qs);
    MLE_Descrizione->ImpostaMaiuscolo(true);
    MLE_Descrizione->ImpostaLunghezzaMassima(60);
    // The Tab key does not stop here; showEvent gives the field its initial focus explicitly.
    MLE_Descrizione->setFocusPolicy(Qt::ClickFocus);
    L_Elenco = CreaEtichetta(Panel1, u"L_Elenco"_qs, u"Elenco"_qs);
    LB_Elenco = new QListWidget(Panel1);
    LB_Elenco->setObjectName(u"LB_Elenco"_qs);
    LB_Elenco->setSelectionMode(QAbstractItemView::SingleSelection);
    ChLB_Elenco = new QListWidget(Panel1);
    ChLB_Elenco->setObjectName(u"ChLB_Elenco"_qs);
    MLDT_Data = new TML_DTEdit(Panel1);
    MLDT_Data->setObjectName(u"MLDT_Data"_qs);
    MLDT_Data->SetConDateNulle(true);
    MLDT_Data->SetMax_Anni_Futuro(15);
    MLDT_Data->SetCheck_Data_Massima(false);
    MLChB_SelezionaDocumentiDiOggi = new TML_CheckBox(u"Seleziona documenti di oggi"_qs, Panel1);
    MLChB_SelezionaDocumentiDiOggi->setObjectName(u"MLChB_SelezionaDocumentiDiOggi"_qs);
    MLGB_TipoTesto = new TML_GroupBox(Panel1);
    MLGB_TipoTesto->setObjectName(u"MLGB_TipoTesto"_qs);
    MLRB_Sostituisci = new TML_RadioButton(u"Sostituisci il testo precedentemente inserito"_qs, MLGB_TipoTesto);
    MLRB_Sostituisci->setObjectName(u"MLRB_Sostituisci"_qs);
    // The default for the choice; showEvent sets it again from m_tipoTesto in the modes that show
    // the group.
    MLRB_Sostituisci->setChecked(true);
    MLRB_Accoda = new TML_RadioButton(u"Accoda al testo precedentemente inserito"_qs, MLGB_TipoTesto);
    MLRB_Accoda->setObjectName(u"MLRB_Accoda"_qs);
    SB_AddDiaPri = CreaPulsanteRapido(Panel1, u"SB_AddDiaPri"_qs, u"+"_qs);
    SB_AddDiaPri->setToolTip(u"Inserisce nuova Diagnosi Principale"_qs);
    PSB_AddDiaPri = CreaPulsanteRapido(Panel1, u"PSB_AddDiaPri"_qs, {}, IconaNuovo());
    PSB_AddDiaPri->setToolTip(u"Inserisce nuova Diagnosi Principale"_qs);
    PSB_SelectAll = CreaPulsanteRapido(Panel1, u"PSB_SelectAll"_qs, u"Seleziona tutti"_qs);

    // Controls that start hidden are laid out as well, so an entry routine only has to show them.
    disponi(*this, f);

    // What the entry routines show when their mode needs it.
    for (QWidget *w : std::initializer_list<QWidget *>{ChLB_Elenco, MLDT_Data, MLChB_SelezionaDocumentiDiOggi,
                                                       MLGB_TipoTesto, SB_AddDiaPri, PSB_AddDiaPri, PSB_SelectAll})
        w->hide();
}

TF_Seleziona::TF_Seleziona(QWidget *parent)
    : DialogoBase(parent)
{
    setObjectName(u"F_Seleziona"_qs);
    setWindowTitle(u"Seleziona"_qs);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
    ui.setupUi(this);
    // The view does not take ownership of a delegate, so the list is given as its parent to free
    // it.
    ui.ChLB_Elenco->setItemDelegate(new DelegatoSpunte([this] { return m_sceltaSingola; }, ui.ChLB_Elenco));
    resize(m_dimensioneBase);

    connect(ui.PSB_Salva, &QToolButton::clicked, this, &TF_Seleziona::I_ConfermaClick);
    connect(ui.PSB_Annulla, &QToolButton::clicked, this, &TF_Seleziona::I_AnnullaClick);
    connect(ui.MLE_Descrizione, &QLineEdit::textChanged, this, &TF_Seleziona::MLE_DescrizioneChange);
    // Goes through the mode's rule like the button, unlike a double click in the check list, which
    // closes directly.
    connect(ui.LB_Elenco, &QListWidget::itemDoubleClicked, this, &TF_Seleziona::I_ConfermaClick);
    connect(ui.ChLB_Elenco, &QListWidget::itemSelectionChanged, this, &TF_Seleziona::ChLB_ElencoClick);
    // Fires on changes made by code as well as by the user, and for data other than the tick; the
    // handler filters these out.
    connect(ui.ChLB_Elenco, &QListWidget::itemChanged, this, &TF_Seleziona::ChLB_ElencoClickCheck);
    connect(ui.ChLB_Elenco, &QListWidget::itemDoubleClicked, this, &TF_Seleziona::ChLB_ElencoDblClick);
    connect(ui.PSB_SelectAll, &QToolButton::clicked, this, &TF_Seleziona::PSB_SelectAllClick);
    connect(ui.MLChB_SelezionaDocumentiDiOggi, &QCheckBox::toggled, this,
            &TF_Seleziona::MLChB_SelezionaDocumentiDiOggiClick);
    connect(ui.SB_AddDiaPri, &QToolButton::clicked, this, &TF_Seleziona::SB_AddDiaPriClick);
    connect(ui.PSB_AddDiaPri, &QToolButton::clicked, this, &TF_Seleziona::SB_AddDiaPriClick);
    InstradaTasti({ui.MLE_Descrizione, ui.LB_Elenco, ui.ChLB_Elenco, ui.MLDT_Data});
}

// Tests isHidden and not isVisible because the result is read after the dialog has closed: by then
// no child is visible, but only a control hidden explicitly reports isHidden. With isVisible an
// append choice would be lost and come back as 1.
quint8 TF_Seleziona::TipoTestoScelto() const
{
    if (ui.MLGB_TipoTesto->isHidden() || ui.MLRB_Sostituisci->isChecked())
        return 1;
    return ui.MLRB_Accoda->isChecked() ? 2 : 1;
}

// Uses the selection and not the current row, since a list can have a current entry with nothing
// selected. The row counts within the filtered list: if a search leaves 2 entries out of 10, the
// second one is row 1 whatever its place in m_elencoCompleto.
int TF_Seleziona::IndiceSelezionato() const
{
    const auto selezione = ui.LB_Elenco->selectedItems();
    return selezione.isEmpty() ? -1 : ui.LB_Elenco->row(selezione.first());
}

// The order matters: the mode's controls are shown or hidden and the search list is filtered
// first, because the final sizing depends on the group's visibility and on the number of entries.
void TF_Seleziona::showEvent(QShowEvent *evento)
{
    DialogoBase::showEvent(evento);
    if (!ui.MLE_Descrizione->isHidden()) {
        ui.MLE_Descrizione->setFocus();
        ui.MLE_Descrizione->selectAll();
    }
    // Comes after the search field, so the date gets the focus when both are shown.
    if (!ui.MLDT_Data->isHidden())
        ui.MLDT_Data->setFocus();
    mostraPerModalita();
    if (conGruppoTipoTesto(m_modalita))
        (m_tipoTesto == 2 ? ui.MLRB_Accoda : ui.MLRB_Sostituisci)->setChecked(true);
    // The search lists follow their rule from the start: empty, or everything in 46 to 48.
    if (filtraPerInizio(m_modalita) || m_modalita == 8)
        MLE_DescrizioneChange();
    dimensionaAllaLista();
}

// Sets both controls either way, so showing or hiding them from an entry routine before the dialog
// opens has no lasting effect.
void TF_Seleziona::mostraPerModalita()
{
    ui.MLGB_TipoTesto->setVisible(conGruppoTipoTesto(m_modalita));
    // Ticking every file would defeat a single choice.
    ui.PSB_SelectAll->setVisible(m_modalita == 29 && !m_sceltaSingola);
}

// Works out the height from the base size and never from the current one, so repeated calls do not
// add up. If both lists are shown, the check list's count is used.
void TF_Seleziona::dimensionaAllaLista()
{
    int voci = 0;
    if (!ui.ChLB_Elenco->isHidden())
        voci = ui.ChLB_Elenco->count();
    else if (!ui.LB_Elenco->isHidden())
        voci = ui.LB_Elenco->count();
    const bool conElenco = !ui.ChLB_Elenco->isHidden() || !ui.LB_Elenco->isHidden();
    int altezza = m_dimensioneBase.height();
    // Up to 20 entries add nothing, then each adds 13 pixels up to 91, reached at 27 entries. With
    // the base height of 604, 25 entries and no text-mode group, the result is 604 + 65 - 62 =
    // 607.
    if (voci > 20)
        altezza += std::min(91, int(std::lround((voci - 20) * 13.0)));
    // The list takes the room of a hidden text-mode group; a prompt without a list keeps its size.
    if (conElenco && ui.MLGB_TipoTesto->isHidden())
        altezza -= kAltezzaGruppo;
    resize(m_dimensioneBase.width(), altezza);
}

void TF_Seleziona::CtrlPressUp(QObject *sender, QKeyEvent *evento)
{
    // Return and Enter are handled before the shortcuts and with any modifier. They click the
    // button instead of calling the slot, so nothing happens while the button is disabled.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        ui.PSB_Salva->click();
        return;
    }
    ComandiRapidi comandi;
    comandi.conferma = [this](QObject *) { I_ConfermaClick(); };
    comandi.annulla = [this](QObject *) { I_AnnullaClick(); };
    GestisciTastoRapido(sender, evento->key(), evento->modifiers(), comandi);
}

void TF_Seleziona::I_ConfermaClick()
{
    // Without a rule the confirm button does nothing and shows no message.
    const Regola *r = regola(m_modalita);
    if (!r)
        return;
    // Starts as false, so a Prova value that no case handles would be refused.
    bool valido = false;
    switch (r->prova) {
    case Prova::Selezionato:
        valido = IndiceSelezionato() >= 0;
        break;
    case Prova::AlcuniSpuntati:
        valido = spuntati(ui.ChLB_Elenco) > 0;
        break;
    case Prova::UnoSpuntato:
        valido = spuntati(ui.ChLB_Elenco) == 1;
        break;
    case Prova::VuotoOUnoSpuntato:
        // An empty list is accepted here, so in mode 11 the caller can get a confirmation with
        // nothing ticked. A filled list with no tick, or with two, is refused.
        valido = ui.ChLB_Elenco->count() == 0 || spuntati(ui.ChLB_Elenco) == 1;
        break;
    case Prova::Testo:
        valido = !ui.MLE_Descrizione->text().isEmpty();
        break;
    case Prova::Data:
        valido = ui.MLDT_Data->LeggiData().isValid();
        break;
    case Prova::Sempre:
        valido = true;
        break;
    }
    if (!valido) {
        // The dialog stays open after the message with its ticks and text unchanged, so the user
        // can correct the choice.
        MostraMessaggio(QString::fromUtf16(r->messaggio), {mbOk}, TipoMessaggio::Informazioni);
        return;
    }
    accept();
}

void TF_Seleziona::I_AnnullaClick() { reject(); }

// Rebuilds LB_Elenco from m_elencoCompleto on each change of the text and once from showEvent. In
// the search modes, entries put straight into LB_Elenco are therefore lost; the list must come
// through SetElencoCompleto.
void TF_Seleziona::MLE_DescrizioneChange()
{
    const bool perInizio = filtraPerInizio(m_modalita);
    // In the other modes the field is plain input, as for the text checked in modes 4 and 16, and
    // typing must not empty the list.
    if (!perInizio && m_modalita != 8)
        return;
    const QString cerca = ui.MLE_Descrizione->text();
    // Also drops the selection, so after typing the user has to select an entry again before
    // confirming.
    ui.LB_Elenco->clear();
    for (const VoceElenco &v : m_elencoCompleto) {
        // An empty search has its own case because every text starts with the empty string: modes
        // 0, 1, 2 and 8 would otherwise list everything. Comparison is case-sensitive. Searching
        // "RO" in mode 0 keeps "ROMA" but not "CERRO"; in mode 8 it would keep both.
        const bool tiene = cerca.isEmpty() ? m_modalita >= 46
            : perInizio                    ? v.testo.startsWith(cerca)
                                           : v.testo.contains(cerca);
        if (tiene)
            nuovaVoce(ui.LB_Elenco, v.testo, v.oggetto);
    }
}

// Shows the selected entry's text as the list's tooltip; with no selection the tooltip is emptied,
// so that an old text does not linger.
void TF_Seleziona::ChLB_ElencoClick()
{
    const auto selezione = ui.ChLB_Elenco->selectedItems();
    ui.ChLB_Elenco->setToolTip(selezione.isEmpty() ? QString() : selezione.first()->text());
}

// Leaves exactly one entry ticked, provided voce belongs to ChLB_Elenco; an entry from elsewhere
// would match nothing and all ticks would go.
void TF_Seleziona::spuntaSolo(QListWidgetItem *voce)
{
    // Each setCheckState below that changes a tick emits itemChanged, which would call back into
    // this method through ChLB_ElencoClickCheck.
    m_spuntando = true;
    ui.ChLB_Elenco->setCurrentItem(voce);
    for (int i = 0; i < ui.ChLB_Elenco->count(); ++i) {
        QListWidgetItem *v = ui.ChLB_Elenco->item(i);
        v->setCheckState(v == voce ? Qt::Checked : Qt::Unchecked);
    }
    m_spuntando = false;
}

// Reacts only to an entry becoming ticked in a single choice. Ticks set by code count too: once
// the single choice is on, ticking A and then B leaves only B. The signal sent when nuovaVoce
// stores the object is ignored, because the entry has no tick yet.
void TF_Seleziona::ChLB_ElencoClickCheck(QListWidgetItem *voce)
{
    if (m_spuntando || !m_sceltaSingola || voce->checkState() != Qt::Checked)
        return;
    spuntaSolo(voce);
}

// In a single choice a double click ticks the entry and closes at once, without consulting
// kRegole; it therefore also closes modes that have no rule. With several choices allowed it does
// nothing.
void TF_Seleziona::ChLB_ElencoDblClick(QListWidgetItem *voce)
{
    if (!m_sceltaSingola)
        return;
    spuntaSolo(voce);
    accept();
}

void TF_Seleziona::PSB_SelectAllClick()
{
    // Keeps the handler from running its single-choice logic for each entry ticked in the loop.
    m_spuntando = true;
    for (int i = 0; i < ui.ChLB_Elenco->count(); ++i)
        ui.ChLB_Elenco->item(i)->setCheckState(Qt::Checked);
    m_spuntando = false;
}

// Ticks the entries whose text carries today's date in either of two forms. On day 5 of month 3
// these are texts starting with the year and "_03_05", or containing "DEL 0503" followed by the
// year.
void TF_Seleziona::MLChB_SelezionaDocumentiDiOggiClick(bool spuntato)
{
    // Read once, so both forms refer to the same day even if midnight passes meanwhile.
    const QDate oggi = core::Oggi();
    const QString inizio = oggi.toString(u"yyyy_MM_dd"_qs);
    const QString del = u"DEL "_qs + oggi.toString(u"ddMMyyyy"_qs);
    m_spuntando = true;
    for (int i = 0; i < ui.ChLB_Elenco->count(); ++i) {
        QListWidgetItem *v = ui.ChLB_Elenco->item(i);
        const bool diOggi = spuntato && (v->text().startsWith(inizio) || v->text().contains(del));
        // Writes every entry, so ticks set by hand are replaced, and clearing the box unticks the
        // whole list.
        v->setCheckState(diOggi ? Qt::Checked : Qt::Unchecked);
    }
    m_spuntando = false;
}

// Opens the table editor on a new entry and, once it is confirmed, adds the result to the check
// list without reloading it. The description and code are read from voce after the editor closes.
void TF_Seleziona::SB_AddDiaPriClick()
{
    TR_Tabelle voce(tstrInsert, int(TipoTabella::DiagnosiPrincipali));
    quint8 tipoTesto = 0;
    // A failed save has been shown by the editor: the list stays as it is.
    if (ModificaTabella(voce, tipoTesto, 1) != EsitoDialogo::Confermato)
        return;
    QListWidgetItem *v = nuovaVoce(ui.ChLB_Elenco, voce.GetDESCRIZ(), voce.GetCODICE());
    v->setFlags(v->flags() | Qt::ItemIsUserCheckable);
    // The box is drawn only once a check state has been set, so this is needed even though the
    // entry starts unticked; the user still has to tick the new diagnosis.
    v->setCheckState(Qt::Unchecked);
    // Puts the new entry in its place by text. Rows may shift, so row numbers taken earlier no
    // longer hold, while item pointers and ticks do.
    ui.ChLB_Elenco->sortItems();
}

} // namespace vorkan::core
