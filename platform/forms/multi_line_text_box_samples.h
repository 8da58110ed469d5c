#pragma once

class QWidget;

namespace forms {

// A panel of multi-line text boxes: a locked message, a tip of several lines, a large coloured
// watermark text, and an input and a result box with vertical scroll bars.
QWidget* makeMultiLineTextBoxSamples(QWidget* parent);

}  // namespace forms
