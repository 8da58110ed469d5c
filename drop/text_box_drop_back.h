#pragma once

#include <QWidget>

#include "platform/forms/control.h"

namespace drop {

// The rectangle behind the placement cursor's text: it shows the box as it
// will be placed, framed when boxes get an outline and filled white when they
// get a background. It takes no mouse input, so clicks reach the window.
class BackShape : public forms::Control<QWidget> {
 public:
  explicit BackShape(QWidget* parent = nullptr);

  // 0 no outline, 1 a solid one-pixel outline.
  int BorderStyle() const { return borderStyle_; }
  void setBorderStyle(int style);
  // 0 transparent, 1 opaque in the back colour.
  int BackStyle() const { return backStyle_; }
  void setBackStyle(int style);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int borderStyle_ = 1;
  int backStyle_ = 0;
};

}  // namespace drop
