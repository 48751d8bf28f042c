#pragma once

#include "documents/output/email/messaggiomime.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>

// A reader of the messages the tests receive: the headers of the whole message and its
// parts, each with its headers and its decoded bytes, for the tests to compare against what
// was built.
namespace vorkan::test {

struct ParteMime {
    QByteArray intestazioni; // raw, CRLF lines
    QByteArray dati;         // decoded from base64 or quoted-printable
    QByteArray Intestazione(const QByteArray &nome) const
    {
        const QRegularExpression r(u"(?:^|\r\n)"_qs + QString::fromLatin1(nome) + u":\\s*([^\r\n]*(?:\r\n[ \t][^\r\n]*)*)"_qs,
                                   QRegularExpression::CaseInsensitiveOption);
        QByteArray v = r.match(QString::fromLatin1(intestazioni)).captured(1).toLatin1();
        return v.replace("\r\n", "");
    }
};

inline QList<ParteMime> PartiMime(const QByteArray &messaggio)
{
    const qsizetype fine = messaggio.indexOf("\r\n\r\n");
    const ParteMime intero{messaggio.left(fine), messaggio.mid(fine + 4)};
    const QByteArray tipo = intero.Intestazione("Content-Type");
    const qsizetype b = tipo.indexOf("boundary=\"");
    const auto decodifica = [](ParteMime p) {
        const QByteArray cte = p.Intestazione("Content-Transfer-Encoding").toLower();
        if (cte == "base64")
            p.dati = QByteArray::fromBase64(p.dati);
        else if (cte == "quoted-printable")
            p.dati = documents::DecodificaQuotedPrintable(p.dati);
        return p;
    };
    if (b < 0)
        return {decodifica(intero)};
    const QByteArray confine = "--" + tipo.mid(b + 10, tipo.indexOf('"', b + 10) - b - 10);
    QList<ParteMime> parti{ParteMime{intero.intestazioni, {}}};
    QByteArray corpo = intero.dati;
    qsizetype pos = corpo.indexOf(confine + "\r\n");
    while (pos >= 0) {
        const qsizetype inizio = pos + confine.size() + 2;
        const qsizetype prossimo = corpo.indexOf("\r\n" + confine, inizio);
        if (prossimo < 0)
            break;
        const QByteArray parte = corpo.mid(inizio, prossimo - inizio);
        const qsizetype sep = parte.indexOf("\r\n\r\n");
        parti << decodifica(ParteMime{parte.left(sep), parte.mid(sep + 4)});
        pos = corpo.mid(prossimo + 2 + confine.size(), 2) == "--" ? -1 : prossimo + 2;
    }
    return parti;
}

} // namespace vorkan::test
