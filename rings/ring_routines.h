#pragma once

#include <QPointF>
#include <QString>

#include "platform/word/api/application.h"

namespace rings {

// The three ring editors draw with the same routines and differ in two policies.
enum class RingForm {
  Upright,           // the upright hetero ring
  HorizontalCarbon,  // the horizontal carbon ring
  HorizontalHetero,  // the horizontal hetero ring
};

// Makes the second line of a double ring bond 2 pt shorter than the first, so that it clears the
// neighbouring sides inside the ring. A sloping or upright line keeps its slope; a level one
// gives up width.
void ShortenSecondLine(const word::Shape& line);

// What the label writer carries from one substituent to the next, as each editor keeps it.
struct LabelState {
  int labelWidth = 0;         // points the label is moved left of its anchor
  QString measureLabelFor;    // upright form: not empty asks the next label to be measured
  bool measureLabel = false;  // horizontal forms: measure the next label whatever its text
  bool noWidthShift = false;  // horizontal forms: the next label is measured but not shifted
  int labelShiftX = 0;        // horizontal forms: added to every label's Left
  QString firstGlyphName;     // the first glyph of the substituent drawn last
  QString labelShapeName;     // the label box written last
};

// A ring bond as drawn in the current write: whether it was drawn, and where its first line
// landed (whole points).
struct RingSide {
  bool drawn = false;
  int left = 0;
  int top = 0;
};

// Draws a ring bond of `order` (1-3; anything else draws nothing and leaves the out values) as
// copies of the glyph `entryName` at the selection, each named at once, and hands back where
// the first copy landed: in whole points (halves to even) for int out values, exactly for
// double ones. Further copies are placed from the values handed back: a double bond's second
// line at (doubleDx, doubleDy), a triple bond's second at (secondDx, secondDy) and its third at
// (thirdDx, thirdDy). The third copy's offsets come before the second's, as the writers'
// tables list them.
void WriteRingBond(int order, const QString& entryName, int& firstLeft, int& firstTop,
                   double doubleDx, double doubleDy, double thirdDx, double thirdDy,
                   double secondDx, double secondDy);
void WriteRingBond(int order, const QString& entryName, double& firstLeft, double& firstTop,
                   double doubleDx, double doubleDy, double thirdDx, double thirdDy,
                   double secondDx, double secondDy);

// Inserts `entryName` at the selection and gives the new shape its own name at once (raising
// `ShapeCounter`). When naming fails the shape is deleted again, so that no shape is left under
// the entry's name for a later insertion to be mistaken for.
word::Shape InsertNamedShape(const QString& entryName);

// The template entry of a ring-position atom: "Huans" and the atom text.
QString ringAtomEntry(const QString& atom);

// Draws the ring-position atom `atom` from its entry at (baseLeft + dx, baseTop + dy), its letters
// in the labels' font and size (`ChemFontName`, `ChemFontSize`) and centred where the entry's
// size centres them. Any failure (no entry for that text among them) ends it silently and leaves no
// shape behind under the entry's name; returns whether the atom was drawn.
bool WriteRingAtom(const QString& atom, int baseLeft, int baseTop, double dx, double dy);

// The offsets of one substituent, in points: glyph copies from the base of the side in use,
// label anchors from the first copy.
struct SubstituentOffsets {
  QPointF singleA, singleB;
  QPointF doubleA1, doubleA2, doubleB1, doubleB2;
  QPointF tripleA2, tripleA3, tripleB2, tripleB3;
  QPointF labelSingleA, labelSingleB;
  QPointF labelDoubleA, labelDoubleB;
  QPointF labelTripleA, labelTripleB;
};

// Types `text` into a new label box at the selection (ring labels are 12.8 pt high) and sets
// `labelWidth` by the form's rule, using up the one-label requests of `state`. Returns the box,
// still bearing the entry's name.
word::Shape WriteLabelBox(const QString& text, LabelState& state, RingForm form);

// Draws a substituent of `order` (1-3) at the ring position where sides A and B meet: the
// glyph copies placed from side A when it was drawn, else from side B; with neither side drawn
// nothing at all. Then the label `text`, if any, left of or at its anchor and 13 pt above it,
// after which the selection is collapsed at the first glyph, outside the label. Returns the
// number of shapes drawn.
int WriteSubstituent(int order, const RingSide& sideA, const RingSide& sideB, const QString& text,
                     const QString& entryName, const SubstituentOffsets& offsets, LabelState& state,
                     RingForm form);

}  // namespace rings
