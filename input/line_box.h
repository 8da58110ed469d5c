#pragma once

#include "engine/key_filter.h"
#include "platform/forms/text_box.h"

namespace input {

// A stock text box as the engine's writers and key filters edit it.
class LineBox : public engine::ChemTextBox {
 public:
  explicit LineBox(forms::TextBox& box) : box_(box) {}

  QString text() const override { return box_.Text(); }
  int selStart() const override { return box_.SelStart(); }
  void setSelStart(int start) override { box_.setSelStart(start); }
  void setSelLength(int length) override { box_.setSelLength(length); }
  QString selText() const override { return box_.SelText(); }
  void setSelText(const QString& text) override { box_.setSelText(text); }

 private:
  forms::TextBox& box_;
};

}  // namespace input
