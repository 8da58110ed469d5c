#pragma once

class QWidget;

namespace forms {

// A panel of a status bar with its one panel holding a hint.
QWidget* makeStatusBarSamples(QWidget* parent);

}  // namespace forms
