#pragma once

namespace forms {
class FormRegistry;
}

namespace input {

// Defines the notation input window in a registry.
void defineInputWindows(forms::FormRegistry& registry);

}  // namespace input
