#pragma once

namespace forms {
class FormRegistry;
}

namespace shell {

// Defines the shell's windows in a registry: the start window (told whether another copy of
// the program runs already), the start dialog, the message window and the tool bar.
void defineShellWindows(forms::FormRegistry& registry, bool anotherCopyRuns);

}  // namespace shell
