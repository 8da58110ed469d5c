#pragma once

#include <QWidget>

#include "rings/ring_editor.h"

namespace rings {

// One of the ring window's editors: the control it shows and what the window asks of it.
struct RingEditorSlot {
  QWidget* control = nullptr;
  RingEditor* editor = nullptr;
  explicit operator bool() const { return editor != nullptr; }
};

// The ring window's editors by number: 1 the upright carbon ring, 2 the upright hetero ring,
// 3 the horizontal carbon ring, 4 the horizontal hetero ring; each made hidden on `parent`. An
// editor not built yet gives an empty slot.
RingEditorSlot makeRingEditor(int number, QWidget* parent);

// Which editor the window shows for its ring kind ("立环" carbon, else hetero) and orientation.
int shownEditorNumber(bool carbon, bool horizontal);

}  // namespace rings
