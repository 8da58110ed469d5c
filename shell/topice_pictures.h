#pragma once

#include <QImage>
#include <QSize>

namespace shell {

// The pictures of the key-hint window, by the number of the image that shows them (1 to 8):
// 1, 3 and 5 say which key is held (Shift, Ctrl, Alt), 2 and 4 list the keys that can be
// pressed next with Shift and with Ctrl and what each types, and 6, 8 and 7 are the three pieces,
// in that order, of the strip that lists the keys for Alt. Drawn at `pixels`; another number
// gives no picture.
QImage keyHintPicture(int image, QSize pixels);

}  // namespace shell
