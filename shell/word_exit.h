#pragma once

namespace shell {

// Takes the two templates out of the word processor's add-ins, tavo.dot first, and asks it to
// quit; each step goes on whatever the one before met (the word processor may be gone). The
// word processor asks about each changed document itself, with the program's windows out of its
// way. A user who cancels there keeps it running with every document open: the windows come back
// and the templates go back in, so that the tools can stay with it, and the answer is false.
// True when the word processor quit or is gone.
bool unloadTemplatesAndQuitWord();

}  // namespace shell
