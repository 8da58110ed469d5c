#pragma once

#include <QString>
#include <QStringList>

namespace coords {

// An axis's arrowhead as the window keeps it: the style as the word processor numbers it (1
// none, 2 triangle, ...), the length and width as list positions 0 to 2.
struct ArrowSettings {
  int style = 2;
  int length = 2;
  int width = 0;
};

// Everything a build reads, taken once when the insert is pressed, so that edits made while
// the build lets messages run cannot reach the drawing half-way.
struct AxesInputs {
  double nx = 0, px = 10, sx = 1.5;  // X: negative and positive counts, spacing factor
  double ny = 0, py = 10, sy = 1.5;
  QString xName = QStringLiteral("x");  // trimmed
  QString yName = QStringLiteral("y");
  QString title = QStringLiteral("图1-1");
  bool verticalYName = false;
  QStringList xLabels;  // entry 0 unused, then the negative ticks, then the positive ones
  QStringList yLabels;
  int fontSize = 9;
  QString fontName = QStringLiteral("宋体");
  ArrowSettings xArrow;
  ArrowSettings yArrow;
};

// The progress display and the message loop of the window that runs a build.
class BuildProgress {
 public:
  virtual ~BuildProgress() = default;
  virtual void start(int maximum) = 0;
  virtual void setValue(int value) = 0;
  // Lets pending window messages run once (once a tick).
  virtual void letMessagesRun() = 0;
};

}  // namespace coords
