#include "core/files/pdf.h"

#include "core/base/avanzamento.h"
#include "core/files/impostazioni.h"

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

namespace {

bool Fallito(QString *errore, const QString &testo)
{
    if (errore)
        *errore = testo;
    return false;
}

// A work file beside destinazione, so that the finished PDF replaces it by a rename.
struct FileLavoro {
    explicit FileLavoro(const QString &destinazione)
        : file(QFileInfo(destinazione).absolutePath() + u"/.pdf-XXXXXX.pdf"_qs)
    {
        pronto = file.open();
        file.close();
    }
    bool Pronto() const { return pronto; }
    // The writer keeps the name's pointer until write(): the bytes must outlive it.
    QByteArray Nome() const { return QFile::encodeName(file.fileName()); }
    bool Sostituisci(const QString &destinazione, QString *errore)
    {
        QFile::remove(destinazione);
        if (!file.rename(destinazione))
            return Fallito(errore, file.errorString());
        file.setAutoRemove(false);
        return true;
    }
    QTemporaryFile file;
    bool pronto = false;
};

} // namespace

bool UnisciPdf(const QStringList &file, const QString &destinazione, QString *errore)
{
    const auto fallito = [errore](const QString &testo) { return Fallito(errore, testo); };
    if (file.isEmpty())
        return fallito(u"Nessun file pdf da unire."_qs);
    FileLavoro temporaneo(destinazione);
    if (!temporaneo.Pronto())
        return fallito(temporaneo.file.errorString());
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
        const QByteArray nomeRisultato = temporaneo.Nome();
        QPDFWriter w(*sorgenti.front(), nomeRisultato.constData());
        w.write();
    } catch (const std::exception &e) {
        return fallito(corrente + u": "_qs + QString::fromLocal8Bit(e.what()));
    }
    return temporaneo.Sostituisci(destinazione, errore);
}

bool IsPdfLeggibile(const QString &file, QString *errore)
{
    // qpdf mends wrong offsets, as readers do, and would rebuild a cut file too: one whose
    // end marker is gone is refused first.
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return Fallito(errore, file + u": "_qs + f.errorString());
    f.seek(std::max<qint64>(0, f.size() - 1024));
    if (!f.read(1024).contains("%%EOF"))
        return Fallito(errore, file + u": il documento è incompleto."_qs);
    f.close();
    try {
        QPDF q;
        q.setSuppressWarnings(true);
        q.processFile(QFile::encodeName(file).constData());
        if (QPDFPageDocumentHelper(q).getAllPages().empty())
            return Fallito(errore, file + u": il documento non ha pagine."_qs);
    } catch (const std::exception &e) {
        return Fallito(errore, file + u": "_qs + QString::fromLocal8Bit(e.what()));
    }
    return true;
}

bool ProteggiPdf(const QString &sorgente, const QString &destinazione, const QString &passwordProprietario,
                 QString *errore)
{
    if (passwordProprietario.trimmed().isEmpty())
        return Fallito(errore, u"Password di protezione del pdf mancante."_qs);
    FileLavoro temporaneo(destinazione);
    if (!temporaneo.Pronto())
        return Fallito(errore, temporaneo.file.errorString());
    try {
        QPDF q;
        q.setSuppressWarnings(true);
        q.processFile(QFile::encodeName(sorgente).constData());
        if (q.isEncrypted())
            return Fallito(errore, sorgente + u": documento pdf protetto."_qs);
        const QByteArray nomeRisultato = temporaneo.Nome();
        const QByteArray password = passwordProprietario.toUtf8();
        QPDFWriter w(q, nomeRisultato.constData());
        // No user password; printing and copying stay free, as the practice's PDFs always allowed.
        w.setR6EncryptionParameters("", password.constData(), /*accessibility*/ true, /*extract*/ true,
                                    /*assemble*/ false, /*annotate_and_form*/ false, /*form_filling*/ false,
                                    /*modify_other*/ false, qpdf_r3p_full, /*encrypt_metadata*/ true);
        w.write();
    } catch (const std::exception &e) {
        return Fallito(errore, sorgente + u": "_qs + QString::fromLocal8Bit(e.what()));
    }
    return temporaneo.Sostituisci(destinazione, errore);
}

} // namespace vorkan::core
