/*
 * Registers the three input windows, each under its class's own kFormName with a factory that
 * makes a new instance whenever the registry calls it.
 */
#include "input/input_windows.h"

#include "input/sym_b.h"
#include "input/tavo.h"
#include "input/tavo_tj.h"
#include "platform/forms/form_registry.h"

namespace input {
namespace {

template <class T>
void defineWindow(forms::FormRegistry& registry) {
  registry.define(QString::fromLatin1(T::kFormName), [] { return new T; });
}

}  // namespace

void defineInputWindows(forms::FormRegistry& registry) {
  defineWindow<TAVO>(registry);
  defineWindow<SymB>(registry);
  defineWindow<tavoTJ>(registry);
}

}  // namespace input
