#pragma once

#include "controls/uc_butt_h.h"

namespace refdata {

// The small pictures on the reference window's picture buttons, drawn at 16 × 16.
enum class Face {
  Search,
  First,
  Previous,
  Next,
  Last,
  Edit,
  Save,
  Add,
  ClearAll,
  ClearField,
  Paste,
  Open,
  Copy,
};
controls::ButtonPicture buttonFace(Face face);

// The small red "× " buttons that close the picture panel and the editing panel.
void styleCloseButton(controls::ucButtH& button);

}  // namespace refdata
