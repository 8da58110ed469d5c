#include "chains/hxj_s.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "chains/uc_tx1.h"
#include "engine/qstring_printer.h"
#include "engine/shared_state.h"
#include "platform/forms/text_fit.h"

using namespace Qt::StringLiterals;

namespace chains {
namespace {

// A filter that doubles every letter "x" and swallows "!", recording what it saw.
struct StubFilter {
  QList<int> seen;
  CellKeyFilter filter() {
    return [this](engine::ChemTextBox& box, int key) {
      seen << key;
      if (key == 'x') {
        box.setSelText(u"x"_s);
        return key;
      }
      return key == '!' ? 0 : key;
    };
  }
};

std::array<int, 8> noBonds() { return {}; }

class CellTest : public ::testing::Test {
 protected:
  CellTest() {
    engine::shared() = engine::SharedState{};
    window.resize(200, 200);
    cell.Move(0, 0, 990, 765);
    window.show();
    QApplication::setActiveWindow(&window);
  }
  ~CellTest() override { engine::shared() = engine::SharedState{}; }

  QWidget window;
  HxjS cell{&window};
};

// Presses with each button on the north toggle, with the real mouse: one CellChanged each,
// raised once aa1 holds the toggle's new order.
TEST_F(CellTest, EveryPressRaisesOneCellChangedAfterTheBondIsSet) {
  QList<int> seenInEvent;
  QObject::connect(&cell, &HxjS::CellChanged, [&] { seenInEvent << cell.aa(N); });
  const struct {
    Qt::MouseButton button;
    int aa1;
  } presses[] = {{Qt::LeftButton, 1},  {Qt::LeftButton, 2},   {Qt::LeftButton, 3},
                 {Qt::LeftButton, 1},  {Qt::MiddleButton, 1}, {Qt::RightButton, 0},
                 {Qt::RightButton, 0}, {Qt::MiddleButton, 0}};
  QList<int> expected;
  for (const auto& p : presses) {
    QTest::mousePress(&cell.ucLabelHXJ0(0), p.button);
    QTest::mouseRelease(&cell.ucLabelHXJ0(0), p.button);
    expected << p.aa1;
    EXPECT_EQ(cell.aa(N), p.aa1);
    EXPECT_EQ(cell.ucLabelHXJ0(0).shownPicture(), p.aa1);
  }
  EXPECT_EQ(seenInEvent, expected);
  // The other seven stay, and so does the neighbour's side: nothing links them.
  for (const Direction d : {NE, E, SE, S, SW, W, NW}) EXPECT_EQ(cell.aa(d), 0);
}

TEST_F(CellTest, EachToggleSetsItsOwnDirection) {
  for (int k = 0; k < 8; ++k) {
    QTest::mouseClick(&cell.ucLabelHXJ0(k), Qt::LeftButton);
    for (int j = 0; j <= k; ++j) QTest::mouseClick(&cell.ucLabelHXJ0(k), Qt::LeftButton);
  }
  // Toggle k pressed k + 2 times: orders 2, 3, 1, 2, 3, 1, 2, 3.
  EXPECT_EQ(cell.bonds(), (std::array<int, 8>{2, 3, 1, 2, 3, 1, 2, 3}));
  for (int k = 0; k < 8; ++k) EXPECT_EQ(cell.aa(Direction(k + 1)), cell.bonds()[std::size_t(k)]);
}

// Typed keys pass the filter, which may edit the box and swallow keys; text set by code does
// not. No typing raises CellChanged. txtS and the tooltip follow the text.
TEST_F(CellTest, TypingGoesThroughTheFilterAndCletxtDoesNot) {
  StubFilter stub;
  cell.setKeyFilter(stub.filter());
  QSignalSpy changed(&cell, &HxjS::CellChanged);
  cell.Text11.setFocus();
  QTest::keyClicks(&cell.Text11, u"Cx!H"_s);
  EXPECT_EQ(cell.Text11.Text(), u"CxxH"_s);
  EXPECT_EQ(cell.txtS(), u"CxxH"_s);
  EXPECT_EQ(cell.text(), u"CxxH"_s);
  EXPECT_EQ(cell.Text11.toolTip(), u"CxxH"_s);
  EXPECT_EQ(stub.seen, (QList<int>{'C', 'x', '!', 'H'}));

  QTest::mouseClick(&cell.ucLabelHXJ0(2), Qt::LeftButton);
  cell.Cletxt(u"x!"_s);
  EXPECT_EQ(cell.txtS(), u"x!"_s);
  EXPECT_EQ(stub.seen.size(), 4);
  cell.Cletxt(QString());
  EXPECT_TRUE(cell.txtS().isEmpty());
  EXPECT_TRUE(cell.Text11.toolTip().isEmpty());
  EXPECT_EQ(cell.aa(E), 1);
  EXPECT_EQ(cell.ucLabelHXJ0(2).shownPicture(), 1);
  EXPECT_EQ(changed.count(), 1);
}

TEST_F(CellTest, TheChemistryFilterIsTheDefault) {
  cell.Text11.setFocus();
  QTest::keyClicks(&cell.Text11, u"CL"_s);
  EXPECT_EQ(cell.txtS(), u"Cl"_s);
}

// Only the cell's own hiding empties it, without an event; hiding its window keeps it.
TEST_F(CellTest, HidingTheCellEmptiesItHidingTheWindowDoesNot) {
  cell.Cletxt(u"OH"_s);
  QTest::mouseClick(&cell.ucLabelHXJ0(2), Qt::LeftButton);
  QTest::mouseClick(&cell.ucLabelHXJ0(2), Qt::LeftButton);
  window.hide();
  window.showMinimized();
  window.show();
  EXPECT_EQ(cell.txtS(), u"OH"_s);
  EXPECT_EQ(cell.aa(E), 2);

  QSignalSpy changed(&cell, &HxjS::CellChanged);
  cell.setVisible(false);
  EXPECT_TRUE(cell.txtS().isEmpty());
  EXPECT_TRUE(cell.Text11.Text().isEmpty());
  EXPECT_EQ(cell.bonds(), noBonds());
  for (int k = 0; k < 8; ++k) EXPECT_EQ(cell.ucLabelHXJ0(k).shownPicture(), 0) << k;
  cell.setVisible(true);
  EXPECT_TRUE(cell.txtS().isEmpty());
  EXPECT_EQ(changed.count(), 0);
  // A left press after the reset starts again from single.
  QTest::mouseClick(&cell.ucLabelHXJ0(2), Qt::LeftButton);
  EXPECT_EQ(cell.aa(E), 1);
}

TEST_F(CellTest, PlacesItsTextAndTogglesAroundIt) {
  EXPECT_EQ(cell.Frame17.Left(), -15);
  EXPECT_EQ(cell.Frame17.Top(), -45);
  EXPECT_EQ(cell.Text11.Left(), 225);
  EXPECT_EQ(cell.Text11.Top(), 240);
  EXPECT_EQ(cell.Text11.Alignment(), 2);
  EXPECT_EQ(cell.Text11.FontName(), u"Times New Roman"_s);
  const char* variants[] = {"ucLabelHXJ001", "ucLabelHXJ004", "ucLabelHXJ003", "ucLabelHXJ002",
                            "ucLabelHXJ001", "ucLabelHXJ004", "ucLabelHXJ003", "ucLabelHXJ002"};
  for (int k = 0; k < 8; ++k)
    EXPECT_EQ(cell.ucLabelHXJ0(k).variant().name, QString::fromLatin1(variants[k])) << k;
  // The toggles sit around the text box without covering it.
  const QRect text = cell.Text11.geometry();
  for (int k = 0; k < 8; ++k)
    EXPECT_FALSE(cell.ucLabelHXJ0(k).geometry().intersects(text.adjusted(2, 2, -2, -2))) << k;
}

// A group longer than the box is shown whole in a smaller size, typed or set; a short one keeps
// the box's size, and so does one that comes after a long one.
TEST_F(CellTest, ALongGroupIsShownWholeInTheBox) {
  const struct {
    QString text;
    bool typed;
    bool smaller;
  } cases[] = {
      {u"C"_s, false, false}, {u"COOH"_s, false, true}, {u"CH2OH"_s, true, true},
      {u"OH"_s, true, false}, {u"NO2"_s, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    cell.Cletxt(QString());
    if (c.typed) {
      cell.Text11.setFocus();
      QTest::keyClicks(&cell.Text11, c.text);
    } else {
      cell.Cletxt(c.text);
    }
    ASSERT_EQ(cell.Text11.text(), c.text);
    EXPECT_LE(QFontMetricsF(cell.Text11.font()).horizontalAdvance(c.text),
              forms::textRoom(cell.Text11));
    EXPECT_EQ(cell.Text11.FontSize() < 10.5, c.smaller) << cell.Text11.FontSize();
  }
}

class TextCellTest : public CellTest {
 protected:
  ucTx1 text{&window};
};

TEST_F(TextCellTest, ShowsCUntilItsFirstChangeAndFollowsTheTextAfter) {
  EXPECT_EQ(text.Text1.Text(), u"C"_s);
  EXPECT_TRUE(text.txtS().isEmpty());
  EXPECT_TRUE(text.Text1.FontBold());
  StubFilter stub;
  text.setKeyFilter(stub.filter());
  text.Deltxt(u"OH"_s);
  EXPECT_EQ(text.txtS(), u"OH"_s);
  EXPECT_EQ(text.Text1.toolTip(), u"OH"_s);
  EXPECT_TRUE(stub.seen.isEmpty());
  text.Deltxt(QString());
  EXPECT_TRUE(text.txtS().isEmpty());
}

// The length limit binds typing only: 1 keeps a cell to one character, 0 lifts the limit;
// Deltxt sets any text. Enter, consumed by the chemistry filter, changes nothing.
TEST_F(TextCellTest, LengthLimitBindsTypingOnly) {
  StubFilter stub;
  text.setKeyFilter(stub.filter());
  text.Deltxt(QString());
  text.txtLen(1);
  text.Text1.setFocus();
  QTest::keyClicks(&text.Text1, u"NO"_s);
  EXPECT_EQ(text.txtS(), u"N"_s);
  text.Deltxt(u"CH3"_s);
  EXPECT_EQ(text.txtS(), u"CH3"_s);
  text.txtLen(0);
  text.Text1.setSelStart(3);
  QTest::keyClicks(&text.Text1, u"COOH"_s);
  EXPECT_EQ(text.txtS(), u"CH3COOH"_s);
  text.setKeyFilter(chemistryKeyFilter());
  QTest::keyClick(&text.Text1, Qt::Key_Return);
  EXPECT_EQ(text.txtS(), u"CH3COOH"_s);
  EXPECT_EQ(text.Text1.Text(), u"CH3COOH"_s);
}

}  // namespace
}  // namespace chains
