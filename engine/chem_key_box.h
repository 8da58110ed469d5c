#pragma once

#include <QObject>

#include "engine/key_filter.h"

class QComboBox;
class QLineEdit;

namespace engine {

// A Qt line edit, or the edit field of an editable combo box, as a chemistry
// text box.
class LineEditBox : public ChemTextBox {
 public:
  explicit LineEditBox(QLineEdit& edit) : edit_(edit) {}
  explicit LineEditBox(QComboBox& combo);

  QString text() const override;
  int selStart() const override;
  void setSelStart(int start) override;
  void setSelLength(int length) override;
  QString selText() const override;
  void setSelText(const QString& text) override;

 private:
  QLineEdit& edit_;
};

// Sends every character typed into a line edit (or editable combo box)
// through `FilterChemKey` before it reaches the box. Keys that type nothing,
// such as the arrows, and Ctrl shortcuts reach the box as they are. Lives as
// long as the box.
class ChemKeyRouting : public QObject {
 public:
  explicit ChemKeyRouting(QLineEdit& edit);
  explicit ChemKeyRouting(QComboBox& combo);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  LineEditBox box_;
};

}  // namespace engine
