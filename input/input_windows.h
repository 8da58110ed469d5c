#pragma once

namespace forms {
class FormRegistry;
}

namespace input {

// Defines the notation input window, its symbol palette and the reaction-condition window in a
// registry.
void defineInputWindows(forms::FormRegistry& registry);

}  // namespace input
