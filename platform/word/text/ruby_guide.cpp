/*
 * Builds the drawable form of a phonetic guide from its kept element. It starts from the base
 * text's format with decorations removed, then lets the element's properties and its first
 * formatted run override that, so a missing or partial element still gives a usable format.
 */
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
  // Written as a negated range so that NaN is refused too. A value of 21 becomes 10.5 points.
  if (!ok || !(v >= 0 && v <= 3276)) return std::nullopt;
  return v / 2;
}

}  // namespace

RubyGuide rubyGuide(KeptId id, const CharFormat& base) {
  RubyGuide guide;
  guide.format = base;
  guide.format.emphasis = 0;
  guide.format.underline = 0;
  // The guide must not carry a guide of its own.
  guide.format.ruby = 0;
  guide.format.border = 0;
  guide.format.shading = 0;
  guide.format.highlight = 0;
  // Defaults for when the element states none: over a base of 12 points, a 6 point guide raised by
  // 12.
  guide.format.size = base.size / 2;
  guide.raise = base.size;
  const KeptXml* ruby = keptElement(id);
  if (!ruby) return guide;
  if (const KeptXml* props = ruby->child(KeptKind::RubyProperties)) {
    guide.alignment = props->child(KeptKind::RubyAlign)
                          ? props->child(KeptKind::RubyAlign)->attribute(QStringLiteral("val"))
                          : QString();
    // Sizes under one point are ignored and the default stands, whereas a raise of 0 is accepted.
    if (const auto size = halfPoints(props->child(KeptKind::RubySize)); size && *size >= 1)
      guide.format.size = *size;
    if (const auto raise = halfPoints(props->child(KeptKind::RubyRaise))) guide.raise = *raise;
  }
  const KeptXml* rt = ruby->child(KeptKind::RubyText);
  if (!rt) return guide;
  bool formatted = false;
  for (const KeptXml& run : rt->children) {
    if (run.kind != KeptKind::Run) continue;
    for (const KeptXml& part : run.children) {
      // Text is gathered from every run, though only the first run properties found set the
      // format.
      if (part.kind == KeptKind::Text) guide.text += part.text;
      if (part.kind != KeptKind::RunProperties || formatted) continue;
      // The guide's first run gives its fonts and colour.
      formatted = true;
      if (const KeptXml* fonts = part.child(KeptKind::RunFonts)) {
        const auto take = [&](const char16_t* attribute, QString& slot) {
          const QString font = fonts->attribute(QString::fromUtf16(attribute));
          // A font the run does not name stays the base's.
          if (!font.isEmpty()) slot = font;
        };
        take(u"ascii", guide.format.name);
        take(u"hAnsi", guide.format.nameOther);
        take(u"eastAsia", guide.format.nameFarEast);
        const QString hint = fonts->attribute(QStringLiteral("hint"));
        if (!hint.isEmpty()) guide.format.hint = hint;
      }
      if (const KeptXml* color = part.child(KeptKind::Color))
        guide.format.color = fileColor(color->attribute(QStringLiteral("val")));
      guide.format.bold = isOn(part.child(KeptKind::Bold));
      guide.format.italic = isOn(part.child(KeptKind::Italic));
    }
  }
  return guide;
}

}  // namespace word::model
