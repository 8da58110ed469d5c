#pragma once

#include "platform/desktop/sys_color.h"

namespace shell {

// The answer marking before the user changes it: answers marked in green, and green, blue and
// red also taken for answers.
constexpr desktop::ColorRef kDefaultAnswerColor = 0x008000;
constexpr desktop::ColorRef kDefaultAnswerColorH1 = 0x008000;
constexpr desktop::ColorRef kDefaultAnswerColorH2 = 0xFF0000;
constexpr desktop::ColorRef kDefaultAnswerColorH3 = 0x0000FF;

}  // namespace shell
