#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRegion>

#include "controls/caption_text.h"
#include "controls/gdi_rect.h"
#include "controls/shade_color.h"

namespace controls {

// The off-screen image a button paints into, with the drawing rules the painters rely on:
// lines leave out their end point, fills cover right and bottom exclusive, every pixel write
// honours the clip region (none when empty), and the current pen colour carries over from one
// drawing step to the next as it does in a device context.
class BackBuffer {
 public:
  void resize(QSize size);
  QSize size() const { return image_.size(); }
  bool isNull() const { return image_.isNull(); }
  const QImage& image() const { return image_; }

  void setClip(const QRegion& region) { clip_ = region; }

  // Fills the pixels of the region in the colour, within the clip; the pen stays.
  void fillRegion(const QRegion& region, ColorRef color);

  ColorRef pixel(int x, int y) const;
  void setPixel(int x, int y, ColorRef color);

  // A solid rectangle with no border; the pen becomes the fill colour.
  void fillRect(Rect r, ColorRef fill);
  // Selects a 1-pixel pen; a colour with the high bit set draws its low 24 bits.
  void selectPen(ColorRef color) { pen_ = color & 0xFFFFFF; }
  ColorRef pen() const { return pen_; }
  // A line in the current pen, without its end point.
  void lineTo(QPoint from, QPoint to);
  // Consecutive segments through the points, each without its end point.
  void polyline(const QList<QPoint>& points);
  // The dotted focus rectangle: every other pixel of the outline inverted.
  void drawFocusRect(Rect r);

  // Text with access-key marks, wrapped and aligned (0 left, 1 right, 2 centre) within the
  // box and clipped to it.
  void drawCaption(const QString& caption, Rect box, int align, ColorRef color, const QFont& font,
                   const TextMeasurer& measurer);

  // The picture stretched to the box; pixels of the picture's top-left colour stay transparent.
  void blitTransparent(const QImage& picture, Rect box);
  // The picture stretched to the box with its own alpha (icons).
  void blitIcon(const QImage& icon, Rect box);
  // The greyed copy of a disabled picture: where the scratch image (the picture drawn on white)
  // is black the grey brush shows, where it is white the buffer shows, and between them the
  // bits mix: ((buffer ^ grey) & scratch) ^ grey.
  void blitDisabled(const QImage& scratch, QPoint at);

 private:
  bool inClip(int x, int y) const;
  QImage image_;
  QRegion clip_;
  ColorRef pen_ = 0;
};

}  // namespace controls
