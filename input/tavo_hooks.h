#pragma once

#include "engine/key_filter.h"
#include "engine/window_hooks.h"

namespace input {

// The input window as the engine and the shell reach it: its line and the line last written,
// its condition lists, its place and its look. Reaching the line, the lists or the look creates
// and loads the window when it is not loaded; asking for its place never does.
class TavoHooks : public engine::InputLine,
                  public engine::ConditionResources,
                  public engine::InputWindowPlace,
                  public engine::InputWindowStyle {
 public:
  engine::TextBox& Text1() override;
  QString LastWrittenLine() const override;
  void setLastWrittenLine(const QString& line) override;

  int listCount() const override;
  QString List1(int row) const override;
  QString List2(int row) const override;
  QString List3(int row) const override;
  QString List4(int row) const override;

  QRect placeTwips() const override;
  bool isVisible() const override;

  void applySettings(const engine::InputWindowSettings& settings) override;
  void setLineBold(bool bold) override;
  void setLineForeColor(desktop::ColorRef color) override;
  void setLineBackColor(desktop::ColorRef color) override;
  void setLineAppearance(int appearance) override;
  void focusLine() override;

 private:
  // What the engine reaches once the program's windows have ended: an empty line that keeps
  // nothing.
  class NoLine : public engine::ChemTextBox {
   public:
    QString text() const override { return {}; }
    int selStart() const override { return 0; }
    void setSelStart(int) override {}
    void setSelLength(int) override {}
    QString selText() const override { return {}; }
    void setSelText(const QString&) override {}
  };
  NoLine noLine_;
};

}  // namespace input
