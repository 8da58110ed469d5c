#include "chains/label_ink.h"

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>

#include "engine/label_box.h"

namespace chains {
namespace label_ink {

// The label entry's text frame: its text starts this far right and down of the box's corner.
constexpr double kMarginLeft = 0;
constexpr double kMarginTop = 1;
// Metrics are taken at a large size and scaled, so that hinting at small sizes plays no part.
constexpr double kReferenceSize = 100;

QFont referenceFont(const QString& name) {
  QFont font(name);
  font.setPixelSize(int(kReferenceSize));
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

// One character as typed: what is drawn, at which size, how far below the baseline.
struct Typed {
  QString drawn;
  double size;
  double shift;
};

QList<Typed> typed(const QString& text, double size) {
  QList<Typed> chars;
  bool afterCount = false;
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString c = text.mid(i, length);
    i += length;
    const bool count = engine::LowersInLabel(c[0], afterCount);
    afterCount = count;
    if (count) {
      chars << Typed{c, size * 2 / 3, size * 0.14};
    } else if (c == u"+" || c == u"-") {
      chars << Typed{c == u"+" ? QStringLiteral("＋") : QStringLiteral("－"), size * 2 / 3,
                     -size * 0.35};
    } else {
      chars << Typed{c, size, 0};
    }
  }
  return chars;
}

// The index of the character a bond toward `side` leaves from, among those with ink.
qsizetype bondedLetter(const QString& text, const QList<QRectF>& inks, Direction side) {
  QList<qsizetype> inked;
  for (qsizetype i = 0; i < inks.size(); ++i)
    if (!inks[i].isEmpty()) inked << i;
  if (inked.isEmpty()) return -1;
  const bool last =
      side == NE || side == E || side == SE || ((side == N || side == S) && text.startsWith(u'H'));
  return last ? inked.last() : inked.first();
}

// The label's letters and its baseline, relative to the box's top-left corner.
struct SetLabel {
  QList<QRectF> inks;
  double baseline = 0;
  double capHeight = 0;
};

SetLabel setLabel(const QString& text, const LabelFont& font) {
  const QFontMetricsF metrics(referenceFont(font.name));
  const double scale = font.size / kReferenceSize;
  const QList<Typed> chars = typed(text, font.size);
  double ascent = metrics.ascent() * scale;
  for (const Typed& c : chars)
    ascent = std::max(ascent, metrics.ascent() * c.size / kReferenceSize - c.shift);
  SetLabel label;
  label.baseline = kMarginTop + metrics.leading() * scale / 2 + ascent;
  label.capHeight = metrics.capHeight() * scale;
  double x = kMarginLeft;
  for (const Typed& c : chars) {
    const double s = c.size / kReferenceSize;
    const QRectF ink = metrics.tightBoundingRect(c.drawn);
    label.inks << (ink.isEmpty()
                       ? QRectF()
                       : QRectF(x + ink.left() * s, label.baseline + c.shift + ink.top() * s,
                                ink.width() * s, ink.height() * s));
    x += metrics.horizontalAdvance(c.drawn) * s;
  }
  return label;
}

}  // namespace label_ink

QList<QRectF> letterInks(const QString& text, const LabelFont& font) {
  return label_ink::setLabel(text, font).inks;
}

QPointF bondPoint(const QString& text, Direction side, const LabelFont& font) {
  const label_ink::SetLabel label = label_ink::setLabel(text, font);
  const qsizetype k = label_ink::bondedLetter(text, label.inks, side);
  if (k < 0) return {};
  const QRectF& r = label.inks[k];
  switch (side) {
    case N:
      return {r.center().x(), r.top()};
    case NE:
      return r.topRight();
    case E:
      return {r.right(), label.baseline - label.capHeight / 2};
    case SE:
      return r.bottomRight();
    case S:
      return {r.center().x(), r.bottom()};
    case SW:
      return r.bottomLeft();
    case W:
      return {r.left(), label.baseline - label.capHeight / 2};
    case NW:
      return r.topLeft();
  }
  return {};
}

}  // namespace chains
