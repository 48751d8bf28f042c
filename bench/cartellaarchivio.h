#pragma once

// The document-archive folder of the file benchmarks: n empty files named as the
// archive names its documents, in four extensions.

#include <QDir>
#include <QFile>
#include <QString>

namespace vorkan::bench {

inline void ScriviCartellaArchivio(const QString &cartella, int n)
{
    QDir().mkpath(cartella);
    static const char16_t *const tipi[] = {u"CERTIFICATO DI IDONEITA", u"CARTELLA SANITARIA", u"AUDIOMETRIA",
                                           u"IDONEITA ALLA MANSIONE", u"LETTERA"};
    static const char16_t *const estensioni[] = {u".pdf", u".DOCX", u".PDFZS", u".odt"};
    for (int i = 0; i < n; ++i) {
        QFile f(cartella + u'/' + QString::fromUtf16(tipi[i % 5]) + u" DEL "_qs + QString::number(2018 + i % 7) + u' '
                + QString::number(i) + QString::fromUtf16(estensioni[i % 4]));
        (void)f.open(QIODevice::WriteOnly);
    }
}

} // namespace vorkan::bench
