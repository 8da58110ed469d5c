#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

// How the group drop window's preview shows a group typed in the building-block palette: the
// text as run labels with the counts lowered in digit labels between them, a bond picture for
// each side bond, the north and south bonds, and the window's width. All in twips of the
// preview.
namespace palettes {

// Makes the preview's labels: run label or digit label `index` (from 1) with its caption at
// `left`, shown; returns its width once it has sized itself to the caption.
class PreviewLabels {
 public:
  virtual ~PreviewLabels() = default;
  virtual int place(bool digit, int index, const QString& caption, int left) = 0;
};

// A side bond's picture (`Image1` to `Image24` by number) and, for the bonds to the right of
// the text, the left it moves to.
struct PreviewBond {
  int image = 0;
  std::optional<int> left;
};

// A north or south bond: shown with the picture of its order, moved to `left` when the text
// begins with "H" (over the end of the text), at its design place otherwise.
struct PreviewVertical {
  int order = 0;
  std::optional<int> left;
};

struct GroupPreview {
  int runLabels = 0;
  int digitLabels = 0;
  bool endsWithDigit = false;
  int lastLeft = 0;  // the last label's left and width
  int lastWidth = 0;
  std::vector<PreviewBond> sideBonds;  // west, north-west, south-west, east, north-east, south-east
  PreviewVertical north, south;
  int windowWidth = 0;
};

// Lays out `text` (not empty) with the bond orders of the atom cell (north first, then
// clockwise), making the labels through `labels`. The characters the label writer lowers
// (`engine::LowersInLabel`) go into digit labels, so that what follows the pointer is what a
// click writes: a colon stays in its run.
GroupPreview LayOutGroup(const QString& text, const std::array<int, 8>& bonds,
                         PreviewLabels& labels);

// The label font size of a size name of the palette: "五号" 10.5, "中五" 10, "小五" 9, any other
// 10.5.
float GroupFontSize(const QString& sizeName);

}  // namespace palettes
