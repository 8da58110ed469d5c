#include "rings/carbon_stubs.h"

#include <gtest/gtest.h>

#include <QPointF>
#include <QRectF>
#include <cmath>

#include "engine/qstring_printer.h"
#include "rings/carbon_label.h"
#include "rings/ring_drawing_fixture.h"

using namespace Qt::StringLiterals;

namespace rings {
namespace {

// The shipped ring: top vertex at (25, 14.2), sides 13 pt; the side boxes its entries give.
const double kW = 13 * std::sqrt(3.0) / 2;
const QPointF kTop(25, 14.2);
const QPointF kVertices[6] = {kTop,
                              kTop + QPointF(kW, 6.5),
                              kTop + QPointF(kW, 19.5),
                              kTop + QPointF(0, 26),
                              kTop + QPointF(-kW, 19.5),
                              kTop + QPointF(-kW, 6.5)};
const std::array<SideBox, 6> kShippedBoxes = {{
    {8, 12, 21, 13},
    {14, 11, 14, 6},
    {25, 11, 14, 6},
    {36, 0, 21, 13},
    {25, 11, 34, 6},
    {14, 11, 34, 6},
}};
// Each stub's vertex (0 top, then clockwise) and its direction away from it.
struct StubShape {
  int vertex;
  QPointF direction;
};
const QPointF kUp(0, -1), kDown(0, 1), kRight(1, 0), kLeft(-1, 0);
const QPointF kUpRight(0.866, -0.5), kDownRight(0.866, 0.5);
const StubShape kStubShapes[14] = {
    {0, kUp},        {0, kUpRight},   {1, kUpRight},    {1, kRight},      {2, kRight},
    {2, kDownRight}, {3, kDownRight}, {3, kDown},       {3, -kUpRight},   {4, -kUpRight},
    {4, kLeft},      {5, kLeft},      {5, -kDownRight}, {0, -kDownRight},
};

// The shipped strokes' two ends within their boxes.
std::pair<QPointF, QPointF> strokeEnds(const QString& entry) {
  if (entry == u"yH001"_s) return {{5.75, 0}, {5.75, 13}};
  if (entry == u"yH004"_s) return {{0, 3.62}, {13, 3.62}};
  if (entry == u"yH007"_s) return {{0, 6.5}, {kW, 0}};
  return {{0, 0}, {kW, 6.5}};
}

class CarbonStubsTest : public RingDrawingTest {
 protected:
  CarbonStubsTest() { useShippedTemplate(); }
  void clearDocument() {
    while (shapes().count() > 0) shapes().item(1).remove();
  }
  // Both ends of stroke i (1-based) of the document, the one nearer `vertex` first.
  std::pair<QPointF, QPointF> ends(int i, const QString& entry, QPointF vertex) const {
    const word::Shape s = shapes().item(i);
    const QPointF at(s.left(), s.top());
    auto [a, b] = strokeEnds(entry);
    a += at;
    b += at;
    if (distance(b, vertex) < distance(a, vertex)) std::swap(a, b);
    return {a, b};
  }
  static double distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }
  static QRectF box(const word::Shape& s) { return {s.left(), s.top(), s.width(), s.height()}; }
};

// Every stub, bond order and anchor side: the strokes leave from their vertex (the middle line
// on it, the others beside it), point the stub's way, and lie about 1.5 pt apart.
TEST_F(CarbonStubsTest, EveryRowPutsItsStrokesOnTheirVertex) {
  for (int k = 1; k <= 14; ++k) {
    const StubShape& shape = kStubShapes[k - 1];
    const QPointF vertex = kVertices[shape.vertex];
    for (int order = 1; order <= 3; ++order) {
      for (int anchor : stubSides(k)) {
        SCOPED_TRACE(QStringLiteral("stub %1, order %2, side %3")
                         .arg(k)
                         .arg(order)
                         .arg(anchor)
                         .toStdString());
        clearDocument();
        StubInput in;
        in.order = order;
        in.sideOrders[std::size_t(anchor - 1)] = 1;
        in.sideBoxes = kShippedBoxes;
        StubNames names;
        ASSERT_EQ(WriteCarbonStub(k, in, names), order);
        ASSERT_EQ(shapes().count(), order);
        EXPECT_EQ(names.bondName, shapes().item(1).name());
        QPointF mean;
        for (int i = 1; i <= order; ++i) {
          const auto [inner, outer] = ends(i, stubEntry(k), vertex);
          mean += inner / order;
          EXPECT_LT(distance(inner, vertex), 1.7) << i;
          const QPointF way = outer - inner;
          EXPECT_GT(way.x() * shape.direction.x() + way.y() * shape.direction.y(), 6.5) << i;
        }
        EXPECT_LT(distance(mean, vertex), 0.35);
        if (order > 1) {
          const double gap =
              distance(ends(1, stubEntry(k), vertex).first, ends(2, stubEntry(k), vertex).first);
          EXPECT_GT(gap, 0.9);
          EXPECT_LT(gap, 2.2);
        }
      }
    }
  }
}

// A label sits just beyond the end of its stub: close to the end, never over the ring.
TEST_F(CarbonStubsTest, LabelsSitBeyondTheStubsEnd) {
  engine::shared().ChemFontSize = 10.5;
  for (int k = 1; k <= 14; ++k) {
    for (int anchor : stubSides(k)) {
      SCOPED_TRACE(QStringLiteral("stub %1, side %2").arg(k).arg(anchor).toStdString());
      clearDocument();
      StubInput in;
      in.order = 1;
      in.sideOrders[std::size_t(anchor - 1)] = 1;
      in.sideBoxes = kShippedBoxes;
      in.text = u"CH3"_s;
      StubNames names;
      ASSERT_EQ(WriteCarbonStub(k, in, names), 2);
      const word::Shape label = shapes().item(names.labelName);
      const QRectF area = box(label);
      const QPointF vertex = kVertices[kStubShapes[k - 1].vertex];
      const QPointF outer = ends(1, stubEntry(k), vertex).second;
      // The stroke's end is outside the box's inside, and at most 3.5 pt from the box.
      EXPECT_FALSE(area.adjusted(0.6, 0.6, -0.6, -0.6).contains(outer));
      const double dx = std::max({area.left() - outer.x(), 0.0, outer.x() - area.right()});
      const double dy = std::max({area.top() - outer.y(), 0.0, outer.y() - area.bottom()});
      EXPECT_LT(std::hypot(dx, dy), 3.5);
      EXPECT_FALSE(area.contains(vertex));
      // The selection is back outside the label, at the stroke.
      EXPECT_EQ(engine::shared().WordApp.selection().shapeRange().count(), 0);
    }
  }
}

// The label's right edge ends at a whole point: the unrounded width is taken off.
TEST_F(CarbonStubsTest, LeftLabelsEndAtTheReferencePoint) {
  StubInput in;
  in.order = 1;
  in.sideOrders = {1, 0, 0, 0, 0, 0};
  in.sideBoxes = kShippedBoxes;
  in.text = u"H3C"_s;
  StubNames names;
  WriteCarbonStub(11, in, names);
  const word::Shape label = shapes().item(names.labelName);
  const double right = label.left() + label.width();
  EXPECT_NEAR(right, std::round(right), 1e-3);
  EXPECT_GT(std::abs(label.width() - std::round(label.width())), 1e-3);
}

// The reference point is read back from the placed stroke and brought to whole points: the
// stroke lands at Left 95.2, the reference at rnd(100.4) = 100, the label 3 pt left of it.
TEST_F(CarbonStubsTest, TheReferencePointIsAWholePointReadFromTheStroke) {
  StubInput in;
  in.order = 1;
  in.sideOrders = {0, 0, 1, 0, 0, 0};
  in.sideBoxes = kShippedBoxes;
  in.sideBoxes[2].Left = 101;
  in.text = u"CH3"_s;
  StubNames names;
  WriteCarbonStub(1, in, names);
  // The stroke at 95.25, 1.2; the reference point read as 99.6, 1.2 and rounded to 100, 1.
  EXPECT_FLOAT_EQ(float(shapes().item(names.bondName).left()), 95.25f);
  EXPECT_FLOAT_EQ(float(shapes().item(names.labelName).left()), 97.f);
  EXPECT_FLOAT_EQ(float(shapes().item(names.labelName).top()), -12.f);
}

// With both sides set the first is used: the second's box may hold anything.
TEST_F(CarbonStubsTest, TheFirstSideIsUsedWhenBothAreSet) {
  StubInput in;
  in.order = 1;
  in.sideOrders = {0, 1, 1, 0, 0, 0};
  in.sideBoxes = kShippedBoxes;
  in.sideBoxes[2] = {};
  StubNames names;
  WriteCarbonStub(1, in, names);
  EXPECT_LT(distance(ends(1, u"yH001"_s, kTop).first, kTop), 0.35);
}

TEST_F(CarbonStubsTest, NeitherSideSetDrawsNothing) {
  StubInput in;
  in.order = 2;
  in.sideOrders = {1, 0, 0, 1, 1, 1};
  in.sideBoxes = kShippedBoxes;
  in.text = u"OH"_s;
  StubNames names{u"before"_s, u"label"_s};
  EXPECT_EQ(WriteCarbonStub(2, in, names), 0);
  EXPECT_EQ(shapes().count(), 0);
  EXPECT_EQ(names.bondName, u"before"_s);
}

// A triple stub with a label: four shapes, each counted, the label last.
TEST_F(CarbonStubsTest, ATripleWithTextCountsFourAndNamesTheLabelLast) {
  StubInput in;
  in.order = 3;
  in.sideOrders = {0, 0, 1, 0, 0, 0};
  in.sideBoxes = kShippedBoxes;
  in.text = u"N"_s;
  StubNames names;
  EXPECT_EQ(WriteCarbonStub(14, in, names), 4);
  EXPECT_EQ(engine::shared().ShapeCounter, 9);
  EXPECT_TRUE(names.labelName.endsWith(u"8"_s));
  EXPECT_TRUE(names.bondName.endsWith(u"5"_s));
  EXPECT_EQ(shapes().item(4).name(), names.labelName);
}

// Counts lowered, charge signs raised as full-width signs, "0" and full-width digits on the
// line; size 0 reads as 10; the box is 12.8 pt high.
TEST_F(CarbonStubsTest, LabelTexts) {
  const struct {
    QString text;
    QString runs;
  } cases[] = {
      {u"CH3"_s, uR"({size=10}"CH" {size=10 sub}"3")"_s},
      {u"NH4+"_s, uR"({size=10}"NH" {size=10 sub}"4" {size=10 sup}"＋")"_s},
      {u"SO42-"_s, uR"({size=10}"SO" {size=10 sub}"42" {size=10 sup}"－")"_s},
      {u"C10H22"_s, uR"({size=10}"C" {size=10 sub}"10" {size=10}"H" {size=10 sub}"22")"_s},
      {u"CH３"_s, uR"({size=10}"CH３")"_s},
      {u"+"_s, uR"({size=10 sup}"＋")"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    engine::shared().ChemFontSize = 0;
    const word::Shape label = putCelTxt(c.text);
    EXPECT_EQ(engine::shared().ChemFontSize, 10);
    EXPECT_FLOAT_EQ(float(label.height()), 12.8f);
    EXPECT_EQ(label.name(), u"电子式qtw"_s);
    const QString all = wordProcessor->dump(engine::shared().WordApp.activeDocument());
    EXPECT_TRUE(all.contains(c.runs)) << all.toStdString();
    label.remove();
  }
}

}  // namespace
}  // namespace rings
