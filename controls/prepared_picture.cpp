/*
 * Scales a picture and evens out its background in one scan, row by row. Neighbouring key-like
 * pixels are gathered into a run, and the finished run is cut from the outline's three regions.
 */
#include "controls/prepared_picture.h"

#include <cstdlib>

namespace controls {

namespace {

bool nearKey(QRgb p, QRgb key) {
  auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
  return near(qRed(p), qRed(key)) && near(qGreen(p), qGreen(key)) && near(qBlue(p), qBlue(key));
}

void cutRun(PictureOutline& outline, int start, int end, int y) {
  const QRect run(start, y, end - start, 1);  // empty when the run opens at the edge
  outline.region -= run;
  // A run opened at x = width is empty, yet grows to 2 x 3 here and takes the last column.
  outline.inner -= run.adjusted(-1, -1, 1, 1);
  outline.inner2 -= run.adjusted(-2, -2, 2, 2);
}

}  // namespace

QImage PreparePicture(const QImage& picture, int width, int height, PictureOutline* outline) {
  if (picture.isNull() || width <= 0 || height <= 0) {
    return {};
  }
  QImage copy = picture.scaled(width, height).convertToFormat(QImage::Format_RGB32);
  const QRgb key = copy.pixel(0, 0);
  // region is not reset here; the caller must fill it with the area to cut from.
  if (outline) {
    outline->inner = outline->inner2 = QRegion(0, 0, width, height);
  }
  for (int y = 0; y <= height; ++y) {
    int runStart = -1;
    for (int x = 0; x <= width; ++x) {
      const bool inside = x < width && y < height;
      const QRgb p = inside ? copy.pixel(x, y) : qRgb(255, 255, 255);
      int runEnd = -1;
      if (nearKey(p, key)) {
        if (inside) {
          copy.setPixel(x, y, key);
        }
        if (runStart < 0) {
          runStart = x;
        }
        // No later pixel can close a run that is still open here.
        if (x == width) {
          runEnd = x;
        }
      } else if (runStart >= 0) {
        runEnd = x;
      }
      if (runEnd >= 0) {
        if (outline) {
          cutRun(*outline, runStart, runEnd, y);
        }
        runStart = -1;
      }
    }
  }
  return copy;
}

}  // namespace controls
