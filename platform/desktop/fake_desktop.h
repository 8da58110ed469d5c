#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <deque>
#include <vector>

#include "platform/desktop/desktop.h"

// Scriptable stand-ins for the desktop services. A FakeDesktop puts all of them in force for
// its lifetime, so a test can set the cursor, tick timers by hand, answer message boxes and
// dialogs, and read what the code asked of them.
namespace desktop {

class FakeScreen : public ScreenMetrics {
 public:
  int twipsPerPixelX() const override { return twipsX; }
  int twipsPerPixelY() const override { return twipsY; }
  QSize screenSizePixels() const override { return size; }
  QStringList screenFonts() const override { return fonts; }

  int twipsX = 15;
  int twipsY = 15;
  QSize size{1024, 768};
  QStringList fonts{QStringLiteral("Arial"), QStringLiteral("宋体"), QStringLiteral("黑体")};
};

// The cursor is where the test puts it. The widget under it is the innermost visible widget of
// the visible top-level windows (masks respected), unless the test names one with
// setWidgetUnder.
class FakeCursor : public CursorService {
 public:
  QPoint pos() const override { return pos_; }
  void setPos(QPoint global) override { pos_ = global; }
  QWidget* widgetAt(QPoint global) const override;

  // Overrides the hit test for every point; null goes back to hit-testing.
  void setWidgetUnder(QWidget* widget) { forced_ = widget; }
  // Puts the cursor on a point of a widget, given in the widget's coordinates.
  void moveOnto(QWidget* widget, QPoint local = {1, 1});

 private:
  QPoint pos_{-10000, -10000};
  QPointer<QWidget> forced_;
};

// Timers that run on a fake clock: advance(ms) fires every due tick in time order.
class FakeTimers : public TimerService {
 public:
  FakeTimers();
  ~FakeTimers() override;

  std::unique_ptr<Timer> createTimer(std::function<void()> onTick) override;

  void advance(int ms);
  int now() const { return now_; }
  int activeCount() const;

 private:
  class FakeTimer;
  friend class FakeTimer;

  std::vector<FakeTimer*> timers_;
  int now_ = 0;
};

struct MessageBoxRequest {
  QString prompt;
  int buttons = 0;
  QString title;
};

// Answers from a queue; with the queue empty, the default button answers.
class FakeMessageBox : public MessageBoxService {
 public:
  int MsgBox(const QString& prompt, int buttons, const QString& title) override;

  std::vector<MessageBoxRequest> shown;
  std::deque<int> answers;
};

// Answers from queues; an empty queue cancels.
class FakeDialogs : public CommonDialogs {
 public:
  std::optional<ColorRef> chooseColor(ColorRef initial) override;
  QString openFileName(const QString& filter, const QString& title) override;

  std::deque<std::optional<ColorRef>> colorAnswers;
  std::deque<QString> fileAnswers;
  std::vector<ColorRef> colorRequests;
  std::vector<QString> fileFilters;
};

// Records top-most and alpha requests; a drag or an edge pulled waits until the test finishes it.
class FakeWindows : public WindowServices {
 public:
  void setTopMost(QWidget* window) override;
  void setTranslucent(QWidget* window, int alpha) override;
  void dragWindow(QWidget* window, std::function<void()> moveFinished) override;
  void resizeWindow(QWidget* window, WindowEdge edge,
                    std::function<void()> resizeFinished) override;

  bool isTopMost(QWidget* window) const;
  // The alpha last set for the window; 255 when none was.
  int alphaOf(QWidget* window) const { return alpha_.value(window, 255); }
  bool dragging() const { return bool(dragWindow_); }
  // Moves the dragged window's top-left corner to the point and reports the end of the move.
  void finishDrag(QPoint topLeft);
  bool resizing() const { return bool(resizeWindow_); }
  // The edge being pulled; only while resizing.
  WindowEdge resizedEdge() const { return resizeEdge_; }
  // Pulls the edge until the window is `width` pixels wide, the other edge staying, and reports
  // the end of the sizing.
  void finishResize(int width);

 private:
  QList<QPointer<QWidget>> topMost_;
  QHash<QWidget*, int> alpha_;
  QPointer<QWidget> dragWindow_;
  std::function<void()> moveFinished_;
  QPointer<QWidget> resizeWindow_;
  WindowEdge resizeEdge_ = WindowEdge::Right;
  std::function<void()> resizeFinished_;
};

// Hot keys and tray icons are recorded and fired by the test; programs and addresses are
// recorded and "start" unless refuse is set.
class FakeSystem : public SystemServices {
 public:
  bool registerHotKey(QWidget* window, int id, int modifiers, int virtualKey,
                      std::function<void()> pressed) override;
  void unregisterHotKey(QWidget* window, int id) override;
  bool addTrayIcon(QWidget* owner, const QIcon& icon, const QString& tip,
                   std::function<void(int message)> callback) override;
  bool removeTrayIcon(QWidget* owner) override;
  bool startProgram(const QString& program, const QStringList& arguments,
                    const QString& workingDirectory) override;
  bool openInBrowser(const QString& address) override;

  // Presses the hot key: false when none with that key is registered.
  bool pressHotKey(int modifiers, int virtualKey);
  bool hasHotKey(int modifiers, int virtualKey) const;
  // The tip of the owner's icon; empty when it has none.
  QString trayTip(QWidget* owner) const;
  // Sends a TrayMessage to the owner's icon.
  void clickTray(QWidget* owner, int message);

  struct Started {
    QString program;
    QStringList arguments;
    QString workingDirectory;
  };
  std::vector<Started> started;
  std::vector<QString> browsed;
  bool refuse = false;

 private:
  struct HotKey {
    QPointer<QWidget> window;
    int id, modifiers, virtualKey;
    std::function<void()> pressed;
  };
  struct Icon {
    QPointer<QWidget> owner;
    QString tip;
    std::function<void(int)> callback;
  };
  std::vector<HotKey> hotKeys_;
  std::vector<Icon> icons_;
};

// The clipboard as one picture the test can set and read.
class FakeClipboard : public ClipboardService {
 public:
  void setPicture(const pictures::Picture& p) override { held = p; }
  pictures::Picture picture() const override { return held; }
  void clear() override { held = {}; }

  pictures::Picture held;
};

class FakeDesktop {
 public:
  FakeDesktop()
      : scope_({&screen, &cursor, &timers, &messageBoxes, &dialogs, &windows, &system, &keyboard,
                &clipboard}) {}

  FakeScreen screen;
  FakeCursor cursor;
  FakeTimers timers;
  FakeMessageBox messageBoxes;
  FakeDialogs dialogs;
  FakeWindows windows;
  FakeSystem system;
  KeyboardLayouts keyboard;  // fresh for each test
  FakeClipboard clipboard;

 private:
  ScopedServices scope_;
};

}  // namespace desktop
