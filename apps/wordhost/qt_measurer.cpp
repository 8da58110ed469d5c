#include "apps/wordhost/qt_measurer.h"

#include <QFontMetricsF>

#include "apps/wordhost/eq_layout.h"
#include "apps/wordhost/word_fonts.h"

namespace wordhost {
namespace {

constexpr double kReferenceSize = 100;  // points the metrics are taken at

}  // namespace

const QFont& QtMeasurer::font(const word::model::CharFormat& format) const {
  auto it = fonts_.find(format);
  if (it == fonts_.end()) {
    // At 72 dots per inch a point is a pixel.
    it = fonts_.insert(format, qtFont(format, kReferenceSize, 72));
    it->setPixelSize(int(kReferenceSize));
  }
  return *it;
}

double QtMeasurer::width(QStringView text, const word::model::CharFormat& format) const {
  const QFontMetricsF metrics(font(format));
  return metrics.horizontalAdvance(drawnText(text)) * drawnSize(format) / kReferenceSize;
}

double QtMeasurer::ascent(const word::model::CharFormat& format) const {
  return QFontMetricsF(font(format)).ascent() * drawnSize(format) / kReferenceSize;
}

double QtMeasurer::descent(const word::model::CharFormat& format) const {
  return QFontMetricsF(font(format)).descent() * drawnSize(format) / kReferenceSize;
}

double QtMeasurer::lineHeight(const word::model::CharFormat& format) const {
  return QFontMetricsF(font(format)).lineSpacing() * format.size / kReferenceSize;
}

std::optional<word::model::Extent> QtMeasurer::fieldExtent(
    QStringView code, const word::model::CharFormat& format) const {
  if (!code.trimmed().startsWith(u"EQ", Qt::CaseInsensitive)) return std::nullopt;
  const EqBox box = layoutEq(code, format, *this);
  // The construct with a little room above and below; the line adds the
  // leading of its text.
  const double margin = format.size * 0.05;
  return word::model::Extent{box.width, box.height() + 2 * margin, box.ascent + margin};
}

}  // namespace wordhost
