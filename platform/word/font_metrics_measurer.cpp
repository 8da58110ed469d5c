/*
 * Measures text by keeping one 100-point font per format and scaling its metrics to the size
 * needed.
 */
#include "platform/word/font_metrics_measurer.h"

#include <QFontMetricsF>

#include "platform/word/word_fonts.h"

namespace word::model {
namespace {

constexpr double kReferenceSize = 100;  // points the metrics are taken at

}  // namespace

const QFont& FontMetricsMeasurer::font(const CharFormat& format) const {
  auto it = fonts_.find(format);
  if (it == fonts_.end()) {
    // At 72 dots per inch a point is a pixel.
    it = fonts_.insert(format, qtFont(format, kReferenceSize, 72));
    // The methods below divide by kReferenceSize, so the font must have exactly that size,
    // whatever qtFont gave it.
    it->setPixelSize(int(kReferenceSize));
  }
  return *it;
}

double FontMetricsMeasurer::width(QStringView text, const CharFormat& format) const {
  const QFontMetricsF metrics(font(format));
  // An advance of 250 with a drawn size of 12 gives 250 * 12 / 100 = 30.
  return metrics.horizontalAdvance(drawnText(text)) * drawnSize(format) / kReferenceSize;
}

double FontMetricsMeasurer::ascent(const CharFormat& format) const {
  return QFontMetricsF(font(format)).ascent() * drawnSize(format) / kReferenceSize;
}

double FontMetricsMeasurer::descent(const CharFormat& format) const {
  return QFontMetricsF(font(format)).descent() * drawnSize(format) / kReferenceSize;
}

double FontMetricsMeasurer::lineHeight(const CharFormat& format) const {
  // Scales by format.size, not drawnSize, so a different drawn size alone leaves the line height
  // unchanged.
  return QFontMetricsF(font(format)).lineSpacing() * format.size / kReferenceSize;
}

}  // namespace word::model
