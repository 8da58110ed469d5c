/*
 * Holds the fixed table of palette elements and checks the inputs for a base line of the user's
 * own length. An element's index is its place in the table and also the number in its entry name,
 * so the table order and the stored entries must stay in step. The input check goes from count to
 * spacing to total length, returns at the first warning, and fills in count and spacing when all
 * three pass.
 */
#include "coords/graph_elements.h"

#include <array>
#include <cmath>
#include <limits>

#include "coords/tick_values.h"
#include "platform/word/base/value_limits.h"

namespace coords {
namespace {

constexpr int kSide = 330;

constexpr GraphElement axes() { return {ElementFrame::Axes, "", false, false, 0, 0, kSide, kSide}; }
constexpr GraphElement curve(const char* tip = "", bool thin = false) {
  return {ElementFrame::Curves, tip, true, thin, 0, 0, kSide, kSide};
}
constexpr GraphElement mark(const char* tip = "") {
  return {ElementFrame::Marks, tip, false, false, 0, 0, kSide, kSide};
}

// Leaving an entry out would still compile: the later ones would move down by one and the last
// would be zero-filled with a null tip.
constexpr std::array<GraphElement, kGraphElementCount> kElements = {
    axes(),
    axes(),
    axes(),
    axes(),
    axes(),
    axes(),
    axes(),
    axes(),
    axes(),
    axes(),
    curve(),          // 10 broken line
    curve("", true),  // 11 rising line
    curve("", true),  // 12 arch
    curve("", true),  // 13 three-armed fork
    GraphElement{ElementFrame::Marks, "", false, true, 2.25, -5.25, kSide, kSide},  // 14 v正
    mark(),
    mark(),
    mark(),  // 15 to 17
    GraphElement{ElementFrame::Marks, "正反应速率等于逆反应速率", false, false, 0, 0, 870, kSide},
    curve(),  // 19 curved arc
    mark("实心点"),
    mark(),
    mark("辅助虚线"),
    mark("辅助虚线"),
    mark("速率"),
    mark("时间"),
    mark(),
    mark(),
    mark(),
    mark(),
    mark(),  // 26 to 30
    curve("创建两点基线"),
    curve("创建三点基线"),
    mark(),
    mark(),
    mark(),
    mark(),
    mark(),  // 33 to 37
    curve("创建四点基线"),
    curve("创建五点基线"),
    GraphElement{ElementFrame::Curves, "创建任意点基线", true, false, 0, 0, 435, 435},
};

}  // namespace

// at() throws std::out_of_range for an index past the table; a negative one becomes a huge size_t
// and throws too.
const GraphElement& graphElement(int index) { return kElements.at(size_t(index)); }

QString graphEntryName(int index) { return QStringLiteral("zuobiao") + QString::number(index); }

BaseLineInputs CheckBaseLineInputs(const QString& countText, const QString& spacingText) {
  BaseLineInputs in;
  // Halves go to the even neighbour, as every number read into an integer does.
  const double count = std::nearbyint(NumericValue(countText));
  // The negated comparison also refuses NaN, and the upper bound keeps the cast to qint32 below in
  // range.
  if (!(count >= 2) || count > std::numeric_limits<qint32>::max()) {
    in.warning = QString::fromUtf8(kTooFewVertices);
    return in;
  }
  const double spacing = NumericValue(spacingText);
  if (!(spacing >= 0.5)) {
    in.warning = QString::fromUtf8(kVerticesTooClose);
    return in;
  }
  // From one edge of the word processor's positions to the other.
  constexpr double kLongest = word::kLengthRange.max - word::kLengthRange.min;
  // Worked in double, so a huge count cannot overflow: 3170 vertices 1 pt apart span 3169 pt, over
  // the limit of 3168.
  if ((count - 1) * spacing > kLongest) {
    in.warning = QString::fromUtf8(kBaseLineTooLong);
    return in;
  }
  in.count = qint32(count);
  in.spacing = spacing;
  return in;
}

}  // namespace coords
