#pragma once

#include <QString>

namespace vorkan::core {

// Letter tests on the first character of a text (false for the empty text).
bool IsLetteraMaiuscola(const QString &testo);
bool IsVocale(const QString &testo);
bool IsConsonante(const QString &testo);

// The capitals of the text with accents folded (À→A, Ç→C, ...); everything else dropped.
QString NormalizzaLettere(const QString &testo);

} // namespace vorkan::core
