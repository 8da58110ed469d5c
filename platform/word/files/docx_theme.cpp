/*
 * Collects the typefaces of a theme in one pass over its XML, under keys put together from the
 * current group and a suffix, such as majorAscii. The group is set when a majorFont or minorFont
 * element opens and cleared when it closes, and faces outside one are ignored. Keys left with an
 * empty face are removed at the end.
 */
#include "platform/word/files/docx_theme.h"

#include <QXmlStreamReader>

#include "platform/word/files/docx_schema.h"

namespace word::docx {
namespace {

// The script code a theme lists East Asian faces by, for a language tag.
QString scriptOf(const QString& language) {
  const QString tag = language.isEmpty() ? QStringLiteral("zh-CN") : language;
  if (tag.startsWith(u"ja")) return QStringLiteral("Jpan");
  if (tag.startsWith(u"ko")) return QStringLiteral("Hang");
  if (tag == u"zh-TW" || tag == u"zh-HK" || tag == u"zh-MO") return QStringLiteral("Hant");
  // Tags matched by no line above end here too, so en-US gives Hans.
  return QStringLiteral("Hans");
}

}  // namespace

ThemeFonts readThemeFonts(const QByteArray& theme, const QString& eastAsiaLanguage) {
  ThemeFonts fonts;
  const QString script = scriptOf(eastAsiaLanguage);
  QXmlStreamReader xml(theme);
  QString group;  // "major" or "minor" inside a:majorFont or a:minorFont
  QString scripted;
  while (!xml.atEnd() && !xml.hasError()) {
    xml.readNext();
    const bool drawing = xml.namespaceUri() == kA;
    if (xml.isEndElement() && drawing &&
        (xml.name() == u"majorFont" || xml.name() == u"minorFont")) {
      // Decided only when the group closes, so the order of the ea and font elements does not
      // matter: a face named by ea wins, and the script's face fills in for a missing or empty
      // one.
      if (fonts.value(group + QStringLiteral("EastAsia")).isEmpty() && !scripted.isEmpty())
        fonts[group + QStringLiteral("EastAsia")] = scripted;
      group.clear();
      continue;
    }
    if (!xml.isStartElement() || !drawing) continue;
    if (xml.name() == u"majorFont" || xml.name() == u"minorFont") {
      group = xml.name() == u"majorFont" ? QStringLiteral("major") : QStringLiteral("minor");
      // Without this the major group's script face could pass into the minor group.
      scripted.clear();
      continue;
    }
    if (group.isEmpty()) continue;
    const QString face = fontName(xml.attributes().value(QStringLiteral("typeface")));
    if (xml.name() == u"latin") {
      fonts[group + QStringLiteral("Ascii")] = face;
      fonts[group + QStringLiteral("HAnsi")] = face;
    } else if (xml.name() == u"ea") {
      fonts[group + QStringLiteral("EastAsia")] = face;
    } else if (xml.name() == u"cs") {
      fonts[group + QStringLiteral("Bidi")] = face;
    } else if (xml.name() == u"font" &&
               xml.attributes().value(QStringLiteral("script")) == script) {
      scripted = face;
    }
  }
  // An empty face names nothing: text keeps the font it would have had.
  for (auto it = fonts.begin(); it != fonts.end();) {
    // Erasing returns the next entry, so the loop steps on by itself only past entries it keeps.
    it = it->isEmpty() ? fonts.erase(it) : std::next(it);
  }
  return fonts;
}

}  // namespace word::docx
