#pragma once

#include <QVector>

#include "coords/axes_inputs.h"
#include "engine/shared_state.h"
#include "shell/shell_fixture.h"

namespace coords {

// A progress display that records what a build showed.
struct RecordedProgress : BuildProgress {
  int maximum = -1;
  QVector<int> values;
  int messageRuns = 0;
  void start(int max) override { maximum = max; }
  void setValue(int value) override { values << value; }
  void letMessagesRun() override { ++messageRuns; }
};

// The inputs of a system with counted ticks, labelled as the legend labels them: the negative
// values outward, then the positive ones.
AxesInputs countedInputs(double nx, double px, double ny, double py);

// One piece of a built system as the word processor reports it.
struct Piece {
  QString text;  // a label's text, empty for lines
  double left = 0, top = 0, width = 0, height = 0;
  double rotation = 0;
  double fontSize = 0;
  bool italic = false;
  int endArrow = 0, beginArrow = 0;
};

// The shell's set-up with the running word processor attached and the shipped shared template
// loaded in it.
class CoordsTest : public shell::ShellTest {
 protected:
  explicit CoordsTest(engine::Provider provider = engine::Provider::InProcess);

  word::Document document() const { return engine::shared().WordApp.activeDocument(); }
  // The pieces of the document's only group, in the order they were placed; or of the
  // document's shapes themselves when nothing was grouped.
  QVector<Piece> pieces() const;
  static Piece pieceOf(const word::Shape& shape);
};

}  // namespace coords
