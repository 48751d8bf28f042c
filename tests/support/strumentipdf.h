#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// The programs the document tests read their results with (pdftotext, pdfinfo, qpdf...).
namespace vorkan::test {

// Runs a program of the test tools and gives its exit code and standard output.
inline std::pair<int, QString> Esegui(const QString &programma, const QStringList &argomenti)
{
    const QString percorso = QStandardPaths::findExecutable(programma);
    if (percorso.isEmpty()) {
        ADD_FAILURE() << programma.toStdString() << " is missing: run scripts/install-deps";
        return {-1, {}};
    }
    QProcess p;
    p.start(percorso, argomenti);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput())};
}

// The text of a PDF, pages split by form feeds.
inline QString TestoPdf(const QString &pdf) { return Esegui(u"pdftotext"_qs, {u"-layout"_qs, pdf, u"-"_qs}).second; }

inline int PaginePdf(const QString &pdf)
{
    const QString info = Esegui(u"pdfinfo"_qs, {pdf}).second;
    static const QRegularExpression re(u"^Pages:\\s+(\\d+)"_qs, QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = re.match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The first page's size in whole points, as "842 x 595".
inline QString FormatoPagina(const QString &pdf)
{
    const QString info = Esegui(u"pdfinfo"_qs, {pdf}).second;
    static const QRegularExpression re(u"^Page size:\\s+([\\d.]+) x ([\\d.]+)"_qs, QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = re.match(info);
    return m.hasMatch() ? QString::number(qRound(m.captured(1).toDouble())) + u" x "_qs
                              + QString::number(qRound(m.captured(2).toDouble()))
                        : QString();
}

} // namespace vorkan::test
