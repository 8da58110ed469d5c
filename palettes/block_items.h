#pragma once

#include <QPointF>
#include <QRect>
#include <QString>
#include <vector>

// What the building-block palette offers: the template entry behind every picture, its drop
// offsets and thin-line flag, the page and cell that hold it.
namespace palettes::blocks {

// The two picture arrays: structures, bonds and signs (`Image2`); the glyphs (`Image4`).
enum class Pictures { Blocks, Glyphs };
constexpr int kBlockCount = 105;
constexpr int kGlyphCount = 101;
int countOf(Pictures pictures);

// The entry a press on the picture hands over; empty outside the array.
QString entryName(Pictures pictures, int index);

// How a picture drops: its offsets (points, right and down) and whether the dropped shape gets
// a 0.5 pt line. The glyphs drop with neither.
struct DropStyle {
  QPointF offset;
  bool thin = false;
};
DropStyle dropStyle(Pictures pictures, int index);

// The four pages, in the order of the category list.
enum class Page { Rings, Groups, Symbols1, Symbols2 };
constexpr int kPageCount = 4;
QString pageName(Page page);

// The cells: `Label3`(0) to `Label3`(165), each on one page with its box in twips of the page.
constexpr int kCellCount = 166;
struct Cell {
  Page page;
  QRect box;
};
Cell cell(int label);

// Where a picture stands: its page, its cell and the part of the cell it fills (a cell holding
// two pictures gives each a part of it).
struct Place {
  Page page;
  int label;
  QRect box;
};
Place placeOf(Pictures pictures, int index);

}  // namespace palettes::blocks
