#pragma once

#include <QString>

namespace quillet {

// A character's code in code page 936 as the viewer shows it: the double-byte code as four
// upper-case hexadecimal digits, a single-byte one with one or two.
QString gbkHex(QChar ch);

// "ch HEX " for a character; CR and space stand for themselves.
QString FormatGbk(QChar ch);

// "ch RRCC " with the row and cell of the GB 2312 table (two digits each, the code's bytes less
// 160); CR and space stand for themselves, and so does every other single-byte character, which
// has no row or cell. A character outside the table's area (a row or cell below zero) shows a
// message once and still gives its computed numbers.
QString FormatRowCell(QChar ch);

// The form of each character of a text, line feeds dropped.
QString convertText(const QString& text, QString (*form)(QChar));

}  // namespace quillet
