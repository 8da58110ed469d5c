// The three ring editors as drawn from the shipped template: every substituent's stroke leaves
// from its vertex and its label meets the bond's far end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRectF>
#include <QTest>
#include <cmath>
#include <functional>

#include "rings/ring_drawing_fixture.h"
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
    {{27.65, 14}, {39.3, 20.53}, {39.3, 33.59}, {27.65, 40.12}, {16, 33.59}, {16, 20.53}},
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
    {{20, 20}, {30.25, 20}, {40.29, 29.31}, {30.25, 38.63}, {20, 38.63}, {9.96, 29.31}},
    HORIZONTAL_POSITIONS("HyH006", "HyH005", "hyH006"),
    {},
};
const Layout kHorizontalHetero = {
    "horizontal hetero",
    {{20, 20}, {32.89, 20}, {39.52, 31.45}, {32.89, 42.9}, {20, 42.9}, {13.38, 31.45}},
    HORIZONTAL_POSITIONS("hxhc3", "hxhc2", "hxhc3"),
    {{6, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}},
};
#undef HORIZONTAL_POSITIONS

// The two ends of an entry's stroke within its box.
std::pair<QPointF, QPointF> strokeEnds(const QString& entry) {
  static const std::map<QString, std::pair<QPointF, QPointF>> ends = {
      {u"yH001"_s, {{5.75, 0}, {5.75, 8.5}}},       {u"yH004"_s, {{0, 3.62}, {7.5, 3.62}}},
      {u"xhc1"_s, {{0, 6.53}, {11.65, 0}}},         {u"xhc2"_s, {{0, 0}, {11.65, 6.53}}},
      {u"HyH005"_s, {{4.96, 0.31}, {15, 9.63}}},    {u"HyH006"_s, {{3.96, 9.31}, {14, 0}}},
      {u"hyH006"_s, {{4.19, 9.91}, {12.22, 2.46}}}, {u"hxhc2"_s, {{1.89, 0}, {8.52, 11.45}}},
      {u"hxhc3"_s, {{1.89, 11.9}, {8.52, 0.45}}},
  };
  return ends.at(entry);
}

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
          EXPECT_FALSE(box.adjusted(1, 1, -1, -1).contains(outer));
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

}  // namespace
}  // namespace ring_geometry
}  // namespace rings
