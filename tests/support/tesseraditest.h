#pragma once

#include <QByteArray>
#include <QStringList>

namespace vorkan::test {

// The personal-data file of a health card with these sixteen fields: each with its two
// hexadecimal characters of length, the whole after six of total length.
inline QByteArray FileDatiTessera(const QStringList &campi)
{
    QByteArray contenuto;
    for (const QString &c : campi) {
        const QByteArray testo = c.toLatin1();
        contenuto += QByteArray::number(testo.size(), 16).rightJustified(2, '0').toUpper() + testo;
    }
    return QByteArray::number(contenuto.size(), 16).rightJustified(6, '0').toUpper() + contenuto;
}

// A card's fields: issuer data, surname, name, birth date, sex, fiscal code, birth place and
// residence codes where the card keeps them.
inline QStringList CampiTessera(const QString &cognome, const QString &nome, const QString &nascita,
                                const QString &sesso, const QString &codiceFiscale, const QString &luogo,
                                const QString &residenza)
{
    return {u"80380000"_qs, u"01012020"_qs, u"31122030"_qs, cognome, nome, nascita,   sesso, {},
            codiceFiscale,  u"ITALIANA"_qs, luogo,          {},      {},   residenza, {},    {}};
}

} // namespace vorkan::test
