#include "platform/word/text/font_substitutes.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace word {

void installFontSubstitutes() {
  const QString song = QStringLiteral("AR PL UMing CN");
  const QString hei = QStringLiteral("WenQuanYi Zen Hei");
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
