#include "platform/word/text/date_pictures.h"

#include <QLocale>
#include <algorithm>
#include <vector>

namespace word::model {

namespace {

// A number of at least `digits` digits.
QString padded(int n, int digits) { return QStringLiteral("%1").arg(n, digits, 10, QChar(u'0')); }

QLocale namesFor(bool chinese) {
  return chinese ? QLocale(QLocale::Chinese, QLocale::China)
                 : QLocale(QLocale::English, QLocale::UnitedStates);
}

// One part of a picture: a word of one letter repeated (`key`, `length` times), the half of the
// day (`key` 'a', capital when `upper`), or text that stands as it is (`key` 0).
struct Part {
  char16_t key = 0;
  int length = 0;
  bool upper = false;
  QString literal;
};

std::vector<Part> partsOf(QStringView picture) {
  const QStringView halfOfDay = u"am/pm";
  std::vector<Part> out;
  for (qsizetype i = 0; i < picture.size();) {
    const QChar c = picture[i];
    if (c == u'\'') {
      qsizetype close = picture.indexOf(u'\'', i + 1);
      if (close < 0) close = picture.size();
      out.push_back({0, 0, false, picture.mid(i + 1, close - i - 1).toString()});
      i = close + 1;
      continue;
    }
    if (picture.mid(i, halfOfDay.size()).compare(halfOfDay, Qt::CaseInsensitive) == 0) {
      // The picture's case is the half's: "am/pm" writes "pm", "AM/PM" writes "PM".
      out.push_back({u'a', 0, c.isUpper(), {}});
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
    if (QStringView(u"yMdHhms").contains(QChar(key)))
      out.push_back({key, int(n), false, {}});
    else
      out.push_back({0, 0, false, picture.mid(i, n).toString()});
    i += n;
  }
  return out;
}

// Reads at `pos` of `text` the longest of `names` (1-based) that stands there; 0 when none does.
int nameAt(QStringView text, qsizetype& pos, const std::vector<QString>& names) {
  int found = 0;
  qsizetype length = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const QString& name = names[i];
    if (name.size() > length && text.mid(pos).startsWith(name, Qt::CaseInsensitive)) {
      found = int(i) + 1;
      length = name.size();
    }
  }
  pos += length;
  return found;
}

// Reads at `pos` of `text` a number of one to `most` digits; -1 when none stands there.
int numberAt(QStringView text, qsizetype& pos, int most) {
  int n = 0;
  int digits = 0;
  while (digits < most && pos < text.size() && text[pos].isDigit()) {
    n = n * 10 + text[pos].digitValue();
    ++pos;
    ++digits;
  }
  return digits == 0 ? -1 : n;
}

}  // namespace

QString dateInPicture(const QDateTime& when, QStringView picture, bool chinese) {
  const QLocale names = namesFor(chinese);
  const QDate date = when.date();
  const QTime time = when.time();
  QString out;
  for (const Part& part : partsOf(picture)) {
    const int length = part.length;
    switch (part.key) {
      case 0:
        out += part.literal;
        break;
      case u'a': {
        const QString half = time.hour() < 12 ? names.amText() : names.pmText();
        out += part.upper ? half.toUpper() : half.toLower();
        break;
      }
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
    }
  }
  return out;
}

std::optional<QDateTime> dateFromPicture(QStringView text, QStringView picture, bool chinese) {
  const QLocale names = namesFor(chinese);
  const auto monthNames = [&](QLocale::FormatType format) {
    std::vector<QString> out;
    for (int m = 1; m <= 12; ++m) out.push_back(names.monthName(m, format));
    return out;
  };
  const auto dayNames = [&](QLocale::FormatType format) {
    std::vector<QString> out;
    for (int d = 1; d <= 7; ++d) out.push_back(names.dayName(d, format));
    return out;
  };
  const QStringView trimmed = text.trimmed();
  int year = QDate::currentDate().year();
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  std::optional<bool> afternoon;
  qsizetype pos = 0;
  for (const Part& part : partsOf(picture)) {
    const int length = part.length;
    int n = 0;
    switch (part.key) {
      case 0:
        if (!trimmed.mid(pos).startsWith(part.literal, Qt::CaseInsensitive)) return std::nullopt;
        pos += part.literal.size();
        continue;
      case u'a':
        if (trimmed.mid(pos).startsWith(names.amText(), Qt::CaseInsensitive)) {
          afternoon = false;
          pos += names.amText().size();
        } else if (trimmed.mid(pos).startsWith(names.pmText(), Qt::CaseInsensitive)) {
          afternoon = true;
          pos += names.pmText().size();
        } else {
          return std::nullopt;
        }
        continue;
      case u'y':
        n = numberAt(trimmed, pos, length >= 3 ? 4 : 2);
        // Two digits name a year from 1930 to 2029.
        year = length >= 3 ? n : n < 30 ? 2000 + n : 1900 + n;
        break;
      case u'M':
        n = month =
            length >= 3
                ? nameAt(trimmed, pos,
                         monthNames(length >= 4 ? QLocale::LongFormat : QLocale::ShortFormat))
                : numberAt(trimmed, pos, 2);
        if (n == 0) return std::nullopt;
        break;
      case u'd':
        // The day's name says nothing the date does not.
        n = length >= 3 ? nameAt(trimmed, pos,
                                 dayNames(length >= 4 ? QLocale::LongFormat : QLocale::ShortFormat))
                        : (day = numberAt(trimmed, pos, 2));
        if (n == 0) return std::nullopt;
        break;
      case u'H':
      case u'h':
        n = hour = numberAt(trimmed, pos, 2);
        break;
      case u'm':
        n = minute = numberAt(trimmed, pos, 2);
        break;
      case u's':
        n = second = numberAt(trimmed, pos, 2);
        break;
    }
    if (n < 0) return std::nullopt;
  }
  if (pos != trimmed.size()) return std::nullopt;
  if (afternoon) {
    if (hour < 1 || hour > 12) return std::nullopt;
    hour = hour % 12 + (*afternoon ? 12 : 0);
  }
  const QDate date(year, month, day);
  const QTime time(hour, minute, second);
  if (!date.isValid() || !time.isValid()) return std::nullopt;
  return QDateTime(date, time);
}

}  // namespace word::model
