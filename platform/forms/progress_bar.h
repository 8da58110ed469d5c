#pragma once

#include <QProgressBar>

#include "platform/forms/control.h"

namespace forms {

// The stock progress bar: Min, Max and Value as single-precision numbers, Min below Max and
// Value between them (error 380 otherwise); an end moved past Value pulls Value along. The bar
// shows the share of the range that Value has covered, without text.
class ProgressBar : public Control<QProgressBar> {
  Q_OBJECT
  // The base's forwarding constructor would otherwise pass for a copy or move constructor.

 public:
  explicit ProgressBar(QWidget* parent = nullptr);

  float Min() const { return min_; }
  void setMin(float min);
  float Max() const { return max_; }
  void setMax(float max);
  float Value() const { return value_; }
  void setValue(float value);

 private:
  void updateBar();

  float min_ = 0;
  float max_ = 100;
  float value_ = 0;
};

}  // namespace forms
