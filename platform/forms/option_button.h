#pragma once

#include <QRadioButton>

#include "platform/forms/control.h"

namespace forms {

// The stock option button. The option buttons with the same parent widget (their container)
// form one group in which at most one is set. Setting Value to True, by a click or by code,
// clears the others of the group without events and runs Click when the value changed; a user
// click on the option already set runs Click again, so an option can serve as a button. Setting
// False by code clears it without an event, leaving the group with none set. A handler that sets
// Value while its own Click runs sets it without a nested Click.
//
// Style 1 (graphical) draws the option as a push button that stays down while it is set.
class OptionButton : public Control<QRadioButton> {
  Q_OBJECT
  // The base's forwarding constructor would otherwise pass for a copy or move constructor.

 public:
  explicit OptionButton(QWidget* parent = nullptr);

  bool Value() const { return isChecked(); }
  void setValue(bool value);
  QString Caption() const { return text(); }
  void setCaption(const QString& caption) { setText(caption); }
  // 0 standard, 1 graphical; any other value raises error 380.
  int Style() const { return style_; }
  void setStyle(int style);

 Q_SIGNALS:
  void Click();

 protected:
  void nextCheckState() override;
  bool hitButton(const QPoint& pos) const override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void select();
  void raiseClick();

  int style_ = 0;
  bool inClick_ = false;
};

}  // namespace forms
