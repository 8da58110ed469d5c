#pragma once

#include <QLineEdit>

#include "platform/forms/control.h"

namespace forms {

class TextLengthLimit;

// The stock one-line text box.
//
// Change fires once for every change of the text: typing, pasting, and Text or SelText set by
// code when the text differs. A handler that changes the text while its own Change runs
// changes it without a nested Change.
//
// Keys reach the handlers as KeyDown, KeyPress and KeyUp with Windows codes, passed by
// reference, before the box acts on them. A KeyDown set to 0 stops the key's own action (a
// caret move, Delete); the characters the key types still come as KeyPress. A KeyPress set to 0
// types nothing; set to another code, the box takes that character instead (Backspace for 8).
// Characters committed by an input method come as one KeyPress each and are handled alike, each
// typed before the next one's KeyPress. Alt with a key types nothing. Tab moves the focus on
// only when another shown control of the window takes the focus by Tab; otherwise it is a key
// like the others.
//
// Selections count in UTF-16 units from 0, like the text's own positions, and the box keeps its
// selection when it loses the focus, so code can still replace it.
class TextBox : public Control<QLineEdit> {
  Q_OBJECT
  // The base's forwarding constructor would otherwise pass for a copy or move constructor.

 public:
  explicit TextBox(QWidget* parent = nullptr);

  QString Text() const { return text(); }
  // Sets the whole text, MaxLength notwithstanding; the caret goes to the start.
  void setText(const QString& text);
  // The start of the selection, or the caret when nothing is selected.
  int SelStart() const;
  // Puts the caret there (at the end when past it), selecting nothing; negative: error 380.
  void setSelStart(int start);
  int SelLength() const { return int(selectedText().size()); }
  // Selects that many characters from SelStart (up to the end); negative: error 380.
  void setSelLength(int length);
  QString SelText() const { return selectedText(); }
  // Replaces the selection, or inserts at the caret, leaving the caret after the new text. As
  // typing does, it keeps within MaxLength: what does not fit is dropped.
  void setSelText(const QString& text);
  // A locked box takes no typing or pasting; code still sets its text. Key events still fire.
  bool Locked() const { return isReadOnly(); }
  void setLocked(bool locked) { setReadOnly(locked); }
  // The most characters typing and pasting may bring the text to; 0 for no limit. Text set by
  // code may be longer, and the user may then shorten it. Negative: error 380.
  int MaxLength() const;
  void setMaxLength(int length);
  // 0 left, 1 right, 2 centred; any other value raises error 380.
  int Alignment() const;
  void setAlignment(int alignment);
  // 0 flat (one thin line), 1 three-dimensional; any other value raises error 380.
  int Appearance() const { return appearance_; }
  void setAppearance(int appearance);
  // 0 none, 1 fixed single; any other value raises error 380.
  int BorderStyle() const { return borderStyle_; }
  void setBorderStyle(int style);
  // Gives the box the focus; error 5 when it cannot take it (hidden, disabled, or its window
  // not shown).
  void SetFocus();

 Q_SIGNALS:
  void Change();
  void KeyDown(int& keyCode, int shift);
  void KeyPress(int& keyAscii);
  void KeyUp(int& keyCode, int shift);
  void GotFocus();
  void LostFocus();
  void MouseDown(int button, int shift, float x, float y);
  void MouseUp(int button, int shift, float x, float y);
  void MouseMove(int button, int shift, float x, float y);
  void DblClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void textChangedByAnyone();
  void raiseChange();
  // Types what the KeyPress handlers left of a key's characters.
  void typeCharacters(const QStringList& characters);
  void applyBorder();

  TextLengthLimit* limit_;
  int appearance_ = 1;
  int borderStyle_ = 1;
  bool settingText_ = false;
  bool inChange_ = false;
};

}  // namespace forms
