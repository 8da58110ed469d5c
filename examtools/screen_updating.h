#pragma once

#include "platform/word/api/application.h"

namespace examtools {

// Switches the word processor's screen updating off for its lifetime and on again at its
// end, on every path out of a command, its failures included. Failing to switch is not the
// command's failure: a word processor that has gone away has no screen to update.
class ScreenUpdatingOff {
 public:
  explicit ScreenUpdatingOff(word::Application app);
  ~ScreenUpdatingOff();
  ScreenUpdatingOff(const ScreenUpdatingOff&) = delete;
  ScreenUpdatingOff& operator=(const ScreenUpdatingOff&) = delete;

 private:
  word::Application app_;
};

// Lets the program's message loop run, as the long commands do once per step.
void letMessagesRun();

// Empties the clipboard the user shares with other programs.
void clearSystemClipboard();

}  // namespace examtools
