#include "platform/word/text/date_pictures.h"

#include <QLocale>
#include <algorithm>

namespace word::model {

namespace {

// A number of at least `digits` digits.
QString padded(int n, int digits) { return QStringLiteral("%1").arg(n, digits, 10, QChar(u'0')); }

}  // namespace

QString dateInPicture(const QDateTime& when, QStringView picture, bool chinese) {
  const QLocale names = chinese ? QLocale(QLocale::Chinese, QLocale::China)
                                : QLocale(QLocale::English, QLocale::UnitedStates);
  const QDate date = when.date();
  const QTime time = when.time();
  const QStringView halfOfDay = u"am/pm";
  QString out;
  for (qsizetype i = 0; i < picture.size();) {
    const QChar c = picture[i];
    if (c == u'\'') {
      qsizetype close = picture.indexOf(u'\'', i + 1);
      if (close < 0) close = picture.size();
      out += picture.mid(i + 1, close - i - 1);
      i = close + 1;
      continue;
    }
    if (picture.mid(i, halfOfDay.size()).compare(halfOfDay, Qt::CaseInsensitive) == 0) {
      QString half = time.hour() < 12 ? names.amText() : names.pmText();
      // The picture's case is the half's: "am/pm" writes "pm", "AM/PM" writes "PM".
      out += c.isLower() ? half.toLower() : half.toUpper();
      i += halfOfDay.size();
      continue;
    }
    // Words of one letter repeated: their length says how the part is written. The month is a
    // capital M, the minutes a small one; the other letters mean the same in either case but
    // the hour's.
    const char16_t letter = c.unicode();
    const char16_t key = letter == u'M' || letter == u'm' || letter == u'H' || letter == u'h'
                             ? letter
                             : QChar::toLower(letter);
    qsizetype n = 1;
    while (i + n < picture.size() && picture[i + n] == c) ++n;
    const int length = int(n);
    switch (key) {
      case u'y':
        out += length >= 3 ? padded(date.year(), 4) : padded(date.year() % 100, 2);
        break;
      case u'M':
        out += length >= 4   ? names.monthName(date.month(), QLocale::LongFormat)
               : length == 3 ? names.monthName(date.month(), QLocale::ShortFormat)
                             : padded(date.month(), length);
        break;
      case u'd':
        out += length >= 4   ? names.dayName(date.dayOfWeek(), QLocale::LongFormat)
               : length == 3 ? names.dayName(date.dayOfWeek(), QLocale::ShortFormat)
                             : padded(date.day(), length);
        break;
      case u'H':
        out += padded(time.hour(), std::min(length, 2));
        break;
      case u'h':
        out += padded(time.hour() % 12 == 0 ? 12 : time.hour() % 12, std::min(length, 2));
        break;
      case u'm':
        out += padded(time.minute(), std::min(length, 2));
        break;
      case u's':
        out += padded(time.second(), std::min(length, 2));
        break;
      default:
        out += picture.mid(i, n);
        break;
    }
    i += n;
  }
  return out;
}

}  // namespace word::model
