#pragma once

#include <QString>
#include <optional>

#include "platform/word/text/table_model.h"

namespace word::model {

// The namespace of Word's equations.
inline const QString kMathNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/math");

// Whether kept markup is an equation: one in line with the text (oMath) or a paragraph of
// them on lines of their own (oMathPara).
bool isEquation(const KeptXml& element);
bool isDisplayedEquation(const KeptXml& element);

// The characters an equation holds, as reading its text gives them: those of its runs, in
// order, without what its structures draw (bars, signs, brackets) or their properties.
QString equationText(const KeptXml& equation);

// The colour (a BGR colour number) a w:rPr of an equation's run or structure states; none for
// none or "auto".
std::optional<int> statedColour(const KeptXml* rPr);
// The colour every run of an equation states alike, as Font.Color reads it over the equation;
// none when they differ or one states none.
std::optional<int> equationColour(const KeptXml& equation);

}  // namespace word::model
