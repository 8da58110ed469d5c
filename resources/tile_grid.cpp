#include "resources/tile_grid.h"

#include <cmath>

namespace resources {
namespace {

struct SizeDesign {
  int width, height, perRow, left0, stepX, top0, stepY;
  QPoint templateCorner;
  int gap;  // below the tile measured, before the room for the last row
};

constexpr SizeDesign kSizes[] = {
    {975, 540, 10, 135, 975, 85, 540, {120, 165}, 205},
    {1920, 1665, 5, 105, 1920, 55, 1665, {105, 150}, 205},
    // Large tiles stand 2580 twips apart, not their height: four abreast fill the canvas.
    {2565, 2820, 4, 135, 2580, 85, 2820, {105, 150}, 2820},
};

const SizeDesign& design(TileSize size) { return kSizes[size < 0 || size > 2 ? 0 : size]; }

}  // namespace

QSize tileSize(TileSize size) { return {design(size).width, design(size).height}; }

QPoint tileCorner(TileSize size, int index) {
  const SizeDesign& d = design(size);
  if (index <= 0) return d.templateCorner;
  const int p = index - 1;
  return {d.left0 + d.stepX * (p % d.perRow), d.top0 + d.stepY * (p / d.perRow)};
}

// The tile measured is the one before the last (the template when there is one tile or none):
// the gap and the extra room below make up for the last row.
CanvasScroll canvasScroll(TileSize size, int tiles) {
  const int m = tiles > 0 ? tiles : 1;
  CanvasScroll c;
  c.h = tileCorner(size, m - 1).y() + design(size).height + design(size).gap;
  if (c.h < kViewportTwips) c.h = kViewportTwips;
  c.canvasHeight = c.h + kCanvasExtraTwips;
  c.scrolls = c.h > kViewportTwips;
  if (c.scrolls) {
    c.max = c.h - kViewportTwips + kCanvasExtraTwips;
    // Rounded as the scroll bar takes a fraction: halves to the even neighbour.
    c.smallChange = int(std::lrint(c.h / 10.0));
  }
  return c;
}

QPoint conditionTileCorner(int index) {
  if (index <= 0) return {30, 30};
  const int p = index - 1;
  return {30 + 975 * (p % 5), 85 + 540 * (p / 5)};
}

// As the library's canvas, measured at the tile before the last; the scroll range keeps 300
// twips below the last row.
CanvasScroll conditionStripScroll(int tiles) {
  const int m = tiles > 0 ? tiles : 1;
  CanvasScroll c;
  c.h = conditionTileCorner(m - 1).y() + 570 + 205;
  if (c.h < kStripViewportTwips) c.h = kStripViewportTwips;
  c.canvasHeight = c.h + kCanvasExtraTwips;
  c.scrolls = c.h > kStripViewportTwips;
  if (c.scrolls) {
    c.max = c.h - kStripViewportTwips + 300;
    c.smallChange = int(std::lrint(c.h / 10.0));
  }
  return c;
}

QString tileToolTip(const QString& name, const QString& alias, const QString& creator,
                    const QString& created) {
  return QStringLiteral("名称:【") + name + QStringLiteral("】　别名:【") + alias +
         QStringLiteral("】 创建人:") + creator + QStringLiteral("  创建时间:") + created;
}

}  // namespace resources
