#pragma once

#include <QImage>
#include <QRegion>

namespace controls {

// The outline of a picture-shaped button: the picture less its key-coloured runs, and that
// outline shrunk by about one and two pixels.
struct PictureOutline {
  QRegion region;
  QRegion inner;
  QRegion inner2;
};

// A copy of the picture scaled to width x height in which every pixel within 3 of the key
// colour (the copy's top-left pixel) on each of red, green and blue has exactly that colour, so
// that the transparent blit leaves out the whole background.
//
// With an outline, the key-coloured runs of every row are cut out of outline->region, and the
// runs enlarged by one and by two pixels out of inner and inner2, which start as the whole
// width x height. Rows and columns are scanned one past the copy's edge, where a pixel reads as
// white; so with a white key the inner regions also lose their right and bottom edge.
QImage PreparePicture(const QImage& picture, int width, int height,
                      PictureOutline* outline = nullptr);

}  // namespace controls
