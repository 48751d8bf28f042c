// The PDF form filler: the AcroForm's text fields by full name, through qpdf.
#include "core/files/pdf.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTemporaryFile>

// The qpdf 11 interface without its deprecated pointer holder, as in pdf.cpp.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFFormFieldObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace vorkan::core {

// Fills the matching fields in memory, writes the whole document to a temporary file and then puts
// that in place of the form. A name without a matching field is no failure: it only adds a line to
// avvisi, if given.
bool CompilaModuloPdf(const QString &file, const QList<std::pair<QString, QString>> &valori, QString *errore,
                      QStringList *avvisi)
{
    const auto fallito = [errore](const QString &testo) {
        if (errore)
            *errore = testo;
        return false;
    };
    QHash<QString, QString> perNome;
    // The first value given for a name wins: with ("A", "1") and ("A", "2") the field gets "1".
    for (const auto &[nome, valore] : valori)
        if (!perNome.contains(nome))
            perNome.insert(nome, valore);
    QSet<QString> trovati;
    // Written beside the form first, so that a failure leaves it as it was.
    QTemporaryFile lavoro(QFileInfo(file).absolutePath() + u"/.modulo-XXXXXX.pdf"_qs);
    if (!lavoro.open())
        return fallito(lavoro.errorString());
    lavoro.close();
    try {
        QPDF q;
        q.setSuppressWarnings(true);
        q.processFile(QFile::encodeName(file).constData());
        if (q.isEncrypted())
            return fallito(file + u": documento pdf protetto."_qs);
        QPDFAcroFormDocumentHelper modulo(q);
        for (QPDFFormFieldObjectHelper campo : modulo.getFormFields()) {
            // Only text fields are filled. A value that names a checkbox or a list is therefore
            // reported as not found.
            if (campo.getFieldType() != "/Tx")
                continue;
            const auto trovato = perNome.constFind(QString::fromStdString(campo.getFullyQualifiedName()));
            if (trovato != perNome.constEnd()) {
                // The second argument marks the form as needing new appearances, which
                // generateAppearancesIfNeeded looks for below; that call must come after the last
                // value is set and before the writing.
                campo.setV(trovato->toStdString(), true);
                trovati.insert(trovato.key());
            }
        }
        // Readers that support XFA would show that copy of the form instead of the fields filled
        // here.
        QPDFObjectHandle acroForm = q.getRoot().getKey("/AcroForm");
        if (acroForm.isDictionary())
            acroForm.removeKey("/XFA");
        modulo.generateAppearancesIfNeeded();
        const QByteArray nome = QFile::encodeName(lavoro.fileName());
        QPDFWriter w(q, nome.constData());
        w.write();
    } catch (const std::exception &e) {
        return fallito(file + u": "_qs + QString::fromLocal8Bit(e.what()));
    }
    // The rename does not overwrite an existing file, so the old form has to go first.
    QFile::remove(file);
    if (!lavoro.rename(file))
        return fallito(lavoro.errorString());
    // After the rename lavoro stands for the form itself, and automatic removal would delete it on
    // return.
    lavoro.setAutoRemove(false);
    if (avvisi) {
        for (const auto &valore : valori)
            if (!trovati.contains(valore.first)) {
                // Recording the name keeps one listed twice from being reported twice.
                trovati.insert(valore.first);
                avvisi->append(u"Campo \""_qs + valore.first + u"\" non trovato nel modulo pdf."_qs);
            }
    }
    return true;
}

} // namespace vorkan::core
