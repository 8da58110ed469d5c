/*
 * Exercises the palette that types symbols and numbered sequences into a text line and hands line
 * drawings to the drop window. Apart from the tool-bar and menu test, each test gets the window
 * through tool(), drives its controls or handlers, and checks the controls, the values in
 * engine::shared(), or both. The shared values are how the palette's choices reach the rest of the
 * program. Some tests first store a contrary value there, so that a pass proves the palette wrote
 * it. The lookup functions in ktt are also called directly.
 */
#include "palettes/ktt.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include "engine/shared_state.h"
#include "palettes/ktt_options.h"
#include "palettes/ktt_tables.h"
#include "palettes/palettes_fixture.h"
#include "shell/hlp.h"
#include "shell/tools.h"
#include "shell/windows.h"

using namespace Qt::StringLiterals;

namespace palettes {
namespace {

using engine::shared;

// The three values are separate bits, so a chord with several modifiers is their bitwise or: Ctrl
// with Alt is 6.
constexpr int kShiftKey = 1;
constexpr int kCtrlKey = 2;
constexpr int kAltKey = 4;

class KttTest : public PaletteTest {
 protected:
  // SymbolPage is static and outlives the window. Without the reset a test could start on the page
  // an earlier one left, and the checks for the first 18 symbols would fail.
  KttTest() { Ktt::SymbolPage = 0; }
  // Show() runs on every call, which matters to a test that calls this again after a hand-off has
  // hidden the window.
  Ktt& tool() {
    auto* w = shell::touch<Ktt>();
    EXPECT_NE(w, nullptr);
    w->Show();
    return *w;
  }
  static void press(controls::ucButtH& button, int mouse = 1) {
    Q_EMIT button.MouseDown(mouse, 0, 1, 1);
  }
  // Joins the captions in label order. A blank label adds nothing, so a short page gives a shorter
  // string, not one with gaps.
  static QString strip(Ktt& w) {
    QString all;
    for (int i = 0; i < ktt::kStripLabels; ++i) all += w.SymBLb(i).Caption();
    return all;
  }
};

TEST_F(KttTest, ToolBarAndMenuShowTheTool) {
  expectShownByBarAndMenu<Ktt>(&shell::Tools::ucButtH13, &shell::hlp::kttd);
}

// Loading sets the box options and the shared values they stand for, but leaves the attach
// mode that a placement may have toggled.
TEST_F(KttTest, LoadsWithItsDefaults) {
  // The two start values test opposite things: -1 must survive loading, while the true below must
  // be cleared by it.
  shared().BoxSnapMode = -1;
  shared().BoxSequenceOn = true;
  Ktt& w = tool();
  EXPECT_EQ(w.Combo1.Text(), u"10.5"_s);
  EXPECT_EQ(w.Text1.Text(), u"氧化物"_s);
  EXPECT_EQ(w.Text1.font().pointSizeF(), 10.5);
  EXPECT_EQ(w.Combo2.Text(), u"无"_s);
  EXPECT_EQ(w.Combo3.ListCount(), 0);
  EXPECT_FALSE(w.Text1.Locked());
  EXPECT_EQ(w.Combo4.Text(), u"2"_s);
  EXPECT_EQ(w.Combo4.ListCount(), 8);
  EXPECT_TRUE(w.Option1.Value());
  EXPECT_FALSE(w.Check3.isEnabled());
  EXPECT_EQ(w.Check4.Value(), 1);
  EXPECT_EQ(w.Check5.Value(), 1);
  EXPECT_EQ(w.ComboBox1.Text(), u"取消隐藏"_s);
  // The first page shows the first 18 characters, one to a label, so label 17 carries the
  // eighteenth.
  EXPECT_EQ(strip(w), ktt::stripSymbols().left(18));
  EXPECT_EQ(w.SymBLb(17).Caption(), u"°"_s);
  const engine::SharedState& s = shared();
  EXPECT_EQ(s.BoxFontSize, 10.5);
  EXPECT_TRUE(s.BoxBorder);
  EXPECT_TRUE(s.BoxOpaque);
  EXPECT_FALSE(s.BoxSameSize);
  EXPECT_FALSE(s.BoxSequenceOn);
  EXPECT_EQ(s.BoxSnapRange, 2);
  EXPECT_EQ(s.BoxSnapMode, -1);
  EXPECT_EQ(w.PreviewBorderStyle, 1);
  EXPECT_EQ(w.PreviewBackStyle, 1);
  for (int i = 0; i < ktt::kLineItems; ++i) EXPECT_FALSE(w.Image1(i).Picture().isNull()) << i;
}

TEST_F(KttTest, TheSequenceListsAreExact) {
  // Here n counts the items Combo3 offers. The shared list is one longer, because an empty entry
  // closes it: choice 2 offers a to q, 17 letters, and shares 18 entries.
  const struct {
    int choice;
    int n;
    const char16_t *first, *last;
  } rows[] = {{1, 9, u"1", u"9"},    {2, 17, u"a", u"q"},  {3, 17, u"A", u"Q"},
              {4, 10, u"一", u"十"}, {5, 10, u"Ⅰ", u"Ⅹ"},  {6, 10, u"①", u"⑩"},
              {7, 10, u"甲", u"癸"}, {8, 11, u"丑", u"亥"}};
  Ktt& w = tool();
  for (const auto& row : rows) {
    w.Combo2.setListIndex(row.choice);
    EXPECT_EQ(w.Combo3.ListCount(), row.n) << row.choice;
    EXPECT_EQ(w.Combo3.List(0), QString::fromUtf16(row.first));
    EXPECT_EQ(w.Combo3.List(row.n - 1), QString::fromUtf16(row.last));
    const QStringList& items = shared().BoxSequenceItems;
    ASSERT_EQ(items.size(), row.n + 1);
    EXPECT_EQ(items.last(), QString());
    EXPECT_EQ(w.Text1.Text(), QString::fromUtf16(row.first));
  }
  // The eighth list starts at 丑 and leaves 子 out, which is why it has 11 items and not 12.
  EXPECT_FALSE(ktt::sequenceItems(8).contains(u"子"_s));
}

// A sequence locks the line on its first item; the start value moves the index; "无" frees the
// line and keeps its text.
TEST_F(KttTest, ASequenceLocksTheLineAndNoneFreesIt) {
  Ktt& w = tool();
  w.Combo2.setListIndex(1);
  EXPECT_EQ(w.Text1.Text(), u"1"_s);
  EXPECT_TRUE(w.Text1.Locked());
  EXPECT_TRUE(shared().BoxSequenceOn);
  EXPECT_TRUE(w.Frame11.isVisibleTo(&w));
  EXPECT_EQ(shared().BoxSequenceItems, QStringList({u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s,
                                                    u"7"_s, u"8"_s, u"9"_s, QString()}));
  w.Combo3.setListIndex(4);
  EXPECT_EQ(w.Text1.Text(), u"5"_s);
  EXPECT_EQ(shared().BoxSequenceIndex, 4);
  // Typing is refused and shows the notice; the symbol keys and the strip still type.
  w.Frame11.setVisible(false);
  int key = 'a';
  w.Text1_KeyPress(key);
  EXPECT_TRUE(w.Frame11.isVisibleTo(&w));
  // The caret goes behind the "5", so the symbol is inserted after it. The lock stops typed
  // letters but not the strip.
  w.Text1.setSelStart(1);
  w.SymBLb_Click(0);
  EXPECT_EQ(w.Text1.Text(), u"5℃"_s);
  // After the last item's box the line shows the empty entry when the tool comes back.
  shared().BoxSequenceIndex = 9;
  // The nine digits fill entries 0 to 8, so index 9 is the empty entry behind them. The test
  // writes the shared index directly and then sends the activation on which the palette takes it
  // up.
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(&w, &activate);
  EXPECT_EQ(w.Text1.Text(), QString());
  w.Text1.setText(u"x"_s);
  w.Combo2.setListIndex(0);
  EXPECT_EQ(w.Text1.Text(), u"x"_s);
  EXPECT_FALSE(w.Text1.Locked());
  EXPECT_EQ(w.Combo3.ListCount(), 0);
  EXPECT_FALSE(shared().BoxSequenceOn);
}

TEST_F(KttTest, SameSizeOnlyOnceABoxIsKnown) {
  Ktt& w = tool();
  KttOptions options;
  options.enableSameSize();
  EXPECT_TRUE(w.Check3.isEnabled());
  // One zero side is enough to refuse: at 0 by 12 the tick is taken back and the shared flag stays
  // false, while 40 by 12 is accepted. Being enabled therefore does not mean that the option can
  // be ticked.
  shared().LastBoxWidth = 0;
  shared().LastBoxHeight = 12;
  w.Check3.setValue(1);
  EXPECT_EQ(w.Check3.Value(), 0);
  EXPECT_FALSE(shared().BoxSameSize);
  shared().LastBoxWidth = 40;
  w.Check3.setValue(1);
  EXPECT_EQ(w.Check3.Value(), 1);
  EXPECT_TRUE(shared().BoxSameSize);
  w.Check3.setValue(0);
  EXPECT_FALSE(shared().BoxSameSize);
}

// The outline and background choices show on the line's frame and go to the shared values;
// the attach options set the mode and the range.
TEST_F(KttTest, BoxOptionsAndAttaching) {
  Ktt& w = tool();
  engine::SharedState& s = shared();
  // Check1 and Check2 are negative choices: a tick clears BoxBorder or BoxOpaque, so 1 in the
  // control stands for false in the shared value.
  w.Check1.setValue(1);
  EXPECT_EQ(w.Shape1.BorderStyle(), forms::Shape::kDotBorder);
  EXPECT_FALSE(s.BoxBorder);
  EXPECT_EQ(w.PreviewBorderStyle, 0);
  w.Check2.setValue(1);
  EXPECT_EQ(w.Shape1.BackStyle(), forms::Shape::kTransparentBack);
  EXPECT_FALSE(s.BoxOpaque);
  EXPECT_EQ(w.PreviewBackStyle, 0);
  w.Check1.setValue(0);
  w.Check2.setValue(0);
  EXPECT_EQ(w.Shape1.BorderStyle(), forms::Shape::kSolidBorder);
  EXPECT_EQ(w.Shape1.BackStyle(), forms::Shape::kOpaqueBack);
  EXPECT_TRUE(s.BoxBorder && s.BoxOpaque);
  w.Combo1.setListIndex(11);
  EXPECT_EQ(s.BoxFontSize, 16);

  // The link runs one way: clearing Check4 clears Check5 too, but ticking Check4 again does not
  // bring Check5 back.
  w.Check4.setValue(0);
  EXPECT_EQ(w.Check5.Value(), 0);
  w.Check4.setValue(1);
  EXPECT_EQ(w.Check5.Value(), 0);

  KttOptions options;
  // The mode is -1 for centre attaching and 0 for the default. The default choice also raises the
  // range from 2 to 3. List item 6 then gives 7, since the ranges count from 1 and the items from
  // 0.
  options.chooseCentreAttaching();
  EXPECT_EQ(s.BoxSnapMode, -1);
  EXPECT_EQ(s.BoxSnapRange, 2);
  options.chooseDefaultAttaching();
  EXPECT_EQ(s.BoxSnapMode, 0);
  EXPECT_EQ(w.Combo4.Text(), u"3"_s);
  EXPECT_EQ(s.BoxSnapRange, 3);
  w.Combo4.setListIndex(6);
  EXPECT_EQ(s.BoxSnapRange, 7);
  EXPECT_FALSE(options.noAttaching());
  // Turning attaching off leaves the mode at 0, the same value as default attaching, so
  // noAttaching() has to be asked; the mode alone cannot tell the two apart.
  w.Option3.setValue(true);
  EXPECT_TRUE(options.noAttaching());
  EXPECT_FALSE(w.Combo4.isEnabled());
  EXPECT_EQ(s.BoxSnapMode, 0);
}

TEST_F(KttTest, KeyChords) {
  // An empty text means that the chord types nothing. The modifiers must match as a whole: Alt
  // with 8 gives ×, but Ctrl added to it gives nothing. With Ctrl, the codes from 0x70 count up
  // from ①, so 0x79, nine further on, gives ⑩. On the digit keys 0 stands for ten.
  const struct {
    int key, shift;
    const char16_t* typed;
  } rows[] = {{'8', kAltKey, u"×"},
              {'8', kCtrlKey | kAltKey, u""},
              {0x7A, kCtrlKey, u"≡"},
              {0x7B, 0, u"─"},
              {0xBE, kAltKey, u"·"},
              {0xBC, kShiftKey, u"＜"},
              {0x70, kCtrlKey, u"①"},
              {0x79, kCtrlKey, u"⑩"},
              {0x70, kCtrlKey | kShiftKey, u""},
              {'0', kCtrlKey, u"⑽"},
              {'1', kCtrlKey, u"⑴"},
              {0x77, kShiftKey, u"Ⅷ"},
              {0x78, kShiftKey, u""},
              {'G', kAltKey, u" (g)"},
              {'A', kAltKey, u"(aq)"},
              {0xBA, kCtrlKey, u"∶    "},
              {0xBF, kCtrlKey, u"≥"},
              {'7', kAltKey, u"ˇ("},
              {0x26, kAltKey, u"↑"},
              {0x26, 0, u""}};
  for (const auto& row : rows) {
    EXPECT_EQ(ktt::chordText(row.key, row.shift), QString::fromUtf16(row.typed))
        << row.key << " " << row.shift;
  }
  // Typed into the line: Shift and the full stop give one "＞", the key's own ">" being
  // swallowed by the filter; Ctrl with Alt and 8 gives nothing.
  Ktt& w = tool();
  // These rows send real key events, so they cover the line's key filter as well as the chord
  // table.
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char16_t* line;
  } typedRows[] = {{Qt::Key_Greater, Qt::ShiftModifier, u"＞"},
                   {Qt::Key_8, Qt::AltModifier, u"×"},
                   {Qt::Key_8, Qt::ControlModifier | Qt::AltModifier, u""},
                   {Qt::Key_F11, Qt::ControlModifier, u"≡"}};
  for (const auto& row : typedRows) {
    w.Text1.setText(QString());
    QTest::keyClick(&w.Text1, row.key, row.modifiers);
    EXPECT_EQ(w.Text1.Text(), QString::fromUtf16(row.line)) << row.key;
  }
}

TEST_F(KttTest, TheStripPagesTwoThreeOne) {
  Ktt& w = tool();
  press(w.ucButtH6);
  EXPECT_EQ(w.SymBLb(0).Caption(), u"′"_s);
  EXPECT_EQ(w.SymBLb(17).Caption(), u"≈"_s);
  press(w.ucButtH6);
  // The third page has only 14 symbols. The four labels left over must be blanked, or they would
  // still show captions of the second page.
  EXPECT_EQ(w.SymBLb(0).Caption(), u"≡"_s);
  EXPECT_EQ(w.SymBLb(13).Caption(), u"υ"_s);
  for (int i = 14; i < 18; ++i) EXPECT_TRUE(w.SymBLb(i).Caption().isEmpty());
  press(w.ucButtH6);
  EXPECT_EQ(strip(w), ktt::stripSymbols().left(18));
  press(w.ucButtH6);
  EXPECT_EQ(w.SymBLb(0).Caption(), u"′"_s);
}

// Any button on a thumbnail hands its line over, thin-lined, with the item's offsets.
TEST_F(KttTest, ALineGoesToTheDropWindow) {
  const struct {
    int item, mouse;
    double x, y;
  } rows[] = {{8, 1, 1.25, 0.25}, {0, 2, 0, 2.55}, {27, 1, 0, 3.85}, {32, 2, 0, 0}};
  for (const auto& row : rows) {
    Ktt& w = tool();
    // Both values start as the opposite of what the press must store, so a leftover from the
    // previous row cannot pass the checks.
    shared().DropThinLine = 0;
    shared().DropUseUserTemplate = -1;
    Q_EMIT w.Image2(row.item).MouseDown(row.mouse, 0, 1, 1);
    EXPECT_EQ(shared().DropAutoTextName, ktt::lineEntry(row.item));
    EXPECT_EQ(shared().DropOffsetX, row.x);
    EXPECT_EQ(shared().DropOffsetY, row.y);
    EXPECT_EQ(shared().DropThinLine, -1);
    EXPECT_EQ(shared().DropUseUserTemplate, 0);
    EXPECT_EQ(shared().DropCallerName, u"Ktt"_s);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(dropWindow().isVisible());
    EXPECT_EQ(dropWindow().Image1.Picture().size(), w.Image1(row.item).Picture().size());
    // A click with button 2 ends the drop, so the next row does not start in the middle of this
    // one.
    click(2);
  }
  // Entry names count from 1 and items from 0, so item 32 is number 33.
  EXPECT_EQ(ktt::lineEntry(32), u"框图推断33"_s);
}

// The hover marker frames the thumbnail, the legend shows its line centred.
TEST_F(KttTest, HoverShowsTheLineInTheLegend) {
  Ktt& w = tool();
  w.Image2_MouseMove(15, 0);
  // The marker starts 15 twips outside the thumbnail on both axes: item 15 stands at 60 + 6 * 345
  // = 2130, so the marker's left is 2115.
  EXPECT_EQ(w.Shape3.Left(), w.Image2(15).Left() - 15);
  EXPECT_EQ(w.Shape3.Top(), w.Image2(15).Top() - 15);
  // The second row is not in item order: item 15 stands in its seventh place.
  EXPECT_EQ(w.Image2(15).Left(), 60 + 6 * 345);
  EXPECT_EQ(w.Image6.Picture(), w.Image1(15).Picture());
  // Within a pixel: places are kept in whole pixels.
  EXPECT_NEAR(w.Image6.Left(), (3640 - w.Image6.Width()) / 2, 15);
  EXPECT_NEAR(w.Image6.Top(), (1300 - w.Image6.Height()) / 2, 15);
}

}  // namespace
}  // namespace palettes
