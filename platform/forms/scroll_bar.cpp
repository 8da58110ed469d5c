#include "platform/forms/scroll_bar.h"

#include <QFocusEvent>
#include <QPointer>

#include "platform/forms/control_error.h"

namespace forms {

using namespace Qt::StringLiterals;

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent)
    : Control<QScrollBar>(orientation, parent) {
  // A stock scroll bar takes the focus when clicked and when tabbed to.
  setFocusPolicy(Qt::StrongFocus);
  setSingleStep(1);
  setPageStep(1);
  applyRange(0);
  connect(this, &QAbstractSlider::valueChanged, this, &ScrollBar::valueMoved);
  connect(this, &QAbstractSlider::sliderPressed, this, [this] { valueAtDragStart_ = Value(); });
  connect(this, &QAbstractSlider::sliderReleased, this, &ScrollBar::dragEnded);
}

void ScrollBar::setMin(int min) {
  const int value = Value();
  min_ = min;
  applyRange(value);
}

void ScrollBar::setMax(int max) {
  const int value = Value();
  max_ = max;
  applyRange(value);
}

void ScrollBar::setSmallChange(int step) {
  if (step < 1) throw ControlError(380);
  setSingleStep(step);
}

void ScrollBar::setLargeChange(int step) {
  if (step < 1) throw ControlError(380);
  setPageStep(step);
}

void ScrollBar::setValue(int value) {
  if (value < std::min(min_, max_) || value > std::max(min_, max_)) throw ControlError(380);
  QScrollBar::setValue(toQt(value));
}

void ScrollBar::applyRange(int value) {
  // The value stays across a change of direction; an end moved past it pulls it along, which
  // is a change.
  {
    const QSignalBlocker quiet(this);
    setRange(std::min(min_, max_), std::max(min_, max_));
    QScrollBar::setValue(toQt(std::clamp(value, minimum(), maximum())));
  }
  if (Value() != value) valueMoved();
}

void ScrollBar::valueMoved() {
  if (inEvent_) return;
  QPointer<ScrollBar> alive(this);
  inEvent_ = true;
  if (isSliderDown()) {
    Q_EMIT Scroll();
  } else {
    Q_EMIT Change();
  }
  if (alive) inEvent_ = false;
}

void ScrollBar::dragEnded() {
  if (Value() == valueAtDragStart_ || inEvent_) return;
  QPointer<ScrollBar> alive(this);
  inEvent_ = true;
  Q_EMIT Change();
  if (alive) inEvent_ = false;
}

void ScrollBar::focusInEvent(QFocusEvent* event) {
  QScrollBar::focusInEvent(event);
  // Focus that only comes back with the window is no GotFocus.
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
    Q_EMIT GotFocus();
}

void ScrollBar::focusOutEvent(QFocusEvent* event) {
  QScrollBar::focusOutEvent(event);
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
    Q_EMIT LostFocus();
}

}  // namespace forms
