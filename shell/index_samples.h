#pragma once

#include <QImage>

namespace shell {

// The samples beside the settings dialog's choices for a charge written over a count, both
// showing the sulfate ion: two lines in one squeezes the charge and the count into the height
// of one line; a field stacks them at a readable size and needs more room above and below.
QImage twoLinesInOneSample();
QImage fieldSample();

}  // namespace shell
