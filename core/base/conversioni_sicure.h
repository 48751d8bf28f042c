#pragma once

#include <QString>

#include <optional>

// Readings of user-typed text that never throw, in the Italian forms (decimal comma)
// whatever the system locale, and a few small text rules of the exam results.
namespace vorkan::core {

// The integer of a text of decimal digits with an optional sign; 0 for anything else.
int ConvertiStringaIntero(const QString &testo);
// The whole number 0 or more of a text of decimal digits (an optional "+"); nothing for
// any other text, the empty one and a value out of range included.
std::optional<int> ConvertiStringaInteroNonNegativo(const QString &testo);
// The number of a text with a decimal comma; 0 when empty or not a number.
double ConvertiStringaInFloat(const QString &testo);
// numeratore / denominatore * 100, each read with a decimal point or comma and no
// grouping; false when either text is empty or not a number, or the denominator is 0.
[[nodiscard]] bool CalcolaPercentuale(const QString &numeratore, const QString &denominatore, double &valore);
// A percentage in the picture "###.#": one decimal at most, with a decimal comma and no
// trailing ",0" (84 gives "84", 84.6 "84,6"), no zero before the comma (",4") and an
// empty text for zero.
QString FormattaPercentuale(double valore);
// The two above together: the percentage's text, empty when it cannot be computed.
QString TestoPercentuale(const QString &numeratore, const QString &denominatore);
// 3 when the upper-cased text contains "EX", else 2 when it contains "NO", else 1 when
// it is not blank, else 0.
int ConvertiEsitoEsame(const QString &esito);
// The first character upper-cased and the rest lower-cased (letters a to z only).
QString FormattaMaiuscolaIniziale(const QString &testo);

} // namespace vorkan::core
