/*
 * Keeps a three-state value beside Qt's check box, which only displays it. Code raises Click
 * through setValue(); for a user's click Qt calls nextCheckState() first and then emits clicked,
 * so handlers see the new value.
 */
#include "platform/forms/check_box.h"

#include <QPointer>

#include "platform/forms/control_error.h"

namespace forms {

using namespace Qt::StringLiterals;

CheckBox::CheckBox(QWidget* parent) : Control<QCheckBox>(parent) {
  connect(this, &QAbstractButton::clicked, this, &CheckBox::raiseClick);
}

void CheckBox::setValue(int value) {
  if (value < 0 || value > 2) throw ControlError(380);
  if (value == value_) return;
  value_ = value;
  showValue();
  raiseClick();
}

void CheckBox::nextCheckState() {
  value_ = value_ == 1 ? 0 : 1;
  showValue();
}

void CheckBox::showValue() {
  static constexpr Qt::CheckState kStates[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
  setCheckState(kStates[value_]);
}

void CheckBox::raiseClick() {
  if (inClick_) return;
  QPointer<CheckBox> alive(this);
  inClick_ = true;
  // A handler may delete the box, so the flag is reset only while it still exists.
  Q_EMIT Click();
  if (alive) inClick_ = false;
}

}  // namespace forms
