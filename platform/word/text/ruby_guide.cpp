#include "platform/word/text/ruby_guide.h"

#include <algorithm>

#include "platform/word/text/border_lines.h"

namespace word::model {
namespace {

// Half points from an attribute, within what a font can be; nullopt when absent or no number.
std::optional<double> halfPoints(const KeptXml* e) {
  if (!e) return std::nullopt;
  bool ok = false;
  const double v = e->attribute(QStringLiteral("val")).toDouble(&ok);
  if (!ok || !(v >= 0 && v <= 3276)) return std::nullopt;
  return v / 2;
}

}  // namespace

RubyGuide rubyGuide(KeptId id, const CharFormat& base) {
  RubyGuide guide;
  guide.format = base;
  guide.format.emphasis = 0;
  guide.format.underline = 0;
  guide.format.ruby = 0;
  guide.format.border = 0;
  guide.format.shading = 0;
  guide.format.highlight = 0;
  guide.format.size = base.size / 2;
  guide.raise = base.size;
  const KeptXml* ruby = keptElement(id);
  if (!ruby) return guide;
  if (const KeptXml* props = ruby->child(QStringLiteral("rubyPr"))) {
    guide.alignment =
        props->child(QStringLiteral("rubyAlign"))
            ? props->child(QStringLiteral("rubyAlign"))->attribute(QStringLiteral("val"))
            : QString();
    if (const auto size = halfPoints(props->child(QStringLiteral("hps"))); size && *size >= 1)
      guide.format.size = *size;
    if (const auto raise = halfPoints(props->child(QStringLiteral("hpsRaise"))))
      guide.raise = *raise;
  }
  const KeptXml* rt = ruby->child(QStringLiteral("rt"));
  if (!rt) return guide;
  bool formatted = false;
  for (const KeptXml& run : rt->children) {
    if (run.name != u"r") continue;
    for (const KeptXml& part : run.children) {
      if (part.name == u"t") guide.text += part.text;
      if (part.name != u"rPr" || formatted) continue;
      // The guide's first run gives its fonts and colour.
      formatted = true;
      if (const KeptXml* fonts = part.child(QStringLiteral("rFonts"))) {
        const auto take = [&](const char16_t* attribute, QString& slot) {
          const QString font = fonts->attribute(QString::fromUtf16(attribute));
          if (!font.isEmpty()) slot = font;
        };
        take(u"ascii", guide.format.name);
        take(u"hAnsi", guide.format.nameOther);
        take(u"eastAsia", guide.format.nameFarEast);
        const QString hint = fonts->attribute(QStringLiteral("hint"));
        if (!hint.isEmpty()) guide.format.hint = hint;
      }
      if (const KeptXml* color = part.child(QStringLiteral("color")))
        guide.format.color = fileColor(color->attribute(QStringLiteral("val")));
      guide.format.bold = isOn(part.child(QStringLiteral("b")));
      guide.format.italic = isOn(part.child(QStringLiteral("i")));
    }
  }
  return guide;
}

}  // namespace word::model
