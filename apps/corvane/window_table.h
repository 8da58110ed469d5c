#pragma once

#include <QStringList>

namespace forms {
class FormRegistry;
}

namespace corvane {

// Every window of the program by name: the ones built are defined, the rest are declared, so
// that showing one of those does nothing until it is built.
void defineProgramWindows(forms::FormRegistry& registry, bool anotherCopyRuns);

// The names of the windows not built yet.
const QStringList& namesNotBuilt();

}  // namespace corvane
