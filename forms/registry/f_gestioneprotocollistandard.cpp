/*
 * Shows the standard protocols in a three-column grid, either to maintain them or to pick one.
 * Carica turns each record into a block of rows, and only the block's first row carries the name
 * and, under Qt::UserRole, the code. The separator lines, CodiceCorrente and the double click in
 * picking mode all depend on that. Adding, changing and deleting work on the stored record and
 * then fill the grid again, while picking returns a copy loaded by the chosen code.
 */
#include "forms/registry/f_gestioneprotocollistandard.h"

#include "core/base/codici.h"
#include "core/base/notificatore.h"
#include "forms/registry/f_protocollostandardsingolo.h"
#include "forms/registry/voci.h"
#include "records/company/campi.h"
#include "records/company/protocolli.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vorkan::forms {

namespace {

// The pairs the list shows; 11 to 15 are left to the stored row.
constexpr int kCoppieMostrate = 10;

// A grey line of two pixels above each protocol but the first, and under the last row.
class DelegatoProtocolli : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Runs once per cell, so a separator is made of one piece per column. Each cell therefore
    // looks at column 0 of its row, not at its own text. With a first protocol of three rows, rows
    // 1 and 2 get no line above them and row 3 gets one across all columns.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The cell is painted first, as its background would otherwise cover the line.
        QStyledItemDelegate::paint(painter, option, index);
        const QAbstractItemModel *m = index.model();
        const bool inizio = index.row() > 0 && !m->index(index.row(), 0).data().toString().isEmpty();
        const bool ultima = index.row() == m->rowCount() - 1;
        if (!inizio && !ultima)
            return;
        // The view uses the same painter for the other cells, so the grey pen must not outlast
        // this one.
        painter->save();
        painter->setPen(QPen(Qt::gray, 2));
        // A pen two pixels wide is centred on its line; moving it down by one keeps it inside this
        // cell instead of running into the row above.
        if (inizio)
            painter->drawLine(option.rect.topLeft() + QPoint(0, 1), option.rect.topRight() + QPoint(0, 1));
        if (ultima)
            painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }
};

// Makes a cell that can be selected but not edited. It has no owner until setItem hands it to the
// table.
QTableWidgetItem *cella(const QString &testo)
{
    auto *c = new QTableWidgetItem(testo);
    c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return c;
}

} // namespace

TF_GestioneProtocolliStandard::TF_GestioneProtocolliStandard(Modo modo, QWidget *parent)
    : DialogoBase(parent)
    , m_modo(modo)
{
    setObjectName(u"F_GestioneProtocolliStandard"_qs);
    setWindowTitle(u"Gestione Protocolli Standard"_qs);
    resize(640, 480);

    P_Top = new QWidget(this);
    P_Top->setObjectName(u"P_Top"_qs);
    // The buttons are children of P_Top, so hiding that one widget in picking mode hides them all.
    const auto pulsante = [this](const QString &nome, const QString &testo) {
        auto *p = new QPushButton(testo, P_Top);
        p->setObjectName(nome);
        return p;
    };
    PSB_Nuovo = pulsante(u"PSB_Nuovo"_qs, u"&Nuovo"_qs);
    PSB_Modifica = pulsante(u"PSB_Modifica"_qs, u"&Modifica"_qs);
    PSB_Cancella = pulsante(u"PSB_Cancella"_qs, u"&Cancella"_qs);
    PSB_Esci = pulsante(u"PSB_Esci"_qs, u"&Esci"_qs);
    auto *barra = new QHBoxLayout(P_Top);
    barra->setContentsMargins(0, 0, 0, 0);
    for (QPushButton *p : {PSB_Nuovo, PSB_Modifica, PSB_Cancella, PSB_Esci})
        barra->addWidget(p);
    barra->addStretch();

    ASG_Tabelle2 = new QTableWidget(0, 3, this);
    ASG_Tabelle2->setObjectName(u"ASG_Tabelle2"_qs);
    ASG_Tabelle2->setHorizontalHeaderLabels({u"Protocollo"_qs, u"Esame"_qs, u"Scadenza"_qs});
    ASG_Tabelle2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ASG_Tabelle2->setSelectionBehavior(QAbstractItemView::SelectRows);
    ASG_Tabelle2->setSelectionMode(QAbstractItemView::SingleSelection);
    ASG_Tabelle2->verticalHeader()->hide();
    ASG_Tabelle2->setColumnWidth(0, 130);
    ASG_Tabelle2->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    ASG_Tabelle2->setColumnWidth(2, 160);
    // A view doesn't take ownership of its delegate; the table is given as parent so that the
    // delegate is deleted with it.
    ASG_Tabelle2->setItemDelegate(new DelegatoProtocolli(ASG_Tabelle2));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(P_Top);
    layout->addWidget(ASG_Tabelle2);
    P_Top->setVisible(modo == Modo::Gestione);

    connect(PSB_Nuovo, &QPushButton::clicked, this, &TF_GestioneProtocolliStandard::PSB_NuovoClick);
    connect(PSB_Modifica, &QPushButton::clicked, this, &TF_GestioneProtocolliStandard::PSB_ModificaClick);
    connect(PSB_Cancella, &QPushButton::clicked, this, &TF_GestioneProtocolliStandard::PSB_CancellaClick);
    connect(PSB_Esci, &QPushButton::clicked, this, &QDialog::reject);
    connect(ASG_Tabelle2, &QTableWidget::cellDoubleClicked, this,
            [this](int riga, int) { ASG_Tabelle2DblClick(riga); });
}

bool TF_GestioneProtocolliStandard::Carica()
{
    // Removing the rows also drops the current cell, so a caller that wants the selection back has
    // to remember the row beforehand.
    ASG_Tabelle2->setRowCount(0);
    records::TRL_Protocolli_Standard protocolli;
    // No rows and no error text is an empty archive, not a failure.
    bool ok = protocolli.CaricaTutti(u"CODICE"_qs, false) || protocolli.GetUltimoErrore().isEmpty();
    if (!ok)
        MostraErroreLettura(protocolli.GetUltimoErrore());
    records::CacheVoci voci;
    QString errore;
    // After the first failed lookup errore is no longer empty, and every later call returns an
    // empty text without trying again. The user thus gets one message instead of one per cell.
    const auto descrizione = [&](int tipo, int codice) {
        const std::optional<QString> d = errore.isEmpty() ? voci.Descrizione(tipo, codice, errore) : std::nullopt;
        return d.value_or(QString());
    };
    // Returns the first cell so that the caller can attach the code to it. Rows added without a
    // code make CodiceCorrente give 0.
    const auto aggiungi = [this](const QString &nome, const QString &esame, const QString &scadenza) {
        const int r = ASG_Tabelle2->rowCount();
        ASG_Tabelle2->insertRow(r);
        QTableWidgetItem *primo = cella(nome);
        QFont grassetto = primo->font();
        grassetto.setBold(true);
        primo->setFont(grassetto);
        ASG_Tabelle2->setItem(r, 0, primo);
        ASG_Tabelle2->setItem(r, 1, cella(esame));
        ASG_Tabelle2->setItem(r, 2, cella(scadenza));
        return primo;
    };
    const int esami = int(core::TipoTabella::Esame), scadenze = int(core::TipoTabella::Scadenza);
    for (int i = 0; ok && i < protocolli.Conta(); ++i) {
        const records::TR_Protocolli_Standard *p = protocolli.Elemento(i);
        aggiungi(u"Protocollo "_qs + QString::number(p->GetCODICE()), descrizione(esami, p->GetEsame(1)),
                 descrizione(scadenze, p->GetPeriodicita(1)))
            ->setData(Qt::UserRole, p->GetCODICE());
        // The first pair has its row even without an exam, since that row names the protocol.
        // Further pairs count only when the exam is not 0: with exams in pairs 1, 2 and 4 the
        // protocol takes three rows and pair 3 leaves no gap.
        for (int n = 2; n <= kCoppieMostrate; ++n) {
            if (p->GetEsame(n) != 0)
                aggiungi({}, descrizione(esami, p->GetEsame(n)), descrizione(scadenze, p->GetPeriodicita(n)));
        }
    }
    // Told once the loop is over. The rows stay in the grid, with blank descriptions from the
    // failed lookup on, and the result becomes false.
    if (!errore.isEmpty()) {
        MostraErroreLettura(errore);
        ok = false;
    }
    // The grid keeps one data row, empty when there is no protocol.
    if (ASG_Tabelle2->rowCount() == 0)
        aggiungi({}, {}, {});
    return ok;
}

int TF_GestioneProtocolliStandard::CodiceCorrente() const
{
    // Without a current row the index is -1 and item() gives null. A cell without stored data
    // converts to 0, so both cases end in the same answer.
    const QTableWidgetItem *primo = ASG_Tabelle2->item(ASG_Tabelle2->currentRow(), 0);
    return primo ? primo->data(Qt::UserRole).toInt() : 0;
}

void TF_GestioneProtocolliStandard::PSB_NuovoClick()
{
    (void)ApriProtocolloStandard(0, this);
    (void)Carica();
}

void TF_GestioneProtocolliStandard::PSB_ModificaClick()
{
    // Taken before the editor opens, because the reload clears the current row.
    const int riga = ASG_Tabelle2->currentRow();
    const int codice = CodiceCorrente();
    if (codice == 0) {
        core::MostraMessaggio(u"Protocollo non selezionato correttamente."_qs, {core::mbOk},
                              core::TipoMessaggio::Informazioni);
        return;
    }
    if (!ApriProtocolloStandard(codice, this))
        return;
    (void)Carica();
    // The reloaded grid may be shorter than before, so the remembered row is checked first.
    if (riga < ASG_Tabelle2->rowCount())
        ASG_Tabelle2->selectRow(riga);
}

void TF_GestioneProtocolliStandard::PSB_CancellaClick()
{
    if (core::MostraMessaggio(u"Sei sicuro di voler cancellare il protocollo selezionato?"_qs, {core::mbSi, core::mbNo},
                              core::TipoMessaggio::Domanda)
        != core::mbSi)
        return;
    // The list has to stay in scope until the delete is done, as the record is reached through it.
    records::TRL_Protocolli_Standard lista;
    if (!CaricaProtocolloStandard(CodiceCorrente(), lista)) {
        core::MostraMessaggio(u"Protocollo selezionato non trovato in archivio"_qs, {core::mbOk},
                              core::TipoMessaggio::Informazioni);
        return;
    }
    records::TR_Protocolli_Standard *protocollo = lista.GetCorrente();
    // Deleting uses the same call as saving; the state set here is what makes it a delete.
    protocollo->SetStato(core::tstrDelete);
    if (!core::SalvaRecord(protocollo, false, false)) {
        core::MostraMessaggio(u"Cancellazione terminata con errori : "_qs + protocollo->GetUltimoErrore(), {core::mbOk},
                              core::TipoMessaggio::Errore);
        return;
    }
    (void)Carica();
}

void TF_GestioneProtocolliStandard::ASG_Tabelle2DblClick(int riga)
{
    // The row parameter isn't needed here: the click has already made that row current, and the
    // edit works on the current row.
    if (m_modo == Modo::Gestione) {
        PSB_ModificaClick();
        return;
    }
    // Only a protocol's first row has a name, so further exam rows and the empty placeholder row
    // lead to the message. The cell is made current before accepting because the caller reads the
    // choice through CodiceCorrente.
    const QTableWidgetItem *primo = ASG_Tabelle2->item(riga, 0);
    if (primo && !primo->text().isEmpty()) {
        ASG_Tabelle2->setCurrentCell(riga, 0);
        accept();
        return;
    }
    core::MostraMessaggio(u"Selezionare un protocollo posizionandosi sulla riga col nome del protocollo"_qs,
                          {core::mbOk}, core::TipoMessaggio::Informazioni);
}

void ApriProtocolliStandard(QWidget *parent)
{
    TF_GestioneProtocolliStandard finestra(TF_GestioneProtocolliStandard::Modo::Gestione, parent);
    (void)finestra.Carica();
    finestra.exec();
}

std::unique_ptr<records::TR_Protocolli_Standard> ScegliProtocolloStandard(QWidget *parent)
{
    TF_GestioneProtocolliStandard finestra(TF_GestioneProtocolliStandard::Modo::Scelta, parent);
    // A failed read has already been told, so the window isn't opened for a choice from an
    // incomplete list.
    if (!finestra.Carica() || finestra.exec() != QDialog::Accepted)
        return nullptr;
    records::TRL_Protocolli_Standard lista;
    if (!CaricaProtocolloStandard(finestra.CodiceCorrente(), lista))
        return nullptr;
    // The list ends with this function, so the caller gets a record of its own, in the update
    // state.
    auto copia = std::make_unique<records::TR_Protocolli_Standard>(core::tstrUpdate);
    copia->CreaCopia(*lista.GetCorrente());
    return copia;
}

} // namespace vorkan::forms
