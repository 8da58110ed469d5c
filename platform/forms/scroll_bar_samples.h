#pragma once

class QWidget;

namespace forms {

// A panel of scroll bars: vertical spin bars of a nuclear charge and of a spacing factor, a long
// strip bar, a bar running from Min 103 down to 0 and a disabled one.
QWidget* makeScrollBarSamples(QWidget* parent);

}  // namespace forms
