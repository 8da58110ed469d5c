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

// An East Asian face this machine lacks is shown in the installed face of its kind, as the other
// word processor shows it: a Mincho or Song face in the Song face, a Gothic or Hei face in the Hei
// face. Latin faces and faces the machine has keep their names.
TEST(FontMetricsMeasurerTest, AMissingEastAsianFaceIsShownInTheFaceOfItsKind) {
  const QString song = u"AR PL UMing CN"_s;
  const QString hei = u"WenQuanYi Zen Hei"_s;
  const struct {
    QString name;
    QString shown;
  } cases[] = {
      {u"ＭＳ 明朝"_s, song},
      {u"MS Mincho"_s, song},
      {u"华文宋体"_s, song},
      {u"Noto Serif CJK SC"_s, song},
      {u"ＭＳ ゴシック"_s, hei},
      {u"Yu Gothic"_s, hei},
      {u"方正黑体"_s, hei},
      {u"Noto Sans CJK JP"_s, hei},
      {u"ＭＳ 明朝;NoSuchFace"_s, song},
      {u"NoSuchFace;ＭＳ 明朝"_s, u"NoSuchFace"_s},
      {u"Century Gothic"_s, u"Century Gothic"_s},
      {u"NoSuchFace"_s, u"NoSuchFace"_s},
      {u"Liberation Serif"_s, u"Liberation Serif"_s},
      {song, song},
  };
  FontMetricsMeasurer measurer;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    EXPECT_EQ(shownFace(c.name), c.shown);
  }
  // It is measured as the face it is shown in: its lines are as tall, its characters as wide.
  CharFormat mincho;
  mincho.name = mincho.nameFarEast = u"ＭＳ 明朝"_s;
  CharFormat shown;
  shown.name = shown.nameFarEast = song;
  for (const char16_t ch : {u'A', u'氢'}) {
    EXPECT_DOUBLE_EQ(measurer.lineHeight(mincho, ch), measurer.lineHeight(shown, ch));
    EXPECT_DOUBLE_EQ(measurer.width(QStringView(&ch, 1), mincho),
                     measurer.width(QStringView(&ch, 1), shown));
  }
}

}  // namespace
}  // namespace word::model
