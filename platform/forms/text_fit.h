#pragma once

#include "platform/forms/text_box.h"

namespace forms {

// The width a text box has for its text (pixels): its own less its frame and margins.
double textRoom(const TextBox& box);

// Shows the box's text in `size` points, or smaller down to `smallest` in half points where it
// would not fit the box's width whole; past `smallest` the box scrolls as before.
void fitTextSize(TextBox& box, double size, double smallest);

}  // namespace forms
