#pragma once

#include <optional>

class QWidget;

namespace desktop {

// Whether a mouse button is held, as the X server has it now: the events that tell the program
// so may still be on their way. Nothing off X.
std::optional<bool> x11ButtonHeld();

// Asks the window manager to end a move of `window` it runs for the mouse, putting the window
// back where the move began: for a move it was asked to start when the button had already been
// released, which it would otherwise go on with until the next click. Nothing off X.
void x11CancelSystemMove(const QWidget& window);

}  // namespace desktop
