#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <optional>
#include <vector>

namespace word::model {

// Text as Qt shapes it in a font, kept between paints. A window repainting a band of its page
// for a key draws the same characters in the same fonts again and again, and finding their
// glyphs anew (the font's fallbacks, the script's shaping) costs more than drawing them. Text
// drawn again is drawn from its kept glyphs, where QPainter::drawText puts them, so the pixels
// are the same.
class GlyphCache {
 public:
  // The texts kept, in all their fonts, past which all are let go: many more than the
  // characters of the pages a window shows.
  static constexpr qsizetype kMostTexts = 8192;

  // Draws `text` from `at` on its baseline in the painter's font, as p.drawText(at, text), its
  // glyphs' outlines stroked in the pen's colour with a line `embolden` wide when that is not 0.
  void drawText(QPainter& p, QPointF at, const QString& text, double embolden = 0);
  // Draws each character of `chars` (no surrogates) in the painter's font on the baseline at
  // `y`, from xs[i] across, as drawText does one at a time: the glyphs of characters of one
  // face (the font's own, or one of its fallbacks) go as one run.
  void drawChars(QPainter& p, const std::vector<double>& xs, double y, QStringView chars,
                 double embolden = 0);

  // The texts it knows, and the characters drawn one by one.
  qsizetype size() const { return runs_.size() + characters_; }

  // Has every cache hand its text to QPainter::drawText from now on, or not: the look of the
  // text without kept glyphs, for comparing.
  static void setBypassed(bool bypassed);

 private:
  // What shaping reads: the font at the device's resolution (a QFont's own comparison leaves
  // the resolution out), the direction, the text.
  struct Key {
    QFont font;
    int dpi = 0;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QString text;
    bool operator==(const Key&) const = default;
    friend size_t qHash(const Key& key, size_t seed) {
      return qHashMulti(seed, key.font, key.dpi, int(key.direction), key.text);
    }
  };

  // The glyphs of the key's text, one run a font, placed from the start of its baseline.
  static QList<QGlyphRun> shape(const Key& key);

  // The texts drawn, with their glyphs once drawn a second time: a picture drawn once costs
  // what drawText costs.
  QHash<Key, std::optional<QList<QGlyphRun>>> runs_;
  // The glyph of each character drawn with drawChars, by font (a Key without text): the run
  // shaping the character alone gives, when that is one glyph; none when drawText draws it.
  QHash<Key, QHash<char16_t, std::optional<QGlyphRun>>> chars_;
  qsizetype characters_ = 0;
  // The outlines of the texts stroked, from the start of their baseline.
  QHash<Key, QPainterPath> outlines_;
};

}  // namespace word::model
