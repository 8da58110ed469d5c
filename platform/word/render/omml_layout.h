#pragma once

#include "platform/word/render/eq_layout.h"
#include "platform/word/text/table_model.h"

namespace word::model {

// The face Word's equations are set in unless their runs name another.
inline const QString kMathFace = QStringLiteral("Cambria Math");

// Lays out a Word equation (an oMath in line with the text, or an oMathPara of them on lines
// of their own, as kept from the file) in the character format of its place in the text, as
// the EQ fields' constructs are laid out: its items placed from its origin on its baseline.
// Letters are set italic and numbers, operators and function names upright, unless a run
// says otherwise; fractions, scripts, roots, brackets, n-ary signs, accents, bars, group
// characters, limits, functions, equation arrays, matrices, boxes and phantoms each as Word
// draws them.
EqBox layoutEquation(const KeptXml& equation, const CharFormat& format,
                     const TextMeasurer& measurer);

// How an oMathPara's equations stand on their lines: at the left (0), in the middle (1) or at
// the right (2) of the paragraph's width.
int equationJustification(const KeptXml& equation);

// The room a laid-out equation takes in its line: its box with a little room above and below.
Extent equationExtent(const KeptXml& equation, const EqBox& box, const CharFormat& format);

}  // namespace word::model
