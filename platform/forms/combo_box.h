#pragma once

#include <QComboBox>

#include "platform/forms/control.h"

class QKeyEvent;

namespace forms {

// The stock combo box in its two styles: the drop-down combo (Style 0), an edit field with a
// list, and the drop-down list (Style 2), whose text is always one of its items or empty.
// Items are numbered from 0; ListIndex is the chosen item, -1 for none (and, in the drop-down
// combo, after the user has typed).
//
// Events, raised before the member or the user action that causes them returns:
// - Click when an item is chosen: from the list with the mouse, with the arrow keys or the
//   wheel, by a typed first letter, by code setting ListIndex (also to the item already
//   chosen), and in the drop-down list by code setting Text. Setting Text of a drop-down combo
//   raises no Click, nor does Enter in its edit field.
// - Change whenever the text shown changes, whatever changed it: typing, code setting Text, or
//   a chosen item.
// - KeyDown, KeyPress, KeyUp with Windows codes (platform/desktop/key_translation.h), for keys
//   typed while the box has the focus. A handler may change the code; a KeyDown or KeyPress
//   code set to 0 swallows the key, and a KeyPress code set to another character types that
//   character instead.
// Enter never adds the text to the list.
class ComboBox : public Control<QComboBox> {
  Q_OBJECT
  // The base's forwarding constructor would otherwise pass for a copy and a move.

 public:
  enum Styles { kDropDownCombo = 0, kDropDownList = 2 };
  enum MatchEntries { kMatchFirstLetter = 0, kMatchNone = 2 };

  explicit ComboBox(QWidget* parent = nullptr);

  int Style() const { return isEditable() ? kDropDownCombo : kDropDownList; }
  // 0 or 2; any other value raises 380. The drop-down list keeps the text only when it is the
  // chosen item's.
  void setStyle(int style);

  QString Text() const { return currentText(); }
  // A drop-down combo shows the text and chooses the first item equal to it, if any (ListIndex
  // -1 otherwise). A drop-down list chooses the first item equal to the text, raising Click;
  // a text that is no item raises 383.
  void setText(const QString& text);

  int ListIndex() const { return listIndex_; }
  // Chooses an item and shows its text (-1: none, and an empty text); anything outside
  // -1..ListCount()-1 raises 380.
  void setListIndex(int index);
  int ListCount() const { return count(); }
  // The text of item `index`; empty for an index past either end, as the stock box answers.
  QString List(int index) const;
  // Replaces the text of an item where it stands; 381 for an index outside the list. The edit
  // field of a drop-down combo keeps its text.
  void setList(int index, const QString& text);

  // Adds an item at `index` (0..ListCount()), or, with the index left out (-1), at its place in
  // a sorted box and at the end of an unsorted one. Any other index raises 5. Neither the
  // chosen item nor the text changes.
  void AddItem(const QString& item, int index = -1);
  // Removes item `index`; 5 for an index outside the list. Removing the chosen item leaves
  // none chosen; the edit field of a drop-down combo keeps its text.
  void RemoveItem(int index);
  // Removes every item and empties the text.
  void Clear();

  bool Sorted() const { return sorted_; }
  // Turning sorting on sorts the items already there; the chosen item stays chosen.
  void setSorted(bool sorted);

  // Typing a letter in the drop-down list always chooses the next item that begins with it
  // (case ignored, from the chosen item on, round to the top). A drop-down combo does the same
  // when MatchEntry is kMatchFirstLetter, typing the character as usual when no item begins with
  // it; with kMatchNone (the default) it only types. Other values raise 380.
  int MatchEntry() const { return matchEntry_; }
  void setMatchEntry(int match);

 Q_SIGNALS:
  void Change();
  void Click();
  void KeyDown(int& keyCode, int shift);
  void KeyPress(int& keyAscii);
  void KeyUp(int& keyCode, int shift);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void configureEditField();
  int findItem(const QString& text) const;
  // Puts the widget back in line with the chosen item and, in a drop-down combo, the text.
  void restore(const QString& editText);
  void choose(int index);
  bool matchesFirstLetter() const;
  bool chooseByFirstLetter(const QString& character);
  // Chooses an item for each typed character where first letters match; returns the
  // characters left to type into the edit field.
  QString chooseByFirstLetters(const QString& characters);
  // Lets the widget handle a user's key or wheel, then settles what it did: an item reached by
  // navigation is chosen (Click), an edited text leaves no item chosen.
  template <class Handle>
  void handleUserInput(Handle handle, bool enter);
  void noteText();
  void raiseClick();

  void indexChangedByWidget(int index);
  void activatedByUser(int index);
  void editTextChangedByWidget();

  int listIndex_ = -1;
  QString lastText_;
  bool sorted_ = false;
  int matchEntry_ = kMatchNone;
  int quiet_ = 0;  // code is changing the widget; it raises its own events afterwards
  int busy_ = 0;   // a user's input is being handled; it settles afterwards
  bool inChange_ = false;
  bool inClick_ = false;
};

}  // namespace forms
