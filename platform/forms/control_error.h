#pragma once

#include <QString>
#include <stdexcept>

namespace forms {

struct ControlError : std::runtime_error {
  int number;
  ControlError(int n, const QString& d) : std::runtime_error(d.toStdString()), number(n) {}
};

}  // namespace forms
