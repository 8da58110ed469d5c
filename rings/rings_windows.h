#pragma once

namespace forms {
class FormRegistry;
}

namespace rings {

// Defines the ring window in a registry.
void defineRingsWindows(forms::FormRegistry& registry);

}  // namespace rings
