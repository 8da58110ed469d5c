#pragma once

#include <QStringList>
#include <array>
#include <memory>

#include "controls/uc_butt_h.h"
#include "input/line_box.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/text_box.h"

namespace palettes {

// The electrochemistry window: composes a cell from one of five containers and one of fifteen
// circuits over a pair of electrodes, with the electrodes' and the electrolyte's names, and
// writes it into the document as one group at the caret. Its fold-out pane hands single parts
// to the drop window.
class Dhuaxue : public forms::Form {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "Dhuaxue";
  static constexpr int kFoldedTwips = 5730;
  static constexpr int kUnfoldedTwips = 11505;
  static constexpr int kButtons = 20;
  static constexpr int kParts = 16;
  // The entry of the electrodes every cell shows, also the circuit of the last button.
  static constexpr int kFixedPicture = 19;

  Dhuaxue();
  ~Dhuaxue() override;

  forms::Frame Frame4{this};            // the left pane, a drag frame
  forms::Frame Frame5{this};            // the parts pane, seen when unfolded
  forms::Frame Frame1{&Frame4};         // "容器"
  forms::Frame Frame2{&Frame4};         // "线路"
  forms::Frame Frame3{&Frame4};         // "图例"
  controls::ucButtH ucButtH2{&Frame4};  // "W": write the cell
  controls::ucButtH ucButtH4{&Frame4};  // fold or unfold
  controls::ucButtH ucButtH3{&Frame4};  // hide
  forms::TextBox DCx_Lt1{&Frame3};
  forms::TextBox DCx_Lt2{&Frame3};
  forms::TextBox DCx_Lt3{&Frame3};
  forms::Image dc_DJ{&Frame3};

  controls::ucButtH& ucButtH1(int index) const { return *buttons_.at(index); }
  forms::Image& YDCvok(int index) const { return *previews_.at(index); }
  forms::Image& Dci(int index) const { return *parts_.at(index); }

  int ContainerIndex = 3;
  int CircuitIndex = 9;
  bool Unfolded = false;
  // The entries: "DCx_L0" to "DCx_L18", then "DCx_L".
  std::array<QString, kButtons> NameTable;

  // The handlers, as the controls raise them.
  void ucButtH1_MouseDown(int index);
  void ucButtH2_MouseDown();
  void ucButtH3_MouseDown();
  void ucButtH4_MouseDown();
  void Dci_Click(int index);
  void DCx_Lt_GotFocus(forms::TextBox& box);
  void DCx_Lt_KeyPress(int box, int& keyAscii);

  // The entry a part drops.
  static QString partEntry(int index);

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void placeControls();
  void drawPictures();
  // Writes the cell; a failure of the word processor escapes.
  void composeCell();
  void dragByFrame(int button);

  std::array<std::unique_ptr<controls::ucButtH>, kButtons> buttons_;
  std::array<std::unique_ptr<forms::Image>, kButtons> previews_;
  std::array<std::unique_ptr<forms::Image>, kParts> parts_;
  std::array<std::unique_ptr<input::LineBox>, 3> labelKeys_;
};

}  // namespace palettes
