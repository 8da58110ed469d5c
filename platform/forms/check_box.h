#pragma once

#include <QCheckBox>

#include "platform/forms/control.h"

namespace forms {

// The stock check box. Value is 0 (clear), 1 (ticked) or 2 (grayed); any other value raises
// error 380. Click fires whenever Value changes, whether the user clicked or code set it, as
// the windows' handlers expect; a user click ticks a clear or grayed box and clears a ticked
// one. A handler that sets Value while its own Click runs sets it without a nested Click.
class CheckBox : public Control<QCheckBox> {
  Q_OBJECT
  // The base's forwarding constructor would otherwise pass for a copy or move constructor.

 public:
  explicit CheckBox(QWidget* parent = nullptr);

  int Value() const { return value_; }
  void setValue(int value);
  QString Caption() const { return text(); }
  void setCaption(const QString& caption) { setText(caption); }

 Q_SIGNALS:
  void Click();

 protected:
  void nextCheckState() override;

 private:
  void showValue();
  void raiseClick();

  int value_ = 0;
  bool inClick_ = false;
};

}  // namespace forms
