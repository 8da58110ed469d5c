#pragma once

#include <QPointF>
#include <QString>
#include <vector>

// What the model palette offers: the template entry behind each of its 84 pictures, the
// template that holds it, how it is dropped, its tool tip, and where it stands.
namespace palettes::models {

constexpr int kModelCount = 84;
// The pictures of the long strip (0 to 50) and of the base-shape page (51 to 83).
constexpr int kStripCount = 51;

// The entry a press on picture `index` hands over; empty outside the table.
QString entryName(int index);
// The molecular models come from the user's template; the others from the shared one.
bool fromUserTemplate(int index);
// The crystal cells and polyhedra in thin lines are dropped with a thin line.
bool thinLined(int index);
// Where the dropped drawing moves beyond the click (points, right and down).
QPointF dropOffset(int index);
// Empty for a picture without a tip.
QString toolTip(int index);

// Where the pictures stand. The strip is ten rows of five cells; a cell holds one picture or
// two side by side.
struct StripCell {
  int row;
  int column;
  std::vector<int> pictures;
};
const std::vector<StripCell>& stripCells();
// The dividing lines of the strip, in twips of the strip.
const std::vector<int>& stripRowLines();
const std::vector<int>& stripColumnLines();

// The base-shape page's rows: its pictures left to right, and a row's top and height (twips of
// the page). In the last row the pairs stand one over the other.
struct ShapeRow {
  int top;
  int height;
  std::vector<std::vector<int>> columns;  // each column one picture or a pair, upper first
};
const std::vector<ShapeRow>& shapeRows();

}  // namespace palettes::models
