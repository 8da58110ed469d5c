#pragma once

#include <QList>
#include <optional>

namespace atoms {

// The electron counts of shells 1, 2, ... of the element with nuclear charge `charge`, as a
// chemistry teacher draws them, for 1 to 106; the list ends at the outermost occupied shell.
// Nothing for other charges.
std::optional<QList<int>> ShellRule(int charge);

}  // namespace atoms
