#pragma once

#include <QCursor>
#include <memory>
#include <vector>

#include "chains/hxj_s.h"
#include "controls/uc_butt_h.h"
#include "palettes/block_items.h"
#include "palettes/palette_window.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/tree_view.h"

namespace palettes {

// The building-block palette: ring skeletons, groups and bonds, and small signs and glyphs on
// four pages, each picture handed to the drop window at a press; and the group cell, whose
// straight-chain group the take-out button hands to the group drop window.
class frmYJjg2 : public PaletteWindow {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "frmYJjg2";

  frmYJjg2();
  ~frmYJjg2() override;

  forms::Frame Frame5{this};  // the grey ground, a drag frame
  forms::TreeView tvwTR{&Frame5};
  controls::ucButtH ucButtons_H5{&Frame5};
  controls::ucButtH ucButtH8{&Frame5};
  controls::ucButtH ucButtH9{&Frame5};
  forms::ComboBox Combo2{&Frame5};          // the category
  forms::ComboBox ComboBox3{&Frame5};       // the hide mode
  controls::ucButtH ucButtH1{&Frame5};      // to the ring window
  controls::ucButtH ucButtons_H2{&Frame5};  // to the chain window
  controls::ucButtH ucButtons_H1{&Frame5};  // close
  forms::Label Label5{&Frame5};             // the outline round the pages
  forms::Frame Yjjg{&Frame5};               // holds "常用环状" and "线型基团"
  forms::Frame Frame_number{&Frame5};       // holds the two symbol pages
  forms::Frame Frame3{&Yjjg};
  forms::Frame Frame1{&Yjjg};
  forms::Frame Fra_number{&Frame_number};
  forms::Frame Frame4{&Frame_number};
  // The cursors over the two picture sets, kept behind the pages.
  forms::Image Image5{&Yjjg};
  forms::Image Image3{&Yjjg};

  // The group input.
  forms::Frame Frame2{&Frame1};
  chains::HxjS Zlj{&Frame2};
  forms::Label Label4{&Frame2};
  forms::ComboBox ComboBox1{&Frame2};  // the font
  forms::Label Lab3{&Frame2};
  forms::ComboBox ComboBox2{&Frame2};  // the size name
  forms::CheckBox Check1{&Frame2};
  controls::ucButtH ucButtH7{&Frame2};  // clears the cell
  controls::ucButtH ucButtH6{&Frame2};  // takes the group out

  forms::Label& Label3(int index) const { return *cells_.at(size_t(index)); }
  forms::Image& Image2(int index) const { return *blocks_.at(size_t(index)); }
  forms::Image& Image4(int index) const { return *glyphs_.at(size_t(index)); }
  forms::Frame& pageFrame(blocks::Page page);
  forms::Frame& holderOf(blocks::Page page);

  // The handlers, as the controls raise them.
  void Combo2_Change();
  void tvwTR_NodeClick();
  void Image2_MouseDown(int index);
  void Image4_MouseDown(int index);
  void Image2_MouseMove(int index, int button);
  void Image4_MouseMove(int index, int button);
  // Over `Frame1`, `Frame3`, `Frame4` or `Yjjg`: every cell framed again; with the left button,
  // a drag.
  void Page_MouseMove(int button);
  void Yjjg_DblClick();
  void ucButtH1_MouseDown();
  void ucButtons_H2_MouseDown();
  void ucButtons_H1_MouseDown();
  void ucButtH7_MouseDown();
  void ucButtH6_MouseDown();
  void ucButtH6_MouseMove(int button);

 protected:
  forms::ComboBox& hideModeBox() override { return ComboBox3; }
  void Form_Load() override;

 private:
  void placeBar();
  void placePages();
  void placeGroupInput();
  void placePictures();
  void drawPictures(blocks::Page page);
  void handOff(blocks::Pictures pictures, int index);
  // The drop window at the cursor while the left button is held after a press.
  static void followWithDropWindow(const char* dropWindow, int button);

  std::vector<std::unique_ptr<forms::Label>> cells_;
  std::vector<std::unique_ptr<forms::Image>> blocks_;
  std::vector<std::unique_ptr<forms::Image>> glyphs_;
  bool drawn_[blocks::kPageCount] = {};
};

}  // namespace palettes
