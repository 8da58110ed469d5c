#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "chains/cell_key_filter.h"
#include "chains/lattice.h"
#include "controls/bond_toggle.h"
#include "drop/drop_hooks.h"
#include "input/line_box.h"
#include "platform/forms/control.h"
#include "platform/forms/frame.h"
#include "platform/forms/text_box.h"

namespace chains {

// The atom cell: a text box for one atom or group ("C", "CH3", "OH") with a bond toggle on each
// of its eight sides. The cell keeps what the user types and clicks and tells its host of every
// toggle press; what the bonds mean is the host's business. Nothing links a bond to the opposite
// toggle of the neighbour it points at.
//
// Hiding the cell (setVisible(false), hide()) empties it; the host hides a cell only to discard
// it. Hiding the window that holds the cell does not count: the cell keeps its content.
class HxjS : public forms::Control<QWidget>, public drop::AtomCell {
  Q_OBJECT

 public:
  explicit HxjS(QWidget* parent = nullptr);

  // The text box's content, always.
  QString txtS() const { return txtS_; }
  // The bond order toward that direction: 0 none, 1 single, 2 double, 3 triple.
  int aa(Direction direction) const { return aa_[std::size_t(direction - 1)]; }

  // Sets the text, past the key filter; the bonds stay and no event is raised.
  void Cletxt(const QString& txt);
  // Puts the keyboard focus into the text box; error 5 when the cell's window is not shown.
  void SetFocus() { Text11.SetFocus(); }

  QString text() const override { return txtS_; }
  std::array<int, 8> bonds() const override { return aa_; }

  void setKeyFilter(CellKeyFilter filter) { keyFilter_ = std::move(filter); }

  void setVisible(bool visible) override;

  forms::Frame Frame17{this};
  forms::TextBox Text11{&Frame17};
  // The toggle of direction k + 1: ucLabelHXJ00 north to ucLabelHXJ07 north-west.
  controls::BondToggle& ucLabelHXJ0(int k) { return *toggles_[std::size_t(k)]; }

 Q_SIGNALS:
  // After every press on a toggle, with any button, once the bond order is up to date.
  void CellChanged();

 protected:
  // Presses and double-clicks on the cell stay with it: they never reach the window's surface.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void Text11_Change();
  // Makes the text smaller where it would not fit the box whole.
  void fitText();
  void Toggle_BondClicked(int k);
  void reset();

  std::array<std::unique_ptr<controls::BondToggle>, 8> toggles_;
  std::array<int, 8> aa_{};
  QString txtS_;
  input::LineBox keys_{Text11};
  CellKeyFilter keyFilter_ = chemistryKeyFilter();
};

}  // namespace chains
