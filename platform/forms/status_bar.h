#pragma once

#include <QStatusBar>

#include "platform/forms/control.h"

class QLabel;

namespace forms {

// A panel of a status bar, reached through StatusBar::Panels.
class StatusPanel {
 public:
  explicit StatusPanel(QLabel* label) : label_(label) {}

  QString Text() const;
  void setText(const QString& text);

 private:
  QLabel* label_;
};

// The stock status bar with its one panel, which fills the bar and shows a text.
class StatusBar : public Control<QStatusBar> {
  Q_OBJECT
  // The base's forwarding constructor would otherwise pass for a copy or move constructor.

 public:
  explicit StatusBar(QWidget* parent = nullptr);

  // Panels are numbered from 1; any other number raises error 35600.
  StatusPanel& Panels(int index);

 private:
  QLabel* label_;
  StatusPanel panel_;
};

}  // namespace forms
