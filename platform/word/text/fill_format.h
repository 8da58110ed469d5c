#pragma once

#include <array>
#include <optional>
#include <vector>

namespace word::model {

// How a line (a shape's outline, an arrow, the outline of letters) is drawn.
struct LineFormat {
  bool visible = true;
  double weight = 0.75;
  int dashStyle = 1;            // solid
  int color = 0;                // BGR
  int beginArrowheadStyle = 1;  // none
  int beginArrowheadLength = 2;
  int beginArrowheadWidth = 2;
  int endArrowheadStyle = 1;
  int endArrowheadLength = 2;
  int endArrowheadWidth = 2;
  bool operator==(const LineFormat&) const = default;
};

// A colour of a gradient and where along it the colour stands (0 to 1): BGR, with what the file
// did to it: its transparency and its luminance scaled by `lumMod`, then raised by `lumOff`.
struct GradientStop {
  double position = 0;
  int color = 0;
  double transparency = 0;
  double lumMod = 1;
  double lumOff = 0;
  bool operator==(const GradientStop&) const = default;
};

// A gradient fill as a file gave it: its stops, and the way they run: along a line at `angle`
// degrees clockwise from left to right (`scaled`: the angle as in a square stretched to the
// box), or out from a focus (the box less `focus`'s insets, fractions of its sides) along a
// circle, a rectangle or the shape's outline.
struct Gradient {
  enum class Path { Linear, Circle, Rectangle, Shape };
  std::vector<GradientStop> stops;
  Path path = Path::Linear;
  std::optional<double> angle;  // a linear one's, when the file gave it
  std::optional<bool> scaled;
  std::optional<std::array<double, 4>> focus;  // left, top, right, bottom
  std::optional<bool> rotateWithShape;
  // The fill's colour and transparency as read: an edit to either makes the fill a plain one.
  int color = 0;
  double transparency = 0;
  bool operator==(const Gradient&) const = default;
};

// How an area (a shape, the letters of text) is filled.
struct FillFormat {
  bool visible = true;
  int color = 0xFFFFFF;
  double transparency = 0;
  // A radial fill, as a lit ball shows: this colour (BGR) in a spot up and left of the
  // middle, turning into `color` at the rim; -1 for a solid fill.
  int shade = -1;
  // The gradient a file gave the fill, whose last stop's colour is `color`.
  std::optional<Gradient> gradient{};
  bool radial() const { return shade >= 0 && shade <= 0xFFFFFF; }
  // The gradient, while the fill is shown and its colour is still the one read.
  const Gradient* shownGradient() const {
    return visible && gradient && gradient->color == color && gradient->transparency == transparency
               ? &*gradient
               : nullptr;
  }
  bool operator==(const FillFormat&) const = default;
};

}  // namespace word::model
