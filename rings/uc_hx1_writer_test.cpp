#include <gtest/gtest.h>

#include <QSet>
#include <QTest>

#include "rings/carbon_stubs.h"
#include "rings/ring_drawing_fixture.h"
#include "rings/uc_hx1.h"

using namespace Qt::StringLiterals;

namespace rings {
namespace {

// The carbon ring's entries, each side at a place of its own; the left side's line stands at
// Left `left`.
QString carbonFixture(const QString& left = u"100.5"_s) {
  return uR"(
entry 电子式qtw
textbox 电子式qtw 0 0 10 11 noline nofill size=10.5 "X"
entry yH001
line yH001 %1 20 %1 28.5
entry yH002
line yH002 100 20 107 16
entry yH003
line yH003 107 16 114 20
entry yH010
line yH010 114 20 114 28.5
entry yH020
line yH020 107 32.5 114 28.5
entry yH030
line yH030 100 28.5 107 32.5
entry yH005
line yH005 100 20 114 20
entry yH004
line yH004 0 0 8 0
entry yH007
line yH007 0 4 7 0
entry yH070
line yH070 0 0 7 4
)"_s.arg(left);
}

class UcHx1WriterTest : public RingDrawingTest {
 protected:
  UcHx1WriterTest() { useTemplate(carbonFixture()); }

  void setRing(std::array<int, 6> sides, int upperBar = 0, int lowerBar = 0) {
    const auto set = [](controls::BondToggle& t, int order) {
      t.Fr();
      for (int i = 0; i < order; ++i) QTest::mouseClick(&t, Qt::LeftButton);
    };
    for (int n = 1; n <= 6; ++n) set(editor.ucLabelH(n), sides[std::size_t(n - 1)]);
    set(editor.ucLabelHXJ3(31), upperBar);
    set(editor.ucLabelHXJ3(32), lowerBar);
  }
  void clearDocument() {
    while (shapes().count() > 0) shapes().item(1).remove();
  }
  QStringList warnings() const {
    QStringList all;
    for (const auto& box : desktop.messageBoxes.shown) all << box.title + u": "_s + box.prompt;
    return all;
  }

  ucHx1 editor;
};

// The further lines go from the first line's box in whole points (halves to even), not from its
// exact place.
TEST_F(UcHx1WriterTest, FurtherLinesGoFromTheRoundedBox) {
  const struct {
    const char* left;
    int box;
    double second;
  } cases[] = {{"100.5", 100, 102.88}, {"101.5", 102, 104.88}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.left);
    useTemplate(carbonFixture(QString::fromLatin1(c.left)));
    clearDocument();
    setRing({2, 0, 0, 0, 0, 0});
    editor.inputHx();
    EXPECT_EQ(editor.sideBox(1).Left, c.box);
    EXPECT_EQ(editor.sideBox(1).Top, 20);
    EXPECT_EQ(editor.sideBox(1).Height, 8);  // 8.5, halves to even
    ASSERT_EQ(shapes().count(), 2);
    EXPECT_FLOAT_EQ(float(shapes().item(2).left()), float(c.second));
  }
}

TEST_F(UcHx1WriterTest, ATripleSideIsThreeNamedLinesAroundTheFirst) {
  setRing({0, 3, 0, 0, 0, 0});
  editor.inputHx();
  ASSERT_EQ(shapes().count(), 3);
  EXPECT_EQ(engine::shared().ShapeCounter, 8);
  QSet<QString> names;
  for (int i = 1; i <= 3; ++i) names << shapes().item(i).name();
  EXPECT_EQ(names.size(), 3);
  EXPECT_FALSE(names.contains(u"yH002"_s));
  // Second line inside, third outside, 1.6 pt either side, as the side's offsets give them.
  EXPECT_FLOAT_EQ(float(shapes().item(2).left()), 100.54f);
  EXPECT_FLOAT_EQ(float(shapes().item(2).top()), 17.59f);
  EXPECT_FLOAT_EQ(float(shapes().item(3).left()), 98.94f);
  EXPECT_FLOAT_EQ(float(shapes().item(3).top()), 14.81f);
}

// Bars are written whatever the sides hold: two single bars lie a side's 13 pt apart.
TEST_F(UcHx1WriterTest, BarsAloneLieASideApart) {
  setRing({0, 0, 0, 0, 0, 0}, 1, 1);
  editor.inputHx();
  ASSERT_EQ(shapes().count(), 2);
  EXPECT_FLOAT_EQ(float(shapes().item(2).top() - shapes().item(1).top()), 13.f);
  clearDocument();
  setRing({0, 0, 0, 0, 0, 0}, 2, 3);
  editor.inputHx();
  ASSERT_EQ(shapes().count(), 5);
  const float tops[] = {18.5f, 20.5f, 32.5f, 30.9f, 34.1f};
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(float(shapes().item(i + 1).top()), tops[i]) << i;
}

TEST_F(UcHx1WriterTest, NoBondInsertsNothing) {
  setRing({0, 0, 0, 0, 0, 0});
  for (int k = 1; k <= 14; ++k) QTest::mouseClick(&editor.ucLabelHX(k), Qt::LeftButton);
  editor.inputHx();
  EXPECT_EQ(shapes().count(), 0);
  EXPECT_EQ(engine::shared().ShapeCounter, 5);
  EXPECT_TRUE(warnings().isEmpty());
}

// A stub is written when a side at its own vertex has a bond, whichever of the two; a side
// elsewhere does not bring it in.
TEST_F(UcHx1WriterTest, AStubNeedsASideAtItsVertex) {
  // The two sides meeting at each stub's vertex.
  const int vertex[14][2] = {{2, 3}, {2, 3}, {3, 4}, {3, 4}, {4, 5}, {4, 5}, {5, 6},
                             {5, 6}, {5, 6}, {6, 1}, {6, 1}, {1, 2}, {1, 2}, {2, 3}};
  for (int k = 1; k <= 14; ++k) {
    for (int n = 1; n <= 6; ++n) {
      SCOPED_TRACE(QStringLiteral("stub %1, side %2").arg(k).arg(n).toStdString());
      clearDocument();
      std::array<int, 6> sides{};
      sides[std::size_t(n - 1)] = 1;
      setRing(sides);
      for (int j = 1; j <= 14; ++j) editor.ucLabelHX(j).Fr();
      QTest::mouseClick(&editor.ucLabelHX(k), Qt::LeftButton);
      editor.UserControl(k).Deltxt(u"R"_s);
      editor.inputHx();
      const bool atVertex = vertex[k - 1][0] == n || vertex[k - 1][1] == n;
      EXPECT_EQ(shapes().count(), atVertex ? 3 : 1);
    }
    editor.UserControl(k).Deltxt({});
  }
}

TEST_F(UcHx1WriterTest, BoxesOfSidesNotWrittenNowAreZero) {
  setRing({1, 1, 0, 0, 0, 0});
  editor.inputHx();
  EXPECT_EQ(editor.sideBox(1).Left, 100);
  EXPECT_EQ(editor.sideBox(2).Width, 7);
  setRing({0, 1, 0, 0, 0, 0});
  editor.inputHx();
  EXPECT_EQ(editor.sideBox(1).Left, 0);
  EXPECT_EQ(editor.sideBox(1).Height, 0);
  EXPECT_EQ(editor.sideBox(2).Left, 100);
}

// A missing entry ends the write with one warning; every shape left is named and counted, none
// bears an entry's name.
TEST_F(UcHx1WriterTest, AFailureWarnsOnceAndLeavesOnlyCountedShapes) {
  QString source = carbonFixture();
  source.replace(u"entry yH020\nline yH020 107 32.5 114 28.5\n"_s, QString());
  ASSERT_FALSE(source.contains(u"yH020"_s));
  useTemplate(source);
  editor.preset(2);
  QTest::mouseClick(&editor.ucLabelHX(1), Qt::LeftButton);
  editor.inputHx();
  ASSERT_EQ(warnings().size(), 1);
  EXPECT_TRUE(warnings()[0].startsWith(u"Corvane: "_s));
  // H1 double, H2, H3 double, H4: six lines, and no stub.
  EXPECT_EQ(shapes().count(), 6);
  EXPECT_EQ(engine::shared().ShapeCounter, 5 + 6);
  for (int i = 1; i <= shapes().count(); ++i)
    EXPECT_FALSE(shapes().item(i).name().startsWith(u"yH"_s));
}

}  // namespace
}  // namespace rings
