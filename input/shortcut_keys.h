#pragma once

#include <QString>
#include <optional>

namespace input {

// The text a shortcut key of the input line inserts: the key's virtual-key code with exactly the
// modifier mask given (1 Shift, 2 Ctrl, 4 Alt), or with any mask for F11 and F12. Nothing for
// other keys; Alt with the period key, the middle dot, is not among them.
std::optional<QString> shortcutText(int keyCode, int shift);

}  // namespace input
