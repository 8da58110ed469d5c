#pragma once

#include <vector>

#include "platform/word/text/char_format.h"

namespace word::model {

// One line of a border as it is drawn (w:bdr, a side of w:pBdr, w:pgBorders, w:tblBorders or
// w:tcBorders): its kind (wdLineStyle..., 0 for none), width and the room it keeps from the text,
// in points, its colour (BGR) and whether it casts a shadow.
struct BorderSide {
  int style = 0;
  double width = 0;
  double space = 0;
  int color = kColorAutomatic;
  bool shadow = false;

  bool drawn() const { return style != 0 && width > 0; }
  // A stroke it is drawn with: its width and its middle's distance from the top (or left) edge
  // of the line; a wavy stroke swings that far to either side of its middle.
  struct Stroke {
    double at = 0;
    double width = 0;
    double wave = 0;
  };
  // Its strokes from the top (or left) edge: a double line is two strokes of its width with as
  // much between them, a triple one three; a thin-thick line a stroke of its width above (or
  // left of) a thin one, a thick-thin one the thin one first; a wavy line a stroke swinging its
  // width to either side, a double wavy one two such side by side.
  std::vector<Stroke> strokes() const;
  // How wide it is drawn, from its first stroke's outer edge to its last one's, waves included.
  double drawnWidth() const;
  // The room the line and its distance take beside the text.
  double room() const { return drawn() ? drawnWidth() + space : 0; }
  bool operator==(const BorderSide&) const = default;
};

}  // namespace word::model
