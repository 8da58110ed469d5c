#pragma once

class QWidget;

namespace forms {

// A panel of tree views in their usual states, for looking at them: a category tree with a
// selected node, and a catalogue with an expanded chapter and listed records.
QWidget* makeTreeViewSamples(QWidget* parent);

}  // namespace forms
