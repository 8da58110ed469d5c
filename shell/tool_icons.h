#pragma once

#include <QIcon>
#include <QString>

#include "controls/uc_butt_h.h"

namespace shell {

// The pictures of the tool bar, its hover panels and the tray, drawn from the vector icons
// shipped with the program (assets/icons/<name>.svg) at the size a button shows them. An
// unknown name gives no picture.
controls::ButtonPicture toolIcon(const QString& name, int pixels);
// The program's own icon: the tray's and the windows'.
QIcon programIcon();

}  // namespace shell
