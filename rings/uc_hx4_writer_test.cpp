#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cmath>

#include "engine/label_box.h"
#include "rings/ring_drawing_fixture.h"
#include "rings/uc_hx34.h"

using namespace Qt::StringLiterals;

namespace rings {
namespace {

// The hetero ring's entries, each of a size of its own (so that the order of insertion can be
// read off the shapes) and off the whole points (so that rounded records show).
const char16_t kHeteroFixture[] =
    uR"(
entry 电子式qtw
textbox 电子式qtw 0 0 10 11 noline nofill size=10.5 "X"
entry hxhc1
line hxhc1 20.4 16.6 33.4 16.6
entry hxhc2
line hxhc2 33.4 16.6 40.4 28.6
entry hxhc3
line hxhc3 33.4 40.6 40.9 28.6
entry hxhc4
line hxhc4 20.4 40.6 33.9 40.6
entry hxhc5
line hxhc5 13.4 28.6 20.4 40.1
entry hxhc6
line hxhc6 13.4 28.6 20.9 17.1
entry hxhc7
line hxhc7 20.3 16.7 20.3 40.7
entry hxhc8
line hxhc8 33.3 16.7 33.3 39.7
entry yH001
line yH001 0 0 0 6
entry yH004
line yH004 0 0 7.5 0
entry HuansN
textbox HuansN 0 0 8 12 size=10.5 "N"
entry HuansO
textbox HuansO 0 0 9 11 size=10.5 "O"
)";

class UcHx4WriterTest : public RingDrawingTest {
 protected:
  UcHx4WriterTest() {
    engine::shared().CircleFlagHx4 = 0;
    engine::shared().ChemFontSize = 10.5;  // the atoms' own size: their boxes as drawn
    useTemplate(QString::fromUtf16(kHeteroFixture));
    editor.show();
    QApplication::setActiveWindow(&editor);
  }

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
  // The label anchor's offset of substituent k, order 1-3, drawn from side A.
  static QPointF labelOffset(int k, int order) {
    const SubstituentOffsets& o = ucHx4::substituentTable()[std::size_t(k - 1)].o;
    return order == 1 ? o.labelSingleA : order == 2 ? o.labelDoubleA : o.labelTripleA;
  }
  void clearSubstituents() {
    for (int k = 1; k <= 14; ++k) set(editor.ucLHZ(k), 0);
  }
  QStringList prompts() const {
    QStringList all;
    for (const auto& box : desktop.messageBoxes.shown) all << box.prompt;
    return all;
  }
  word::Shape at(int index) const { return shapes().item(index); }
  // Which entry a shape came from, told by its size.
  QString entryOf(const word::Shape& s) const {
    const QSizeF size(s.width(), s.height());
    const struct {
      QSizeF size;
      const char* entry;
    } sizes[] = {{{13, 0}, "hxhc1"},     {{7, 12}, "hxhc2"},   {{7.5, 12}, "hxhc3"},
                 {{7.5, 11.5}, "hxhc6"}, {{13.5, 0}, "hxhc4"}, {{7, 11.5}, "hxhc5"},
                 {{0, 24}, "hxhc7"},     {{0, 23}, "hxhc8"},   {{0, 6}, "yH001"},
                 {{7.5, 0}, "yH004"},    {{8, 12}, "HuansN"}};
    for (const auto& [known, entry] : sizes) {
      if (qFuzzyCompare(known.width() + 1, size.width() + 1) &&
          qFuzzyCompare(known.height() + 1, size.height() + 1))
        return QString::fromLatin1(entry);
    }
    return s.textFrame().textRange().text().trimmed();  // a label
  }
  QStringList entries() const {
    QStringList all;
    for (int i = 1; i <= shapes().count(); ++i) all << entryOf(at(i));
    return all;
  }

  ucHx4 editor;
};

TEST_F(UcHx4WriterTest, EmptyEditorWritesNothing) {
  sides({0, 0, 0, 0, 0, 0});
  editor.HC(2).Deltxt(u"N"_s);  // an atom with no side to stand on
  editor.write();
  EXPECT_EQ(shapes().count(), 0);
  EXPECT_EQ(engine::shared().ShapeCounter, 5);
  EXPECT_TRUE(prompts().isEmpty());
}

// Sides, bars, then each substituent's lines and label, then the atoms on top.
TEST_F(UcHx4WriterTest, InsertionOrder) {
  set(editor.ucLH(7), 1);
  substituent(2, 1, u"CHO"_s);
  substituent(9, 2, {});
  editor.HC(4).Deltxt(u"N"_s);
  editor.HC(1).Deltxt(u"N"_s);
  editor.write();
  EXPECT_EQ(entries(), QStringList({u"hxhc1"_s, u"hxhc2"_s, u"hxhc3"_s, u"hxhc4"_s, u"hxhc5"_s,
                                    u"hxhc6"_s, u"hxhc7"_s, u"yH001"_s, u"CHO"_s, u"yH001"_s,
                                    u"yH001"_s, u"HuansN"_s, u"HuansN"_s}));
  EXPECT_EQ(engine::shared().ShapeCounter, 5 + 13);
  EXPECT_TRUE(prompts().isEmpty());
}

// An atom stands on the first of its two sides drawn in this write, else on the other, else it
// is left out; a side drawn at Left 0 is drawn all the same.
TEST_F(UcHx4WriterTest, AtomsTakeTheFirstDrawnOfTheirSides) {
  const struct {
    std::initializer_list<int> sides;
    int position;
    QString fixtureFrom, fixtureTo;  // a side moved to Left 0
    QPointF at;                      // nothing when null
  } cases[] = {
      {{1, 1, 1, 1, 1, 1}, 1, {}, {}, {13 - 2.04, 17 - 5.17}},
      {{1, 1, 1, 1, 1, 0}, 1, {}, {}, {20 - 9.04, 17 - 1.17}},
      {{0, 1, 1, 1, 1, 0}, 1, {}, {}, {}},
      {{1, 1, 1, 1, 1, 1}, 4, {}, {}, {33 - 9.04, 29 + 6.35}},
      {{1, 1, 0, 1, 1, 1}, 4, {}, {}, {20 + 3.96, 41 - 0.65}},
      {{1, 1, 1, 1, 1, 1}, 6, u"13.4 28.6 20.4 40.1"_s, u"0 28.6 7 40.1"_s, {0 - 8.54, 29 - 4.91}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    if (!c.fixtureFrom.isEmpty())
      useTemplate(QString::fromUtf16(kHeteroFixture).replace(c.fixtureFrom, c.fixtureTo));
    sides(c.sides);
    for (int n = 1; n <= 6; ++n) editor.HC(n).Deltxt(n == c.position ? u"N"_s : QString());
    const int before = shapes().count();
    editor.write();
    int drawn = 0;
    for (int order : c.sides) drawn += order;
    const bool atom = !c.at.isNull();
    ASSERT_EQ(shapes().count(), before + drawn + (atom ? 1 : 0));
    if (!atom) continue;
    EXPECT_FLOAT_EQ(float(at(shapes().count()).left()), float(c.at.x()));
    EXPECT_FLOAT_EQ(float(at(shapes().count()).top()), float(c.at.y()));
  }
}

// The bars are drawn but never stand in for a side: neither a substituent nor an atom takes
// them.
TEST_F(UcHx4WriterTest, BarsAreNeverABase) {
  editor.preset(0);  // top and bottom sides, both bars
  substituent(6, 1, u"OH"_s);
  editor.HC(3).Deltxt(u"N"_s);
  editor.write();
  EXPECT_EQ(entries(), QStringList({u"hxhc1"_s, u"hxhc4"_s, u"hxhc7"_s, u"hxhc8"_s}));
}

TEST_F(UcHx4WriterTest, AtomWithoutAnEntryIsLeftOutSilently) {
  editor.HC(1).Deltxt(u"X"_s);
  editor.HC(2).Deltxt(u"O"_s);
  editor.HC(3).Deltxt(u"N"_s);
  editor.write();
  EXPECT_TRUE(prompts().isEmpty());
  EXPECT_EQ(shapes().count(), 6 + 2);
  EXPECT_EQ(engine::shared().ShapeCounter, 5 + 8);
  EXPECT_EQ(at(7).textFrame().textRange().text().trimmed(), u"O"_s);
  EXPECT_FALSE(has(u"HuansX"_s));
}

// Every skeleton with a double side draws, the second line 2 pt shorter: a level one in width,
// a slanted or upright one in height with its slope kept.
TEST_F(UcHx4WriterTest, EverySkeletonWithDoubleSidesDrawsTheSecondLineShorter) {
  for (int preset : {2, 4, 5, 8, 9, 10}) {
    SCOPED_TRACE(preset);
    editor.preset(preset);
    const HorizontalRingState st = editor.state();
    int lines = 0;
    for (int order : st.sides) lines += order;
    const int before = shapes().count();
    editor.write();
    EXPECT_TRUE(prompts().isEmpty());
    ASSERT_EQ(shapes().count(), before + lines);
    int index = before + 1;
    for (int n = 1; n <= 8; ++n) {
      const int order = st.sides[std::size_t(n - 1)];
      if (order == 2) {
        const word::Shape first = at(index);
        const word::Shape second = at(index + 1);
        if (first.height() == 0) {
          EXPECT_FLOAT_EQ(float(second.width()), float(first.width() - 2)) << n;
        } else {
          EXPECT_FLOAT_EQ(float(second.height()), float(first.height() - 2)) << n;
          EXPECT_NEAR(second.width() / second.height(), first.width() / first.height(), 1e-3);
        }
      }
      index += order;
    }
  }
}

// The double second line and the triple lines of a side go from the whole-point record.
TEST_F(UcHx4WriterTest, FurtherSideLinesGoFromTheRoundedRecord) {
  sides({3, 0, 0, 0, 0, 2});
  editor.write();
  ASSERT_EQ(shapes().count(), 5);
  EXPECT_FLOAT_EQ(float(at(2).left()), 20 + 0);  // triple: second (inside), then third
  EXPECT_FLOAT_EQ(float(at(2).top()), 17 + 1.6f);
  EXPECT_FLOAT_EQ(float(at(3).top()), 17 - 1.6f);
  EXPECT_FLOAT_EQ(float(at(5).left()), 13 + 2.4f);
  EXPECT_FLOAT_EQ(float(at(5).top()), 17 + 2);
}

TEST_F(UcHx4WriterTest, LabelAlignment) {
  const struct {
    int k, order;
    QString text;
    bool rightAligned;
    int shift;
  } cases[] = {
      {1, 1, u"HO"_s, true, 5},   {1, 2, u"HO"_s, true, 6},  {2, 1, u"OH"_s, false, 0},
      {2, 1, u"ho"_s, false, 0},  {6, 1, u"HO"_s, false, 0}, {6, 2, u"HO"_s, false, 0},
      {13, 1, u"CH3"_s, true, 5}, {13, 3, u"CN"_s, true, 6}, {8, 3, u"OH"_s, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(u"%1 %2 %3"_s.arg(c.k).arg(c.order).arg(c.text).toStdString());
    clearSubstituents();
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
  }
}

// The one-label alignment of the level bonds is spent on their own substituent, labelled or
// not.
TEST_F(UcHx4WriterTest, AlignmentOfAnEmptyCellReachesNoOtherLabel) {
  for (const auto& [first, next, text] : {std::tuple{13, 14, u"OH"_s}, std::tuple{6, 7, u"HO"_s}}) {
    SCOPED_TRACE(first);
    clearSubstituents();
    substituent(first, 1, {});
    substituent(next, 1, text);
    editor.write();
    const word::Shape label = at(shapes().count());
    const int x = engine::WholePoints(at(shapes().count() - 1).left() + labelOffset(next, 1).x());
    const bool right = text.startsWith(u'H');
    const int width = right ? engine::WholePoints(label.width()) : 0;
    EXPECT_EQ(label.left(), x - 3 - width + (right ? 5 : 0));
  }
}

// A substituent whose two sides are both absent is not drawn; the next one is.
TEST_F(UcHx4WriterTest, SubstituentWithoutItsSidesIsLeftOut) {
  sides({1, 0, 0, 1, 1, 1});
  substituent(5, 2, u"OH"_s);
  substituent(12, 1, {});
  editor.write();
  EXPECT_EQ(entries(), QStringList({u"hxhc1"_s, u"hxhc4"_s, u"hxhc5"_s, u"hxhc6"_s, u"hxhc3"_s}));
  // From the lower left side.
  EXPECT_FLOAT_EQ(float(at(5).left()),
                  float(editor.side(5).left + ucHx4::substituentTable()[11].o.singleB.x()));
}

TEST_F(UcHx4WriterTest, MissingEntryWarnsOnceKeepsWhatWasDrawnAndSkipsTheAtoms) {
  useTemplate(QString::fromUtf16(kHeteroFixture).replace(u"entry yH001"_s, u"entry yH001x"_s));
  substituent(1, 1, u"OH"_s);
  substituent(2, 1, u"OH"_s);
  editor.HC(1).Deltxt(u"N"_s);
  editor.write();
  ASSERT_EQ(prompts().size(), 1);
  EXPECT_EQ(desktop.messageBoxes.shown[0].title, u"Corvane"_s);
  EXPECT_TRUE(prompts()[0].contains(u"取代基 2"_s)) << prompts()[0].toStdString();
  EXPECT_EQ(shapes().count(), 6 + 2);
  EXPECT_EQ(engine::shared().ShapeCounter, 5 + 8);
  EXPECT_FALSE(has(u"yH001"_s));
}

// The offsets of both horizontal writers follow one pattern: a double bond's two lines lie
// 1 pt either side of the single line's place and a triple's side lines 1.6 pt, square to the
// stroke, whatever its slant.
TEST(HorizontalRingTablesTest, OffsetsFollowOnePattern) {
  for (const bool hetero : {false, true}) {
    const auto table = hetero ? ucHx4::substituentTable() : ucHx3::substituentTable();
    for (int k = 1; k <= 14; ++k) {
      const HorizontalSubstituentRow& r = table[std::size_t(k - 1)];
      for (const char side : {'A', 'B'}) {
        SCOPED_TRACE(
            u"%1 %2 %3"_s.arg(hetero ? u"ucHx4"_s : u"ucHx3"_s).arg(k).arg(side).toStdString());
        const bool a = side == 'A';
        const QPointF single = a ? r.o.singleA : r.o.singleB;
        const QPointF d1 = a ? r.o.doubleA1 : r.o.doubleB1;
        const QPointF d2 = a ? r.o.doubleA2 : r.o.doubleB2;
        const QPointF t2 = a ? r.o.tripleA2 : r.o.tripleB2;
        const QPointF t3 = a ? r.o.tripleA3 : r.o.tripleB3;
        const auto length = [](QPointF p) { return std::hypot(p.x(), p.y()); };
        // Rounded to hundredths in the tables.
        EXPECT_NEAR(length(d1 - single), 1, 0.015);
        EXPECT_NEAR(length(d2 - single), 1, 0.015);
        EXPECT_LT(length(d1 + d2 - 2 * single), 0.03) << "not either side";
        EXPECT_NEAR(length(t2 - single), 1.6, 0.015);
        EXPECT_LT(length(t2 + t3 - 2 * single), 0.03) << "not either side";
        EXPECT_NEAR(length(d1 - d2) * 1.6, length(t2 - t3), 0.03) << "not in one line";
      }
    }
  }
  // Bars: a double bond's second line 1 pt lower, a triple bond's lines level with the first.
  for (const auto& bonds : {ucHx3::bondTable(), ucHx4::bondTable()}) {
    for (int bar : {6, 7}) {
      EXPECT_EQ(bonds[std::size_t(bar)].dbl.y(), 1);
      EXPECT_EQ(bonds[std::size_t(bar)].second.y(), 0);
      EXPECT_EQ(bonds[std::size_t(bar)].third.y(), 0);
    }
  }
}

}  // namespace
}  // namespace rings
