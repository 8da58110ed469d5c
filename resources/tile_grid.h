#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

namespace resources {

// The three tile sizes of the library, by `IconSizeMode`.
enum TileSize { kSmallTiles = 0, kMediumTiles = 1, kLargeTiles = 2 };

// The viewport shows this much of the canvas; the canvas is this much taller than its tiles.
constexpr int kViewportTwips = 5360;
constexpr int kCanvasExtraTwips = 1665;

// The size of a tile and the corner of tile `index` (from 1) on the canvas, in twips. Index 0
// is the hidden template every tile is made from.
QSize tileSize(TileSize size);
QPoint tileCorner(TileSize size, int index);

// How the canvas is sized and scrolled for `tiles` tiles of a size.
struct CanvasScroll {
  int h = 0;             // the tiles' extent, never less than the viewport
  int canvasHeight = 0;  // h and the room kept for the last row
  bool scrolls = false;  // the scroll bar is enabled
  int max = 0;           // its maximum, when enabled
  int smallChange = 0;   // its small change, when enabled
  bool operator==(const CanvasScroll&) const = default;
};
CanvasScroll canvasScroll(TileSize size, int tiles);

// The condition strip of the equation list editor: tiles of 1005 x 570 twips, five a row, 975
// and 540 twips apart, in a viewport 2955 twips high.
constexpr int kStripViewportTwips = 2955;
QPoint conditionTileCorner(int index);
CanvasScroll conditionStripScroll(int tiles);

// The tip of every tile of a resource.
QString tileToolTip(const QString& name, const QString& alias, const QString& creator,
                    const QString& created);

}  // namespace resources
