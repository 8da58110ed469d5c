/*
 * Turns Qt's mouse, key and focus events into the button's own state and signals. Mouse releases,
 * the space bar, access keys and focus changes all end in clickHandling, which acts only if
 * lastButton_ is 1, so callers without a mouse set it first. The highlight starts with a mouse
 * move and ends when a timer finds the cursor elsewhere. Option buttons of one container keep
 * their member list in properties of that container and clear each other through OptionToggle.
 */
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "controls/uc_butt_h.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/key_translation.h"
#include "platform/desktop/mouse_buttons.h"

namespace controls {

using namespace Qt::StringLiterals;

namespace {

// How often HoverTick checks whether the cursor has left.
constexpr int kHoverInterval = 50;

// Codes 37 to 40 are left, up, right and down; 39 and 40 move the focus forward, the other two
// back.
bool isArrow(int keyCode) { return keyCode >= 37 && keyCode <= 40; }

QString memberName(int n) { return u"kx_Obj"_s + QString::number(n); }

}  // namespace

void ucButtH::mousePressEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  pressButton(desktop::mouseButtonCode(event->button()), desktop::shiftMaskOf(event->modifiers()),
              float(p.x()), float(p.y()));
}

void ucButtH::pressButton(int button, int shift, float x, float y) {
  lastButton_ = button;
  if (button == 1) {
    stateFlags_ |= kLeftDown;
    pressedLook_ = true;
    // User input ends a drawing delay, so that the press is visible at once.
    drawingDelayed_ = false;
    RedrawButton();
  }
  Q_EMIT MouseDown(button, shift, x, y);
}

void ucButtH::mouseMoveEvent(QMouseEvent* event) {
  const int buttons = desktop::mouseButtonsMask(event->buttons());
  if (!hoverActive_) {
    startHover(buttons);
  }
  const QPointF p = event->position();
  Q_EMIT MouseMove(buttons, desktop::shiftMaskOf(event->modifiers()), float(p.x()), float(p.y()));
}

void ucButtH::startHover(int buttons) {
  desktop::CursorService& cursor = desktop::cursor();
  // While a mouse button is held, Qt keeps sending moves to the pressed widget even with the
  // cursor outside it, so the real position decides.
  if (cursor.widgetAt(cursor.pos()) != this) {
    return;
  }
  stateFlags_ |= kCursorOver;
  Q_EMIT MouseOnButton(true);
  if (!hoverTimer_) {
    hoverTimer_ = desktop::timers().createTimer([this] { HoverTick(); });
  }
  hoverTimer_->start(kHoverInterval);
  hoverActive_ = true;
  drawingDelayed_ = false;
  // Coming back with only the left button held brings back the pressed look that HoverTick
  // removed.
  if (buttons == 1) {
    pressedLook_ = true;
  }
  RedrawButton();
}

void ucButtH::HoverTick() {
  desktop::CursorService& cursor = desktop::cursor();
  // Still over the button: the timer runs on and nothing changes.
  if (cursor.widgetAt(cursor.pos()) == this) {
    return;
  }
  hoverTimer_->stop();
  // The hover state is cleared before the signal, so a handler that reads HoverActive() gets
  // false.
  stateFlags_ &= ~kCursorOver;
  hoverActive_ = false;
  drawingDelayed_ = false;
  Q_EMIT MouseOnButton(false);
  pressedLook_ = false;
  RedrawButton();
}

void ucButtH::mouseReleaseEvent(QMouseEvent* event) {
  const int button = desktop::mouseButtonCode(event->button());
  const QPointF p = event->position();
  pressedLook_ = false;
  if (button == 1) {
    stateFlags_ &= ~kLeftDown;
    drawingDelayed_ = false;
    // Check and option buttons wait: a click that changes their value redraws them through
    // setValue.
    if (mode_ == 0) {
      RedrawButton();
    }
  }
  Q_EMIT MouseUp(button, desktop::shiftMaskOf(event->modifiers()), float(p.x()), float(p.y()));
  lastButton_ = button;
  // A press and release on the control make a click, except the release that ends a
  // double-click.
  const QPoint at = p.toPoint();
  // An empty mask means that no window region is set and the whole rectangle counts. With a
  // region, a release in a cut-off corner makes no click.
  const bool onControl = rect().contains(at) && (mask().isEmpty() || mask().contains(at));
  if (doubleClickRelease_) {
    doubleClickRelease_ = false;
  } else if (onControl) {
    clickHandling();
  }
}

// Qt sends this event in place of the second press, so the press is made up here. The order is
// press, release with Click, double-click, release; the flag keeps the last release from raising a
// second Click.
void ucButtH::mouseDoubleClickEvent(QMouseEvent*) {
  const QPoint at = mapFromGlobal(desktop::cursor().pos());
  Q_EMIT DoubleClick(lastButton_);
  if (lastButton_ == 1) {
    pressButton(1, 0, float(at.x()), float(at.y()));
    lastButton_ = -1;
  } else {
    Q_EMIT MouseDown(1, 0, float(at.x()), float(at.y()));
  }
  doubleClickRelease_ = true;
}

void ucButtH::clickHandling() {
  if (lastButton_ != 1) {
    return;
  }
  if (mode_ == 1 || mode_ == 2) {
    // An option button that is already pressed stays so and raises no Click; only another member
    // can release it by a click.
    if (mode_ == 2 && value_) {
      return;
    }
    // The value changes before Click is raised, so handlers read the new one, and the rest of an
    // option group is already cleared.
    setValue(!value_);
  }
  Q_EMIT Click();
}

void ucButtH::keyPressEvent(QKeyEvent* event) {
  // A focused push button is the one that shows itself as the default: Enter activates it.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // The keypad's Enter carries the keypad modifier, which must not count as a held key.
  if (enter && mode_ == 0 && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    AccessKeyPress(13);
    return;
  }
  for (const desktop::KeyStroke& stroke : desktop::translateKeyPress(*event)) {
    if (stroke.kind == desktop::KeyStroke::Kind::KeyDown) {
      handleKeyDown(stroke.code, stroke.shift);
    } else {
      Q_EMIT KeyPress(stroke.code);
    }
  }
}

void ucButtH::handleKeyDown(int keyCode, int shift) {
  if (isArrow(keyCode)) {
    // The container moves the focus along its controls; the key's release then reaches the
    // control it arrived at.
    focusNextPrevChild(keyCode == 39 || keyCode == 40);
  }
  // A held space bar repeats its key press; kLeftDown lets only the first one press the button.
  if (keyCode == 32 && !(stateFlags_ & kLeftDown)) {
    // kCursorOver is set for this redraw even if the cursor is elsewhere, then removed again
    // unless the button is really hovered.
    stateFlags_ |= kCursorOver | kLeftDown;
    pressedLook_ = true;
    RedrawButton();
    if (!hoverActive_) {
      stateFlags_ &= ~kCursorOver;
    }
  }
  if (keyCode != 0) {
    Q_EMIT KeyDown(keyCode, shift);
  }
}

void ucButtH::keyReleaseEvent(QKeyEvent* event) {
  if (const std::optional<desktop::KeyStroke> stroke = desktop::translateKeyRelease(*event)) {
    handleKeyUp(stroke->code, stroke->shift);
  }
}

void ucButtH::handleKeyUp(int keyCode, int shift) {
  pressedLook_ = false;
  // Only a space pressed on this button clicks it. Check and option buttons raise KeyUp before the
  // click and zero the code to avoid a second one; a push button raises it afterwards.
  if (keyCode == 32 && (stateFlags_ & kLeftDown)) {
    stateFlags_ &= ~kLeftDown;
    lastButton_ = 1;
    if (mode_ == 0) {
      RedrawButton();
    } else {
      Q_EMIT KeyUp(keyCode, shift);
      keyCode = 0;
    }
    clickHandling();
  }
  if (isArrow(keyCode)) {
    keyCode = 0;
    // The arrow was pressed on another control and moved the focus here; its release selects this
    // option button. Arrow releases are not reported as KeyUp.
    if (mode_ == 2 && !value_) {
      lastButton_ = 1;
      clickHandling();
    }
  }
  if (keyCode == 16) {
    keyCode = 0;
  }
  if (keyCode != 0) {
    Q_EMIT KeyUp(keyCode, shift);
  }
}

// Enter and Esc work on push buttons only, an access key in any mode. The click comes without
// MouseDown or MouseUp.
void ucButtH::AccessKeyPress(int keyAscii) {
  const bool enterOrEsc = keyAscii == 13 || keyAscii == 27;
  if (enterOrEsc && mode_ > 0) {
    return;
  }
  if (!enterOrEsc && !(stateFlags_ & kShowsDefault)) {
    RedrawButton();
  }
  lastButton_ = 1;
  clickHandling();
}

void ucButtH::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // The focused button shows the default indication.
  setDisplayAsDefault(true);
  // Focus selects an option button only if no member of its group is pressed, so tabbing into a
  // group keeps an existing choice.
  if (mode_ == 2 && !value_ && !OptionToggle(2)) {
    lastButton_ = 1;
    clickHandling();
  }
}

void ucButtH::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  // A default button keeps its indication for now; if another push button received the focus,
  // defaultFollowsFocus takes it away.
  setDisplayAsDefault(Default());
}

QWidget* ucButtH::container() {
  // A button created without a parent finds its container here once it has one.
  if (!containerWnd_) {
    containerWnd_ = parentWidget();
  }
  return containerWnd_;
}

// The option buttons of one container find each other through named properties of the
// container: "kx_OptCount" members, "kx_Obj1" ... "kx_Obj<n>" in the order they joined.
bool ucButtH::OptionToggle(int action) {
  QWidget* owner = container();
  if (!owner) {
    return false;
  }
  const int count = owner->property("kx_OptCount").toInt();
  auto member = [&](int n) {
    return qobject_cast<ucButtH*>(owner->property(memberName(n).toUtf8()).value<QObject*>());
  };
  // A pressed button clears all others before the action itself runs, so one that joins while
  // pressed becomes the group's only choice.
  if (value_ && (action == 1 || count > 0)) {
    for (int n = 1; n <= count; ++n) {
      ucButtH* other = member(n);
      if (other && other != this) {
        other->setValue(false);
      }
    }
  }
  switch (action) {
    case 1:
      // With two members the newcomer becomes "kx_Obj3" and the count 3. Nothing here looks for
      // duplicates; setMode joins only on a change into mode 2.
      owner->setProperty("kx_OptCount", count + 1);
      owner->setProperty(memberName(count + 1).toUtf8(), QVariant::fromValue<QObject*>(this));
      return false;
    case -1: {
      int found = 0;
      for (int n = 1; n <= count && !found; ++n) {
        if (member(n) == this) {
          found = n;
        }
      }
      if (!found) {
        return false;  // not a member: the others keep their places
      }
      // Later members move up to keep the numbers without gaps: when the second of four leaves, 3
      // goes to 2, 4 goes to 3, slot 4 is removed and the count becomes 3.
      for (int n = found; n < count; ++n) {
        owner->setProperty(memberName(n).toUtf8(), owner->property(memberName(n + 1).toUtf8()));
      }
      owner->setProperty(memberName(count).toUtf8(), QVariant());
      // An invalid QVariant removes a dynamic property, so the last member leaves no trace on the
      // container.
      owner->setProperty("kx_OptCount", count == 1 ? QVariant() : QVariant(count - 1));
      return false;
    }
    case 2:
      for (int n = 1; n <= count; ++n) {
        if (ucButtH* other = member(n); other && other->Value()) {
          return true;
        }
      }
      return false;
    default:
      return false;
  }
}

}  // namespace controls
