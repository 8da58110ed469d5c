/*
 * Takes key presses and input method commits before the line edit sees them, and breaks each into
 * strokes. Every stroke that counts goes through the filter, and the result is inserted through
 * `LineEditBox`, which offers the edit's caret and selection as a start and a length. An event
 * without such a stroke goes on to the edit unchanged.
 */
#include "engine/chem_key_box.h"

#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/desktop/key_translation.h"

namespace engine {
namespace {

constexpr int kBackspace = 8;

// The characters the filter sees: every character typed, Backspace, Enter
// and Esc. Other control codes are the box's own shortcuts (copy, paste).
bool filtered(const desktop::KeyStroke& stroke) {
  if (stroke.kind != desktop::KeyStroke::Kind::KeyPress) return false;
  return stroke.code >= 32 || stroke.code == kBackspace || stroke.code == 13 || stroke.code == 27;
}

// The filter types into the combo box's own line edit; a list-only box has
// none until it is made editable.
QLineEdit& lineEditOf(QComboBox& combo) {
  // On a box that is already editable this changes nothing, so its present line edit is kept.
  combo.setEditable(true);
  return *combo.lineEdit();
}

}  // namespace

LineEditBox::LineEditBox(QComboBox& combo) : LineEditBox(lineEditOf(combo)) {}

QString LineEditBox::text() const { return edit_.text(); }

int LineEditBox::selStart() const {
  // Without a selection Qt reports -1 as its start, so the caret stands in for it.
  return edit_.hasSelectedText() ? edit_.selectionStart() : edit_.cursorPosition();
}

void LineEditBox::setSelStart(int start) {
  edit_.deselect();
  edit_.setCursorPosition(std::clamp(start, 0, int(edit_.text().size())));
}

void LineEditBox::setSelLength(int length) {
  const int start = selStart();
  // The length is cut to the text left: with 6 characters and a start of 4, a length of 10 selects
  // 2.
  edit_.setSelection(start, std::clamp(length, 0, int(edit_.text().size()) - start));
}

QString LineEditBox::selText() const { return edit_.selectedText(); }

// Replaces the selection if there is one, else inserts at the caret.
void LineEditBox::setSelText(const QString& text) { edit_.insert(text); }

// The edit becomes the parent and deletes this object with itself; for a combo box that is its
// inner line edit.
ChemKeyRouting::ChemKeyRouting(QLineEdit& edit) : QObject(&edit), box_(edit) {
  edit.installEventFilter(this);
}

ChemKeyRouting::ChemKeyRouting(QComboBox& combo) : ChemKeyRouting(lineEditOf(combo)) {}

bool ChemKeyRouting::eventFilter(QObject* watched, QEvent* event) {
  std::vector<desktop::KeyStroke> strokes;
  if (event->type() == QEvent::KeyPress) {
    strokes = desktop::translateKeyPress(static_cast<const QKeyEvent&>(*event));
  } else if (event->type() == QEvent::InputMethod) {
    const auto& input = static_cast<const QInputMethodEvent&>(*event);
    // An empty commit comes while text is still being composed, which the edit has to show itself.
    if (input.commitString().isEmpty()) return QObject::eventFilter(watched, event);
    strokes = desktop::translateCommit(input.commitString());
  } else {
    return QObject::eventFilter(watched, event);
  }
  if (std::none_of(strokes.begin(), strokes.end(), filtered)) {
    return QObject::eventFilter(watched, event);
  }
  for (const desktop::KeyStroke& stroke : strokes) {
    if (!filtered(stroke)) continue;
    InsertFilteredKey(box_, FilterChemKey(box_, stroke.code), stroke.code, stroke.text);
  }
  // Stops the event here; passed on, it would make the edit type the same characters a second
  // time.
  return true;
}

}  // namespace engine
