#pragma once

#include <QScrollBar>

#include "platform/forms/control.h"

namespace forms {

// The stock scroll bar. Min may exceed Max: the bar then runs the other way, Min at the top
// (left) end. Value must lie between the two (error 380 otherwise); moving an end past Value
// pulls Value along.
//
// Change fires for every new value that is not a step of a thumb drag: arrow and track clicks,
// keys, the wheel, a Value set by code and the end of a drag that moved the thumb. While the
// thumb is dragged each step fires Scroll instead. A handler that sets Value while its own
// Change or Scroll runs sets it without a nested event.
class ScrollBar : public Control<QScrollBar> {
  Q_OBJECT
  // The base's forwarding constructor would otherwise pass for a copy or move constructor.

 public:
  explicit ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

  int Min() const { return min_; }
  void setMin(int min);
  int Max() const { return max_; }
  void setMax(int max);
  // The step of an arrow click and of a track click; at least 1 (error 380 otherwise).
  int SmallChange() const { return singleStep(); }
  void setSmallChange(int step);
  int LargeChange() const { return pageStep(); }
  void setLargeChange(int step);
  int Value() const { return toStock(value()); }
  void setValue(int value);

 Q_SIGNALS:
  void Change();
  void Scroll();
  void GotFocus();
  void LostFocus();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // The Qt bar always runs from its minimum at the top; a reversed bar maps the values.
  int toStock(int qtValue) const { return reversed() ? min_ + max_ - qtValue : qtValue; }
  int toQt(int stockValue) const { return toStock(stockValue); }
  bool reversed() const { return min_ > max_; }
  // Sets the Qt range for Min and Max, keeping the stock value given.
  void applyRange(int value);
  void valueMoved();
  void dragEnded();

  int min_ = 0;
  int max_ = 32767;
  int valueAtDragStart_ = 0;
  bool inEvent_ = false;
};

// The two stock kinds, for windows and control arrays that create them by parent alone.
class HScrollBar : public ScrollBar {
 public:
  explicit HScrollBar(QWidget* parent = nullptr) : ScrollBar(Qt::Horizontal, parent) {}
};

class VScrollBar : public ScrollBar {
 public:
  explicit VScrollBar(QWidget* parent = nullptr) : ScrollBar(Qt::Vertical, parent) {}
};

}  // namespace forms
