/*
 * Builds text boxes, date boxes and grids with common settings, fills town boxes from place
 * look-ups, and checks and saves a dialog's record. The controls get a Qt parent that deletes
 * them, so callers hold plain pointers. CampiVuoti gathers error lines in the form that
 * NessunErrore shows, and SalvaEChiudi then ends the dialog.
 */
#include "forms/registry/campiform.h"

#include "core/base/date.h"
#include "core/base/notificatore.h"
#include "core/db/myrecordlist.h"
#include "core/identity/ricerche.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "core/ui/selezionaluoghi.h"
#include "forms/registry/dialogoconferma.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vorkan::forms {

core::TML_Edit *CreaCampo(QWidget *parent, const QString &nome, int lunghezza, bool maiuscolo)
{
    auto *campo = new core::TML_Edit(parent);
    campo->setObjectName(nome);
    campo->ImpostaLunghezzaMassima(lunghezza);
    campo->ImpostaMaiuscolo(maiuscolo);
    return campo;
}

core::TML_DTEdit *CreaCampoData(QWidget *parent, const QString &nome)
{
    auto *campo = new core::TML_DTEdit(parent);
    campo->setObjectName(nome);
    campo->SetConDateNulle(true);
    return campo;
}

void AggiungiRigaCampo(QGridLayout *griglia, int riga, int colonna, const QString &etichetta, QWidget *campo,
                       int colonne)
{
    auto *l = new QLabel(etichetta, griglia->parentWidget());
    // The buddy lets a mnemonic in the label move the focus to the box.
    l->setBuddy(campo);
    griglia->addWidget(l, riga, colonna);
    // The box starts one column to the right of its label: colonna 2 with colonne 3 takes columns
    // 2 to 5 in all.
    griglia->addWidget(campo, riga, colonna + 1, 1, colonne);
}

void CompletaProvinciaCap(core::TML_Edit *comune, core::TML_Edit *provincia, core::TML_Edit *cap)
{
    // One filled box is enough to stop the look-up, so a value already entered is not overwritten.
    // Only the town is trimmed: a space in the province or CAP counts as filled.
    if (comune->text().trimmed().isEmpty() || !provincia->text().isEmpty() || !cap->text().isEmpty())
        return;
    const core::Luogo luogo = core::GetProvinciaCapComune(comune->text().trimmed());
    if (!luogo.trovato)
        return;
    provincia->setText(luogo.provincia);
    cap->setText(luogo.cap);
}

void ScegliComune(core::TML_Edit *comune, core::TML_Edit *provincia, core::TML_Edit *cap)
{
    QString nome, codicePostale, sigla;
    // The pick list hands back the postal code before the province, the reverse of the order of
    // the boxes here. Anything but a confirmation leaves the boxes as they were.
    if (core::SelezionaComune(u"Seleziona Comune"_qs, comune->text(), nome, codicePostale, sigla)
        != core::EsitoDialogo::Confermato)
        return;
    comune->setText(nome);
    provincia->setText(sigla);
    if (cap)
        cap->setText(codicePostale);
    comune->setFocus();
}

QTableWidget *CreaGrigliaElenco(QWidget *parent, const QString &nome, const QStringList &colonne)
{
    auto *griglia = new QTableWidget(0, int(colonne.size()), parent);
    griglia->setObjectName(nome);
    griglia->setHorizontalHeaderLabels(colonne);
    griglia->setSelectionBehavior(QAbstractItemView::SelectRows);
    griglia->setSelectionMode(QAbstractItemView::SingleSelection);
    griglia->setEditTriggers(QAbstractItemView::NoEditTriggers);
    griglia->setAlternatingRowColors(true);
    griglia->verticalHeader()->hide();
    griglia->horizontalHeader()->setStretchLastSection(true);
    return griglia;
}

QString TestoData(const QDate &giorno) { return core::FormattaData(u"dd/mm/yyyy"_qs, true, giorno); }

void DisponiSchedaElenco(QWidget *scheda, const QList<QWidget *> &pulsanti, QWidget *griglia)
{
    auto *riga = new QHBoxLayout;
    for (QWidget *p : pulsanti)
        riga->addWidget(p);
    riga->addStretch();
    auto *layout = new QVBoxLayout(scheda);
    layout->addLayout(riga);
    layout->addWidget(griglia, 1);
}

void ScriviCella(QTableWidget *griglia, int riga, int colonna, const QString &testo)
{
    // The grid takes ownership of the new cell and deletes the one it replaces, together with any
    // date that one held.
    griglia->setItem(riga, colonna, new QTableWidgetItem(testo));
}

void ScriviCellaData(QTableWidget *griglia, int riga, int colonna, const QDate &giorno)
{
    ScriviCella(griglia, riga, colonna, TestoData(giorno));
    // The cell was just replaced, so an empty date leaves no earlier date behind. Row and column
    // must already exist in the grid, as item() has to find the new cell.
    if (!core::IsDataZero(giorno))
        griglia->item(riga, colonna)->setData(Qt::UserRole, giorno);
}

QDate DataCella(const QTableWidget *griglia, int riga, int colonna)
{
    // A grid without a current row reports -1, which ends here as a null date.
    const QTableWidgetItem *cella = riga < 0 ? nullptr : griglia->item(riga, colonna);
    return cella ? cella->data(Qt::UserRole).toDate() : QDate();
}

void TogliDallaLista(core::TMyRecordList &lista, const core::ElementoLista *riga)
{
    for (lista.Primo(); !lista.Fine(); lista.Successivo()) {
        // Addresses are compared, not values, so a copy of the row is not found. The walk moves
        // the list's own cursor and ends at the removal, since riga must not be used after it.
        if (lista.GetCorrente() == riga) {
            lista.EliminaCorrente();
            return;
        }
    }
}

QString CampiVuoti(const QList<std::pair<const QLineEdit *, QString>> &campi)
{
    QString errori;
    for (const auto &[campo, riga] : campi) {
        // The text is not trimmed, so a box holding only spaces passes. As each line ends with its
        // own break, the results of several checks can simply be joined.
        if (campo->text().isEmpty())
            errori += riga + u"\r\n"_qs;
    }
    return errori;
}

bool NessunErrore(const QString &errori)
{
    if (errori.isEmpty())
        return true;
    core::Informa(errori);
    return false;
}

void SalvaEChiudi(QDialog &dialogo, core::TMyRecord &record)
{
    // The dialog closes either way, so its caller tells success from failure by the dialog's
    // result; a failed save does not leave it open for another try.
    if (core::SalvaRecord(&record, false, false)) {
        dialogo.accept();
        return;
    }
    MostraErroreMemorizzazione(record.GetUltimoErrore());
    dialogo.reject();
}

} // namespace vorkan::forms
