#pragma once

#include <QSize>
#include <QStringList>

namespace desktop {

// Twips per pixel at 96 dots per inch: what windows drawn at a fixed scale and the screen
// without a known resolution use.
constexpr int kTwipsPerPixel = 15;

// The screen as the windows measure it: twips per pixel in each direction and the primary
// screen's size in pixels.
class ScreenMetrics {
 public:
  virtual ~ScreenMetrics() = default;

  virtual int twipsPerPixelX() const = 0;
  virtual int twipsPerPixelY() const = 0;
  virtual QSize screenSizePixels() const = 0;
  // The names of the fonts the screen can show, sorted.
  virtual QStringList screenFonts() const = 0;

  int screenWidthTwips() const { return screenSizePixels().width() * twipsPerPixelX(); }
  int screenHeightTwips() const { return screenSizePixels().height() * twipsPerPixelY(); }
};

// The primary screen; 15 twips per pixel (96 dots per inch) when there is no screen.
class QtScreenMetrics : public ScreenMetrics {
 public:
  int twipsPerPixelX() const override;
  int twipsPerPixelY() const override;
  QSize screenSizePixels() const override;
  QStringList screenFonts() const override;
};

}  // namespace desktop
