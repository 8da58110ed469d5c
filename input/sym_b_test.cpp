#include "input/sym_b.h"

#include <QTest>

#include "input/input_fixture.h"
#include "input/symbol_categories.h"
#include "platform/forms/twips.h"
#include "shell/hlp.h"
#include "shell/windows.h"

using namespace Qt::StringLiterals;

namespace input {
namespace sym_b_test {

// The palette over a shown input window, with the page last shown forgotten.
class SymBTest : public InputTest {
 protected:
  SymBTest() {
    SymB::CurrentCategory = -1;
    SymB::CurrentSymbols.clear();
    SymB::SymbolPosition = 0;
    SymB::HoverIndex = 0;
    input().Show();
  }

  SymB& palette() {
    SymB* window = shell::touch<SymB>();
    EXPECT_NE(window, nullptr);
    window->Show();
    return *window;
  }

  // The captions of the 30 labels, joined; a blank label as "_".
  static QString shown(const SymB& w) {
    QString all;
    for (int i = 0; i < SymB::kLabelCount; ++i) {
      const QString caption = w.SymBLb(i).Caption();
      all += caption.isEmpty() ? u"_"_s : caption;
    }
    return all;
  }

  static void choose(SymB& w, int category) { w.SysBOp(category).setValue(true); }
  static void next(SymB& w) { Q_EMIT w.Command2.Click(); }
  static void press(SymB& w, int label, int button = 1) {
    Q_EMIT w.SymBLb(label).MouseDown(button, 0, 10, 10);
  }
};

// Characters `from` to `to` (1-based) of a category, padded with blanks to a page of 30.
QString page(int category, int from, int to) {
  const QString chars = symbolCategory(category).mid(from - 1, to - from + 1);
  return chars + QString(SymB::kLabelCount - chars.size(), u'_');
}

// Each category's caption, its length and every page "→" shows after choosing it, the last
// "→" coming back to the first page.
TEST_F(SymBTest, CategoriesAndTheirPages) {
  const struct Case {
    int category;
    const char* caption;
    int length;
    std::vector<QString> pages;
  } cases[] = {
      {0, "标点符号", 46, {page(0, 1, 30), page(0, 31, 46), page(0, 1, 30)}},
      {1, "单位符号", 38, {page(1, 1, 30), page(1, 31, 38), page(1, 1, 30)}},
      {2, "特殊符号", 53, {page(2, 1, 30), page(2, 31, 53), page(2, 1, 30)}},
      {3, "数学符号", 38, {page(3, 1, 30), page(3, 31, 38), page(3, 1, 30)}},
      {4, "希腊字母", 48, {page(4, 1, 30), page(4, 31, 48), page(4, 1, 30)}},
      {5, "俄文字母", 66, {page(5, 1, 30), page(5, 31, 60), page(5, 61, 66), page(5, 1, 30)}},
      {6, "拼音符号", 26, {page(6, 1, 26), page(6, 1, 26)}},
      {7, "数字序号", 82, {page(7, 1, 30), page(7, 31, 60), page(7, 61, 82), page(7, 1, 30)}},
      {8, "学科符号", 0, {page(8, 1, 0), page(8, 1, 0)}},
      {9, "专用符号", 0, {page(9, 1, 0), page(9, 1, 0)}},
  };
  SymB& w = palette();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(w.SysBOp(c.category).Caption(), QString::fromUtf8(c.caption));
    EXPECT_EQ(symbolCategory(c.category).size(), c.length);
    choose(w, c.category);
    EXPECT_EQ(shown(w), c.pages[0]);
    for (size_t p = 1; p < c.pages.size(); ++p) {
      next(w);
      EXPECT_EQ(shown(w), c.pages[p]) << p;
      EXPECT_EQ(SymB::SymbolPosition % 30, 0);
    }
  }
  // Category 6 shows its 26 characters and four blank labels; the backslash of category 2
  // stands twice.
  EXPECT_EQ(page(6, 1, 26).right(4), u"____"_s);
  choose(w, 2);
  EXPECT_EQ(w.SymBLb(26).Caption(), u"＼"_s);
  next(w);
  EXPECT_EQ(w.SymBLb(20).Caption(), u"＼"_s);
}

// The palette never opens on empty cells: the first time on the first category, after that on
// the category and page last shown, and "→" goes on from there.
TEST_F(SymBTest, OpensOnTheFirstCategoryThenOnThePageLastShown) {
  {
    SymB& w = palette();
    EXPECT_EQ(shown(w), page(0, 1, 30));
    EXPECT_TRUE(w.SysBOp(0).Value());
    next(w);
    EXPECT_EQ(shown(w), page(0, 31, 46));
    choose(w, 5);
    next(w);
    EXPECT_EQ(shown(w), page(5, 31, 60));
    Q_EMIT w.Command1.Click();
    settle();
  }
  EXPECT_EQ(shell::find<SymB>(), nullptr);
  SymB& w = palette();
  EXPECT_EQ(shown(w), page(5, 31, 60));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(w.SysBOp(i).Value(), i == 5) << i;
  next(w);
  EXPECT_EQ(shown(w), page(5, 61, 66));
  next(w);
  EXPECT_EQ(shown(w), page(5, 1, 30));
}

// A press with any button puts the character in at the caret; with text selected it goes in
// at the selection's start and no text is lost. A blank label puts nothing in.
TEST_F(SymBTest, PressedCharacterGoesInAtTheCaretLosingNothing) {
  SymB& w = palette();
  forms::TextBox& line = input().Text1;
  line.setText(u"2H2O"_s);
  line.setSelStart(1);
  line.setSelLength(2);
  choose(w, 8);  // a category without characters
  press(w, 0);   // blank
  EXPECT_EQ(line.Text(), u"2H2O"_s);
  EXPECT_EQ(line.SelStart(), 1);
  EXPECT_EQ(line.SelLength(), 0);

  choose(w, 4);
  line.setSelLength(2);
  press(w, 0);
  EXPECT_EQ(line.Text(), u"2αH2O"_s);
  EXPECT_EQ(line.SelStart(), 2);
  press(w, 1, 2);  // the right button
  press(w, 2, 4);  // the middle button
  EXPECT_EQ(line.Text(), u"2αβγH2O"_s);
  EXPECT_EQ(line.SelStart(), 4);
}

// The label under the mouse turns green and the one before goes back; the background, the
// category buttons and the two buttons take the highlight away.
TEST_F(SymBTest, HighlightFollowsTheMouse) {
  SymB& w = palette();
  const auto colours = [&w] {
    std::vector<forms::ColorRef> all;
    for (int i = 0; i < SymB::kLabelCount; ++i) all.push_back(w.SymBLb(i).BackColor());
    return all;
  };
  std::vector<forms::ColorRef> plain(SymB::kLabelCount, forms::kSysWindow);
  std::vector<forms::ColorRef> fourth = plain;
  fourth[4] = 0x00FF00;
  Q_EMIT w.SymBLb(3).MouseMove(0, 0, 1, 1);
  Q_EMIT w.SymBLb(4).MouseMove(0, 0, 1, 1);
  EXPECT_EQ(colours(), fourth);
  EXPECT_EQ(SymB::HoverIndex, 4);

  const std::function<void()> leaves[] = {
      [&] { QTest::mouseMove(&w, QPoint(w.width() / 2, 2)); },
      [&] { QTest::mouseMove(&w.SysBOp(2), QPoint(3, 3)); },
      [&] { Q_EMIT w.Command2.MouseMove(0, 0, 1, 1); },
  };
  for (const auto& leave : leaves) {
    Q_EMIT w.SymBLb(4).MouseMove(0, 0, 1, 1);
    leave();
    EXPECT_EQ(colours(), plain);
  }
}

// Every tick puts the palette 750 twips above the input window, centred on it; once that
// window is hidden or closed the palette closes, and the timer never creates it again.
TEST_F(SymBTest, FollowsTheInputWindowAndClosesWithIt) {
  TAVO& tavo = input();
  tavo.Move(1500, 6000, 9000, 840);
  SymB& w = palette();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(desktop.windows.alphaOf(&w), 150);
  EXPECT_TRUE(desktop.windows.isTopMost(&w));
  const auto expectOver = [&] {
    EXPECT_EQ(w.y(), forms::twipsToPixelsY(tavo.Top() - 750));
    EXPECT_EQ(w.x(), forms::twipsToPixelsX(tavo.Left() + tavo.Width() / 2 - w.Width() / 2));
  };
  expectOver();
  tavo.Move(3000, 4500);
  desktop.timers.advance(100);
  expectOver();

  tavo.hide();
  desktop.timers.advance(100);
  settle();
  EXPECT_EQ(shell::find<SymB>(), nullptr);

  palette();
  tavo.Unload();
  settle();
  desktop.timers.advance(100);
  settle();
  EXPECT_EQ(shell::find<SymB>(), nullptr);
  EXPECT_EQ(shell::find<TAVO>(), nullptr);
}

// The menu item, the input window's button and F3's palette all are this palette.
TEST_F(SymBTest, MenuItemAndInputWindowButtonShowThePalette) {
  shell::hlp* menu = shell::touch<shell::hlp>();
  ASSERT_NE(menu, nullptr);
  menu->symbF->trigger();
  ASSERT_NE(shell::find<SymB>(), nullptr);
  EXPECT_TRUE(shell::find<SymB>()->isVisible());
  shell::find<SymB>()->Unload();
  settle();
  Q_EMIT input().picBut3.Click();
  ASSERT_NE(shell::find<SymB>(), nullptr);
  EXPECT_TRUE(shell::find<SymB>()->isVisible());
  EXPECT_EQ(input().picBut3.toolTip(), u"符号窗口"_s);
}

}  // namespace sym_b_test
}  // namespace input
