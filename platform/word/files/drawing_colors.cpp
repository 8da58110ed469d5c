/*
 * Resolves a kept colour element to one concrete colour: a base is read from hex digits or looked
 * up by theme name, then its child elements are run over it one after another. Lightness changes
 * work in HSL, tint and shade on linear light, and each step hands an RGB colour to the next.
 */
#include "platform/word/files/drawing_colors.h"

#include <algorithm>
#include <cmath>

#include "platform/word/files/docx_kept_xml.h"

namespace word::docx {
namespace {

// A change's value: thousandths of a percent, 100000 for the whole.
double fraction(const model::KeptXml& change) {
  bool ok = false;
  const double v = change.attribute(QStringLiteral("val")).toDouble(&ok);
  // A missing, unreadable or infinite value counts as the whole, which leaves lumMod, tint and
  // shade without effect; 50000 gives 0.5.
  return ok && std::isfinite(v) ? v / 100000 : 1;
}

// Tint and shade act on light as it is, not as the screen's numbers give it.
double linear(double srgb) {
  return srgb <= 0.04045 ? srgb / 12.92 : std::pow((srgb + 0.055) / 1.055, 2.4);
}
double gammaOf(double lin) {
  lin = std::clamp(lin, 0.0, 1.0);
  return lin <= 0.0031308 ? lin * 12.92 : 1.055 * std::pow(lin, 1 / 2.4) - 0.055;
}

// Order matters, since each change starts from the last one's result; children of other names are
// passed over.
QColor changed(QColor c, const model::KeptXml& colour) {
  for (const model::KeptXml& change : colour.children) {
    const double v = fraction(change);
    if (change.name == u"lumMod" || change.name == u"lumOff") {
      float h = 0, s = 0, l = 0;
      c.getHslF(&h, &s, &l);
      // Lightness 0.4 with lumMod 50000 and then lumOff 50000 goes to 0.2 and then 0.7.
      l = float(std::clamp(change.name == u"lumMod" ? l * v : l + v, 0.0, 1.0));
      c = QColor::fromHslF(h, s, l).toRgb();
    } else if (change.name == u"tint" || change.name == u"shade") {
      const bool tint = change.name == u"tint";
      const double k = std::clamp(v, 0.0, 1.0);
      const auto apply = [&](double channel) {
        const double lin = linear(channel);
        // A k of 1 keeps the channel; 0 makes a tint white and a shade black. A black channel
        // tinted with k 0.4 becomes 0.6 in linear light, about 0.80 once encoded.
        return gammaOf(tint ? 1 - (1 - lin) * k : lin * k);
      };
      c = QColor::fromRgbF(float(apply(c.redF())), float(apply(c.greenF())),
                           float(apply(c.blueF())));
    }
  }
  return c;
}

std::optional<QColor> themeColor(const QString& name) {
  static const std::pair<QStringView, QRgb> kTheme[] = {
      {u"accent1", 0x4472C4}, {u"accent2", 0xED7D31}, {u"accent3", 0xA5A5A5},
      {u"accent4", 0xFFC000}, {u"accent5", 0x5B9BD5}, {u"accent6", 0x70AD47},
      {u"lt1", 0xFFFFFF},     {u"bg1", 0xFFFFFF},     {u"dk1", 0x000000},
      {u"tx1", 0x000000},     {u"dk2", 0x44546A},     {u"lt2", 0xE7E6E6}};
  for (const auto& [theme, rgb] : kTheme) {
    if (theme == name) return QColor(rgb);
  }
  return std::nullopt;
}

}  // namespace

std::optional<QColor> drawingColor(const model::KeptXml* fill) {
  if (!fill) return std::nullopt;
  if (const model::KeptXml* rgb = childNamed(*fill, u"srgbClr")) {
    const QColor c(u'#' + rgb->attribute(QStringLiteral("val")));
    // Digits that make no valid colour fall through to the theme colour, if the fill holds one.
    if (c.isValid()) return changed(c, *rgb);
  }
  if (const model::KeptXml* scheme = childNamed(*fill, u"schemeClr")) {
    if (const auto c = themeColor(scheme->attribute(QStringLiteral("val"))))
      return changed(*c, *scheme);
  }
  return std::nullopt;
}

}  // namespace word::docx
