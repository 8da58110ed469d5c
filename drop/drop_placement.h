#pragma once

#include <QPoint>
#include <QRect>
#include <optional>

class QWidget;

namespace forms {
class Form;
}
namespace word {
class Shape;
}

// What every drop window shares: keeping the window at the pointer, and moving a shape just
// inserted so that its top-left corner lands under the window's top-left corner.
namespace drop {

// How often a drop window follows the pointer: often enough to look attached to it, without
// keeping the user-interface thread busy.
constexpr int kFollowIntervalMs = 12;

// The window's top-left corner, in twips, for the pointer at `cursor` (screen pixels): the
// pointer's hot spot `insetTwips` inside the corner, so that every click lands on the window.
// Both axes use the screen's vertical twips-per-pixel factor.
QPoint followCorner(QPoint cursor, int insetTwips = 10);

// Moves the window to the pointer. Where the window system does not let a program place its
// windows (Wayland), the user is told once per run and the window stays where it is.
void followPointer(forms::Form& window, int insetTwips = 10);

// Whether the window system lets a top-most window follow the pointer over other programs'
// windows (not under Wayland).
bool canFollowPointer();
// Says, for its lifetime, whether the pointer can be followed, the user not yet told (for
// tests).
class ScopedPointerFollowing {
 public:
  explicit ScopedPointerFollowing(bool can);
  ~ScopedPointerFollowing();
  ScopedPointerFollowing(const ScopedPointerFollowing&) = delete;
  ScopedPointerFollowing& operator=(const ScopedPointerFollowing&) = delete;

 private:
  std::optional<bool> previous_;
};

// Where a click of a drop window puts its drawing: under the window's corner (screen pixels)
// where the window follows the pointer; else at the insertion point, which the user sets by
// clicking in the word processor's window (page points).
struct DropTarget {
  bool onScreen = true;
  QPoint corner;
  QPointF insertionPoint;
};
// Read at the start of a click, before anything is inserted.
DropTarget dropTarget(const QWidget& window);

// Puts a shape's top-left corner at a point of its page.
void placeOnPage(const word::Shape& shape, QPointF at);

// Rounds to the nearest whole number, halves to the even neighbour.
double nearestEven(double value);

// The move, in document points, that brings a shape whose screen box is `shapeScreen` to
// `corner` (screen pixels) at Word's zoom `zoomPercent`: the screen distance converted by Word's
// PixelsToPoints, divided by the zoom and rounded to whole points.
QPointF placementMove(QPoint corner, const QRect& shapeScreen, int zoomPercent);

// Moves `shape` by placementMove plus the offsets (document points, added after rounding and
// not scaled): first down, then right.
void placeAtCorner(const word::Shape& shape, QPoint corner, const QRect& shapeScreen,
                   int zoomPercent, double offsetX, double offsetY);

}  // namespace drop
