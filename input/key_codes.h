#pragma once

namespace input {

// Codes of the typed keys that the input line's rules name.
inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kCtrlP = 16;
inline constexpr int kCtrlU = 21;
inline constexpr int kEsc = 27;
inline constexpr int kSpace = 32;
inline constexpr int kDel = 127;

// A code that stands for a character the line can show: no control code of Ctrl with a letter,
// Tab or Del.
inline constexpr bool isPrintableCode(int code) { return code >= kSpace && code != kDel; }

}  // namespace input
