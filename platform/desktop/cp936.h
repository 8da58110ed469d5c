#pragma once

#include <QString>

// Character codes of code page 936, the codes the key handlers work on: ASCII as itself and
// every other character as its double-byte code, lead byte high ("＋" is 0xA3AB).
namespace desktop {

// The code of one character (a code point); '?' (63) for a character the code page lacks.
int cp936Code(char32_t ch);

// The character of a code; empty for a code that is not a character of the code page.
QString fromCp936Code(int code);

}  // namespace desktop
