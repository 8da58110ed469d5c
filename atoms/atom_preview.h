#pragma once

#include <QWidget>

#include "platform/forms/control.h"

namespace atoms {

// The nucleus of the atom preview: a circle drawn to fill the control, outlined in black.
class NucleusCircle : public forms::Control<QWidget> {
 public:
  explicit NucleusCircle(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The arc of shell `shell` (1 to 7) of the atom preview. Outer shells are drawn taller, so that
// the arcs look like parts of circles round the nucleus.
QImage ShellArcPicture(int shell);

}  // namespace atoms
