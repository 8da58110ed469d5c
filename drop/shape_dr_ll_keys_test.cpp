/*
 * Exercises the placement window's keys against a simulated word processor and checks the
 * document, the shared settings and the helper windows afterwards. Tests place boxes through the
 * fixture, send key codes straight to Form_KeyDown and read the result from the shapes. The cursor
 * window is created on demand by the fixture, so settings that Form_Load reads must be set before
 * the first call that needs it. Closing a window is followed by settle before its absence is
 * checked.
 */
#include <array>

#include "drop/fcs.h"
#include "drop/shape_dr.h"
#include "drop/shape_dr_ll.h"
#include "drop/text_box_drop_fixture.h"
#include "shell/ympb.h"

namespace drop {
namespace {

using namespace Qt::Literals::StringLiterals;

// Bits of one mask, so Ctrl and Shift together are 3.
constexpr int kShift = 1, kCtrl = 2, kAlt = 4;

class TextBoxKeysTest : public TextBoxDropTest {
 protected:
  // Goes past keyPressEvent, so the translation from Qt keys is not covered here; codes are given
  // as the window receives them.
  void press(int key, int shift = 0) { cursor().Form_KeyDown(key, shift); }
  // Looked up by name at the time of the call, so after a key that makes a new shape this returns
  // the new one.
  word::Shape current() { return doc().shapes().item(cursor().CurrentBoxName); }
  // An empty string means that no notice window is registered as open.
  QString notice() {
    auto* w = forms::registry().find(QString::fromLatin1(shell::YMPB::kFormName));
    return w ? static_cast<shell::YMPB*>(w)->Label1.Caption() : QString();
  }
  void closeNotice() {
    if (forms::Form* w = forms::registry().find(QString::fromLatin1(shell::YMPB::kFormName)))
      w->Unload();
    // Lets the unload finish, so that a later notice() cannot read the old caption.
    settle();
  }
};

TEST_F(TextBoxKeysTest, BorderAndBackgroundKeysIgnoreModifiers) {
  const word::Shape box = place(u"A"_s, 60, 90);
  const bool line = box.line().visible();
  const bool fill = box.fill().visible();
  int presses = 0;
  // Each round presses both keys once. After rounds 1 and 3 the border and fill are flipped, after
  // 2 and 4 they are back; a modifier that blocked a key would break the alternation.
  for (const int shift : {0, kShift, kCtrl, kAlt}) {
    press('B', shift);
    press('T', shift);
    ++presses;
    EXPECT_EQ(box.line().visible(), presses % 2 ? !line : line) << shift;
    EXPECT_EQ(box.fill().visible(), presses % 2 ? !fill : fill) << shift;
  }
  // Every press froze the screen; this shows that the thaw followed.
  EXPECT_TRUE(engine::shared().WordApp.screenUpdating());
}

TEST_F(TextBoxKeysTest, FontSizeKeysStopAtTheLimits) {
  const word::Shape box = place(u"A"_s, 60, 90);
  // Measures the first character alone, as the key changes the size of the whole selected text.
  const auto size = [&] { return box.textFrame().textRange().characters().item(1).font().size(); };
  box.textFrame().textRange().font().setSize(1637.5);
  std::vector<double> sizes;
  // The first press reaches the limit from half a point away, 1637.5 to 1638, and the second must
  // stay there. The lower end works alike, from 1.5 to 1.
  for (int i = 0; i < 2; ++i) {
    press(190);
    sizes.push_back(size());
  }
  EXPECT_EQ(sizes, (std::vector<double>{1638, 1638}));
  box.textFrame().textRange().font().setSize(1.5);
  sizes.clear();
  for (int i = 0; i < 2; ++i) {
    press(188);
    sizes.push_back(size());
  }
  EXPECT_EQ(sizes, (std::vector<double>{1, 1}));
}

TEST_F(TextBoxKeysTest, SpaceBeforeKeysStayBetweenZeroAnd1580) {
  const word::Shape box = place(u"A"_s, 60, 90);
  const word::Paragraph first = box.textFrame().textRange().paragraphs(1);
  first.setSpaceBefore(0.5);
  // A full step of 1 would give -0.5, so the result is held at 0. At the upper end 1580 stays put,
  // and the step back to 1579 shows that the paragraph is not stuck there.
  press(33);
  EXPECT_EQ(first.spaceBefore(), 0);
  first.setSpaceBefore(1580);
  press(34);
  EXPECT_EQ(first.spaceBefore(), 1580);
  press(33);
  EXPECT_EQ(first.spaceBefore(), 1579);
}

// With no box placed the current name is empty and the lookup fails. Comparing whole dumps also
// catches a change that lands on some other part of the document.
TEST_F(TextBoxKeysTest, BoxKeysWithoutABoxChangeNothing) {
  const QString before = wordProcessor->dump(doc());
  for (const int key : {int('B'), int('T'), 188, 190, 33, 34, 27, int('L')}) press(key);
  EXPECT_EQ(wordProcessor->dump(doc()), before);
  EXPECT_TRUE(engine::shared().WordApp.screenUpdating());
}

TEST_F(TextBoxKeysTest, EscDeletesTheBoxAndLaterKeysFindNothing) {
  const word::Shape box = place(u"A"_s, 60, 90);
  const QString name = cursor().CurrentBoxName;
  press(27);
  EXPECT_FALSE(hasShape(name));
  // The name outlives the shape; the move key pressed next must find nothing and leave the
  // document as it is.
  EXPECT_EQ(cursor().CurrentBoxName, name);
  const QString before = wordProcessor->dump(doc());
  press('W');
  EXPECT_EQ(wordProcessor->dump(doc()), before);
}

TEST_F(TextBoxKeysTest, CopiesAreNamedAfterTheCurrentBoxAndBecomeCurrent) {
  place(u"A"_s, 60, 90);
  const QString name = cursor().CurrentBoxName;
  const int counter = engine::shared().ShapeCounter;
  press('F');
  EXPECT_EQ(cursor().CurrentBoxName, name + u"fz1"_s);
  press('F');
  EXPECT_EQ(cursor().CurrentBoxName, name + u"fz1fz1"_s);
  EXPECT_TRUE(hasShape(name + u"fz1"_s));
  EXPECT_TRUE(hasShape(name + u"fz1fz1"_s));
  // Copies build their names from the current one and use up no number from the counter.
  EXPECT_EQ(engine::shared().ShapeCounter, counter);
}

TEST_F(TextBoxKeysTest, GroupJoinsTheLastTwoShapes) {
  place(u"A"_s, 60, 90);
  const QString first = cursor().CurrentBoxName;
  press('G');  // one shape: nothing to group
  EXPECT_EQ(cursor().CurrentBoxName, first);
  EXPECT_EQ(doc().shapes().count(), 1);
  place(u"B"_s, 160, 90);
  // Ctrl makes no difference to grouping. Two shapes become one, and the current name must be the
  // group's own name and no longer that of the first box.
  press('G', kCtrl);
  EXPECT_EQ(doc().shapes().count(), 1);
  EXPECT_EQ(cursor().CurrentBoxName, doc().shapes().item(1).name());
  EXPECT_NE(cursor().CurrentBoxName, first);
}

TEST_F(TextBoxKeysTest, StepBackOnlyWithNumberingAndNotBeforeTheFirstItem) {
  engine::SharedState& s = engine::shared();
  s.BoxSequenceItems = {u"1"_s, u"2"_s, u"3"_s, ""};
  s.BoxSequenceIndex = 0;
  s.BoxSequenceOn = false;
  const word::Shape box = place(u"1"_s, 60, 90);
  // With the sequence switched off the key must do nothing, even though there are items in the
  // list.
  press('R');
  EXPECT_EQ(box.textFrame().textRange().text(), u"1\r"_s);
  EXPECT_EQ(s.BoxSequenceIndex, 0);

  s.BoxSequenceOn = true;
  press('R');  // at index 0
  EXPECT_EQ(box.textFrame().textRange().text(), u"1\r"_s);
  EXPECT_EQ(s.BoxSequenceIndex, 0);
  EXPECT_TRUE(s.WordApp.screenUpdating());

  const word::Shape numbered = place(u"1"_s, 60, 190);  // takes "1", the cursor shows "2"
  const word::Shape next = place(cursor().LaText.Caption(), 60, 290);  // "2", shows "3"
  // The two placements moved the index from 0 to 1 and then to 2, so the cursor shows the third
  // item before the key steps back.
  EXPECT_EQ(s.BoxSequenceIndex, 2);
  press('R');
  EXPECT_EQ(s.BoxSequenceIndex, 1);
  EXPECT_EQ(next.textFrame().textRange().text(), u"2\r"_s);
  EXPECT_EQ(cursor().LaText.Caption(), u"2"_s);
  EXPECT_EQ(cursor().CurrentBoxText, u"2"_s);
  // Stepping back rewrites the box placed last; the one before it keeps its text.
  EXPECT_EQ(numbered.textFrame().textRange().text(), u"1\r"_s);
}

TEST_F(TextBoxKeysTest, AttachSwitchesTheModeAndMakesTheBoxTheReference) {
  engine::SharedState& s = engine::shared();
  const word::Shape box = place(u"CaO"_s, 60, 90);
  // The first press switches the mode from 0 to -1, the second back to 0. Both fix the current box
  // as the reference and show the same notice, whose text comes without the closing paragraph
  // mark.
  press('E');
  EXPECT_EQ(s.BoxSnapMode, -1);
  EXPECT_EQ(notice(), u"您选择了文本为 [ CaO ] 的文本框为中心粘附对象."_s);
  EXPECT_TRUE(cursor().Snap.present);
  EXPECT_TRUE(cursor().Snap.fixed);
  EXPECT_EQ(cursor().Snap.box.left, box.left());
  EXPECT_EQ(cursor().Snap.box.width, box.width());
  closeNotice();
  press('E');
  EXPECT_EQ(s.BoxSnapMode, 0);
  EXPECT_EQ(notice(), u"您选择了文本为 [ CaO ] 的文本框为中心粘附对象."_s);
  // The palette is told of both switches, centre attaching first and default attaching second.
  EXPECT_EQ(ktt.chosen, (QStringList{u"中心粘附"_s, u"默认粘附"_s}));
}

TEST_F(TextBoxKeysTest, AttachWithoutABoxKeepsTheReferenceOpen) {
  engine::SharedState& s = engine::shared();
  // The mode still switches without a box, but the reference must stay unset and not fixed, or the
  // next box could not take that role.
  press('E');
  EXPECT_EQ(s.BoxSnapMode, -1);
  EXPECT_EQ(notice(), u"还没有选定文本框,粘附对象不变."_s);
  EXPECT_FALSE(cursor().Snap.present);
  EXPECT_FALSE(cursor().Snap.fixed);
  // Centre attaching still works: the first box placed becomes the reference.
  const word::Shape centre = place(u"AB"_s, 100, 100);
  // Aimed 2 points beyond the right edge and 1 below the top of the first box; attaching has to
  // close both gaps.
  const word::Shape east = place(u"C"_s, centre.left() + centre.width() + 2, centre.top() + 1);
  EXPECT_DOUBLE_EQ(east.left(), centre.left() + centre.width());
  EXPECT_DOUBLE_EQ(east.top(), centre.top());
}

TEST_F(TextBoxKeysTest, TextEffectTakesTheNextNumberAndLandsAtTheCorner) {
  engine::SharedState& s = engine::shared();
  s.ShapeCounter = 12;
  shapeDrLL& w = cursor();
  w.LaText.setCaption(u"浓硫酸"_s);
  // The fixture's pixels count 0.75 points each: 80 * 0.75 = 60 and 120 * 0.75 = 90.
  w.move(kPageLeftPx + 80, kPageTopPx + 120);  // page point (60, 90)
  press('M');
  EXPECT_EQ(w.CurrentBoxName, u"Txtsme_VOK13"_s);
  EXPECT_EQ(s.ShapeCounter, 13);
  const word::Shape effect = current();
  EXPECT_TRUE(effect.visible());
  EXPECT_FALSE(effect.line().visible());
  EXPECT_EQ(effect.textEffect().presetShape(), 1);
  EXPECT_DOUBLE_EQ(effect.textEffect().tracking(), 0.8);
  EXPECT_DOUBLE_EQ(effect.height(), 20);
  // Without a border the correction goes left and down, here by 0.25 points, so left is 59.75 and
  // top is 90.25.
  EXPECT_NEAR(effect.left(), 60 - 0.25, 0.01);
  EXPECT_NEAR(effect.top(), 90 + 0.25, 0.01);
  // Kept because L changes the effect's sides; the height afterwards must equal this former width.
  const double width = effect.width();
  press('L');
  EXPECT_DOUBLE_EQ(effect.height(), width);
}

TEST_F(TextBoxKeysTest, SpaceEndsThePlacementWithOrWithoutAnAnchor) {
  // The caller is registered so that it could be opened; otherwise the last check would hold for
  // the wrong reason.
  forms.registry().define(u"Ktt"_s, [] { return new forms::Form; });
  engine::shared().DropCallerName = u"Ktt"_s;
  place(u"A"_s, 60, 90);
  // Placing a box has already removed the anchor, so Space has none to delete and must neither
  // fail nor prompt.
  EXPECT_FALSE(hasShape(u"0Y01"_s));
  press(' ');
  settle();
  EXPECT_FALSE(cursorLoaded());
  EXPECT_TRUE(engine::shared().WordApp.screenUpdating());
  EXPECT_TRUE(prompts().isEmpty());
  // Unlike the right click, Space leaves the palette hidden.
  EXPECT_FALSE(forms.registry().isLoaded(u"Ktt"_s));
}

TEST_F(TextBoxKeysTest, ScrollKeysScrollTheDocumentWindow) {
  std::vector<std::array<int, 4>> scrolls;
  // Records the raw arguments, which pins down the sign and position of each count as well as the
  // direction.
  model()->screen.smallScroll = [&](int down, int up, int right, int left) {
    scrolls.push_back({down, up, right, left});
  };
  for (const char key : {'X', 'C', 'Z', 'V'}) press(key);
  EXPECT_EQ(scrolls, (std::vector<std::array<int, 4>>{
                         {1, 0, 0, 0}, {-1, 0, 0, 0}, {0, 0, 0, -1}, {0, 0, 0, 1}}));
}

TEST_F(TextBoxKeysTest, MoveKeysTakeFineStepsWithCtrlAloneAndScaleKeysActAsShapeKeys) {
  const word::Shape box = place(u"A"_s, 60, 90);
  struct Case {
    int key;
    int shift;
    double dTop, dLeft;
  };
  // Ctrl alone gives the fine step of 0.25. Ctrl with Shift falls back to 2.5, as do no modifier,
  // Shift alone and Alt alone.
  const Case cases[] = {
      {'W', kCtrl, -0.25, 0},
      {'W', 0, -2.5, 0},
      {'W', kShift, -2.5, 0},
      {'W', kAlt, -2.5, 0},
      {'W', kCtrl | kShift, -2.5, 0},
      {40, kCtrl, 0.25, 0},
      {'A', 0, 0, -2.5},
      {39, kCtrl, 0, 0.25},
  };
  for (const Case& c : cases) {
    const double top = box.top(), left = box.left();
    press(c.key, c.shift);
    EXPECT_DOUBLE_EQ(box.top() - top, c.dTop) << c.key << " mask " << c.shift;
    EXPECT_DOUBLE_EQ(box.left() - left, c.dLeft) << c.key << " mask " << c.shift;
  }
  const double width = box.width();
  press('9');
  EXPECT_NEAR(box.width(), width * 1.1, 0.01);
  press('9', kCtrl);
  // The two factors do not cancel out: a width of 100 grows to 110 and then shrinks to 99.
  EXPECT_NEAR(box.width(), width * 1.1 * 0.9, 0.01);
  const double height = box.height();
  press(8);  // Backspace: smaller, keeping the proportions
  EXPECT_NEAR(box.height(), height * 0.95, 0.05);
  press('4');
  EXPECT_DOUBLE_EQ(box.rotation(), 90);
}

TEST_F(TextBoxKeysTest, TheKeyTipsShowTheTextBoxPanelAndKeysNAndQCloseThem) {
  engine::SharedState& s = engine::shared();
  cursor();
  EXPECT_EQ(s.TextBoxMode, 1);
  auto* tips = static_cast<fcs*>(forms::registry().find(u"fcs"_s));
  ASSERT_NE(tips, nullptr);
  EXPECT_TRUE(tips->isVisible());
  // isVisibleTo asks whether a panel would show with its window, independent of whether the window
  // itself is on screen.
  EXPECT_FALSE(tips->Frame1.isVisibleTo(tips));
  EXPECT_TRUE(tips->Frame6.isVisibleTo(tips));

  press('N');
  settle();
  EXPECT_EQ(s.TipsHidden, -1);
  EXPECT_FALSE(forms::registry().isLoaded(u"fcs"_s));
  EXPECT_EQ(notice(), u"将不显示提示窗口,您可以再次按下N键以显示提示窗口."_s);
  closeNotice();
  // The second press brings the tips back without a notice, so the caption must read empty.
  press('N');
  EXPECT_EQ(s.TipsHidden, 0);
  EXPECT_TRUE(forms::registry().isLoaded(u"fcs"_s));
  EXPECT_TRUE(notice().isEmpty());

  press('Q');
  settle();
  EXPECT_FALSE(forms::registry().isLoaded(u"fcs"_s));
  // Q closes the tips for now but leaves the flag at 0, so the next placement shows them again.
  EXPECT_EQ(s.TipsHidden, 0);
  EXPECT_EQ(s.TextBoxMode, 1);
}

TEST_F(TextBoxKeysTest, HiddenTipsStayClosedAndTheModeIsLeftAlone) {
  engine::SharedState& s = engine::shared();
  s.TipsHidden = -1;
  cursor();
  EXPECT_FALSE(forms::registry().isLoaded(u"fcs"_s));
  // Form_Load sets the mode only together with showing the tips, so it keeps its starting value
  // here.
  EXPECT_EQ(s.TextBoxMode, 0);
}

TEST_F(TextBoxKeysTest, TheKeyboardLayoutIsSwitchedWhileTheWindowIsOpen) {
  const quint32 before = desktop.keyboard.current();
  cursor();
  EXPECT_EQ(desktop.keyboard.current(), shapeDr::kDropKeyboardLayout);
  press(' ');
  settle();
  EXPECT_EQ(desktop.keyboard.current(), before);
  // A fresh window after the first one has gone: leaving by Space and leaving by the right button
  // take different paths, and both must restore the layout.
  cursor();
  cursor().Form_MouseDown(2, 0, 0, 0);
  settle();
  EXPECT_EQ(desktop.keyboard.current(), before);
}

}  // namespace
}  // namespace drop
