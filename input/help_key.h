#pragma once

namespace input {

// F1 in any window of the program opens the program's help page (engine's shared HelpFile) in
// the user's browser, once a page is named; until then the key goes on as any other. Installing
// it again changes nothing.
void installHelpKey();

}  // namespace input
