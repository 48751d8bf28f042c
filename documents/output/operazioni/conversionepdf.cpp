/*
 * Makes one PDF out of a list of documents, by one of two routes chosen with soloWord. The Word
 * route merges the documents first and exports once; the mixed route exports each Word document on
 * its own and joins the PDFs. Both get their input through FileInChiaro and gather the
 * intermediate paths in a temporanei list, which RimuoviTemporanei empties from disk at the end,
 * after success and failure alike.
 */
#include "documents/output/operazioni/operazionidocumenti.h"

#include "core/base/avanzamento.h"
#include "core/base/notificatore.h"
#include "core/documents/esportazioni.h"
#include "core/files/documentiprotetti.h"
#include "core/files/pdf.h"
#include "core/files/servizifile.h"
#include "documents/output/office/anteprima.h"
#include "documents/output/office/paginaword.h"

#include <QFile>
#include <QFileInfo>

namespace vorkan::documents {

namespace {

// The plain file of a chosen document: a protected one unprotected into the temporary
// folder (listed in temporanei to be removed), empty when that failed.
QString FileInChiaro(const QString &documento, QStringList &temporanei)
{
    // An unprotected document is returned as its own path and not listed, so the cleanup does not
    // take the user's file for an intermediate one.
    if (!core::IsDocumentoProtetto(documento))
        return documento;
    const QString chiaro = core::SproteggiDocumento(documento, true, false);
    if (!chiaro.isEmpty())
        temporanei.append(chiaro);
    return chiaro;
}

bool IsPdf(const QString &file) { return QFileInfo(file).suffix().compare(u"pdf"_qs, Qt::CaseInsensitive) == 0; }

// The files made on the way, removed unless a viewer still holds them.
void RimuoviTemporanei(const QStringList &temporanei)
{
    for (const QString &f : temporanei)
        if (!core::ControllaFileInUso(f, true))
            QFile::remove(f);
}

// The Word documents merged into one beside the target, exported, and the PDF put at
// the target.
bool UnisciWordInPdf(const QStringList &documenti, const QString &destinazione)
{
    QStringList temporanei;
    QStringList word;
    // Other kinds are dropped here: a list of PDFs alone leaves word empty, and the call fails.
    for (const QString &d : documenti) {
        const QString chiaro = FileInChiaro(d, temporanei);
        if (!chiaro.isEmpty() && core::IsDocumentoWord(chiaro))
            word.append(chiaro);
    }
    // Only the last suffix is replaced: "/a/b.c.pdf" gives "/a/b.c.docx".
    const QString unito = QFileInfo(destinazione).path() + u'/' + QFileInfo(destinazione).completeBaseName()
        + u".docx"_qs;
    bool ok = false;
    QString pdf;
    if (!word.isEmpty() && UnisciDocumentiWord(word, unito) && EsportaWordInPdf(unito, pdf)) {
        temporanei << unito << pdf;
        // QFile::copy refuses an existing target, so the old PDF has to go first. It goes only
        // once the export has succeeded: a failed merge or export leaves it in place.
        QFile::remove(destinazione);
        ok = QFile::copy(pdf, destinazione);
    } else if (QFileInfo::exists(unito)) {
        // The merge may have written its file before the export failed.
        temporanei.append(unito);
    }
    RimuoviTemporanei(temporanei);
    if (!ok)
        core::Errore(u"Errori occorsi nell'unione dei documenti Word."_qs);
    return ok;
}

} // namespace

bool ConvertiDocumentiInPdf(const QStringList &documenti, const QString &destinazione, bool soloWord)
{
    if (documenti.isEmpty() || destinazione.isEmpty())
        return false;
    if (soloWord)
        return UnisciWordInPdf(documenti, destinazione);
    QStringList temporanei;
    QStringList pdf;
    bool ok = true;
    core::Avanzamento &avanzamento = core::GetAvanzamento();
    avanzamento.Apri(int(documenti.size()), u"Conversione documenti pdf"_qs);
    for (const QString &d : documenti) {
        avanzamento.Aggiorna(1);
        const QString chiaro = FileInChiaro(d, temporanei);
        // A break, not a return: the progress must still be closed and the copies already made
        // removed.
        if (chiaro.isEmpty()) {
            ok = false;
            break;
        }
        if (IsPdf(chiaro)) {
            pdf.append(chiaro);
        } else if (core::IsDocumentoWord(chiaro)) {
            QString esportato;
            if (!EsportaWordInPdf(chiaro, esportato)) {
                ok = false;
                break;
            }
            temporanei.append(esportato);
            pdf.append(esportato);
        }
    }
    // The join shows a progress of its own.
    avanzamento.Chiudi();
    QString errore;
    // Testing ok first keeps a partial list from being joined. A list holding nothing but skipped
    // kinds fails too, with errore left empty.
    if (ok && pdf.isEmpty())
        ok = false;
    else if (ok && !core::UnisciPdf(pdf, destinazione, &errore))
        ok = false;
    RimuoviTemporanei(temporanei);
    if (!ok)
        core::Errore(u"Errori occorsi nella conversione dei DOC in PDF."_qs, errore);
    return ok;
}

} // namespace vorkan::documents
