#pragma once

namespace forms {
class FormRegistry;
}

namespace resources {

// Defines the resource library's windows in a registry.
void defineResourceWindows(forms::FormRegistry& registry);

}  // namespace resources
