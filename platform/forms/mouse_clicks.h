#pragma once

#include <QMouseEvent>

#include "platform/forms/twips.h"

namespace forms {

// The mouse events of a control that has no pressing of its own (a label, a frame, an image),
// in the desktop's order: MouseDown, MouseUp, then Click when the left button went down and
// came up over the control; the second press of a double click raises DblClick in place of
// MouseDown and Click. `Control` declares MouseDown, MouseMove, MouseUp, Click and DblClick.
class MouseClicks {
 public:
  template <class Control>
  void press(Control& c, QMouseEvent* event) {
    const MouseArgs a = mouseArgsOf(*event);
    if (event->button() == Qt::LeftButton) pending_ = true;
    Q_EMIT c.MouseDown(a.button, a.shift, a.x, a.y);
    event->accept();
  }

  template <class Control>
  void move(Control& c, QMouseEvent* event) {
    const MouseArgs a = mouseArgsOf(*event);
    Q_EMIT c.MouseMove(a.button, a.shift, a.x, a.y);
    event->accept();
  }

  template <class Control>
  void release(Control& c, QMouseEvent* event) {
    const MouseArgs a = mouseArgsOf(*event);
    const bool click = event->button() == Qt::LeftButton && pending_ &&
                       c.rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) pending_ = false;
    Q_EMIT c.MouseUp(a.button, a.shift, a.x, a.y);
    if (click) Q_EMIT c.Click();
    event->accept();
  }

  template <class Control>
  void doubleClick(Control& c, QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
      press(c, event);
      return;
    }
    pending_ = false;
    Q_EMIT c.DblClick();
    event->accept();
  }

 private:
  bool pending_ = false;  // the left button went down here and has not come up
};

}  // namespace forms
