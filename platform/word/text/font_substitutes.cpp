#include "platform/word/text/font_substitutes.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <initializer_list>

namespace word {
namespace {

const QString kSongFace = QStringLiteral("AR PL UMing CN");
const QString kHeiFace = QStringLiteral("WenQuanYi Zen Hei");

bool containsAny(QStringView name, std::initializer_list<const char16_t*> words) {
  for (const char16_t* w : words) {
    if (name.contains(QStringView(w), Qt::CaseInsensitive)) return true;
  }
  return false;
}

// Written in ideographs, kana, hangul or full-width forms (ＭＳ 明朝, ＭＳ ゴシック).
bool writtenInEastAsianScript(QStringView name) {
  for (const QChar c : name) {
    const char16_t u = c.unicode();
    if ((u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xAC00 && u <= 0xD7AF) ||
        (u >= 0xFF00 && u <= 0xFFEF))
      return true;
  }
  return false;
}

}  // namespace

QString faceOfKind(QStringView name) {
  // Latin words only mark a kind in an East Asian face's name: "Century Gothic" is a Latin
  // face, "MS Gothic" and "Yu Gothic" are Japanese ones.
  const bool eastAsian =
      writtenInEastAsianScript(name) ||
      containsAny(name, {u"CJK", u"Mincho", u"Song", u"Ming", u"Hei", u"Batang", u"Gulim", u"Dotum",
                         u"MS Gothic", u"MS PGothic", u"MS UI Gothic", u"Yu Gothic", u"Meiryo"});
  if (!eastAsian) return {};
  // Sans before serif: "Sans Serif" names a sans face.
  if (containsAny(name, {u"ゴシック", u"黑", u"黒", u"Gothic", u"Hei", u"Gulim", u"Dotum",
                         u"Meiryo", u"Sans"}))
    return kHeiFace;
  if (containsAny(name, {u"明朝", u"宋", u"Mincho", u"Song", u"Ming", u"Batang", u"Serif"}))
    return kSongFace;
  return {};
}

void installFontSubstitutes() {
  const QString& song = kSongFace;
  const QString& hei = kHeiFace;
  const QString serif = QStringLiteral("Liberation Serif");
  const struct {
    const char16_t* name;
    QString face;
  } map[] = {
      {u"Times New Roman", serif},
      {u"Arial", QStringLiteral("Liberation Sans")},
      {u"Courier New", QStringLiteral("Liberation Mono")},
      {u"Symbol", serif},
      // Word's equations: an OpenType math face of the same kind, Times-like.
      {u"Cambria Math", QStringLiteral("TeX Gyre Termes Math")},
      {u"宋体", song},
      {u"新宋体", song},
      {u"SimSun", song},
      {u"仿宋", song},
      {u"仿宋_GB2312", song},
      {u"楷体", song},
      {u"楷体_GB2312", song},
      {u"黑体", hei},
      {u"SimHei", hei},
      {u"微软雅黑", hei},
  };
  for (const auto& m : map) {
    // A Latin face lacks CJK glyphs: let those fall through to the Song face.
    QFont::insertSubstitutions(QString::fromUtf16(m.name), {m.face, song});
  }
}

}  // namespace word
