#pragma once

class QWidget;

namespace forms {

// A panel of check boxes clear, ticked, grayed and disabled.
QWidget* makeCheckBoxSamples(QWidget* parent);

}  // namespace forms
