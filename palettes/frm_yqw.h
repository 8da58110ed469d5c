#pragma once

#include <QImage>
#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "controls/frame_marker.h"
#include "controls/uc_butt_h.h"
#include "palettes/apparatus_items.h"
#include "palettes/palette_window.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"

namespace palettes {

// The apparatus palette: drawings of single pieces of laboratory apparatus on two pages,
// assembled set-ups on three and components on one. A press hands a drawing to the drop
// window; the search box finds a piece by the first letter of its name, shows its page and
// frames it.
class frmYQW : public PaletteWindow {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "frmYQW";
  // The page suffixes of `Label2`, by category.
  static constexpr int kPiecePages = 2;
  static constexpr int kSetUpPages = 3;
  static constexpr int kComponentPages = 1;

  frmYQW();
  ~frmYQW() override;

  forms::Frame Frame3{this};  // the background, a drag frame
  // The category frames, by `ApparatusCategory`: pieces, set-ups, components.
  forms::Frame 基本仪器{this};
  forms::Frame 成套仪器{this};
  forms::Frame 半成品{this};
  // Their page frames.
  forms::Frame basebox0{&基本仪器};
  forms::Frame basebox1{&基本仪器};
  forms::Frame CTbox0{&成套仪器};
  forms::Frame CTbox1{&成套仪器};
  forms::Frame CTbox2{&成套仪器};
  forms::Frame BCPbox0{&半成品};

  forms::Frame Frame1{this};           // the bar, a drag frame
  forms::ComboBox ComboBox2{&Frame1};  // the search list
  forms::ComboBox ComboBox1{&Frame1};  // the hide mode
  controls::ucButtH ucButtons_H5{&Frame1};
  controls::ucButtH ucButtons_H1{&Frame1};
  controls::ucButtH ucButtons_H2{&Frame1};
  controls::ucButtH ucButtH3{&Frame1};
  controls::ucButtH ucButtons_H3{&Frame1};
  forms::Label Label1{&Frame1};
  forms::Label Label2{&Frame1};
  controls::ucButtH ucButtH2{&Frame1};  // previous page
  controls::ucButtH ucButtH1{&Frame1};  // next page
  forms::Label Label6{&basebox1};       // the note on the second page of the pieces
  controls::UserControl2 IMflag{this};  // the search marker

  int ApparatusCategory = 0;
  int BasicPage = 1;
  int SetPage = 1;
  int ComponentPage = 1;

  forms::Image& Image1(int index) const { return *setUps_.at(index); }
  forms::Image& Image2(int index) const { return *pieces_.at(index); }
  forms::Frame& pageFrame(apparatus::Page page);
  forms::Frame& categoryFrame(int category);

  void FillApparatusSearchList();

  // The handlers, as the controls raise them.
  void ComboBox2_Change();
  void ucButtons_H5_MouseDown();
  void ucButtons_H1_MouseDown();
  void ucButtons_H2_MouseDown();
  void ucButtH1_MouseDown();
  void ucButtH2_MouseDown();
  void ucButtH3_MouseDown();
  void ucButtons_H3_MouseDown();
  void Image1_MouseDown(int index);
  void Image2_MouseDown(int index);

 protected:
  forms::ComboBox& hideModeBox() override { return ComboBox1; }
  void Form_Load() override;

 private:
  void placeFrames();
  void placeBar();
  void placePictures();
  void addSeparators(forms::Frame& page, int shift);
  // Shows one category frame and hides the other two.
  void showCategory(int category);
  // Makes the page the one its category shows, drawing its pictures when it is first seen.
  void showPage(apparatus::Page page);
  void drawPictures(apparatus::Page page);
  void setPageButtons(bool previous, bool next);
  void setPageText(int page, int pages);
  void handOff(apparatus::Pictures pictures, int index);

  std::vector<std::unique_ptr<forms::Image>> setUps_;
  std::vector<std::unique_ptr<forms::Image>> pieces_;
  std::vector<forms::Image*> setUpList_;
  std::vector<forms::Image*> pieceList_;
  std::vector<std::unique_ptr<forms::Label>> separators_;
  std::array<bool, apparatus::kPageCount> drawn_{};
  // The drawings at their natural size, by kind and index, where the tile shows them shrunk:
  // the drop shows the drawing as the document will.
  std::map<std::pair<apparatus::Pictures, int>, QImage> naturalPictures_;
};

}  // namespace palettes
