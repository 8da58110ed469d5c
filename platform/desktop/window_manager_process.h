#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include "platform/desktop/event_pump.h"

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
  // Starts it and waits until it manages the screen; false when it did not start.
  bool start() {
    process_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!process_.waitForStarted()) return false;
    pumpEvents(1000);
    return true;
  }
  ~WindowManagerProcess() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    process_.waitForFinished(5000);
  }

 private:
  QProcess process_;
};

}  // namespace desktop
