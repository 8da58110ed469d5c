#include "shell/palette_frame.h"

#include <QPainter>
#include <cmath>

#include "engine/program_settings.h"
#include "engine/wiring.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/keyboard_return.h"
#include "platform/forms/form_registry.h"
#include "shell/tool_icons.h"

namespace shell {
namespace {

// The strip in twips: the drag bar along the top, the close label at its right end, and the
// pictures side by side under it, edge to edge.
constexpr int kPaletteWidth = 8010;
constexpr int kPaletteHeight = 660;
constexpr int kPaletteBarLeft = 45;
constexpr int kPaletteBarTop = 45;
constexpr int kPaletteBarWidth = 7635;
constexpr int kPaletteBarHeight = 225;
constexpr int kPaletteCloseSide = 195;
constexpr int kPaletteCloseLeft = kPaletteWidth - kPaletteBarLeft - kPaletteCloseSide;
constexpr int kPaletteCloseTop = kPaletteBarTop + (kPaletteBarHeight - kPaletteCloseSide) / 2;
constexpr int kPalettePictureSide = 360;
constexpr int kPalettePictureLeft =
    (kPaletteWidth - PaletteFrame::kPictureCount * kPalettePictureSide) / 2;
constexpr int kPalettePictureTop = kPaletteBarTop + kPaletteBarHeight + 15;
// How far the default place lies above the bottom of the screen.
constexpr int kPaletteAboveScreenBottom = 1888;

// The palette's look: a light panel within a dark edge, the drag bar a band of grip dots.
constexpr desktop::ColorRef kPaletteColor = 0xF7F3F0;
constexpr desktop::ColorRef kPaletteBarColor = 0xE8DDD3;
constexpr desktop::ColorRef kPaletteGripColor = 0x9C8A7A;
constexpr desktop::ColorRef kPaletteEdgeColor = 0x808080;
// A picture's face: the icon on a white tile with a thin frame, so that each reads as a button.
constexpr desktop::ColorRef kPaletteTileColor = 0xFFFFFF;
constexpr desktop::ColorRef kPaletteTileFrame = 0xC8BCB0;
constexpr int kPaletteIconMargin = 1;  // pixels between the tile's edge and its icon

QImage paletteFace(const QString& icon, int pixels) {
  QImage face(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  face.fill(Qt::transparent);
  QPainter painter(&face);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(desktop::toQColor(kPaletteTileFrame));
  painter.setBrush(desktop::toQColor(kPaletteTileColor));
  painter.drawRoundedRect(QRectF(0.5, 0.5, pixels - 2, pixels - 2), 2.5, 2.5);
  const int side = pixels - 1 - 2 * kPaletteIconMargin;
  painter.drawImage(kPaletteIconMargin, kPaletteIconMargin, toolIcon(icon, side).image);
  return face;
}

// The input window's width in twips, the window loaded for it when it is not; while the input
// window is not built, the palette's own width stands for it, which centres the palette.
int paletteInputWindowWidth(const forms::Form& palette) {
  const forms::Form* input = forms::registry().touch(QStringLiteral("TAVO"));
  return input ? input->Width() : palette.Width();
}

}  // namespace

PaletteFrame::PaletteFrame(const QString& caption, const char* leftKey, const char* topKey,
                           int rowsUp)
    : leftKey_(QString::fromLatin1(leftKey)),
      topKey_(QString::fromLatin1(topKey)),
      rowsUp_(rowsUp) {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  setAttribute(Qt::WA_AlwaysShowToolTips);
  // Its buttons work on the document; the keyboard goes back past it, to the document.
  desktop::markAsLauncher(*this);
  setCaption(caption);
  Move(0, 0, kPaletteWidth, kPaletteHeight);

  Label2.Move(kPaletteBarLeft, kPaletteBarTop, kPaletteBarWidth, kPaletteBarHeight);
  Label2.setBackStyle(forms::Label::kTransparent);
  Label2.setToolTipText(QStringLiteral("按下鼠标左键可拖动"));
  connect(&Label2, &forms::Label::MouseMove, this,
          [this](int button, int, float, float) { Label2_MouseMove(button); });

  Label1.Move(kPaletteCloseLeft, kPaletteCloseTop, kPaletteCloseSide, kPaletteCloseSide);
  Label1.setBackStyle(forms::Label::kTransparent);
  Label1.setAlignment(forms::Label::kCenter);
  Label1.setCaption(QStringLiteral("×"));
  Label1.setFontBold(true);
  Label1.setToolTipText(QStringLiteral("关闭"));
  connect(&Label1, &forms::Label::Click, this, &PaletteFrame::Label1_Click);
}

void PaletteFrame::setUpPictures(forms::ControlArray<forms::Image>& array,
                                 const Picture (&pictures)[kPictureCount]) {
  for (int i = 0; i < kPictureCount; ++i) {
    forms::Image& picture = array.Load(i);
    picture.setStretch(true);
    picture.Move(kPalettePictureLeft + i * kPalettePictureSide, kPalettePictureTop,
                 kPalettePictureSide, kPalettePictureSide);
    picture.setPicture(paletteFace(QString::fromLatin1(pictures[i].icon),
                                   forms::twipsToPixelsX(kPalettePictureSide)));
    picture.setToolTipText(QString::fromUtf8(pictures[i].tip));
    picture.show();
  }
}

engine::PaletteCommands* PaletteFrame::commands() { return engine::wiring().paletteCommands; }

void PaletteFrame::Form_Load() {
  desktop::windows().setTopMost(this);
  const desktop::ScreenMetrics& screen = desktop::screen();
  const int defaultLeft =
      int(std::nearbyint((screen.screenWidthTwips() - paletteInputWindowWidth(*this)) / 2.0));
  const int defaultTop =
      screen.screenHeightTwips() - kPaletteAboveScreenBottom - rowsUp_ * kPaletteHeight;
  int left = engine::vokPlace(leftKey_, defaultLeft);
  int top = engine::vokPlace(topKey_, defaultTop);
  // A place stored for a larger screen than this one would leave the palette out of reach.
  if (left >= screen.screenWidthTwips() || left + Width() <= 0 ||
      top >= screen.screenHeightTwips() || top + Height() <= 0) {
    left = defaultLeft;
    top = defaultTop;
  }
  Move(left, top);
}

void PaletteFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), desktop::toQColor(kPaletteColor));
  const QRect bar = Label2.geometry();
  painter.fillRect(bar, desktop::toQColor(kPaletteBarColor));
  painter.setPen(Qt::NoPen);
  painter.setBrush(desktop::toQColor(kPaletteGripColor));
  const int middle = bar.center().y();
  for (int x = bar.left() + 4; x < bar.right() - 3; x += 4) {
    painter.drawRect(x, middle - 2, 1, 1);
    painter.drawRect(x + 2, middle + 1, 1, 1);
  }
  painter.setPen(desktop::toQColor(kPaletteEdgeColor));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PaletteFrame::Label1_Click() { Unload(); }

void PaletteFrame::Label2_MouseMove(int button) {
  if (button != 1) return;
  desktop::windows().dragWindow(this, [this] {
    engine::saveVok(leftKey_, Left());
    engine::saveVok(topKey_, Top());
  });
}

}  // namespace shell
