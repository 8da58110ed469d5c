#pragma once

#include <array>
#include <memory>

#include "chains/chain_insertion.h"
#include "chains/hxj_s.h"
#include "chains/lattice_cells.h"
#include "controls/uc_butt_h.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/progress_bar.h"
#include "platform/forms/scroll_bar.h"

namespace chains {

// The chain-structure window: a borderless, always-on-top strip in which the user builds an
// organic chain on a lattice of atom cells, the main chain along the middle row and branches in
// the two rows above and below. An off-chain cell is shown only while a bond points at it.
class frmYJjg : public forms::Form, public ChainLattice {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "frmYJjg";

  frmYJjg();
  ~frmYJjg() override;

  // The lattice frame first: the controls on the window itself lie over it.
  forms::Frame Yjjg{this};
  // HxjS0 (the spare) to HxjS35.
  HxjS& Cell(int number) { return *cells_[std::size_t(number)]; }
  forms::Frame Frame1{&Yjjg};  // help
  forms::Image Image1{&Frame1};
  forms::Frame Frame3{&Yjjg};  // progress
  forms::ProgressBar ProgressBar1{&Frame3};
  forms::Label Label4{&Frame3};
  forms::Label Label3{&Frame3};

  forms::Frame Picture2{this};
  forms::Frame Picture1{this};
  controls::ucButtH ucButtons_H13{this};
  forms::VScrollBar VScroll1{this};
  controls::ucButtH ucWord_YJjg{this};
  controls::ucButtH ucButtons_H5{this};
  controls::ucButtH ucButtons_H2{this};
  controls::ucButtH ucButtH2{this};
  controls::ucButtH ucButtH1{this};
  controls::ucButtH ucButtons_H1{this};
  forms::Frame Frame2{this};
  forms::CheckBox Check1{&Frame2};
  forms::Label Label1{&Frame2};
  forms::ComboBox Combo2{&Frame2};
  forms::Label Label2{&Frame2};
  forms::ComboBox Combo1{&Frame2};

  // A number off 0 to 35 throws std::out_of_range.
  const HxjS& cell(int number) const override { return *cells_.at(std::size_t(number)); }

  // Handlers, named for their controls.
  void VScroll1_Change();
  void ucButtH1_MouseDown();
  void Frame1_Click();
  void ucButtons_H2_MouseDown();
  void ucButtH2_MouseDown();
  void ucButtons_H1_MouseDown();
  void ucButtons_H13_Click();
  void ucButtons_H5_MouseDown();
  void ucWord_YJjg_MouseDown();
  void Yjjg_DblClick();
  void HxjS_CellChanged(int number);

  // While the structure is written, the cells and the window's buttons take no presses or
  // typing and the window cannot be closed; the progress frame stays live.
  bool inserting() const { return inserting_; }
  void setInserting(bool inserting);

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void placeLattice();
  void placePanels();
  void placeButtons();
  void placeOptions();
  void dragOnLeftButton(int button);
  // The word processor shows its rulers again; one that cannot be reached is left as it is.
  static void showRulers();

  std::array<std::unique_ptr<HxjS>, kCells + 1> cells_;
  // The cells as the show and hide rules see them.
  std::unique_ptr<LatticeCells> lattice_;
  bool inserting_ = false;
};

}  // namespace chains
