#pragma once

#include <optional>
#include <vector>

namespace drop {

// What a key does in the text-box placement cursor.
enum class TextBoxKey {
  Group,         // group the two shapes inserted last
  End,           // end the placement
  Border,        // show or hide the box's outline
  Fill,          // show or hide the box's background
  Delete,        // delete the current box
  SequenceBack,  // step the numbering sequence back
  Attach,        // switch the attaching mode, the current box becomes the reference
  CloseTips,     // close the key-tip window
  ToggleTips,    // hide or show the key-tip window for good
  Geometry,      // move, turn, flip or scale the box as the drop window's shape keys do
  ScrollDown,
  ScrollUp,
  ScrollRight,
  ScrollLeft,
  Smaller,       // font size down half a point
  Larger,        // font size up half a point
  TextUp,        // less space before the box's first paragraph
  TextDown,      // more space before it
  Copy,          // copy the current box, the copy becomes current
  TextEffect,    // put the cursor's text into the document as a text effect
  VerticalText,  // turn a text effect between horizontal and vertical text
};

// One row of the key table: the key code and whether it asks for Ctrl alone.
struct TextBoxKeyRow {
  int keyCode = 0;
  bool ctrlAlone = false;
  TextBoxKey action = TextBoxKey::Group;
};

// The key table in the order keys are matched; the first row that matches a
// key press acts. A Ctrl row matches only Ctrl alone (modifier mask 2); the
// other rows match whatever modifiers are held.
const std::vector<TextBoxKeyRow>& textBoxKeyRows();

// The row that acts on a key press with `shift` the modifier mask (1 Shift,
// 2 Ctrl, 4 Alt); nothing for a key the cursor does not know.
std::optional<TextBoxKeyRow> textBoxKeyFor(int keyCode, int shift);

// The box's font size after the comma key (smaller, not below 1 point) and the
// full stop key (larger, not above 1638 points, the largest size the word
// processor takes).
double smallerFontSize(double size);
double largerFontSize(double size);

// The space before the box's first paragraph after PageUp (less, not below 0)
// and PageDown (more, not above 1580 points).
double lessSpaceBefore(double spaceBefore);
double moreSpaceBefore(double spaceBefore);

}  // namespace drop
