#pragma once

#include <QImage>
#include <QWidget>

#include "controls/property_bag.h"

namespace controls {

// A small picture push button: it shows its own picture, and a fixed sunken picture while a
// mouse button is held on it; a completed left click raises Click once it shows its own picture
// again. The second press of a double-click is no press here, so a double-click clicks once.
class picBut : public QWidget {
  Q_OBJECT

 public:
  explicit picBut(QWidget* parent = nullptr);

  const QImage& Picture() const { return picture_; }
  void setPicture(const QImage& picture);

  // A flag that keeps what was last written to it, False at first. It deliberately hides
  // QWidget::setEnabled: the button reacts to presses whatever its value.
  bool Enabled() const { return enabledFlag_; }
  void setEnabled(bool enabled);

  // Whether the pressed picture shows now.
  bool showsPressed() const { return pressed_; }

  void WriteProperties(PropertyBag& bag) const;
  void ReadProperties(const PropertyBag& bag);

  // The pressed picture every instance shares: 23 x 22 pixels.
  static const QImage& pressedPicture();

 Q_SIGNALS:
  void Click();
  void PropertyChanged(const QString& name);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
  bool enabledFlag_ = false;
  bool pressed_ = false;
};

}  // namespace controls
