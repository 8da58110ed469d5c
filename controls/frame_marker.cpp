/*
 * Draws a red outline over whatever lies below the widget. The rectangle is derived from the
 * current size at each paint, in twips first and then in pixels, so no geometry is stored.
 */
#include "controls/frame_marker.h"

#include <QPainter>
#include <cmath>

#include "platform/desktop/screen_metrics.h"

namespace controls {

using desktop::kTwipsPerPixel;

namespace {

constexpr int kMarginTwips = 40;
constexpr int kPenWidth = 3;

}  // namespace

UserControl2::UserControl2(QWidget* parent) : QWidget(parent) {
  resize(855 / kTwipsPerPixel, 720 / kTwipsPerPixel);
}

// A control narrower or lower than the margin has no outline at all rather than a negative one.
QSize UserControl2::outlineSize(QSize controlTwips) {
  return (controlTwips - QSize(kMarginTwips, kMarginTwips)).expandedTo(QSize(0, 0));
}

QRect UserControl2::Shape1() const {
  const QSize twips = outlineSize(size() * kTwipsPerPixel);
  // Divides as double so that lround can round to nearest: 860 twips at 15 per pixel are 57.33,
  // giving 57.
  return QRect(0, 0, int(std::lround(twips.width() / double(kTwipsPerPixel))),
               int(std::lround(twips.height() / double(kTwipsPerPixel))));
}

void UserControl2::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QColor red(255, 0, 0);
  const QRect s = Shape1();
  p.fillRect(s.left(), s.top(), s.width(), kPenWidth, red);
  // QRect::bottom() is the last row inside, hence the + 1: at height 45 the strip covers rows 42
  // to 44.
  p.fillRect(s.left(), s.bottom() - kPenWidth + 1, s.width(), kPenWidth, red);
  p.fillRect(s.left(), s.top(), kPenWidth, s.height(), red);
  p.fillRect(s.right() - kPenWidth + 1, s.top(), kPenWidth, s.height(), red);
}

}  // namespace controls
