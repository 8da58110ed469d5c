#pragma once

#include "engine/window_hooks.h"

namespace engine {

// The input window's settings with the defaults its readers share: "Times New Roman" at 11
// points, three-dimensional, not bold, black on white; three quarters of the screen wide,
// centred, its top 1888 twips above the screen's bottom; the suggestion row shown.
InputWindowSettings readInputWindowSettings();

// Applies the stored settings to the input window, when the program has one wired.
void ApplyInputWindowSettings();

}  // namespace engine
