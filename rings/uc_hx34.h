#pragma once

#include <QWidget>
#include <array>
#include <span>

#include "chains/uc_tx1.h"
#include "controls/bond_toggle.h"
#include "controls/uc_yx.h"
#include "engine/shared_state.h"
#include "platform/forms/control.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "rings/ring_editor.h"
#include "rings/ring_routines.h"

namespace rings {

// What a horizontal ring editor holds for its writer: the order of every ring bond and
// substituent, the substituent texts and (hetero ring only) the ring-position atoms.
struct HorizontalRingState {
  std::array<int, 8> sides{};          // ucLH1-ucLH8: six sides, then the left and right bar
  std::array<int, 14> substituents{};  // ucLHZ1-ucLHZ14
  std::array<QString, 14> texts;       // ucLHZx1-ucLHZx14
  std::array<QString, 6> atoms;        // HC1-HC6
};

// One ring bond of a horizontal ring: its entry carries its own place, so only the added lines
// are moved, by these offsets from the first line.
struct HorizontalBondRow {
  const char* entry;
  QPointF dbl, second, third;
};

// One substituent of a horizontal ring: its glyph entry, the ring sides 1-6 meeting at its
// vertex (A is tried first) and its offsets.
struct HorizontalSubstituentRow {
  const char* entry;
  int sideA, sideB;
  SubstituentOffsets o;
};

// A six-membered ring lying on its side (flat top and bottom, a vertex left and right): the
// order of each side and of two inner vertical bars (which close a four- or five-membered
// ring), up to 14 substituents with their texts, and the aromatic circle. The carbon and the
// hetero ring are this editor in two layouts.
class HorizontalRing : public forms::Control<QWidget>, public RingEditor {
  Q_OBJECT

 public:
  enum class Layout { Carbon, Hetero };

  // Ring bonds 1-8: top, upper right, lower right, bottom, lower left, upper left side, then
  // the left and the right inner bar.
  controls::BondToggle& ucLH(int n) { return *ucLH_[std::size_t(n - 1)]; }
  // Substituent bonds 1-14, clockwise from the top-left vertex, and their cells.
  controls::BondToggle& ucLHZ(int n) { return *ucLHZ_[std::size_t(n - 1)]; }
  chains::ucTx1& ucLHZx(int n) { return *ucLHZx_[std::size_t(n - 1)]; }

  forms::Frame Frame1{this};
  controls::ucYX ucYX1{&Frame1};

  // Loads common skeleton i, 0 to 10; substituents, texts and atoms stay.
  void ucYX_(int i);

  // The editor's state as its writer reads it.
  HorizontalRingState state() const;

  // RingEditor.
  int presetCount() const override { return 11; }
  void preset(int i) override { ucYX_(i); }
  void clear() override;
  bool circleRequested() const override { return engine::shared().*flag_ == -1; }

 protected:
  HorizontalRing(Layout layout, int engine::SharedState::*circleFlag, QWidget* parent);
  // Every bond none but the six single sides, every cell empty, no circle. The layouts call it
  // once their own children exist, and `clear` calls it; nothing else does, so that showing or
  // resizing the editor keeps the user's ring.
  void initialState();

  // Draws the ring bonds (six sides, then the two bars) and then the substituents with their
  // labels, by the layout's tables. On a failure it warns the user once and returns false;
  // what was drawn stays, each shape under its own name.
  bool writeRing(std::span<const HorizontalBondRow, 8> bonds,
                 std::span<const HorizontalSubstituentRow, 14> substituents, RingForm form);

  // The ring-position cells of the hetero layout (empty for the carbon ring).
  std::array<chains::ucTx1*, 6> HC_{};

  // The write in progress: where each side's first line landed, and the label state.
  std::array<RingSide, 6> sides_{};
  LabelState labels_;

 private:
  void hideCircle();

  int engine::SharedState::*flag_;
  std::array<controls::BondToggle*, 8> ucLH_{};
  std::array<controls::BondToggle*, 14> ucLHZ_{};
  std::array<chains::ucTx1*, 14> ucLHZx_{};
};

// The horizontal carbon ring.
class ucHx3 : public HorizontalRing {
  Q_OBJECT

 public:
  explicit ucHx3(QWidget* parent = nullptr);

  // Writes the ring into the active document at the selection (see its writer).
  void inputHx0();

  void write() override { inputHx0(); }
  QString circleEntry() const override { return QStringLiteral("ucYX3"); }

  // The writer's tables: ring bonds 1-8 and substituents 1-14.
  static std::span<const HorizontalBondRow, 8> bondTable();
  static std::span<const HorizontalSubstituentRow, 14> substituentTable();

  // Where the last write drew each ring side, 1-6.
  const RingSide& side(int n) const { return sides_[std::size_t(n - 1)]; }
};

// The horizontal hetero ring: the carbon ring's editor with a one-character atom for each ring
// position.
class ucHx4 : public HorizontalRing {
  Q_OBJECT

 public:
  explicit ucHx4(QWidget* parent = nullptr);

  forms::Frame Frame2{this};
  // The atom cell of ring position n, 1-6.
  chains::ucTx1& HC(int n) { return *HC_[std::size_t(n - 1)]; }
  forms::Label& Label(int n) { return *Label_[std::size_t(n - 1)]; }

  // Writes the ring into the active document at the selection (see its writer).
  void inputHx2();

  void write() override { inputHx2(); }
  QString circleEntry() const override { return QStringLiteral("ucYX1"); }

  // The writer's tables: ring bonds 1-8 and substituents 1-14.
  static std::span<const HorizontalBondRow, 8> bondTable();
  static std::span<const HorizontalSubstituentRow, 14> substituentTable();

  // Where the last write drew each ring side, 1-6.
  const RingSide& side(int n) const { return sides_[std::size_t(n - 1)]; }

 private:
  std::array<forms::Label*, 6> Label_{};
};

}  // namespace rings
