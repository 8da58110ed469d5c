#include "platform/word/text/date_pictures.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace word {
namespace {

// Each part of a picture as Word writes it: the length of a letter's word says how, the month a
// capital M and the minutes a small one, quoted text and other characters as they stand.
TEST(DatePicturesTest, EachPartIsWrittenAsItsWordSays) {
  const QDateTime afternoon(QDate(2024, 3, 5), QTime(14, 7, 9));  // a Tuesday
  const QDateTime midnight(QDate(2025, 12, 31), QTime(0, 5, 0));  // a Wednesday
  const struct {
    QDateTime when;
    const char16_t* picture;
    bool chinese;
    const char16_t* expected;
  } cases[] = {
      {afternoon, u"yyyy年M月d日", false, u"2024年3月5日"},
      {afternoon, u"yyyy-MM-dd HH:mm:ss", false, u"2024-03-05 14:07:09"},
      {afternoon, u"yy/M/d h:mm am/pm", false, u"24/3/5 2:07 pm"},
      {afternoon, u"dddd, MMMM d, yyyy", false, u"Tuesday, March 5, 2024"},
      {afternoon, u"ddd MMM dd 'at' H:m", false, u"Tue Mar 05 at 14:7"},
      {afternoon, u"MMMM dddd AM/PM", true, u"三月 星期二 下午"},
      {afternoon, u"YYYY.DD", false, u"2024.05"},
      {midnight, u"hh:mm AM/PM", false, u"12:05 AM"},
      {midnight, u"H时m分 'yyyy'", false, u"0时5分 yyyy"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.picture).toStdString());
    EXPECT_EQ(model::dateInPicture(c.when, QString::fromUtf16(c.picture), c.chinese).toStdString(),
              QString::fromUtf16(c.expected).toStdString());
  }
}

// What a picture writes reads back as the date and time it wrote, names and numbers of either
// length; text the picture does not write, or a day no calendar has, reads as none.
TEST(DatePicturesTest, TextWrittenInAPictureReadsBackAsItsDate) {
  const QDateTime afternoon(QDate(2024, 3, 5), QTime(14, 7, 0));
  const QDateTime day(QDate(2026, 12, 17), QTime(0, 0));
  const struct {
    const char16_t* text;
    const char16_t* picture;
    bool chinese;
    std::optional<QDateTime> expected;
  } cases[] = {
      {u"2026年12月17日 星期四", u"yyyy'年'M'月'd'日' dddd", true, day},
      {u"2026年12月17日", u"yyyy年M月d日", true, day},
      {u"12/17/2026", u"M/d/yyyy", false, day},
      {u" 12/17/26 ", u"MM/dd/yy", false, day},
      {u"Thursday, December 17, 2026", u"dddd, MMMM d, yyyy", false, day},
      {u"tue mar 05 2024 2:07 PM", u"ddd MMM dd yyyy h:mm am/pm", false, afternoon},
      {u"2024年三月 5日 下午 2:07", u"yyyy年MMMM d日 AM/PM h:mm", true, afternoon},
      {u"2026-12-17", u"M/d/yyyy", false, std::nullopt},
      {u"2/30/2026", u"M/d/yyyy", false, std::nullopt},
      {u"12/17/2026 extra", u"M/d/yyyy", false, std::nullopt},
      {u"下周", u"yyyy年M月d日", true, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
    EXPECT_EQ(model::dateFromPicture(QString::fromUtf16(c.text), QString::fromUtf16(c.picture),
                                     c.chinese),
              c.expected);
  }
}

}  // namespace
}  // namespace word
