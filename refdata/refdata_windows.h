#pragma once

namespace forms {
class FormRegistry;
}

namespace refdata {

// Defines the reference window in a registry.
void defineRefdataWindows(forms::FormRegistry& registry);

}  // namespace refdata
