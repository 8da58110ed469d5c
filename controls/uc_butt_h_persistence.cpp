/*
 * Saves the button's properties by name in a PropertyBag and restores them from one. A value equal
 * to the default passed along is left out when writing, so reading must assume the same default or
 * the property would change on the way. Reading fills the fields directly with drawing held back,
 * then rebuilds what derives from them and draws at the end.
 */
#include <QFont>

#include "controls/uc_butt_h.h"
#include "platform/desktop/sys_color.h"

namespace controls {

using namespace Qt::StringLiterals;

namespace {

// Colours are stored as 32-bit integers, so system colours read as negative numbers.
QVariant colorValue(ColorRef color) { return QVariant(qint32(color)); }
// The conversion back wraps: -2147483633 becomes 0x8000000F again, with the high bit that marks a
// system colour.
ColorRef colorOf(const QVariant& value) { return ColorRef(value.toInt()); }

}  // namespace

// Font, Mode, Value and cBack are passed without a default and so are always stored.
void ucButtH::WriteProperties(PropertyBag& bag) const {
  bag.WriteProperty(u"Caption"_s, caption_, u""_s);
  bag.WriteProperty(u"CapAlign"_s, captionAlign_, 2);
  bag.WriteProperty(u"BackStyle"_s, buttonStyle_, 0);
  bag.WriteProperty(u"Shape"_s, buttonShape_, 0);
  bag.WriteProperty(u"Font"_s, font());
  bag.WriteProperty(u"cFore"_s, colorValue(foreColor_), colorValue(desktop::kSysButtonText));
  bag.WriteProperty(u"cFHover"_s, colorValue(hoverForeColor_), colorValue(desktop::kSysButtonText));
  // A hover colour equal to the back colour is left out, and reading then takes it from cBack
  // again.
  bag.WriteProperty(u"cBHover"_s, colorValue(hoverBackColor_), colorValue(backColor_));
  bag.WriteProperty(u"Focus"_s, showFocusRect_, true);
  bag.WriteProperty(u"LockHover"_s, hoverColorLocks_, 0);
  bag.WriteProperty(u"cGradient"_s, colorValue(gradientColor_),
                    colorValue(desktop::kSysButtonFace));
  bag.WriteProperty(u"Gradient"_s, gradientMode_, 0);
  bag.WriteProperty(u"CapStyle"_s, captionStyle_, 0);
  bag.WriteProperty(u"Mode"_s, mode_);
  bag.WriteProperty(u"Value"_s, value_);
  bag.WriteProperty(u"CustomClick"_s, customClick_, 0);
  bag.WriteProperty(u"ImgAlign"_s, pictureAlign_, 0);
  if (!picture_.isNone()) {
    bag.WriteProperty(u"Image"_s, QVariant::fromValue(picture_));
  }
  bag.WriteProperty(u"ImgSize"_s, pictureSizePx_, 16);
  bag.WriteProperty(u"Enabled"_s, isEnabled(), true);
  // Stored even when it matches the host, because the fallback in ReadProperties is the host's
  // colour at that time, which may differ.
  bag.WriteProperty(u"cBack"_s, colorValue(backColor_));
  bag.WriteProperty(u"mPointer"_s, mousePointer_, 0);
  if (!mouseIcon_.isNull()) {
    bag.WriteProperty(u"mIcon"_s, mouseIcon_);
  }
}

void ucButtH::ReadProperties(const PropertyBag& bag) {
  containerWnd_ = parentWidget();
  // The back colour for a bag without cBack: the parent's window colour, or the system button face
  // when there is no parent.
  const ColorRef hostBackColor =
      containerWnd_ ? desktop::fromQColor(containerWnd_->palette().color(QPalette::Window))
                    : desktop::TranslateSysColor(desktop::kSysButtonFace);
  ambientBackColor_ = hostBackColor;
  // setFont and setEnabled below send change events that ask for a redraw; while drawing is
  // delayed these just mark the buffer as stale.
  DelayDrawing(true);

  caption_ = bag.ReadProperty(u"Caption"_s, u""_s).toString();
  captionAlign_ = bag.ReadProperty(u"CapAlign"_s, 2).toInt();
  buttonStyle_ = bag.ReadProperty(u"BackStyle"_s, 0).toInt();
  buttonShape_ = bag.ReadProperty(u"Shape"_s, 0).toInt();
  gradientMode_ = bag.ReadProperty(u"Gradient"_s, 0).toInt();
  gradientColor_ = colorOf(bag.ReadProperty(u"cGradient"_s, colorValue(desktop::kSysButtonFace)));
  foreColor_ = colorOf(bag.ReadProperty(u"cFore"_s, colorValue(desktop::kSysButtonText)));
  if (bag.contains(u"Font"_s)) {
    setFont(bag.ReadProperty(u"Font"_s).value<QFont>());
  }

  showFocusRect_ = bag.ReadProperty(u"Focus"_s, true).toBool();
  mode_ = bag.ReadProperty(u"Mode"_s, 0).toInt();
  value_ = bag.ReadProperty(u"Value"_s, false).toBool();
  customClick_ = bag.ReadProperty(u"CustomClick"_s, 0).toInt();
  // Without a stored image the variant is invalid and yields a default-constructed picture.
  picture_ = bag.ReadProperty(u"Image"_s).value<ButtonPicture>();
  pictureSizePx_ = bag.ReadProperty(u"ImgSize"_s, 16).toInt();
  pictureAlign_ = bag.ReadProperty(u"ImgAlign"_s, 0).toInt();
  hoverForeColor_ = colorOf(bag.ReadProperty(u"cFHover"_s, colorValue(desktop::kSysButtonText)));
  setEnabled(bag.ReadProperty(u"Enabled"_s, true).toBool());
  backColor_ = colorOf(bag.ReadProperty(u"cBack"_s, colorValue(hostBackColor)));
  // Must come after cBack, since the back colour just read is the default here.
  hoverBackColor_ = colorOf(bag.ReadProperty(u"cBHover"_s, colorValue(backColor_)));
  hoverColorLocks_ = bag.ReadProperty(u"LockHover"_s, 0).toInt();
  captionStyle_ = bag.ReadProperty(u"CapStyle"_s, 0).toInt();

  setMouseIcon(bag.ReadProperty(u"mIcon"_s).value<QPixmap>());
  setMousePointer(bag.ReadProperty(u"mPointer"_s, 0).toInt());

  analysePicture();
  rebuildColors();
  setCaption(caption_);
  if (mode_ == 2) {
    OptionToggle(1);
  }

  // Has to be cleared before resizeHandling, which would otherwise return without shaping, laying
  // out or drawing.
  drawingDelayed_ = false;
  resizeHandling();
}

}  // namespace controls
