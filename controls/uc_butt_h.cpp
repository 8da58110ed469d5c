/*
 * Implements the button's properties. A typical setter refuses values out of range, stores the new
 * one, brings dependent state into line, then lays out, redraws and reports the property's key
 * through PropertyChanged. Several properties constrain each other: picture shapes need a bitmap,
 * pictures above or below need a centred caption, and hover colours follow the normal ones until
 * locked. Layout comes before the redraw because painting uses the rectangles it leaves behind.
 * Default and cancel behaviour rests on window-wide shortcuts whose existence is itself the
 * property's value.
 */
#include "controls/uc_butt_h.h"

#include <QApplication>
#include <QCursor>
#include <QPushButton>
#include <QShortcut>

#include "controls/caption_text.h"
#include "platform/desktop/desktop.h"

namespace controls {

using namespace Qt::StringLiterals;
using desktop::TranslateSysColor;

ucButtH::ucButtH(QWidget* parent) : QWidget(parent), containerWnd_(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // Without tracking, Qt sends move events only while a mouse button is held, and the highlight
  // could not start from a plain hover.
  setMouseTracking(true);
  // Qt does not erase the background before painting, so the paint code has to cover the whole
  // widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (parent) {
    ambientBackColor_ = desktop::fromQColor(parent->palette().color(QPalette::Window));
  }
  rebuildFont();
  rebuildColors();
}

ucButtH::~ucButtH() {
  // The group keeps pointers to its members: a button that goes before its container leaves.
  if (mode_ == 2) {
    OptionToggle(-1);
  }
}

void ucButtH::setButtonStyle(int style) {
  if (style < 0 || style > 7) {
    return;
  }
  const int old = buttonStyle_;
  buttonStyle_ = style;
  // Shapes 0 to 3 get a new outline with any style, the ellipses 4 to 6 only on entering or
  // leaving style 5. With shape 4, going from style 5 to 2 rebuilds the outline, going from 1 to 2
  // does not.
  if (buttonShape_ <= 3 || ((old == 5 || style == 5) && buttonShape_ <= 6)) {
    ApplyButtonShape();
  }
  LayoutButton(false);
  rebuildColors();
  RedrawButton();
  report(u"BackStyle"_s);
}

void ucButtH::setMode(int mode) {
  if (mode < 0 || mode > 2) {
    return;
  }
  if (mode_ == 2 && mode != 2) {
    OptionToggle(-1);
  } else if (mode_ != 2 && mode == 2) {
    mode_ = mode;  // a member of the group from now on
    OptionToggle(1);
  }
  // A push button holds no pressed value. It is cleared only after the group has been left, and
  // directly, so that "Value" is not reported here.
  if (mode == 0 && mode_ != 0) {
    value_ = false;
  }
  mode_ = mode;
  RedrawButton();
  report(u"Mode"_s);
}

void ucButtH::setCaption(const QString& caption) {
  caption_ = caption;
  registerAccessKey();
  LayoutButton(false);
  RedrawButton();
  report(u"Caption"_s);
}

void ucButtH::registerAccessKey() {
  const std::optional<QChar> key = accessKeyOf(caption_);
  if (!key) {
    return;  // a caption without a mark keeps the key registered before
  }
  // The old shortcut has to go first: Qt treats two active shortcuts with the same key as
  // ambiguous and would not emit activated for them.
  delete accessKey_;
  accessKey_ = new QShortcut(QKeySequence(u"Alt+"_s + key->toUpper()), this);
  accessKey_->setContext(Qt::WindowShortcut);
  const int keyAscii = key->toLower().unicode();
  connect(accessKey_, &QShortcut::activated, this, [this, keyAscii] {
    if (isEnabled()) {
      AccessKeyPress(keyAscii);
    }
  });
}

void ucButtH::setCaptionAlign(int align) {
  if (align < 0 || align > 2) {
    return;
  }
  // A picture above or below the caption needs the caption centred; setPictureAlign keeps the same
  // rule from its side by centring it.
  if (align != 2 && (pictureAlign_ == 4 || pictureAlign_ == 5) && hasPicture()) {
    return;
  }
  captionAlign_ = align;
  LayoutButton(false);
  RedrawButton();
  report(u"CapAlign"_s);
}

void ucButtH::setCaptionStyle(int style) {
  if (style < 0 || style > 2) {
    return;
  }
  captionStyle_ = style;
  if (!caption_.isEmpty()) {
    LayoutButton(false);
    RedrawButton();
  }
  report(u"CapStyle"_s);
}

void ucButtH::setCustomClick(int direction) {
  if (direction < 0 || direction > 8) {
    return;
  }
  customClick_ = direction;
  report(u"CustomClick"_s);
}

void ucButtH::setButtonShape(int shape) {
  if (shape < 0 || shape > 8) {
    return;
  }
  // The picture shapes take their outline from a bitmap, so no picture or an icon refuses them.
  if (shape >= 7) {
    if (picture_.isNone() || picture_.kind == ButtonPicture::Icon) {
      return;
    }
    // The size must change while buttonShape_ still holds the old shape, because setPictureSize
    // refuses any change once the shape is 7 or 8. The delay keeps this intermediate state from
    // being drawn.
    if (PictureSize() != 4) {
      DelayDrawing(true);
      setPictureSize(4);
      drawingDelayed_ = false;
    }
  }
  buttonShape_ = shape;
  captionAlign_ = 2;
  resizeHandling();
  DelayDrawing(false);
  report(u"Shape"_s);
}

void ucButtH::setPicture(const ButtonPicture& picture) {
  picture_ = picture;
  // Zero means that no size was chosen yet; 16 pixels reads back as index 0, since 16 / 8 - 2 = 0.
  if (pictureSizePx_ == 0) {
    pictureSizePx_ = 16;
  }
  analysePicture();
  if (buttonShape_ <= 6) {
    LayoutButton(true);
    // A picture shape cannot outlive its bitmap: without a picture, or with an icon, the button
    // falls back to the rectangle, and resizeHandling below runs with that shape.
    RedrawButton();
  } else if (picture_.isNone() || picture_.kind == ButtonPicture::Icon) {
    buttonShape_ = 0;
  }
  resizeHandling();
  report(u"Image"_s);
}

void ucButtH::analysePicture() {
  preparedPicture_ = QImage();  // scaled from the previous picture
  if (picture_.isNone()) {
    // Zero width and height make hasPicture() false, which the caption rules and the drawing rely
    // on.
    pictureKind_ = pictureWidthPx_ = pictureHeightPx_ = 0;
    return;
  }
  pictureKind_ = picture_.kind;
  pictureWidthPx_ = picture_.image.width();
  pictureHeightPx_ = picture_.image.height();
}

void ucButtH::setPictureAlign(int align) {
  if (align < 0 || align > 5) {
    return;
  }
  pictureAlign_ = align;
  if (align == 4 || align == 5) {
    captionAlign_ = 2;
  }
  LayoutButton(false);
  RedrawButton();
  report(u"ImgAlign"_s);
}

void ucButtH::applyEnabledChange() {
  if (buttonStyle_ == 3 && mode_ == 0 && buttonShape_ <= 3) {
    // the outline of this look depends on the enabled state
    DelayDrawing(true);
    ApplyButtonShape();
    LayoutButton(false);
    DelayDrawing(false);
  } else {
    RedrawButton();
  }
  report(u"Enabled"_s);
}

void ucButtH::setShowFocusRect(bool show) {
  showFocusRect_ = show;
  // The indication goes off even when show is true; it returns with the next setDisplayAsDefault,
  // for instance when the button gains the focus.
  stateFlags_ &= ~kShowsDefault;
  RedrawButton();
  report(u"Focus"_s);
}

void ucButtH::setValue(bool value) {
  if (value && mode_ == 0) {
    return;
  }
  value_ = value;
  // value_ must be set before this call, since OptionToggle clears the other members only when
  // this button is pressed. They get setValue(false), which does not call back into the group.
  if (value && mode_ == 2) {
    OptionToggle(0);
  }
  RedrawButton();
  report(u"Value"_s);
}

// Index = pixels / 8 - 2, the inverse of the setter, so that a size reads back as set.
int ucButtH::PictureSize() const { return effectivePictureSize() / 8 - 2; }

void ucButtH::setPictureSize(int index) {
  if (index < 0 || index > 4 || buttonShape_ >= 7) {
    return;
  }
  // Index 3 gives (3 + 2) * 8 = 40 pixels, and PictureSize() turns that back into 40 / 8 - 2 = 3.
  pictureSizePx_ = (index + 2) * 8;
  LayoutButton(true);
  RedrawButton();
  report(u"ImgSize"_s);
}

void ucButtH::setMousePointer(int pointer) {
  mousePointer_ = pointer;
  updateCursor();
  report(u"mPointer"_s);
}

void ucButtH::setMouseIcon(const QPixmap& icon) {
  mouseIcon_ = icon;
  // A null icon leaves the pointer number alone; if that is 99, updateCursor finds no icon and
  // falls back to the inherited cursor.
  if (!icon.isNull()) {
    mousePointer_ = 99;
  }
  updateCursor();
  report(u"mIcon"_s);
}

void ucButtH::updateCursor() {
  static const Qt::CursorShape kShapes[] = {
      Qt::ArrowCursor,     Qt::ArrowCursor,   Qt::CrossCursor,     Qt::IBeamCursor,
      Qt::ArrowCursor,     Qt::SizeAllCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor,
      Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::UpArrowCursor,   Qt::WaitCursor,
      Qt::ForbiddenCursor, Qt::BusyCursor,    Qt::WhatsThisCursor, Qt::SizeAllCursor,
  };
  // The pointer number indexes the table directly. Zero, negative and unknown numbers, and 99
  // without an icon, end in unsetCursor, which lets the parent's cursor show.
  if (mousePointer_ == 99 && !mouseIcon_.isNull()) {
    setCursor(QCursor(mouseIcon_));
  } else if (mousePointer_ > 0 && mousePointer_ < int(std::size(kShapes))) {
    setCursor(kShapes[mousePointer_]);
  } else {
    unsetCursor();
  }
}

int ucButtH::FontStyle() const {
  const QFont f = font();
  // The weights add up: bold and underlined gives 2 + 8 = 10.
  return (f.bold() ? 2 : 0) + (f.italic() ? 4 : 0) + (f.underline() ? 8 : 0);
}

void ucButtH::setFontStyle(int style) {
  QFont f = font();
  f.setBold(style & 2);
  f.setItalic(style & 4);
  f.setUnderline(style & 8);
  setFont(f);  // the font change event rebuilds, lays out, redraws and reports "Font"
}

void ucButtH::setForeColor(ColorRef color) {
  if (color == foreColor_) {
    return;
  }
  foreColor_ = color;
  // Lock values 0 and 1 leave bit 2 clear, so the hover text colour still follows this one.
  if (hoverColorLocks_ == 0 || hoverColorLocks_ == 1) {
    hoverForeColor_ = color;
  }
  drawingDelayed_ = false;
  RedrawButton();
  report(u"cFore"_s);
}

void ucButtH::setBackColor(ColorRef color) {
  backColor_ = color;
  // backColor_ is stored first so that, without a gradient, setHoverBackColor sees the same colour
  // and adds no lock.
  if (hoverColorLocks_ == 0 || hoverColorLocks_ == 2) {
    setHoverBackColor(gradientMode_ != 0 ? gradientColor_ : color);
  }
  rebuildColors();
  RedrawButton();
  report(u"cBack"_s);
}

void ucButtH::setGradientColor(ColorRef color) {
  if ((hoverColorLocks_ == 0 || hoverColorLocks_ == 2) && gradientMode_ != 0) {
    // Assigned directly, because setHoverBackColor could take the change for a user's choice and
    // lock the colour.
    hoverBackColor_ = color;
  }
  gradientColor_ = color;
  rebuildColors();
  if (gradientMode_ != 0) {
    RedrawButton();
  }
  report(u"cGradient"_s);
}

void ucButtH::setGradientMode(int mode) {
  if (mode < 0 || mode > 4) {
    return;
  }
  gradientMode_ = mode;
  if (hoverColorLocks_ == 0 || hoverColorLocks_ == 2) {
    hoverBackColor_ = mode == 0 ? backColor_ : gradientColor_;
    rebuildColors();
  }
  RedrawButton();
  report(u"Gradient"_s);
}

void ucButtH::setHoverColorLocks(int locks) {
  hoverColorLocks_ = locks;
  // Colours that are not locked are reset at once: 0 resets both, 1 only the text, 2 only the
  // background, 3 neither.
  if (locks == 0 || locks == 2) {
    hoverBackColor_ = gradientMode_ != 0 ? gradientColor_ : backColor_;
  }
  if (locks == 0 || locks == 1) {
    hoverForeColor_ = foreColor_;
  }
  rebuildColors();
  report(u"cBHover"_s);
  report(u"cFHover"_s);
  report(u"LockHover"_s);
}

void ucButtH::setHoverForeColor(ColorRef color) {
  if (color == hoverForeColor_) {
    return;
  }
  hoverForeColor_ = color;
  // A hover colour that differs from the normal one becomes the user's own. The test admits only
  // values with bit 2 clear, so adding 2 sets that bit exactly once: 1 becomes 3.
  if (color != foreColor_ && (hoverColorLocks_ == 0 || hoverColorLocks_ == 1)) {
    hoverColorLocks_ += 2;
  }
  report(u"cFHover"_s);
}

void ucButtH::setHoverBackColor(ColorRef color) {
  if (color == hoverBackColor_) {
    return;
  }
  hoverBackColor_ = color;
  // The same rule for the background with bit 1: 2 becomes 3, and a colour already locked is not
  // counted again.
  if (color != backColor_ && (hoverColorLocks_ == 0 || hoverColorLocks_ == 2)) {
    hoverColorLocks_ += 1;
  }
  rebuildColors();
  report(u"cBHover"_s);
}

void ucButtH::Refresh() {
  drawingDelayed_ = false;
  RedrawButton();
}

void ucButtH::DelayDrawing(bool delay) {
  drawingDelayed_ = delay;
  if (!delay) {
    Refresh();
  }
}

void ucButtH::setDefault(bool isDefault) {
  if (isDefault == Default()) {
    return;
  }
  // The pointers are set to null after deletion because Default() is derived from defaultKey_, and
  // defaultFollowsFocus uses both keys without a check. It may therefore run only while the
  // connection below exists.
  delete defaultKey_;
  delete defaultKeypadKey_;
  defaultKey_ = defaultKeypadKey_ = nullptr;
  disconnect(focusWatch_);
  if (isDefault) {
    // Qt has separate codes for the main Return key and the keypad's Enter, so each needs its own
    // shortcut.
    defaultKey_ = new QShortcut(QKeySequence(Qt::Key_Return), this);
    defaultKeypadKey_ = new QShortcut(QKeySequence(Qt::Key_Enter), this);
    for (QShortcut* key : {defaultKey_, defaultKeypadKey_}) {
      key->setContext(Qt::WindowShortcut);
      connect(key, &QShortcut::activated, this, [this] { AccessKeyPress(13); });
    }
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                          [this](QWidget*, QWidget* now) { defaultFollowsFocus(now); });
    // No focus change has been seen yet, so the keys and the indication start from the present
    // focus.
    defaultFollowsFocus(QApplication::focusWidget());
  } else {
    setDisplayAsDefault(hasFocus());
  }
}

// The default button shows itself as the default, and takes Enter, unless another push button
// of its window has the focus: then that button does.
void ucButtH::defaultFollowsFocus(QWidget* now) {
  // Focus on this button is handled by focusInEvent and keyPressEvent, and focus in another window
  // does not count. A null widget goes on: with nothing focused, this button takes Enter.
  if (now == this || (now && now->window() != window())) {
    return;
  }
  const auto* button = qobject_cast<const ucButtH*>(now);
  // Check and option buttons do not act on Enter, so focus on one of them leaves the key with the
  // default button.
  const bool otherButton = (button && button->Mode() == 0) || qobject_cast<QPushButton*>(now);
  defaultKey_->setEnabled(!otherButton);
  defaultKeypadKey_->setEnabled(!otherButton);
  setDisplayAsDefault(!otherButton);
}

void ucButtH::setCancel(bool isCancel) {
  if (isCancel == Cancel()) {
    return;
  }
  delete cancelKey_;
  cancelKey_ = nullptr;
  if (isCancel) {
    cancelKey_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    cancelKey_->setContext(Qt::WindowShortcut);
    connect(cancelKey_, &QShortcut::activated, this, [this] { AccessKeyPress(27); });
  }
}

void ucButtH::setDisplayAsDefault(bool shown) {
  if (showFocusRect_ && shown) {
    stateFlags_ |= kShowsDefault;
  } else {
    stateFlags_ &= ~kShowsDefault;
  }
  RedrawButton();
}

void ucButtH::setAmbientBackColor(ColorRef color) {
  ambientBackColor_ = TranslateSysColor(color);
  if (buttonShape_ >= 4 || buttonStyle_ == 5) {
    RedrawButton();
  }
}

void ucButtH::setTextMeasurer(std::shared_ptr<const TextMeasurer> measurer) {
  measurer_ = std::move(measurer);
  // The measurer decides how much room the caption takes, so the rectangles are computed again
  // before drawing.
  LayoutButton(false);
  RedrawButton();
}

}  // namespace controls
