#pragma once

namespace forms {

// The first visible row of a grid with a header row after one wheel message: three rows on for
// a wheel turned towards the user (delta 0 or below), three back for one turned away, never
// above row 1 nor beyond the last row (rows - 1). A message moves three rows whatever its
// distance: a fast spin that reports two notches at once still moves three.
int wheelTopRow(int topRow, int rows, int delta);

}  // namespace forms
