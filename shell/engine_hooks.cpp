/*
 * Passes the engine's window requests on to the shell's forms; when touch yields no form, the
 * request is silently dropped.
 */
#include "shell/engine_hooks.h"

#include "shell/msg_b.h"
#include "shell/start_d.h"
#include "shell/windows.h"

namespace shell {

void MsgBHook::showLabel1(const QString& text) {
  if (MsgB* msgB = touch<MsgB>()) {
    msgB->Label1.setText(text);
    msgB->Show(forms::Form::vbModal);
  }
}

void StartDHook::setOption2(bool value) {
  if (startD* dialog = touch<startD>()) dialog->Option2.setValue(value);
}

}  // namespace shell
