#pragma once

#include <QPlainTextEdit>

#include "platform/forms/control.h"

namespace forms {

// The stock multi-line text box.
//
// Its text breaks lines with CR LF, in Text and SelText as the box gives them and as it takes
// them; a lone CR or LF set by code breaks the line too and reads back as CR LF. Positions and
// lengths (SelStart, SelLength, MaxLength) count in UTF-16 units from 0 with each line break as
// the two characters it is in Text.
//
// Change fires once for every change of the text: typing, pasting, and Text or SelText set by
// code when the text differs. A handler that changes the text while its own Change runs changes
// it without a nested Change.
//
// Keys reach the handlers as KeyDown, KeyPress and KeyUp with Windows codes, passed by
// reference, before the box acts on them, as in the one-line box: a KeyDown set to 0 stops the
// key's own action, a KeyPress set to 0 types nothing, another code types that character. Enter
// (KeyPress 13) and Ctrl+Enter (10) type a line break.
class MultiLineTextBox : public Control<QPlainTextEdit> {
  Q_OBJECT

 public:
  explicit MultiLineTextBox(QWidget* parent = nullptr);

  QString Text() const;
  // Sets the whole text, MaxLength notwithstanding; the caret goes to the start.
  void setText(const QString& text);
  // The start of the selection, or the caret when nothing is selected.
  int SelStart() const;
  // Puts the caret there (at the end when past it, before a line break when inside one),
  // selecting nothing; negative: error 380.
  void setSelStart(int start);
  int SelLength() const;
  // Selects that many characters from SelStart (up to the end); negative: error 380.
  void setSelLength(int length);
  QString SelText() const;
  // Replaces the selection, or inserts at the caret, leaving the caret after the new text. As
  // typing does, it keeps within MaxLength: what does not fit is dropped.
  void setSelText(const QString& text);
  // A locked box takes no typing or pasting, but its text can still be selected and copied, and
  // code still sets it. Key events still fire.
  bool Locked() const { return isReadOnly(); }
  void setLocked(bool locked);
  // The most characters typing and pasting may bring the text to; 0 for no limit. Text set by
  // code may be longer, and the user may then shorten it. Negative: error 380.
  int MaxLength() const { return maxLength_; }
  void setMaxLength(int length);
  // 0 none, 1 horizontal, 2 vertical, 3 both; the bars are always shown. Without a horizontal
  // bar long lines wrap at the box's width. Any other value raises error 380.
  int ScrollBars() const { return scrollBars_; }
  void setScrollBars(int scrollBars);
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
  void insertFromMimeData(const QMimeData* source) override;

 private:
  // The text as the document holds it: one "\n" for each line break.
  QString documentText() const;
  // A document position as the box counts it (line breaks two characters), and back.
  int toBoxPosition(int documentPosition) const;
  int toDocumentPosition(int boxPosition) const;
  int boxLength() const;
  // Inserts text (line breaks as "\n") in place of the selection, keeping within MaxLength.
  void insertWithinLimit(QString text);
  // Types what the KeyPress handlers left of a key's characters.
  void typeCharacters(const QStringList& characters);
  void textChangedByAnyone();
  void raiseChange();
  MouseArgs mouseArgsInBox(const QMouseEvent& event) const;

  // The text as of its last change.
  QString last_;
  int maxLength_ = 0;
  int scrollBars_ = 0;
  bool settingText_ = false;
  bool inChange_ = false;
};

}  // namespace forms
