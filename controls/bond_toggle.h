#pragma once

#include <QImage>
#include <QWidget>
#include <array>

#include "controls/bond_variants.h"

namespace controls {

// The small bond picker of the structure editors: shows no bond or the single, double or triple
// bond picture of its variant. A left press steps the order 1, 2, 3, 1, ...; a right press
// clears it; every press, with any button, raises BondClicked after the order, the pictures and
// strNa are up to date. The pictures take no presses of their own: a press anywhere on the
// control counts. Nothing is saved; a new toggle starts at 0.
class BondToggle : public QWidget {
  Q_OBJECT

 public:
  // Takes the variant's default size.
  explicit BondToggle(const BondVariant& variant, QWidget* parent = nullptr);

  const BondVariant& variant() const { return variant_; }
  bool offers(BondMember member) const { return variant_.members & member; }

  // The bond order 0-3. Only the control changes it.
  int s() const { return s_; }
  // The order as it stood at the end of the last press.
  int strNa() const { return strNa_; }

  // Order 0 and no picture; no event, strNa unchanged.
  void Fr();
  // Order 1 (2) with its picture alone; no event, strNa unchanged. Only on the variants that
  // offer them; elsewhere they do nothing.
  void Fr1();
  void Fr2();
  // Shows picture n (1-3) alone, or none for 0, leaving the order as it is; other values change
  // nothing. Only on the variants that offer it.
  void JianVisible(int n);

  // The picture now visible: 0 none, 1-3 single, double, triple.
  int shownPicture() const { return shown_; }

 Q_SIGNALS:
  void BondClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // The second press of a double-click is no press for the toggle.
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // button: 1 left, 2 right, anything else leaves the order.
  void CycleBond(int button);
  void showPicture(int picture);

  const BondVariant& variant_;
  std::array<QImage, 3> pictures_;
  int s_ = 0;
  int strNa_ = 0;
  int shown_ = 0;
};

}  // namespace controls
