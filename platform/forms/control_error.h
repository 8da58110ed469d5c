#pragma once

#include <QString>
#include <stdexcept>

namespace forms {

// The text a Chinese installation shows for a control's error number (380, an invalid property
// value; 381, an invalid index; ...).
QString controlErrorText(int number);

struct ControlError : std::runtime_error {
  int number;
  explicit ControlError(int n) : ControlError(n, controlErrorText(n)) {}
  ControlError(int n, const QString& d) : std::runtime_error(d.toStdString()), number(n) {}
};

}  // namespace forms
