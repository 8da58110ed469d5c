#pragma once

class QWidget;

namespace forms {

// A panel of two groups of option buttons with one set each, and a graphical option.
QWidget* makeOptionButtonSamples(QWidget* parent);

}  // namespace forms
