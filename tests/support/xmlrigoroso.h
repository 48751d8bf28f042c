#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

namespace vorkan::test {

// Reads the bytes through a strict XML 1.0 parser, as the programs that receive the
// files do: empty when they are well formed, else the parser's error with its line.
inline QString ErroreXmlRigoroso(const QByteArray &xml)
{
    QXmlStreamReader lettore(xml);
    while (!lettore.atEnd())
        lettore.readNext();
    if (!lettore.hasError())
        return {};
    return QString::number(lettore.lineNumber()) + u": "_qs + lettore.errorString();
}

} // namespace vorkan::test
