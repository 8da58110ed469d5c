#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>
#include <vector>

#include "platform/word/text/char_format.h"

namespace word::model {

// One drawn piece of a formula, placed from the formula's origin on its
// baseline (y grows downwards), in points.
struct EqItem {
  enum Kind { Text, Stroke };
  Kind kind = Text;
  // Text: drawn in `format` with its baseline's left end at `at`, stretched
  // `scaleY` times downwards and upwards from `at` (tall brackets and signs).
  QString text;
  CharFormat format;
  QPointF at;
  double scaleY = 1;
  // Stroke: lines in the text's colour.
  QPainterPath path;
};

// What a formula or a part of it shows: its items and the room they take
// around the baseline.
struct EqBox {
  double width = 0;
  double ascent = 0;
  double descent = 0;
  std::vector<EqItem> items;

  double height() const { return ascent + descent; }
  void moveBy(double dx, double dy);
  // Appends `other` at the right end, on the same baseline.
  void append(EqBox other);
  // Puts `part` with its origin at (x, y), growing this box to hold it.
  void place(EqBox part, double x, double y);
};

// Lines in `format`'s colour.
EqItem strokeItem(QPainterPath path, const CharFormat& format);

// The sides of `r` that `drawn` names (top, bottom, left, right), as lines: a box's frame.
QPainterPath frameSides(const QRectF& r, const std::array<bool, 4>& drawn);

}  // namespace word::model
