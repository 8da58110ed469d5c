/*
 * Maps a type button's number to the state and texts of its two axis rows, its legend positions
 * and its builder, all held in one table that the builder lookup reads too.
 */
#include "coords/coord_types.h"

namespace coords {
namespace {

constexpr AxisRow kFirstQuadrant{true, false, "0", "1", "10"};
constexpr AxisRow kBothSides{true, true, "5", "1", "5"};
constexpr AxisRow kOff{false, false, "0", "0", "0"};

}  // namespace

std::optional<CoordTypeInfo> CoordTypeTable(int type) {
  switch (type) {
    case 0:
      return CoordTypeInfo{kFirstQuadrant, kFirstQuadrant, {2490, 300, 285, 2475}, Builder::Type0};
    case 1:
      return CoordTypeInfo{kFirstQuadrant, kFirstQuadrant, {2490, 300, 285, 2475}, Builder::Type1};
    case 2:
      return CoordTypeInfo{
          kBothSides, kBothSides, {1717.5, 1635, 1620, 1707.5}, Builder::FourQuadrants, true};
    // Joins types 2 and 0: X runs both ways, so the Y axis takes type 2's middle position, 1635,
    // while Y has no negative side, so the X axis takes type 0's low one, 2490.
    case 4:
      return CoordTypeInfo{
          kBothSides, kFirstQuadrant, {2490, 1635, 1620, 2475}, Builder::FourQuadrants, true};
    case 5:
      return CoordTypeInfo{
          kFirstQuadrant, kBothSides, {1717.5, 300, 285, 1707.5}, Builder::FourQuadrants, true};
    case 6:
      return CoordTypeInfo{
          kFirstQuadrant, kFirstQuadrant, {680, std::nullopt, 285, 665}, Builder::Framed};
    case 7:
      return CoordTypeInfo{
          {true, true, "5", "1", "5"}, kOff, {1717.5, {}, {}, 1707.5}, Builder::XOnly};
    case 8:
      return CoordTypeInfo{kOff, {true, true, "5", "1", "5"}, {{}, 1635, 1620, {}}, Builder::YOnly};
    default:
      return std::nullopt;
  }
}

Builder BuilderFor(int type) {
  // Type 3 has no entry, so it gives None just as an unknown number does.
  const auto info = CoordTypeTable(type);
  return info ? info->builder : Builder::None;
}

}  // namespace coords
