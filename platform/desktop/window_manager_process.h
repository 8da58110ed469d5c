#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QWindow>

#include "platform/desktop/event_pump.h"
#include "platform/desktop/x11_window_place.h"

namespace desktop {

// A window manager of its own on the test's X server, for the screen tests whose fault shows
// only where a manager places, frames and moves the windows; stopped when it goes out of scope.
class WindowManagerProcess {
 public:
  // Why none can run here (no openbox installed), or empty.
  static QString unavailable() {
    return QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()
               ? QStringLiteral("openbox is not installed.")
               : QString();
  }
  // Starts it and waits until it manages the screen: until a window shown maps. On a loaded
  // machine that may take seconds, and a window shown while the manager is still starting up
  // may never map, so the probe is shown again until one does. False when it did not start.
  bool start() {
    process_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!process_.waitForStarted()) return false;
    QElapsedTimer waited;
    waited.start();
    if (!pumpUntil([] { return x11ScreenManaged(); }, kStartMs)) return false;
    QWindow probe;
    probe.setFlags(Qt::Tool | Qt::FramelessWindowHint);
    probe.setGeometry(0, 0, 1, 1);
    while (waited.elapsed() < kStartMs) {
      probe.show();
      if (pumpUntil([&] { return probe.isExposed(); }, 1000)) return true;
      probe.hide();
    }
    return false;
  }
  ~WindowManagerProcess() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    process_.waitForFinished(5000);
  }

 private:
  // How long a loaded machine may take to start the manager.
  static constexpr int kStartMs = 30000;

  QProcess process_;
};

}  // namespace desktop
