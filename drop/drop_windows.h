#pragma once

namespace forms {
class FormRegistry;
}

namespace drop {

// Defines the drop windows and the key-tip window in a registry.
void defineDropWindows(forms::FormRegistry& registry);

}  // namespace drop
