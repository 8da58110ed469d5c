/*
 * Passes the placement cursor's questions and choices to the tool's own controls; when touch
 * yields no window, noAttaching answers false and the other calls do nothing.
 */
#include "palettes/ktt_options.h"

#include "palettes/ktt.h"
#include "shell/windows.h"

namespace palettes {

bool KttOptions::noAttaching() {
  const Ktt* ktt = shell::touch<Ktt>();
  return ktt && ktt->Option3.Value();
}

void KttOptions::enableSameSize() {
  if (Ktt* ktt = shell::touch<Ktt>()) ktt->Check3.setEnabled(true);
}

void KttOptions::chooseDefaultAttaching() {
  if (Ktt* ktt = shell::touch<Ktt>()) ktt->Option1.setValue(true);
}

void KttOptions::chooseCentreAttaching() {
  if (Ktt* ktt = shell::touch<Ktt>()) ktt->Option2.setValue(true);
}

}  // namespace palettes
