#pragma once

#include <Qt>

// Mouse buttons as the windows' handlers see them: 1 left, 2 right, 4 middle.
namespace desktop {

// The one button a press or release is about; 0 for any other button.
int mouseButtonCode(Qt::MouseButton button);

// The buttons held during a move, as a mask of the same codes.
int mouseButtonsMask(Qt::MouseButtons buttons);

}  // namespace desktop
