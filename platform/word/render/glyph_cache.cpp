#include "platform/word/render/glyph_cache.h"

#include <QFontInfo>
#include <QPaintEngine>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace word::model {

namespace {

bool bypassed = false;

// Glyphs this many pixels tall and more are drawn one by one (see drawChars).
constexpr double kLargestRunGlyph = 48;

// Text that QTextLayout shapes as drawText does: tabs, objects and line breaks it places by
// rules of its own.
bool plain(const QString& text) {
  return std::none_of(text.begin(), text.end(), [](QChar c) {
    return c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
           c == QChar::ObjectReplacementCharacter;
  });
}

}  // namespace

void GlyphCache::setBypassed(bool on) { bypassed = on; }

void GlyphCache::drawText(QPainter& p, QPointF at, const QString& text, double embolden) {
  if (embolden > 0 && !text.isEmpty() && p.pen().style() != Qt::NoPen) {
    Key key{p.font(), p.device()->logicalDpiY(), p.layoutDirection(), text};
    auto it = outlines_.find(key);
    if (it == outlines_.end()) {
      if (outlines_.size() >= kMostTexts) outlines_.clear();
      QPainterPath outline;
      outline.addText(QPointF(0, 0), key.font, text);
      it = outlines_.insert(std::move(key), outline);
    }
    p.save();
    p.setPen(QPen(p.pen().color(), embolden, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(it->translated(at));
    p.restore();
  }
  // Other devices (documents, recorded pictures) keep the characters drawText gives them, not
  // bare glyphs; and Qt's fixed point holds no x beyond a few million.
  const QPaintEngine* engine = p.paintEngine();
  if (bypassed || !engine || engine->type() != QPaintEngine::Raster || !plain(text) ||
      !(std::abs(at.x()) < 1e6)) {
    p.drawText(at, text);
    return;
  }
  if (text.isEmpty() || p.pen().style() == Qt::NoPen) return;  // as drawText
  Key key{p.font(), p.device()->logicalDpiY(), p.layoutDirection(), text};
  const auto it = runs_.find(key);
  if (it == runs_.end()) {
    if (runs_.size() >= kMostTexts) runs_.clear();
    runs_.insert(std::move(key), std::nullopt);
    p.drawText(at, text);
    return;
  }
  if (!*it) *it = shape(it.key());
  // drawText starts its glyphs at `at` with x cut to Qt's fixed point (1/64) and y as it is,
  // then adds the glyphs' advances, which are whole 64ths: the same sums here.
  const QPointF origin(int(at.x() * 64) / 64.0, at.y());
  for (const QGlyphRun& run : **it) p.drawGlyphRun(origin, run);
}

void GlyphCache::drawChars(QPainter& p, const std::vector<double>& xs, double y, QStringView chars,
                           double embolden) {
  if (embolden > 0) {  // stroked outlines are kept by text, as drawText keeps them
    for (qsizetype i = 0; i < chars.size(); ++i)
      drawText(p, QPointF(xs[i], y), QString(chars[i]), embolden);
    return;
  }
  const QPaintEngine* engine = p.paintEngine();
  const bool far = std::any_of(xs.begin(), xs.end(), [](double x) { return !(std::abs(x) < 1e6); });
  // Glyphs too large for Qt's glyph cache are filled as outlines: several filled together blend
  // their edges otherwise than one after another, so each is drawn alone.
  const double pixels =
      QFontInfo(p.font()).pixelSize() * std::sqrt(std::abs(p.transform().determinant()));
  if (bypassed || !engine || engine->type() != QPaintEngine::Raster || far ||
      !plain(chars.toString()) || pixels >= kLargestRunGlyph) {
    for (qsizetype i = 0; i < chars.size(); ++i) p.drawText(QPointF(xs[i], y), QString(chars[i]));
    return;
  }
  if (chars.isEmpty() || p.pen().style() == Qt::NoPen) return;
  if (characters_ >= kMostTexts) {
    chars_.clear();
    characters_ = 0;
  }
  Key font{p.font(), p.device()->logicalDpiY(), p.layoutDirection(), QString()};
  QHash<char16_t, std::optional<QGlyphRun>>& glyphs = chars_[font];
  // The glyphs gathered so far, all of one face, and their places.
  QGlyphRun run;
  QList<quint32> indexes;
  QList<QPointF> positions;
  const auto flush = [&] {
    if (indexes.isEmpty()) return;
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    p.drawGlyphRun(QPointF(0, y), run);
    indexes.clear();
    positions.clear();
  };
  for (qsizetype i = 0; i < chars.size(); ++i) {
    const char16_t ch = chars[i].unicode();
    auto it = glyphs.find(ch);
    if (it == glyphs.end()) {
      ++characters_;
      Key one = font;
      one.text = QString(QChar(ch));
      QList<QGlyphRun> shaped = shape(one);
      std::optional<QGlyphRun> glyph;
      if (shaped.size() == 1 && shaped.front().glyphIndexes().size() == 1)
        glyph = std::move(shaped.front());
      it = glyphs.insert(ch, std::move(glyph));
    }
    if (!*it) {
      flush();
      p.drawText(QPointF(xs[i], y), QString(QChar(ch)));
      continue;
    }
    const QGlyphRun& glyph = **it;
    if (!indexes.isEmpty() && !(glyph.rawFont() == run.rawFont() && glyph.flags() == run.flags()))
      flush();
    if (indexes.isEmpty()) {
      run = QGlyphRun();
      run.setRawFont(glyph.rawFont());
      run.setFlags(glyph.flags());
    }
    // Where drawText puts it: x cut to Qt's fixed point, then the glyph's own offset.
    indexes.push_back(glyph.glyphIndexes().front());
    positions.push_back(QPointF(int(xs[i] * 64) / 64.0, 0) + glyph.positions().front());
  }
  flush();
}

QList<QGlyphRun> GlyphCache::shape(const Key& key) {
  QTextLayout layout(key.text, key.font);
  QTextOption option;
  option.setTextDirection(key.direction);
  // From the left edge whatever the direction, as drawText lays it.
  option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  if (!line.isValid()) return {};
  QList<QGlyphRun> runs = line.glyphRuns();
  // The line stands at the origin; its glyphs on its baseline, `ascent` below it.
  const double baseline = line.ascent();
  for (QGlyphRun& run : runs) {
    QList<QPointF> positions = run.positions();
    for (QPointF& at : positions) at.ry() -= baseline;
    run.setPositions(positions);
  }
  return runs;
}

}  // namespace word::model
