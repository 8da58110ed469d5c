#include "platform/word/text/font_metrics_measurer.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>

#include "platform/word/text/char_case.h"
#include "platform/word/text/font_slots.h"
#include "platform/word/text/word_fonts.h"

namespace word::model {
namespace {

constexpr double kReferenceSize = 100;  // points the metrics are taken at
// Single-spaced lines of East Asian text, in ems: documents written with
// these faces expect lines this far apart, wider than the faces' own
// spacing, with room below for underlined blanks.
constexpr double kEastAsianLineHeight = 1.3;

}  // namespace

const FontMetricsMeasurer::Kept& FontMetricsMeasurer::kept(const QString& face,
                                                           const CharFormat& format) const {
  const Face key{face, format.bold, format.italic};
  auto it = fonts_.find(key);
  if (it == fonts_.end()) {
    if (fonts_.size() >= kMostFaces) fonts_.clear();
    // At 72 dots per inch a point is a pixel.
    QFont font = qtFont(face, format, kReferenceSize, 72);
    font.setPixelSize(int(kReferenceSize));
    const QFontMetricsF metrics(font);
    it = fonts_.insert(key, {font, metrics.ascent(), metrics.descent(), metrics.lineSpacing(),
                             isEastAsianFont(font.family())});
  }
  return *it;
}

double FontMetricsMeasurer::width(QStringView text, const CharFormat& format) const {
  if (text.size() != 1) return measured(text, format);
  const Glyph glyph{format, text.front().unicode()};
  auto it = glyphWidths_.constFind(glyph);
  if (it == glyphWidths_.constEnd()) {
    const double width = measured(text, format);
    if (glyphWidths_.size() >= kMostGlyphs) glyphWidths_.clear();
    it = glyphWidths_.insert(glyph, width);
  }
  return *it;
}

double FontMetricsMeasurer::measured(QStringView text, const CharFormat& format) const {
  if (changesCase(format) || format.scaling != 100) {
    double width = 0;
    forEachCasePiece(text, format, format.size, [&](const QString& shown, double size) {
      CharFormat sized = format;
      sized.size = size;
      sized.allCaps = sized.smallCaps = false;
      sized.scaling = 100;
      width += measured(shown, sized);
    });
    return width * widthScale(format);
  }
  double width = 0;
  forEachFontPiece(text, format, [&](QStringView piece, const QString& face) {
    width += QFontMetricsF(font(face, format)).horizontalAdvance(drawnText(piece));
  });
  return width * drawnSize(format) / kReferenceSize;
}

std::optional<QRectF> FontMetricsMeasurer::inkBox(QStringView text,
                                                  const CharFormat& format) const {
  // The glyphs' outlines, which some faces' own bounding boxes overstate.
  QPainterPath outlines;
  double x = 0;
  forEachFontPiece(text, format, [&](QStringView piece, const QString& face) {
    const QString shown = drawnText(piece);
    outlines.addText(x, 0, font(face, format), shown);
    x += QFontMetricsF(font(face, format)).horizontalAdvance(shown);
  });
  const QRectF ink = outlines.boundingRect();
  const double scale = drawnSize(format) / kReferenceSize;
  return QRectF(ink.topLeft() * scale, ink.size() * scale);
}

double FontMetricsMeasurer::ascent(const CharFormat& format, char16_t ch) const {
  return kept(fontOf(format, ch), format).ascent * drawnSize(format) / kReferenceSize;
}

double FontMetricsMeasurer::descent(const CharFormat& format, char16_t ch) const {
  return kept(fontOf(format, ch), format).descent * drawnSize(format) / kReferenceSize;
}

double FontMetricsMeasurer::lineHeight(const CharFormat& format, char16_t ch) const {
  const Kept& shown = kept(fontOf(format, ch), format);
  const double scale = format.size / kReferenceSize;
  // A font list is spaced as the face it is shown in: "Times New Roman;宋体"
  // as Times New Roman, its ideographs falling back to another face.
  if (!shown.eastAsian) return shown.lineSpacing * scale;
  // The glyphs keep their ascent and descent; the rest is leading, which
  // the layout splits above and below them.
  return std::max(kEastAsianLineHeight * format.size, (shown.ascent + shown.descent) * scale);
}

}  // namespace word::model
