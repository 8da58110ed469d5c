#include "platform/forms/text_box.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QValidator>
#include <algorithm>
#include <limits>

#include "platform/forms/control_error.h"
#include "platform/forms/text_box_keys.h"
#include "platform/forms/twips.h"

namespace forms {

using namespace Qt::StringLiterals;

// The thin line around a flat box: the system's window frame colour.
constexpr ColorRef kSysWindowFrame = 0x80000006;

// MaxLength, kept by validating every edit: an edit that makes the text longer than the limit
// (and longer than it was, since code may have set a longer text) keeps only as much of what it
// inserted as fits, or is refused when nothing fits. Qt's own maximum length cannot serve: it
// also cuts text set by code.
class TextLengthLimit : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& input, int& pos) const override {
    if (bypass || limit <= 0 || input.size() <= limit || input.size() < last.size()) {
      return Acceptable;
    }
    qsizetype prefix = 0;
    while (prefix < last.size() && prefix < input.size() && last[prefix] == input[prefix]) {
      ++prefix;
    }
    qsizetype suffix = 0;
    while (suffix < last.size() - prefix && suffix < input.size() - prefix &&
           last[last.size() - 1 - suffix] == input[input.size() - 1 - suffix]) {
      ++suffix;
    }
    const qsizetype inserted = input.size() - prefix - suffix;
    qsizetype room = limit - (input.size() - inserted);
    if (room > 0 && input[prefix + room - 1].isHighSurrogate()) --room;
    if (room <= 0) return Invalid;
    input = input.left(prefix + room) + input.right(suffix);
    pos = int(prefix + room);
    return Acceptable;
  }

  int limit = 0;
  // The text as of its last change.
  QString last;
  // Set while code sets the text, which the limit does not bind.
  bool bypass = false;
};

TextBox::TextBox(QWidget* parent) : Control<QLineEdit>(parent), limit_(new TextLengthLimit(this)) {
  QLineEdit::setMaxLength(std::numeric_limits<int>::max());
  setValidator(limit_);
  setMouseTracking(true);
  connect(this, &QLineEdit::textChanged, this, &TextBox::textChangedByAnyone);
}

void TextBox::setText(const QString& text) {
  const bool differs = text != this->text();
  settingText_ = true;
  limit_->bypass = true;
  QLineEdit::setText(text);
  limit_->bypass = false;
  setCursorPosition(0);
  settingText_ = false;
  if (differs) raiseChange();
}

int TextBox::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

void TextBox::setSelStart(int start) {
  if (start < 0) throw ControlError(380);
  setCursorPosition(std::min(start, int(text().size())));
}

void TextBox::setSelLength(int length) {
  if (length < 0) throw ControlError(380);
  const int start = SelStart();
  setSelection(start, std::min(length, int(text().size()) - start));
}

void TextBox::setSelText(const QString& text) { insert(text); }

int TextBox::MaxLength() const { return limit_->limit; }

void TextBox::setMaxLength(int length) {
  if (length < 0) throw ControlError(380);
  limit_->limit = length;
}

int TextBox::Alignment() const {
  const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
  if (horizontal & Qt::AlignRight) return 1;
  if (horizontal & Qt::AlignHCenter) return 2;
  return 0;
}

void TextBox::setAlignment(int alignment) {
  static constexpr Qt::Alignment kAlignments[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
  if (alignment < 0 || alignment > 2) throw ControlError(380);
  QLineEdit::setAlignment(kAlignments[alignment] | Qt::AlignVCenter);
}

void TextBox::setAppearance(int appearance) {
  if (appearance != 0 && appearance != 1) throw ControlError(380);
  appearance_ = appearance;
  applyBorder();
}

void TextBox::setBorderStyle(int style) {
  if (style != 0 && style != 1) throw ControlError(380);
  borderStyle_ = style;
  applyBorder();
}

void TextBox::applyBorder() {
  // The flat look is Qt's frameless box with a thin line drawn around it (paintEvent).
  const bool flatLine = borderStyle_ == 1 && appearance_ == 0;
  setFrame(borderStyle_ == 1 && appearance_ == 1);
  setTextMargins(flatLine ? QMargins(2, 1, 2, 1) : QMargins());
  update();
}

void TextBox::SetFocus() {
  if (!isVisible() || !isEnabled()) throw ControlError(5);
  window()->activateWindow();
  setFocus(Qt::OtherFocusReason);
}

void TextBox::textChangedByAnyone() {
  limit_->last = text();
  if (!settingText_) raiseChange();
}

void TextBox::raiseChange() {
  if (inChange_) return;
  QPointer<TextBox> alive(this);
  inChange_ = true;
  Q_EMIT Change();
  if (alive) inChange_ = false;
}

void TextBox::typeCharacters(const QStringList& characters) {
  if (isReadOnly()) return;
  for (const QString& character : characters) {
    if (character == u"\b"_s) {
      backspace();
    } else if (!character.isEmpty() && character != u"\r"_s) {  // one line takes no break
      insert(character);
    }
  }
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  const KeyPressRoute route = routeKeyPress(
      *this, *event, [this](int& code, int shift) { Q_EMIT KeyDown(code, shift); },
      [this](int& code) { Q_EMIT KeyPress(code); });
  switch (route.next) {
    case KeyPressRoute::Next::Gone:
      return;
    case KeyPressRoute::Next::Default:
      // Alt with a key types nothing, whatever text the event carries.
      if (route.typed.isEmpty() && (event->modifiers() & Qt::AltModifier) &&
          !event->text().isEmpty()) {
        event->accept();
        return;
      }
      // The box acts on the key itself: it types the characters (within MaxLength), or runs the
      // control code (Backspace, Ctrl+V) or the key (caret moves, Delete).
      QLineEdit::keyPressEvent(event);
      return;
    case KeyPressRoute::Next::Type:
      event->accept();
      typeCharacters(route.typed);
      return;
    case KeyPressRoute::Next::Nothing:
      event->accept();
      return;
  }
}

void TextBox::keyReleaseEvent(QKeyEvent* event) {
  if (routeKeyRelease(*this, *event, [this](int& code, int shift) { Q_EMIT KeyUp(code, shift); })) {
    QLineEdit::keyReleaseEvent(event);
  }
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
  if (event->commitString().isEmpty()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  passComposition(*event, [this](QInputMethodEvent* rest) { QLineEdit::inputMethodEvent(rest); });
  event->accept();
  routeCommit(
      *this, event->commitString(), [this](int& code) { Q_EMIT KeyPress(code); },
      [this](const QString& typed) { typeCharacters({typed}); });
}

void TextBox::focusInEvent(QFocusEvent* event) {
  // Coming in by Tab or a shortcut selects nothing, as in the stock box.
  const bool selectingReason = event->reason() == Qt::TabFocusReason ||
                               event->reason() == Qt::BacktabFocusReason ||
                               event->reason() == Qt::ShortcutFocusReason;
  QFocusEvent plain(event->type(), selectingReason ? Qt::OtherFocusReason : event->reason());
  QLineEdit::focusInEvent(&plain);
  if (movesFocus(*event)) Q_EMIT GotFocus();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
  // Qt drops the selection when the focus leaves; the stock box keeps it.
  const int start = selectionStart();
  const int length = selectionLength();
  const bool backwards = cursorPosition() == start;
  QLineEdit::focusOutEvent(event);
  if (length > 0 && !hasSelectedText()) {
    if (backwards) {
      setSelection(start + length, -length);
    } else {
      setSelection(start, length);
    }
  }
  if (movesFocus(*event)) Q_EMIT LostFocus();
}

void TextBox::mousePressEvent(QMouseEvent* event) {
  QLineEdit::mousePressEvent(event);
  const MouseArgs a = mouseArgsOf(*event);
  Q_EMIT MouseDown(a.button, a.shift, a.x, a.y);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  const MouseArgs a = mouseArgsOf(*event);
  Q_EMIT MouseUp(a.button, a.shift, a.x, a.y);
}

void TextBox::mouseMoveEvent(QMouseEvent* event) {
  QLineEdit::mouseMoveEvent(event);
  const MouseArgs a = mouseArgsOf(*event);
  Q_EMIT MouseMove(a.button, a.shift, a.x, a.y);
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QLineEdit::mouseDoubleClickEvent(event);
  Q_EMIT DblClick();
}

bool TextBox::focusNextPrevChild(bool next) {
  const QList<QWidget*> controls = window()->findChildren<QWidget*>();
  const bool anotherTabStop = std::any_of(controls.begin(), controls.end(), [this](QWidget* w) {
    return w != this && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
  });
  return anotherTabStop && QLineEdit::focusNextPrevChild(next);
}

void TextBox::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (borderStyle_ == 1 && appearance_ == 0) {
    QPainter painter(this);
    painter.setPen(desktop::toQColor(kSysWindowFrame));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

}  // namespace forms
