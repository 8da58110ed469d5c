#include "platform/forms/multi_line_text_box.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>

#include "platform/forms/control_error.h"
#include "platform/forms/text_box_keys.h"
#include "platform/forms/twips.h"

namespace forms {

using namespace Qt::StringLiterals;

namespace {

// Text as the box's callers write it (CR LF, or a lone CR or LF) with each line break as the
// one "\n" the document takes.
QString withDocumentLineBreaks(QString text) {
  text.replace(u"\r\n"_s, u"\n"_s);
  text.replace(u'\r', u'\n');
  return text;
}

// Whether every KeyPress of a key types a character or a line break, which the box then types
// itself to keep within MaxLength; the other control codes (Backspace, Ctrl+V) are left to it.
bool typesOnlyTextOrLineBreaks(const QStringList& typed) {
  if (typed.isEmpty()) return false;
  for (const QString& character : typed) {
    if (character != u"\r"_s &&
        (character.isEmpty() || character[0] < u' ' || character[0] == QChar(0x7F))) {
      return false;
    }
  }
  return true;
}

}  // namespace

MultiLineTextBox::MultiLineTextBox(QWidget* parent) : Control<QPlainTextEdit>(parent) {
  setMouseTracking(true);
  viewport()->setMouseTracking(true);
  // Tab moves on to the next control, as from any stock text box.
  setTabChangesFocus(true);
  setScrollBars(0);
  connect(this, &QPlainTextEdit::textChanged, this, &MultiLineTextBox::textChangedByAnyone);
}

QString MultiLineTextBox::documentText() const {
  return document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

QString MultiLineTextBox::Text() const { return documentText().replace(u"\n"_s, u"\r\n"_s); }

void MultiLineTextBox::setText(const QString& text) {
  const QString lines = withDocumentLineBreaks(text);
  const bool differs = lines != documentText();
  settingText_ = true;
  setPlainText(lines);
  moveCursor(QTextCursor::Start);
  settingText_ = false;
  last_ = documentText();
  if (differs) raiseChange();
}

int MultiLineTextBox::toBoxPosition(int documentPosition) const {
  // Each line break before the position adds its second character.
  return documentPosition + document()->findBlock(documentPosition).blockNumber();
}

int MultiLineTextBox::toDocumentPosition(int boxPosition) const {
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    const int lineStart = block.position() + block.blockNumber();
    const int lineLength = block.length() - 1;
    // Between the CR and the LF of the line's break is before the break.
    if (boxPosition <= lineStart + lineLength + 1) {
      return block.position() + std::min(boxPosition - lineStart, lineLength);
    }
  }
  return document()->characterCount() - 1;
}

int MultiLineTextBox::boxLength() const {
  return document()->characterCount() - 1 + document()->blockCount() - 1;
}

int MultiLineTextBox::SelStart() const { return toBoxPosition(textCursor().selectionStart()); }

void MultiLineTextBox::setSelStart(int start) {
  if (start < 0) throw ControlError(380);
  QTextCursor cursor = textCursor();
  cursor.setPosition(toDocumentPosition(start));
  setTextCursor(cursor);
}

int MultiLineTextBox::SelLength() const {
  const QTextCursor cursor = textCursor();
  return toBoxPosition(cursor.selectionEnd()) - toBoxPosition(cursor.selectionStart());
}

void MultiLineTextBox::setSelLength(int length) {
  if (length < 0) throw ControlError(380);
  QTextCursor cursor = textCursor();
  const int start = cursor.selectionStart();
  const int end = std::min(toBoxPosition(start) + length, boxLength());
  cursor.setPosition(start);
  cursor.setPosition(toDocumentPosition(end), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

QString MultiLineTextBox::SelText() const {
  return textCursor().selectedText().replace(QChar::ParagraphSeparator, u"\r\n"_s);
}

void MultiLineTextBox::setSelText(const QString& text) {
  insertWithinLimit(withDocumentLineBreaks(text));
}

void MultiLineTextBox::insertWithinLimit(QString text) {
  QTextCursor cursor = textCursor();
  if (maxLength_ > 0) {
    // An edit may bring the text up to the limit, or keep it as long as it was when code had set
    // it longer; what does not fit is dropped, and when nothing fits the edit is refused.
    const int selected =
        toBoxPosition(cursor.selectionEnd()) - toBoxPosition(cursor.selectionStart());
    const int room = std::max(maxLength_ - (boxLength() - selected), selected);
    qsizetype kept = 0;
    int used = 0;
    while (kept < text.size()) {
      const qsizetype units = text[kept].isHighSurrogate() && kept + 1 < text.size() ? 2 : 1;
      const int cost = text[kept] == u'\n' ? 2 : int(units);
      if (used + cost > room) break;
      used += cost;
      kept += units;
    }
    if (kept == 0 && !text.isEmpty()) return;
    text.truncate(kept);
  }
  cursor.insertText(text);
  setTextCursor(cursor);
}

void MultiLineTextBox::setLocked(bool locked) {
  setReadOnly(locked);
  // Qt's read-only box takes no caret moves from the keyboard; the stock one does.
  if (locked) setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void MultiLineTextBox::setMaxLength(int length) {
  if (length < 0) throw ControlError(380);
  maxLength_ = length;
}

void MultiLineTextBox::setScrollBars(int scrollBars) {
  if (scrollBars < 0 || scrollBars > 3) throw ControlError(380);
  scrollBars_ = scrollBars;
  const bool horizontal = scrollBars & 1;
  const bool vertical = scrollBars & 2;
  setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void MultiLineTextBox::SetFocus() {
  if (!isVisible() || !isEnabled()) throw ControlError(5);
  window()->activateWindow();
  setFocus(Qt::OtherFocusReason);
}

void MultiLineTextBox::textChangedByAnyone() {
  // Qt also reports changes of the document's layout or formats; only a new text counts.
  QString now = documentText();
  if (now == last_) return;
  last_ = std::move(now);
  if (!settingText_) raiseChange();
}

void MultiLineTextBox::raiseChange() {
  if (inChange_) return;
  QPointer<MultiLineTextBox> alive(this);
  inChange_ = true;
  Q_EMIT Change();
  if (alive) inChange_ = false;
}

void MultiLineTextBox::typeCharacters(const QStringList& characters) {
  if (isReadOnly()) return;
  for (const QString& character : characters) {
    if (character == u"\b"_s) {
      QTextCursor cursor = textCursor();
      cursor.deletePreviousChar();
      setTextCursor(cursor);
    } else if (character == u"\r"_s) {
      insertWithinLimit(u"\n"_s);
    } else if (!character.isEmpty()) {
      insertWithinLimit(character);
    }
  }
  ensureCursorVisible();
}

void MultiLineTextBox::keyPressEvent(QKeyEvent* event) {
  const KeyPressRoute route = routeKeyPress(
      *this, *event, [this](int& code, int shift) { Q_EMIT KeyDown(code, shift); },
      [this](int& code) { Q_EMIT KeyPress(code); });
  switch (route.next) {
    case KeyPressRoute::Next::Gone:
      return;
    case KeyPressRoute::Next::Default:
      if (!typesOnlyTextOrLineBreaks(route.typed)) {
        // Control codes (Backspace, Ctrl+V) and keys (caret moves, Delete) are the box's own.
        QPlainTextEdit::keyPressEvent(event);
        return;
      }
      [[fallthrough]];
    case KeyPressRoute::Next::Type:
      event->accept();
      typeCharacters(route.typed);
      return;
    case KeyPressRoute::Next::Nothing:
      event->accept();
      return;
  }
}

void MultiLineTextBox::keyReleaseEvent(QKeyEvent* event) {
  if (routeKeyRelease(*this, *event, [this](int& code, int shift) { Q_EMIT KeyUp(code, shift); })) {
    QPlainTextEdit::keyReleaseEvent(event);
  }
}

void MultiLineTextBox::inputMethodEvent(QInputMethodEvent* event) {
  if (event->commitString().isEmpty()) {
    QPlainTextEdit::inputMethodEvent(event);
    return;
  }
  passComposition(*event,
                  [this](QInputMethodEvent* rest) { QPlainTextEdit::inputMethodEvent(rest); });
  event->accept();
  routeCommit(
      *this, event->commitString(), [this](int& code) { Q_EMIT KeyPress(code); },
      [this](const QString& typed) { typeCharacters({typed}); });
}

void MultiLineTextBox::insertFromMimeData(const QMimeData* source) {
  // Pasting and dropping keep within MaxLength as typing does.
  if (source->hasText()) {
    insertWithinLimit(withDocumentLineBreaks(source->text()));
    ensureCursorVisible();
  } else {
    QPlainTextEdit::insertFromMimeData(source);
  }
}

void MultiLineTextBox::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  if (movesFocus(*event)) Q_EMIT GotFocus();
}

void MultiLineTextBox::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  if (movesFocus(*event)) Q_EMIT LostFocus();
}

MouseArgs MultiLineTextBox::mouseArgsInBox(const QMouseEvent& event) const {
  // Qt gives the place in the text area, inside the border.
  const MouseArgs a = mouseArgsOf(event);
  return mouseArgsAt(event.position() + QPointF(viewport()->pos()), a.button, a.shift);
}

void MultiLineTextBox::mousePressEvent(QMouseEvent* event) {
  QPlainTextEdit::mousePressEvent(event);
  const MouseArgs a = mouseArgsInBox(*event);
  Q_EMIT MouseDown(a.button, a.shift, a.x, a.y);
}

void MultiLineTextBox::mouseReleaseEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseReleaseEvent(event);
  const MouseArgs a = mouseArgsInBox(*event);
  Q_EMIT MouseUp(a.button, a.shift, a.x, a.y);
}

void MultiLineTextBox::mouseMoveEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseMoveEvent(event);
  const MouseArgs a = mouseArgsInBox(*event);
  Q_EMIT MouseMove(a.button, a.shift, a.x, a.y);
}

void MultiLineTextBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseDoubleClickEvent(event);
  Q_EMIT DblClick();
}

}  // namespace forms
