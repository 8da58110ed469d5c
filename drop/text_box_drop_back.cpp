/*
 * Paints a fill and then a frame over it, each switched by a style whose setter requests a
 * repaint.
 */
#include "drop/text_box_drop_back.h"

#include <QPainter>

namespace drop {

BackShape::BackShape(QWidget* parent) : forms::Control<QWidget>(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setBackColor(0xFFFFFF);
}

void BackShape::setBorderStyle(int style) {
  borderStyle_ = style;
  update();
}

void BackShape::setBackStyle(int style) {
  backStyle_ = style;
  update();
}

void BackShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (backStyle_ != 0) painter.fillRect(rect(), desktop::toQColor(BackColor()));
  if (borderStyle_ != 0) {
    painter.setPen(QPen(Qt::black, 1));
    // A one-pixel pen draws past the right and bottom edges, so 30 by 20 is framed as 29 by 19.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

}  // namespace drop
