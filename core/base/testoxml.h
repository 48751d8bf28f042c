#pragma once

// Texts that an XML 1.0 document can hold: every file the program writes must read back
// in a strict parser, whatever a user pasted into a field.

#include <QString>

namespace vorkan::core {

// Whether the text holds a character XML 1.0 does not allow: a control character other
// than tab, LF and CR, a surrogate without its pair, U+FFFE or U+FFFF.
bool HaCaratteriNonXml(const QString &testo);

// The text without those characters (the same text, not a copy, when it holds none).
QString SenzaCaratteriNonXml(const QString &testo);

} // namespace vorkan::core
