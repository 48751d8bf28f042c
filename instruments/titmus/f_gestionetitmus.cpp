/*
 * Shows one exam as nine tables and moves its values between those tables and the record.
 * PreparaGriglieTitmus must run first, since it creates the items and tags each answer cell with
 * its place in the map. CaricaTitmusAVideo then fills the items from the record, and
 * SalvaTitmusDaVideo reads them back, both walking that same map. In between, the item texts hold
 * the state of the grids: a click toggles an X, typing changes the editable cells, and the
 * delegate picks font and colour from tag and text. ApriGestioneTitmus runs this sequence and
 * stores once the dialog is accepted.
 */
#include "instruments/titmus/f_gestionetitmus.h"

#include "core/base/conversioni.h"
#include "core/base/conversioni_sicure.h"
#include "core/base/notificatore.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/cursoreattesa.h"
#include "core/ui/tastirapidi.h"
#include "instruments/titmus/mappatitmus.h"
#include "instruments/titmus/stampatitmus.h"
#include "records/exams/vis_titmus.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace vorkan::instruments {

namespace {

using R = records::TR_Vis_Titmus;

// The role of a grid item: what the cell is (Etichetta, or the index of its cell in the
// map plus one).
constexpr int RuoloCella = Qt::UserRole + 1;
// The tick is plain text in the item, so loading, clicking, saving and drawing all compare with
// this constant. It must differ from the acuity key letters (A, B, D, S), or an unticked target
// would read back as ticked.
constexpr const char16_t *kSpunta = u"X";

// With principale set, column 0 is a wide caption column; without it every column is narrow and
// the grid is a side grid, whose unused rows get merged.
struct FormaGriglia {
    const char16_t *nome;
    int colonne, righe;
    bool principale;
};

// Indexed by the grid constants and kept in the same order as campi in the constructor; moving a
// row here gives a grid the name and size of another. A main grid and its side grid have equal row
// counts so that their rows line up.
constexpr FormaGriglia kForme[NumeroGriglieTitmus] = {
    {u"ASG_TestLontano", 37, 11, true}, {u"ASG_TL2", 24, 11, false},    {u"ASG_TestVicino", 37, 11, true},
    {u"ASG_TV2", 24, 11, false},        {u"ASG_TestIntermedio", 37, 7, true}, {u"ASG_TI2", 24, 7, false},
    {u"ASG_CampoVisivo", 37, 3, true},  {u"ASG_CV2", 24, 3, false},    {u"ASG_Visus", 37, 1, true},
};

// Heights in pixels, the same for a main grid and its side grid so that the two stay level. The
// taller rows carry two-line labels: rows 6, 7 and 8 of the distance and near tests, and row 1 of
// the intermediate test with inches over centimetres.
int AltezzaRiga(int griglia, int riga)
{
    switch (griglia) {
    case TL:
    case TL2:
    case TV:
    case TV2:
        return riga == 6 ? 25 : (riga == 7 || riga == 8) ? 30 : 18;
    case TI:
    case TI2:
        return riga == 1 ? 30 : 18;
    default:
        return 18;
    }
}

// The three main grids with acuity key letters, whose unticked cells CarattereCella draws small.
bool GrigliaTest(int griglia) { return griglia == TL || griglia == TV || griglia == TI; }

// Works out the look of a cell at paint time instead of storing it in the item, so a new text
// changes the font with no further call.
class PitturaTitmus final : public QStyledItemDelegate
{
public:
    PitturaTitmus(const TF_GestioneTitmus *finestra, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_finestra(finestra)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem *opzione, const QModelIndex &indice) const override
    {
        // The base call fills the option from the item and would overwrite the settings below if
        // it came after them.
        QStyledItemDelegate::initStyleOption(opzione, indice);
        const auto *griglia = qobject_cast<const QTableWidget *>(opzione->widget);
        if (!griglia)
            return;
        opzione->font = m_finestra->CarattereCella(griglia, indice.column(), indice.row());
        // The metrics are a separate field and would still describe the previous font if only the
        // font were replaced.
        opzione->fontMetrics = QFontMetrics(opzione->font);
        if (indice.data(RuoloCella).toInt() > 0) {
            opzione->displayAlignment = Qt::AlignCenter;
        } else {
            opzione->displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
            opzione->backgroundBrush = QColor(241, 245, 250);
        }
    }

private:
    const TF_GestioneTitmus *m_finestra;
};

// Undoes the plus one of the tag: tag 1 is map entry 0, while tag 0 or a missing item gives null.
// The pointer leads into the static map, so it stays valid.
const CellaTitmus *CellaDi(const QTableWidgetItem *item)
{
    const int i = item ? item->data(RuoloCella).toInt() : 0;
    return i > 0 ? &MappaCelleTitmus()[size_t(i - 1)] : nullptr;
}

// Grows a short list before writing: with an empty list and indice 8 the list becomes nine long,
// entries 0 to 7 false and entry 8 equal to v. A false is written too, so unticking a target
// reaches the record.
void ScriviElemento(R &r, const CellaTitmus &c, bool v)
{
    QList<bool> &g = c.gruppo(r);
    if (g.size() <= c.indice)
        g.resize(c.indice + 1);
    g[c.indice] = v;
}

} // namespace

// Builds the widgets and connections but leaves the grids without items, so PreparaGriglieTitmus
// has to run before anything reads a cell. The record is held by reference and must outlive the
// window.
TF_GestioneTitmus::TF_GestioneTitmus(R &record, int dipendente, const QString &noteVisita, const QDate &giorno,
                                     QWidget *parent)
    : core::DialogoBase(parent)
    , m_record(record)
    , m_dipendente(dipendente)
    , m_noteVisita(noteVisita)
    , m_data(giorno)
{
    setObjectName(u"TF_GestioneTitmus"_qs);
    setWindowTitle(u"Gestione Titmus"_qs);
    resize(1008, 702);

    auto *pannello = new QWidget(this);
    pannello->setObjectName(u"P_Griglie"_qs);
    pannello->setAutoFillBackground(true);
    QPalette bianco = pannello->palette();
    bianco.setColor(QPalette::Window, Qt::white);
    pannello->setPalette(bianco);
    auto *griglie = new QGridLayout(pannello);
    griglie->setSpacing(4);
    QTableWidget **campi[NumeroGriglieTitmus] = {&ASG_TestLontano, &ASG_TL2,  &ASG_TestVicino,
                                                &ASG_TV2,         &ASG_TestIntermedio, &ASG_TI2,
                                                &ASG_CampoVisivo, &ASG_CV2,  &ASG_Visus};
    // One delegate serves all nine grids. A view does not take ownership of its delegate, so the
    // window is its parent.
    auto *pittura = new PitturaTitmus(this, this);
    for (int g = 0; g < NumeroGriglieTitmus; ++g) {
        auto *t = new QTableWidget(kForme[g].righe, kForme[g].colonne, pannello);
        t->setObjectName(QString::fromUtf16(kForme[g].nome));
        t->horizontalHeader()->hide();
        t->verticalHeader()->hide();
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setSelectionMode(QAbstractItemView::NoSelection);
        // These triggers apply to the whole grid; the item flags set in PreparaGriglieTitmus
        // decide which cells really open an editor.
        t->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                           | QAbstractItemView::AnyKeyPressed);
        t->setItemDelegate(pittura);
        // A style's default minimum can be wider than the 13-pixel columns, so it is lowered
        // before the widths are set.
        t->horizontalHeader()->setMinimumSectionSize(1);
        t->verticalHeader()->setMinimumSectionSize(1);
        int larghezza = 0, altezza = 0;
        for (int c = 0; c < kForme[g].colonne; ++c) {
            // A main grid of 37 columns comes to 135 + 36 * 13 = 603 pixels, a side grid of 24 to
            // 24 * 13 = 312.
            const int w = kForme[g].principale && c == 0 ? 135 : 13;
            t->setColumnWidth(c, w);
            larghezza += w;
        }
        for (int r = 0; r < kForme[g].righe; ++r) {
            const int h = AltezzaRiga(g, r);
            t->setRowHeight(r, h);
            altezza += h;
        }
        // The scroll bars are off, so a smaller widget would leave cells out of reach; the frame
        // is added on both sides.
        t->setFixedSize(larghezza + 2 * t->frameWidth(), altezza + 2 * t->frameWidth());
        connect(t, &QTableWidget::cellClicked, this, [this, t](int riga, int colonna) { ClickCell(t, riga, colonna); });
        *campi[g] = t;
        m_griglie[g] = t;
        // Puts each side grid to the right of its main grid: index 3 goes to row 1, column 1. The
        // last grid, index 8, stands alone in row 4.
        griglie->addWidget(t, g / 2, g % 2, Qt::AlignLeft | Qt::AlignTop);
    }
    // Row 5 and column 2 are empty and take the spare space, which keeps the grids packed at the
    // top left.
    griglie->setRowStretch(5, 1);
    griglie->setColumnStretch(2, 1);

    auto *destra = new QWidget(this);
    destra->setObjectName(u"P_Comandi"_qs);
    destra->setFixedWidth(90);
    auto *v = new QVBoxLayout(destra);
    MLChB_LentiContatto = core::CreaCasella(destra, u"MLChB_LentiContatto"_qs, u"Lenti a cont."_qs);
    MLChB_Occhiali = core::CreaCasella(destra, u"MLChB_Occhiali"_qs, u"Occhiali"_qs);
    auto *etichetta = core::CreaEtichetta(destra, u"L_TipoOcchiali"_qs, u"Tipo occhiali"_qs);
    MLCB_TipoOcchiali = core::CreaControllo<QComboBox>(destra, u"MLCB_TipoOcchiali"_qs);
    PSB_Stampa = core::CreaPulsante(destra, u"PSB_Stampa"_qs, u"&Stampa"_qs);
    PSB_Conferma = core::CreaPulsante(destra, u"PSB_Conferma"_qs, u"&Conferma"_qs);
    PSB_Annulla = core::CreaPulsante(destra, u"PSB_Annulla"_qs, u"&Annulla"_qs);
    for (QWidget *w : QList<QWidget *>{MLChB_LentiContatto, MLChB_Occhiali, etichetta, MLCB_TipoOcchiali})
        v->addWidget(w);
    v->addStretch(1);
    for (QWidget *w : QList<QWidget *>{PSB_Stampa, PSB_Conferma, PSB_Annulla})
        v->addWidget(w);
    // The print lives above the instruments; without one the command is not offered.
    PSB_Stampa->setVisible(GetStampaTitmus() != nullptr);
    // Auto-default buttons in a QDialog can be pressed by Enter, which would close or print while
    // someone is typing in a grid.
    for (QPushButton *b : {PSB_Stampa, PSB_Conferma, PSB_Annulla})
        b->setAutoDefault(false);

    auto *h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(pannello, 1);
    h->addWidget(destra);

    connect(PSB_Conferma, &QPushButton::clicked, this, &TF_GestioneTitmus::PSB_ConfermaClick);
    connect(PSB_Annulla, &QPushButton::clicked, this, &TF_GestioneTitmus::PSB_AnnullaClick);
    connect(PSB_Stampa, &QPushButton::clicked, this, &TF_GestioneTitmus::PSB_StampaClick);

    InstradaTasti({ASG_TestLontano, ASG_TL2, ASG_TestVicino, ASG_TV2, ASG_TestIntermedio, ASG_TI2, ASG_Visus,
                   MLChB_LentiContatto, MLChB_Occhiali, MLCB_TipoOcchiali});
    // The visual-field grids take no shortcut: Alt+letter there reaches neither routine nor button.
    ASG_CampoVisivo->installEventFilter(this);
    ASG_CV2->installEventFilter(this);
}

// Replaces every item, so whatever the grids showed is lost and CaricaTitmusAVideo has to follow.
// Labels and answer cells share the rows, and their column ranges must not overlap, because table
// spans cannot.
void TF_GestioneTitmus::PreparaGriglieTitmus()
{
    MLCB_TipoOcchiali->clear();
    for (int codice = 0; codice <= 5; ++codice)
        MLCB_TipoOcchiali->addItem(codice == 0 ? QString() : core::GetDescrizioneLentiTitmus(codice), codice);
    // Adding to an empty combo selects its first entry; -1 undoes that. SalvaTitmusDaVideo stores
    // no selection as 0, the same code as the blank entry.
    MLCB_TipoOcchiali->setCurrentIndex(-1);

    QTableWidget *const *griglie = m_griglie;
    QList<QList<bool>> righeUsate(NumeroGriglieTitmus);
    for (int g = 0; g < NumeroGriglieTitmus; ++g) {
        QTableWidget *t = griglie[g];
        t->clearSpans();
        t->clearContents();
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c) {
                auto *item = new QTableWidgetItem;
                item->setFlags(Qt::ItemIsEnabled);
                item->setData(RuoloCella, 0);
                t->setItem(r, c, item);
            }
        righeUsate[g] = QList<bool>(t->rowCount(), false);
    }
    // fine is the last column, inclusive, so 5 to 6 spans two columns. A one-column range needs no
    // span but still marks its row as used.
    const auto unisci = [&](int g, int colonna, int riga, int fine) {
        righeUsate[g][riga] = true;
        if (fine > colonna)
            griglie[g]->setSpan(riga, colonna, 1, fine - colonna + 1);
    };
    for (const EtichettaTitmus &e : EtichetteTitmus()) {
        unisci(e.griglia, e.colonna, e.riga, e.fine);
        griglie[e.griglia]->item(e.riga, e.colonna)->setText(e.testo);
    }
    const std::vector<CellaTitmus> &mappa = MappaCelleTitmus();
    for (size_t i = 0; i < mappa.size(); ++i) {
        const CellaTitmus &c = mappa[i];
        unisci(c.griglia, c.colonna, c.riga, c.fine);
        QTableWidgetItem *item = griglie[c.griglia]->item(c.riga, c.colonna);
        item->setData(RuoloCella, int(i + 1));
        // Tick cells stay read-only and change through ClickCell; numbers and notes are typed.
        if (!c.Spunta())
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable);
    }
    // The rows of a side grid that hold nothing are one empty cell, and so is its row 0.
    for (int g = 0; g < NumeroGriglieTitmus; ++g)
        if (!kForme[g].principale)
            for (int r = 0; r < griglie[g]->rowCount(); ++r)
                if (!righeUsate[g][r] || r == 0)
                    griglie[g]->setSpan(r, 0, 1, griglie[g]->columnCount());
}

void TF_GestioneTitmus::CaricaTitmusAVideo()
{
    QTableWidget *const *griglie = m_griglie;
    for (const CellaTitmus &c : MappaCelleTitmus()) {
        QString testo;
        switch (c.tipo) {
        case CellaTitmus::Flag:
            testo = c.leggiFlag(m_record) ? QString::fromUtf16(kSpunta) : QString();
            break;
        case CellaTitmus::Acuita:
        case CellaTitmus::Elemento: {
            // value() returns false past the end of the list, so a record with a short or empty
            // group loads as unticked. An unticked acuity target shows its key letter, other
            // targets stay blank.
            const bool spuntato = c.gruppo(m_record).value(c.indice);
            testo = spuntato ? QString::fromUtf16(kSpunta) : (c.tipo == CellaTitmus::Acuita ? QString(c.chiave) : QString());
            break;
        }
        case CellaTitmus::Visus:
        case CellaTitmus::Totale: {
            const int valore = c.leggiIntero(m_record);
            // Zero is shown as a blank cell, so a stored 0 and a value never entered look alike.
            testo = valore != 0 ? QString::number(valore) : QString();
            break;
        }
        case CellaTitmus::Nota:
            testo = c.leggiTesto(m_record);
            break;
        }
        griglie[c.griglia]->item(c.riga, c.colonna)->setText(testo);
    }
    MLChB_LentiContatto->setChecked(m_record.GetLENTI_CONTATTO());
    MLChB_Occhiali->setChecked(m_record.GetOCCHIALI());
    MLCB_TipoOcchiali->setCurrentIndex(core::CercaOggettoCombo(MLCB_TipoOcchiali, m_record.GetTIPO_OCCHIALI()));
}

// Stores without checking ranges, so both the confirm and the print path run ControllaValoriTitmus
// beforehand.
void TF_GestioneTitmus::SalvaTitmusDaVideo()
{
    // A cell still being typed into counts with what it shows.
    for (QTableWidget *t : m_griglie)
        if (QWidget *editore = QApplication::focusWidget(); editore && t->viewport()->isAncestorOf(editore)) {
            // These are protected slots of the view, hence the calls by name. The commit comes
            // first because closing the editor drops its text.
            QMetaObject::invokeMethod(t, "commitData", Q_ARG(QWidget *, editore));
            QMetaObject::invokeMethod(t, "closeEditor", Q_ARG(QWidget *, editore),
                                      Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
        }
    QTableWidget *const *griglie = m_griglie;
    for (const CellaTitmus &c : MappaCelleTitmus()) {
        const QString testo = griglie[c.griglia]->item(c.riga, c.colonna)->text();
        // Only the exact tick counts; a blank and a key letter both store false.
        const bool spuntato = testo == QStringView(kSpunta);
        switch (c.tipo) {
        case CellaTitmus::Flag:
            c.scriviFlag(m_record, spuntato);
            break;
        case CellaTitmus::Acuita:
        case CellaTitmus::Elemento:
            ScriviElemento(m_record, c, spuntato);
            break;
        case CellaTitmus::Visus:
        case CellaTitmus::Totale:
            c.scriviIntero(m_record, core::ConvertiStringaIntero(testo));
            break;
        case CellaTitmus::Nota:
            c.scriviTesto(m_record, testo.trimmed());
            break;
        }
    }
    m_record.SetLENTI_CONTATTO(MLChB_LentiContatto->isChecked());
    m_record.SetOCCHIALI(MLChB_Occhiali->isChecked());
    const QVariant tipo = core::GetOggettoSelezionato(MLCB_TipoOcchiali);
    m_record.SetTIPO_OCCHIALI(tipo.isValid() ? tipo.toInt() : 0);
}

// Counts the text before the trimming done on saving, so outer spaces count towards the limit.
bool TF_GestioneTitmus::ControllaNoteTitmus(QString &messaggio) const
{
    messaggio.clear();
    for (const CellaTitmus &c : MappaCelleTitmus())
        if (c.tipo == CellaTitmus::Nota && m_griglie[c.griglia]->item(c.riga, c.colonna)->text().size() > R::LarghezzaNota)
            messaggio += u"- Le note %1 superano la lunghezza massima di %2 caratteri.\n"_qs.arg(c.descrizione).arg(
                R::LarghezzaNota);
    return messaggio.isEmpty();
}

// Both ends are allowed, and the upper one depends on the cell through Massimo(). The message
// collects one line for each cell out of range, and its being empty is the result.
bool TF_GestioneTitmus::ControllaValoriTitmus(QString &messaggio) const
{
    messaggio.clear();
    for (const CellaTitmus &c : MappaCelleTitmus())
        if (c.tipo == CellaTitmus::Visus || c.tipo == CellaTitmus::Totale) {
            const int valore = core::ConvertiStringaIntero(m_griglie[c.griglia]->item(c.riga, c.colonna)->text());
            if (valore < 0 || valore > c.Massimo())
                messaggio += u"- Il valore %1 deve essere compreso tra 0 e %2.\n"_qs.arg(c.descrizione).arg(c.Massimo());
        }
    return messaggio.isEmpty();
}

QFont TF_GestioneTitmus::CarattereCella(const QTableWidget *griglia, int colonna, int riga) const
{
    QFont f = griglia->font();
    const QTableWidgetItem *item = griglia->item(riga, colonna);
    // Turns the widget back into its grid number, which works because m_griglie is filled in that
    // order.
    const int g = int(std::find(std::begin(m_griglie), std::end(m_griglie), griglia) - std::begin(m_griglie));
    if (CellaDi(item)) {
        const QString testo = item->text();
        // In the three main test grids an X or a longer text is bold 9 point, while a lone key
        // letter such as A is plain 7 point. Answer cells of the other grids are bold 9 point
        // whatever they hold.
        const bool marcata = !GrigliaTest(g) || testo == QStringView(kSpunta) || testo.size() > 1;
        f.setBold(marcata);
        f.setPointSize(marcata ? 9 : 7);
    } else if ((g == TL || g == TL2 || g == TV || g == TV2) && riga == 6 && colonna > 0) {
        f.setPointSize(6);
    }
    return f;
}

// Labels and typed cells ignore the click. For the rest, X becomes blank, and a blank or a key
// letter becomes X.
void TF_GestioneTitmus::ClickCell(QTableWidget *griglia, int riga, int colonna)
{
    QTableWidgetItem *item = griglia->item(riga, colonna);
    const CellaTitmus *c = CellaDi(item);
    if (!c || !c->Spunta())
        return;
    // A key letter counts as not ticked: the click ticks it.
    item->setText(item->text() == QStringView(kSpunta) ? QString() : QString::fromUtf16(kSpunta));
}

void TF_GestioneTitmus::PSB_ConfermaClick()
{
    QString messaggio;
    // Each check clears the message first, and the second runs only if the first passes, so one
    // box lists either long notes or bad values, not both.
    if (!ControllaNoteTitmus(messaggio) || !ControllaValoriTitmus(messaggio)) {
        core::Informa(messaggio.trimmed());
        return;
    }
    // Only closes the dialog; ApriGestioneTitmus does the storing when it sees the accepted
    // result.
    accept();
}

void TF_GestioneTitmus::PSB_AnnullaClick() { reject(); }

void TF_GestioneTitmus::PSB_StampaClick()
{
    StampaTitmus *stampa = GetStampaTitmus();
    if (!stampa)
        return;
    QString messaggio;
    if (!ControllaValoriTitmus(messaggio)) {
        core::Informa(messaggio.trimmed());
        return;
    }
    const core::CursoreAttesa attesa;
    // The print is handed the record, not the grids, so the screen is stored first. A later
    // Annulla does not take this back.
    SalvaTitmusDaVideo();
    stampa->Stampa(this, m_record, m_noteVisita, m_data, m_dipendente);
}

void TF_GestioneTitmus::CtrlPressUp(QObject *sender, QKeyEvent *evento)
{
    core::ComandiRapidi comandi;
    comandi.conferma = [this](QObject *) { PSB_ConfermaClick(); };
    comandi.annulla = [this](QObject *) { PSB_AnnullaClick(); };
    core::GestisciTastoRapido(sender, evento->key(), evento->modifiers(), comandi);
}

bool TF_GestioneTitmus::eventFilter(QObject *oggetto, QEvent *evento)
{
    if ((oggetto == ASG_CampoVisivo || oggetto == ASG_CV2)
        && (evento->type() == QEvent::ShortcutOverride || evento->type() == QEvent::KeyPress)
        && (static_cast<QKeyEvent *>(evento)->modifiers() & Qt::AltModifier)) {
        // Accepting the override keeps the window's shortcuts from firing; the key then arrives as
        // an ordinary press, which is swallowed here by returning true.
        evento->accept();
        return evento->type() == QEvent::KeyPress;
    }
    // A grid would take Alt+letter for its keyboard search, and the window's accelerators
    // would then never fire in it.
    if (evento->type() == QEvent::ShortcutOverride && qobject_cast<QTableWidget *>(oggetto)
        && (static_cast<QKeyEvent *>(evento)->modifiers() & Qt::AltModifier))
        return true;
    return core::DialogoBase::eventFilter(oggetto, evento);
}

bool ApriGestioneTitmus(R &record, int dipendente, const QString &noteVisita, const QDate &data, QWidget *parent)
{
    TF_GestioneTitmus finestra(record, dipendente, noteVisita, data, parent);
    // The order matters: loading writes into items and selects from combo entries that exist only
    // after this call.
    finestra.PreparaGriglieTitmus();
    finestra.CaricaTitmusAVideo();
    if (finestra.exec() != QDialog::Accepted)
        return false;
    // The dialog is closed but the object still lives, so its cells can still be read.
    finestra.SalvaTitmusDaVideo();
    return true;
}

bool GestioneTitmusFinestra::ApriGestioneTitmus(R &record, int dipendente, const QString &noteVisita,
                                                const QDate &data, QWidget *parent)
{
    // The namespace is needed: unqualified, the name would find this method itself and recurse
    // without end.
    return instruments::ApriGestioneTitmus(record, dipendente, noteVisita, data, parent);
}

} // namespace vorkan::instruments
