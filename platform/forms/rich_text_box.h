#pragma once

#include <QTextEdit>
#include <optional>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/rich_text_rtf.h"

namespace forms {

// A box of formatted text: fonts, sizes, weight and raised or lowered characters, run by run.
//
// Text reads with CR LF between paragraphs, and positions (SelStart, SelLength) count the CR
// LF as two characters; a CR LF, a lone CR or a lone LF given in text starts a paragraph. Text,
// TextRTF and SelText set by code raise Change, as typing does; a change made by a Change
// handler raises none. Setting Text or TextRTF puts the caret at the start.
//
// The Sel* formats are those of the selection or, without one, of the text typed next at the
// caret; that format stays until the caret moves. Reading gives nullopt when the selection
// mixes values. Errors: 380 "Invalid property value" for a negative position or length and
// for a size that is not positive.
class RichTextBox : public Control<QTextEdit> {
  Q_OBJECT

 public:
  explicit RichTextBox(QWidget* parent = nullptr);
  // The base's forwarding constructor would otherwise pass for a move constructor.

  QString Text() const;
  // The text in the box's own font, without other formats.
  void setText(const QString& text);
  QString TextRTF() const;
  // Formatted text as RTF; a text that is not RTF is taken as plain text.
  void setTextRTF(const QString& rtf);

  int SelStart() const;
  // Places the caret, without a selection; past the end means at the end.
  void setSelStart(int start);
  int SelLength() const;
  // Selects from SelStart on.
  void setSelLength(int length);
  QString SelText() const;
  // Replaces the selection; the text takes the format at the caret, or of the selection's
  // first character, and the caret follows it.
  void setSelText(const QString& text);

  std::optional<QString> SelFontName() const;
  void setSelFontName(const QString& name);
  std::optional<double> SelFontSize() const;
  void setSelFontSize(double points);
  std::optional<bool> SelBold() const;
  void setSelBold(bool bold);
  // Twips above the base line, below it when negative.
  std::optional<int> SelCharOffset() const;
  void setSelCharOffset(int twips);

  // Locked text is not changed by the user, who can still select and copy it; code can.
  bool Locked() const { return isReadOnly(); }
  void setLocked(bool locked);

 Q_SIGNALS:
  void Change();
  // Before the box acts on the key; a code set to 0 keeps the key from the box.
  void KeyDown(int& keyCode, int shift);
  // For each character typed (Backspace 8, Tab 9 and Enter 13 included) and each character an
  // input method commits; 0 types nothing, another code types that character instead.
  void KeyPress(int& keyAscii);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  // Positions of Text (CR LF as two) and of the document (a paragraph break as one).
  int textPosition(int documentPosition) const;
  int documentPosition(int textPosition) const;

  void replaceContent(const std::vector<RichParagraph>& paragraphs);
  std::vector<RichParagraph> paragraphs() const;
  QTextCharFormat formatAt(int documentPosition) const;
  RichFormat richFormat(const QTextCharFormat& format) const;
  QTextCharFormat withBaseline(QTextCharFormat format) const;
  void applyFormat(const QTextCharFormat& change);
  template <class T, class Get>
  std::optional<T> selectionValue(Get get) const;

  template <class Edit>
  void changeByCode(Edit edit);
  void noticeEdit();
  void raiseChange();
  void typeCode(int code, const QString& text);

  QString lastText_;  // the document's text when Change last had its say
  bool codeChanging_ = false;
  bool inChange_ = false;
};

}  // namespace forms
