#include "platform/word/text/number_formats.h"

#include <array>
#include <utility>

namespace word::model {
namespace {

constexpr int kLargestRoman = 40000;
constexpr int kLargestInLetters = 26 * 30;

// A letter repeated once for each time round the alphabet: 27 is "aa", 28 "bb".
QString repeatedLetter(int n) { return QString((n - 1) / 26 + 1, QChar(u'a' + (n - 1) % 26)); }

// The Chinese way of counting: digits with the units 十, 百, 千 in groups of four under 万 and
// 亿, a 零 for the zeros between, and 十 alone for ten to nineteen where counting in everyday
// characters.
struct ChineseDigits {
  std::array<char16_t, 10> digits;
  std::array<char16_t, 3> units;  // 十 百 千
  char16_t tenThousand;
  bool plainTens;
};
constexpr ChineseDigits kSimplifiedCounting{
    {u'〇', u'一', u'二', u'三', u'四', u'五', u'六', u'七', u'八', u'九'},
    {u'十', u'百', u'千'},
    u'万',
    true};
constexpr ChineseDigits kSimplifiedLegal{
    {u'零', u'壹', u'贰', u'叁', u'肆', u'伍', u'陆', u'柒', u'捌', u'玖'},
    {u'拾', u'佰', u'仟'},
    u'万',
    false};
constexpr ChineseDigits kTraditionalLegal{
    {u'零', u'壹', u'貳', u'參', u'肆', u'伍', u'陸', u'柒', u'捌', u'玖'},
    {u'拾', u'佰', u'仟'},
    u'萬',
    false};

// A group of four digits (1 to 9999), a 零 standing for the zeros inside it.
QString chineseGroup(int group, const ChineseDigits& c) {
  QString out;
  bool zero = false;
  for (int place = 3; place >= 0; --place) {
    int power = 1;
    for (int i = 0; i < place; ++i) power *= 10;
    const int digit = group / power % 10;
    if (digit == 0) {
      zero = !out.isEmpty();
      continue;
    }
    if (zero) out += QChar(u'零');
    zero = false;
    out += QChar(c.digits[size_t(digit)]);
    if (place > 0) out += QChar(c.units[size_t(place - 1)]);
  }
  return out;
}

QString chineseNumber(int n, const ChineseDigits& c) {
  if (c.plainTens && n >= 10 && n < 20) return chineseGroup(n, c).mid(1);
  const std::pair<int, QChar> groups[] = {
      {100000000, QChar(u'亿')}, {10000, QChar(c.tenThousand)}, {1, QChar()}};
  QString out;
  bool gap = false;  // a zero group or leading zeros before what comes next
  for (const auto& [size, name] : groups) {
    const int group = n / size % 10000;
    if (group == 0) {
      gap = gap || !out.isEmpty();
      continue;
    }
    if (!out.isEmpty() && (gap || group < 1000)) out += QChar(u'零');
    gap = false;
    out += chineseGroup(group, c);
    if (!name.isNull()) out += name;
  }
  return out;
}

// Each digit as its ideograph, 〇 for zero: 10 is 一〇.
QString ideographDigits(int n) {
  QString out;
  for (const QChar d : QString::number(n)) out += QChar(kSimplifiedCounting.digits[size_t(d.digitValue())]);
  return out;
}

// `n` as one character of a run of them, `first` standing for 1, when there is one for it.
QString oneOf(int n, int count, char16_t first) {
  return n >= 1 && n <= count ? QString(QChar(char16_t(first + n - 1))) : QString();
}

QString circledNumber(int n) {
  if (n >= 1 && n <= 20) return oneOf(n, 20, u'①');
  if (n <= 35) return oneOf(n - 20, 15, u'㉑');
  return oneOf(n - 35, 15, u'㊱');
}

QString numberOrEmpty(int n, QStringView format) {
  if (n < 1) return {};
  // Past these a number in letters or numerals would run wider than any page.
  if (format == u"upperRoman" && n < kLargestRoman) return romanNumeral(n).toUpper();
  if (format == u"lowerRoman" && n < kLargestRoman) return romanNumeral(n);
  if (format == u"upperLetter" && n <= kLargestInLetters) return repeatedLetter(n).toUpper();
  if (format == u"lowerLetter" && n <= kLargestInLetters) return repeatedLetter(n);
  if (format == u"decimalFullWidth" || format == u"decimalFullWidth2") {
    QString out = QString::number(n);
    for (QChar& d : out) d = QChar(char16_t(u'０' + d.digitValue()));
    return out;
  }
  if (format == u"numberInDash") return QStringLiteral("- %1 -").arg(n);
  if (format == u"decimalEnclosedCircle" || format == u"decimalEnclosedCircleChinese" ||
      format == u"ideographEnclosedCircle")
    return circledNumber(n);
  if (format == u"decimalEnclosedFullstop") return oneOf(n, 20, u'⒈');
  if (format == u"decimalEnclosedParen") return oneOf(n, 20, u'⑴');
  if (format == u"chineseCounting" || format == u"chineseCountingThousand" ||
      format == u"taiwaneseCounting" || format == u"taiwaneseCountingThousand" ||
      format == u"japaneseCounting")
    return chineseNumber(n, kSimplifiedCounting);
  if (format == u"chineseLegalSimplified") return chineseNumber(n, kSimplifiedLegal);
  if (format == u"ideographLegalTraditional") return chineseNumber(n, kTraditionalLegal);
  if (format == u"ideographDigital") return ideographDigits(n);
  if (format == u"ideographTraditional") {
    static const char16_t kStems[] = u"甲乙丙丁戊己庚辛壬癸";
    return n <= 10 ? QString(QChar(kStems[n - 1])) : QString();
  }
  if (format == u"ideographZodiac") {
    static const char16_t kBranches[] = u"子丑寅卯辰巳午未申酉戌亥";
    return n <= 12 ? QString(QChar(kBranches[n - 1])) : QString();
  }
  return {};
}

}  // namespace

QString romanNumeral(int n) {
  static const std::pair<int, const char*> kParts[] = {
      {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
      {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
  QString out;
  for (const auto& [value, text] : kParts) {
    while (n >= value) {
      out += QLatin1String(text);
      n -= value;
    }
  }
  return out;
}

QString numberInFormat(int n, QStringView format) {
  const QString shown = numberOrEmpty(n, format);
  return shown.isEmpty() ? QString::number(n) : shown;
}

}  // namespace word::model
