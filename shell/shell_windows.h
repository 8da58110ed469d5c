#pragma once

namespace forms {
class FormRegistry;
}

namespace shell {

// Defines the shell's windows in a registry: the start window (told whether another copy of
// the program runs already), the start dialog, the message window, the tool bar with its hover
// panels, the holder of the pop-up menu, the closing window, the settings dialog, the tip and
// notice windows, the shape repair window, the exam-paper and math-formula palettes and the
// answer-marking dialog.
void defineShellWindows(forms::FormRegistry& registry, bool anotherCopyRuns);

}  // namespace shell
