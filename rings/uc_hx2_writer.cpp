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
    {"xhc6", {2, 0.7}, {1.495, -0.5}, {-1.495, -0.5}},
    {"xhc1", {1, 2.5}, {0.8, 1.2}, {-0.5, -1.6}},
    {"xhc2", {-0.3, 2.8}, {-0.3, 1.2}, {1.1, -1.4}},
    {"xhc3", {-1.95, 0.8}, {-1.495, -0.5}, {1.495, -0.5}},
    {"xhc4", {-0.3, -1.6}, {-0.3, -1.9}, {1, 1}},
    {"xhc5", {0.6, -1.5}, {0.5, -1.9}, {-0.7, 1.05}},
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
// (rings.txt, and "yH001" of carbon_ring.txt, 8.5 pt long): from the recorded place of either
// side, a single line (and a triple's middle one) leaves from its vertex, and the label box
// meets the bond's far end: beside it for the level and slanted bonds, above or below it for
// the upright ones, the first letter over the line. A template drawn differently needs them
// fitted again.
const SubstituentRow kSubstituents[14] = {
    {"yH001",
     2,
     3,
     {{5.9, -8.5},
      {-6.1, -8.5},
      {5.15, -8.5},
      {6.65, -8.5},
      {-5.35, -8.5},
      {-6.85, -8.5},
      {4.4, -8.5},
      {7.4, -8.5},
      {-4.6, -8.5},
      {-7.6, -8.5},
      {5.1, -0.5},
      {5.1, -0.5},
      {5.85, -0.5},
      {4.35, -0.5},
      {5.1, -0.5},
      {5.1, -0.5}}},
    {"xhc1",
     2,
     3,
     {{11.65, -6.53},
      {-0.35, -6.53},
      {11.65, -6.53},
      {12.65, -5.53},
      {-0.35, -6.53},
      {0.65, -5.53},
      {12.65, -5.53},
      {10.65, -7.53},
      {0.65, -5.53},
      {-1.35, -7.53},
      {14.35, 6.53},
      {14.35, 6.53},
      {15.35, 7.53},
      {15.35, 7.53},
      {14.35, 6.53},
      {14.35, 6.53}}},
    {"xhc1",
     3,
     4,
     {{11.3, 0},
      {5.3, -7},
      {11.3, 0},
      {12.3, 1},
      {5.3, -7},
      {6.3, -6},
      {12.3, 1},
      {10.3, -1},
      {6.3, -6},
      {4.3, -8},
      {14.7, 7},
      {14.7, 7},
      {15.7, 7},
      {15.7, 7},
      {14.7, 7},
      {14.7, 7}}},
    {"yH004",
     3,
     4,
     {{11.3, 2.91},
      {5.3, -4.09},
      {11.3, 2.16},
      {11.3, 3.66},
      {5.3, -4.84},
      {5.3, -3.34},
      {11.3, 1.41},
      {11.3, 4.41},
      {5.3, -5.59},
      {5.3, -2.59},
      {10.7, 10.09},
      {10.7, 10.09},
      {10.7, 10.84},
      {10.7, 10.84},
      {10.7, 10.09},
      {10.7, 10.09}}},
    {"yH004",
     4,
     5,
     {{5.3, 8.97},
      {11.3, -4.03},
      {5.3, 8.22},
      {5.3, 9.72},
      {11.3, -4.78},
      {11.3, -3.28},
      {5.3, 7.47},
      {5.3, 10.47},
      {11.3, -5.53},
      {11.3, -2.53},
      {10.7, 10.03},
      {10.7, 10.03},
      {10.7, 10.78},
      {10.7, 10.78},
      {10.7, 10.03},
      {10.7, 10.03}}},
    {"xhc2",
     4,
     5,
     {{5.3, 12.59},
      {11.3, -0.41},
      {5.3, 12.59},
      {6.3, 11.59},
      {11.3, -0.41},
      {12.3, -1.41},
      {6.3, 11.59},
      {4.3, 13.59},
      {12.3, -1.41},
      {10.3, 0.59},
      {14.7, 13.41},
      {14.7, 13.41},
      {15.7, 12.41},
      {15.7, 12.41},
      {14.7, 13.41},
      {14.7, 13.41}}},
    {"xhc2",
     5,
     6,
     {{-0.35, 6.12},
      {11.65, 6.12},
      {-0.35, 6.12},
      {0.65, 5.12},
      {11.65, 6.12},
      {12.65, 5.12},
      {0.65, 5.12},
      {-1.35, 7.12},
      {12.65, 5.12},
      {10.65, 7.12},
      {14.35, 12.88},
      {14.35, 12.88},
      {15.35, 12.88},
      {15.35, 12.88},
      {14.35, 12.88},
      {14.35, 12.88}}},
    {"yH001",
     5,
     6,
     {{-6.1, 6.12},
      {5.9, 6.12},
      {-6.85, 6.12},
      {-5.35, 6.12},
      {5.15, 6.12},
      {6.65, 6.12},
      {-7.6, 6.12},
      {-4.6, 6.12},
      {4.4, 6.12},
      {7.4, 6.12},
      {5.1, 21.88},
      {5.1, 21.88},
      {5.85, 21.88},
      {5.85, 21.88},
      {5.1, 21.88},
      {5.1, 21.88}}},
    {"xhc1",
     5,
     6,
     {{-12, 6.12},
      {0, 6.12},
      {-12, 6.12},
      {-13, 5.12},
      {0, 6.12},
      {-1, 5.12},
      {-13, 5.12},
      {-11, 7.12},
      {-1, 5.12},
      {1, 7.12},
      {3, 12.88},
      {3, 12.88},
      {2, 12.88},
      {2, 12.88},
      {3, 12.88},
      {3, 12.88}}},
    {"xhc1",
     6,
     1,
     {{-11.65, -0.41},
      {-5.65, 12.59},
      {-11.65, -0.41},
      {-12.65, -1.41},
      {-5.65, 12.59},
      {-6.65, 11.59},
      {-12.65, -1.41},
      {-10.65, 0.59},
      {-6.65, 11.59},
      {-4.65, 13.59},
      {2.65, 13.41},
      {2.65, 13.41},
      {2.65, 12.41},
      {2.65, 12.41},
      {2.65, 13.41},
      {2.65, 13.41}}},
    {"yH004",
     6,
     1,
     {{-7.5, -4.03},
      {-1.5, 8.97},
      {-7.5, -4.78},
      {-7.5, -3.28},
      {-1.5, 8.22},
      {-1.5, 9.72},
      {-7.5, -5.53},
      {-7.5, -2.53},
      {-1.5, 7.47},
      {-1.5, 10.47},
      {2.5, 10.03},
      {2.5, 10.03},
      {2.5, 10.78},
      {2.5, 10.78},
      {2.5, 10.03},
      {2.5, 10.03}}},
    {"yH004",
     1,
     2,
     {{-1.5, -4.09},
      {-7.5, 2.91},
      {-1.5, -4.84},
      {-1.5, -3.34},
      {-7.5, 2.16},
      {-7.5, 3.66},
      {-1.5, -5.59},
      {-1.5, -2.59},
      {-7.5, 1.41},
      {-7.5, 4.41},
      {2.5, 10.09},
      {2.5, 10.09},
      {2.5, 10.84},
      {2.5, 10.84},
      {2.5, 10.09},
      {2.5, 10.09}}},
    {"xhc2",
     1,
     2,
     {{-5.65, -7},
      {-11.65, 0},
      {-5.65, -7},
      {-6.65, -6},
      {-11.65, 0},
      {-12.65, 1},
      {-6.65, -6},
      {-4.65, -8},
      {-12.65, 1},
      {-10.65, -1},
      {2.65, 7},
      {2.65, 7},
      {2.65, 7},
      {2.65, 7},
      {2.65, 7},
      {2.65, 7}}},
    {"xhc2",
     2,
     3,
     {{0, -6.53},
      {-12, -6.53},
      {0, -6.53},
      {-1, -5.53},
      {-12, -6.53},
      {-13, -5.53},
      {-1, -5.53},
      {1, -7.53},
      {-13, -5.53},
      {-11, -7.53},
      {3, 6.53},
      {3, 6.53},
      {2, 7.53},
      {2, 7.53},
      {3, 6.53},
      {3, 6.53}}},
};

// Ring-position atoms 1-6: the side tried first with its offset, then the other. Fitted to the
// shipped ring and atom entries, so that the atom's white box is centred on its vertex.
struct AtomRow {
  int side, dx, dy;
  int otherSide, otherDx, otherDy;
};
constexpr AtomRow kAtoms[6] = {{2, 3, -5, 3, -9, -5}, {3, 2, 1, 4, -4, -6},  {4, -4, 7, 5, 2, -6},
                               {5, -9, 1, 6, 3, 1},   {6, -9, -6, 1, -3, 7}, {1, -3, -6, 2, -9, 1}};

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
                    r.third.x(), r.third.y(), r.second.x(), r.second.y(), RingForm::Upright);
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
                    r.third.x(), r.third.y(), r.second.x(), r.second.y(), RingForm::Upright);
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
