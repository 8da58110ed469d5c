#pragma once

#include <QImage>

#include "controls/uc_butt_h.h"

namespace shell {

// The start window's picture: the program's name over a benzene ring.
QImage splashPicture();
// The start dialog's confirmation button: a check mark.
controls::ButtonPicture confirmPicture();

}  // namespace shell
