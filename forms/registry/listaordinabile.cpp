/*
 * Shows a list whose order the user changes with two arrow buttons, beside the confirm and cancel
 * buttons of DialogoConferma. Both arrows end in sposta, which swaps the contents of two
 * neighbouring rows in Modello and lets the selection follow. The new order exists only in the
 * model's rows, so a subclass reads it from there.
 */
#include "forms/registry/listaordinabile.h"

#include "services/modellogriglia.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::forms {

ListaOrdinabile::ListaOrdinabile(QWidget *parent, const QString &nomeGriglia, const QStringList &colonne)
    : DialogoConferma(parent, u"PSB_Salva"_qs, u"PSB_Annulla"_qs)
    , Griglia(new QTableView(this))
    , Modello(new services::TModelloGriglia(this))
    , I_Su(new QToolButton(this))
    , I_Giu(new QToolButton(this))
{
    Modello->ImpostaIntestazione({}, colonne);
    Griglia->setObjectName(nomeGriglia);
    Griglia->setModel(Modello);
    Griglia->setSelectionBehavior(QAbstractItemView::SelectRows);
    Griglia->setSelectionMode(QAbstractItemView::SingleSelection);
    Griglia->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Griglia->verticalHeader()->hide();
    Griglia->horizontalHeader()->setStretchLastSection(true);
    Griglia->setMinimumSize(360, 380);
    I_Su->setObjectName(u"I_Su"_qs);
    I_Su->setArrowType(Qt::UpArrow);
    I_Giu->setObjectName(u"I_Giu"_qs);
    I_Giu->setArrowType(Qt::DownArrow);
    connect(I_Su, &QToolButton::clicked, this, &ListaOrdinabile::I_SuClick);
    connect(I_Giu, &QToolButton::clicked, this, &ListaOrdinabile::I_GiuClick);

    auto *frecce = new QVBoxLayout;
    frecce->addStretch();
    frecce->addWidget(I_Su);
    frecce->addWidget(I_Giu);
    frecce->addStretch();
    auto *centro = new QHBoxLayout;
    // The grid takes the spare width; the arrows keep their own size and are centred by the
    // stretches above and below them.
    centro->addWidget(Griglia, 1);
    centro->addLayout(frecce);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(centro);
    layout->addWidget(Pulsanti());
    InstradaTasti({Griglia});
}

// Sets the current index as well as the selection, because sposta starts from the current index.
// There is no range check here.
void ListaOrdinabile::SelezionaRiga(int riga)
{
    Griglia->selectRow(riga);
    Griglia->setCurrentIndex(Modello->index(riga, 0));
}

void ListaOrdinabile::sposta(int passo)
{
    const QModelIndex corrente = Griglia->currentIndex();
    if (!corrente.isValid())
        return;
    // With passo -1, row 2 swaps with row 1, while row 0 would give -1 and is refused. The same
    // test stops the last row from moving down.
    const int da = corrente.row(), a = da + passo;
    if (a < 0 || a >= Modello->rowCount())
        return;
    // Swaps the text and the Qt::UserRole value of each column, so a key travels with its row.
    // Data under other roles would stay at the old position.
    for (int c = 0; c < Modello->columnCount(); ++c) {
        const QString testo = Modello->Testo(da, c);
        const QVariant dato = Modello->Dato(da, c, Qt::UserRole);
        Modello->ImpostaTesto(da, c, Modello->Testo(a, c));
        Modello->ImpostaDato(da, c, Qt::UserRole, Modello->Dato(a, c, Qt::UserRole));
        Modello->ImpostaTesto(a, c, testo);
        Modello->ImpostaDato(a, c, Qt::UserRole, dato);
    }
    SelezionaRiga(a);
}

} // namespace vorkan::forms
