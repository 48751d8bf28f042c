/*
 * Shows the progress of a long operation in a two-column table whose last row is the one being
 * written. The writers reach their cell through cella, which makes sure the row and both columns
 * exist, and finish in mostra, which brings the change to the screen. A row written with
 * mantieniRiga stays the last one, so a later ScriviColonnaGriglia or ScriviIconaEsito can still
 * replace its column 1; once a new row is added, those calls write to the new row.
 */
#include "core/ui/griglieesito.h"

#include "core/ui/icone.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTableWidget>

namespace vorkan::core {

namespace {

// The last row's cell, made when missing: a grid given with no row or one column still
// gets its step written.
QTableWidgetItem *cella(QTableWidget *g, int colonna)
{
    if (g->columnCount() < 2)
        g->setColumnCount(2);
    if (g->rowCount() == 0)
        g->setRowCount(1);
    const int riga = g->rowCount() - 1;
    QTableWidgetItem *c = g->item(riga, colonna);
    if (!c) {
        c = new QTableWidgetItem;
        g->setItem(riga, colonna, c);
    }
    return c;
}

void mostra(QTableWidget *g)
{
    g->scrollToBottom();
    g->viewport()->update();
    // Timers and user input are handled here too, so other slots can run before the writer returns
    // to its caller.
    QCoreApplication::processEvents();
}

void impostaIcona(QTableWidget *g, bool successo)
{
    QTableWidgetItem *c = cella(g, 1);
    // A value written earlier, such as the "0" of ScriviRigaGriglia, would otherwise stay beside
    // the icon.
    c->setText(QString());
    c->setIcon(IconaEsito(successo));
}

} // namespace

void ScriviEsitoGriglia(QTableWidget *griglia, const QString &testo, bool successo, bool mantieniRiga)
{
    if (!griglia)
        return;
    cella(griglia, 0)->setText(testo);
    impostaIcona(griglia, successo);
    // The row is added only after both cells are written, because cella picks the last row anew at
    // each call.
    if (!mantieniRiga)
        griglia->setRowCount(griglia->rowCount() + 1);
    mostra(griglia);
}

void ScriviRigaGriglia(QTableWidget *griglia, const QString &testo, bool mantieniRiga)
{
    if (!griglia)
        return;
    cella(griglia, 0)->setText(testo);
    cella(griglia, 1)->setText(u"0"_qs);
    if (!mantieniRiga)
        griglia->setRowCount(griglia->rowCount() + 1);
    mostra(griglia);
}

void ScriviColonnaGriglia(QTableWidget *griglia, const QString &testo)
{
    if (!griglia)
        return;
    cella(griglia, 1)->setText(testo);
    mostra(griglia);
}

void ScriviIconaEsito(QTableWidget *griglia, bool successo)
{
    if (!griglia)
        return;
    impostaIcona(griglia, successo);
    mostra(griglia);
}

void AggiungiRigaGriglia(QTableWidget *griglia)
{
    if (!griglia)
        return;
    griglia->setRowCount(griglia->rowCount() + 1);
    mostra(griglia);
}

void AggiungiRigaLog(QStringList *righe, const QString &testo)
{
    if (righe)
        righe->append(testo);
}

} // namespace vorkan::core
