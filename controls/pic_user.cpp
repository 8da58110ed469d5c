/*
 * Builds the captioned tile on top of PictureTile, which handles the picture, the panel and the
 * mouse. This class adds a label as the caption strip and a badge that the base's paint code asks
 * for through paintField. Setting Caption2 does the most: it refreshes the tooltip, fits the
 * picture and chooses the badge.
 */
#include "controls/pic_user.h"

#include <QPainter>

#include "controls/tile_pictures.h"
#include "platform/desktop/sys_color.h"

namespace controls {

using namespace Qt::StringLiterals;

namespace {

const QString kDefaultCaption = u"图片一"_s;

}  // namespace

picUser::picUser(QWidget* parent)
    : PictureTile({{1920, 1665},
                   {-15, -105, 1935, 1545},
                   {120, 210, 1695, 1215},
                   {195, 90},
                   {1500, 1500, 1200, 1200, 0},
                   false},
                  parent),
      caption_(new QLabel(kDefaultCaption, this)),
      foreColor_(desktop::kSysButtonText),
      caption2_(u"10"_s) {
  // The strip is a label of its own: presses on it stay there and raise no tile event.
  caption_->setGeometry(-1, 95, 129, 16);
  caption_->setAlignment(Qt::AlignCenter);
  caption_->setFrameShape(QFrame::Box);
  // Without this the label would not paint its white Window colour.
  caption_->setAutoFillBackground(true);
  caption_->setAttribute(Qt::WA_NoMousePropagation);
  applyForeColor();
}

QString picUser::Caption() const { return caption_->text(); }

void picUser::setCaption(const QString& caption) {
  caption_->setText(caption);
  Q_EMIT PropertyChanged(u"Caption"_s);
}

// The colour is kept as given, system colours included, and is translated only for the palette, so
// WriteProperties saves the original value.
void picUser::setForeColor(ColorRef color) {
  foreColor_ = color;
  applyForeColor();
  Q_EMIT PropertyChanged(u"ForeColor"_s);
}

void picUser::applyForeColor() {
  QPalette palette = caption_->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText,
                   QColor::fromRgb(desktop::toQRgb(desktop::TranslateSysColor(foreColor_))));
  caption_->setPalette(palette);
}

void picUser::setCaption2(const QString& number) {
  caption2_ = number;
  // Copies the caption as it is now; a later setCaption leaves the tooltip alone, so set the
  // caption first.
  caption_->setToolTip(caption_->text());
  fitPicture();
  bool isNumber = false;
  const int wrapType = number.trimmed().toInt(&isNumber);
  // toInt gives 0 on failure, so the flag, not the number, tells bad text apart. " 3 " counts as
  // 3.
  badge_ = isNumber ? wrapBadge(wrapType) : QImage();
  update();
  Q_EMIT PropertyChanged(u"Caption2"_s);
}

// The painter arrives clipped to the field and with its origin at the field's corner.
void picUser::paintField(QPainter& painter) {
  if (!badge_.isNull()) {
    painter.drawImage(QRect(96, 65, 16, 15), badge_);  // 1440, 975 twips into the field
  }
}

void picUser::WriteProperties(PropertyBag& bag) const {
  PictureTile::WriteProperties(bag);
  bag.WriteProperty(u"ForeColor"_s, qint32(foreColor_), qint32(desktop::kSysButtonText));
  bag.WriteProperty(u"Caption"_s, Caption(), kDefaultCaption);
}

void picUser::ReadProperties(const PropertyBag& bag) {
  PictureTile::ReadProperties(bag);
  // Goes through the setter so that the label's palette follows and PropertyChanged is raised.
  setForeColor(ColorRef(bag.ReadProperty(u"ForeColor"_s, qint32(desktop::kSysButtonText)).toInt()));
  setCaption(bag.ReadProperty(u"Caption"_s, kDefaultCaption).toString());
}

}  // namespace controls
