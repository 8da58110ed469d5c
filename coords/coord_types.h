#pragma once

#include <optional>

namespace coords {

// What a type button sets in the two axis rows: which boxes take input and the texts of the
// negative count, the difference and the positive count.
struct AxisRow {
  bool enabled = true;          // the row's boxes and spin bar
  bool negativeEnabled = true;  // the negative count box, within an enabled row
  const char* negative = "0";
  const char* step = "1";
  const char* positive = "10";
};

// The legend's arrangement for a type, in twips inside the legend frame; an empty value is left
// as it is. The single-axis types place the origin from the axis pictures and the inputs.
struct LegendGeometry {
  std::optional<double> xAxisTop;
  std::optional<int> yAxisLeft;
  std::optional<int> originLeft;
  std::optional<double> originTop;
};

// The builder a type's insert runs.
enum class Builder { None, Type0, Type1, FourQuadrants, Framed, XOnly, YOnly };

struct CoordTypeInfo {
  AxisRow x;
  AxisRow y;
  LegendGeometry legend;
  Builder builder = Builder::None;
  bool ownArrowheads = false;  // each axis may take its own arrowhead
};

// The type buttons' table, types 0 to 8; type 3 and any other number have no entry.
std::optional<CoordTypeInfo> CoordTypeTable(int type);

// The builder the insert runs for `type`.
Builder BuilderFor(int type);

}  // namespace coords
