#pragma once

#include <QLabel>

#include "controls/picture_tile.h"

namespace controls {

// The standard tile of the resource library: the picture, a caption strip under it that takes
// presses of its own, and a badge in the lower right corner of the field showing the
// text-wrapping type held in Caption2. Setting Caption2 also fits the picture.
class picUser : public PictureTile {
  Q_OBJECT

 public:
  explicit picUser(QWidget* parent = nullptr);

  // The caption strip's text and its colour.
  QString Caption() const;
  void setCaption(const QString& caption);
  ColorRef ForeColor() const { return foreColor_; }
  void setForeColor(ColorRef color);

  // The badge number, a text-wrapping type. Not saved. A number without a badge, or a text
  // that is no number, shows no badge.
  QString Caption2() const { return caption2_; }
  void setCaption2(const QString& number);

  // The badge now shown; null for none.
  const QImage& badge() const { return badge_; }
  const QLabel* captionStrip() const { return caption_; }

  void WriteProperties(PropertyBag& bag) const override;
  void ReadProperties(const PropertyBag& bag) override;

 protected:
  void paintField(QPainter& painter) override;

 private:
  void applyForeColor();

  QLabel* caption_;
  ColorRef foreColor_;
  QString caption2_;
  QImage badge_;
};

}  // namespace controls
