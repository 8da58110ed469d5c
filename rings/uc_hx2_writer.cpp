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
// glyph. The upright glyph "yH001" is 8.5 pt long, as long as the carbon ring's sides.
const SubstituentRow kSubstituents[14] = {
    {"yH001",
     2,
     3,
     {{5.5, -8.5},
      {-5.5, -8.5},
      {4.75, -8.5},
      {6.25, -8.5},
      {-4.75, -8.5},
      {-6.25, -8.5},
      {4, -8.5},
      {7, -8.5},
      {-4, -8.5},
      {-7, -8.5},
      {0.5, 0},
      {0.5, 0},
      {1.5, 0},
      {-0.5, 0},
      {0, 0},
      {0, 0}}},
    {"xhc1",
     2,
     3,
     {{12, -7},
      {0.9, -7},
      {12, -7},
      {13, -6},
      {0.9, -7},
      {1.9, -6},
      {13, -6},
      {11, -8},
      {1.9, -6},
      {-0.1, -8},
      {9.5, 7.5},
      {9.5, 7.5},
      {9.5, 7.5},
      {9.5, 7.5},
      {9.5, 7.5},
      {9.5, 7.5}}},
    {"xhc1",
     3,
     4,
     {{12, -0.2},
      {6, -10},
      {12, -0.2},
      {13, 0.8},
      {6, -10},
      {7, -9},
      {13, 0.8},
      {11, -1.2},
      {7, -9},
      {5, -11},
      {9.5, 6.5},
      {9.5, 6.5},
      {9.5, 6.5},
      {9.5, 6.5},
      {9.5, 6.5},
      {9.5, 6.5}}},
    {"yH004",
     3,
     4,
     {{12, 4.5},
      {6, -5.5},
      {12, 3.75},
      {12, 5.25},
      {6, -6.25},
      {6, -4.75},
      {12, 3},
      {12, 6},
      {6, -7},
      {6, -4},
      {9.5, 10},
      {9.5, 10.5},
      {9.5, 10},
      {9.5, 10},
      {9.5, 10},
      {9.5, 10}}},
    {"yH004",
     4,
     5,
     {{6, 7.6},
      {12, -2.5},
      {6, 6.85},
      {6, 8.35},
      {12, -3.25},
      {12, -1.75},
      {6, 6.1},
      {6, 9.1},
      {12, -4},
      {12, -1},
      {9.5, 10},
      {9.5, 10},
      {9.5, 10},
      {9.5, 10},
      {9.5, 10},
      {9.5, 10}}},
    {"xhc2",
     4,
     5,
     {{6, 9.5},
      {12, 0},
      {6, 9.5},
      {7, 8.5},
      {12, 0},
      {13, -1},
      {7, 8.5},
      {5, 10.5},
      {13, -1},
      {11, 1},
      {9.5, 17},
      {9.5, 17},
      {9.5, 17},
      {9.5, 17},
      {9.5, 17},
      {9.5, 17}}},
    {"xhc2",
     5,
     6,
     {{1, 6.5},
      {12, 6.5},
      {1, 6.5},
      {2, 5.5},
      {12, 6.5},
      {13, 5.5},
      {2, 5.5},
      {0, 7.5},
      {13, 5.5},
      {11, 7.5},
      {9.5, 18},
      {9.5, 17},
      {9.5, 18},
      {9.5, 17},
      {9.5, 18},
      {9.5, 17}}},
    {"yH001",
     5,
     6,
     {{-5.2, 10},
      {5.5, 10},
      {-5.95, 10},
      {-4.45, 10},
      {4.75, 10},
      {6.25, 10},
      {-6.7, 10},
      {-3.7, 10},
      {4, 10},
      {7, 10},
      {0.5, 20.5},
      {1, 20.5},
      {0.5, 20.5},
      {1, 20.5},
      {0.5, 20.5},
      {1, 20.5}}},
    {"xhc1",
     5,
     6,
     {{-12, 6.5},
      {-1, 6.5},
      {-12, 6.5},
      {-13, 5.5},
      {-1, 6.5},
      {-2, 5.5},
      {-13, 5.5},
      {-11, 7.5},
      {-2, 5.5},
      {0, 7.5},
      {-4.5, 17},
      {-4, 17},
      {-4.5, 17},
      {-4, 17},
      {-4.5, 17},
      {-4, 17}}},
    {"xhc1",
     6,
     1,
     {{-12.1, -0.3},
      {-6, 9.7},
      {-12.1, -0.3},
      {-13.1, -1.3},
      {-6, 9.7},
      {-7, 8.7},
      {-13.1, -1.3},
      {-11.1, 0.7},
      {-7, 8.7},
      {-5, 10.7},
      {-3.2, 16.5},
      {-3, 16.5},
      {-3.5, 16.5},
      {-3.3, 16.5},
      {-3.5, 16.5},
      {-3.5, 16.5}}},
    {"yH004",
     6,
     1,
     {{-11.5, -2.5},
      {-5.7, 7.6},
      {-11.5, -3.25},
      {-11.5, -1.75},
      {-5.7, 6.85},
      {-5.7, 8.35},
      {-11.5, -4},
      {-11.5, -1},
      {-5.7, 6.1},
      {-5.7, 9.1},
      {-3.5, 10.5},
      {-3.5, 10.5},
      {-3.5, 10.5},
      {-3.5, 10.5},
      {-3.5, 10.5},
      {-3.5, 10.5}}},
    {"yH004",
     1,
     2,
     {{-5.7, -5.5},
      {-11.3, 4.5},
      {-5.7, -6.25},
      {-5.7, -4.75},
      {-11.3, 3.75},
      {-11.3, 5.25},
      {-5.7, -7},
      {-5.7, -4},
      {-11.3, 3},
      {-11.3, 6},
      {-3.5, 9.5},
      {-3.5, 9.5},
      {-3.5, 10.5},
      {-3.5, 10.5},
      {-3.5, 9.5},
      {-3.5, 9.5}}},
    {"xhc2",
     1,
     2,
     {{-6, -10},
      {-11.5, -0.2},
      {-6, -10},
      {-7, -9},
      {-11.5, -0.2},
      {-12.5, 0.8},
      {-7, -9},
      {-5, -11},
      {-12.5, 0.8},
      {-10.5, -1.2},
      {-3, 6.5},
      {-3, 6.5},
      {-3, 6.5},
      {-3, 6.5},
      {-3, 6.5},
      {-3, 6.5}}},
    {"xhc2",
     2,
     3,
     {{-0.5, -7},
      {-11.5, -7},
      {-0.5, -7},
      {-1.5, -6},
      {-11.5, -7},
      {-12.5, -6},
      {-1.5, -6},
      {0.5, -8},
      {-12.5, -6},
      {-10.5, -8},
      {-3, 6.5},
      {-3, 6.5},
      {-3, 6.5},
      {-3, 6.5},
      {-3, 6.5},
      {-3, 6.5}}},
};

// Ring-position atoms 1-6: the side tried first with its offset, then the other.
struct AtomRow {
  int side, dx, dy;
  int otherSide, otherDx, otherDy;
};
constexpr AtomRow kAtoms[6] = {
    {2, 2, -4, 3, -7, -4}, {3, 2, 2, 4, -4, -6},   {4, -4, 6, 5, 3, -3},
    {5, -9, 1, 6, 2, 0},   {6, -10, -4, 1, -2, 6}, {1, -4, -8, 2, -8, 2},
};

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
