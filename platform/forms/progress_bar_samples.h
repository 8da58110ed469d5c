#pragma once

class QWidget;

namespace forms {

// A panel of progress bars at the start, part way and at the end of a run, under the waiting
// labels.
QWidget* makeProgressBarSamples(QWidget* parent);

}  // namespace forms
