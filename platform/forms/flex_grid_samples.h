#pragma once

class QWidget;

namespace forms {

// A panel of grids in their usual states, for the gallery: an equation list with a marked row
// and a selected range, a list of resources with their icons, and a table whose columns are
// centred by a format string.
QWidget* makeFlexGridSamples(QWidget* parent);

}  // namespace forms
