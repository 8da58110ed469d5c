#pragma once

#include <array>
#include <memory>
#include <vector>

#include "controls/uc_butt_h.h"
#include "engine/inline_placement.h"
#include "input/line_box.h"
#include "palettes/palette_window.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"
#include "platform/forms/shape.h"
#include "platform/forms/text_box.h"
#include "platform/word/base/automation_error.h"

namespace palettes {

// The block-diagram tool. Its left half composes the text boxes of an inference flow chart
// (text, size, outline, background, numbering, size and attaching of the next box) and takes a
// box out to the placement cursor; its right half is a palette of connecting lines handed to
// the drop window; a strip of symbols at the bottom types into the text line.
class Ktt : public PaletteWindow {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "Ktt";

  Ktt();
  ~Ktt() override;

  forms::Frame Frame1{this};     // the background, a drag frame
  forms::Frame Frame2{&Frame1};  // "超级文本框"
  forms::Frame Frame4{&Frame2};  // "基本设置"
  forms::Label Label1{&Frame4};
  forms::ComboBox Combo1{&Frame4};  // font size
  forms::CheckBox Check1{&Frame4};  // "不带边框"
  forms::CheckBox Check2{&Frame4};  // "背景透明"
  forms::Frame Frame3{&Frame2};     // "扩展功能"
  forms::CheckBox Check3{&Frame3};  // "与前一文本框大小相等"
  forms::Label Label2{&Frame3};
  forms::ComboBox Combo2{&Frame3};  // sequence
  forms::Label Label3{&Frame3};
  forms::ComboBox Combo3{&Frame3};  // first item
  forms::Frame Frame7{&Frame2};     // "自动粘附"
  forms::OptionButton Option1{&Frame7};
  forms::OptionButton Option2{&Frame7};
  forms::OptionButton Option3{&Frame7};
  forms::ComboBox Combo4{&Frame7};  // snapping range
  forms::Frame Frame10{&Frame2};
  forms::CheckBox Check4{&Frame10};  // "所有数字角标"
  forms::CheckBox Check5{&Frame10};  // "＋,－作为电荷"
  forms::Shape Shape1{&Frame2};      // mirrors the outline and the background
  forms::TextBox Text1{&Frame2};
  controls::ucButtH ucButtH2{&Frame2};  // take-out
  controls::ucButtH ucButtH3{&Frame2};  // empty the line

  forms::Frame Frame5{&Frame1};  // "线图"
  forms::Frame Frame8{&Frame5};  // "常用线"
  forms::Shape Shape3{&Frame8};  // hover marker
  forms::Frame Frame6{&Frame5};  // "图例"
  forms::Frame Frame9{&Frame6};
  forms::Label Label7{&Frame9};  // the legend's white panel
  forms::Image Image6{&Frame9};
  forms::Frame Frame11{&Frame5};  // the sequence notice
  forms::Label Label4{&Frame11};

  controls::ucButtH ucButtH6{&Frame1};  // pages the strip
  controls::ucButtH ucButtH1{&Frame1};  // close
  forms::ComboBox ComboBox1{&Frame1};   // hide mode

  forms::Image& Image1(int index) const { return *lines_.at(index); }
  forms::Image& Image2(int index) const { return *thumbnails_.at(index); }
  forms::Label& SymBLb(int index) const { return *strip_.at(index); }

  // Border and back styles the take-out gives the placement cursor's box.
  int PreviewBorderStyle = 1;
  int PreviewBackStyle = 1;
  // The strip's page state: it survives the window's unloading.
  static inline int SymbolPage = 0;

  // The handlers, as the controls raise them.
  void Combo1_Click();
  void Combo2_Click();
  void Combo3_Click();
  void Combo4_Click();
  void Check1_Click();
  void Check2_Click();
  void Check3_Click();
  void Check4_Click();
  void Option1_Click();
  void Option2_Click();
  void Option3_Click();
  void Image2_MouseDown(int index);
  void Image2_MouseMove(int index, int button);
  void Text1_KeyDown(int& keyCode, int shift);
  void Text1_KeyPress(int& keyAscii);
  void SymBLb_Click(int index);
  void ucButtH1_MouseDown();
  void ucButtH3_MouseDown();
  void ucButtH6_MouseDown();
  // The take-out (ktt_take_out.cpp): measures the box in the document and hands it to the
  // placement cursor.
  void ucButtH2_MouseDown();
  void ucButtH2_MouseMove(int button);

 protected:
  forms::ComboBox& hideModeBox() override { return ComboBox1; }
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void placeTextBoxHalf();
  void placeLineHalf();
  void placeStrip();
  void connectHandlers();
  void drawLines();
  void showStripPage(int page);
  // What the measuring of a take-out has changed so far, for its failure path to put back.
  struct TakeOutUndo {
    bool scratchIn = false;
    bool caretSaved = false;
    engine::SavedCaret caret;
    bool scrollSaved = false;
    int vertical = 0;
    int horizontal = 0;
  };
  // The take-out; a failure of the word processor escapes.
  void takeOut(TakeOutUndo& undo);
  void takeOutFailed(const word::AutomationError& error, const TakeOutUndo& undo);

  std::array<std::unique_ptr<forms::Image>, 33> lines_;
  std::array<std::unique_ptr<forms::Image>, 33> thumbnails_;
  std::array<std::unique_ptr<forms::Label>, 18> strip_;
  input::LineBox text1Keys_{Text1};
};

}  // namespace palettes
