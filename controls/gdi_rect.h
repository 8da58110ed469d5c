#pragma once

#include <QRect>

namespace controls {

// A rectangle as the drawing code reckons it: right and bottom lie just outside.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  Rect moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  QRect toQRect() const { return QRect(left, top, width(), height()); }
  bool operator==(const Rect&) const = default;
};

}  // namespace controls
