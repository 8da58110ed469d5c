#pragma once

// What the coordinate-system benchmarks give the builders.

#include <QCoreApplication>
#include <QString>

#include "coords/axes_builders.h"

namespace bench {

// A build's progress, which nobody watches here; it counts the times the build lets messages
// run (once a tick), the waits for the calls it sent ahead.
struct NoProgress : coords::BuildProgress {
  void start(int) override {}
  void setValue(int) override {}
  void letMessagesRun() override {
    ++messageRuns;
    QCoreApplication::processEvents();
  }
  int messageRuns = 0;
};

// A first quadrant with `ticks` ticks an axis, labelled 1, 2, 3 ...
inline coords::AxesInputs firstQuadrant(int ticks) {
  coords::AxesInputs in;
  in.px = in.py = ticks;
  in.xLabels = in.yLabels = {QString()};
  for (int k = 1; k <= ticks; ++k) {
    in.xLabels << QString::number(k);
    in.yLabels << QString::number(k);
  }
  return in;
}

}  // namespace bench
