#include "platform/word/text/font_metrics_measurer.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace word::model {
namespace {

// A character's width is taken once per format and kept: asked again, in any order, each
// character in each format keeps the width it has alone, and a format of its own (bold, larger,
// lowered) gets its own width, not one kept for another.
TEST(FontMetricsMeasurerTest, EachCharacterKeepsItsWidthInEachFormat) {
  CharFormat plain;
  CharFormat bold = plain;
  bold.bold = true;
  CharFormat larger = plain;
  larger.size = 21;
  CharFormat lowered = plain;
  lowered.subscript = true;
  const CharFormat formats[] = {plain, bold, larger, lowered};
  const QString text = u"WiO2氢"_s;

  FontMetricsMeasurer fresh;
  std::vector<double> alone;  // each character in each format, measured by a measurer of its own
  for (const CharFormat& f : formats) {
    for (const QChar ch : text) alone.push_back(FontMetricsMeasurer().width(QStringView(&ch, 1), f));
  }
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    std::size_t i = 0;
    for (const CharFormat& f : formats) {
      for (const QChar ch : text) EXPECT_DOUBLE_EQ(fresh.width(QStringView(&ch, 1), f), alone[i++]);
    }
  }
  const QChar w = u'W';
  EXPECT_GT(fresh.width(QStringView(&w, 1), larger), 1.5 * fresh.width(QStringView(&w, 1), plain));
  EXPECT_NE(fresh.width(QStringView(&w, 1), bold), fresh.width(QStringView(&w, 1), plain));
}

}  // namespace
}  // namespace word::model
