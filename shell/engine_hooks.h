#pragma once

#include "engine/window_hooks.h"

namespace shell {

// The engine's message window: the real `MsgB`, shown modally with the text in `Label1`.
class MsgBHook : public engine::MessageWindow {
 public:
  void showLabel1(const QString& text) override;
};

// The engine's start dialog: the real `startD`, created hidden when it is not loaded.
class StartDHook : public engine::StartDialogHook {
 public:
  void setOption2(bool value) override;
};

}  // namespace shell
