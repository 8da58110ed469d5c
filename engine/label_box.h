#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "platform/word/api/application.h"

namespace engine {

// A position or size read back from the word processor as whole points: the nearest whole
// number, halves to the even neighbour (49.5 and 50.5 both give 50).
int WholePoints(double points);

// The entry every structure drawing takes its atom labels from: one floating text box.
inline const QString kLabelBoxEntry = QStringLiteral("电子式qtw");

// How high a filled label box is made for the label font's size; no value keeps the entry's own
// height.
using LabelHeight = std::function<std::optional<double>(float fontSize)>;
// Chain labels: 12.8 at 9 pt, 13 at 10 and 10.5 pt, 13.5 at 11 pt, 14 at 12 pt; any other size
// keeps the entry's height.
std::optional<double> ChainLabelHeight(float fontSize);
// Ring labels are 12.8 high at every size.
std::optional<double> RingLabelHeight(float fontSize);

// Whether a label lowers the character `c` as a count: the digits 1 to 9, and a 0 right after a
// lowered digit.
bool LowersInLabel(QChar c, bool afterCount);

// Types a label at `sel`, one character (code point) per call: the digits 1 to 9 lowered, and a
// 0 that follows a lowered digit lowered too, so that C10H22 reads C₁₀H₂₂; "+" and "-" raised as
// the full-width signs; everything else, full-width digits and signs among it, on the line.
void TypeLabelText(const word::Selection& sel, const QString& text);

// Inserts the label box at the selection, types `text` into it in `ChemFontName` at
// `ChemFontSize` (0 stands for 10, which is then stored), and sets its height by `height`.
// Returns the box, still bearing the entry's name, for the caller to name and place.
word::Shape WriteLabelBox(const QString& text, const LabelHeight& height);

}  // namespace engine
