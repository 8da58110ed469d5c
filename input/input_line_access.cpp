/*
 * Gives other windows access to the input window: focusing only looks for an open one, while
 * showing and inserting may create it.
 */
#include "input/input_line_access.h"

#include "platform/forms/control_error.h"
#include "shell/windows.h"

namespace input {

TAVO* openInputWindow() { return shell::find<TAVO>(); }

void showInputWindow() {
  if (TAVO* input = shell::touch<TAVO>()) input->Show(forms::Form::vbModeless);
}

void focusInputLine() {
  TAVO* input = openInputWindow();
  if (!input) return;
  // SetFocus raises when the control cannot take the focus; the caller is to go on regardless.
  try {
    input->Text1.SetFocus();
  } catch (const forms::ControlError&) {
  }
}

void insertIntoInputLine(const QString& text) {
  if (TAVO* input = shell::touch<TAVO>()) input->Text1.setSelText(text);
}

}  // namespace input
