#pragma once

#include "coords/axes_inputs.h"
#include "coords/coord_types.h"

namespace coords {

// The coordinate-system builders: each assembles its system at the word processor's selection
// from the shared template's pieces and groups it. They fail with the word processor's error
// (the pieces placed so far stay, ungrouped); the caller reports it. Each returns the name of
// the drawing it wrote, empty when it placed nothing.

// Four quadrants, upper and right half-planes: one frame of two crossing axes when both axes
// have as many negative as positive ticks, two separate axes otherwise.
QString BuildFourQuadrantAxes(const AxesInputs& in, BuildProgress& progress);
// The first quadrant with short ticks on its axes.
QString BuildAxesType0(const AxesInputs& in, BuildProgress& progress);
// The first quadrant over a grid: each tick a line across the whole grid.
QString BuildAxesType1(const AxesInputs& in, BuildProgress& progress);
// The origin at the top left, the X axis along the top, the Y axis running down.
QString BuildFramedAxes(const AxesInputs& in, BuildProgress& progress);
// A lone number line, horizontal or vertical.
QString BuildXAxisOnly(const AxesInputs& in, BuildProgress& progress);
QString BuildYAxisOnly(const AxesInputs& in, BuildProgress& progress);

// What the window's insert does: runs `builder` and stands its drawing at the caret's line.
// Fails as the builders do.
void InsertAxes(Builder builder, const AxesInputs& in, BuildProgress& progress);

// The progress maximum of a build of `type` (the ticks of both axes and 5); a build whose
// maximum passes 32767 is refused before it starts.
double ProgressMaximum(int type, const AxesInputs& in);
constexpr double kMostProgress = 32767;

}  // namespace coords
