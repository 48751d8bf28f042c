/*
 * Builds the list tab shared by the main window's levels: a table over a model the tab owns, a
 * title label and a row of command buttons. Clicks, keys and header sorting are turned into
 * signals, so the tab itself opens or reloads no record here. The level given at construction
 * decides the selection mode, the columns read for code and name, and the way of sorting. Rows are
 * identified by the code stored in the model, which is how a record is found again after the list
 * changes, and selection changes made here go through SelezionaRiga.
 */
#include "main/schedalista.h"

#include "core/files/widgets/colonnegriglia.h"
#include "core/files/widgets/layoutgriglie.h"
#include "main/comandilivello.h"
#include "services/grigliaaziende.h"
#include "services/grigliavisite.h"
#include "services/modellogriglia.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace vorkan::main {

SchedaLista::SchedaLista(int livello, const QString &nomeLista, const QString &nomeAggiorna,
                         services::DelegatoGriglia::ColoreCella colore, QWidget *parent)
    : QWidget(parent)
    , m_livello(livello)
    , m_modello(std::make_unique<services::TModelloGriglia>())
{
    m_vista = new QTableView(this);
    m_vista->setObjectName(nomeLista);
    // Has to come before the selection signal is connected below, because setting a model gives
    // the view a new selection model.
    m_vista->setModel(m_modello.get());
    m_vista->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Employees are moved and visits copied several at a time.
    m_vista->setSelectionMode(livello == kLivelloDipendenti || livello == kLivelloVisite
                                  ? QAbstractItemView::ExtendedSelection
                                  : QAbstractItemView::SingleSelection);
    m_vista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One line a row: a text too long for its column is cut on the right.
    m_vista->setWordWrap(false);
    m_vista->setTextElideMode(Qt::ElideRight);
    // With a font 14 pixels high the picture's 16 win and the row is 22; with one of 20 the row is
    // 26.
    const int altezzaRiga = std::max(m_vista->fontMetrics().height(), 16) + 6; // a line or a grid picture
    m_vista->verticalHeader()->setMinimumSectionSize(altezzaRiga);
    m_vista->verticalHeader()->setDefaultSectionSize(altezzaRiga);
    // The view's own sorting would call the model's sort directly and pass over the visits'
    // special order; the header's clicks are handled below instead.
    m_vista->setSortingEnabled(false);
    m_vista->horizontalHeader()->setSectionsClickable(true);
    m_vista->verticalHeader()->hide();
    m_vista->installEventFilter(this);
    m_vista->setContextMenuPolicy(Qt::CustomContextMenu);
    // The point arrives in the coordinates of the viewport, not of the whole table with its
    // header, so it is mapped from there.
    connect(m_vista, &QWidget::customContextMenuRequested, this, [this](const QPoint &punto) {
        QMenu menu(m_vista);
        menu.setObjectName(u"PUP_Griglia"_qs);
        menu.addAction(u"Salva largh. colonne"_qs, this, &SchedaLista::SalvaLarghezzeRichiesto);
        menu.exec(m_vista->viewport()->mapToGlobal(punto));
    });
    // The name column in bold.
    m_vista->setItemDelegate(
        new services::DelegatoGriglia(livello == kLivelloAziende ? 3 : 1, std::move(colore), m_vista));
    connect(m_vista->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &SchedaLista::RigaCambiata);
    connect(m_vista, &QTableView::doubleClicked, this, &SchedaLista::ModificaRichiesta);
    connect(m_vista->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        // The same column again turns the direction, another starts ascending.
        QHeaderView *intestazione = m_vista->horizontalHeader();
        const Qt::SortOrder ordine = intestazione->sortIndicatorSection() == c
                && intestazione->sortIndicatorOrder() == Qt::AscendingOrder
            ? Qt::DescendingOrder
            : Qt::AscendingOrder;
        // Visits have an ordering routine of their own; the other levels use the model's sort.
        if (m_livello == kLivelloVisite)
            services::OrdinaVisite(*m_modello, c, ordine);
        else
            m_modello->sort(c, ordine);
        // The arrow is set from the order the model holds, before the window hears that the rows
        // have moved.
        MostraOrdine();
        emit Ordinata();
    });
    m_vista->horizontalHeader()->setSortIndicatorShown(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The list's group title, such as the employees' note on the columns with "(*)".
    auto *titolo = new QLabel(this);
    titolo->setObjectName(u"L_Titolo"_qs + nomeLista);
    titolo->setAlignment(Qt::AlignCenter);
    // The title is read again at each model reset, so a newly loaded list brings its own. The
    // label is the connection's context, which ends the connection when the label goes.
    connect(m_modello.get(), &QAbstractItemModel::modelReset, titolo,
            [titolo, m = m_modello.get()] { titolo->setText(m->Titolo()); });
    auto *lista = new QVBoxLayout;
    lista->addWidget(titolo);
    lista->addWidget(m_vista, 1);
    layout->addLayout(lista, 1);
    m_comandi = new QHBoxLayout;
    // The stretch stays last and keeps the buttons to the left. It must be in place before the
    // first AggiungiComando, which counts on it.
    m_comandi->addStretch();
    layout->addLayout(m_comandi);
    QPushButton *aggiorna = AggiungiComando(nomeAggiorna, u"Aggiorna"_qs);
    // Created first, so it leads the row whenever it is shown; it starts hidden.
    aggiorna->hide();
    connect(aggiorna, &QPushButton::clicked, this, &SchedaLista::AggiornaRichiesto);
}

SchedaLista::~SchedaLista()
{
    // The view goes with the widget tree, after the model it shows: detached first.
    m_vista->setModel(nullptr);
}

// Departments and employees, the levels without a case of their own, keep the code in column 0.
int SchedaLista::ColonnaCodice() const
{
    switch (m_livello) {
    case kLivelloAziende:
        return services::kColonnaCodiceAzienda;
    case kLivelloVisite:
        return services::kColonnaCodiceVisita;
    default:
        return 0;
    }
}

// For companies, departments and employees this is the column the constructor has drawn in bold;
// for visits it is column 0.
int SchedaLista::ColonnaNome() const { return m_livello == kLivelloAziende ? 3 : m_livello == kLivelloVisite ? 0 : 1; }

int SchedaLista::CodiceCorrente() const
{
    const QModelIndex corrente = m_vista->currentIndex();
    if (!corrente.isValid())
        return 0;
    return m_modello->Dato(corrente.row(), ColonnaCodice(), services::RuoloCodice).toInt();
}

// The first row wins over the code when both are given. A code not found in the list leaves the
// selection and the scroll position as they were.
void SchedaLista::Riposiziona(int codice, bool primaRiga)
{
    int riga = -1;
    if (primaRiga || codice == 0) {
        riga = m_modello->rowCount() > 0 ? 0 : -1;
    } else {
        for (int r = 0; r < m_modello->rowCount(); ++r)
            if (m_modello->Dato(r, ColonnaCodice(), services::RuoloCodice).toInt() == codice) {
                riga = r;
                break;
            }
    }
    if (riga < 0)
        return;
    SelezionaRiga(riga);
    m_vista->scrollTo(m_modello->index(riga, 0));
}

void SchedaLista::RimuoviRigaCorrente()
{
    const int riga = m_vista->currentIndex().row();
    // Without a current row the index gives -1.
    if (riga < 0 || riga >= m_modello->rowCount())
        return;
    m_modello->RimuoviRiga(riga);
    m_modello->AssicuraRigaVuota();
    // Removing row 1 selects the record that moved up into row 1; removing row 4 of five leaves
    // rows 0 to 3, so row 3 is taken. The count is read after AssicuraRigaVuota, which may change
    // it.
    SelezionaRiga(std::min(riga, m_modello->rowCount() - 1));
}

void SchedaLista::SelezionaRiga(int riga)
{
    // Current row and selection change in one call, and a multiple selection is dropped. When the
    // row differs from the current one, RigaCambiata is sent as if the user had moved there.
    m_vista->selectionModel()->setCurrentIndex(m_modello->index(riga, 0),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void SchedaLista::ApplicaLarghezze()
{
    // The loader takes the four lists in level order; only this tab's place is filled, so level 3
    // goes in as the third and the others are null. The level must therefore lie between 1 and 4.
    QTableView *viste[4] = {};
    viste[m_livello - 1] = m_vista;
    // Without a stored layout the level's standard columns are set.
    if (!core::CaricaLarghezzaColonne(viste[0], viste[1], viste[2], viste[3]))
        core::ImpostaColonneGriglia(m_livello, m_vista);
}

void SchedaLista::MostraOrdine()
{
    m_vista->horizontalHeader()->setSortIndicator(m_modello->ColonnaOrdine(), m_modello->VersoOrdine());
}

QPushButton *SchedaLista::AggiungiComando(const QString &nome, const QString &testo)
{
    auto *pulsante = new QPushButton(testo, this);
    pulsante->setObjectName(nome);
    // Before the row's closing stretch.
    m_comandi->insertWidget(m_comandi->count() - 1, pulsante);
    return pulsante;
}

// Returning true keeps the key from the table, whose own keyboard search would otherwise also
// react to typed letters.
bool SchedaLista::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == m_vista && evento->type() == QEvent::KeyPress) {
        auto *tasto = static_cast<QKeyEvent *>(evento);
        // The time is taken here, as the key arrives, and sent along with it.
        const qint64 ora = QDateTime::currentMSecsSinceEpoch();
        if (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter) {
            emit ModificaRichiesta();
            return true;
        }
        if (tasto->key() == Qt::Key_Backspace) {
            emit Tasto(u'\b', ora);
            return true;
        }
        const QString testo = tasto->text();
        // A space counts as printable and is sent too. Arrow and page keys carry no printable
        // text, so they pass on and still move through the list.
        if (testo.size() == 1 && testo.at(0).isPrint()) {
            emit Tasto(testo.at(0), ora);
            return true;
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}

} // namespace vorkan::main
