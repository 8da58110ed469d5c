#include "platform/settings/chinese_dates.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace vb {
namespace {

// The same text on every system, English or "C" ones included: no month
// names, no leading zeros where a Chinese system writes none.
TEST(ChineseDatesTest, TextsAreAChineseSystemsWhateverTheLocale) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
  const struct {
    QDate date;
    QTime time;
    const char* shortDate;
    const char* shortTime;
    const char* longTime;
  } cases[] = {
      {QDate(2026, 12, 13), QTime(13, 5, 7), "2026/12/13", "13:05", "13:05:07"},
      {QDate(2024, 3, 5), QTime(9, 7, 0), "2024/3/5", "9:07", "9:07:00"},
      {QDate(2025, 1, 31), QTime(0, 0, 59), "2025/1/31", "0:00", "0:00:59"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShortDateText(c.date), QString::fromUtf8(c.shortDate));
    EXPECT_EQ(ShortTimeText(c.time), QString::fromUtf8(c.shortTime));
    EXPECT_EQ(LongTimeText(c.time), QString::fromUtf8(c.longTime));
  }
  QLocale::setDefault(QLocale::c());
}

}  // namespace
}  // namespace vb
