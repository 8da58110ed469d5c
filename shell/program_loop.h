#pragma once

#include <QCoreApplication>
#include <QTimer>
#include <functional>

#include "platform/desktop/fake_desktop.h"
#include "platform/forms/form_registry.h"

namespace shell {

// Runs `body` inside the program's event loop, as a handler of the running program runs, and
// returns the loop's exit code: the code the program ended with, or -1 when `body` did not end
// it. Code that ends the program must run this way in a test, where no loop runs otherwise.
inline int runInProgramLoop(const std::function<void()>& body) {
  QTimer start;
  start.setSingleShot(true);
  QTimer fallback;  // gone with this frame, so it cannot end a later loop
  fallback.setSingleShot(true);
  QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
  QObject::connect(&start, &QTimer::timeout, [&] {
    body();
    fallback.start(1000);  // an ended loop returns long before
  });
  start.start(0);
  return QCoreApplication::exec();
}

// How the program ended on ticks of its 100 ms timers.
struct ProgramEnd {
  int ticks = 0;      // the ticks until it ended; 0 when it had not after `most`
  int exitCode = -1;  // the event loop's exit code
};

inline ProgramEnd tickUntilProgramEnds(desktop::FakeTimers& timers, int most = 5) {
  ProgramEnd end;
  end.exitCode = runInProgramLoop([&] {
    for (int tick = 1; tick <= most && !forms::registry().ended(); ++tick) {
      timers.advance(100);
      if (forms::registry().ended()) end.ticks = tick;
    }
  });
  return end;
}

}  // namespace shell
