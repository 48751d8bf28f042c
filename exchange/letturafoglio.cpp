/*
 * Reads an import spreadsheet into rows of text and gives any failure, from opening the file to a
 * short header, the same form of message, with the rows left empty.
 */
#include "exchange/letturafoglio.h"

#include "documents/output/office/excel.h"

#include <QFileInfo>

namespace vorkan::exchange {

bool LeggiFoglioImportazione(const QString &file, QList<QStringList> &righe, QString &errore, int colonneMinime)
{
    documents::TExcel excel;
    righe.clear();
    core::Esito esito = excel.Create(file);
    if (esito)
        esito = excel.LeggiFoglio(righe);
    // Only the first row is measured: with colonneMinime 5, a header of 4 cells fails but shorter
    // rows below it pass.
    QString motivo;
    if (!esito)
        motivo = excel.GetErrore().isEmpty() ? esito.messaggio : excel.GetErrore();
    else if (colonneMinime > 0 && (righe.isEmpty() || righe.front().size() < colonneMinime))
        motivo = u"la riga di intestazione non ha le "_qs + QString::number(colonneMinime) + u" colonne previste"_qs;
    if (motivo.isEmpty())
        return true;
    righe.clear();
    errore = u"Il file "_qs + QFileInfo(file).fileName() + u" non è un foglio nel formato atteso: "_qs + motivo;
    return false;
}

} // namespace vorkan::exchange
