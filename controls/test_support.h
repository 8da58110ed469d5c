/*
 * Supplies control tests with fixed text metrics, a recorder for button events and helpers that
 * send mouse and key events. The helpers deliver straight to the given widget and return once it
 * has handled the event, so a test can check the result on the next line.
 */
#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QStringList>

#include "controls/text_measurer.h"
#include "controls/uc_butt_h.h"

namespace controls::test_support {

using namespace Qt::StringLiterals;

constexpr ColorRef kFace = 0xF0F0F0;  // the system button face
// The key colour pictures mark their transparent background with.
constexpr QRgb kMagenta = qRgb(255, 0, 255);

// Every character 6 pixels wide, lines 12 pixels high.
class StubMeasurer : public TextMeasurer {
 public:
  int width(const QString& text) const override { return int(text.size()) * 6; }
  int lineHeight() const override { return 12; }
};

// The events a button raises, as "Name(args)" in order.
class EventLog {
 public:
  // The handlers hold this log's address and stay connected as long as b exists, so the log must
  // not be destroyed or moved while b can still raise events.
  explicit EventLog(ucButtH* b) {
    auto mouse = [this](const char* name) {
      // Keeps only the pointer to the name, so pass a string literal.
      return [this, name](int button, int, float, float) {
        events << QString::fromLatin1(name) + u'(' + QString::number(button) + u')';
      };
    };
    QObject::connect(b, &ucButtH::MouseDown, b, mouse("MouseDown"));
    QObject::connect(b, &ucButtH::MouseUp, b, mouse("MouseUp"));
    QObject::connect(b, &ucButtH::KeyDown, b, [this](int code, int) {
      events << u"KeyDown("_s + QString::number(code) + u')';
    });
    QObject::connect(b, &ucButtH::KeyPress, b,
                     [this](int code) { events << u"KeyPress("_s + QString::number(code) + u')'; });
    QObject::connect(b, &ucButtH::KeyUp, b, [this](int code, int) {
      events << u"KeyUp("_s + QString::number(code) + u')';
    });
    QObject::connect(b, &ucButtH::MouseOnButton, b, [this](bool on) {
      events << (on ? u"MouseOnButton(True)"_s : u"MouseOnButton(False)"_s);
    });
    QObject::connect(b, &ucButtH::Click, b, [this] { events << u"Click"_s; });
    QObject::connect(b, &ucButtH::DoubleClick, b, [this](int button) {
      events << u"DoubleClick("_s + QString::number(button) + u')';
    });
  }

  // Empties the log as well, so the next call returns just what happened since this one.
  QString take() {
    const QString joined = events.join(u' ');
    events.clear();
    return joined;
  }

  QStringList events;
};

// button is the one that changed and held is the state after the event, which is why release
// passes NoButton for held.
inline void sendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
                      QPoint at = {5, 5}) {
  QMouseEvent event(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &event);
}

inline void press(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
  sendMouse(w, QEvent::MouseButtonPress, button, button);
}
inline void release(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
  sendMouse(w, QEvent::MouseButtonRelease, button, Qt::NoButton);
}
inline void move(QWidget* w, Qt::MouseButtons held = Qt::NoButton) {
  sendMouse(w, QEvent::MouseMove, Qt::NoButton, held);
}
// Sends the double-click event alone; a test wanting the full sequence sends the first press and
// release itself.
inline void doubleClick(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
  sendMouse(w, QEvent::MouseButtonDblClick, button, button);
}

// text is the character typed; left empty, the event carries a key code only.
inline void sendKey(QWidget* w, QEvent::Type type, int key, const QString& text = {}) {
  QKeyEvent event(type, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(w, &event);
}

}  // namespace controls::test_support
