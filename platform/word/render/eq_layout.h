#pragma once

#include <QStringView>
#include <vector>

#include "platform/word/render/formula_box.h"
#include "platform/word/text/text_measurer.h"

namespace word::model {

// Lays out an EQ field code ("EQ \f(1,2)") as the field shows it, in the
// field's character format. Widths come from `measurer`; heights from the
// font size (an em box of 0.8 above and 0.2 below the baseline), so the
// result is the same on every machine for a fixed measurer. The code's
// characters that are formatted apart from the field (`codeFormats`, one
// for each) keep their own font, their size relative to the field's and
// their sub- or superscript.
EqBox layoutEq(QStringView code, const CharFormat& format, const TextMeasurer& measurer,
               const std::vector<CharFormat>& codeFormats = {});

}  // namespace word::model
