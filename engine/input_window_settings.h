#pragma once

#include "engine/window_hooks.h"

namespace engine {

// The input window is never narrower than 6000 twips: such a width becomes 6020.
constexpr int kInputWindowNarrowest = 6000;
constexpr int kInputWindowWidened = 6020;
int InputWindowWidth(int width);

// The input window's settings with the defaults its readers share: "Times New Roman" at 11
// points, three-dimensional, not bold, black on white; three quarters of the screen wide,
// centred, its top 1888 twips above the screen's bottom; the suggestion row shown. A stored width
// too narrow for the window is widened, and the window is centred at the width it gets.
InputWindowSettings readInputWindowSettings();

// Applies the stored settings to the input window, when the program has one wired.
void ApplyInputWindowSettings();

}  // namespace engine
