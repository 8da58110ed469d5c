#pragma once

#include <QString>

#include "engine/chem_walk.h"

namespace engine {

// How an ion ending's count and charge stand beside or over each other.
enum class StackedLayout {
  Script,    // count as subscript, charge as superscript, side by side
  TwoLines,  // Word's two lines in one: charge over count
  Field,     // an "EQ \s()" field: charge over count
};

// The layout the "SO42" setting asks for. A value outside 0 to 2 is taken as
// the script layout: no ending may lose its count and charge.
StackedLayout ReadStackedLayout();

enum class EndingSign {
  Minus,      // the Symbol minus ("－" when stacked)
  Plus,       // the Symbol plus ("＋" when stacked)
  TypedPlus,  // a plain "+" typed as text
};

// The tail of an ion after its plain part.
struct IonEnding {
  QString count;   // the lower part
  QString charge;  // the charge digit before the sign; empty for a charge of one
  EndingSign sign;
  // Script layout only: the Font.Position of the count and of the charge, in
  // points.
  double countRaise = 0;
  double chargeRaise = 0;
};

// Writes `ending` at the selection in `layout`, bold in the charge font. The
// selection's format is put back afterwards, and only text the writer typed
// is removed again.
void WriteIonEnding(ChemWalk& walk, StackedLayout layout, const IonEnding& ending);

}  // namespace engine
