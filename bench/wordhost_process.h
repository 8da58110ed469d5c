#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#include "platform/word/api/application.h"

namespace bench {

// A wordhost process of its own, on a socket and a settings folder of its
// own: hidden, as programs start it for automation, or with its window shown
// (painted offscreen, so that a machine without a display measures the same
// work), or shown on the display this process uses, where another program can
// watch its pixels. This process finds it through the registry as long as it
// runs.
class WordhostProcess {
 public:
  enum class Window { Hidden, Shown, OnDisplay };

  explicit WordhostProcess(Window window);
  // Closes its documents unsaved and quits it.
  ~WordhostProcess();
  WordhostProcess(const WordhostProcess&) = delete;
  WordhostProcess& operator=(const WordhostProcess&) = delete;

  qint64 processId() const { return process_.processId(); }
  // This wordhost, reached on its own socket: the registry looks where the last one started
  // serves.
  word::Application attach() const;

 private:
  QString socket_;
  QTemporaryDir settings_;
  QProcess process_;
};

// The main of a benchmark program that drives wordhost processes: windows offscreen unless told
// otherwise, `wordhostProgram` the word processor it starts, and an application for the widgets
// the measured code makes. `beforeRun` registers benchmarks made at run time; `afterRun` lets go
// of what must end before the application does.
int RunWordhostBenchmarks(int argc, char** argv, const char* wordhostProgram,
                          const std::function<void()>& beforeRun = {},
                          const std::function<void()>& afterRun = {});

}  // namespace bench
