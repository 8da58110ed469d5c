#include "platform/word/text/font_metrics_measurer.h"

#include <gtest/gtest.h>

#include "platform/word/text/word_fonts.h"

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
    for (const QChar ch : text)
      alone.push_back(FontMetricsMeasurer().width(QStringView(&ch, 1), f));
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

// A font list, as another word processor writes a style's fonts, is measured as the face it is
// shown in, its first: "Times New Roman;宋体" spaces its lines, ideographs included, as Times New
// Roman does, not at the wider spacing of an East Asian face its name happens to hold.
TEST(FontMetricsMeasurerTest, AFontListIsSpacedAsItsFirstFace) {
  FontMetricsMeasurer measurer;
  const struct {
    const char16_t* list;
    const char16_t* first;
  } cases[] = {
      {u"Times New Roman;宋体", u"Times New Roman"},
      {u"Arial;黑体", u"Arial"},
      {u" Arial ; 黑体", u"Arial"},
      {u"宋体;Times New Roman", u"宋体"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.list).toStdString());
    CharFormat listed;
    listed.name = listed.nameFarEast = QString::fromUtf16(c.list);
    CharFormat first;
    first.name = first.nameFarEast = QString::fromUtf16(c.first);
    for (const char16_t ch : {u'A', u'氢'}) {
      EXPECT_DOUBLE_EQ(measurer.lineHeight(listed, ch), measurer.lineHeight(first, ch));
      EXPECT_DOUBLE_EQ(measurer.ascent(listed, ch), measurer.ascent(first, ch));
      EXPECT_DOUBLE_EQ(measurer.width(QStringView(&ch, 1), listed),
                       measurer.width(QStringView(&ch, 1), first));
    }
  }
}

// A list is shown in the first of its first four faces the machine has, else in its first (blank
// entries name no face): the faces past them are not asked about, however many the list names,
// and a list asked about again gets the same answer.
TEST(FontMetricsMeasurerTest, AFontListIsShownInOneOfItsFirstFaces) {
  QString thousands;
  for (int i = 0; i < 1000; ++i) thousands += u"NoSuchFace%1;"_s.arg(i);
  const struct {
    QString list;
    QString shown;
  } cases[] = {
      {u"NoSuchFace;Liberation Sans;宋体"_s, u"Liberation Sans"_s},
      {u"A1;A2;A3;Liberation Sans"_s, u"Liberation Sans"_s},
      {u"A1;A2;A3;A4;Liberation Sans"_s, u"A1"_s},
      {u" ; ;A1 ;A2;A3;A4;Liberation Sans"_s, u"A1"_s},
      {thousands + u"Liberation Sans"_s, u"NoSuchFace0"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list.left(40).toStdString());
    EXPECT_EQ(shownFace(c.list), c.shown);
    EXPECT_EQ(shownFace(c.list), c.shown);
  }
}

}  // namespace
}  // namespace word::model
