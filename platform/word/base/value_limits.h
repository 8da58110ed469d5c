#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "platform/word/base/variant.h"

namespace word {

// The values a numeric member takes, in its own unit (points, unless said).
// A value past them would not fit the file formats' integers or would lay
// out nonsense; the member refuses it and keeps what it had.
struct ValueRange {
  double min;
  double max;
};

// 22 inches either way: the largest page, and so the farthest an indent, a
// tab stop, a spacing or a shape's corner can sensibly reach.
constexpr ValueRange kLengthRange{-1584, 1584};
// Sizes, margins and the room before and after a paragraph.
constexpr ValueRange kExtentRange{0, 1584};
constexpr ValueRange kFontSizeRange{1, 1638};
constexpr ValueRange kFractionRange{0, 1};
// The width of a border's line: none is drawn wider.
constexpr ValueRange kBorderWidthRange{0.25, 6};

inline bool within(double value, ValueRange range) {
  return value >= range.min && value <= range.max;
}

// A length a file gives, in points, brought within `range`; nullopt for one that is no finite
// number, which reads as if the file gave none.
inline std::optional<double> fileLength(double points, ValueRange range) {
  if (!std::isfinite(points)) return std::nullopt;
  return std::clamp(points, range.min, range.max);
}

// A property's new value within `range`, else bad parameter (4120). Values
// that are no finite number already fail converting (overflow, 6).
double propertyValue(const Variant& v, ValueRange range);
// A method's argument (or one number of an argument) within `range`, else
// invalid call (5).
double argumentValue(const Variant& v, ValueRange range);
// Argument `i` of a method within `range`, else invalid call (5); `fallback`
// when the argument is left out.
double argumentValue(const Args& args, std::size_t i, ValueRange range);
double argumentValue(const Args& args, std::size_t i, ValueRange range, double fallback);

}  // namespace word
