#include "core/files/pdf.h"

#include "core/base/avanzamento.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

// Our code uses no PointerHolder: the newest qpdf interface, without its transition warning.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <memory>
#include <vector>

namespace vorkan::core {

bool UnisciPdf(const QStringList &file, const QString &destinazione, QString *errore)
{
    const auto fallito = [&](const QString &testo) {
        if (errore)
            *errore = testo;
        return false;
    };
    if (file.isEmpty())
        return fallito(u"Nessun file pdf da unire."_qs);
    const QFileInfo dest(destinazione);
    QTemporaryFile temporaneo(dest.absolutePath() + u"/.unione-XXXXXX.pdf"_qs);
    if (!temporaneo.open())
        return fallito(temporaneo.errorString());
    temporaneo.close();
    Avanzamento &avanzamento = GetAvanzamento();
    avanzamento.Apri(int(file.size()), u"Unione documenti pdf"_qs);
    struct ChiusuraAvanzamento {
        Avanzamento &a;
        ~ChiusuraAvanzamento() { a.Chiudi(); }
    } chiusura{avanzamento};
    QString corrente;
    try {
        // The first file is the base; the pages of the others are appended to it. The
        // sources must live until the result is written.
        std::vector<std::unique_ptr<QPDF>> sorgenti;
        for (const QString &f : file) {
            corrente = f;
            auto q = std::make_unique<QPDF>();
            q->setSuppressWarnings(true);
            q->processFile(QFile::encodeName(f).constData());
            // An encrypted file opens without its password but its pages could not be copied readably.
            if (q->isEncrypted())
                return fallito(f + u": documento pdf protetto."_qs);
            if (!sorgenti.empty()) {
                QPDFPageDocumentHelper base(*sorgenti.front());
                for (QPDFPageObjectHelper &pagina : QPDFPageDocumentHelper(*q).getAllPages())
                    base.addPage(pagina, false);
            }
            sorgenti.push_back(std::move(q));
            avanzamento.Aggiorna(1);
        }
        corrente = destinazione;
        // The writer keeps the name's pointer until write(): the bytes must outlive it.
        const QByteArray nomeRisultato = QFile::encodeName(temporaneo.fileName());
        QPDFWriter w(*sorgenti.front(), nomeRisultato.constData());
        w.write();
    } catch (const std::exception &e) {
        return fallito(corrente + u": "_qs + QString::fromLocal8Bit(e.what()));
    }
    QFile::remove(destinazione);
    if (!temporaneo.rename(destinazione))
        return fallito(temporaneo.errorString());
    temporaneo.setAutoRemove(false);
    return true;
}

} // namespace vorkan::core
