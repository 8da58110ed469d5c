/*
 * Paints an unfilled ellipse just inside its widget's edges, letting mouse events through.
 */
#include "controls/uc_yx.h"

#include <QPainter>

namespace controls {

ucYX::ucYX(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
}

void ucYX::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.2));
  p.setBrush(Qt::NoBrush);
  // Half the 1.2 pen lies outside the outline; 1.5 keeps it unclipped.
  const double margin = 1.5;
  p.drawEllipse(QRectF(rect()).adjusted(margin, margin, -margin, -margin));
}

}  // namespace controls
