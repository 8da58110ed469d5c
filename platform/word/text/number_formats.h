#pragma once

#include <QString>
#include <QStringView>

namespace word::model {

// Word's list number styles (ListLevel.NumberStyle, wdListNumberStyle...) that stand apart
// from the number formats: a bullet, a picture bullet and no number at all.
constexpr int kNumberStyleBullet = 23;
constexpr int kNumberStylePictureBullet = 249;
constexpr int kNumberStyleNone = 255;

// `n` in Roman numerals, in small letters ("xiv"); "" for 0 or less.
QString romanNumeral(int n);

// The list number style a number format a file names (w:numFmt's values: "decimal",
// "chineseCounting", ...) stands for; -1 for a name not known.
int numberStyleOfFormat(QStringView format);
// The number format's name of list number style `style`; "decimal" for a style without one.
QString numberFormatOfStyle(int style);

// `n` written in the number format a file names, as lists, page numbers and notes show it:
// 12 as "XII", "十二", "⑫", "Twelve". A format not known, or one that cannot write `n` (no
// Roman numeral for 0, no circled number past 20), writes it in Arabic digits; "none" and
// "bullet" write nothing.
QString numberInFormat(int n, QStringView format);
// The same in list number style `style`.
QString numberInStyle(int n, int style);

// `n` as a field whose code is `code` shows it: in the format its \* switch names (Arabic, roman,
// ROMAN, alphabetic, ALPHABETIC, Ordinal, CardText, CHINESENUM1 to 3), else in `otherwise`.
QString fieldNumber(int n, QStringView code, QStringView otherwise = {});

}  // namespace word::model
