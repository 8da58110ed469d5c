#include "drop/drop_placement.h"

#include <QGuiApplication>
#include <cmath>

#include "engine/shared_state.h"
#include "platform/desktop/desktop.h"
#include "platform/forms/form.h"
#include "platform/word/api/application.h"

namespace drop {

QPoint followCorner(QPoint cursor, int insetTwips) {
  const int t = desktop::screen().twipsPerPixelY();
  return {cursor.x() * t - insetTwips, cursor.y() * t - insetTwips};
}

bool canFollowPointer() { return !QGuiApplication::platformName().startsWith(u"wayland"); }

void followPointer(forms::Form& window, int insetTwips) {
  if (!canFollowPointer()) {
    static bool told = false;
    if (!told) {
      told = true;
      desktop::MsgBox(
          QStringLiteral("此桌面不允许窗口跟随鼠标：请在文档窗口中点击要放置图形的位置。"), 0,
          QStringLiteral("提示"));
    }
    return;
  }
  const QPoint corner = followCorner(desktop::cursor().pos(), insetTwips);
  window.Move(corner.x(), corner.y());
}

double nearestEven(double value) { return std::nearbyint(value); }

QPointF placementMove(QPoint corner, const QRect& shapeScreen, int zoomPercent) {
  const word::Application& app = engine::shared().WordApp;
  const double f = zoomPercent / 100.0;
  return {nearestEven(app.pixelsToPoints(corner.x() - shapeScreen.left()) / f),
          nearestEven(app.pixelsToPoints(corner.y() - shapeScreen.top()) / f)};
}

void placeAtCorner(const word::Shape& shape, QPoint corner, const QRect& shapeScreen,
                   int zoomPercent, double offsetX, double offsetY) {
  const QPointF move = placementMove(corner, shapeScreen, zoomPercent);
  shape.incrementTop(float(move.y() + offsetY));
  shape.incrementLeft(float(move.x() + offsetX));
}

}  // namespace drop
