#pragma once

#include <QString>

#include "controls/uc_butt_h.h"

namespace shell {

// The side of the square picture buttons of the tool bar and its hover panels, in twips.
constexpr int kToolButtonTwips = 390;

// Gives a picture button of the tool bar or of a hover panel its look and place (twips): a flat
// square that rises under the cursor, its tooltip its only text, its picture the named tool icon
// filling it. A disabled button keeps its tooltip and shows its picture greyed.
void setUpToolButton(controls::ucButtH& button, int left, int top, const QString& tip,
                     const QString& icon, bool enabled = true);

// Shows the window `name` modeless, creating it when it is not loaded. False when that window is
// not built (a name only) or could not load.
bool showWindow(const QString& name);

}  // namespace shell
