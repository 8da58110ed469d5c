#pragma once

class QWidget;

namespace forms {

// A panel of text boxes: typed text, a selection, centred bold element symbols, a flat box, a
// locked grey box and a borderless cell.
QWidget* makeTextBoxSamples(QWidget* parent);

}  // namespace forms
