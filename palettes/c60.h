#pragma once

#include <memory>
#include <vector>

#include "controls/uc_butt_h.h"
#include "palettes/palette_window.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/scroll_bar.h"

namespace palettes {

// The model palette: ball-and-stick and space-filling models of small molecules, crystal cells
// and polyhedra in thin lines on a long strip that scrolls, and a page of base shapes from
// which a teacher builds models. A press hands a drawing to the drop window.
class C60 : public PaletteWindow {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "C60";
  // The strip's top while it shows its first row, and the scroll bar's range.
  static constexpr int kStripFirstTop = 15;
  static constexpr int kScrollMin = 15;
  static constexpr int kScrollMax = 13185;
  // The scroll value and strip top that show the strip from its seventh row, the line drawings.
  static constexpr int kLineDrawingsValue = 9885;
  static constexpr int kLineDrawingsTop = -9880;

  C60();
  ~C60() override;

  forms::Frame Frame1{this};     // fills the window, a drag frame
  forms::Label Label3{&Frame1};  // lies behind the picture area
  forms::Frame Frame2{&Frame1};  // the viewport of the pictures
  forms::Frame Frame3{&Frame2};  // the strip, a drag frame
  forms::Frame Frame4{&Frame2};  // the base-shape page
  forms::VScrollBar VScroll1{&Frame2};
  forms::ComboBox ComboBox1{&Frame1};  // the hide mode
  // "模型库", "线图库", "基模库", "关闭窗口".
  controls::ucButtH& ucButtH2(int index) const { return *buttons_.at(index); }
  forms::Image& Image1(int index) const { return *pictures_.at(index); }

  // The scroll value the strip last followed.
  int LastScrollValue = 0;
  // The strip's top in twips of the viewport, kept exactly: the strip follows the scroll bar by
  // differences, which whole pixels would wear away.
  int stripTop() const { return stripTop_; }

  // The handlers, as the controls raise them.
  void Image1_MouseDown(int index);
  void ucButtH2_MouseDown(int index);
  void VScroll1_Scroll();
  void VScroll1_Change();

 protected:
  forms::ComboBox& hideModeBox() override { return ComboBox1; }
  void Form_Load() override;

 private:
  void placeFrames();
  void placeButtons();
  void placePictures();
  void drawPictures();
  void setStripTop(int twips);
  // Moves the strip by the scroll value's change less `slack` twips.
  void followScrollBar(int slack);

  std::vector<std::unique_ptr<controls::ucButtH>> buttons_;
  std::vector<std::unique_ptr<forms::Image>> pictures_;
  std::vector<forms::Image*> pictureList_;
  std::vector<std::unique_ptr<forms::Label>> lines_;
  int stripTop_ = kStripFirstTop;
};

}  // namespace palettes
