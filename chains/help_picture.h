#pragma once

#include <QImage>

namespace chains {

// The chain window's help picture: an atom cell holding "C" with its eight bond places dotted
// and one bond drawn east, beside two notes on using the bond places.
QImage chainHelpPicture();

}  // namespace chains
