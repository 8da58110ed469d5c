#pragma once

class QWidget;

namespace desktop {

// Gives the keyboard back where the user had it. A tool window takes the keyboard while it is
// open; when it is closed or hides itself while it has it, the window that had the keyboard
// before the tool window was shown gets it again (the word processor's, or another tool window
// that is still there), so that what the user types next goes where it went before, not to the
// window the window manager happens to choose. A window of the program shown meanwhile (a
// palette the closing window shows again, a drop window) keeps the keyboard instead. Windows
// that only open others (the tool bar and its panels) are never given it back: the window before
// them is. Off X, or under no window manager that tells the active window, nothing is done.

// The window is one that only opens others.
void markAsLauncher(QWidget& window);

// Told by each window of the program as it is shown, and as the program hides it (not as the
// user minimizes it).
void noteShown(QWidget& window);
void noteHidden(QWidget& window);

}  // namespace desktop
