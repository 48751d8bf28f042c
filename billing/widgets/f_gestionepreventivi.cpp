/*
 * Shows the quotes in a grid and lets the user create, edit or delete them. The grid is the only
 * state kept between actions: the record list lives just long enough to fill it, and an action
 * finds its quote by reading year and number back from the current row. A new quote reloads the
 * whole list, an edit refills one row from the stored record, and a deletion removes the row once
 * the record is gone. Editing itself happens in the modal dialog behind ApriPreventivo, whose true
 * result triggers the refresh.
 */
#include "billing/widgets/f_gestionepreventivi.h"

#include "billing/widgets/f_gestionepreventivo.h"
#include "core/base/conversioni.h"
#include "core/base/notificatore.h"
#include "core/ui/cursoreattesa.h"
#include "forms/registry/campiform.h"
#include "records/company/preventivi.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vorkan::billing {

namespace {

// Fills one existing row in the order of the column titles. Columns 0 and 1 must stay plain
// numbers, because selezionato converts their text back into the key of the quote.
void ScriviPreventivo(QTableWidget *g, int riga, const records::TR_Preventivo &p)
{
    const QString celle[] = {QString::number(p.GetANNO()),
                             QString::number(p.GetNUMERO()),
                             p.GetNOM_AZI(),
                             forms::TestoData(p.GetDT_PREV()),
                             core::GetDescrizioneStatoPreventivo(p.GetSTATO()),
                             forms::TestoData(p.GetDT_ULMO())};
    for (int c = 0; c < 6; ++c) {
        forms::ScriviCella(g, riga, c, celle[c]);
        // Year, number and company are shown in bold. The font is set after ScriviCella, since the
        // code needs the item to exist by then.
        if (c < 3) {
            QFont f = g->item(riga, c)->font();
            f.setBold(true);
            g->item(riga, c)->setFont(f);
        }
    }
}

} // namespace

TF_GestionePreventivi::TF_GestionePreventivi(QWidget *parent)
    : DialogoBase(parent)
    , ASG_Preventivi(forms::CreaGrigliaElenco(this, u"ASG_Preventivi"_qs,
                                              {u"Anno"_qs, u"Nr."_qs, u"Azienda"_qs, u"Data"_qs, u"Stato"_qs,
                                               u"Data ultima modifica"_qs}))
    , PSB_Nuovo(core::CreaPulsante(this, u"PSB_Nuovo"_qs, u"&Nuovo"_qs))
    , PSB_Modifica(core::CreaPulsante(this, u"PSB_Modifica"_qs, u"&Modifica"_qs))
    , PSB_Cancella(core::CreaPulsante(this, u"PSB_Cancella"_qs, u"&Cancella"_qs))
    , PSB_Esci(core::CreaPulsante(this, u"PSB_Esci"_qs, u"&Esci"_qs))
{
    setObjectName(u"F_GestionePreventivi"_qs);
    setWindowTitle(u"Preventivi"_qs);
    resize(800, 520);
    // Column 2, the company, takes the width the others leave.
    ASG_Preventivi->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    auto *comandi = new QHBoxLayout;
    for (QPushButton *b : {PSB_Nuovo, PSB_Modifica, PSB_Cancella})
        comandi->addWidget(b);
    comandi->addStretch();
    comandi->addWidget(PSB_Esci);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ASG_Preventivi, 1);
    layout->addLayout(comandi);
    connect(PSB_Nuovo, &QPushButton::clicked, this, &TF_GestionePreventivi::PSB_NuovoClick);
    connect(PSB_Modifica, &QPushButton::clicked, this, &TF_GestionePreventivi::PSB_ModificaClick);
    connect(PSB_Cancella, &QPushButton::clicked, this, &TF_GestionePreventivi::PSB_CancellaClick);
    connect(PSB_Esci, &QPushButton::clicked, this, &QDialog::close);
    // The signal's row and column are dropped: the slot works on the current row, which the double
    // click has just selected.
    connect(ASG_Preventivi, &QTableWidget::cellDoubleClicked, this, &TF_GestionePreventivi::PSB_ModificaClick);
    // Comes last, as it fills the grid and may show an error.
    CaricaTutti();
}

void TF_GestionePreventivi::CaricaTutti()
{
    core::CursoreAttesa attesa;
    records::TRL_Preventivi lista;
    // A false result with no error text is not treated as a failure; it simply leaves the grid
    // with whatever the list holds, possibly no rows.
    if (!lista.CaricaTutti() && !lista.GetUltimoErrore().isEmpty())
        core::Errore(lista.GetUltimoErrore());
    ASG_Preventivi->setRowCount(lista.Conta());
    for (int i = 0; i < lista.Conta(); ++i)
        ScriviPreventivo(ASG_Preventivi, i, *lista.Elemento(i));
    // Selects the first quote so that edit and delete have a target straight away. An empty list
    // leaves no valid row, which selezionato then reports.
    if (lista.Conta() > 0)
        ASG_Preventivi->setCurrentCell(0, 0);
}

// When the quote cannot be loaded the row keeps its old text, and a message appears only if there
// is an error text.
void TF_GestionePreventivi::ricaricaRiga(int riga, int anno, int numero)
{
    records::TR_Preventivo p(core::tstrNessuno);
    if (p.Carica(anno, numero))
        ScriviPreventivo(ASG_Preventivi, riga, p);
    else if (!p.GetUltimoErrore().isEmpty())
        core::Errore(p.GetUltimoErrore());
}

// Both outputs are written in either case. No current row, a missing item or text that is not a
// number gives 0, and a 0 in either one makes the selection invalid.
bool TF_GestionePreventivi::selezionato(int &anno, int &numero)
{
    const int riga = ASG_Preventivi->currentRow();
    const QTableWidgetItem *a = riga >= 0 ? ASG_Preventivi->item(riga, 0) : nullptr;
    const QTableWidgetItem *n = riga >= 0 ? ASG_Preventivi->item(riga, 1) : nullptr;
    anno = a ? a->text().toInt() : 0;
    numero = n ? n->text().toInt() : 0;
    if (anno > 0 && numero > 0)
        return true;
    core::Informa(u"Non è stato selezionato un preventivo valido."_qs);
    return false;
}

void TF_GestionePreventivi::PSB_NuovoClick()
{
    // Reloads everything because the new quote has no row yet; the reload also moves the selection
    // back to the first row.
    if (ApriPreventivo(0, 0, this))
        CaricaTutti();
}

void TF_GestionePreventivi::PSB_ModificaClick()
{
    int anno = 0, numero = 0;
    if (!selezionato(anno, numero))
        return;
    // The row is noted before the dialog opens, so the refresh goes to the line that was opened.
    const int riga = ASG_Preventivi->currentRow();
    if (ApriPreventivo(anno, numero, this))
        ricaricaRiga(riga, anno, numero);
}

void TF_GestionePreventivi::PSB_CancellaClick()
{
    int anno = 0, numero = 0;
    // The question is asked only for a valid selection, and shows number before year: quote 12 of
    // 2024 reads 12/2024.
    if (!selezionato(anno, numero)
        || !core::Chiedi(u"Confermi la cancellazione del preventivo %1/%2?"_qs.arg(numero).arg(anno)))
        return;
    QString errore;
    // The inner block ends the wait cursor's life before an error can be shown.
    bool ok = false;
    {
        core::CursoreAttesa attesa;
        ok = records::EliminaPreventivo(anno, numero, errore);
    }
    if (!ok) {
        core::Errore(u"Errore in fase di cancellazione del preventivo : \r\n"_qs + errore);
        return;
    }
    // Reached only after a successful deletion. The row is taken out without a reload, so the rest
    // of the list stays as it was.
    ASG_Preventivi->removeRow(ASG_Preventivi->currentRow());
}

void ApriPreventivi(QWidget *parent)
{
    TF_GestionePreventivi finestra(parent);
    finestra.exec();
}

} // namespace vorkan::billing
