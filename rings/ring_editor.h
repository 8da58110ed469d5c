#pragma once

#include <QString>

namespace rings {

// What the ring window asks of each of its four ring editors.
class RingEditor {
 public:
  virtual ~RingEditor() = default;

  // Loads common skeleton i (0 to presetCount() - 1); other numbers change nothing.
  virtual int presetCount() const = 0;
  virtual void preset(int i) = 0;
  // Empties the editor: plain single ring, no substituents, empty cells, no circle.
  virtual void clear() = 0;
  // Writes the ring into the active document at the selection. The shapes written raise
  // `ShapeCounter` by their number; a failure is reported to the user, never thrown.
  virtual void write() = 0;
  // Whether the window is to insert the aromatic circle before the ring, and from which entry.
  virtual bool circleRequested() const = 0;
  virtual QString circleEntry() const = 0;
};

}  // namespace rings
