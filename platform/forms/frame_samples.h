#pragma once

class QWidget;

namespace forms {

// A panel of frames in their usual states: a captioned frame holding a group of options, a
// frame without a caption around a check box, a borderless coloured strip, and a disabled
// frame whose options are disabled with it.
QWidget* makeFrameSamples(QWidget* parent);

}  // namespace forms
