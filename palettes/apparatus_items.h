#pragma once

#include <QPointF>
#include <QString>
#include <vector>

// What the apparatus palette offers: the template entry behind every picture, its tool tip,
// its drop offsets, the page that holds it, and the search list of the single pieces.
namespace palettes::apparatus {

// The two picture arrays: assembled set-ups and components (`Image1`), single pieces
// (`Image2`).
enum class Pictures { SetUps, Pieces };
constexpr int kSetUpCount = 64;
constexpr int kPieceCount = 157;
int countOf(Pictures pictures);

// The entry a press on the picture hands over; empty outside the array.
QString entryName(Pictures pictures, int index);
// Empty for a picture without a tip.
QString toolTip(Pictures pictures, int index);
// Where the dropped shape moves beyond the click (points, right and down).
QPointF dropOffset(Pictures pictures, int index);
// Search entry i (0 to 156), standing for piece i.
QString searchEntry(int index);

// The page frames, in the order of their categories and pages.
enum class Page { basebox0, basebox1, CTbox0, CTbox1, CTbox2, BCPbox0 };
constexpr int kPageCount = 6;
// The category of a page: 0 pieces, 1 set-ups, 2 components.
int categoryOf(Page page);
// The page that holds the picture.
Page pageOf(Pictures pictures, int index);
// The pictures a page holds, in index order.
struct PagePicture {
  Pictures pictures;
  int index;
};
std::vector<PagePicture> picturesOn(Page page);

}  // namespace palettes::apparatus
