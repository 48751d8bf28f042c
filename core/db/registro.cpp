#include "core/db/registro.h"

#include <QRegularExpression>

namespace vorkan::core {

Q_LOGGING_CATEGORY(registroDb, "vorkan.db")

QString SenzaValori(const QString &messaggio)
{
    // A quoted value runs to the end of the last line that closes it (a text value may
    // hold quotes and line breaks): better a line of context lost than a value kept.
    static const QRegularExpression valori[] = {
        QRegularExpression(u"(Problematic key value is )\\(.*\\)(?=\\n|$)"_qs,
                           QRegularExpression::DotMatchesEverythingOption),
        QRegularExpression(u"(conversion error from string )\".*\"(?=\\n|$)"_qs,
                           QRegularExpression::DotMatchesEverythingOption),
        // A NULL refused is no value.
        QRegularExpression(u"(, value )\"(?!\\*\\*\\* null \\*\\*\\*\"(?:\\n|$)).*\"(?=\\n|$)"_qs,
                           QRegularExpression::DotMatchesEverythingOption),
    };
    QString testo = messaggio;
    testo.replace(valori[0], u"\\1(...)"_qs);
    testo.replace(valori[1], u"\\1\"...\""_qs);
    testo.replace(valori[2], u"\\1\"...\""_qs);
    return testo;
}

} // namespace vorkan::core
