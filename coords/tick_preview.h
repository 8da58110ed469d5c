#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace coords {

// The inputs of one axis row as its boxes hold them.
struct AxisInputs {
  QString negative;  // count of negative ticks
  QString step;      // value difference of neighbouring ticks
  QString positive;  // count of positive ticks
  QString spacing;   // spacing factor: 150 twips of the legend per unit
};

// One tick of the legend: the mark and its text, at `pos` twips along the axis (Left of an X
// mark, Top of a Y mark); the text stands 30 twips left of an X mark, 90 above a Y mark.
struct PreviewTick {
  int index = 0;  // its place in the tick values, from 1
  int pos = 0;
  QString caption;
  bool markShown = false;
  bool textShown = false;
};

// A rebuilt axis of the legend: the tick values (entry 0 empty, then the negative ticks
// outward from the origin, then the positive ones) and the marks to show. A tick that shows
// neither its mark nor its text is left out of `ticks`; its value is still listed.
struct AxisPreview {
  QStringList values;
  QVector<PreviewTick> ticks;
};

// The X axis of the legend from the origin marker's Left: negative ticks to the left, positive
// to the right, 150 × spacing twips apart; the last text that fits becomes ".." when more
// follow (from the third hidden text on the positive side, the fourth on the negative side).
AxisPreview LayOutXTicks(const AxisInputs& in, int originLeft, const QString& format);
// The Y axis from the origin marker's Top: negative ticks downward, positive upward, ":" as the
// continuation mark. Ticks that would not fit the axis at 150 × spacing twips apart are set
// closer by whole pixels (15 twips), down to a text's height (180 twips).
AxisPreview LayOutYTicks(const AxisInputs& in, int originTop, const QString& format);
// The Y axis of the top-origin system: positive ticks only, running downward, set closer alike.
AxisPreview LayOutYTicksDown(const AxisInputs& in, int originTop, const QString& format);

// The twips the origin marker moves to for the single-axis types: on the X axis picture, its
// middle when there are negative ticks, else its left end; on the Y axis picture, two thirds
// down when there are negative ticks, else 200 twips above its lower end.
int SingleXOriginLeft(const AxisInputs& in, int axisLeft, int axisWidth);
int SingleYOriginTop(const AxisInputs& in, int axisTop, int axisHeight);

// The text of a spacing factor at spin value `value`: 10 − (value − 1) × 0.5, at least 1.
QString SpacingText(int value);

}  // namespace coords
