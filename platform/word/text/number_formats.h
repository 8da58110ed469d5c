#pragma once

#include <QString>
#include <QStringView>

namespace word::model {

// `n` in Roman numerals, in small letters ("xiv"); "" for 0 or less.
QString romanNumeral(int n);

// `n` written in the number format a file names (w:fmt's values: "decimal", "upperRoman",
// "chineseCounting", ...), as the page number fields show it. A format not known, or one that
// cannot write `n` (no Roman numeral for 0, no circled number past 50), writes it in Arabic
// digits.
QString numberInFormat(int n, QStringView format);

}  // namespace word::model
