#pragma once

#include <QImage>
#include <QRectF>
#include <QWidget>

#include "controls/property_bag.h"
#include "controls/shade_color.h"
#include "controls/tile_fit.h"

namespace controls {

// Where the parts of a tile sit, in twips from the tile's corner (the field from the outer
// panel's corner), and how it fits its picture.
struct TileLayout {
  QSize size;            // default size
  QRect outerPanel;      // Frame2: the tile's BackColor with a single border
  QRect field;           // Frame1: white, inside the outer panel
  QPointF pictureStart;  // Image1 before any fit, from the field's corner
  TileFitRule fit;
  bool greyGround;  // the tile's own background where the panel leaves a strip
};

// A picture on a white field, fitted to a fixed box with its proportions kept and centred,
// that passes the user's mouse and key actions on to its host as its own events (x and y in
// twips). The picture shows at its own size until a fit stretches it; stretched, a picture
// assigned later is drawn into the current box until the next fit.
class PictureTile : public QWidget {
  Q_OBJECT

 public:
  ColorRef BackColor() const { return backColor_; }
  void setBackColor(ColorRef color);
  const QImage& Picture() const { return picture_; }
  void setPicture(const QImage& picture);
  void Refresh() { update(); }

  // The picture's box in the field, in twips, and whether it is stretched.
  QRectF pictureBox() const { return pictureBox_; }
  bool stretched() const { return stretched_; }

  virtual void WriteProperties(PropertyBag& bag) const;
  virtual void ReadProperties(const PropertyBag& bag);

 Q_SIGNALS:
  void Click();
  void DblClick();
  void KeyDown(int keyCode, int shift);
  void KeyPress(int keyAscii);
  void KeyUp(int keyCode, int shift);
  void MouseDown(int button, int shift, float x, float y);
  void MouseMove(int button, int shift, float x, float y);
  void MouseUp(int button, int shift, float x, float y);
  void PropertyChanged(const QString& name);

 protected:
  PictureTile(const TileLayout& layout, QWidget* parent);

  // Fits and centres the picture by the tile's rule.
  void fitPicture();
  // The field in pixels, from the tile's corner.
  QRect fieldRect() const;
  // Draws what lies in the field above the picture (the badge).
  virtual void paintField(QPainter&) {}

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  const TileLayout layout_;
  ColorRef backColor_;
  QImage picture_;
  QRectF pictureBox_;
  bool stretched_ = false;
  bool pressed_ = false;  // a left press on the tile waits for its release
};

// The small tile of the small-icon views: no caption and no badge; fits when shown.
class picUserSmall : public PictureTile {
  Q_OBJECT

 public:
  explicit picUserSmall(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
};

// The large tile of the large-icon view: no caption and no badge; fits when shown, enlarging
// every picture of more than 200 twips either way to 1800 twips high.
class picUserLarge : public PictureTile {
  Q_OBJECT

 public:
  explicit picUserLarge(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace controls
