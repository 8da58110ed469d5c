#pragma once

#include <QString>

namespace chains {

class frmYJjg;

// The chain window's insert action: writes the structure built on the window's lattice into the
// word processor's document at the caret, as one group of shapes or, with "嵌入式图" ticked, as
// one embedded picture. While it runs the window's controls are blocked and its progress frame
// shows; a failure hides the window and goes to the shared recovery routine.
void InsertChain(frmYJjg& window);

// The label font size as the size list writes it ("10.5" in any locale); 0, which stands for
// 10, for a text that is no number.
float labelFontSize(const QString& text);

}  // namespace chains
