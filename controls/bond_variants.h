#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>

namespace controls {

// The direction of a bond line. Rising runs from lower left to upper right, falling from upper
// left to lower right.
enum class BondDirection { Vertical, Horizontal, Rising, Falling };

// Where the lines of a double or triple bond sit: around the middle of the picture, or starting
// at its right (left) edge with the further lines towards the other side.
enum class BondLineOrder { Centred, FromRight, FromLeft };

// One of the three bond pictures (single, double, triple) of a variant. Boxes and positions are
// in twips (15 a pixel) from the control's top-left corner; what lies past the control's edge is
// clipped.
struct BondPicturePlace {
  QRect box;
  // Panels only: the places, inside the box, of the copies of the one-line picture. Without
  // them the picture holds as many parallel lines as its bond order.
  QList<QPoint> lineCopies;
};

// The members a variant offers beyond s, strNa, Fr and BondClicked.
enum BondMember : unsigned {
  kBondFr1Fr2 = 1,
  kBondJianVisible = 2,
};

// One of the named variants of the bond toggle: direction and pictures of its bond, default
// size, what shows at creation and which members it offers.
struct BondVariant {
  QString name;
  BondDirection direction;
  BondLineOrder order;
  QSize size;  // twips
  std::array<BondPicturePlace, 3> pictures;
  QSize lineBox;  // twips; the one-line picture of the panels
  bool singleShownAtCreation;
  bool whiteGround;  // black on white pictures over the default control background
  unsigned members;
};

// All variants, in the order the structure editors name them.
const QList<BondVariant>& bondVariants();

// The variant of that name; null for an unknown name.
const BondVariant* findBondVariant(const QString& name);

}  // namespace controls
