#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QStringView>
#include <array>
#include <vector>

#include "platform/word/text/char_format.h"
#include "platform/word/text/text_measurer.h"

namespace word::model {

// One drawn piece of an EQ result, placed from the field's origin on its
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

// What an EQ field shows: its items and the room they take around the
// baseline.
struct EqBox {
  double width = 0;
  double ascent = 0;
  double descent = 0;
  std::vector<EqItem> items;

  double height() const { return ascent + descent; }
  void moveBy(double dx, double dy);
  // Appends `other` at the right end, on the same baseline.
  void append(EqBox other);
};

// The sides of `r` that `drawn` names (top, bottom, left, right), as lines: a box's frame.
QPainterPath frameSides(const QRectF& r, const std::array<bool, 4>& drawn);

// Lays out an EQ field code ("EQ \f(1,2)") as the field shows it, in the
// field's character format. Widths come from `measurer`; heights from the
// font size (an em box of 0.8 above and 0.2 below the baseline), so the
// result is the same on every machine for a fixed measurer. The code's
// characters that are formatted apart from the field (`codeFormats`, one
// for each) keep their own font, their size relative to the field's and
// their sub- or superscript.
EqBox layoutEq(QStringView code, const CharFormat& format, const TextMeasurer& measurer,
               const std::vector<CharFormat>& codeFormats = {});

}  // namespace word::model
