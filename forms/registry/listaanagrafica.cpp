/*
 * Builds the grid and command buttons shared by the registry's list windows and gives subclasses
 * the helpers to fill, select and delete rows. A subclass appends rows through AggiungiVoce, which
 * stores the key behind the first cell, and gets the key back through Chiave for the current row.
 * Button clicks end in virtual slots that the subclass supplies. Deletes that must respect
 * references go through CancellaConReferenze, which keeps the order question, reference check,
 * delete, row removal.
 */
#include "forms/registry/listaanagrafica.h"

#include "core/base/notificatore.h"
#include "core/ui/tastirapidi.h"
#include "services/modellogriglia.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vorkan::forms {

ListaAnagrafica::ListaAnagrafica(QWidget *parent, const QString &nomeGriglia, const QStringList &colonne)
    : DialogoBase(parent)
    , Griglia(new QTableView(this))
    , Modello(new services::TModelloGriglia(this))
{
    Modello->ImpostaIntestazione({}, colonne);
    Griglia->setObjectName(nomeGriglia);
    Griglia->setModel(Modello);
    Griglia->setAlternatingRowColors(true);
    Griglia->setSelectionBehavior(QAbstractItemView::SelectRows);
    Griglia->setSelectionMode(QAbstractItemView::SingleSelection);
    Griglia->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Griglia->verticalHeader()->hide();
    Griglia->horizontalHeader()->setStretchLastSection(true);
    Griglia->setMinimumSize(600, 300);
    // A double click does the same as the Modifica button. The virtual slot is resolved at click
    // time, when the subclass is fully built, so its version runs.
    connect(Griglia, &QTableView::doubleClicked, this, [this] { PSB_ModificaClick(); });

    const auto pulsante = [this](const QString &nome, const QString &testo) {
        auto *p = new QPushButton(testo, this);
        p->setObjectName(nome);
        return p;
    };
    PSB_Nuovo = pulsante(u"PSB_Nuovo"_qs, u"&Nuovo"_qs);
    PSB_Modifica = pulsante(u"PSB_Modifica"_qs, u"&Modifica"_qs);
    PSB_Cancella = pulsante(u"PSB_Cancella"_qs, u"&Cancella"_qs);
    PSB_Esci = pulsante(u"PSB_Esci"_qs, u"&Esci"_qs);
    connect(PSB_Nuovo, &QPushButton::clicked, this, [this] { PSB_NuovoClick(); });
    connect(PSB_Modifica, &QPushButton::clicked, this, [this] { PSB_ModificaClick(); });
    connect(PSB_Cancella, &QPushButton::clicked, this, [this] { PSB_CancellaClick(); });
    connect(PSB_Esci, &QPushButton::clicked, this, &ListaAnagrafica::PSB_EsciClick);

    auto *comandi = new QHBoxLayout;
    comandi->addWidget(PSB_Nuovo);
    comandi->addWidget(PSB_Modifica);
    comandi->addWidget(PSB_Cancella);
    comandi->addStretch();
    comandi->addWidget(PSB_Esci);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Griglia);
    layout->addLayout(comandi);
    resize(800, 450);
    InstradaTasti({Griglia});
}

// Only the exit command gets an action here, the same one as the PSB_Esci button.
void ListaAnagrafica::CtrlPressUp(QObject *sender, QKeyEvent *evento)
{
    core::ComandiRapidi comandi;
    comandi.esci = [this](QObject *) { PSB_EsciClick(); };
    core::GestisciTastoRapido(sender, evento->key(), evento->modifiers(), comandi);
}

// Reads the grid's current index, not its selection, so code that changes one must keep the other
// in step, as SelezionaRiga does.
int ListaAnagrafica::RigaCorrente() const
{
    const QModelIndex i = Griglia->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void ListaAnagrafica::SelezionaRiga(int riga)
{
    // Any row outside the grid, -1 included, means no selection. Clearing the selection alone
    // would keep the current index, and RigaCorrente would go on returning the old row.
    if (riga < 0 || riga >= Modello->rowCount()) {
        Griglia->clearSelection();
        Griglia->setCurrentIndex({});
        return;
    }
    Griglia->selectRow(riga);
    Griglia->setCurrentIndex(Modello->index(riga, 0));
}

void ListaAnagrafica::SelezionaTesto(const QString &testo)
{
    for (int r = 0; r < Modello->rowCount(); ++r) {
        if (Modello->Testo(r, 0) == testo) {
            SelezionaRiga(r);
            return;
        }
    }
    SelezionaRiga(-1);
}

// A cell without a key converts to 0, so a stored key of 0 cannot be told apart from a missing
// one.
int ListaAnagrafica::Chiave(int riga) const { return Modello->Dato(riga, 0, Qt::UserRole).toInt(); }

void ListaAnagrafica::AggiungiVoce(int chiave, const QStringList &celle)
{
    const int r = Modello->AggiungiRiga();
    for (int c = 0; c < celle.size(); ++c)
        Modello->ImpostaTesto(r, c, celle[c]);
    // The key must sit on column 0 under Qt::UserRole, because Chiave looks nowhere else.
    Modello->ImpostaDato(r, 0, Qt::UserRole, chiave);
}

void ListaAnagrafica::CancellaConReferenze(int riga, const std::function<bool(QStringList &)> &controlla,
                                           const std::function<bool(QString &errore)> &cancella)
{
    if (core::MostraMessaggio(u"Sei sicuro di voler cancellare il record corrente?"_qs, {core::mbNo, core::mbSi},
                              core::TipoMessaggio::Domanda)
        != core::mbSi)
        return;
    QStringList riferimenti;
    // A false result has two meanings, told apart by the list: empty means the check itself
    // failed, filled means references were found. Both stop before cancella is called.
    if (!controlla(riferimenti)) {
        if (riferimenti.isEmpty()) {
            // Unread references are no proof that there are none.
            core::MostraMessaggio(u"Impossibile verificare le referenze del record."_qs, {core::mbOk},
                                  core::TipoMessaggio::Errore);
            return;
        }
        MostraReferenze(riferimenti);
        return;
    }
    QString errore;
    if (!cancella(errore)) {
        core::MostraMessaggio(u"Errore durante la cancellazione del record."_qs, {core::mbOk},
                              core::TipoMessaggio::Errore, errore);
        return;
    }
    // The row is taken out without a reload, so riga must still be the entry's row after controlla
    // and cancella have run.
    Modello->RimuoviRiga(riga);
    core::Informa(u"Cancellazione avvenuta con successo"_qs);
}

void ListaAnagrafica::CancellaConReferenze(int riga, core::TMyRecord &voce,
                                           const std::function<bool(QStringList &)> &controlla)
{
    // Capturing voce by reference is enough, since the callback is called before this method
    // returns. The error text is fetched after every attempt but shown only when the delete
    // failed.
    CancellaConReferenze(riga, controlla, [&voce](QString &errore) {
        const bool fatto = voce.Cancella();
        errore = voce.GetUltimoErrore();
        return fatto;
    });
}

// The list is taken by value, so sorting it leaves the caller's order untouched.
void MostraReferenze(QStringList riferimenti)
{
    riferimenti.sort();
    core::Informa(u"Non è stato possibile cancellare il record selezionato perchè sono state riscontrate referenze.\r\n"
                  u"Cliccare sul bottone Dettagli per visualizzare le referenze."_qs,
                  riferimenti.join(u"\r\n"_qs));
}

} // namespace vorkan::forms
