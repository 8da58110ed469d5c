#pragma once

#include <array>
#include <memory>

#include "atoms/electron_dot_model.h"
#include "controls/uc_butt_h.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"

namespace input {
class LineBox;
}

namespace atoms {

// The electron-dot composer: a borderless, always-on-top window in which the user lays out a
// formula of up to eleven atoms (symbols, dot and cross electrons, brackets and charges) and
// draws it into the word processor as one group. The window shows the model; every handler
// changes the model and then shows it again. Its right-hand palette drops the signs needed to
// write how a compound forms.
class DzsiYJ : public forms::Form {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "DzsiYJ";
  static constexpr int kPaletteItems = 14;

  DzsiYJ();
  ~DzsiYJ() override;

  // The left-click phases of the 88 marks; they outlive the window.
  static MarkPhases MarkPhase;

  const ElectronDotModel& Formula() const { return model_; }

  forms::Frame DzsiF{this};
  // The atoms' places: 1 to 5 the row, 6 to 8 above atoms 2 to 4, 9 to 11 below them.
  forms::Frame& AtomFrame(int atom) { return *frames_[atom - 1]; }
  // The element box of an atom (txtDZ1 to txtDZ11).
  forms::TextBox& txtDZ(int atom) { return *symbols_[atom - 1]; }
  // The mark at `place` (1 to 8) of `atom`.
  forms::Label& Dzdd(int atom, int place) { return *marks_[atom - 1][place - 1]; }
  // Brackets: ZKh(2n - 1) is atom n's left one, ZKh(2n) its right one, ZKh(0) atom 5's right.
  forms::Label& ZKh(int index) { return *brackets_[index]; }
  // Charge boxes Text1 to Text5 by atom, and the grey squares that show them.
  forms::TextBox& Text(int atom) { return *charges_[atom - 1]; }
  forms::Label& Label5(int index) { return *chargeSquares_[index]; }
  // The arrow button of an extra atom (6 to 11).
  controls::ucButtH& Arrow(int atom) { return *arrows_[atom - 6]; }

  controls::ucButtH ucButtons_H13{&DzsiF};  // shrink and expand
  forms::Frame Frame12{&DzsiF};             // the palette panel
  forms::Label Label2{&Frame12};
  forms::Label Label3{&Frame12};
  forms::Image& Image1(int index) { return *paletteItems_[index]; }
  controls::ucButtH ucButtons_H3{&Frame12};   // "W": draw into the document
  controls::ucButtH ucButtons_H5{&Frame12};   // clear all
  controls::ucButtH ucButtons_H14{&Frame12};  // hide

  // Handlers, named for their controls.
  void Mark_MouseDown(int button, int atom, int place);
  void txtDZ_Change(int atom);
  void txtDZ_KeyPress(int atom, int& keyAscii);
  void Text_KeyPress(int atom, int& keyAscii);
  void Text_Change(int atom);
  void Label5_Click(int index);
  void LeftBracket_MouseDown(int atom, int button);
  void RightBracket_MouseDown(int atom, int button);
  void Arrow_MouseDown(int atom);
  void ExtraFrame_MouseDown(int atom, int button);
  void ucButtons_H13_Click();
  void ucButtons_H3_MouseDown();
  void ucButtons_H5_MouseDown();
  void ucButtons_H14_MouseDown();
  void DzsiF_DblClick();
  // The palette.
  void Image1_MouseDown(int index);
  void Image1_MouseMove(int index, int button);
  void Label2_MouseMove();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void placeAtoms();
  void placeMarks(int atom);
  void placeRowControls(int atom);
  void placeArrows();
  void placeButtons();
  void placePalette();
  void dragOnLeftButton(int button);
  // Puts a typed full-width sign into the box's selection; true when the key was a sign.
  static bool typeChargeSign(forms::TextBox& box, int& keyAscii);
  // Shows the model: every control that shows a part of it.
  void showFormula();
  void showAtom(int atom);
  void showSize();
  void focus(forms::TextBox& box);

  ElectronDotModel model_{MarkPhase};
  std::array<std::unique_ptr<forms::Frame>, kDotAtoms> frames_;
  std::array<std::unique_ptr<forms::TextBox>, kDotAtoms> symbols_;
  std::array<std::unique_ptr<input::LineBox>, kDotAtoms> symbolKeys_;
  std::array<std::array<std::unique_ptr<forms::Label>, kMarkPlaces>, kDotAtoms> marks_;
  std::array<std::unique_ptr<forms::Label>, 2 * kRowAtoms> brackets_;
  std::array<std::unique_ptr<forms::TextBox>, kRowAtoms> charges_;
  std::array<std::unique_ptr<forms::Label>, kRowAtoms> chargeSquares_;
  std::array<std::unique_ptr<controls::ucButtH>, kDotAtoms - kRowAtoms> arrows_;
  std::array<std::unique_ptr<forms::Image>, kPaletteItems> paletteItems_;
};

}  // namespace atoms
