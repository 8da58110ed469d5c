/*
 * Wraps Qt's combo box so that the chosen item, listIndex_, is kept apart from the widget's
 * current index, and Change and Click are raised by this code. Members called by code alter the
 * widget while quiet_ is raised, bring it back in line with restore() and then report. Keys, wheel
 * and focus loss go through handleUserInput(), which raises busy_ and compares the widget before
 * and after. The slots deal with what happens outside both, such as a pick from the open list.
 * Where both events are due, Change comes before Click.
 */
#include "platform/forms/combo_box.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

#include "platform/desktop/cp936.h"
#include "platform/desktop/key_translation.h"
#include "platform/forms/control_error.h"
#include "platform/forms/list_sort_order.h"

namespace forms {

using namespace Qt::StringLiterals;
using desktop::KeyStroke;

// Named apart, since the sources of a target may be compiled as one.
namespace {
namespace combo_keys {

bool isEnterKey(const QKeyEvent& event) {
  return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// Control codes (Backspace, Tab, Enter, Esc, Ctrl+letter) act as keys, not as characters.
bool isControlCode(int keyAscii) { return keyAscii < 32 || keyAscii == 127; }

}  // namespace combo_keys
}  // namespace

ComboBox::ComboBox(QWidget* parent) : Control(parent) {
  setEditable(true);
  configureEditField();
  connect(this, &QComboBox::currentIndexChanged, this, &ComboBox::indexChangedByWidget);
  connect(this, &QComboBox::activated, this, &ComboBox::activatedByUser);
  connect(this, &QComboBox::editTextChanged, this, &ComboBox::editTextChangedByWidget);
}

// Needed again after a change of style, because making the box editable gives it a new line edit
// with a completer of its own.
void ComboBox::configureEditField() {
  if (!isEditable()) return;
  // The stock box neither completes typed text nor keeps what Enter confirms.
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
}

void ComboBox::setStyle(int style) {
  if (style != kDropDownCombo && style != kDropDownList) {
    throw ControlError(380);
  }
  if (style == Style()) return;
  {
    // The slots ignore the widget's signals while this is raised. The scope closes before
    // noteText(), so a Change handler runs with the slots active again.
    QScopedValueRollback quiet(quiet_, quiet_ + 1);
    const QString text = currentText();
    setEditable(style == kDropDownCombo);
    configureEditField();
    restore(text);
  }
  noteText();
}

// The comparison is exact, case included, and the first of several equal items wins.
int ComboBox::findItem(const QString& text) const {
  for (int i = 0; i < count(); ++i) {
    if (itemText(i) == text) return i;
  }
  return -1;
}

void ComboBox::setText(const QString& text) {
  const int match = findItem(text);
  if (!isEditable()) {
    if (match < 0) throw ControlError(383);
    setListIndex(match);
    return;
  }
  {
    QScopedValueRollback quiet(quiet_, quiet_ + 1);
    listIndex_ = match;
    restore(text);
  }
  noteText();
}

void ComboBox::setListIndex(int index) {
  if (index < -1 || index >= count()) throw ControlError(380);
  {
    QScopedValueRollback quiet(quiet_, quiet_ + 1);
    listIndex_ = index;
    restore(index >= 0 ? itemText(index) : QString());
  }
  noteText();
  // Index -1 raises no Click, though emptying the text may already have raised Change.
  if (index >= 0) raiseClick();
}

QString ComboBox::List(int index) const {
  return index >= 0 && index < count() ? itemText(index) : QString();
}

void ComboBox::setList(int index, const QString& text) {
  if (index < 0 || index >= count()) throw ControlError(381);
  {
    QScopedValueRollback quiet(quiet_, quiet_ + 1);
    const QString editText = currentText();
    setItemText(index, text);
    restore(editText);
  }
  noteText();
}

void ComboBox::AddItem(const QString& item, int index) {
  if (index != -1 && (index < 0 || index > count())) {
    throw ControlError(5);
  }
  int row = index;
  if (row < 0) {
    row = sorted_ ? sortedInsertPosition(
                        count(), [this](int i) { return itemText(i); }, item)
                  : count();
  }
  QScopedValueRollback quiet(quiet_, quiet_ + 1);
  const QString editText = currentText();
  insertItem(row, item);
  // The chosen item moves down when the new one lands at or above it: with item 2 chosen,
  // inserting at 2 makes it 3, inserting at 3 leaves it.
  if (listIndex_ >= row) ++listIndex_;
  restore(editText);
}

void ComboBox::RemoveItem(int index) {
  if (index < 0 || index >= count()) {
    throw ControlError(5);
  }
  {
    QScopedValueRollback quiet(quiet_, quiet_ + 1);
    const QString editText = currentText();
    removeItem(index);
    if (listIndex_ == index) {
      listIndex_ = -1;
    } else if (listIndex_ > index) {
      // With item 3 chosen, removing item 1 makes the same item number 2.
      --listIndex_;
    }
    restore(editText);
  }
  noteText();
}

void ComboBox::Clear() {
  {
    QScopedValueRollback quiet(quiet_, quiet_ + 1);
    clear();
    listIndex_ = -1;
    restore(QString());
  }
  noteText();
}

void ComboBox::setSorted(bool sorted) {
  sorted_ = sorted;
  if (!sorted || count() < 2) return;
  QScopedValueRollback quiet(quiet_, quiet_ + 1);
  const QString editText = currentText();
  QStringList texts;
  for (int i = 0; i < count(); ++i) texts << itemText(i);
  const std::vector<int> order = sortedOrder(texts);
  const int chosen = listIndex_;
  clear();
  for (std::size_t i = 0; i < order.size(); ++i) {
    addItem(texts[order[i]]);
    // order holds old rows: if it is {1, 0, 2} and row 0 was chosen, the match comes at i = 1, the
    // item's new row. Only the texts are carried over to the rebuilt list.
    if (order[i] == chosen) listIndex_ = int(i);
  }
  restore(editText);
}

void ComboBox::setMatchEntry(int match) {
  if (match != kMatchFirstLetter && match != kMatchNone) {
    throw ControlError(380);
  }
  matchEntry_ = match;
}

void ComboBox::restore(const QString& editText) {
  // The widget chooses an item of its own accord (the first one added to an empty box, a
  // neighbour of a removed one); the stock box does not.
  if (currentIndex() != listIndex_) setCurrentIndex(listIndex_);
  // The index must be set first, since changing it puts the item's text into the edit field; a
  // text typed by the user is then put back here.
  if (isEditable() && lineEdit()->text() != editText) setEditText(editText);
}

// Raises Click even when the item was chosen already; Change follows only from a different text.
void ComboBox::choose(int index) {
  {
    QScopedValueRollback quiet(quiet_, quiet_ + 1);
    listIndex_ = index;
    restore(itemText(index));
    if (isEditable()) lineEdit()->selectAll();
  }
  noteText();
  raiseClick();
}

bool ComboBox::matchesFirstLetter() const {
  return !isEditable() || matchEntry_ == kMatchFirstLetter;
}

bool ComboBox::chooseByFirstLetter(const QString& character) {
  const int n = count();
  for (int step = 1; step <= n; ++step) {
    // With 4 items and item 2 chosen the order is 3, 0, 1, 2; with none chosen (-1) it is 0, 1, 2,
    // 3. The chosen item comes last, so a sole match is chosen again. An empty list never reaches
    // the modulo.
    const int i = (listIndex_ + step) % n;
    if (itemText(i).startsWith(character, Qt::CaseInsensitive)) {
      choose(i);
      return true;
    }
  }
  return false;
}

QString ComboBox::chooseByFirstLetters(const QString& characters) {
  if (!matchesFirstLetter()) return characters;
  QString left;
  // Going by code points keeps a surrogate pair together. Characters are matched one at a time, so
  // "ab" looks for an item beginning with a, then from there for one beginning with b, not for the
  // prefix "ab".
  for (const uint ch : characters.toUcs4()) {
    const char32_t c = ch;
    const QString character = QString::fromUcs4(&c, 1);
    if (!chooseByFirstLetter(character)) left += character;
  }
  return left;
}

// The enter argument tells whether the widget may look up the text by itself, as on Enter or focus
// loss; an index reached that way must not count as a choice and raises no Click.
template <class Handle>
void ComboBox::handleUserInput(Handle handle, bool enter) {
  const int indexBefore = currentIndex();
  const QString textBefore = currentText();
  {
    QScopedValueRollback busy(busy_, busy_ + 1);
    handle();
  }
  const int indexAfter = currentIndex();
  if (indexAfter != indexBefore && indexAfter >= 0) {
    // Enter and leaving the box make the widget look up the text among the items; that finds
    // the item equal to the text without choosing it.
    if (!enter) {
      choose(indexAfter);
      return;
    }
    if (itemText(indexAfter) == currentText()) listIndex_ = indexAfter;
  } else if (isEditable() && currentText() != textBefore) {
    // Editing "abc" into "abcx" ends the choice, even if the widget still reports the old index.
    listIndex_ = -1;
  }
  noteText();
}

// Raises KeyDown and KeyPress for the translated strokes before the widget sees the key. The key
// then goes to the widget whole, is used up by a first-letter choice, or is typed from the
// characters the handlers left.
void ComboBox::keyPressEvent(QKeyEvent* event) {
  const std::vector<KeyStroke> strokes = desktop::translateKeyPress(*event);
  QString characters;
  bool pressed = false;
  bool changed = false;
  for (const KeyStroke& stroke : strokes) {
    int code = stroke.code;
    if (stroke.kind == KeyStroke::Kind::KeyDown) {
      Q_EMIT KeyDown(code, stroke.shift);
      if (code == 0) {
        event->accept();
        return;
      }
      continue;
    }
    pressed = true;
    Q_EMIT KeyPress(code);
    if (code == 0) {
      // The character is dropped, and the flag keeps the original event, which still contains it,
      // from being passed on.
      changed = true;
    } else if (code != stroke.code) {
      changed = true;
      if (!combo_keys::isControlCode(code)) characters += desktop::fromCp936Code(code);
    } else if (!combo_keys::isControlCode(code)) {
      characters += stroke.text;
    } else {
      // A key such as Enter or Backspace: the widget handles the key itself.
      handleUserInput([&] { QComboBox::keyPressEvent(event); }, combo_keys::isEnterKey(*event));
      return;
    }
  }
  // Keys without a KeyPress, such as the arrows, are left to the widget; an item they reach is
  // then chosen.
  if (!pressed) {
    handleUserInput([&] { QComboBox::keyPressEvent(event); }, combo_keys::isEnterKey(*event));
    return;
  }
  event->accept();
  const QString typed = chooseByFirstLetters(characters);
  // A drop-down list stops here even without a match, so the widget's own keyboard search does not
  // see the character.
  if (typed.isEmpty() || !isEditable()) return;
  if (!changed && typed == event->text()) {
    handleUserInput([&] { QComboBox::keyPressEvent(event); }, false);
    return;
  }
  // If a handler turned a into b, the original event would still type a. Key 0 without modifiers
  // leaves only the text for the edit field to insert.
  QKeyEvent replaced(QEvent::KeyPress, 0, Qt::NoModifier, typed);
  handleUserInput([&] { QComboBox::keyPressEvent(&replaced); }, false);
}

void ComboBox::keyReleaseEvent(QKeyEvent* event) {
  if (const std::optional<KeyStroke> stroke = desktop::translateKeyRelease(*event)) {
    int code = stroke->code;
    Q_EMIT KeyUp(code, stroke->shift);
    if (code == 0) {
      event->accept();
      return;
    }
  }
  QComboBox::keyReleaseEvent(event);
}

void ComboBox::inputMethodEvent(QInputMethodEvent* event) {
  // Nothing is committed while the input method is still composing, so no KeyPress is due yet.
  if (event->commitString().isEmpty()) {
    QComboBox::inputMethodEvent(event);
    return;
  }
  QString characters;
  for (const KeyStroke& stroke : desktop::translateCommit(event->commitString())) {
    int code = stroke.code;
    Q_EMIT KeyPress(code);
    if (code == 0) continue;
    characters += code == stroke.code ? stroke.text : desktop::fromCp936Code(code);
  }
  const QString typed = chooseByFirstLetters(characters);
  event->accept();
  if (!isEditable()) return;
  // Sent even when no characters are left, so that the edit field still receives the new preedit
  // state and replacement range.
  QInputMethodEvent committed(event->preeditString(), event->attributes());
  committed.setCommitString(typed, event->replacementStart(), event->replacementLength());
  handleUserInput([&] { QComboBox::inputMethodEvent(&committed); }, false);
}

void ComboBox::focusOutEvent(QFocusEvent* event) {
  handleUserInput([&] { QComboBox::focusOutEvent(event); }, true);
}

void ComboBox::wheelEvent(QWheelEvent* event) {
  handleUserInput([&] { QComboBox::wheelEvent(event); }, false);
}

void ComboBox::indexChangedByWidget(int index) {
  if (quiet_ != 0 || busy_ != 0) return;
  // An item picked from the open list: its Change comes before its Click (activatedByUser).
  listIndex_ = index;
  noteText();
}

void ComboBox::activatedByUser(int index) {
  if (quiet_ != 0 || busy_ != 0 || index < 0) return;
  // Picking the item already chosen changes no index, yet Qt still emits activated, so Click is
  // raised.
  choose(index);
}

void ComboBox::editTextChangedByWidget() {
  if (quiet_ != 0 || busy_ != 0) return;
  // The widget sets the text of a picked item before it reports the item (left to
  // indexChangedByWidget); only an edit of the user's own leaves no item chosen.
  if (!lineEdit()->isModified()) return;
  listIndex_ = -1;
  noteText();
}

void ComboBox::noteText() {
  const QString text = currentText();
  if (text == lastText_) return;
  // Recorded before the nesting check: if a handler for "b" sets "c", "c" counts as reported and
  // no later call raises Change for it.
  lastText_ = text;
  // A handler that changes the text again gets no nested Change.
  if (inChange_) return;
  QScopedValueRollback guard(inChange_, true);
  Q_EMIT Change();
}

void ComboBox::raiseClick() {
  // Separate from the Change guard: a Click handler that sets ListIndex gets no nested Click, but
  // a new text still raises Change.
  if (inClick_) return;
  QScopedValueRollback guard(inClick_, true);
  Q_EMIT Click();
}

}  // namespace forms
