#pragma once

namespace atoms {

class ElectronDotModel;

// Draws the composed formula into the active document at the selection, as one group: per row
// atom its left bracket, left electrons, symbol, top and bottom electrons, right electrons,
// right bracket and charge, then the extra atoms above and below with the electron pair each
// shares with its host. Every shape comes from a template entry and is named by its role and
// the shape counter. Atoms without a symbol are left out; with nothing to draw, the word
// processor is not called at all.
//
// A shape that cannot be drawn is reported and left out; the rest of the formula is still
// drawn and grouped. A failure outside a single shape's step (a left bracket, the grouping, the
// move to the end of the line) ends the drawing: screen updating comes back on and the shared
// recovery is told. Either way the composer keeps the formula.
void WriteElectronDotFormula(const ElectronDotModel& formula);

}  // namespace atoms
