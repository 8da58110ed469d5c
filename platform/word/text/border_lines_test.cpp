// A border line as a file states it, read into the one border type paragraphs, pages and table
// cells share: the strokes each kind is drawn with, and what a hostile file's numbers read as.
#include "platform/word/text/border_lines.h"

#include <gtest/gtest.h>

#include "platform/word/base/format_constants.h"

namespace word::model {
namespace {

KeptXml element(const QString& val, const QString& sz, const QString& space = QString()) {
  KeptXml e;
  e.name = QStringLiteral("top");
  e.attributes = {{QString(), QStringLiteral("val"), val}, {QString(), QStringLiteral("sz"), sz}};
  if (!space.isNull()) e.attributes.push_back({QString(), QStringLiteral("space"), space});
  return e;
}

// Each kind's strokes from the line's top edge, (middle, width) in points, and its drawn width:
// a thin-thick line's thin stroke and gap keep their width whatever the line's.
TEST(BorderLinesTest, EachKindIsDrawnWithItsStrokes) {
  using Strokes = std::vector<std::pair<double, double>>;
  const struct {
    const char* val;
    const char* sz;
    int style;
    Strokes strokes;
    double drawn;
  } cases[] = {
      {"single", "12", wdLineStyleSingle, {{0.75, 1.5}}, 1.5},
      {"dashed", "12", wdLineStyleDashLargeGap, {{0.75, 1.5}}, 1.5},
      {"double", "12", wdLineStyleDouble, {{0.75, 1.5}, {3.75, 1.5}}, 4.5},
      {"triple", "8", wdLineStyleTriple, {{0.5, 1}, {2.5, 1}, {4.5, 1}}, 5},
      {"thinThickSmallGap", "24", wdLineStyleThinThickSmallGap, {{1.5, 3}, {4.125, 0.75}}, 4.5},
      {"thickThinSmallGap", "48", wdLineStyleThickThinSmallGap, {{0.375, 0.75}, {4.5, 6}}, 7.5},
      // A wave swings its width to either side of its middle.
      {"wave", "6", wdLineStyleSingleWavy, {{1.125, 0.75}}, 2.25},
      {"doubleWave", "6", wdLineStyleDoubleWavy, {{1.125, 0.75}, {2.625, 0.75}}, 3.75},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.val);
    const KeptXml e = element(QString::fromUtf8(c.val), QString::fromUtf8(c.sz));
    const BorderSide side = borderSide(&e);
    EXPECT_EQ(side.style, c.style);
    Strokes strokes;
    for (const BorderSide::Stroke& s : side.strokes()) strokes.emplace_back(s.at, s.width);
    EXPECT_EQ(strokes, c.strokes);
    EXPECT_DOUBLE_EQ(side.drawnWidth(), c.drawn);
  }
}

// Widths and rooms that are no finite number read as if the file gave none; others are held
// within what is drawn; a line of no kind is none, however wide.
TEST(BorderLinesTest, AHostileFilesNumbersReadWithinBounds) {
  const struct {
    const char* sz;
    const char* space;
    double width;
    double room;
  } cases[] = {
      {"nan", "nan", 0.5, 0}, {"-inf", "inf", 0.5, 0}, {"2000", "4", 6, 4},
      {"", "", 0.5, 0},       {"4", "-3", 0.5, 0},     {"4", "1000", 0.5, 31},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sz) + " " + c.space);
    const KeptXml e =
        element(QStringLiteral("single"), QString::fromUtf8(c.sz), QString::fromUtf8(c.space));
    const BorderSide side = borderSide(&e);
    EXPECT_DOUBLE_EQ(side.width, c.width);
    EXPECT_DOUBLE_EQ(side.space, c.room);
    EXPECT_DOUBLE_EQ(side.room(), c.width + c.room);
  }
  const KeptXml none = element(QStringLiteral("nil"), QStringLiteral("24"));
  EXPECT_FALSE(borderSide(&none).drawn());
  EXPECT_EQ(borderSide(&none).drawnWidth(), 0);
}

}  // namespace
}  // namespace word::model
