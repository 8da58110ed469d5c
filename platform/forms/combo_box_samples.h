#pragma once

class QWidget;

namespace forms {

// A panel of combo boxes in their usual states: drop-down lists with an item chosen and
// with none, an editable box holding typed text, and a disabled box.
QWidget* makeComboBoxSamples(QWidget* parent);

}  // namespace forms
