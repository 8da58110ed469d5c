#include "platform/word/text/number_formats.h"

#include <array>
#include <optional>
#include <utility>

namespace word::model {
namespace {

constexpr int kLargestRoman = 40000;
constexpr int kLargestInLetters = 26 * 30;
constexpr int kLargestInWords = 1000000;

// The number formats by their list number style, as Word numbers them; the styles past the
// Chinese ones are formats for other scripts, written here in Arabic digits.
constexpr std::pair<int, std::u16string_view> kFormats[] = {
    {0, u"decimal"},
    {1, u"upperRoman"},
    {2, u"lowerRoman"},
    {3, u"upperLetter"},
    {4, u"lowerLetter"},
    {5, u"ordinal"},
    {6, u"cardinalText"},
    {7, u"ordinalText"},
    {8, u"hex"},
    {9, u"chicago"},
    {10, u"ideographDigital"},
    {11, u"japaneseCounting"},
    {12, u"aiueo"},
    {13, u"iroha"},
    {14, u"decimalFullWidth"},
    {15, u"decimalHalfWidth"},
    {16, u"japaneseLegal"},
    {17, u"japaneseDigitalTenThousand"},
    {18, u"decimalEnclosedCircle"},
    {19, u"decimalFullWidth2"},
    {20, u"aiueoFullWidth"},
    {21, u"irohaFullWidth"},
    {22, u"decimalZero"},
    {kNumberStyleBullet, u"bullet"},
    {24, u"ganada"},
    {25, u"chosung"},
    {26, u"decimalEnclosedFullstop"},
    {27, u"decimalEnclosedParen"},
    {28, u"decimalEnclosedCircleChinese"},
    {29, u"ideographEnclosedCircle"},
    {30, u"ideographTraditional"},
    {31, u"ideographZodiac"},
    {32, u"ideographZodiacTraditional"},
    {33, u"taiwaneseCounting"},
    {34, u"ideographLegalTraditional"},
    {35, u"taiwaneseCountingThousand"},
    {36, u"taiwaneseDigital"},
    {37, u"chineseCounting"},
    {38, u"chineseLegalSimplified"},
    {39, u"chineseCountingThousand"},
    {kNumberStylePictureBullet, u"bullet"},
    {kNumberStyleNone, u"none"},
};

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

// Each digit as its ideograph, `zero` for 0: 10 is 一〇.
QString ideographDigits(int n, QChar zero) {
  QString out;
  for (const QChar d : QString::number(n)) {
    out += d == u'0' ? zero : QChar(kSimplifiedCounting.digits[size_t(d.digitValue())]);
  }
  return out;
}

// `n` as one character of a run of them, `first` standing for 1, when there is one for it.
QString oneOf(int n, int count, char16_t first) {
  return n >= 1 && n <= count ? QString(QChar(char16_t(first + n - 1))) : QString();
}

// `n` in English words, "twenty-one", "one hundred five", as a number is spelt out in text.
QString cardinalWords(int n) {
  static const char* const kOnes[] = {"zero",    "one",     "two",       "three",    "four",
                                      "five",    "six",     "seven",     "eight",    "nine",
                                      "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                      "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
  static const char* const kTens[] = {"",      "",      "twenty",  "thirty", "forty",
                                      "fifty", "sixty", "seventy", "eighty", "ninety"};
  const auto rest = [](int part) { return part == 0 ? QString() : u' ' + cardinalWords(part); };
  if (n < 20) return QLatin1StringView(kOnes[n]);
  if (n < 100) {
    const QString tens = QLatin1StringView(kTens[n / 10]);
    return n % 10 == 0 ? tens : tens + u'-' + QLatin1StringView(kOnes[n % 10]);
  }
  if (n < 1000) return cardinalWords(n / 100) + QStringLiteral(" hundred") + rest(n % 100);
  return cardinalWords(n / 1000) + QStringLiteral(" thousand") + rest(n % 1000);
}

// The same as an ordinal: "twenty-first", "one hundredth".
QString ordinalWords(int n) {
  QString words = cardinalWords(n);
  const qsizetype last = std::max(words.lastIndexOf(u' '), words.lastIndexOf(u'-')) + 1;
  static const std::pair<const char*, const char*> kIrregular[] = {
      {"one", "first"},    {"two", "second"}, {"three", "third"},   {"five", "fifth"},
      {"eight", "eighth"}, {"nine", "ninth"}, {"twelve", "twelfth"}};
  const QStringView tail = QStringView(words).sliced(last);
  for (const auto& [cardinal, ordinal] : kIrregular) {
    if (tail == QLatin1StringView(cardinal)) return words.left(last) + QLatin1StringView(ordinal);
  }
  if (words.endsWith(u'y')) return words.chopped(1) + QStringLiteral("ieth");
  return words + QStringLiteral("th");
}

QString capitalised(QString words) {
  if (!words.isEmpty()) words[0] = words[0].toUpper();
  return words;
}

QString ordinalNumber(int n) {
  const int tens = n % 100;
  const int units = n % 10;
  const char* suffix = tens >= 11 && tens <= 13 ? "th"
                       : units == 1             ? "st"
                       : units == 2             ? "nd"
                       : units == 3             ? "rd"
                                                : "th";
  return QString::number(n) + QLatin1StringView(suffix);
}

QString fullWidthDigits(int n) {
  QString out = QString::number(n);
  for (QChar& d : out) d = QChar(char16_t(u'０' + d.digitValue()));
  return out;
}

// The symbols of footnotes in American books, each doubled on the second time round.
QString chicagoSymbols(int n) {
  static const char16_t kSymbols[] = u"*†‡§";
  return QString((n - 1) / 4 + 1, QChar(kSymbols[(n - 1) % 4]));
}

QString numberOrEmpty(int n, QStringView format) {
  if (n < 1) return {};
  // Past these a number in letters or numerals would run wider than any page.
  if (format == u"upperRoman" && n < kLargestRoman) return romanNumeral(n).toUpper();
  if (format == u"lowerRoman" && n < kLargestRoman) return romanNumeral(n);
  if (format == u"upperLetter" && n <= kLargestInLetters) return repeatedLetter(n).toUpper();
  if (format == u"lowerLetter" && n <= kLargestInLetters) return repeatedLetter(n);
  if (format == u"ordinal") return ordinalNumber(n);
  if (format == u"cardinalText" && n < kLargestInWords) return capitalised(cardinalWords(n));
  if (format == u"ordinalText" && n < kLargestInWords) return capitalised(ordinalWords(n));
  if (format == u"hex") return QString::number(n, 16).toUpper();
  if (format == u"chicago" && n <= 4 * 30) return chicagoSymbols(n);
  if (format == u"decimalZero" && n < 10) return u'0' + QString::number(n);
  if (format == u"decimalFullWidth" || format == u"decimalFullWidth2") return fullWidthDigits(n);
  if (format == u"numberInDash") return QStringLiteral("- %1 -").arg(n);
  // Circled, stopped and bracketed numbers go to twenty, the ones Chinese fonts have always
  // held; past them the numbers are plain.
  if (format == u"decimalEnclosedCircle" || format == u"decimalEnclosedCircleChinese")
    return oneOf(n, 20, u'①');
  if (format == u"decimalEnclosedFullstop") return oneOf(n, 20, u'⒈');
  if (format == u"decimalEnclosedParen") return oneOf(n, 20, u'⑴');
  if (format == u"ideographEnclosedCircle") return oneOf(n, 10, u'㈠');
  // Counting in characters to ninety-nine (十一, 九十九), and from a hundred on digit by digit
  // (一○○); the "thousand" formats count on with 百 and 千.
  if (format == u"chineseCounting" || format == u"taiwaneseCounting")
    return n < 100 ? chineseNumber(n, kSimplifiedCounting) : ideographDigits(n, u'○');
  if (format == u"chineseCountingThousand" || format == u"taiwaneseCountingThousand" ||
      format == u"japaneseCounting")
    return chineseNumber(n, kSimplifiedCounting);
  if (format == u"chineseLegalSimplified") return chineseNumber(n, kSimplifiedLegal);
  if (format == u"ideographLegalTraditional") return chineseNumber(n, kTraditionalLegal);
  if (format == u"ideographDigital" || format == u"taiwaneseDigital")
    return ideographDigits(n, u'〇');
  static const char16_t kStems[] = u"甲乙丙丁戊己庚辛壬癸";
  static const char16_t kBranches[] = u"子丑寅卯辰巳午未申酉戌亥";
  if (format == u"ideographTraditional") return n <= 10 ? QString(QChar(kStems[n - 1])) : QString();
  if (format == u"ideographZodiac") return n <= 12 ? QString(QChar(kBranches[n - 1])) : QString();
  if (format == u"ideographZodiacTraditional" && n <= 60)
    return QString(QChar(kStems[(n - 1) % 10])) + QChar(kBranches[(n - 1) % 12]);
  return {};
}

// The number a field's \* switch word asks for, nullopt when the word names no number format.
// The case of roman and alphabetic, as the word's first letter has it, is the numerals'.
std::optional<QString> switchedNumber(int n, QStringView word) {
  const bool upper = !word.isEmpty() && word.front().isUpper();
  const auto is = [&](QStringView name) { return word.compare(name, Qt::CaseInsensitive) == 0; };
  if (is(u"Arabic")) return QString::number(n);
  if (is(u"roman")) return numberInFormat(n, upper ? u"upperRoman" : u"lowerRoman");
  if (is(u"alphabetic")) return numberInFormat(n, upper ? u"upperLetter" : u"lowerLetter");
  if (is(u"Ordinal")) return numberInFormat(n, u"ordinal");
  if (is(u"CardText")) return n >= 0 && n < kLargestInWords ? cardinalWords(n) : QString::number(n);
  if (is(u"CHINESENUM1")) return numberInFormat(n, u"chineseCountingThousand");
  if (is(u"CHINESENUM2")) return numberInFormat(n, u"chineseLegalSimplified");
  if (is(u"CHINESENUM3")) return numberInFormat(n, u"ideographDigital");
  return std::nullopt;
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

int numberStyleOfFormat(QStringView format) {
  for (const auto& [style, name] : kFormats) {
    if (format == name) return style;
  }
  return -1;
}

QString numberFormatOfStyle(int style) {
  for (const auto& [known, name] : kFormats) {
    if (known == style) return QString::fromUtf16(name.data(), qsizetype(name.size()));
  }
  return QStringLiteral("decimal");
}

QString numberInFormat(int n, QStringView format) {
  if (format == u"none" || format == u"bullet") return {};
  const QString shown = numberOrEmpty(n, format);
  return shown.isEmpty() ? QString::number(n) : shown;
}

QString numberInStyle(int n, int style) { return numberInFormat(n, numberFormatOfStyle(style)); }

QString fieldNumber(int n, QStringView code, QStringView otherwise) {
  for (qsizetype at = code.indexOf(u"\\*"); at >= 0; at = code.indexOf(u"\\*", at + 2)) {
    qsizetype from = at + 2;
    while (from < code.size() && code[from].isSpace()) ++from;
    qsizetype to = from;
    while (to < code.size() && code[to].isLetterOrNumber()) ++to;
    if (auto shown = switchedNumber(n, code.sliced(from, to - from))) return *shown;
  }
  return numberInFormat(n, otherwise);
}

}  // namespace word::model
