/*
 * Finds and removes the characters XML 1.0 forbids, walking the UTF-16 text by whole characters.
 * Both public functions step by LunghezzaAmmessa, so the check and the removal agree on what is
 * allowed.
 */
#include "core/base/testoxml.h"

namespace vorkan::core {

namespace {

// The length of the allowed character at i (1, or 2 for a surrogate pair), 0 when it is
// not allowed.
qsizetype LunghezzaAmmessa(const QString &testo, qsizetype i)
{
    const char16_t c = testo.at(i).unicode();
    if (c < 0x20)
        return c == u'\t' || c == u'\n' || c == u'\r' ? 1 : 0;
    if (c == 0xFFFE || c == 0xFFFF)
        return 0;
    // A complete pair counts as 2, so the next step does not meet its low half alone and refuse
    // it.
    if (QChar::isHighSurrogate(c))
        return i + 1 < testo.size() && QChar::isLowSurrogate(testo.at(i + 1).unicode()) ? 2 : 0;
    return QChar::isLowSurrogate(c) ? 0 : 1;
}

} // namespace

bool HaCaratteriNonXml(const QString &testo)
{
    for (qsizetype i = 0; i < testo.size();) {
        const qsizetype n = LunghezzaAmmessa(testo, i);
        if (n == 0)
            return true;
        i += n;
    }
    return false;
}

QString SenzaCaratteriNonXml(const QString &testo)
{
    if (!HaCaratteriNonXml(testo))
        return testo;
    QString pulito;
    pulito.reserve(testo.size());
    for (qsizetype i = 0; i < testo.size();) {
        const qsizetype n = LunghezzaAmmessa(testo, i);
        if (n > 0)
            pulito += QStringView(testo).mid(i, n);
        // A forbidden unit still advances by one; otherwise the loop would not end.
        i += n > 0 ? n : 1;
    }
    return pulito;
}

} // namespace vorkan::core
