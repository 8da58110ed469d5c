#pragma once

#include <QWidget>

namespace controls {

// The aromatic circle of the ring editors: a circle drawn inside its box, nothing else. It takes
// no presses, so a bond under it stays pressable.
class ucYX : public QWidget {
 public:
  explicit ucYX(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace controls
