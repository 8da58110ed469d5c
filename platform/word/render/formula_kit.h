#pragma once

#include <QRectF>
#include <optional>
#include <vector>

#include "platform/word/render/formula_box.h"

namespace word::model {

// The constructs both formula layouts build: EQ fields and Word's equations each translate their
// own syntax into these calls and give the proportions they set them at, in points. Marks drawn
// as lines (bars, root signs, frames) take the colour of `marks`.

// Numerator over denominator round a bar on the maths axis, `axis` above the baseline: `rule`
// thick, `gap` clear of each, reaching `pad` / 2 past the wider of them at each end.
struct FractionShape {
  double axis = 0;
  double rule = 0;
  double gap = 0;
  double pad = 0;
  bool barred = true;  // without a bar the two still stand where they would round one
};
EqBox fraction(EqBox numerator, EqBox denominator, const FractionShape& shape,
               const CharFormat& marks);

// Parts centred on one another, each with its baseline at its own height, in a box as wide as the
// widest of them and `width`.
struct Layer {
  EqBox box;
  double baseline = 0;
};
EqBox centred(std::vector<Layer> layers, double width = 0);

// A root sign from `bottom` up to its overbar at `top` (y from the baseline), drawn for text of
// `em` points: a short rise, the long stroke down and up to the bar, the bar over the radicand.
// The degree stands small in the crook.
struct RadicalShape {
  double em = 0;
  double top = 0;
  double bottom = 0;
  double over = 0;         // room kept above the bar
  double rise = 0;         // where the short rise starts, as a share of the sign's height
  double crook = 0;        // where the crook is, as a share of the sign's height
  double stem = 0;         // where the long stroke meets the bar, in ems from the sign's start
  double overhang = 0;     // how far the bar reaches past the radicand, in ems
  double degreeLift = 0;   // the degree's foot above the sign's, as a share of its height
  double degreeReach = 0;  // how far right of the sign's start the degree may end, in ems
};
EqBox radical(EqBox radicand, EqBox degree, const RadicalShape& shape, const CharFormat& marks);

// Makes `glyph`, one character, a delimiter `scaleY` times as tall, its baseline at `y`; `ink`
// (from the baseline, unstretched) is what it covers, which gives its room.
void stretchGlyph(EqBox& glyph, double scaleY, double y, const QRectF& ink);

// Arguments side by side between an opening and a closing delimiter, parted by `separator`.
EqBox delimited(std::optional<EqBox> open, std::vector<EqBox> arguments,
                const std::optional<EqBox>& separator, std::optional<EqBox> close);

// Rows under one another, `gap` apart, aligned by `align` (0 left, 1 centre, 2 right) in a
// column as wide as the widest, the whole centred on the maths axis `axis` above the baseline.
EqBox column(std::vector<EqBox> rows, double gap, int align, double axis);

// Cells in rows, each in a column as wide as its widest cell (at least `columns` columns), the
// columns `gap` apart, aligned in them by `align`: the rows, each as wide as the grid, for
// `column`.
std::vector<EqBox> gridRows(std::vector<std::vector<EqBox>> cells, double gap, int align,
                            size_t columns = 0);

// Its content in a frame `pad` clear of it, at least `minAscent` above and `minDescent` below the
// baseline; the sides `sides` names (top, bottom, left, right) drawn.
struct FrameShape {
  double pad = 0;
  double minAscent = 0;
  double minDescent = 0;
  std::array<bool, 4> sides = {true, true, true, true};
};
EqBox framed(EqBox content, const FrameShape& shape, const CharFormat& marks);

// A limit of an n-ary sign and the box it keeps clear of the sign by: its ink, or its room.
// An empty extent keeps it on the baseline.
struct NaryLimit {
  EqBox box;
  QRectF extent;
};
// Where the limits stand: over and under the sign (`gap` clear of `signExtent`), all centred
// on the widest; or beside it, at `upperX` and `lowerX`, the upper's top level with the sign's
// and the lower's foot with the sign's foot.
struct NaryShape {
  bool beside = false;
  double gap = 0;
  double upperX = 0;
  double lowerX = 0;
};
EqBox naryLimits(EqBox sign, const QRectF& signExtent, NaryLimit upper, NaryLimit lower,
                 const NaryShape& shape);

}  // namespace word::model
