#pragma once

#include <QtGlobal>
#include <vector>

namespace desktop {

// The thread's keyboard layout (GetKeyboardLayout, ActivateKeyboardLayout). The desktop has no
// per-thread layouts a program may switch, so the service only keeps what was asked of it: the
// layout handle last activated is the current one, and every activation is recorded. Windows
// that want plain key codes switch input-method composition off on themselves instead.
class KeyboardLayouts {
 public:
  // The layout a thread starts with: US English.
  static constexpr quint32 kStartLayout = 0x04090409;

  quint32 current() const { return current_; }
  // Makes `layout` current and returns the one it replaces.
  quint32 activate(quint32 layout) {
    const quint32 previous = current_;
    current_ = layout;
    activated_.push_back(layout);
    return previous;
  }
  // Every handle passed to activate, oldest first.
  const std::vector<quint32>& activated() const { return activated_; }

 private:
  quint32 current_ = kStartLayout;
  std::vector<quint32> activated_;
};

}  // namespace desktop
