// The ring editors as drawn from the shipped template: every substituent's stroke leaves from its
// vertex and its label meets the bond's far end; all four rings are regular hexagons of one side
// length, their double bonds' second lines lie inside at one distance, their atoms in the labels'
// font.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRectF>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "rings/ring_drawing_fixture.h"
#include "rings/uc_hx1.h"
#include "rings/uc_hx2.h"
#include "rings/uc_hx34.h"

using namespace Qt::StringLiterals;

namespace rings {
namespace ring_geometry {
namespace {

const QPointF kUp(0, -1), kDown(0, 1), kRight(1, 0), kLeft(-1, 0);
const QPointF kUpRight(0.7, -0.7), kDownRight(0.7, 0.7), kUpLeft(-0.7, -0.7), kDownLeft(-0.7, 0.7);

// A substituent: its vertex (an index into the layout's six), the way it points, its two ring
// sides (A, then B) and its entry.
struct Position {
  int vertex;
  QPointF direction;
  int sideA, sideB;
  const char* entry;
};

// A ring as its entries in rings.txt draw it; ring-position atom n stands on vertex n - 1, from
// the first of its two sides drawn.
struct Layout {
  const char* name;
  QPointF vertices[6];
  Position positions[14];
  int atomSides[6][2];
};

// The upright ring: top vertex, then clockwise.
const Layout kUpright = {
    "upright hetero",
    {{27.65, 14.2}, {38.908, 20.7}, {38.908, 33.7}, {27.65, 40.2}, {16.392, 33.7}, {16.392, 20.7}},
    {{0, kUp, 2, 3, "yH001"},
     {0, kUpRight, 2, 3, "xhc1"},
     {1, kUpRight, 3, 4, "xhc1"},
     {1, kRight, 3, 4, "yH004"},
     {2, kRight, 4, 5, "yH004"},
     {2, kDownRight, 4, 5, "xhc2"},
     {3, kDownRight, 5, 6, "xhc2"},
     {3, kDown, 5, 6, "yH001"},
     {3, kDownLeft, 5, 6, "xhc1"},
     {4, kDownLeft, 6, 1, "xhc1"},
     {4, kLeft, 6, 1, "yH004"},
     {5, kLeft, 1, 2, "yH004"},
     {5, kUpLeft, 1, 2, "xhc2"},
     {0, kUpLeft, 2, 3, "xhc2"}},
    {{2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}, {1, 2}},
};

// The horizontal rings: top-left vertex, then clockwise; substituents in the same places.
constexpr Position horizontal(int k, const char* rising, const char* falling,
                              const char* rightRising) {
  const Position all[14] = {
      {0, kUpLeft, 6, 1, falling},      {0, kUp, 6, 1, "yH001"},
      {1, kUp, 1, 2, "yH001"},          {1, kUpRight, 1, 2, rising},
      {2, kUpRight, 2, 3, rightRising}, {2, kRight, 2, 3, "yH004"},
      {2, kDownRight, 2, 3, falling},   {3, kDownRight, 3, 4, falling},
      {3, kDown, 3, 4, "yH001"},        {4, kDown, 4, 5, "yH001"},
      {4, kDownLeft, 4, 5, rising},     {5, kDownLeft, 5, 6, rising},
      {5, kLeft, 5, 6, "yH004"},        {5, kUpLeft, 5, 6, falling},
  };
  return all[k - 1];
}
#define HORIZONTAL_POSITIONS(r, f, rr)                                                \
  {                                                                                   \
    horizontal(1, r, f, rr), horizontal(2, r, f, rr), horizontal(3, r, f, rr),        \
        horizontal(4, r, f, rr), horizontal(5, r, f, rr), horizontal(6, r, f, rr),    \
        horizontal(7, r, f, rr), horizontal(8, r, f, rr), horizontal(9, r, f, rr),    \
        horizontal(10, r, f, rr), horizontal(11, r, f, rr), horizontal(12, r, f, rr), \
        horizontal(13, r, f, rr), horizontal(14, r, f, rr)                            \
  }
const Layout kHorizontalCarbon = {
    "horizontal carbon",
    {{20, 20}, {33, 20}, {39.5, 31.258}, {33, 42.517}, {20, 42.517}, {13.5, 31.258}},
    HORIZONTAL_POSITIONS("HyH006", "HyH005", "hyH006"),
    {},
};
const Layout kHorizontalHetero = {
    "horizontal hetero",
    {{20, 20}, {33, 20}, {39.5, 31.258}, {33, 42.517}, {20, 42.517}, {13.5, 31.258}},
    HORIZONTAL_POSITIONS("hxhc3", "hxhc2", "hxhc3"),
    {{6, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}},
};
#undef HORIZONTAL_POSITIONS

// The two ends of an entry's stroke within its box.
std::pair<QPointF, QPointF> strokeEnds(const QString& entry) {
  static const std::map<QString, std::pair<QPointF, QPointF>> ends = {
      {u"yH001"_s, {{5.75, 0}, {5.75, 13}}},      {u"yH004"_s, {{0, 3.62}, {13, 3.62}}},
      {u"xhc1"_s, {{0, 6.5}, {11.258, 0}}},       {u"xhc2"_s, {{0, 0}, {11.258, 6.5}}},
      {u"HyH005"_s, {{0.5, 0.258}, {7, 11.517}}}, {u"HyH006"_s, {{0.5, 11.258}, {7, 0}}},
      {u"hyH006"_s, {{0.5, 11.758}, {7, 0.5}}},   {u"hxhc2"_s, {{0, 0}, {6.5, 11.258}}},
      {u"hxhc3"_s, {{0, 11.517}, {6.5, 0.258}}},
  };
  return ends.at(entry);
}

// A ring side's entry: its line's two ends within the entry's box, and the box's size. A copy
// made shorter keeps its line's place within its box in proportion.
struct SideEntry {
  QPointF a, b;
  double width, height;
};
const std::map<QString, SideEntry>& sideEntries() {
  static const std::map<QString, SideEntry> entries = {
      {u"yH001"_s, {{5.75, 0}, {5.75, 13}, 11.5, 13}},
      {u"yH002"_s, {{0, 6.5}, {11.258, 0}, 11.258, 6.5}},
      {u"yH003"_s, {{0, 0}, {11.258, 6.5}, 11.258, 6.5}},
      {u"yH010"_s, {{0, 0}, {0, 13}, 0, 13}},
      {u"yH020"_s, {{0, 6.5}, {11.258, 0}, 11.258, 6.5}},
      {u"yH030"_s, {{0, 0}, {11.258, 6.5}, 11.258, 6.5}},
      {u"xhc6"_s, {{5.7, 13}, {5.7, 0}, 5.7, 13}},
      {u"xhc1"_s, {{0, 6.5}, {11.258, 0}, 11.258, 6.5}},
      {u"xhc2"_s, {{0, 0}, {11.258, 6.5}, 11.258, 6.5}},
      {u"xhc3"_s, {{5.7, 0}, {5.7, 13}, 5.7, 13}},
      {u"xhc4"_s, {{11.258, 0}, {0, 6.5}, 11.258, 6.5}},
      {u"xhc5"_s, {{11.258, 6.5}, {0, 0}, 11.258, 6.5}},
      {u"HyH001"_s, {{0, 0}, {13, 0}, 13, 0.5}},
      {u"HyH002"_s, {{0, 0}, {6.5, 11.258}, 6.5, 11.258}},
      {u"HyH003"_s, {{0, 11.517}, {6.5, 0.258}, 6.5, 11.517}},
      {u"HyH004"_s, {{0, 0.517}, {13, 0.517}, 13, 0.517}},
      {u"HyH005"_s, {{0.5, 0.258}, {7, 11.517}, 7, 11.517}},
      {u"HyH006"_s, {{0.5, 11.258}, {7, 0}, 7, 11.258}},
      {u"hxhc1"_s, {{0, 4}, {13, 4}, 13, 13}},
      {u"hxhc2"_s, {{0, 0}, {6.5, 11.258}, 6.5, 11.258}},
      {u"hxhc3"_s, {{0, 11.517}, {6.5, 0.258}, 6.5, 11.517}},
      {u"hxhc4"_s, {{0, 4.517}, {13, 4.517}, 13, 13}},
      {u"hxhc5"_s, {{0.5, 0.258}, {7, 11.517}, 7, 11.517}},
      {u"hxhc6"_s, {{0.5, 11.258}, {7, 0}, 7, 11.258}},
  };
  return entries;
}

// Each editor's sides 1-6 as their entries, and the ring's middle in the template.
struct Ring {
  const char* name;
  const char* sides[6];
  QPointF middle;
};
const Ring kRings[4] = {
    {"upright carbon", {"yH001", "yH002", "yH003", "yH010", "yH020", "yH030"}, {25, 27.2}},
    {"upright hetero", {"xhc6", "xhc1", "xhc2", "xhc3", "xhc4", "xhc5"}, {27.65, 27.2}},
    {"horizontal carbon",
     {"HyH001", "HyH002", "HyH003", "HyH004", "HyH005", "HyH006"},
     {26.5, 31.258}},
    {"horizontal hetero", {"hxhc1", "hxhc2", "hxhc3", "hxhc4", "hxhc5", "hxhc6"}, {26.5, 31.258}},
};

// The middle of a ring atom's white letter box within the atom's frame ("HuansN" and the rest).
const QPointF kAtomBoxMiddle(5.04 + 4, 0.17 + 5);

double distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }
double dot(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }

// One editor under test, reached through its own children.
struct Editor {
  const Layout& layout;
  RingEditor& editor;
  std::function<controls::BondToggle&(int)> side, substituent;
  std::function<chains::ucTx1&(int)> cell;
  std::function<chains::ucTx1&(int)> atom;  // none on the carbon ring
};

class RingGeometryTest : public RingDrawingTest {
 protected:
  RingGeometryTest() { useShippedTemplate(); }

  std::vector<Editor> editors() {
    Editor a{kUpright, upright, {}, {}, {}, {}};
    a.side = [this](int n) -> controls::BondToggle& { return upright.ucZH(n); };
    a.substituent = [this](int k) -> controls::BondToggle& { return upright.ucZ(k); };
    a.cell = [this](int k) -> chains::ucTx1& { return upright.ucTx(k); };
    a.atom = [this](int n) -> chains::ucTx1& { return upright.HC(n); };
    Editor b{kHorizontalCarbon, carbon, {}, {}, {}, {}};
    b.side = [this](int n) -> controls::BondToggle& { return carbon.ucLH(n); };
    b.substituent = [this](int k) -> controls::BondToggle& { return carbon.ucLHZ(k); };
    b.cell = [this](int k) -> chains::ucTx1& { return carbon.ucLHZx(k); };
    Editor c{kHorizontalHetero, hetero, {}, {}, {}, {}};
    c.side = [this](int n) -> controls::BondToggle& { return hetero.ucLH(n); };
    c.substituent = [this](int k) -> controls::BondToggle& { return hetero.ucLHZ(k); };
    c.cell = [this](int k) -> chains::ucTx1& { return hetero.ucLHZx(k); };
    c.atom = [this](int n) -> chains::ucTx1& { return hetero.HC(n); };
    return {a, b, c};
  }

  static void set(controls::BondToggle& bond, int order) {
    bond.Fr();
    for (int i = 0; i < order; ++i) QTest::mouseClick(&bond, Qt::LeftButton);
  }
  void clearDocument() {
    while (shapes().count() > 0) shapes().item(1).remove();
  }
  // Writes substituent k alone, of `order`, with `text`, standing on `side` (the other side at
  // its vertex left out); returns the number of ring sides drawn.
  int writeAlone(const Editor& e, int k, int order, int side, const QString& text) {
    clearDocument();
    e.editor.clear();
    const Position& p = e.layout.positions[k - 1];
    if (side == p.sideB) set(e.side(p.sideA), 0);
    set(e.substituent(k), order);
    e.cell(k).Deltxt(text);
    e.editor.write();
    set(e.substituent(k), 0);
    return side == p.sideB ? 5 : 6;
  }
  // Both ends of the stroke of shape `i`, the one nearer `vertex` first.
  std::pair<QPointF, QPointF> ends(int i, const QString& entry, QPointF vertex) const {
    const word::Shape s = shapes().item(i);
    const QPointF at(s.left(), s.top());
    auto [a, b] = strokeEnds(entry);
    a += at;
    b += at;
    if (distance(b, vertex) < distance(a, vertex)) std::swap(a, b);
    return {a, b};
  }

  ucHx2 upright;
  ucHx3 carbon;
  ucHx4 hetero;
};

// Every editor, position, order and side in use: the single line (and a triple's middle one)
// leaves from the vertex; the lines of a double bond lie beside it; every line points the
// position's way.
TEST_F(RingGeometryTest, EveryStrokeLeavesFromItsVertex) {
  for (const Editor& e : editors()) {
    for (int k = 1; k <= 14; ++k) {
      const Position& p = e.layout.positions[k - 1];
      const QPointF vertex = e.layout.vertices[p.vertex];
      const QString entry = QString::fromLatin1(p.entry);
      for (int order = 1; order <= 3; ++order) {
        for (int side : {p.sideA, p.sideB}) {
          SCOPED_TRACE(u"%1 ring, substituent %2, order %3, side %4"_s.arg(e.layout.name)
                           .arg(k)
                           .arg(order)
                           .arg(side)
                           .toStdString());
          const int sides = writeAlone(e, k, order, side, {});
          ASSERT_EQ(shapes().count(), sides + order);
          QPointF mean;
          for (int i = 1; i <= order; ++i) {
            const auto [inner, outer] = ends(sides + i, entry, vertex);
            mean += inner / order;
            EXPECT_LT(distance(inner, vertex), order == 2 || i > 1 ? 1.8 : 0.5)
                << i << " at " << inner.x() << "," << inner.y();
            EXPECT_GT(dot(outer - inner, p.direction), 5.5) << i;
          }
          if (order == 2) {
            EXPECT_LT(distance(mean, vertex), 1.0);
          }
        }
      }
    }
  }
}

// With a label, the label box meets the bond's far end: the end lies on or within 1 pt of the
// box's edge, not inside its text, and the box faces it. Labels on the left are typed as a
// teacher types them there, ending in the bonded atom.
TEST_F(RingGeometryTest, EveryLabelMeetsItsBondsEnd) {
  for (const Editor& e : editors()) {
    for (int k = 1; k <= 14; ++k) {
      const Position& p = e.layout.positions[k - 1];
      const QPointF vertex = e.layout.vertices[p.vertex];
      const QString entry = QString::fromLatin1(p.entry);
      const QString text = p.direction.x() < 0 ? u"HO"_s : u"OH"_s;
      for (int order = 1; order <= 3; ++order) {
        for (int side : {p.sideA, p.sideB}) {
          SCOPED_TRACE(u"%1 ring, substituent %2, order %3, side %4"_s.arg(e.layout.name)
                           .arg(k)
                           .arg(order)
                           .arg(side)
                           .toStdString());
          const int sides = writeAlone(e, k, order, side, text);
          ASSERT_EQ(shapes().count(), sides + order + 1);
          const word::Shape label = shapes().item(sides + order + 1);
          const QRectF box(label.left(), label.top(), label.width(), label.height());
          QPointF outer;  // the middle of the lines' far ends
          for (int i = 1; i <= order; ++i) outer += ends(sides + i, entry, vertex).second / order;
          const double dx = std::max({box.left() - outer.x(), 0.0, outer.x() - box.right()});
          const double dy = std::max({box.top() - outer.y(), 0.0, outer.y() - box.bottom()});
          EXPECT_LT(std::hypot(dx, dy), 1.0) << box.left() << "," << box.top() << " " << box.width()
                                             << " end " << outer.x() << "," << outer.y();
          EXPECT_FALSE(box.adjusted(1, 1, -1, -1).contains(outer))
              << box.left() << "," << box.top() << " " << box.width() << " end " << outer.x() << ","
              << outer.y();
          EXPECT_FALSE(box.contains(vertex));
          if (p.direction.y() == 0) {
            EXPECT_TRUE(outer.y() > box.top() + 3 && outer.y() < box.bottom() - 3) << box.top();
          }
          if (p.direction.x() == 0) {
            EXPECT_TRUE(outer.x() > box.left() + 1 && outer.x() < box.right() - 1) << box.left();
          }
        }
      }
    }
  }
}

// Every ring-position atom, from either of its sides: its white box is centred on its vertex,
// so that the box hides the corner evenly and the sides end at its edges.
TEST_F(RingGeometryTest, EveryAtomCoversItsVertex) {
  for (const Editor& e : editors()) {
    if (!e.atom) continue;
    for (int n = 1; n <= 6; ++n) {
      for (int choice = 0; choice < 2; ++choice) {
        SCOPED_TRACE(u"%1 ring, atom %2, from side %3"_s.arg(e.layout.name)
                         .arg(n)
                         .arg(e.layout.atomSides[n - 1][choice])
                         .toStdString());
        clearDocument();
        e.editor.clear();
        if (choice == 1) set(e.side(e.layout.atomSides[n - 1][0]), 0);
        e.atom(n).Deltxt(u"N"_s);
        e.editor.write();
        e.atom(n).Deltxt({});
        ASSERT_EQ(shapes().count(), choice == 1 ? 6 : 7);
        const word::Shape atom = shapes().item(shapes().count());
        const QPointF middle = QPointF(atom.left(), atom.top()) + kAtomBoxMiddle;
        EXPECT_LT(distance(middle, e.layout.vertices[n - 1]), 0.75)
            << middle.x() << "," << middle.y();
      }
    }
  }
}

// A line drawn from a side's entry: its two ends in the document.
struct Segment {
  QPointF a, b;
  QPointF middle() const { return (a + b) / 2; }
  double length() const { return std::hypot(b.x() - a.x(), b.y() - a.y()); }
  // The distance of p from the line through the segment, signed toward `inside`.
  double distanceOf(QPointF p, QPointF inside) const {
    const QPointF d = (b - a) / length();
    const QPointF n(-d.y(), d.x());
    const double side = dot(inside - a, n) < 0 ? -1 : 1;
    return side * dot(p - a, n);
  }
};

class RingShapeTest : public RingGeometryTest {
 protected:
  // The four editors' side toggles, in kRings' order.
  controls::BondToggle& side(int ring, int n) {
    switch (ring) {
      case 0:
        return uprightCarbon.ucLabelH(n);
      case 1:
        return upright.ucZH(n);
      case 2:
        return carbon.ucLH(n);
      default:
        return hetero.ucLH(n);
    }
  }
  RingEditor& editor(int ring) {
    RingEditor* all[4] = {&uprightCarbon, &upright, &carbon, &hetero};
    return *all[ring];
  }
  // Only side n, of `order`.
  void writeSide(int ring, int n, int order) {
    clearDocument();
    editor(ring).clear();
    for (int m = 1; m <= 6; ++m) set(side(ring, m), m == n ? order : 0);
    editor(ring).write();
  }
  Segment segment(int i, const QString& entry) const {
    const word::Shape s = shapes().item(i);
    const SideEntry& e = sideEntries().at(entry);
    const double sx = e.width > 0 ? s.width() / e.width : 1;
    const double sy = e.height > 0 ? s.height() / e.height : 1;
    const QPointF at(s.left(), s.top());
    return {at + QPointF(e.a.x() * sx, e.a.y() * sy), at + QPointF(e.b.x() * sx, e.b.y() * sy)};
  }

  ucHx1 uprightCarbon;
};

// Every editor draws a closed regular hexagon, all four with one side length.
TEST_F(RingShapeTest, EveryRingIsARegularHexagonOfOneSideLength) {
  double shortest = 1e9, longest = 0;
  for (int ring = 0; ring < 4; ++ring) {
    SCOPED_TRACE(kRings[ring].name);
    clearDocument();
    editor(ring).clear();
    for (int n = 1; n <= 6; ++n) set(side(ring, n), 1);
    editor(ring).write();
    ASSERT_EQ(shapes().count(), 6);
    Segment sides[6];
    for (int n = 1; n <= 6; ++n) {
      sides[n - 1] = segment(n, QString::fromLatin1(kRings[ring].sides[n - 1]));
      shortest = std::min(shortest, sides[n - 1].length());
      longest = std::max(longest, sides[n - 1].length());
    }
    for (int n = 0; n < 6; ++n) {
      // The two ends that meet at the corner between this side and the next.
      const Segment& p = sides[n];
      const Segment& q = sides[(n + 1) % 6];
      double best = 1e9;
      QPointF corner, pFar, qFar;
      for (const auto& [pa, pb] : {std::pair{p.a, p.b}, std::pair{p.b, p.a}}) {
        for (const auto& [qa, qb] : {std::pair{q.a, q.b}, std::pair{q.b, q.a}}) {
          if (distance(pa, qa) < best) {
            best = distance(pa, qa);
            corner = pa;
            pFar = pb;
            qFar = qb;
          }
        }
      }
      EXPECT_LT(best, 0.3) << "sides " << n + 1 << " and " << (n + 1) % 6 + 1 << " do not meet";
      const QPointF u = pFar - corner, v = qFar - corner;
      const double angle =
          std::acos(dot(u, v) / std::hypot(u.x(), u.y()) / std::hypot(v.x(), v.y())) * 180 /
          std::numbers::pi;
      EXPECT_NEAR(angle, 120, 1) << "corner after side " << n + 1;
    }
  }
  EXPECT_LT(longest - shortest, 0.1) << shortest << " to " << longest;
}

// A double bond's second line lies inside the ring, parallel and centred on its side, at one
// distance on every side of every editor; a triple bond's lines are evenly spaced.
TEST_F(RingShapeTest, EveryDoubleLineLiesInsideAtOneDistance) {
  std::vector<double> gaps, tripleGaps;
  for (int ring = 0; ring < 4; ++ring) {
    for (int n = 1; n <= 6; ++n) {
      SCOPED_TRACE(
          u"%1 ring, side %2"_s.arg(QString::fromLatin1(kRings[ring].name)).arg(n).toStdString());
      const QString entry = QString::fromLatin1(kRings[ring].sides[n - 1]);
      const QPointF inside = kRings[ring].middle;
      writeSide(ring, n, 2);
      ASSERT_EQ(shapes().count(), 2);
      const Segment first = segment(1, entry), second = segment(2, entry);
      const double gap = first.distanceOf(second.middle(), inside);
      EXPECT_NEAR(first.distanceOf(second.a, inside), gap, 0.05) << "not parallel";
      EXPECT_GT(gap, 0) << "outside the ring";
      // Centred: the second line's middle is beside the first's.
      EXPECT_LT(std::abs(distance(first.middle(), second.middle()) - std::abs(gap)), 0.1);
      EXPECT_LE(second.length(), first.length() + 0.01);
      gaps.push_back(gap);

      writeSide(ring, n, 3);
      ASSERT_EQ(shapes().count(), 3);
      const Segment middle = segment(1, entry);
      const double g2 = middle.distanceOf(segment(2, entry).middle(), inside);
      const double g3 = middle.distanceOf(segment(3, entry).middle(), inside);
      EXPECT_LT(g2 * g3, 0) << "both further lines on one side";
      tripleGaps.push_back(std::abs(g2));
      tripleGaps.push_back(std::abs(g3));
    }
  }
  const auto [lo, hi] = std::minmax_element(gaps.begin(), gaps.end());
  EXPECT_LT(*hi - *lo, 0.4) << *lo << " to " << *hi;
  EXPECT_GT(*lo, 1.5) << "too close to read as two lines";
  const auto [tlo, thi] = std::minmax_element(tripleGaps.begin(), tripleGaps.end());
  EXPECT_LT(*thi - *tlo, 0.4) << *tlo << " to " << *thi;
}

// Ring atoms take the labels' font and size, and stay centred on their vertex.
TEST_F(RingShapeTest, RingAtomsTakeTheLabelFont) {
  struct Case {
    const char* font;
    double size;
  };
  for (const Case c : {Case{"Arial", 14}, Case{"Times New Roman", 9}}) {
    engine::shared().ChemFontName = QString::fromLatin1(c.font);
    engine::shared().ChemFontSize = float(c.size);
    for (const Editor& e : editors()) {
      if (!e.atom) continue;
      SCOPED_TRACE(
          u"%1 ring, %2"_s.arg(QString::fromLatin1(e.layout.name), QString::fromLatin1(c.font))
              .toStdString());
      clearDocument();
      e.editor.clear();
      e.atom(1).Deltxt(u"N"_s);
      e.editor.write();
      e.atom(1).Deltxt({});
      ASSERT_EQ(shapes().count(), 7);
      const word::Shape box = shapes().item(7).groupItems().item(u"HuansNbox"_s);
      const word::Font font = box.textFrame().textRange().font();
      EXPECT_EQ(font.name(), QString::fromLatin1(c.font));
      EXPECT_FLOAT_EQ(float(font.size()), float(c.size));
      const QPointF middle(box.left() + box.width() / 2, box.top() + box.height() / 2);
      EXPECT_LT(distance(middle, e.layout.vertices[0]), 0.75) << middle.x() << "," << middle.y();
      EXPECT_GT(box.height(), c.size * 0.9) << "the letter does not fit its box";
    }
  }
}

}  // namespace
}  // namespace ring_geometry
}  // namespace rings
