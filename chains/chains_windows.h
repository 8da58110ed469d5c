#pragma once

namespace forms {
class FormRegistry;
}

namespace chains {

// Defines the chain-structure window in a registry.
void defineChainsWindows(forms::FormRegistry& registry);

}  // namespace chains
