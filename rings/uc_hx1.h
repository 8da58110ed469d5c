#pragma once

#include <QWidget>
#include <array>

#include "chains/uc_tx1.h"
#include "controls/bond_toggle.h"
#include "controls/uc_yx.h"
#include "platform/forms/control.h"
#include "platform/forms/frame.h"
#include "rings/ring_editor.h"

namespace rings {

// Where the writer found the first line of a ring side, in whole points (halves to even); all
// zero for a side not drawn in the current write.
struct SideBox {
  int Left = 0;
  int Width = 0;
  int Top = 0;
  int Height = 0;
};

// The upright six-membered carbon ring editor: the order of each ring side and of two inner bars
// (which close a four- or five-membered ring), up to 14 substituent bonds with their texts, and
// the aromatic circle.
class ucHx1 : public forms::Control<QWidget>, public RingEditor {
  Q_OBJECT

 public:
  explicit ucHx1(QWidget* parent = nullptr);

  forms::Frame Frame1{this};
  controls::ucYX ucYX1{&Frame1};

  // Ring sides 1-6: left, upper left, upper right, right, lower right, lower left.
  controls::BondToggle& ucLabelH(int n) { return *sides_[std::size_t(n - 1)]; }
  // Inner bars: 31 the upper, 32 the lower.
  controls::BondToggle& ucLabelHXJ3(int bar) { return *bars_[std::size_t(bar - 31)]; }
  // Substituent stubs 1-14, clockwise from the top vertex's upright one.
  controls::BondToggle& ucLabelHX(int k) { return *stubs_[std::size_t(k - 1)]; }
  // The text cell of stub k: UserControl31 to UserControl44.
  chains::ucTx1& UserControl(int k) { return *cells_[std::size_t(k - 1)]; }

  // Loads common skeleton i (0 to 10) into the ring sides, the bars and the circle; stubs and
  // texts stay.
  void ucYX_(int i);
  // Stubs and bars to no bond, sides to single bonds, no circle; texts stay.
  void Cletxt();
  // Writes the ring into the active document at the selection.
  void inputHx();
  // Back to the initial state, texts emptied.
  void celTxt();

  // RingEditor.
  int presetCount() const override { return 11; }
  void preset(int i) override { ucYX_(i); }
  void clear() override { celTxt(); }
  void write() override { inputHx(); }
  bool circleRequested() const override;
  QString circleEntry() const override { return QStringLiteral("ucYX2"); }

  // The boxes of the last write's ring sides, 1-6.
  const SideBox& sideBox(int n) const { return sideBoxes_[std::size_t(n - 1)]; }

 private:
  void hideCircle();
  void WriteRingSide(int n);
  void WriteInnerBar(int bar);
  // Writes stub k (1-14) from the side boxes of this write; see carbon_stubs.
  void WriteStub(int k);

  std::array<controls::BondToggle*, 6> sides_{};
  std::array<controls::BondToggle*, 2> bars_{};
  std::array<controls::BondToggle*, 14> stubs_{};
  std::array<chains::ucTx1*, 14> cells_{};
  std::array<SideBox, 6> sideBoxes_{};
  // The first stroke and the label of the stub written last.
  QString bondName_;
  QString labelName_;
};

}  // namespace rings
