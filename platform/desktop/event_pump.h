#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>

namespace desktop {

// Lets events come in for `ms` milliseconds, as a program waiting on another process or on the
// X server does in the tests that drive real windows.
inline void pumpEvents(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
}

// Lets events come in until `done` holds, for `timeoutMs` at the most: a loaded machine (two
// cores, the sanitizers) may take far longer than a quick one. Says whether it holds.
inline bool pumpUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
  return true;
}

}  // namespace desktop
