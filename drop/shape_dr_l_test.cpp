/*
 * Checks the group drop on two levels. The first test compares bondPlacements with written-out
 * rows and needs no window. The others set the atom cell and shared state, click through the
 * fixture's window and read back shapes, names and positions from the document. Expected positions
 * are the window corner in points plus the offsets of the placement tables, and expected names
 * follow from the ShapeCounter set before the click. The last fixture repeats a drop through a
 * separate word processor process.
 */
#include "drop/shape_dr_l.h"

#include "drop/drop_fixture.h"
#include "drop/drop_placement.h"
#include "engine/shared_state.h"
#include "platform/word/base/constants.h"

using namespace Qt::StringLiterals;

namespace drop {
namespace {

using engine::shared;

// The bond lines by direction and order; the cell lists north first, then clockwise.
TEST(BondPlacementTest, EachBondHasItsEntryAndOffsets) {
  // `lines` lists the expected placements in placing order, so a right set in the wrong order
  // fails too.
  struct Case {
    std::array<int, 8> bonds;
    bool startsWithH;
    std::vector<BondPlacement> lines;
  };
  const Case cases[] = {
      {{0, 0, 2, 0, 0, 0, 2, 0},
       false,
       {{u"Y_J02"_s, -1.5, false, 16.75}, {u"Y_J02"_s, 9.75, true, 16.75}}},
      {{1, 0, 0, 0, 0, 0, 0, 0}, false, {{u"Y_J04"_s, 13, false, 3}}},
      {{1, 0, 0, 0, 0, 0, 0, 0}, true, {{u"Y_J04"_s, 7, true, 3}}},
      {{0, 0, 0, 0, 3, 0, 0, 0}, true, {{u"Y_J06"_s, 5, true, 23.25}}},
      {{0, 0, 0, 0, 2, 0, 0, 0}, false, {{u"Y_J05"_s, 11.5, false, 22.25}}},
      // Placing order: west, north-west, south-west, east, north-east, south-east, north, south.
      {{1, 1, 1, 1, 1, 1, 1, 1},
       false,
       {{u"Y_J01"_s, 0, false, 10.5},
        {u"Y_J07"_s, 2.25, false, 4.5},
        {u"Y_J10"_s, 1.5, false, 21.25},
        {u"Y_J01"_s, 9.75, true, 10.5},
        {u"Y_J10"_s, 8.75, true, 3},
        {u"Y_J07"_s, 8.95, true, 22.45},
        {u"Y_J04"_s, 13, false, 3},
        {u"Y_J04"_s, 13, false, 22.45}}},
      {{0, 3, 0, 3, 0, 3, 0, 3},
       false,
       {{u"Y_J09"_s, -0.75, false, -1.5},
        {u"Y_J12"_s, 0, false, 19.5},
        {u"Y_J12"_s, 8.75, true, -1.5},
        {u"Y_J09"_s, 8.05, true, 19.5}}},
      {{0, 2, 0, 2, 0, 2, 0, 2},
       false,
       {{u"Y_J08"_s, 0, false, 2.25},
        {u"Y_J11"_s, 0, false, 19.75},
        {u"Y_J11"_s, 8.95, true, 0},
        {u"Y_J08"_s, 8.95, true, 21.25}}},
      {{}, false, {}},
  };
  for (const Case& c : cases) {
    const auto got = bondPlacements(c.bonds, c.startsWithH);
    // Stops here on a different count, since the loop below indexes both lists by the same i.
    ASSERT_EQ(got.size(), c.lines.size());
    for (size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(got[i].entry, c.lines[i].entry);
      // Exact comparison works because the offsets are copied from the table without arithmetic.
      EXPECT_EQ(got[i].left, c.lines[i].left);
      EXPECT_EQ(got[i].afterLabel, c.lines[i].afterLabel);
      EXPECT_EQ(got[i].top, c.lines[i].top);
    }
  }
}

// Gives each test a label entry, a font and a loaded window at a known corner. Tests that need
// other values overwrite them before clicking.
class ShapeDrLTest : public DropTest {
 protected:
  explicit ShapeDrLTest(engine::Provider provider = engine::Provider::InProcess)
      : DropTest(provider) {
    shared().DropAutoTextName = u"Y_Txt"_s;
    shared().ChemFontName = u"Times New Roman"_s;
    shared().ChemFontSize = 10.5;
    putWindowAt(groupWindow(), kCorner);
  }
  static constexpr QPoint kCorner{320, 240};
  // The window corner in the page points of the test's screen, at zoom 100.
  static QPointF cornerPoints() { return QPointF(kCorner - kPageCorner) * 72 / 96; }
};

// The counter at 56 makes the label number 57. With no bonds there is nothing to group, so
// GroupShapeName is the label's own name.
TEST_F(ShapeDrLTest, NoBondsLeavesOneUngroupedLabelAtTheCorner) {
  atomCell.group = u"CH3"_s;
  shared().ShapeCounter = 56;
  // Replaces the fixture's 10.5, so that the click has to fall back to 10 and store it.
  shared().ChemFontSize = 0;
  clickGroup();
  EXPECT_EQ(shapeDrL::GroupShapeName, u"Hxj_VOK_ZOR57"_s);
  EXPECT_EQ(document().shapes().count(), 1);
  const word::Shape label = shape(u"Hxj_VOK_ZOR57"_s);
  EXPECT_DOUBLE_EQ(label.left(), cornerPoints().x() + 9.75);
  EXPECT_DOUBLE_EQ(label.top(), cornerPoints().y() + 10.5);
  EXPECT_DOUBLE_EQ(label.height(), 13);
  EXPECT_FLOAT_EQ(shared().ChemFontSize, 10);
  EXPECT_TRUE(shared().WordApp.screenUpdating());
}

TEST_F(ShapeDrLTest, BondsAreGroupedWithTheLabelAndTheAnchorIsGone) {
  atomCell.group = u"COOH"_s;
  // Index 2 is east and 6 is west. West is placed first, so after the label's 11 it gets 12 and
  // east gets 13.
  atomCell.orders = {0, 0, 2, 0, 0, 0, 2, 0};
  shared().ShapeCounter = 10;
  clickGroup();
  // Three pieces move the counter from 10 to 13; grouping them takes no number.
  EXPECT_EQ(shared().ShapeCounter, 13);
  ASSERT_EQ(document().shapes().count(), 1);
  const word::Shape group = shape(shapeDrL::GroupShapeName);
  EXPECT_EQ(group.groupItems().count(), 3);
  const double labelWidth = group.groupItems().item(u"Hxj_VOK_ZOR11"_s).width();
  const word::Shape west = group.groupItems().item(u"Hxj_VOK_ZOR12"_s);
  const word::Shape east = group.groupItems().item(u"Hxj_VOK_ZOR13"_s);
  EXPECT_DOUBLE_EQ(west.left(), cornerPoints().x() - 1.5);
  EXPECT_DOUBLE_EQ(west.top(), cornerPoints().y() + 16.75);
  // The east line counts from the label's right edge: the corner, the 9.75 to the label and the
  // label's own width.
  EXPECT_DOUBLE_EQ(east.left(), cornerPoints().x() + labelWidth + 9.75);
  EXPECT_DOUBLE_EQ(east.top(), cornerPoints().y() + 16.75);
  EXPECT_FALSE(dumped().contains(u"0Y01"_s));
}

// Counts are lowered, a "0" after a lowered digit too ("C10" has the count 10), and charge signs
// are raised as full-width signs.
TEST_F(ShapeDrLTest, CountsAreLoweredAndChargesRaised) {
  struct Case {
    QString text;
    QString label;
  };
  // In the last case the "0" follows a letter, so it stays on the line, unlike the one in "C10".
  const Case cases[] = {
      {u"NH4+"_s, u"{\"NH\" {sub}\"4\" {sup}\"＋\"}"_s},
      {u"C10"_s, u"{\"C\" {sub}\"10\"}"_s},
      {u"H3C-"_s, u"{\"H\" {sub}\"3\" \"C\" {sup}\"－\"}"_s},
      {u"O2N0"_s, u"{\"O\" {sub}\"2\" \"N0\"}"_s},
  };
  for (const Case& c : cases) {
    atomCell.group = c.text;
    clickGroup();
    EXPECT_TRUE(dumped().contains(c.label)) << dumped().toStdString();
    // Removed so that the next dump holds only the next case's label.
    shape(shapeDrL::GroupShapeName).remove();
  }
}

// A fresh window and a reset one show only the prototype labels; each bond picture waits hidden
// at its design place with its lines drawn.
TEST_F(ShapeDrLTest, ResetLeavesOnlyThePrototypes) {
  shapeDrL& w = groupWindow();
  // The first pass checks the window as loaded, then disturbs and resets it; the second pass
  // checks what the reset left.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    EXPECT_EQ(w.Label1.Count(), 1);
    EXPECT_EQ(w.Label2.Count(), 1);
    EXPECT_EQ(w.Label2(0).Caption(), u"3"_s);
    EXPECT_EQ(w.Label1(0).Left(), 75);
    // isVisibleTo asks whether the part would show if the window did, so the result does not
    // depend on the window being on the screen.
    EXPECT_FALSE(w.Label1(0).isVisibleTo(&w));
    EXPECT_FALSE(w.Label2(0).isVisibleTo(&w));
    EXPECT_FALSE(w.CZj_s.isVisibleTo(&w));
    // Positions are whole pixels, 15 twips each at 96 pixels an inch, so one pixel of rounding is
    // allowed.
    EXPECT_NEAR(w.CZj_x.x() * 15, 210, 15);
    EXPECT_NEAR(w.Image(24).Left(), 705, 15);
    // The numbers that have a bond picture; 4 to 6 and 19 to 21 have none.
    for (int number : {1, 2, 3, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 22, 23, 24}) {
      EXPECT_FALSE(w.Image(number).isVisibleTo(&w)) << number;
      EXPECT_FALSE(w.Image(number).Picture().isNull()) << number;
    }
    // What a take-out leaves behind.
    w.Label1.Load(1).setCaption(u"CH"_s);
    w.Label2.Load(1).setCaption(u"3"_s);
    // Moves and shows one picture and one vertical bond, so the reset has both place and
    // visibility to restore.
    w.Image(24).setLeft(900);
    w.Image(24).show();
    w.CZj_x.setGeometry(40, 31, 8, 12);
    w.CZj_x.show();
    w.resetPreview();
  }
}

TEST_F(ShapeDrLTest, FailingClickRemovesTheAnchorAndEndsTheDrop) {
  atomCell.group = u"CH3"_s;
  // An entry that does not exist makes the click fail after the helper anchor was put in.
  shared().DropAutoTextName = u"no such label"_s;
  desktop.keyboard.activate(0x04040404);
  // The fixture already loaded the window, and the layout is saved on load. It has to be closed
  // and loaded again for the layout activated above to be the one restored.
  forms.registry().find(u"shapeDrL"_s)->Unload();
  settle();
  putWindowAt(groupWindow(), kCorner);
  clickGroup();
  settle();
  // Nothing is left, neither the anchor nor a label.
  EXPECT_EQ(document().shapes().count(), 0);
  EXPECT_FALSE(forms.registry().isLoaded(u"shapeDrL"_s));
  EXPECT_FALSE(desktop.messageBoxes.shown.empty());
  EXPECT_EQ(desktop.keyboard.current(), 0x04040404u);
}

TEST_F(ShapeDrLTest, WithoutFollowingTheGroupGoesToTheInsertionPoint) {
  const ScopedPointerFollowing cannot(false);
  const word::Selection sel = shared().WordApp.selection();
  // Read before the click, because placing the group moves the selection.
  const QPointF caret(sel.information(word::wdHorizontalPositionRelativeToPage).toDouble(),
                      sel.information(word::wdVerticalPositionRelativeToPage).toDouble());
  atomCell.group = u"CH3"_s;
  atomCell.orders = {1, 0, 0, 0, 0, 0, 0, 0};
  shared().ShapeCounter = 20;
  clickGroup();
  const word::Shape group = shape(shapeDrL::GroupShapeName);
  EXPECT_DOUBLE_EQ(group.groupItems().item(u"Hxj_VOK_ZOR21"_s).left(), caret.x() + 9.75);
  EXPECT_DOUBLE_EQ(group.groupItems().item(u"Hxj_VOK_ZOR21"_s).top(), caret.y() + 10.5);
  // The text begins with "C", so the north line stands at the fixed 13 and the label's width does
  // not count.
  EXPECT_DOUBLE_EQ(group.groupItems().item(u"Hxj_VOK_ZOR22"_s).left(), caret.x() + 13);
  EXPECT_DOUBLE_EQ(group.groupItems().item(u"Hxj_VOK_ZOR22"_s).top(), caret.y() + 3);
}

// The group dropped beside a paragraph above the caret is let go there when the drop ends.
TEST_F(ShapeDrLTest, TheGroupIsLetGoAtTheParagraphBesideItWhenTheDropEnds) {
  const PageProbe page{registry.current()->activeDocument()};
  page.typeParagraphs({u"第一段"_s, u"第二段，基团在旁边"_s, u"第三段"_s});
  atomCell.group = u"CH3"_s;
  atomCell.orders = {0, 0, 1, 0, 0, 0, 1, 0};  // east and west
  const QPointF label(300, page.lineTop(u"第二段"_s) + 2);
  // Works back from where the label should land: subtracting the caret's frame and the label's
  // offsets 9.75 and 10.5 gives the window corner in points, which the next line turns into
  // pixels.
  const QPointF corner = label - page.caretFrame() - QPointF(9.75, 10.5);
  groupWindow().move(kPageCorner + (corner * (96.0 / 72)).toPoint());
  clickGroup();
  const QString group = shapeDrL::GroupShapeName;
  const QPointF dropped = page.onPage(group);
  // Until the drop ends the group is still anchored elsewhere, so the change seen later comes from
  // letting go.
  EXPECT_FALSE(page.anchorText(group).startsWith(u"第二段"_s));
  clickGroup(2);
  settle();
  EXPECT_TRUE(page.anchorText(group).startsWith(u"第二段"_s))
      << page.anchorText(group).toStdString();
  // Only the anchor paragraph may change; the drawing itself must not move on the page.
  EXPECT_NEAR(page.onPage(group).x(), dropped.x(), 0.01);
  EXPECT_NEAR(page.onPage(group).y(), dropped.y(), 0.01);
}

TEST_F(ShapeDrLTest, RightClickClosesAndShowsOnlyTheNamedPalette) {
  // The palette is loaded but hidden, so it can become visible only if the right click shows it.
  forms.registry().touch(u"frmYQW"_s)->Hide();
  shared().DropCallerName = QString();
  clickGroup(2);
  settle();
  EXPECT_FALSE(forms.registry().isLoaded(u"shapeDrL"_s));
  EXPECT_FALSE(forms.registry().find(u"frmYQW"_s)->isVisible());
  shared().DropCallerName = u"frmYQW"_s;
  clickGroup(2);
  EXPECT_TRUE(forms.registry().find(u"frmYQW"_s)->isVisible());
}

TEST_F(ShapeDrLTest, KeysMoveCopyAndGroupTheDrawing) {
  atomCell.group = u"CH3"_s;
  atomCell.orders = {1, 0, 0, 0, 0, 0, 0, 0};
  clickGroup();
  const QString group = shapeDrL::GroupShapeName;
  const double top = shape(group).top();
  // This key moves the drawing up by 0.25. The next one moves it down by 2.5, which leaves it 2.25
  // below the start.
  groupWindow().Form_KeyDown(87, 2);
  EXPECT_DOUBLE_EQ(shape(group).top(), top - 0.25);
  groupWindow().Form_KeyDown(83, 1);
  EXPECT_DOUBLE_EQ(shape(group).top(), top + 2.25);
  groupWindow().Form_KeyDown(70, 0);
  // The second copy is made from the first, hence the doubled prefix and three shapes in all.
  groupWindow().Form_KeyDown(70, 0);
  EXPECT_EQ(shapeDrL::GroupShapeName, u"fz1fz1"_s + group);
  EXPECT_EQ(document().shapes().count(), 3);
  // Joins the two copies, leaving the first group and the new one. The key after it deletes the
  // new group, because GroupShapeName now names that.
  groupWindow().Form_KeyDown(71, 0);
  EXPECT_EQ(document().shapes().count(), 2);
  groupWindow().Form_KeyDown(27, 0);
  EXPECT_EQ(document().shapes().count(), 1);
}

// Through the word processor's own process: the label's text is typed with the selection in its
// text box, and bringing that selection into view must not upset the word processor.
class ShapeDrLThroughWordhostTest : public ShapeDrLTest {
 protected:
  ShapeDrLThroughWordhostTest() : ShapeDrLTest(engine::Provider::Wordhost) {}
};

TEST_F(ShapeDrLThroughWordhostTest, AGroupIsDrawnAndTheWordProcessorGoesOn) {
  atomCell.group = u"CH3"_s;
  atomCell.orders = {1, 0, 0, 0, 0, 0, 1, 0};
  clickGroup();
  // A second click shows that the first one left the other process able to go on.
  clickGroup();
  EXPECT_TRUE(desktop.messageBoxes.shown.empty());
  ASSERT_EQ(document().shapes().count(), 2);
  // Counts the second group alone: its label and the north and west lines.
  EXPECT_EQ(shape(shapeDrL::GroupShapeName).groupItems().count(), 3);
  // The letters may come back as one run or as two; both forms are accepted as long as the 3 is
  // lowered.
  EXPECT_TRUE(dumped().contains(u"{\"C\" \"H\" {sub}\"3\"}"_s) ||
              dumped().contains(u"{\"CH\" {sub}\"3\"}"_s))
      << dumped().toStdString();
}

}  // namespace
}  // namespace drop
