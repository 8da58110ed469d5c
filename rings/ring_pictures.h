#pragma once

#include <QImage>

#include "rings/carbon_skeletons.h"

namespace rings {

// A preset button's picture: the skeleton it loads, drawn as an upright hexagon in a square of
// `pixels`.
QImage skeletonPicture(const Skeleton& skeleton, int pixels);

// The help panel's pictures: how a bond place of the editors is picked (1), and how it is
// changed and cleared (2).
QImage ringHelpPicture(int which);

}  // namespace rings
