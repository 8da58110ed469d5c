#pragma once

#include <QString>
#include <optional>

namespace atoms {

// The nuclear charge a diagram takes from its text: a decimal number, blanks around it allowed,
// with an optional sign, fraction and exponent ("+11", " 5.5 ", "1e2"), rounded to the nearest
// integer with halves going to the even neighbour. Nothing for other text (empty, words, hex)
// or a value outside -32768 to 32767.
std::optional<int> DiagramCharge(const QString& text);

// The charge a configuration is looked up by: only the plain decimal texts "1" to "88" after
// the surrounding blanks are dropped; no sign, leading zero or fraction.
std::optional<int> ConfigurationCharge(const QString& text);

// The element whose name a prefix gives: the leading number of the text (read as Val reads
// it) rounded to the nearest integer, halves to the even neighbour, when that is 0 to 103.
std::optional<int> NamedCharge(const QString& text);

}  // namespace atoms
