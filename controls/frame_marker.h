#pragma once

#include <QWidget>

namespace controls {

// The frame marker a host lays over an item to highlight it: a red outline three pixels wide,
// drawn inside a rectangle that keeps a 40-twip margin on the right and at the bottom of the
// control; the interior shows what lies beneath.
class UserControl2 : public QWidget {
  Q_OBJECT

 public:
  explicit UserControl2(QWidget* parent = nullptr);

  // The outline's rectangle (Shape1) in pixels; it follows every resize.
  QRect Shape1() const;

  // The outline's size in twips for a control of the given size in twips.
  static QSize outlineSize(QSize controlTwips);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace controls
