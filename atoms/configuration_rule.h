#pragma once

#include <QString>
#include <optional>

namespace atoms {

// The three ways a configuration is written; the values are the indexes of the window's form
// options.
enum class ConfigurationForm {
  Full = 0,          // every subshell: 1s22s22p6...
  NobleGasCore = 1,  // a noble-gas core in brackets, then the rest: [Ar]3d64s2
  Valence = 2,       // the valence subshells only: 3d64s2
};

// The electron configuration of the element with nuclear charge `charge` (1 to 88) in `form`,
// the electron counts written straight after their subshell letters; nothing for other
// charges.
std::optional<QString> ConfigurationRule(int charge, ConfigurationForm form);

}  // namespace atoms
