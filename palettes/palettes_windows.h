#pragma once

namespace forms {
class FormRegistry;
}

namespace palettes {

// Defines the picture palettes in a registry.
void definePaletteWindows(forms::FormRegistry& registry);

}  // namespace palettes
