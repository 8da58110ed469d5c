/*
 * Keeps a window at the pointer and turns its corner into a position for the dropped shape.
 * canFollowPointer decides between two ways: the shape moves by a screen distance (placeAtCorner),
 * or goes to a page point (placeOnPage). The answer set by a test and the "already told" flag are
 * shared by the whole process.
 */
#include "drop/drop_placement.h"

#include <QGuiApplication>
#include <cmath>
#include <optional>

#include "engine/shared_state.h"
#include "platform/desktop/desktop.h"
#include "platform/forms/form.h"
#include "platform/word/api/application.h"
#include "platform/word/base/constants.h"

namespace drop {

// At 15 twips a pixel, a pointer at x 100 gives 1500 - 10 = 1490 twips, less than a pixel to its
// left.
QPoint followCorner(QPoint cursor, int insetTwips) {
  const int t = desktop::screen().twipsPerPixelY();
  return {cursor.x() * t - insetTwips, cursor.y() * t - insetTwips};
}

namespace placement {

// Empty means that nothing was said and the platform name decides.
std::optional<bool>& followingSaid() {
  static std::optional<bool> said;
  return said;
}

bool& userTold() {
  static bool told = false;
  return told;
}

}  // namespace placement

bool canFollowPointer() {
  if (const std::optional<bool>& said = placement::followingSaid()) return *said;
  return !QGuiApplication::platformName().startsWith(u"wayland");
}

ScopedPointerFollowing::ScopedPointerFollowing(bool can) : previous_(placement::followingSaid()) {
  placement::followingSaid() = can;
  placement::userTold() = false;
}

ScopedPointerFollowing::~ScopedPointerFollowing() {
  // Restores the outer answer, so these objects can nest; the flag is cleared, not restored.
  placement::followingSaid() = previous_;
  placement::userTold() = false;
}

void followPointer(forms::Form& window, int insetTwips) {
  if (!canFollowPointer()) {
    if (!placement::userTold()) {
      // Set before the box opens, so a call arriving while it is up cannot open a second.
      placement::userTold() = true;
      desktop::MsgBox(QStringLiteral("此桌面不允许窗口跟随鼠标。请先在文档中点击要放置图形的位置，"
                                     "再点击预览窗口：图形放在插入点处。"),
                      0, QStringLiteral("提示"));
    }
    return;
  }
  const QPoint corner = followCorner(desktop::cursor().pos(), insetTwips);
  window.Move(corner.x(), corner.y());
}

// Relies on the default rounding mode: 2.5 gives 2, 3.5 gives 4.
double nearestEven(double value) { return std::nearbyint(value); }

// The box and the zoom must belong to the same moment. With 200 pixels to go at 96 an inch and
// zoom 200, 150 points halve to 75.
QPointF placementMove(QPoint corner, const QRect& shapeScreen, int zoomPercent) {
  const word::Application& app = engine::shared().WordApp;
  const double f = zoomPercent / 100.0;
  return {nearestEven(app.pixelsToPoints(corner.x() - shapeScreen.left()) / f),
          nearestEven(app.pixelsToPoints(corner.y() - shapeScreen.top()) / f)};
}

DropTarget dropTarget(const QWidget& window) {
  DropTarget target;
  target.onScreen = canFollowPointer();
  target.corner = window.frameGeometry().topLeft();
  if (!target.onScreen) {
    const word::Selection sel = engine::shared().WordApp.selection();
    target.insertionPoint = {sel.information(word::wdHorizontalPositionRelativeToPage).toDouble(),
                             sel.information(word::wdVerticalPositionRelativeToPage).toDouble()};
  }
  return target;
}

void placeOnPage(const word::Shape& shape, QPointF at) {
  constexpr int kRelativeToPage = 1;
  shape.put(QStringLiteral("RelativeHorizontalPosition"), kRelativeToPage);
  shape.put(QStringLiteral("RelativeVerticalPosition"), kRelativeToPage);
  // Left and top count from the reference set above, so they are written after it.
  shape.setLeft(at.x());
  shape.setTop(at.y());
}

void placeAtCorner(const word::Shape& shape, QPoint corner, const QRect& shapeScreen,
                   int zoomPercent, double offsetX, double offsetY) {
  // Worked out once, before either increment; the shape must not have moved since its box was
  // read.
  const QPointF move = placementMove(corner, shapeScreen, zoomPercent);
  shape.incrementTop(float(move.y() + offsetY));
  shape.incrementLeft(float(move.x() + offsetX));
}

}  // namespace drop
