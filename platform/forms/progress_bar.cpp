/*
 * Keeps Min, Max and Value as floats and turns each accepted change into a whole step count for
 * the Qt bar.
 */
#include "platform/forms/progress_bar.h"

#include <cmath>

#include "platform/forms/control_error.h"

namespace forms {

using namespace Qt::StringLiterals;

namespace {

// The Qt bar counts in whole steps; this many make the full range.
constexpr int kProgressSteps = 10000;

}  // namespace

ProgressBar::ProgressBar(QWidget* parent) : Control<QProgressBar>(parent) {
  setTextVisible(false);
  setRange(0, kProgressSteps);
  updateBar();
}

void ProgressBar::setMin(float min) {
  // Written as a negation so that NaN is refused too.
  if (!(min < max_)) throw ControlError(380);
  min_ = min;
  value_ = std::max(value_, min_);
  updateBar();
}

void ProgressBar::setMax(float max) {
  if (!(max > min_)) throw ControlError(380);
  max_ = max;
  value_ = std::min(value_, max_);
  updateBar();
}

void ProgressBar::setValue(float value) {
  if (!(value >= min_ && value <= max_)) throw ControlError(380);
  value_ = value;
  updateBar();
}

void ProgressBar::updateBar() {
  // With Min -10, Max 10 and Value 5 the share is 15 / 20 = 0.75, or step 7500.
  const double share = (double(value_) - min_) / (double(max_) - min_);
  QProgressBar::setValue(int(std::lround(share * kProgressSteps)));
}

}  // namespace forms
