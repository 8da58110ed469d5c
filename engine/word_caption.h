#pragma once

#include "platform/word/api/application.h"

namespace engine {

// The program names itself in the word processor's title while it runs, and gives the word
// processor back its own name as it ends. Each call may fail as any call to the word processor.

// Gives `app` the program's caption, remembering the one it bore unless that was the program's.
void showProgramCaption(const word::Application& app);
// Gives `app` back the caption it bore before the program's, if it still bears the program's:
// a caption someone set since is theirs.
void restoreWordCaption(const word::Application& app);

}  // namespace engine
