#pragma once

#include <array>

namespace rings {

// A common skeleton of the upright carbon ring: the orders of sides 1-6 (left, upper left,
// upper right, right, lower right, lower left), of the upper and of the lower inner bar, and
// whether the aromatic circle shows.
struct Skeleton {
  std::array<int, 8> orders;
  bool circle;
};

inline constexpr std::array<Skeleton, 11> kCarbonSkeletons = {{
    {{1, 0, 0, 1, 0, 0, 1, 1}, false},  // four-membered ring
    {{1, 1, 1, 1, 1, 1, 0, 0}, false},  // cyclohexane
    {{2, 1, 2, 1, 2, 1, 0, 0}, false},  // Kekulé benzene
    {{1, 1, 1, 1, 1, 1, 0, 0}, true},   // benzene with its circle
    {{2, 1, 1, 2, 1, 1, 0, 0}, false},  // cyclohexadiene, double bonds upright
    {{1, 1, 2, 1, 1, 2, 0, 0}, false},  // cyclohexadiene, double bonds sloping
    {{1, 1, 1, 1, 0, 0, 0, 1}, false},  // cyclopentane, point up
    {{1, 0, 0, 1, 1, 1, 1, 0}, false},  // cyclopentane, point down
    {{2, 0, 0, 2, 1, 1, 1, 0}, false},  // cyclopentadiene, point down
    {{2, 1, 1, 2, 0, 0, 0, 1}, false},  // cyclopentadiene, point up
    {{1, 2, 0, 0, 0, 2, 0, 0}, false},  // three-side chain
}};

}  // namespace rings
