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

}  // namespace input
