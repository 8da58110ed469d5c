#pragma once

class QWidget;

namespace forms {

// A panel of images in their usual states: a structure picture at its own size in a white
// field, the same picture stretched to a larger image, a small icon with a transparent
// background over a coloured frame, and a disabled badge.
QWidget* makeImageSamples(QWidget* parent);

}  // namespace forms
