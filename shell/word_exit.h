#pragma once

namespace shell {

// Takes the two templates out of the word processor's add-ins, tavo.dot first, and asks it to
// quit; each step goes on whatever the one before met (the word processor may be gone). The
// word processor asks about each changed document itself; a user who cancels keeps it running
// with every document open.
void unloadTemplatesAndQuitWord();

}  // namespace shell
