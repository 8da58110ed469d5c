#pragma once

class QWidget;

namespace forms {

// A panel of list boxes in their usual states: a sorted result list with an item selected,
// an unsorted list of condition aliases, and a disabled list.
QWidget* makeListBoxSamples(QWidget* parent);

}  // namespace forms
