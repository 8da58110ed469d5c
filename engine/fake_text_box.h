#pragma once

#include <QString>
#include <algorithm>

#include "engine/key_filter.h"

namespace engine {

// A one-line text box with a VB text box's selection rules, for tests and
// fuzzing: the caret and the selection stay inside the text, and new text
// replaces the selection and leaves the caret after itself.
class FakeTextBox : public ChemTextBox {
 public:
  FakeTextBox() = default;
  FakeTextBox(QString text, int caret, int length = 0) : value_(std::move(text)) {
    setSelStart(caret);
    setSelLength(length);
  }

  QString text() const override { return value_; }
  int selStart() const override { return start_; }
  void setSelStart(int start) override {
    start_ = std::clamp(start, 0, int(value_.size()));
    length_ = 0;
  }
  void setSelLength(int length) override {
    length_ = std::clamp(length, 0, int(value_.size()) - start_);
  }
  QString selText() const override { return value_.mid(start_, length_); }
  void setSelText(const QString& text) override {
    value_.replace(start_, length_, text);
    start_ += int(text.size());
    length_ = 0;
  }

 private:
  QString value_;
  int start_ = 0;
  int length_ = 0;
};

}  // namespace engine
