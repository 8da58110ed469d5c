/*
 * Draws a framed picture tile and turns Qt mouse and key events into signals with twip positions
 * and translated key codes. A TileLayout in twips fixes the geometry, and pixels are worked out
 * only when resizing and painting. The picture's box follows the picture's own size until
 * fitPicture stretches it; from then on new pictures are drawn into the stretched box. Subclasses
 * supply a layout, decide when to fit, and may draw over the picture in paintField.
 */
#include "controls/picture_tile.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "controls/tile_pictures.h"
#include "platform/desktop/key_translation.h"
#include "platform/desktop/mouse_buttons.h"
#include "platform/desktop/screen_metrics.h"
#include "platform/desktop/sys_color.h"

namespace controls {

using namespace Qt::StringLiterals;

using desktop::kTwipsPerPixel;

namespace {

int px(double twips) { return qRound(twips / kTwipsPerPixel); }
// Position and size are rounded separately, so the right and bottom edges follow from the rounded
// width and height rather than being rounded themselves.
QRect px(const QRectF& twips) {
  return QRect(px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height()));
}

// A picture's size on the screen: a picture finer than the screen (device pixel ratio above 1)
// counts in screen pixels, so that it is drawn sharp when a tile enlarges it.
QSizeF twipsOf(const QImage& picture) {
  const QSizeF pixels = picture.deviceIndependentSize();
  return QSizeF(pixels.width() * kTwipsPerPixel, pixels.height() * kTwipsPerPixel);
}

}  // namespace

// pictureBox_ is sized from picture_, so picture_ has to be declared before it in the class:
// members are initialised in declaration order, whatever the order written here.
PictureTile::PictureTile(const TileLayout& layout, QWidget* parent)
    : QWidget(parent),
      layout_(layout),
      backColor_(desktop::kSysButtonFace),
      picture_(defaultTileIcon()),
      pictureBox_(layout.pictureStart, twipsOf(picture_)) {
  setFocusPolicy(Qt::StrongFocus);
  resize(px(layout.size.width()), px(layout.size.height()));
}

void PictureTile::setBackColor(ColorRef color) {
  backColor_ = color;
  update();
  Q_EMIT PropertyChanged(u"BackColor"_s);
}

void PictureTile::setPicture(const QImage& picture) {
  picture_ = picture;
  // A stretched box keeps its size for the next picture, and a null picture has no size to take
  // over.
  if (!stretched_ && !picture.isNull()) {
    pictureBox_.setSize(twipsOf(picture));
  }
  update();
  Q_EMIT PropertyChanged(u"Picture"_s);
}

void PictureTile::fitPicture() {
  const TileFit fit = fitTilePicture(pictureBox_.size(), QSizeF(layout_.field.size()), layout_.fit);
  pictureBox_ = fit.box;
  // Sticky: a later fit that stretches nothing doesn't clear the flag, so setPicture goes on
  // leaving the box size alone.
  stretched_ = stretched_ || fit.stretched;
  update();
}

QRect PictureTile::fieldRect() const {
  // The field is placed relative to the panel, and the sum is made in twips before rounding. For
  // picUser, -15 + 120 and -105 + 210 both give 105 twips, so the field starts at pixel (7, 7).
  return px(QRectF(layout_.field.translated(layout_.outerPanel.topLeft())));
}

void PictureTile::WriteProperties(PropertyBag& bag) const {
  bag.WriteProperty(u"BackColor"_s, qint32(backColor_), qint32(desktop::kSysButtonFace));
  if (!picture_.isNull()) {
    bag.WriteProperty(u"Picture"_s, picture_);
  }
}

void PictureTile::ReadProperties(const PropertyBag& bag) {
  // Set directly, without a signal or repaint of its own; the update() inside setPicture covers
  // both values.
  backColor_ = ColorRef(bag.ReadProperty(u"BackColor"_s, qint32(desktop::kSysButtonFace)).toInt());
  setPicture(bag.ReadProperty(u"Picture"_s).value<QImage>());
}

// Paints from back to front: ground, panel, panel outline, white field, picture, then the
// subclass's additions. Moving a step earlier would let a later fill cover it.
void PictureTile::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(),
             layout_.greyGround ? QColor(128, 128, 128) : palette().color(QPalette::Window));
  const QRect panel = px(QRectF(layout_.outerPanel));
  p.fillRect(panel, QColor::fromRgb(desktop::toQRgb(desktop::TranslateSysColor(backColor_))));
  p.setPen(QColor(64, 64, 64));
  // drawRect with a one-pixel pen reaches one pixel past the rectangle's width and height, hence
  // the - 1.
  p.drawRect(panel.adjusted(0, 0, -1, -1));
  const QRect field = fieldRect();
  p.fillRect(field, Qt::white);
  // Cuts off a picture larger than the field and holds for paintField too, as the clip stays in
  // place when the origin moves below.
  p.setClipRect(field);
  if (!picture_.isNull()) {
    // A picture much finer than its box is scaled down averaging its pixels, which keeps thin
    // lines; drawing alone would skip most of them.
    const QRect box = px(pictureBox_).translated(field.topLeft());
    // Only widths are compared: in a box 100 pixels wide, a picture of 201 is averaged first and
    // one of 200 is drawn directly. The empty test avoids scaling to no size.
    const bool muchFiner = picture_.width() > 2 * box.width() && !box.isEmpty();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(box, muchFiner ? picture_.scaled(box.size(), Qt::IgnoreAspectRatio,
                                                 Qt::SmoothTransformation)
                               : picture_);
  }
  p.translate(field.topLeft());
  paintField(p);
}

void PictureTile::mousePressEvent(QMouseEvent* event) {
  const QPointF at = event->position() * kTwipsPerPixel;
  // Assigned on each press, so pressing another button while the left one is held cancels the
  // pending click.
  pressed_ = event->button() == Qt::LeftButton;
  Q_EMIT MouseDown(desktop::mouseButtonCode(event->button()),
                   desktop::shiftMaskOf(event->modifiers()), float(at.x()), float(at.y()));
}

void PictureTile::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position() * kTwipsPerPixel;
  // Sends a mask of all buttons held, whereas press and release send the code of the one that
  // changed.
  Q_EMIT MouseMove(desktop::mouseButtonsMask(event->buttons()),
                   desktop::shiftMaskOf(event->modifiers()), float(at.x()), float(at.y()));
}

void PictureTile::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF at = event->position() * kTwipsPerPixel;
  Q_EMIT MouseUp(desktop::mouseButtonCode(event->button()),
                 desktop::shiftMaskOf(event->modifiers()), float(at.x()), float(at.y()));
  // Qt delivers the release to the widget that got the press even when the pointer has left it, so
  // the position must be tested. MouseUp always comes before Click.
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  // Cleared before Click is raised, so a handler finds the press already finished.
  pressed_ = false;
  if (click) {
    Q_EMIT Click();
  }
}

// The second press of a double-click: DblClick in place of a press, so that its release
// makes no second Click.
void PictureTile::mouseDoubleClickEvent(QMouseEvent*) {
  pressed_ = false;
  Q_EMIT DblClick();
}

void PictureTile::keyPressEvent(QKeyEvent* event) {
  // One key press may yield several strokes, which are raised in the order given; KeyPress carries
  // a code but no shift state.
  for (const desktop::KeyStroke& stroke : desktop::translateKeyPress(*event)) {
    if (stroke.kind == desktop::KeyStroke::Kind::KeyDown) {
      Q_EMIT KeyDown(stroke.code, stroke.shift);
    } else {
      Q_EMIT KeyPress(stroke.code);
    }
  }
}

void PictureTile::keyReleaseEvent(QKeyEvent* event) {
  if (const std::optional<desktop::KeyStroke> stroke = desktop::translateKeyRelease(*event)) {
    Q_EMIT KeyUp(stroke->code, stroke->shift);
  }
}

// The panel starts 90 twips above the widget, so its top edge is cut off. The field still lands
// inside: -90 + 135 = 45 twips, or 3 pixels down.
picUserSmall::picUserSmall(QWidget* parent)
    : PictureTile({{1020, 585},
                   {0, -90, 1005, 660},
                   {45, 135, 915, 480},
                   {0, 0},
                   {800, 800, 400, 400, 10},
                   true},
                  parent) {}

void picUserSmall::showEvent(QShowEvent* event) {
  PictureTile::showEvent(event);
  // Fitting on show uses the picture set by then; each further show fits again, starting from the
  // current box.
  fitPicture();
}

// Both tests are 200 twips while the targets are 2000 and 1800, so the large tile enlarges.
// Four abreast on the library's canvas of 10515 twips.
picUserLarge::picUserLarge(QWidget* parent)
    : PictureTile({{2565, 2805},
                   {0, -90, 2565, 2895},
                   {45, 135, 2475, 2715},
                   {135, 150},
                   {200, 2000, 200, 1800, 10},
                   true},
                  parent) {}

// Fits on show like the small tile, while picUser fits from setCaption2 instead.
void picUserLarge::showEvent(QShowEvent* event) {
  PictureTile::showEvent(event);
  fitPicture();
}

}  // namespace controls
