#pragma once

#include <memory>

#include "controls/uc_butt_h.h"
#include "platform/desktop/timer_service.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"

namespace input {

// The symbol palette: a thin translucent strip that floats above the input window and follows
// it. It opens on the characters it showed last. A category button shows its special characters
// 30 at a time, "→" pages through them and
// starts again at the first page, and a press on a character with any mouse button puts it into
// the input line at the caret. The line gets the keyboard focus back after every action, so
// typing goes on; the palette closes by "×" or as soon as the input window is not shown.
class SymB : public forms::Form {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "SymB";
  static constexpr int kLabelCount = 30;

  SymB();

  forms::ControlArray<forms::OptionButton> SysBOp{this};
  forms::ControlArray<forms::Label> SymBLb{this};
  controls::ucButtH Command1{this};
  controls::ucButtH Command2{this};
  // Follows the input window every 100 ms.
  std::unique_ptr<desktop::Timer> Timer1;

  // The category and page last shown outlive the palette: opened again, it shows them again,
  // and its first "→" goes on from there.
  inline static int CurrentCategory = -1;  // the category last chosen; -1 before the first
  inline static QString CurrentSymbols;    // every character of the chosen category
  inline static int SymbolPosition = 0;    // 1-based position of the last label's character
  inline static int HoverIndex = 0;        // the label last highlighted

  // The follow timer's step: over the input window, centred on it, or closed when that window
  // is not shown.
  void Timer1_Timer();

 protected:
  void Form_Load() override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SysBOp_Click(int index);
  void Command1_Click();
  void Command2_Click();
  void SymBLb_MouseDown(int index);
  void SymBLb_MouseMove(int index);
  void removeHighlight();
  // The labels from the character after `SymbolPosition` on, which moves to the page's last.
  void showPage();
  // The category last shown with its tab down, at the page last shown; the first category at
  // the very first opening.
  void showLastShown();
};

}  // namespace input
