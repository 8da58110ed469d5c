/*
 * Draws into an in-memory RGB32 image, by two routes. Shapes, lines and the keyed and greyed blits
 * go pixel by pixel and test inClip for each write; captions and icons use a QPainter, which knows
 * nothing of clip_ and has to be given it. The image, the clip and the pen are the shared state:
 * resize must come first, and the pen set by selectPen or fillRect serves the lines that follow.
 */
#include "controls/back_buffer.h"

#include <QFontMetrics>
#include <QPainter>
#include <cstdlib>

namespace controls {

using desktop::fromQRgb;
using desktop::toQRgb;

void BackBuffer::resize(QSize size) {
  // Old contents are dropped, not scaled. An empty size leaves a null image, whose zero width and
  // height make inClip refuse every pixel.
  image_ = size.isEmpty() ? QImage() : QImage(size, QImage::Format_RGB32);
  if (!image_.isNull()) {
    image_.fill(Qt::black);
  }
  // A clip set for the old size doesn't carry over; the pen does.
  clip_ = QRegion();
}

bool BackBuffer::inClip(int x, int y) const {
  return x >= 0 && y >= 0 && x < image_.width() && y < image_.height() &&
         (clip_.isEmpty() || clip_.contains(QPoint(x, y)));
}

ColorRef BackBuffer::pixel(int x, int y) const {
  // Reads check only the image bounds, so a pixel outside the clip can still be read.
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) {
    return kNoColor;
  }
  return fromQRgb(image_.pixel(x, y));
}

void BackBuffer::setPixel(int x, int y, ColorRef color) {
  if (inClip(x, y)) {
    image_.setPixel(x, y, toQRgb(color & 0xFFFFFF));
  }
}

void BackBuffer::fillRect(Rect r, ColorRef fill) {
  // The pen changes even if the clip or the bounds let no pixel through.
  pen_ = fill & 0xFFFFFF;
  for (int y = std::max(r.top, 0); y < std::min(r.bottom, image_.height()); ++y) {
    for (int x = std::max(r.left, 0); x < std::min(r.right, image_.width()); ++x) {
      setPixel(x, y, fill);
    }
  }
}

void BackBuffer::fillRegion(const QRegion& region, ColorRef color) {
  for (const QRect& r : region) {
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) {
        setPixel(x, y, color);
      }
    }
  }
}

void BackBuffer::lineTo(QPoint from, QPoint to) {
  // Bresenham from the start point; the end point itself is not drawn.
  int x = from.x(), y = from.y();
  const int dx = std::abs(to.x() - x), dy = -std::abs(to.y() - y);
  const int sx = x < to.x() ? 1 : -1, sy = y < to.y() ? 1 : -1;
  // `err` weighs the two axes against each other. From (0, 0) to (4, 2) it starts at 4 - 2 = 2,
  // and the pixels set are (0, 0), (1, 1), (2, 1) and (3, 2). Equal end points draw nothing.
  int err = dx + dy;
  while (x != to.x() || y != to.y()) {
    setPixel(x, y, pen_);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

void BackBuffer::polyline(const QList<QPoint>& points) {
  // Each joint is drawn once, as the start of the next segment. The last point stays undrawn, so a
  // closed outline must repeat its first point.
  for (qsizetype i = 0; i + 1 < points.size(); ++i) {
    lineTo(points[i], points[i + 1]);
  }
}

void BackBuffer::drawFocusRect(Rect r) {
  auto invert = [&](int x, int y) {
    // The dots follow image coordinates, not the rectangle's corner, so drawing the same rectangle
    // again under the same clip restores the pixels.
    if ((x + y) % 2 == 0 && inClip(x, y)) {
      image_.setPixel(x, y, image_.pixel(x, y) ^ 0x00FFFFFF);
    }
  };
  if (r.width() <= 0 || r.height() <= 0) {
    return;
  }
  for (int x = r.left; x < r.right; ++x) {
    invert(x, r.top);
    // In a rectangle one pixel high both edges are the same row; inverting it twice would erase
    // the dots. The check on the columns below does the same for width.
    if (r.bottom - 1 != r.top) {
      invert(x, r.bottom - 1);
    }
  }
  for (int y = r.top + 1; y < r.bottom - 1; ++y) {
    invert(r.left, y);
    if (r.right - 1 != r.left) {
      invert(r.right - 1, y);
    }
  }
}

void BackBuffer::drawCaption(const QString& caption, Rect box, int align, ColorRef color,
                             const QFont& font, const TextMeasurer& measurer) {
  if (box.width() <= 0 || box.height() <= 0) {
    return;
  }
  // The underline positions index the text without its marks, as do the line starts from wrapText,
  // so the two can be compared directly below.
  const ShownText shown = stripAccessMarks(caption);
  const QList<TextLine> lines = wrapText(shown.text, box.width(), measurer);
  QPainter painter(&image_);
  QRegion clip(box.toQRect());
  if (!clip_.isEmpty()) {
    clip &= clip_;
  }
  painter.setClipRegion(clip);
  painter.setFont(font);
  const QColor pen = QColor::fromRgb(toQRgb(color & 0xFFFFFF));
  painter.setPen(pen);
  const QFontMetrics metrics(font);
  int y = box.top;
  for (const TextLine& line : lines) {
    const QString text = shown.text.mid(line.start, line.length);
    const int w = measurer.width(text);
    const int x = align == 1   ? box.right - w
                  : align == 2 ? box.left + (box.width() - w) / 2
                               : box.left;
    const int baseline = y + metrics.ascent();
    painter.drawText(QPoint(x, baseline), text);
    for (qsizetype mark : shown.underline) {
      if (mark >= line.start && mark < line.start + line.length) {
        // The underline spans the difference between two prefix widths, so it sits where the
        // measurer puts the character, and is at least one pixel wide.
        const int from = x + measurer.width(text.left(mark - line.start));
        const int to = x + measurer.width(text.left(mark - line.start + 1));
        painter.fillRect(QRect(from, baseline + 1, std::max(to - from, 1), 1), pen);
      }
    }
    y += measurer.lineHeight();
  }
}

void BackBuffer::blitTransparent(const QImage& picture, Rect box) {
  if (picture.isNull() || box.width() <= 0 || box.height() <= 0) {
    return;
  }
  // The key is made opaque because pixels read from the RGB32 copy carry alpha 0xFF; otherwise a
  // key with another alpha would match none.
  const QRgb key = picture.pixel(0, 0) | 0xFF000000;
  const QImage scaled =
      picture.scaled(box.width(), box.height()).convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < scaled.height(); ++y) {
    for (int x = 0; x < scaled.width(); ++x) {
      const QRgb p = scaled.pixel(x, y);
      if (p != key) {
        setPixel(box.left + x, box.top + y, fromQRgb(p));
      }
    }
  }
}

void BackBuffer::blitIcon(const QImage& icon, Rect box) {
  if (icon.isNull() || box.width() <= 0 || box.height() <= 0) {
    return;
  }
  QPainter painter(&image_);
  if (!clip_.isEmpty()) {
    painter.setClipRegion(clip_);
  }
  painter.drawImage(box.toQRect(), icon);
}

void BackBuffer::blitDisabled(const QImage& scratch, QPoint at) {
  constexpr QRgb kGrey = 0x808080;
  for (int y = 0; y < scratch.height(); ++y) {
    for (int x = 0; x < scratch.width(); ++x) {
      const int tx = at.x() + x, ty = at.y() + y;
      if (!inClip(tx, ty)) {
        continue;
      }
      const QRgb d = image_.pixel(tx, ty) & 0xFFFFFF;
      const QRgb s = scratch.pixel(x, y) & 0xFFFFFF;
      // Set scratch bits take the buffer's bit, clear ones the grey's: buffer 0x60 with scratch
      // 0x70 gives ((0x60 ^ 0x80) & 0x70) ^ 0x80 = 0xE0. The alpha masked off above is put back.
      image_.setPixel(tx, ty, (((d ^ kGrey) & s) ^ kGrey) | 0xFF000000);
    }
  }
}

}  // namespace controls
