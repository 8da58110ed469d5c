#pragma once

#include <QWidget>

#include "platform/forms/control.h"

namespace forms {

// The stock shape: a rectangle or an oval drawn to fill the control, outlined in BorderColor
// by its border style (none, solid, dotted) and filled with FillColor unless its fill is
// transparent; an opaque back style paints BackColor beneath the fill. It takes no input: the mouse
// falls through to what lies beneath, as it does on the desktop.
class Shape : public Control<QWidget> {
 public:
  enum Shapes { kRectangle = 0, kOval = 2 };
  enum FillStyles { kSolid = 0, kTransparent = 1 };
  enum BorderStyles { kNoBorder = 0, kSolidBorder = 1, kDotBorder = 3 };
  enum BackStyles { kTransparentBack = 0, kOpaqueBack = 1 };

  explicit Shape(QWidget* parent = nullptr);

  int ShapeKind() const { return shape_; }
  void setShapeKind(int shape);
  int FillStyle() const { return fillStyle_; }
  void setFillStyle(int style);
  ColorRef FillColor() const { return fillColor_; }
  void setFillColor(ColorRef color);
  ColorRef BorderColor() const { return borderColor_; }
  void setBorderColor(ColorRef color);
  int BorderStyle() const { return borderStyle_; }
  // 0 none, 1 solid, 3 dotted; the others are drawn solid.
  void setBorderStyle(int style);
  int BackStyle() const { return backStyle_; }
  void setBackStyle(int style);
  ColorRef BackColor() const { return backColor_; }
  void setBackColor(ColorRef color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int shape_ = kRectangle;
  int fillStyle_ = kTransparent;
  ColorRef fillColor_ = 0x000000;
  ColorRef borderColor_ = 0x000000;
  int borderStyle_ = kSolidBorder;
  int backStyle_ = kTransparentBack;
  ColorRef backColor_ = 0xFFFFFF;
};

}  // namespace forms
