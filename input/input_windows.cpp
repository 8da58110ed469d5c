#include "input/input_windows.h"

#include "input/tavo.h"
#include "platform/forms/form_registry.h"

namespace input {

void defineInputWindows(forms::FormRegistry& registry) {
  registry.define(QString::fromLatin1(TAVO::kFormName), [] { return new TAVO; });
}

}  // namespace input
