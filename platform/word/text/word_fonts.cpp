#include "platform/word/text/word_fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QMutex>
#include <array>

#include "platform/word/text/story.h"

namespace word::model {
namespace {

// The Symbol font's code points 0x20 to 0xFF as Unicode; 0 where the font
// has no glyph.
constexpr std::array<char16_t, 224> kSymbolToUnicode = {
    // 0x20
    u' ',
    u'!',
    0x2200,
    u'#',
    0x2203,
    u'%',
    u'&',
    0x220B,
    u'(',
    u')',
    0x2217,
    u'+',
    u',',
    0x2212,
    u'.',
    u'/',
    // 0x30
    u'0',
    u'1',
    u'2',
    u'3',
    u'4',
    u'5',
    u'6',
    u'7',
    u'8',
    u'9',
    u':',
    u';',
    u'<',
    u'=',
    u'>',
    u'?',
    // 0x40
    0x2245,
    0x0391,
    0x0392,
    0x03A7,
    0x0394,
    0x0395,
    0x03A6,
    0x0393,
    0x0397,
    0x0399,
    0x03D1,
    0x039A,
    0x039B,
    0x039C,
    0x039D,
    0x039F,
    // 0x50
    0x03A0,
    0x0398,
    0x03A1,
    0x03A3,
    0x03A4,
    0x03A5,
    0x03C2,
    0x03A9,
    0x039E,
    0x03A8,
    0x0396,
    u'[',
    0x2234,
    u']',
    0x22A5,
    u'_',
    // 0x60
    0x203E,
    0x03B1,
    0x03B2,
    0x03C7,
    0x03B4,
    0x03B5,
    0x03C6,
    0x03B3,
    0x03B7,
    0x03B9,
    0x03D5,
    0x03BA,
    0x03BB,
    0x03BC,
    0x03BD,
    0x03BF,
    // 0x70
    0x03C0,
    0x03B8,
    0x03C1,
    0x03C3,
    0x03C4,
    0x03C5,
    0x03D6,
    0x03C9,
    0x03BE,
    0x03C8,
    0x03B6,
    u'{',
    u'|',
    u'}',
    0x223C,
    0,
    // 0x80
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    // 0x90
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    // 0xA0
    0x20AC,
    0x03D2,
    0x2032,
    0x2264,
    0x2044,
    0x221E,
    0x0192,
    0x2663,
    0x2666,
    0x2665,
    0x2660,
    0x2194,
    0x2190,
    0x2191,
    0x2192,
    0x2193,
    // 0xB0
    0x00B0,
    0x00B1,
    0x2033,
    0x2265,
    0x00D7,
    0x221D,
    0x2202,
    0x2022,
    0x00F7,
    0x2260,
    0x2261,
    0x2248,
    0x2026,
    0x23D0,
    0x23AF,
    0x21B5,
    // 0xC0
    0x2135,
    0x2111,
    0x211C,
    0x2118,
    0x2297,
    0x2295,
    0x2205,
    0x2229,
    0x222A,
    0x2283,
    0x2287,
    0x2284,
    0x2282,
    0x2286,
    0x2208,
    0x2209,
    // 0xD0
    0x2220,
    0x2207,
    0x00AE,
    0x00A9,
    0x2122,
    0x220F,
    0x221A,
    0x22C5,
    0x00AC,
    0x2227,
    0x2228,
    0x21D4,
    0x21D0,
    0x21D1,
    0x21D2,
    0x21D3,
    // 0xE0
    0x25CA,
    0x2329,
    0x00AE,
    0x00A9,
    0x2122,
    0x2211,
    0x239B,
    0x239C,
    0x239D,
    0x23A1,
    0x23A2,
    0x23A3,
    0x23A7,
    0x23A8,
    0x23A9,
    0x23AA,
    // 0xF0
    0,
    0x232A,
    0x222B,
    0x2320,
    0x23AE,
    0x2321,
    0x239E,
    0x239F,
    0x23A0,
    0x23A4,
    0x23A5,
    0x23A6,
    0x23AB,
    0x23AC,
    0x23AD,
    0,
};

char16_t drawnChar(char16_t ch) {
  if (ch >= 0xF020 && ch <= 0xF0FF) {
    const char16_t u = kSymbolToUnicode[ch - 0xF020];
    return u != 0 ? u : ch;
  }
  if (ch == kFieldBegin) return u'{';
  if (ch == kFieldSeparator || ch == kFieldEnd) return u'}';
  return ch;
}

}  // namespace

QString drawnText(QStringView text) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) out += QChar(drawnChar(c.unicode()));
  return out;
}

double drawnSize(const CharFormat& format) {
  return format.subscript || format.superscript ? format.size * 2 / 3 : format.size;
}

bool isEastAsianFont(QStringView name) {
  // Chinese names are written in Chinese; these are the Latin names of the
  // common East Asian faces.
  static const char16_t* const kLatinNames[] = {
      u"SimSun",          u"NSimSun",  u"SimHei",  u"FangSong", u"KaiTi",
      u"Microsoft YaHei", u"DengXian", u"MingLiU", u"PMingLiU", u"MS Mincho",
      u"MS Gothic",       u"Batang",   u"Gulim"};
  for (const QChar c : name) {
    if (c.unicode() >= 0x3400 && c.unicode() <= 0x9FFF) return true;
  }
  for (const char16_t* latin : kLatinNames) {
    if (name.compare(QStringView(latin), Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

QString shownFace(const QString& name) {
  if (!name.contains(u';')) return name;
  // Asking the font database about a face it lacks costs more than painting a page: each list's
  // answer is kept, and only its first faces are tried, as a list of a few alternatives is
  // meant. The lists kept are let go all at once past a number no document reaches.
  constexpr int kFacesTried = 4;
  constexpr qsizetype kMostLists = 1024;
  static QMutex mutex;
  static QHash<QString, QString> shown;
  const QMutexLocker lock(&mutex);
  if (const auto it = shown.constFind(name); it != shown.constEnd()) return *it;
  QString face = name;
  int tried = 0;
  for (const QStringView listed : QStringView(name).tokenize(u';')) {
    const QString candidate = listed.trimmed().toString();
    if (candidate.isEmpty()) continue;
    if (tried == 0) face = candidate;
    if (QFontDatabase::hasFamily(candidate) || !QFont::substitutes(candidate).isEmpty()) {
      face = candidate;
      break;
    }
    if (++tried == kFacesTried) break;
  }
  if (shown.size() >= kMostLists) shown.clear();
  shown.insert(name, face);
  return face;
}

QFont qtFont(const QString& face, const CharFormat& format, double pointSize, double dpi) {
  QFont font(shownFace(face));
  font.setPointSizeF(pointSize * 72.0 / dpi);
  font.setBold(format.bold);
  font.setItalic(format.italic);
  // Unhinted glyphs scale with the zoom, so text keeps the widths the layout
  // measured at every size.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

}  // namespace word::model
