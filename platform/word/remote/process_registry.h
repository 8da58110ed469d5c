#pragma once

#include "platform/word/api/app_registry.h"

namespace word {

// The word processor as another process (wordhost): it runs when its
// automation socket answers; attaching connects to it; starting launches it
// and waits for its socket.
class ProcessRegistry : public ApplicationRegistry {
 public:
  qint64 findMainWindow() override;
  Application getRunning() override;
  Application start() override;

  // The wordhost program: $CORVANE_WORDHOST, else beside this program or in
  // its sibling folder "wordhost".
  static QString wordhostProgram();
};

}  // namespace word
