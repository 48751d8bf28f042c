/*
 * Tests and converts letters by fixed ranges of character codes, so the results do not depend on
 * the locale. The tests and the two case conversions know only the plain letters; accented ones
 * are handled by NormalizzaLettere alone.
 */
#include "core/base/lettere.h"

namespace vorkan::core {

namespace {

bool maiuscola(QChar c) { return c >= u'A' && c <= u'Z'; }
bool vocale(QChar c) { return c == u'A' || c == u'E' || c == u'I' || c == u'O' || c == u'U'; }

// Folds the accented letters of code page 1252 to their capital; 0 when not a letter kept.
char16_t piega(char16_t c)
{
    if (c >= u'A' && c <= u'Z')
        return c;
    // The gaps between the ranges are deliberate limits: 0xC6 (Æ), 0xD7 (×) and 0xD8 (Ø) match no
    // branch and give 0.
    if ((c >= 0xC0 && c <= 0xC5) || (c >= 0xE0 && c <= 0xE5))
        return u'A';
    if (c == 0xC7 || c == 0xE7)
        return u'C';
    if ((c >= 0xC8 && c <= 0xCB) || (c >= 0xE8 && c <= 0xEB))
        return u'E';
    if ((c >= 0xCC && c <= 0xCF) || (c >= 0xEC && c <= 0xEF))
        return u'I';
    if (c == 0xD1 || c == 0xF1)
        return u'N';
    if ((c >= 0xD2 && c <= 0xD6) || (c >= 0xF2 && c <= 0xF6))
        return u'O';
    if ((c >= 0xD9 && c <= 0xDC) || (c >= 0xF9 && c <= 0xFC))
        return u'U';
    if (c == 0xDD || c == 0xFD || c == 0xFF)
        return u'Y';
    return 0;
}

} // namespace

bool IsLetteraMaiuscola(const QString &testo) { return !testo.isEmpty() && maiuscola(testo.at(0)); }

bool IsVocale(const QString &testo) { return !testo.isEmpty() && vocale(testo.at(0)); }

// The capital test comes first, so a digit or a space is neither vowel nor consonant; Y counts as
// a consonant.
bool IsConsonante(const QString &testo) { return IsLetteraMaiuscola(testo) && !vocale(testo.at(0)); }

QString NormalizzaLettere(const QString &testo)
{
    QString out;
    out.reserve(testo.size());
    for (QChar c : testo) {
        // Plain small letters give 0 and are dropped, while accented small ones are kept: "Forlì"
        // becomes "FI". Passed through MaiuscoloAZ first it is "FORLì" and becomes "FORLI".
        if (const char16_t p = piega(c.unicode()))
            out += QChar(p);
    }
    return out;
}

QString MaiuscoloAZ(const QString &testo)
{
    QString out = testo;
    for (QChar &c : out) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return out;
}

QString MinuscoloAZ(const QString &testo)
{
    QString out = testo;
    for (QChar &c : out) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() - u'A' + u'a');
    }
    return out;
}

} // namespace vorkan::core
