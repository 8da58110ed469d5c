// The upright hetero ring as drawn from the shipped template: every substituent's stroke leaves
// from its vertex and its label meets the stroke's far end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRectF>
#include <QTest>
#include <cmath>

#include "rings/ring_drawing_fixture.h"
#include "rings/uc_hx2.h"

using namespace Qt::StringLiterals;

namespace rings {
namespace uc_hx2_geometry {
namespace {

// The ring of rings.txt: top vertex, then clockwise.
const QPointF kVertices[6] = {{27.65, 14},    {39.3, 20.53}, {39.3, 33.59},
                              {27.65, 40.12}, {16, 33.59},   {16, 20.53}};
const QPointF kUp(0, -1), kDown(0, 1), kRight(1, 0), kLeft(-1, 0);
const QPointF kUpRight(0.87, -0.49), kDownRight(0.87, 0.49);

// Each substituent: its vertex, the way it points, its two ring sides (A, then B) and its entry.
struct Position {
  int vertex;
  QPointF direction;
  int sideA, sideB;
  const char* entry;
};
const Position kPositions[14] = {
    {0, kUp, 2, 3, "yH001"},        {0, kUpRight, 2, 3, "xhc1"},    {1, kUpRight, 3, 4, "xhc1"},
    {1, kRight, 3, 4, "yH004"},     {2, kRight, 4, 5, "yH004"},     {2, kDownRight, 4, 5, "xhc2"},
    {3, kDownRight, 5, 6, "xhc2"},  {3, kDown, 5, 6, "yH001"},      {3, -kUpRight, 5, 6, "xhc1"},
    {4, -kUpRight, 6, 1, "xhc1"},   {4, kLeft, 6, 1, "yH004"},      {5, kLeft, 1, 2, "yH004"},
    {5, -kDownRight, 1, 2, "xhc2"}, {0, -kDownRight, 2, 3, "xhc2"},
};

// The two ends of an entry's stroke within its box.
std::pair<QPointF, QPointF> strokeEnds(const QString& entry) {
  if (entry == u"yH001"_s) return {{5.75, 0}, {5.75, 8.5}};
  if (entry == u"yH004"_s) return {{0, 3.62}, {7.5, 3.62}};
  if (entry == u"xhc1"_s) return {{0, 6.53}, {11.65, 0}};
  return {{0, 0}, {11.65, 6.53}};
}

double distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }
double dot(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }

class UcHx2GeometryTest : public RingDrawingTest {
 protected:
  UcHx2GeometryTest() {
    installTemplate(u"tavo.dot"_s);
    engine::SharedState& s = engine::shared();
    s.TemplatePath = inFolder(u"tavo.dot"_s);
    s.WordApp.addIns().add(s.TemplatePath);
    editor.show();
    QApplication::setActiveWindow(&editor);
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
  int writeAlone(int k, int order, int side, const QString& text) {
    clearDocument();
    editor.clear();
    const Position& p = kPositions[k - 1];
    const int other = side == p.sideA ? p.sideB : p.sideA;
    if (side == p.sideB) set(editor.ucZH(other), 0);
    set(editor.ucZ(k), order);
    editor.ucTx(k).Deltxt(text);
    editor.write();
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

  ucHx2 editor;
};

// Every position, order and side in use: the single line (and a triple's middle one) leaves from
// the vertex; the lines of a double bond lie beside it; every line points the position's way.
TEST_F(UcHx2GeometryTest, EveryStrokeLeavesFromItsVertex) {
  for (int k = 1; k <= 14; ++k) {
    const Position& p = kPositions[k - 1];
    const QPointF vertex = kVertices[p.vertex];
    const QString entry = QString::fromLatin1(p.entry);
    for (int order = 1; order <= 3; ++order) {
      for (int side : {p.sideA, p.sideB}) {
        SCOPED_TRACE(
            u"substituent %1, order %2, side %3"_s.arg(k).arg(order).arg(side).toStdString());
        const int sides = writeAlone(k, order, side, {});
        ASSERT_EQ(shapes().count(), sides + order);
        QPointF mean;
        for (int i = 1; i <= order; ++i) {
          const auto [inner, outer] = ends(sides + i, entry, vertex);
          mean += inner / order;
          EXPECT_LT(distance(inner, vertex), order == 2 || i > 1 ? 1.8 : 0.5)
              << i << " at " << inner.x() << "," << inner.y();
          EXPECT_GT(dot(outer - inner, p.direction), 6.5) << i;
        }
        if (order == 2) {
          EXPECT_LT(distance(mean, vertex), 1.0);
        }
      }
    }
  }
}

// With a label, the label box meets the far end of the stroke: the end lies on or within 1 pt of
// the box's edge, not inside its text, and the box faces it.
TEST_F(UcHx2GeometryTest, EveryLabelMeetsItsStrokesEnd) {
  for (int k = 1; k <= 14; ++k) {
    const Position& p = kPositions[k - 1];
    const QPointF vertex = kVertices[p.vertex];
    const QString entry = QString::fromLatin1(p.entry);
    const QString text = k >= 9 ? u"HO"_s : u"OH"_s;
    for (int order = 1; order <= 3; ++order) {
      for (int side : {p.sideA, p.sideB}) {
        SCOPED_TRACE(
            u"substituent %1, order %2, side %3"_s.arg(k).arg(order).arg(side).toStdString());
        const int sides = writeAlone(k, order, side, text);
        ASSERT_EQ(shapes().count(), sides + order + 1);
        const word::Shape label = shapes().item(sides + order + 1);
        const QRectF box(label.left(), label.top(), label.width(), label.height());
        QPointF outer;  // the bond's far end: the middle of its lines' far ends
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

}  // namespace
}  // namespace uc_hx2_geometry
}  // namespace rings
