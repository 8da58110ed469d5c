#pragma once

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

#include "controls/back_buffer.h"
#include "controls/button_layout.h"
#include "controls/property_bag.h"
#include "controls/shade_color.h"
#include "controls/text_measurer.h"

class QShortcut;

namespace desktop {
class Timer;
}

namespace controls {

// The picture of a button: a bitmap, whose top-left colour is transparent, or an icon, drawn
// with its own alpha.
struct ButtonPicture {
  enum Kind { Bitmap = 0, Icon = 1 };

  QImage image;
  Kind kind = Bitmap;

  bool isNone() const { return image.isNull(); }
  bool operator==(const ButtonPicture& other) const {
    return kind == other.kind && image == other.image;
  }
};

// The self-drawn button used on the program's windows in place of the stock one: eight painted
// styles, push, check and option modes, a caption with access key and a picture, a highlight
// while the cursor is over it, and the mouse, key and click events the windows act on.
//
// Setting a property never raises an event; every setter reports the change through
// PropertyChanged under the key the design data stores it by. Values out of range and the
// refused combinations leave the property unchanged.
class ucButtH : public QWidget {
  Q_OBJECT

 public:
  explicit ucButtH(QWidget* parent = nullptr);
  ~ucButtH() override;

  // 0-7, the painted looks.
  int ButtonStyle() const { return buttonStyle_; }
  void setButtonStyle(int style);
  // 0 push button, 1 check button, 2 option button of its container's group.
  int Mode() const { return mode_; }
  void setMode(int mode);
  QString Caption() const { return caption_; }
  void setCaption(const QString& caption);
  // 0 left, 1 right, 2 centre.
  int CaptionAlign() const { return captionAlign_; }
  void setCaptionAlign(int align);
  // 0 plain, 1 and 2 embossed.
  int CaptionStyle() const { return captionStyle_; }
  void setCaptionStyle(int style);
  // 0 none, 1-8 the direction in which a pressed push button nudges itself by one pixel.
  int CustomClick() const { return customClick_; }
  void setCustomClick(int direction);
  // 0 rectangle, 1-3 slanted edges, 4-6 ellipse, 7-8 the picture's outline (bitmaps only).
  int ButtonShape() const { return buttonShape_; }
  void setButtonShape(int shape);
  const ButtonPicture& Picture() const { return picture_; }
  void setPicture(const ButtonPicture& picture);
  // 0 left edge, 1 left of the caption, 2 right edge, 3 right of the caption, 4 above, 5 below.
  int PictureAlign() const { return pictureAlign_; }
  void setPictureAlign(int align);
  // The enabled state is the widget's own (setEnabled); a change redraws the button.
  bool Enabled() const { return isEnabled(); }
  bool ShowFocusRect() const { return showFocusRect_; }
  void setShowFocusRect(bool show);
  // Pressed state of a check or option button; refused (stays False) on a push button.
  bool Value() const { return value_; }
  void setValue(bool value);
  // Index 0-4: 16, 24, 32 pixels, 40 filling the button, 48 fitted to it.
  int PictureSize() const;
  void setPictureSize(int index);
  // The standard cursor number, 99 for MouseIcon.
  int MousePointer() const { return mousePointer_; }
  void setMousePointer(int pointer);
  QPixmap MouseIcon() const { return mouseIcon_; }
  void setMouseIcon(const QPixmap& icon);
  // The caption font is the widget's font (setFont); FontStyle sets bold (2), italic (4) and
  // underline (8) on it.
  QFont Font() const { return font(); }
  int FontStyle() const;
  void setFontStyle(int style);
  // Colours are COLORREF values; the high bit names a system colour.
  ColorRef ForeColor() const { return foreColor_; }
  void setForeColor(ColorRef color);
  ColorRef BackColor() const { return backColor_; }
  void setBackColor(ColorRef color);
  ColorRef GradientColor() const { return gradientColor_; }
  void setGradientColor(ColorRef color);
  // 0 none, 1-4 the gradient directions.
  int GradientMode() const { return gradientMode_; }
  void setGradientMode(int mode);
  // Bit 1: the hover back colour is the user's own; bit 2: the hover fore colour is. Unlocked
  // hover colours follow the fore and back colours.
  int HoverColorLocks() const { return hoverColorLocks_; }
  void setHoverColorLocks(int locks);
  ColorRef HoverForeColor() const { return hoverForeColor_; }
  void setHoverForeColor(ColorRef color);
  ColorRef HoverBackColor() const { return hoverBackColor_; }
  void setHoverBackColor(ColorRef color);

  // Redraws now, ending any delay.
  void Refresh();
  // True suspends drawing; False resumes it with one redraw.
  void DelayDrawing(bool delay);

  void WriteProperties(PropertyBag& bag) const;
  void ReadProperties(const PropertyBag& bag);

  // Enter activates a default button, Esc a cancel button (push buttons only). While another
  // push button of the window has the focus, that one shows itself as the default and takes
  // Enter.
  bool Default() const { return defaultKey_ != nullptr; }
  void setDefault(bool isDefault);
  bool Cancel() const { return cancelKey_ != nullptr; }
  void setCancel(bool isCancel);

  // Notifications of the platform and the container.
  void AccessKeyPress(int keyAscii);     // the access key, or Enter/Esc on a default/cancel
  void setDisplayAsDefault(bool shown);  // whether to show the default / focus indication
  void setAmbientBackColor(ColorRef color);

  // Caption measuring for layout and drawing; null restores the font's own metrics.
  void setTextMeasurer(std::shared_ptr<const TextMeasurer> measurer);

  // What the last redraw produced, for hosts that compose the image and for tests.
  const QImage& backBuffer() const { return buffer_.image(); }
  // The back buffer as the window shows it: with the outline frame that the shaped buttons
  // draw over it. Pixels outside the window region (mask()) do not belong to the button.
  QImage shownImage() const;
  int BodyLeft() const { return bodyLeft_; }
  int BodyRight() const { return bodyRight_; }
  // 1 and 2 pixels inside the outline; empty for the rectangular and slanted shapes.
  const QRegion& InnerRegion() const { return innerRegion_; }
  const QRegion& InnerRegion2() const { return innerRegion2_; }
  Rect CaptionRect() const { return captionRect_; }
  Rect PictureRect() const { return pictureRect_; }
  bool HoverActive() const { return hoverActive_; }
  bool ShowsDefault() const { return stateFlags_ & kShowsDefault; }

 Q_SIGNALS:
  void MouseDown(int button, int shift, float x, float y);
  void MouseUp(int button, int shift, float x, float y);
  void MouseMove(int button, int shift, float x, float y);
  void KeyDown(int keyCode, int shift);
  void KeyPress(int keyAscii);
  void KeyUp(int keyCode, int shift);
  void MouseOnButton(bool onButton);
  void Click();
  void DoubleClick(int button);
  void PropertyChanged(const QString& key);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  enum StateFlag { kShowsDefault = 1, kLeftDown = 2, kCursorOver = 4 };

  // One redraw's record, filled by the painter of the style.
  struct PaintRecord {
    std::array<QPoint, 16> edgePoints{};
    std::array<ColorRef, 13> edgeColors{};  // 1-12; kNoColor is not drawn
    int visualState = 0;  // 0 normal, 1 default, 2 pressed, 3 the style's fourth state
    int paintLevel = 0;   // 0 nothing to show, 1 plain, 3 clipped, 4 bevelled and clipped
  };

  // Input (uc_butt_h_input.cpp).
  void pressButton(int button, int shift, float x, float y);
  void handleKeyDown(int keyCode, int shift);
  void handleKeyUp(int keyCode, int shift);
  void clickHandling();
  void startHover(int buttons);
  void HoverTick();
  bool OptionToggle(int action);
  QWidget* container();
  void defaultFollowsFocus(QWidget* now);
  bool pressedOver() const;
  bool checked() const;

  // Properties (uc_butt_h.cpp).
  void report(const QString& key) { Q_EMIT PropertyChanged(key); }
  void registerAccessKey();
  void analysePicture();
  bool hasPicture() const { return pictureWidthPx_ + pictureHeightPx_ > 0; }
  int effectivePictureSize() const { return pictureSizePx_ ? pictureSizePx_ : 16; }
  void applyEnabledChange();
  void updateCursor();

  // Rendering (uc_butt_h_render.cpp).
  void resizeHandling();
  void drawOutlineFrame(const PaintRecord& rec);

  // Window shapes (uc_butt_h_shape.cpp).
  void ApplyButtonShape();
  void applyPictureShape();
  void resizeWhileDelayed(QSize size);
  void LayoutButton(bool reprepare);
  void rebuildColors();
  void rebuildFont();
  const TextMeasurer& measurer() const;
  void RedrawButton();
  void PaintBackground(ColorRef face, PaintRecord& rec, ColorRef gradientEnd, ColorRef hoverFill);
  int PrepareShapeClip();
  bool ShiftWindowOnPress();
  void PaintGradient(ColorRef a, ColorRef b, int mode);
  void DrawEdgeRings(PaintRecord& rec);
  void finishShape(PaintRecord& rec);

  // Painters (uc_butt_h_styles.cpp).
  void PaintStyle0(PaintRecord& rec);
  void PaintStyle1(PaintRecord& rec);
  void PaintStyle2(PaintRecord& rec);
  void PaintStyle3(PaintRecord& rec);
  void PaintStyle4(PaintRecord& rec);
  void PaintStyle5(PaintRecord& rec);
  void PaintStyle6(PaintRecord& rec);
  void PaintStyle7(PaintRecord& rec);
  ColorRef plainFace() const;
  ColorRef disabledTextColor() const;
  ColorRef focusColor(ColorRef face) const;
  void raisedRing(PaintRecord& rec, int pressedState);

  // Caption, picture and focus (uc_butt_h_caption.cpp).
  void DrawCaptionAndPicture(ColorRef face, ColorRef textColor, bool pressed, bool plainDisabled);
  void DrawButtonPicture(Rect box);
  void DrawFocusIndicator(ColorRef color, bool solid, bool tight);

  // Properties.
  int buttonStyle_ = 0;
  int mode_ = 0;
  QString caption_;
  int captionAlign_ = 2;
  int captionStyle_ = 0;
  int customClick_ = 0;
  int buttonShape_ = 0;
  ButtonPicture picture_;
  int pictureAlign_ = 0;
  bool showFocusRect_ = true;
  bool value_ = false;
  int mousePointer_ = 0;
  QPixmap mouseIcon_;
  ColorRef foreColor_ = desktop::kSysButtonText;
  ColorRef backColor_ = desktop::kSysButtonFace;
  ColorRef gradientColor_ = 0;
  int gradientMode_ = 0;
  int hoverColorLocks_ = 0;
  ColorRef hoverForeColor_ = desktop::kSysButtonText;
  ColorRef hoverBackColor_ = desktop::kSysButtonFace;

  // Interaction state.
  QPointer<QWidget> containerWnd_;
  int stateFlags_ = 0;
  bool hoverActive_ = false;
  bool pressedLook_ = false;
  int lastButton_ = 0;
  bool drawingDelayed_ = false;
  bool stale_ = true;  // a redraw was skipped while drawing was delayed
  bool doubleClickRelease_ = false;
  ColorRef ambientBackColor_ = 0;
  std::unique_ptr<desktop::Timer> hoverTimer_;
  QShortcut* accessKey_ = nullptr;
  QShortcut* defaultKey_ = nullptr;
  QShortcut* defaultKeypadKey_ = nullptr;
  QShortcut* cancelKey_ = nullptr;
  QMetaObject::Connection focusWatch_;  // a default button follows the focus of its window

  // Picture and layout.
  int pictureSizePx_ = 0;
  int pictureKind_ = 0;
  int pictureWidthPx_ = 0;
  int pictureHeightPx_ = 0;
  int bodyLeft_ = 0;
  int bodyRight_ = 0;
  QRegion innerRegion_;
  QRegion innerRegion2_;
  Rect captionRect_;
  Rect pictureRect_;
  QImage preparedPicture_;

  // Drawing.
  BackBuffer buffer_;
  QFont bufferFont_;
  std::shared_ptr<const TextMeasurer> fontMeasurer_;
  std::shared_ptr<const TextMeasurer> measurer_;
  ColorRef faceColor_ = 0;
  ColorRef pressedFaceColor_ = 0;
  ColorRef hoverFaceColor_ = 0;
  ColorRef checkedFaceColor_ = 0;
  bool windowShifted_ = false;
  QRegion outlineFrame_;  // drawn over the back buffer when the window shows it
  ColorRef outlineColor_ = 0;
};

}  // namespace controls

Q_DECLARE_METATYPE(controls::ButtonPicture)
