#include "platform/word/text/font_metrics_measurer.h"

#include <QFontMetricsF>
#include <algorithm>

#include "platform/word/text/word_fonts.h"

namespace word::model {
namespace {

constexpr double kReferenceSize = 100;  // points the metrics are taken at
// Single-spaced lines of East Asian text, in ems: documents written with
// these faces expect lines this far apart, wider than the faces' own
// spacing, with room below for underlined blanks.
constexpr double kEastAsianLineHeight = 1.3;

}  // namespace

const QFont& FontMetricsMeasurer::font(const CharFormat& format) const {
  auto it = fonts_.find(format);
  if (it == fonts_.end()) {
    // At 72 dots per inch a point is a pixel.
    it = fonts_.insert(format, qtFont(format, kReferenceSize, 72));
    it->setPixelSize(int(kReferenceSize));
  }
  return *it;
}

double FontMetricsMeasurer::width(QStringView text, const CharFormat& format) const {
  if (text.size() != 1) return measured(text, format);
  const Glyph glyph{format, text.front().unicode()};
  auto it = glyphWidths_.constFind(glyph);
  if (it == glyphWidths_.constEnd()) it = glyphWidths_.insert(glyph, measured(text, format));
  return *it;
}

double FontMetricsMeasurer::measured(QStringView text, const CharFormat& format) const {
  const QFontMetricsF metrics(font(format));
  return metrics.horizontalAdvance(drawnText(text)) * drawnSize(format) / kReferenceSize;
}

double FontMetricsMeasurer::ascent(const CharFormat& format) const {
  return QFontMetricsF(font(format)).ascent() * drawnSize(format) / kReferenceSize;
}

double FontMetricsMeasurer::descent(const CharFormat& format) const {
  return QFontMetricsF(font(format)).descent() * drawnSize(format) / kReferenceSize;
}

double FontMetricsMeasurer::lineHeight(const CharFormat& format) const {
  const QFontMetricsF metrics(font(format));
  const double scale = format.size / kReferenceSize;
  if (!isEastAsianFont(format.name)) return metrics.lineSpacing() * scale;
  // The glyphs keep their ascent and descent; the rest is leading, which
  // the layout splits above and below them.
  return std::max(kEastAsianLineHeight * format.size,
                  (metrics.ascent() + metrics.descent()) * scale);
}

}  // namespace word::model
