/*
 * Holds the table of bond toggle variants and looks them up by name. The table is built on the
 * first call of bondVariants() and then shared by reference, so callers may keep pointers to its
 * entries. Two small helpers fill the three picture places of an entry: one repeats a single box,
 * the other pairs one box with lists of line positions.
 */
#include "controls/bond_variants.h"

namespace controls {

using namespace Qt::StringLiterals;

namespace {

using D = BondDirection;
using O = BondLineOrder;

constexpr unsigned kRing = kBondFr1Fr2;

// Three pictures in one box.
std::array<BondPicturePlace, 3> same(QRect box) { return {{{box, {}}, {box, {}}, {box, {}}}}; }

// Three panels in one box with one, two and three copies of the line picture.
std::array<BondPicturePlace, 3> panels(QPoint at, QList<QPoint> single, QList<QPoint> dbl,
                                       QList<QPoint> triple) {
  // 195 x 2010 twips are 13 x 134 pixels, far taller than the controls that use panels (at most
  // 225 twips), so the lower part is clipped.
  const QRect box(at, QSize(195, 2010));
  return {{{box, single}, {box, dbl}, {box, triple}}};
}

// Entries are filled by position: name, direction, line order, size, pictures, line box, single
// shown at creation, white ground, members. The two flags stand side by side, and swapping them
// would still compile.
QList<BondVariant> makeVariants() {
  // 225 twips are 15 pixels. Negative shifts centre such a box in a smaller control: moved by -45
  // twips, or 3 pixels, its middle column 7 lands on column 4 of the 8-pixel-wide ucLabelHXJ1.
  const QRect bitmap15(0, 0, 225, 225);
  const QRect bitmap15x13(0, 0, 225, 195);
  // One panel line is 9 x 15 pixels. Further copies step 30 twips (2 pixels) to the right and 15
  // twips (1 pixel) down for rising lines or up for falling ones, which sets them beside each
  // other across the slant.
  const QSize panelLine(135, 225);
  return {
      {u"ucLabelHXJ001"_s,
       D::Vertical,
       O::Centred,
       {255, 225},
       same(bitmap15),
       {},
       false,
       false,
       kBondJianVisible},
      {u"ucLabelHXJ002"_s, D::Falling, O::Centred, {225, 225}, same(bitmap15), {}, false, false, 0},
      {u"ucLabelHXJ003"_s,
       D::Horizontal,
       O::Centred,
       {225, 225},
       same(bitmap15x13),
       {},
       false,
       false,
       0},
      {u"ucLabelHXJ004"_s, D::Rising, O::Centred, {225, 225}, same(bitmap15), {}, false, false, 0},
      {u"ucLabelHXJ1"_s,
       D::Vertical,
       O::Centred,
       {120, 225},
       same(bitmap15.translated(-45, 0)),
       {},
       true,
       false,
       kRing},
      {u"ucLabelHXJ2"_s,
       D::Falling,
       O::Centred,
       {225, 225},
       same(bitmap15),
       {},
       true,
       false,
       kRing},
      {u"ucLabelHXJ3"_s,
       D::Horizontal,
       O::Centred,
       {210, 90},
       same(bitmap15x13.translated(0, -45)),
       {},
       true,
       false,
       kRing},
      {u"ucLabelHXJ4"_s,
       D::Rising,
       O::Centred,
       {195, 195},
       same(bitmap15.translated(-15, -15)),
       {},
       true,
       false,
       kRing},
      {u"ucZH1"_s,
       D::Vertical,
       O::FromRight,
       {75, 240},
       same(QRect(0, -15, 75, 255)),
       {},
       true,
       false,
       kRing},
      {u"ucZH2"_s,
       D::Vertical,
       O::FromLeft,
       {75, 240},
       same(QRect(0, -15, 75, 255)),
       {},
       true,
       false,
       kRing},
      {u"ucZH3"_s,
       D::Rising,
       O::Centred,
       {315, 195},
       {{{QRect(15, 30, 270, 165), {}},
         {QRect(0, 15, 300, 195), {}},
         {QRect(-15, 0, 330, 225), {}}}},
       {},
       true,
       false,
       kRing},
      {u"ucZH4"_s,
       D::Falling,
       O::Centred,
       {300, 195},
       {{{QRect(37, 30, 270, 165), {}},
         {QRect(22, 15, 300, 195), {}},
         {QRect(0, 0, 345, 225), {}}}},
       {},
       true,
       false,
       kRing},
      {u"ucZH5"_s,
       D::Horizontal,
       O::Centred,
       {255, 90},
       {{{QRect(0, 30, 255, 15), {}}, {QRect(0, 15, 255, 45), {}}, {QRect(0, 0, 255, 75), {}}}},
       {},
       true,
       false,
       kRing},
      {u"ucZH6"_s,
       D::Rising,
       O::Centred,
       {135, 210},
       panels({0, -15}, {{0, 0}}, {{0, 0}, {30, 15}}, {{0, 0}, {30, 15}, {60, 30}}),
       panelLine,
       true,
       false,
       kRing},
      {u"ucZH7"_s,
       D::Falling,
       O::Centred,
       {135, 225},
       panels({0, 0}, {{15, 15}}, {{15, 15}, {45, 0}}, {{15, 15}, {45, 0}, {75, -15}}),
       panelLine,
       true,
       false,
       kRing},
      {u"ucZH8"_s,
       D::Rising,
       O::Centred,
       {195, 195},
       panels({0, -15}, {{75, 0}}, {{45, 0}, {75, 15}}, {{0, 0}, {30, 15}, {60, 30}}),
       panelLine,
       true,
       false,
       kRing},
      {u"ucZH9"_s,
       D::Falling,
       O::Centred,
       {195, 195},
       panels({0, 0}, {{75, -15}}, {{45, 0}, {75, -15}}, {{15, 15}, {45, 0}, {75, -15}}),
       panelLine,
       true,
       false,
       kRing},
      {u"UserControl1"_s,
       D::Vertical,
       O::Centred,
       {105, 225},
       {{{QRect(45, 0, 60, 210), {}}, {QRect(15, 0, 90, 240), {}}, {QRect(15, 0, 90, 240), {}}}},
       {},
       true,
       true,
       kBondJianVisible},
  };
}

}  // namespace

const QList<BondVariant>& bondVariants() {
  // A const static list is never changed after it is built, so addresses of its entries stay
  // valid; BondToggle relies on this for the reference it keeps.
  static const QList<BondVariant> variants = makeVariants();
  return variants;
}

// Compares whole names, case included, one by one. The result points into the shared list, so the
// caller must not delete it.
const BondVariant* findBondVariant(const QString& name) {
  for (const BondVariant& v : bondVariants()) {
    if (v.name == name) {
      return &v;
    }
  }
  return nullptr;
}

}  // namespace controls
