#pragma once

#include <QString>
#include <vector>

#include "engine/fake_text_box.h"
#include "engine/window_hooks.h"

namespace engine {

// Stand-ins for the windows the engine touches, for tests and fuzzing.

// The message window: records what it was asked to show.
struct FakeMsgB : MessageWindow {
  void showLabel1(const QString& text) override { shown.push_back(text); }
  std::vector<QString> shown;
};

struct FakeStartD : StartDialogHook {
  void setOption2(bool value) override { option2 = value; }
  bool option2 = false;
};

struct FakeTAVO : InputLine {
  TextBox& Text1() override { return box; }
  QString LastWrittenLine() const override { return last; }
  void setLastWrittenLine(const QString& line) override { last = line; }
  // The user types a line into the empty box.
  void type(const QString& line) { box = FakeTextBox(line, int(line.size())); }
  FakeTextBox box;
  QString last;
};

// The input window's place: where the test puts it, shown unless hidden.
struct FakeTAVOPlace : InputWindowPlace {
  QRect placeTwips() const override { return place; }
  bool isVisible() const override { return visible; }
  QRect place;
  bool visible = true;
};

}  // namespace engine
