/*
 * Works on the files the reader leaves on disk: picks the newest export, takes the PDF path from
 * the log, and judges a PDF by the time stamp in its name. The three functions share no state and
 * show no messages; they answer with an empty string or an enum value and leave the reaction to
 * the caller.
 */
#include "instruments/droghe/filediareader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringList>

#include <algorithm>
#include <cstdlib>

#include <dirent.h>
#include <sys/stat.h>

namespace vorkan::instruments {

QString UltimaEsportazioneDIAReader(const QString &cartellaExport)
{
    // One pass over the folder with each entry's time, leaving out what ElencaFileCartella
    // leaves out; the reader's folder may hold thousands of files.
    DIR *cartella = ::opendir(QFile::encodeName(cartellaExport).constData());
    if (!cartella)
        return {};
    QByteArray scelto;
    timespec sceltoQuando{};
    while (const dirent *voce = ::readdir(cartella)) {
        const QByteArray nome(voce->d_name);
        struct stat st {};
        // Hidden files, names without a dot and "~$" files are skipped. With flag 0 fstatat
        // follows links, so a link to a regular file counts as one.
        if (nome.startsWith('.') || !nome.contains('.') || nome.contains("~$")
            || nome.compare("Thumbs.db", Qt::CaseInsensitive) == 0
            || nome.compare("DataLog.scsv", Qt::CaseInsensitive) == 0
            || ::fstatat(::dirfd(cartella), voce->d_name, &st, 0) != 0 || !S_ISREG(st.st_mode))
            continue;
        const timespec quando = st.st_mtim;
        // Nanoseconds decide only between files of the same second.
        const bool piuRecente = quando.tv_sec != sceltoQuando.tv_sec ? quando.tv_sec > sceltoQuando.tv_sec
                                                                     : quando.tv_nsec > sceltoQuando.tv_nsec;
        const bool pari = quando.tv_sec == sceltoQuando.tv_sec && quando.tv_nsec == sceltoQuando.tv_nsec;
        // The first accepted file is taken whatever its time. On equal times the greater name
        // wins, which makes the choice independent of the order readdir happens to give.
        if (scelto.isEmpty() || piuRecente || (pari && nome > scelto)) {
            scelto = nome;
            sceltoQuando = quando;
        }
    }
    ::closedir(cartella);
    return scelto.isEmpty() ? QString() : QDir(cartellaExport).filePath(QFile::decodeName(scelto));
}

QString PdfDaDataLog(const QString &fileDataLog)
{
    QFile f(fileDataLog);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> righe = f.readAll().split('\n');
    // A final newline leaves an empty last piece after the split, so blank pieces are dropped to
    // reach the last written line.
    while (!righe.isEmpty() && righe.last().trimmed().isEmpty())
        righe.removeLast();
    if (righe.isEmpty())
        return {};
    const QString riga = QString::fromUtf8(righe.last()).remove(u'\r');
    const QStringList campi = riga.split(u';');
    // The third field counts only when a ";" ends it.
    if (campi.size() < 4)
        return {};
    // A line reading a;b;"C:\x\y.pdf"; gives C:/x/y.pdf.
    QString pdf = campi.at(2).trimmed().remove(u'"');
    return pdf.replace(u'\\', u'/');
}

OrarioPdf ControllaOrarioPdf(const QString &pdf, const QDateTime &adesso)
{
    const QString stampa = QFileInfo(pdf).fileName().left(14);
    // The day is compared first, so a name that does not begin with today's date is FuoriOrario
    // even when it holds no digits at all.
    if (stampa.left(8) != adesso.date().toString(u"yyyyMMdd"_qs))
        return OrarioPdf::FuoriOrario;
    if (stampa.size() != 14 || !std::ranges::all_of(stampa, [](QChar c) { return c.isDigit(); }))
        return OrarioPdf::NonValido;
    const QDateTime quando = QDateTime::fromString(stampa, u"yyyyMMddHHmmss"_qs);
    // Fourteen digits may still be no real time, such as an hour of 25.
    if (!quando.isValid())
        return OrarioPdf::NonValido;
    // The distance counts in both directions: 600 seconds before or after is in time, 601 is not.
    return std::llabs(quando.secsTo(adesso)) <= 600 ? OrarioPdf::InOrario : OrarioPdf::FuoriOrario;
}

} // namespace vorkan::instruments
