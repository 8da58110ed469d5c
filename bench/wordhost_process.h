#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace bench {

// A wordhost process of its own, on a socket and a settings folder of its
// own: hidden, as programs start it for automation, or with its window shown
// (painted offscreen, so that a machine without a display measures the same
// work). This process finds it through the registry as long as it runs.
class WordhostProcess {
 public:
  enum class Window { Hidden, Shown };

  explicit WordhostProcess(Window window);
  // Closes its documents unsaved and quits it.
  ~WordhostProcess();
  WordhostProcess(const WordhostProcess&) = delete;
  WordhostProcess& operator=(const WordhostProcess&) = delete;

 private:
  QTemporaryDir settings_;
  QProcess process_;
};

}  // namespace bench
