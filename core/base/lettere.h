#pragma once

#include <QString>

namespace vorkan::core {

// Letter tests on the first character of a text (false for the empty text).
bool IsLetteraMaiuscola(const QString &testo);
bool IsVocale(const QString &testo);
bool IsConsonante(const QString &testo);

// The text with the letters a to z upper-cased (or A to Z lower-cased), the rest unchanged,
// as the system's plain case conversion does.
QString MaiuscoloAZ(const QString &testo);
QString MinuscoloAZ(const QString &testo);

// The capitals of the text with accents folded (À→A, Ç→C, ...); everything else dropped.
QString NormalizzaLettere(const QString &testo);

} // namespace vorkan::core
