#pragma once

namespace forms {
class FormRegistry;
}

namespace atoms {

// Defines the atomic structure window and the electron-dot composer in a registry.
void defineAtomsWindows(forms::FormRegistry& registry);

}  // namespace atoms
