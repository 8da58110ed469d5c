#pragma once

#include <QWidget>
#include <array>

#include "chains/uc_tx1.h"
#include "controls/bond_toggle.h"
#include "controls/uc_yx.h"
#include "platform/forms/control.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "rings/ring_editor.h"
#include "rings/ring_routines.h"

namespace rings {

// The upright six-membered ring editor whose ring positions may hold hetero atoms: the order of
// each ring side and of two inner bars (which close a four- or five-membered ring), up to 14
// substituents with their texts, a one-character atom for each ring position, and the
// aromatic circle.
class ucHx2 : public forms::Control<QWidget>, public RingEditor {
  Q_OBJECT

 public:
  explicit ucHx2(QWidget* parent = nullptr);

  // Sides 1-6 (left, upper left, upper right, right, lower right, lower left).
  controls::BondToggle& ucZH(int n) { return *ucZH_[std::size_t(n - 1)]; }
  // Substituent bonds 1-14, and the upper (15) and lower (16) inner bars.
  controls::BondToggle& ucZ(int n) { return *ucZ_[std::size_t(n - 1)]; }
  // The substituent cell of bond n (ucTx11 to ucTx114).
  chains::ucTx1& ucTx(int n) { return *ucTx_[std::size_t(n - 1)]; }
  // The atom cell of ring position n (1 top, then clockwise).
  chains::ucTx1& HC(int n) { return *HC_[std::size_t(n - 1)]; }

  forms::Frame Frame2{this};
  forms::Frame Frame1{this};
  controls::ucYX ucYX1{&Frame1};

  // Clears the editor (the cells keep their one-character limit).
  void Celx();
  // Writes the ring into the active document (see the writer).
  void inputHx1();
  // Loads common skeleton i, 0 to 10; substituents and texts stay.
  void ucYX_(int i);

  // RingEditor.
  int presetCount() const override { return 11; }
  void preset(int i) override { ucYX_(i); }
  void clear() override { Celx(); }
  void write() override { inputHx1(); }
  bool circleRequested() const override;
  QString circleEntry() const override { return QStringLiteral("ucYX4"); }

  // Where the last write drew each ring side, 1-6.
  const RingSide& side(int n) const { return sides_[std::size_t(n - 1)]; }

 private:
  void resetBondsAndCells();
  void hideCircle();

  std::array<controls::BondToggle*, 6> ucZH_{};
  std::array<controls::BondToggle*, 16> ucZ_{};
  std::array<chains::ucTx1*, 14> ucTx_{};
  std::array<chains::ucTx1*, 6> HC_{};
  std::array<forms::Label*, 6> Label_{};

  std::array<RingSide, 6> sides_{};
  LabelState labels_;
};

}  // namespace rings
