#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "engine/label_box.h"
#include "rings/ring_drawing_fixture.h"
#include "rings/uc_hx34.h"

using namespace Qt::StringLiterals;

namespace rings {
namespace {

// The carbon ring's entries, each at a place of its own off the whole points, so that rounded
// and exact records can be told apart ("HyH002" lands on a half point: ties go to even).
const char16_t kCarbonFixture[] =
    uR"(
entry 电子式qtw
textbox 电子式qtw 0 0 10 11 noline nofill size=10.5 "X"
entry HyH001
line HyH001 10.4 20.6 22.4 20.6
entry HyH002
line HyH002 22.5 20.6 28.4 30.6
entry HyH003
line HyH003 22.4 40.6 28.4 30.6
entry HyH004
line HyH004 10.4 40.6 22.4 40.6
entry HyH005
line HyH005 4.4 30.6 10.4 40.6
entry HyH006
line HyH006 4.4 30.6 10.4 20.6
entry HyH007
line HyH007 10.3 20.7 10.3 40.7
entry HyH008
line HyH008 22.3 20.7 22.3 40.7
entry hyH006
line hyH006 0 7 7 0
entry yH001
line yH001 0 0 0 6
entry yH004
line yH004 0 0 7 0
)";

class UcHx0WriterTest : public RingDrawingTest {
 protected:
  UcHx0WriterTest() {
    engine::shared().CircleFlagHx3 = 0;
    useTemplate(QString::fromUtf16(kCarbonFixture));
    editor.show();
    QApplication::setActiveWindow(&editor);
  }

  // Sets a bond to `order` the way the user does.
  static void set(controls::BondToggle& bond, int order) {
    bond.Fr();
    for (int i = 0; i < order; ++i) QTest::mouseClick(&bond, Qt::LeftButton);
  }
  void sides(std::initializer_list<int> orders) {
    int n = 1;
    for (int order : orders) set(editor.ucLH(n++), order);
  }
  void substituent(int k, int order, const QString& text) {
    set(editor.ucLHZ(k), order);
    editor.ucLHZx(k).Deltxt(text);
  }
  QStringList prompts() const {
    QStringList all;
    for (const auto& box : desktop.messageBoxes.shown) all << box.prompt;
    return all;
  }
  word::Shape at(int index) const { return shapes().item(index); }
  // The writer's offsets of substituent k, and where its glyphs go from a recorded side.
  static const SubstituentOffsets& offsets(int k) {
    return ucHx3::substituentTable()[std::size_t(k - 1)].o;
  }
  QPointF from(int side, QPointF offset) const {
    return QPointF(editor.side(side).left, editor.side(side).top) + offset;
  }
  // The label anchor's offset of substituent k, order 1-3, drawn from side A.
  static QPointF labelOffset(int k, int order) {
    const SubstituentOffsets& o = offsets(k);
    return order == 1 ? o.labelSingleA : order == 2 ? o.labelDoubleA : o.labelTripleA;
  }
  static void expectAt(const word::Shape& s, double left, double top) {
    EXPECT_FLOAT_EQ(float(s.left()), float(left));
    EXPECT_FLOAT_EQ(float(s.top()), float(top));
  }

  ucHx3 editor;
};

TEST_F(UcHx0WriterTest, NoBondDrawsNothing) {
  sides({0, 0, 0, 0, 0, 0});
  editor.ucLHZx(3).Deltxt(u"OH"_s);  // a text without its bond
  editor.write();
  EXPECT_EQ(shapes().count(), 0);
  EXPECT_EQ(engine::shared().ShapeCounter, 5);
  EXPECT_TRUE(prompts().isEmpty());
}

TEST_F(UcHx0WriterTest, InitialRingIsTheSixSidesWhereTheirEntriesPutThem) {
  editor.write();
  EXPECT_EQ(engine::shared().ShapeCounter, 5 + 6);
  ASSERT_EQ(shapes().count(), 6);
  const double places[6][2] = {{10.4, 20.6}, {22.5, 20.6}, {22.4, 30.6},
                               {10.4, 40.6}, {4.4, 30.6},  {4.4, 20.6}};
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    expectAt(at(n), places[n - 1][0], places[n - 1][1]);
    EXPECT_FALSE(has(u"HyH00%1"_s.arg(n)));
    EXPECT_TRUE(editor.side(n).drawn);
    EXPECT_EQ(editor.side(n).left, engine::WholePoints(places[n - 1][0]));
  }
  EXPECT_EQ(editor.side(2).left, 22);  // a tie goes to the even point
  EXPECT_TRUE(prompts().isEmpty());
}

// Sides place their further lines from the whole-point record, bars from the exact place; a
// double bond's second line is 2 pt shorter (along a level line, or keeping a slanted one's
// slope), a triple bond's lines keep their size.
TEST_F(UcHx0WriterTest, FurtherLinesOfSidesAndBars) {
  const struct {
    int bond, order;
    QPointF first;  // where the record puts it
    QList<QPointF> further;
  } cases[] = {
      {1, 2, {10, 21}, {{11, 23}}},         {1, 3, {10, 21}, {{10, 22.6}, {10, 19.4}}},
      {2, 2, {22, 21}, {{20.85, 23}}},      {6, 3, {4, 21}, {{5.39, 21.8}, {2.61, 20.2}}},
      {7, 2, {10.3, 20.7}, {{11.8, 21.7}}}, {7, 3, {10.3, 20.7}, {{8.8, 20.7}, {11.8, 20.7}}},
      {8, 2, {22.3, 20.7}, {{20.8, 21.7}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(u"%1 %2"_s.arg(c.bond).arg(c.order).toStdString());
    for (int n = 1; n <= 8; ++n) set(editor.ucLH(n), n == c.bond ? c.order : 0);
    const int before = shapes().count();
    editor.write();
    ASSERT_EQ(shapes().count(), before + 1 + c.further.size());
    const word::Shape first = at(before + 1);
    for (int i = 0; i < c.further.size(); ++i) {
      const word::Shape line = at(before + 2 + i);
      expectAt(line, c.further[i].x(), c.further[i].y());
      if (c.order == 3) {
        EXPECT_FLOAT_EQ(float(line.width()), float(first.width()));
        EXPECT_FLOAT_EQ(float(line.height()), float(first.height()));
      } else if (first.height() > 2) {
        EXPECT_FLOAT_EQ(float(line.height()), float(first.height() - 2));
        EXPECT_FLOAT_EQ(float(line.width() / line.height()), float(first.width() / first.height()));
      } else {
        EXPECT_FLOAT_EQ(float(line.width()), float(first.width() - 2));
      }
    }
  }
}

// A substituent hangs on side A when it is drawn, else on side B, else it is not drawn.
TEST_F(UcHx0WriterTest, SubstituentTakesSideAThenSideB) {
  const struct {
    std::initializer_list<int> sides;
    int k, order;
    int from;  // the side the glyphs go from; 0: none drawn
  } cases[] = {
      {{1, 0, 0, 0, 0, 1}, 2, 1, 6}, {{1, 0, 0, 0, 0, 0}, 2, 1, 1}, {{0, 0, 0, 0, 0, 0}, 1, 2, 0},
      {{1, 0, 0, 0, 0, 0}, 1, 3, 1}, {{1, 0, 0, 0, 0, 0}, 4, 2, 1}, {{0, 0, 0, 0, 1, 1}, 13, 2, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(u"%1 %2"_s.arg(c.k).arg(c.order).toStdString());
    sides(c.sides);
    for (int k = 1; k <= 14; ++k) set(editor.ucLHZ(k), k == c.k ? c.order : 0);
    const int before = shapes().count();
    const int counter = engine::shared().ShapeCounter;
    editor.write();
    int drawnSides = 0;
    for (int order : c.sides) drawnSides += order;
    const int glyphs = c.from == 0 ? 0 : c.order;
    ASSERT_EQ(shapes().count(), before + drawnSides + glyphs);
    EXPECT_EQ(engine::shared().ShapeCounter, counter + drawnSides + glyphs);
    if (glyphs == 0) continue;
    const SubstituentOffsets& o = offsets(c.k);
    const bool a = c.from == ucHx3::substituentTable()[std::size_t(c.k - 1)].sideA;
    // A double bond's lines go to its two double places, a triple's first to the single one.
    const QList<QPointF> places =
        c.order == 1   ? QList{a ? o.singleA : o.singleB}
        : c.order == 2 ? QList{a ? o.doubleA1 : o.doubleB1, a ? o.doubleA2 : o.doubleB2}
                       : QList{a ? o.singleA : o.singleB, a ? o.tripleA2 : o.tripleB2,
                               a ? o.tripleA3 : o.tripleB3};
    for (int i = 0; i < places.size(); ++i) {
      const QPointF p = from(c.from, places[i]);
      expectAt(at(before + drawnSides + 1 + i), p.x(), p.y());
    }
  }
}

// The rising glyph on the right vertex is an entry of its own, told from the ring side's by case.
TEST_F(UcHx0WriterTest, RightRisingGlyphHasItsOwnEntry) {
  substituent(5, 1, {});
  substituent(4, 1, {});
  editor.write();
  ASSERT_EQ(shapes().count(), 8);
  EXPECT_FLOAT_EQ(float(at(8).width()), 7);  // "hyH006"
  EXPECT_FLOAT_EQ(float(at(7).width()), 6);  // "HyH006", as the upper left side
  const QPointF p = from(2, offsets(5).singleA);
  expectAt(at(8), p.x(), p.y());
}

// Where each label starts relative to its anchor X: right-aligned labels end at the glyph.
TEST_F(UcHx0WriterTest, LabelAlignment) {
  const struct {
    int k, order;
    QString text;
    bool rightAligned;
    int shift;
  } cases[] = {
      {2, 1, u"OH"_s, false, 0},  {2, 1, u"HO"_s, true, 5},    {2, 2, u"HO"_s, true, 6},
      {2, 1, u"ho"_s, false, 0},  {6, 1, u"HO"_s, false, 0},   {6, 2, u"OH"_s, false, 0},
      {13, 2, u"CH3"_s, true, 6}, {13, 1, u"OCH3"_s, true, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(u"%1 %2 %3"_s.arg(c.k).arg(c.order).arg(c.text).toStdString());
    for (int k = 1; k <= 14; ++k) set(editor.ucLHZ(k), 0);
    substituent(c.k, c.order, c.text);
    editor.write();
    const word::Shape label = at(shapes().count());
    const word::Shape glyph = at(shapes().count() - c.order);
    const QPointF offset = labelOffset(c.k, c.order);
    const int x = engine::WholePoints(glyph.left() + offset.x());
    const int y = engine::WholePoints(glyph.top() + offset.y());
    const int width = c.rightAligned ? engine::WholePoints(label.width()) : 0;
    EXPECT_EQ(label.left(), x - 3 - width + c.shift);
    EXPECT_EQ(label.top(), y - 13);
    EXPECT_FLOAT_EQ(float(label.height()), 12.8f);
  }
}

// The left level bond's right-alignment and the right one's plain start are for their own label
// only: after either with an empty cell, the next label follows its own text.
TEST_F(UcHx0WriterTest, AlignmentOfAnEmptyCellReachesNoOtherLabel) {
  for (const auto& [first, next, text] : {std::tuple{13, 14, u"OH"_s}, std::tuple{6, 7, u"HO"_s}}) {
    SCOPED_TRACE(first);
    for (int k = 1; k <= 14; ++k) set(editor.ucLHZ(k), 0);
    substituent(first, 1, {});
    substituent(next, 1, text);
    editor.write();
    const word::Shape label = at(shapes().count());
    const word::Shape glyph = at(shapes().count() - 1);
    const int x = engine::WholePoints(glyph.left() + labelOffset(next, 1).x());
    const int width = text.startsWith(u'H') ? engine::WholePoints(label.width()) : 0;
    EXPECT_EQ(label.left(), x - 3 - width + (width ? 5 : 0));
  }
}

TEST_F(UcHx0WriterTest, MissingEntryWarnsOnceAndKeepsWhatWasDrawn) {
  useTemplate(QString::fromUtf16(kCarbonFixture).replace(u"entry yH004"_s, u"entry yH004x"_s));
  substituent(2, 1, u"OH"_s);
  substituent(6, 1, u"OH"_s);
  substituent(9, 1, u"OH"_s);
  editor.write();
  ASSERT_EQ(prompts().size(), 1);
  EXPECT_EQ(desktop.messageBoxes.shown[0].title, u"Corvane"_s);
  EXPECT_TRUE(prompts()[0].contains(u"取代基 6"_s)) << prompts()[0].toStdString();
  EXPECT_EQ(shapes().count(), 6 + 2);
  EXPECT_EQ(engine::shared().ShapeCounter, 5 + 8);
  EXPECT_FALSE(has(u"yH004"_s));
}

}  // namespace
}  // namespace rings
