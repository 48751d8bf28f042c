/*
 * Maintains the validity rules of vaccinations in two dialogs: days for the tetanus course, whose
 * row order matters, and months to the booster for the others. Both show vaccine and number in a
 * GrigliaScadenze, whose model holds the data between loading and saving. Carica() fills the grid
 * from the stored rules and, where these are lacking, from the vaccine code table. Confirming
 * first closes an open cell editor, then Salva() checks the numbers, builds new records for the
 * whole grid and hands them over in one call. The dialog closes only if that succeeds.
 */
#include "forms/registry/f_scadenzevaccinazioni.h"

#include "core/base/conversioni_sicure.h"
#include "core/base/notificatore.h"
#include "core/codes/tipitabella.h"

#include "records/company/vaccinazioni.h"

#include <QApplication>
#include <QDialogButtonBox>

#include <QHBoxLayout>
#include <QHeaderView>

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace vorkan::forms {

namespace {

// Ends with a line break, so the detail that each dialog appends starts on a line of its own.
const QString kAvvertimenti = u"Sono stati rilevati i seguenti avvertimenti:\r\n"_qs;

QPushButton *pulsante(QWidget *parent, const QString &nome, const QString &testo)
{
    auto *p = new QPushButton(testo, parent);
    p->setObjectName(nome);
    return p;
}

// The vaccines of the code table by description; a partial text narrows them.
bool leggiVaccini(core::TRL_Vaccinazione &vaccini, const QString &parte = {})
{
    core::TFiltroTabelle filtro;
    if (!parte.isEmpty()) {
        filtro.SetDESCRIZ(parte);
        filtro.SetRicercaParziale(true);
    }
    // Carica() also returns false when no row is found. Without an error text that counts as
    // success with an empty list, and only a real read error is shown.
    if (vaccini.Carica(filtro, false, u"DESCRIZ"_qs) || vaccini.GetUltimoErrore().isEmpty())
        return true;
    MostraErroreLettura(vaccini.GetUltimoErrore());
    return false;
}

template<class L> bool leggiRegole(L &regole)
{
    // Same convention as for the vaccines: no stored rule is a normal state, which the callers
    // handle, while an error text stops the load.
    if (regole.CaricaTutti({}, false) || regole.GetUltimoErrore().isEmpty())
        return true;
    MostraErroreLettura(regole.GetUltimoErrore());
    return false;
}

template<class R> QString descrizioneVaccino(R &regola)
{
    // A rule whose vaccine cannot be found gives a null pointer here; it is still listed, with an
    // empty description.
    const core::TR_Vaccinazione *v = regola.GetVaccinazione();
    return v ? v->GetDESCRIZ() : QString();
}

} // namespace

// ---------------------------------------------------------------- grid

GrigliaScadenze::GrigliaScadenze(QWidget *parent, const QString &nome, const QString &intestazioneNumero)
    : vista(new QTableView(parent))
    , modello(new QStandardItemModel(0, 2, parent))
{
    modello->setHorizontalHeaderLabels({u"Vaccinazione"_qs, intestazioneNumero});
    vista->setObjectName(nome);
    vista->setModel(modello);
    vista->setAlternatingRowColors(true);
    vista->setSelectionBehavior(QAbstractItemView::SelectRows);
    vista->setSelectionMode(QAbstractItemView::SingleSelection);
    vista->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                           | QAbstractItemView::AnyKeyPressed);
    vista->verticalHeader()->hide();
    vista->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    vista->setColumnWidth(1, 100);
    vista->setMinimumSize(400, 250);
}

void GrigliaScadenze::Aggiungi(int codiceVaccino, const QString &descrizione, int numero)
{
    auto *vaccino = new QStandardItem(descrizione);
    // The code is kept unseen in the first cell, so it moves along with its row and Codice() can
    // find it wherever the row ends up.
    vaccino->setData(codiceVaccino, Qt::UserRole);
    // Without the editable flag the vaccine's name cannot be changed; the edit triggers of the
    // view act on the number column alone.
    vaccino->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    auto *valore = new QStandardItem(QString::number(numero));
    valore->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    modello->appendRow({vaccino, valore});
}

void GrigliaScadenze::ChiudiModifica()
{
    // The delegate writes an editor's text back when the editor loses the focus.
    const QWidget *attivo = QApplication::focusWidget();
    // A cell editor is a descendant of the view, so a focused widget inside the view, other than
    // the view itself, may be an open editor. Moving the focus to the view makes it commit;
    // otherwise Numeri() would read the text from before the edit.
    if (attivo && attivo != vista && vista->isAncestorOf(attivo))
        vista->setFocus();
}

int GrigliaScadenze::Conta() const { return modello->rowCount(); }
// riga must lie between 0 and Conta() - 1, here and in the two readers below: item() returns null
// outside that range and is dereferenced unchecked.
int GrigliaScadenze::Codice(int riga) const { return modello->item(riga, 0)->data(Qt::UserRole).toInt(); }
QString GrigliaScadenze::Descrizione(int riga) const { return modello->item(riga, 0)->text(); }
QString GrigliaScadenze::Numero(int riga) const { return modello->item(riga, 1)->text(); }

// Gives one number per row, in row order, so an index into the result is also a row number. A
// single text that does not convert voids the whole result. An empty grid gives an empty list,
// which is not the same as nullopt.
std::optional<QList<int>> GrigliaScadenze::Numeri() const
{
    QList<int> numeri;
    for (int r = 0; r < Conta(); ++r) {
        // Spaces typed around the number are dropped first, so " 30 " is read as 30.
        const std::optional<int> n = core::ConvertiStringaInteroNonNegativo(Numero(r).trimmed());
        if (!n)
            return std::nullopt;
        numeri << *n;
    }
    return numeri;
}

// ---------------------------------------------------------------- tetanus course

TF_AntitetanicaScadenze::TF_AntitetanicaScadenze(QWidget *parent)
    : DialogoConferma(parent, u"I_Conferma"_qs, u"I_Annulla"_qs)
    , ASG_Vac_Scad(this, u"ASG_Vac_Scad"_qs, u"Giorni scad."_qs)
{
    setObjectName(u"F_AntitetanicaScadenze"_qs);
    setWindowTitle(u"Imposta priorità e scadenze  antitetanica"_qs);
    I_Su = pulsante(this, u"I_Su"_qs, u"▲"_qs);
    I_Giu = pulsante(this, u"I_Giu"_qs, u"▼"_qs);

    connect(I_Su, &QPushButton::clicked, this, &TF_AntitetanicaScadenze::I_SuClick);
    connect(I_Giu, &QPushButton::clicked, this, &TF_AntitetanicaScadenze::I_GiuClick);

    auto *frecce = new QVBoxLayout;
    frecce->addStretch();
    frecce->addWidget(I_Su);
    frecce->addWidget(I_Giu);
    frecce->addStretch();
    auto *centro = new QHBoxLayout;
    centro->addWidget(ASG_Vac_Scad.vista);
    centro->addLayout(frecce);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(centro);
    layout->addWidget(Pulsanti());
    InstradaTasti({ASG_Vac_Scad.vista});
}

bool TF_AntitetanicaScadenze::Carica()
{
    records::TRL_Vaccinazioni_Scadenze regole;
    if (!leggiRegole(regole))
        return false;
    // The rules enter the grid in the order in which they were loaded, and that is the order the
    // arrows then change.
    for (int i = 0; i < regole.Conta(); ++i)
        ASG_Vac_Scad.Aggiungi(regole.Elemento(i)->GetCOD_VAC(), descrizioneVaccino(*regole.Elemento(i)),
                              regole.Elemento(i)->GetGG_SCAD());
    // With no rule stored, the grid is seeded with the vaccines whose description matches the
    // search text, each at 0 days. They are only proposals until the user confirms.
    if (regole.Conta() == 0) {
        core::TRL_Vaccinazione vaccini;
        if (!leggiVaccini(vaccini, u"ANTITETAN"_qs))
            return false;
        for (int i = 0; i < vaccini.Conta(); ++i)
            ASG_Vac_Scad.Aggiungi(vaccini.Elemento(i)->GetCODICE(), vaccini.Elemento(i)->GetDESCRIZ(), 0);
    }
    if (ASG_Vac_Scad.Conta() > 0)
        ASG_Vac_Scad.vista->selectRow(0);
    return true;
}

void TF_AntitetanicaScadenze::sposta(int passo)
{
    // row() is -1 when there is no current row. The check below also stops the first row from
    // going up and the last from going down.
    const int da = ASG_Vac_Scad.vista->currentIndex().row();
    const int a = da + passo;
    if (da < 0 || a < 0 || a >= ASG_Vac_Scad.Conta())
        return;
    QStandardItemModel *m = ASG_Vac_Scad.modello;
    // takeRow() runs before the insertion, so a counts rows in the shortened model. With A, B, C
    // and A moved down, da is 0 and a is 1: B, C remain, and inserting at 1 gives B, A, C. At the
    // bottom, a equals the shortened row count, which insertRow() accepts as an append.
    m->insertRow(a, m->takeRow(da));
    // The moved row becomes current again, because the next click starts from currentIndex();
    // repeated clicks thus carry the same row along.
    ASG_Vac_Scad.vista->selectRow(a);
    ASG_Vac_Scad.vista->setCurrentIndex(m->index(a, 0));
}

void TF_AntitetanicaScadenze::I_SuClick() { sposta(-1); }
void TF_AntitetanicaScadenze::I_GiuClick() { sposta(1); }

bool TF_AntitetanicaScadenze::Salva()
{
    // All numbers are checked before any record is built, so one bad cell means that nothing is
    // saved.
    const std::optional<QList<int>> giorni = ASG_Vac_Scad.Numeri();
    if (!giorni) {
        core::Errore(kAvvertimenti + u"Giorni non impostati correttamente"_qs);
        return false;
    }
    // nuove owns the records while corso lists the same ones as plain pointers for the call. Both
    // must live until SalvaCorso() has returned.
    std::vector<std::unique_ptr<records::TR_Vaccinazioni_Scadenze>> nuove;
    std::vector<records::TR_Vaccinazioni_Scadenze *> corso;
    for (int r = 0; r < ASG_Vac_Scad.Conta(); ++r) {
        auto regola = std::make_unique<records::TR_Vaccinazioni_Scadenze>(core::tstrInsert);
        regola->SetCOD_VAC(ASG_Vac_Scad.Codice(r));
        regola->SetGG_SCAD((*giorni)[r]);
        // The pointer is taken before the move, which leaves regola null. The course order is
        // carried by the position in corso alone, as no column for it is set here.
        corso.push_back(regola.get());
        nuove.push_back(std::move(regola));
    }
    records::TRL_Vaccinazioni_Scadenze lista;
    if (lista.SalvaCorso(corso))
        return true;
    MostraErroreMemorizzazione(lista.GetUltimoErrore());
    return false;
}

void TF_AntitetanicaScadenze::I_ConfermaClick()
{
    // An editor still open has to write its value into the model before Salva() reads it. After a
    // failed save the dialog stays open with the entered values.
    ASG_Vac_Scad.ChiudiModifica();
    if (Salva())
        accept();
}

// ---------------------------------------------------------------- other vaccines

TF_ScadenzaVaccinazioniNonAntitetanica::TF_ScadenzaVaccinazioniNonAntitetanica(QWidget *parent)
    : DialogoConferma(parent, u"PSB_Salva"_qs, u"PSB_Annulla"_qs)
    , PSB_Salva(I_Conferma)
    , PSB_Annulla(I_Annulla)
    , ASG_Vac_Scad_No_Tetan(this, u"ASG_Vac_Scad_No_Tetan"_qs, u"Mesi Richiamo"_qs)
{
    setObjectName(u"F_ScadenzaVaccinazioniNonAntitetanica"_qs);
    setWindowTitle(u"Scadenza Vaccinazioni (diverse da antitetanica)"_qs);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"Vaccinazioni"_qs, this));
    layout->addWidget(ASG_Vac_Scad_No_Tetan.vista);
    layout->addWidget(Pulsanti());
    InstradaTasti({ASG_Vac_Scad_No_Tetan.vista});
}

bool TF_ScadenzaVaccinazioniNonAntitetanica::Carica()
{
    records::TRL_Vaccinazioni_Scadenze_No_Tetan regole;
    core::TRL_Vaccinazione vaccini;
    // Both reads must succeed before the first row is added, so a failure leaves the grid
    // untouched. If the rules fail, the vaccines are not read at all.
    if (!leggiRegole(regole) || !leggiVaccini(vaccini))
        return false;
    QSet<QString> elencate;
    // Stored rules come first and are listed whatever their description; the tetanus exclusion
    // applies only to the vaccines added below.
    for (int i = 0; i < regole.Conta(); ++i) {
        const QString d = descrizioneVaccino(*regole.Elemento(i));
        ASG_Vac_Scad_No_Tetan.Aggiungi(regole.Elemento(i)->GetCOD_VAC(), d, regole.Elemento(i)->GetNR_MESI());
        elencate.insert(d);
    }
    for (int i = 0; i < vaccini.Conta(); ++i) {
        const core::TR_Tabelle *v = vaccini.Elemento(i);
        // Descriptions are upper-cased for the tetanus test, so "Antitetanica" is left out. The
        // comparison with the listed rules is exact and respects case. Vaccines added here are not
        // put in elencate, so two with the same description both appear.
        if (v->GetDESCRIZ().toUpper().contains(u"TETAN"_qs) || elencate.contains(v->GetDESCRIZ()))
            continue;
        ASG_Vac_Scad_No_Tetan.Aggiungi(v->GetCODICE(), v->GetDESCRIZ(), 0);
    }
    if (ASG_Vac_Scad_No_Tetan.Conta() > 0)
        ASG_Vac_Scad_No_Tetan.vista->selectRow(0);
    return true;
}

bool TF_ScadenzaVaccinazioniNonAntitetanica::Salva()
{
    // As in the tetanus dialog, the whole grid must convert before anything is built. The check
    // includes rows that are skipped below as repeats.
    const std::optional<QList<int>> mesi = ASG_Vac_Scad_No_Tetan.Numeri();
    if (!mesi) {
        core::Errore(kAvvertimenti + u"Mesi non impostati correttamente"_qs);
        return false;
    }
    // The records belong to nuove; righe only points at them and must not be used once nuove is
    // gone.
    std::vector<std::unique_ptr<records::TR_Vaccinazioni_Scadenze_No_Tetan>> nuove;
    std::vector<records::TR_Vaccinazioni_Scadenze_No_Tetan *> righe;
    QSet<int> codici;
    for (int r = 0; r < ASG_Vac_Scad_No_Tetan.Conta(); ++r) {
        // Two entries with one description list the vaccine once per code; a code twice
        // would fail the key and the whole save.
        const int codice = ASG_Vac_Scad_No_Tetan.Codice(r);
        // The first row of a code wins: if code 7 appears with 12 and again with 24 months, 12 is
        // saved.
        if (codici.contains(codice))
            continue;
        codici.insert(codice);
        auto regola = std::make_unique<records::TR_Vaccinazioni_Scadenze_No_Tetan>(core::tstrInsert);
        regola->SetCOD_VAC(codice);
        regola->SetNR_MESI((*mesi)[r]);
        righe.push_back(regola.get());
        nuove.push_back(std::move(regola));
    }
    records::TRL_Vaccinazioni_Scadenze_No_Tetan lista;
    // The new rows take the place of the stored set, so the whole grid is passed, rows left at 0
    // months included, and not just those that were edited.
    if (lista.SostituisciTutti(righe))
        return true;
    MostraErroreMemorizzazione(lista.GetUltimoErrore());
    return false;
}

void TF_ScadenzaVaccinazioniNonAntitetanica::I_ConfermaClick()
{
    // The same order as in the tetanus dialog: commit the open editor, save, and close only on
    // success.
    ASG_Vac_Scad_No_Tetan.ChiudiModifica();
    if (Salva())
        accept();
}

bool ApriScadenzeAntitetanica(QWidget *parent) { return ApriDialogo<TF_AntitetanicaScadenze>(parent); }

bool ApriScadenzeAltreVaccinazioni(QWidget *parent)
{
    return ApriDialogo<TF_ScadenzaVaccinazioniNonAntitetanica>(parent);
}

} // namespace vorkan::forms
