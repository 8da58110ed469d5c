/*
 * Keeps the bond order and the visible picture as two separate values, since a variant may show a
 * single bond while its order is still 0. Mouse presses go through CycleBond, which settles both
 * values and strNa_ before it emits the signal; the public methods change state without emitting.
 * Each route ends in a repaint request, and paintEvent draws from the images made once at
 * construction.
 */
#include "controls/bond_toggle.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/bond_pictures.h"

namespace controls {

// variant_ is a reference, so the variant must outlive the toggle; entries of bondVariants() do.
BondToggle::BondToggle(const BondVariant& variant, QWidget* parent)
    : QWidget(parent), variant_(variant) {
  resize(twipsToPixels(variant.size.width()), twipsToPixels(variant.size.height()));
  for (int order = 1; order <= 3; ++order) {
    pictures_[std::size_t(order - 1)] = bondPicture(variant, order);
  }
  shown_ = variant.singleShownAtCreation ? 1 : 0;
}

void BondToggle::Fr() {
  s_ = 0;
  showPicture(0);
}

void BondToggle::Fr1() {
  if (offers(kBondFr1Fr2)) {
    s_ = 1;
    showPicture(1);
  }
}

void BondToggle::Fr2() {
  if (offers(kBondFr1Fr2)) {
    s_ = 2;
    showPicture(2);
  }
}

void BondToggle::JianVisible(int n) {
  if (offers(kBondJianVisible) && n >= 0 && n <= 3) {
    showPicture(n);
  }
}

void BondToggle::showPicture(int picture) {
  shown_ = picture;
  update();
}

void BondToggle::CycleBond(int button) {
  if (button == 1) {
    s_ = s_ >= 3 ? 1 : s_ + 1;
    showPicture(s_);
  } else if (button == 2) {
    s_ = 0;
    showPicture(0);
  }
  strNa_ = s_;
  Q_EMIT BondClicked();
}

void BondToggle::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(
      rect(), variant_.whiteGround ? palette().color(QPalette::Button) : QColor(224, 224, 224));
  if (shown_ > 0) {
    // Pictures count from 1 and the arrays from 0, so picture 3 is entry 2.
    const QRect box = twipsToPixels(variant_.pictures[std::size_t(shown_ - 1)].box);
    painter.drawImage(box.topLeft(), pictures_[std::size_t(shown_ - 1)]);
  }
}

void BondToggle::mousePressEvent(QMouseEvent* event) {
  switch (event->button()) {
    case Qt::LeftButton:
      CycleBond(1);
      break;
    case Qt::RightButton:
      CycleBond(2);
      break;
    default:
      CycleBond(4);
      break;
  }
}

void BondToggle::mouseDoubleClickEvent(QMouseEvent*) {}

}  // namespace controls
