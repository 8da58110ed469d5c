#pragma once

#include "platform/word/api/app_registry.h"

namespace word {

// The word processor as another process (wordhost): it runs when its
// automation socket answers; attaching connects to it; starting launches it
// and waits for its socket.
class ProcessRegistry : public ApplicationRegistry {
 public:
  // Until start() is called, a word processor launched ahead is not found running.
  qint64 findMainWindow() override;
  Application getRunning() override;
  // Waits for the word processor launched ahead, if one was, rather than launching another.
  Application start() override;

  // Launches the word processor now when none answers, for a program that will start it anyway
  // to do its own start meanwhile. It counts as started by start(), not as found running.
  void launchAhead();

  // The wordhost program: $CORVANE_WORDHOST, else beside this program or in
  // its sibling folder "wordhost".
  static QString wordhostProgram();

 private:
  bool launchedAhead_ = false;
};

}  // namespace word
