/*
 * Takes fresh metrics from the stored font on each call, so nothing is cached.
 */
#include "controls/text_measurer.h"

#include <QFontMetrics>

namespace controls {

int FontTextMeasurer::width(const QString& text) const {
  return QFontMetrics(font_).horizontalAdvance(text);
}

int FontTextMeasurer::lineHeight() const { return QFontMetrics(font_).height(); }

}  // namespace controls
