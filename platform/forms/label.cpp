/*
 * Paints a text label's background, edge and caption by hand over QLabel, which stores the text.
 * Setters with a fixed set of values throw 380 before storing a bad one, and those that affect the
 * size call fitToCaption while auto-sizing is on. Fitting and painting share borderWidth, so the
 * caption area matches the edge that drawBorder paints. Line breaks are normalised just for
 * measuring and drawing; the stored caption keeps its own.
 */
#include "platform/forms/label.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "platform/forms/control_error.h"

namespace forms {

using namespace Qt::StringLiterals;

// Named apart, since the sources of a target may be compiled as one.
namespace {
namespace label_drawing {

// System colour indexes of the edges.
constexpr int kWindowFrame = 6;
constexpr int kButtonShadow = 16;
constexpr int kButtonHighlight = 20;
constexpr int k3DDarkShadow = 21;
constexpr int k3DLight = 22;

QColor sysColor(int index) { return desktop::toQColor(desktop::GetSysColor(index)); }

// One ring of an edge, one pixel wide: the top and left sides in `topLeft`, the bottom and
// right sides, corners included, in `bottomRight`.
void drawRing(QPainter& painter, const QRect& r, int topLeft, int bottomRight) {
  // The inner ring of a label two pixels wide or high, or less, has no area left.
  if (r.width() <= 0 || r.height() <= 0) return;
  // The top and left strips stop one pixel short, leaving the top-right and bottom-left corners to
  // the strips below: on a ring 10 wide the top line covers columns 0 to 8 and the right side
  // fills column 9.
  painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), sysColor(topLeft));
  painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), sysColor(topLeft));
  painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), sysColor(bottomRight));
  painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), sysColor(bottomRight));
}

// The outer and inner rings of the two-pixel edges, as (top-left, bottom-right) colours.
struct Ring {
  int topLeft;
  int bottomRight;
};
// Sunken rings swap the two colours of raised ones; drawBorder mixes an outer ring of one kind
// with an inner ring of the other for etched and bump.
constexpr Ring kRaisedOuter{k3DLight, k3DDarkShadow};
constexpr Ring kRaisedInner{kButtonHighlight, kButtonShadow};
constexpr Ring kSunkenOuter{kButtonShadow, kButtonHighlight};
constexpr Ring kSunkenInner{k3DDarkShadow, k3DLight};

QString displayedCaption(const QString& caption) {
  QString shown = caption;
  // Pairs of return and line feed go first; otherwise a pair would become two line breaks.
  shown.replace(u"\r\n"_s, u"\n"_s);
  shown.replace(u'\r', u'\n');
  return shown;
}

}  // namespace label_drawing
}  // namespace

Label::Label(QWidget* parent) : Control(parent) {
  setMouseTracking(true);
  // QLabel would otherwise guess the format and could take a caption with tags as rich text.
  setTextFormat(Qt::PlainText);
  setBackColor(kSysButtonFace);
  setForeColor(kSysButtonText);
}

void Label::setCaption(const QString& caption) {
  setText(caption);
  if (autoSize_) fitToCaption();
  update();
}

void Label::setAlignment(int alignment) {
  if (alignment < kLeft || alignment > kCenter) throw ControlError(380);
  // paintEvent indexes an array with this value, so the range check above must hold.
  alignment_ = alignment;
  update();
}

void Label::setAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  if (autoSize_) fitToCaption();
}

void Label::setBackStyle(int style) {
  if (style != kTransparent && style != kOpaque) throw ControlError(380);
  backStyle_ = style;
  update();
}

void Label::setBorderStyle(int style) {
  if (style != kNoBorder && style != kFixedSingle) throw ControlError(380);
  borderStyle_ = style;
  if (autoSize_) fitToCaption();
  update();
}

void Label::setAppearance(int appearance) {
  if (appearance != kFlat && appearance != k3D) throw ControlError(380);
  appearance_ = appearance;
  if (autoSize_) fitToCaption();
  update();
}

void Label::setSpecialEffect(int effect) {
  // Listed one by one because the values have a gap: 4 and 5 are refused.
  switch (effect) {
    case kEffectFlat:
    case kRaised:
    case kSunken:
    case kEtched:
    case kBump:
      break;
    default:
      throw ControlError(380);
  }
  specialEffect_ = effect;
  if (autoSize_) fitToCaption();
  update();
}

// A fixed single border wins over a special effect, as in drawBorder; the two must agree or the
// caption would overlap the edge.
int Label::borderWidth() const {
  if (borderStyle_ == kFixedSingle) return appearance_ == kFlat ? 1 : 2;
  return specialEffect_ == kEffectFlat ? 0 : 2;
}

void Label::drawBorder(QPainter& painter) const {
  using namespace label_drawing;
  const QRect outer = rect();
  const QRect inner = outer.adjusted(1, 1, -1, -1);
  auto twoRings = [&](Ring out, Ring in) {
    drawRing(painter, outer, out.topLeft, out.bottomRight);
    drawRing(painter, inner, in.topLeft, in.bottomRight);
  };
  if (borderStyle_ == kFixedSingle) {
    if (appearance_ == kFlat) {
      drawRing(painter, outer, kWindowFrame, kWindowFrame);
    } else {
      twoRings(kSunkenOuter, kSunkenInner);
    }
    return;
  }
  switch (specialEffect_) {
    case kRaised:
      twoRings(kRaisedOuter, kRaisedInner);
      break;
    case kSunken:
      twoRings(kSunkenOuter, kSunkenInner);
      break;
    case kEtched:
      twoRings(kSunkenOuter, kRaisedInner);
      break;
    case kBump:
      twoRings(kRaisedOuter, kSunkenInner);
      break;
    default:
      break;
  }
}

void Label::fitToCaption() {
  // Fractional advances rounded up: a width a fraction of a pixel short would wrap the caption
  // and hide everything after the break.
  const QFontMetricsF metrics(font());
  // An empty caption still splits into one empty line, so the label stays one line high and as
  // wide as its two borders.
  const QStringList lines = label_drawing::displayedCaption(text()).split(u'\n');
  qreal width = 0;
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  const int border = 2 * borderWidth();
  // A widest line of 40.2 pixels inside a two-pixel border gives 41 + 4 = 45.
  resize(int(std::ceil(width)) + border,
         int(lines.size()) * QFontMetrics(font()).height() + border);
}

void Label::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (backStyle_ == kOpaque) painter.fillRect(rect(), desktop::toQColor(BackColor()));
  drawBorder(painter);
  const int border = borderWidth();
  const QRect area = rect().adjusted(border, border, -border, -border);
  static constexpr Qt::Alignment kHorizontal[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
  // A label sized to its caption keeps each line whole; a fixed one wraps at its width.
  const int flags =
      int(kHorizontal[alignment_] | Qt::AlignTop) | (autoSize_ ? 0 : int(Qt::TextWordWrap));
  const QString caption = label_drawing::displayedCaption(text());
  painter.setFont(font());
  if (isEnabled()) {
    painter.setPen(desktop::toQColor(ForeColor()));
    painter.drawText(area, flags, caption);
    return;
  }
  // A disabled caption is drawn engraved, as the stock label draws it.
  painter.setPen(label_drawing::sysColor(label_drawing::kButtonHighlight));
  // The highlight goes first, one pixel down and right, so that the shadow text drawn next covers
  // it where they overlap.
  painter.drawText(area.translated(1, 1), flags, caption);
  painter.setPen(label_drawing::sysColor(label_drawing::kButtonShadow));
  painter.drawText(area, flags, caption);
}

void Label::changeEvent(QEvent* event) {
  Control::changeEvent(event);
  if (event->type() == QEvent::FontChange && autoSize_) fitToCaption();
}

void Label::mousePressEvent(QMouseEvent* event) { clicks_.press(*this, event); }
void Label::mouseMoveEvent(QMouseEvent* event) { clicks_.move(*this, event); }
void Label::mouseReleaseEvent(QMouseEvent* event) { clicks_.release(*this, event); }
void Label::mouseDoubleClickEvent(QMouseEvent* event) { clicks_.doubleClick(*this, event); }

// AutoSize is set after the border properties, and setCaption comes last, so on an auto-sized copy
// the final fit sees the caption and the border together.
void Label::copyPropertiesFrom(const Label& from) {
  copyControlProperties(from);
  setAlignment(from.alignment_);
  setBackStyle(from.backStyle_);
  setBorderStyle(from.borderStyle_);
  setAppearance(from.appearance_);
  setSpecialEffect(from.specialEffect_);
  setAutoSize(from.autoSize_);
  setCaption(from.Caption());
}

}  // namespace forms
