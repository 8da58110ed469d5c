#pragma once

#include "platform/forms/label.h"

namespace coords {

// A transparent one-line label of the coordinate window.
inline void caption(forms::Label& label, int left, int top, int width, const char* text) {
  label.Move(left, top, width, 225);
  label.setBackStyle(forms::Label::kTransparent);
  label.setCaption(QString::fromUtf8(text));
}

}  // namespace coords
