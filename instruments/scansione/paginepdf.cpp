/*
 * Draws scanned images into a PDF, one page each, inside a QSaveFile, whose temporary file becomes
 * the target only at commit. A page's size must be set before the page starts, so the first valid
 * image opens the painter and the later ones ask for a new page. The writer and painter live in an
 * inner block that ends before the commit.
 */
#include "instruments/scansione/paginepdf.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace vorkan::instruments {

bool SalvaPaginePdf(const QList<QImage> &pagine, const QString &percorso, QList<int> &saltate, QString &errore)
{
    saltate.clear();
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly)) {
        errore = u"Impossibile scrivere il file %1: %2"_qs.arg(percorso, file.errorString());
        return false;
    }
    {
        QPdfWriter pdf(&file);
        pdf.setCreator(u"Vorkan"_qs);
        // 72 dots an inch: painter units are points, one per pixel.
        pdf.setResolution(72);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        QPainter painter;
        bool prima = true;
        for (qsizetype i = 0; i < pagine.size(); ++i) {
            const QImage &immagine = pagine[i];
            if (immagine.isNull()) {
                // Numbers count the input, not the pages written: with images A, null, B, saltate
                // gets 2 and the PDF has two pages.
                saltate.append(int(i + 1));
                continue;
            }
            const QPageSize formato(QSizeF(immagine.size()), QPageSize::Point, {}, QPageSize::ExactMatch);
            pdf.setPageSize(formato);
            if (prima) {
                if (!painter.begin(&pdf))
                    break;
                prima = false;
            } else {
                pdf.newPage();
            }
            painter.drawImage(QRect(QPoint(0, 0), immagine.size()), immagine);
        }
        // A PDF without images still is a document: its one empty page.
        if (prima && !painter.begin(&pdf)) {
            errore = u"Impossibile scrivere il file %1."_qs.arg(percorso);
            file.cancelWriting();
            return false;
        }
        // Ending the painter completes the PDF data, which has to happen before the commit below.
        painter.end();
    }
    if (!file.commit()) {
        errore = u"Impossibile scrivere il file %1: %2"_qs.arg(percorso, file.errorString());
        return false;
    }
    return true;
}

} // namespace vorkan::instruments
