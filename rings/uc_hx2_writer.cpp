// The upright hetero ring's writer: which shape is drawn from which entry, in which order and
// against which ring side.
#include "engine/messages.h"
#include "platform/desktop/message_box.h"
#include "platform/word/base/automation_error.h"
#include "rings/uc_hx2.h"

namespace rings {
namespace uc_hx2_writer {

struct BondRow {
  const char* entry;
  QPointF dbl, second, third;
};

// Sides 1-6: their entries carry their own place, so only the added lines are moved.
constexpr BondRow kSides[6] = {
    {"xhc6", {2.57, 0.7}, {1.29, -0.3}, {-1.91, -0.3}},
    {"xhc1", {3.12, 2.93}, {1.19, 1.59}, {-0.41, -1.19}},
    {"xhc2", {0.38, 2.93}, {-1.15, 1.59}, {0.45, -1.19}},
    {"xhc3", {-0.91, 0.7}, {-1.39, -0.3}, {1.81, -0.3}},
    {"xhc4", {0.38, -1.03}, {-1.15, -1.69}, {0.45, 1.09}},
    {"xhc5", {3.12, -1.03}, {1.19, -1.69}, {-0.41, 1.09}},
};
// The upper and lower inner bar.
constexpr BondRow kBars[2] = {
    {"xhc7", {0.2, 3}, {0, -1.5}, {0, 1.5}},
    {"xhc8", {0.2, -1.1}, {0, -1.5}, {0, 1.5}},
};

struct SubstituentRow {
  const char* entry;
  int sideA, sideB;  // ring sides 1-6 meeting at the substituent's position
  SubstituentOffsets o;
};

// Substituents 1-14: glyph offsets from the side in use, then label anchors from the first
// glyph. They are fitted, as one set, to the ring and the strokes of the shipped template
// (rings.txt, and "yH001" of carbon_ring.txt, every stroke 13 pt long): from the recorded place of
// either side, a single line (and a triple's middle one) leaves from its vertex, and the label box
// meets the bond's far end: beside it for the level and slanted bonds, above or below it for
// the upright ones, the first letter over the line. A template drawn differently needs them
// fitted again.
const SubstituentRow kSubstituents[14] = {
    {"yH001",
     2,
     3,
     {{5.9, -12.8},
      {-6.1, -12.8},
      {6.9, -12.8},
      {4.9, -12.8},
      {-5.1, -12.8},
      {-7.1, -12.8},
      {7.5, -12.8},
      {4.3, -12.8},
      {-4.5, -12.8},
      {-7.7, -12.8},
      {5.1, -0.2},
      {5.1, -0.2},
      {4.1, -0.2},
      {4.1, -0.2},
      {5.1, -0.2},
      {5.1, -0.2}}},
    {"xhc1",
     2,
     3,
     {{11.65, -6.3},
      {-0.35, -6.3},
      {12.15, -5.43},
      {11.15, -7.17},
      {0.15, -5.43},
      {-0.85, -7.17},
      {12.45, -4.91},
      {10.85, -7.69},
      {0.45, -4.91},
      {-1.15, -7.69},
      {13.66, 6.83},
      {13.66, 6.83},
      {13.66, 6.46},
      {13.66, 6.46},
      {13.66, 6.83},
      {13.66, 6.83}}},
    {"xhc1",
     3,
     4,
     {{10.91, 0.2},
      {5.91, -6.8},
      {11.41, 1.07},
      {10.41, -0.67},
      {6.41, -5.93},
      {5.41, -7.67},
      {11.71, 1.59},
      {10.11, -1.19},
      {6.71, -5.41},
      {5.11, -8.19},
      {14.01, 7.3},
      {14.01, 7.3},
      {14.01, 5.93},
      {14.01, 5.93},
      {14.01, 7.3},
      {14.01, 7.3}}},
    {"yH004",
     3,
     4,
     {{10.91, 3.08},
      {5.91, -3.92},
      {10.91, 4.08},
      {10.91, 2.08},
      {5.91, -2.92},
      {5.91, -4.92},
      {10.91, 4.68},
      {10.91, 1.48},
      {5.91, -2.32},
      {5.91, -5.52},
      {15.9, 10.09},
      {15.9, 10.09},
      {15.9, 9.09},
      {15.9, 9.09},
      {15.9, 10.09},
      {15.9, 10.09}}},
    {"yH004",
     4,
     5,
     {{5.91, 9.08},
      {10.91, -3.92},
      {5.91, 10.08},
      {5.91, 8.08},
      {10.91, -2.92},
      {10.91, -4.92},
      {5.91, 10.68},
      {5.91, 7.48},
      {10.91, -2.32},
      {10.91, -5.52},
      {15.9, 10.03},
      {15.9, 10.03},
      {15.9, 9.03},
      {15.9, 9.03},
      {15.9, 10.03},
      {15.9, 10.03}}},
    {"xhc2",
     4,
     5,
     {{5.91, 12.7},
      {10.91, -0.3},
      {5.41, 13.57},
      {6.41, 11.83},
      {10.41, 0.57},
      {11.41, -1.17},
      {5.11, 14.09},
      {6.71, 11.31},
      {10.11, 1.09},
      {11.71, -1.69},
      {14.01, 13.08},
      {14.01, 13.08},
      {15.01, 11.71},
      {15.01, 11.71},
      {14.01, 13.08},
      {14.01, 13.08}}},
    {"xhc2",
     5,
     6,
     {{-0.35, 6.2},
      {11.65, 6.2},
      {-0.85, 7.07},
      {0.15, 5.33},
      {11.15, 7.07},
      {12.15, 5.33},
      {-1.15, 7.59},
      {0.45, 4.81},
      {10.85, 7.59},
      {12.45, 4.81},
      {13.66, 12.55},
      {13.66, 12.55},
      {14.66, 12.18},
      {14.66, 12.18},
      {13.66, 12.55},
      {13.66, 12.55}}},
    {"yH001",
     5,
     6,
     {{-6.1, 6.2},
      {5.9, 6.2},
      {-7.1, 6.2},
      {-5.1, 6.2},
      {4.9, 6.2},
      {6.9, 6.2},
      {-7.7, 6.2},
      {-4.5, 6.2},
      {4.3, 6.2},
      {7.5, 6.2},
      {5.1, 26.08},
      {5.1, 26.08},
      {6.1, 26.08},
      {6.1, 26.08},
      {5.1, 26.08},
      {5.1, 26.08}}},
    {"xhc1",
     5,
     6,
     {{-11.61, 6.2},
      {0.39, 6.2},
      {-12.11, 5.33},
      {-11.11, 7.07},
      {-0.11, 5.33},
      {0.89, 7.07},
      {-12.41, 4.81},
      {-10.81, 7.59},
      {-0.41, 4.81},
      {1.19, 7.59},
      {3.3, 12.55},
      {3.3, 12.55},
      {3.3, 13.92},
      {3.3, 13.92},
      {3.3, 12.55},
      {3.3, 12.55}}},
    {"xhc1",
     6,
     1,
     {{-10.87, -0.3},
      {-5.87, 12.7},
      {-11.37, -1.17},
      {-10.37, 0.57},
      {-6.37, 11.83},
      {-5.37, 13.57},
      {-11.67, -1.69},
      {-10.07, 1.09},
      {-6.67, 11.31},
      {-5.07, 14.09},
      {2.95, 13.08},
      {2.95, 13.08},
      {3.95, 13.45},
      {3.95, 13.45},
      {2.95, 13.08},
      {2.95, 13.08}}},
    {"yH004",
     6,
     1,
     {{-12.61, -3.92},
      {-7.61, 9.08},
      {-12.61, -4.92},
      {-12.61, -2.92},
      {-7.61, 8.08},
      {-7.61, 10.08},
      {-12.61, -5.52},
      {-12.61, -2.32},
      {-7.61, 7.48},
      {-7.61, 10.68},
      {2.8, 10.03},
      {2.8, 10.03},
      {2.8, 11.03},
      {2.8, 11.03},
      {2.8, 10.03},
      {2.8, 10.03}}},
    {"yH004",
     1,
     2,
     {{-7.61, -3.92},
      {-12.61, 3.08},
      {-7.61, -4.92},
      {-7.61, -2.92},
      {-12.61, 2.08},
      {-12.61, 4.08},
      {-7.61, -5.52},
      {-7.61, -2.32},
      {-12.61, 1.48},
      {-12.61, 4.68},
      {2.8, 10.09},
      {2.8, 10.09},
      {2.8, 11.09},
      {2.8, 11.09},
      {2.8, 10.09},
      {2.8, 10.09}}},
    {"xhc2",
     1,
     2,
     {{-5.87, -6.8},
      {-10.87, 0.2},
      {-5.37, -7.67},
      {-6.37, -5.93},
      {-10.37, -0.67},
      {-11.37, 1.07},
      {-5.07, -8.19},
      {-6.67, -5.41},
      {-10.07, -1.19},
      {-11.67, 1.59},
      {2.95, 7.3},
      {2.95, 7.3},
      {2.95, 7.67},
      {2.95, 7.67},
      {2.95, 7.3},
      {2.95, 7.3}}},
    {"xhc2",
     2,
     3,
     {{0.39, -6.3},
      {-11.61, -6.3},
      {0.89, -7.17},
      {-0.11, -5.43},
      {-11.11, -7.17},
      {-12.11, -5.43},
      {1.19, -7.69},
      {-0.41, -4.91},
      {-10.81, -7.69},
      {-12.41, -4.91},
      {3.3, 6.83},
      {3.3, 6.83},
      {2.3, 8.2},
      {2.3, 8.2},
      {3.3, 6.83},
      {3.3, 6.83}}},
};

// Ring-position atoms 1-6: the side tried first with its offset, then the other. Fitted to the
// shipped ring and atom entries, so that the atom's white box is centred on its vertex.
struct AtomRow {
  int side;
  double dx, dy;
  int otherSide;
  double otherDx, otherDy;
};
constexpr AtomRow kAtoms[6] = {
    {2, 2.61, -4.97, 3, -9.39, -4.97}, {3, 1.87, 1.53, 4, -3.13, -5.47},
    {4, -3.13, 7.53, 5, 1.87, -5.47},  {5, -9.39, 1.03, 6, 2.61, 1.03},
    {6, -8.65, -5.47, 1, -3.65, 7.53}, {1, -3.65, -5.47, 2, -8.65, 1.53}};

// The first substituent drawn with its label measured, so that the label ends at its bond.
constexpr int kFirstLeftHalf = 9;

}  // namespace uc_hx2_writer

void ucHx2::inputHx1() {
  using namespace uc_hx2_writer;
  sides_ = {};
  labels_.measureLabelFor.clear();
  QString step;
  try {
    for (int n = 1; n <= 6; ++n) {
      const int order = ucZH(n).s();
      if (order == 0) continue;
      step = QStringLiteral("环边 %1").arg(n);
      const BondRow& r = kSides[n - 1];
      RingSide& side = sides_[std::size_t(n - 1)];
      WriteRingBond(order, QString::fromLatin1(r.entry), side.left, side.top, r.dbl.x(), r.dbl.y(),
                    r.third.x(), r.third.y(), r.second.x(), r.second.y());
      side.drawn = true;
    }
    for (int bar = 0; bar < 2; ++bar) {
      const int order = ucZ(15 + bar).s();
      if (order == 0) continue;
      step = bar == 0 ? QStringLiteral("上内边") : QStringLiteral("下内边");
      const BondRow& r = kBars[bar];
      double left = 0;
      double top = 0;
      WriteRingBond(order, QString::fromLatin1(r.entry), left, top, r.dbl.x(), r.dbl.y(),
                    r.third.x(), r.third.y(), r.second.x(), r.second.y());
    }
    for (int k = 1; k <= 14; ++k) {
      const int order = ucZ(k).s();
      if (order == 0) continue;
      step = QStringLiteral("取代基 %1").arg(k);
      const SubstituentRow& r = kSubstituents[k - 1];
      if (k >= kFirstLeftHalf) {
        labels_.measureLabelFor = ucTx(k).objectName();
        labels_.labelWidth = 0;
      }
      WriteSubstituent(order, side(r.sideA), side(r.sideB), ucTx(k).txtS(),
                       QString::fromLatin1(r.entry), r.o, labels_, RingForm::Upright);
    }
  } catch (const word::AutomationError& error) {
    engine::showMessage(QStringLiteral("环状结构没有完整写入文档：写%1时出错（%2）。")
                            .arg(step, error.description()),
                        desktop::vbExclamation);
    return;
  }
  for (int n = 1; n <= 6; ++n) {
    const QString atom = HC(n).txtS();
    if (atom.isEmpty()) continue;
    const AtomRow& r = kAtoms[n - 1];
    if (side(r.side).drawn) {
      WriteRingAtom(atom, side(r.side).left, side(r.side).top, r.dx, r.dy);
    } else if (side(r.otherSide).drawn) {
      WriteRingAtom(atom, side(r.otherSide).left, side(r.otherSide).top, r.otherDx, r.otherDy);
    }
  }
}

}  // namespace rings
