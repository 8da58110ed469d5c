#pragma once

#include <QString>

#include "platform/word/api/application.h"

namespace rings {

// Types a substituent's text into a new label box at the selection, in `ChemFontName` at
// `ChemFontSize` (0 stands for 10, which is then stored): the digits 1 to 9 lowered, "+" and "-"
// raised as the full-width signs; the box 12.8 pt high. Returns the box, still bearing the label
// entry's name, with the selection inside it.
word::Shape putCelTxt(const QString& text);

// putCelTxt, then the box's own name (kept in `name`). On a failure the box is deleted before
// the error goes on, so that no shape is left under the entry's name.
word::Shape NamedLabelBox(const QString& text, QString& name);

}  // namespace rings
