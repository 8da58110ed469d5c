#pragma once

namespace forms {
class FormRegistry;
}

namespace coords {

// Defines the coordinate window in a registry.
void defineCoordsWindows(forms::FormRegistry& registry);

}  // namespace coords
