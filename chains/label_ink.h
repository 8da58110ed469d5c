#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include "chains/lattice.h"

namespace chains {

// The font a chain's labels are typed in.
struct LabelFont {
  QString name;
  double size = 10;
};

// Where the letters of a chain label stand in its box, as the word processor sets them: from
// the box's top-left corner, flush left and 1 pt down (the label entry's margins), on one line
// whose baseline lies half the font's leading and the tallest ascent below that; counts lowered
// and charges raised as TypeLabelText types them, at two thirds of the size. Each character's
// ink box, relative to the box's top-left corner; a character that leaves no ink has an empty
// box.
QList<QRectF> letterInks(const QString& text, const LabelFont& font);

// The point of the label's ink that a bond leaving it toward `side` meets, relative to the
// box's top-left corner. East-going bonds leave the last letter, west-going ones the first;
// north and south ones the first too, or the last when the text begins with a capital H (HO
// above a carbon bonds through its O). Diagonal bonds meet the letter's ink box at its corner;
// vertical ones at the middle of its top or bottom; horizontal ones at its edge, half the
// capitals' height above the baseline, so that labels bonded east and west share a baseline.
QPointF bondPoint(const QString& text, Direction side, const LabelFont& font);

}  // namespace chains
