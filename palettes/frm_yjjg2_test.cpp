#include "palettes/frm_yjjg2.h"

#include <QTest>

#include "chains/chains_windows.h"
#include "chains/frm_yjjg.h"
#include "engine/shared_state.h"
#include "palettes/palette_group_cell.h"
#include "palettes/palettes_fixture.h"
#include "shell/hlp.h"
#include "shell/windows.h"
#include "shell/yj_butn.h"

using namespace Qt::StringLiterals;

namespace palettes {
namespace {

using engine::shared;

class FrmYJjg2Test : public PaletteTest {
 protected:
  explicit FrmYJjg2Test(engine::Provider provider = engine::Provider::InProcess)
      : PaletteTest(provider) {}

  frmYJjg2& blocksPalette() {
    frmYJjg2* w = shell::touch<frmYJjg2>();
    EXPECT_NE(w, nullptr);
    w->Show();
    return *w;
  }
  static void press(controls::ucButtH& button) { Q_EMIT button.MouseDown(1, 0, 1, 1); }
  // The page frame in front of the front holder.
  static QWidget* frontPage(frmYJjg2& w) {
    const auto topOf = [](QWidget* parent, const QList<QWidget*>& among) -> QWidget* {
      const QObjectList children = parent->children();
      for (auto it = children.rbegin(); it != children.rend(); ++it) {
        for (QWidget* candidate : among)
          if (*it == candidate) return candidate;
      }
      return nullptr;
    };
    QWidget* holder = topOf(&w.Frame5, {&w.Yjjg, &w.Frame_number});
    return topOf(holder, {&w.Frame3, &w.Frame1, &w.Fra_number, &w.Frame4});
  }
  static void clickNode(frmYJjg2& w, int index) {
    w.tvwTR.setSelectedItem(w.tvwTR.Nodes().Item(index));
    w.tvwTR_NodeClick();
  }
  static void typeGroup(frmYJjg2& w, const QString& text, std::initializer_list<int> singleBonds) {
    w.Zlj.Cletxt(text);
    for (int k : singleBonds) QTest::mouseClick(&w.Zlj.ucLabelHXJ0(k), Qt::LeftButton);
  }
};

// The chain button's hover panel, the menu's "积木窗口" and the chain window's button each show
// the palette.
TEST_F(FrmYJjg2Test, HoverPanelMenuAndChainWindowShowThePalette) {
  chains::defineChainsWindows(forms.registry());
  const std::function<void()> routes[] = {
      [] { Q_EMIT shell::touch<shell::YjButn>()->ucButtH2.MouseDown(1, 0, 1, 1); },
      [] { shell::touch<shell::hlp>()->jmform->trigger(); },
      [] { Q_EMIT shell::touch<chains::frmYJjg>()->ucButtH2.MouseDown(1, 0, 1, 1); },
  };
  int n = 0;
  for (const auto& route : routes) {
    SCOPED_TRACE(n++);
    route();
    frmYJjg2* shown = shell::find<frmYJjg2>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    shown->Unload();
    settle();
  }
  EXPECT_TRUE(shell::touch<shell::hlp>()->jmform->isEnabled());
}

TEST_F(FrmYJjg2Test, OpensOnTheRingsWithItsDefaults) {
  frmYJjg2& w = blocksPalette();
  EXPECT_EQ(w.Width(), 11520);
  EXPECT_EQ(w.Height(), 3390);
  EXPECT_EQ(w.Left(), 0);
  EXPECT_EQ(w.Top(), 0);
  EXPECT_EQ(frontPage(w), &w.Frame3);
  EXPECT_EQ(w.ComboBox1.Text(), u"Arial"_s);
  EXPECT_EQ(w.ComboBox2.Text(), u"五号"_s);
  EXPECT_EQ(w.ComboBox3.Text(), u"取消隐藏"_s);
  EXPECT_EQ(w.tvwTR.Nodes().Count(), 5);
  EXPECT_EQ(w.tvwTR.Nodes().Item(1).Text(), u"资源"_s);
  EXPECT_EQ(w.tvwTR.Nodes().Item(5).Key(), u"Fha1"_s);
  for (controls::ucButtH* idle : {&w.ucButtons_H5, &w.ucButtH8, &w.ucButtH9})
    EXPECT_FALSE(idle->isEnabled());
  // Every picture stands inside its cell, on its cell's page.
  for (int i = 0; i < blocks::kBlockCount; ++i) {
    const blocks::Place at = blocks::placeOf(blocks::Pictures::Blocks, i);
    EXPECT_EQ(w.Image2(i).parentWidget(), &w.pageFrame(at.page)) << i;
    EXPECT_EQ(w.Label3(at.label).parentWidget(), &w.pageFrame(at.page)) << i;
    EXPECT_TRUE(w.Label3(at.label).geometry().contains(w.Image2(i).geometry())) << i;
  }
}

// The tree and the category list bring a holder and its page to the front; the root changes
// nothing.
TEST_F(FrmYJjg2Test, TreeAndCategoryListSwitchPages) {
  frmYJjg2& w = blocksPalette();
  clickNode(w, 5);
  EXPECT_EQ(w.Combo2.Text(), u"常用符号2"_s);
  EXPECT_EQ(frontPage(w), &w.Frame4);
  clickNode(w, 1);
  EXPECT_EQ(w.Combo2.Text(), u"常用符号2"_s);
  EXPECT_EQ(frontPage(w), &w.Frame4);
  clickNode(w, 3);
  EXPECT_EQ(frontPage(w), &w.Frame1);
  w.Combo2.setListIndex(2);
  EXPECT_EQ(frontPage(w), &w.Fra_number);
  w.Combo2.setListIndex(0);
  EXPECT_EQ(frontPage(w), &w.Frame3);
}

TEST_F(FrmYJjg2Test, APressHandsOverItsEntryOffsetsAndLine) {
  frmYJjg2& w = blocksPalette();
  const struct {
    bool glyph;
    int index;
    const char16_t* entry;
    double x, y;
    int thin;
  } presses[] = {
      {false, 0, u"Y_H801", 0.25, 0.25, 0}, {false, 1, u"Y_H601", 0.5, 0.5, -1},
      {false, 87, u"Y_H619", 0.5, 0.5, -1}, {false, 27, u"Y_G003", -0.5, -0.5, 0},
      {false, 74, u"-→", 0, 2.55, 0},       {false, 96, u"Y_Jx01", 0, 0, 0},
      {true, 44, u"Y_samll_a", 0, 0, 0},    {true, 100, u"Y_tsfh_22", 0, 0, 0},
  };
  for (const auto& p : presses) {
    SCOPED_TRACE(QString::fromUtf16(p.entry).toStdString());
    w.Show();
    shared().DropOffsetX = shared().DropOffsetY = 99;
    Q_EMIT(p.glyph ? w.Image4(p.index) : w.Image2(p.index)).MouseDown(2, 0, 1, 1);
    EXPECT_EQ(shared().DropAutoTextName, QString::fromUtf16(p.entry));
    EXPECT_EQ(shared().DropOffsetX, p.x);
    EXPECT_EQ(shared().DropOffsetY, p.y);
    EXPECT_EQ(shared().DropThinLine, p.thin);
    EXPECT_EQ(shared().DropUseUserTemplate, 0);
    EXPECT_EQ(shared().DropCallerName, u"frmYJjg2"_s);
    EXPECT_FALSE(w.isVisible());
    click(2);
    EXPECT_TRUE(w.isVisible());
  }
}

// Parked at the left edge, the palette can be pressed again while the drop goes on: a glyph
// drops with both offsets 0, and the thin line of the ring before it still holds.
TEST_F(FrmYJjg2Test, AGlyphAfterARingInTheLeftEdgeMode) {
  frmYJjg2& w = blocksPalette();
  w.ComboBox3.setListIndex(1);
  Q_EMIT w.Image2(3).MouseDown(1, 0, 1, 1);
  EXPECT_EQ(shared().DropThinLine, -1);
  EXPECT_EQ(w.place().left, -50000);
  EXPECT_EQ(w.place().top, 4065);  // (11520 - 3390) / 2 on a screen 11520 twips high
  EXPECT_TRUE(shared().DropCallerName.isEmpty());
  Q_EMIT w.Image4(12).MouseDown(1, 0, 1, 1);
  EXPECT_EQ(shared().DropAutoTextName, u"Y_D"_s);
  EXPECT_EQ(shared().DropOffsetX, 0);
  EXPECT_EQ(shared().DropOffsetY, 0);
  EXPECT_EQ(shared().DropThinLine, -1);
}

// The hover frames every cell of the first 105 but the one numbered like the picture, which is
// the picture's own only up to 87.
TEST_F(FrmYJjg2Test, HoverTakesTheBorderOfTheCellNumberedLikeThePicture) {
  frmYJjg2& w = blocksPalette();
  for (int hovered : {10, 90}) {
    SCOPED_TRACE(hovered);
    w.Image2_MouseMove(hovered, 0);
    for (int j = 0; j < 105; ++j) EXPECT_EQ(w.Label3(j).BorderStyle(), j == hovered ? 0 : 1) << j;
    EXPECT_EQ(w.Image2(hovered).cursor().shape(), Qt::BitmapCursor);
  }
  EXPECT_EQ(w.Label3(90).parentWidget(), &w.Fra_number);
  EXPECT_EQ(w.Image2(90).parentWidget(), &w.Frame3);
  w.Page_MouseMove(0);
  for (int j = 0; j < 105; ++j) EXPECT_EQ(w.Label3(j).BorderStyle(), 1) << j;
}

TEST_F(FrmYJjg2Test, AnEmptyGroupIsRefused) {
  frmYJjg2& w = blocksPalette();
  shared().DropCallerName = u"frmYQW"_s;
  shared().DropAutoTextName = u"烧杯"_s;
  press(w.ucButtH6);
  EXPECT_EQ(prompts(), QStringList{u"链基内容不能为空，请输入链基内容后再操作！"_s});
  EXPECT_TRUE(shared().DropCallerName.isEmpty());
  EXPECT_EQ(shared().DropAutoTextName, u"烧杯"_s);
  EXPECT_TRUE(forms.registry().isLoaded(u"shapeDrL"_s));
  EXPECT_FALSE(groupWindow().isVisible());
  EXPECT_TRUE(w.isVisible());
}

// A take-out lays the group out on the group drop window, sets the label font and hides the
// palette; a second one while that window is still up shows only the new group.
TEST_F(FrmYJjg2Test, TakeOutAndASecondTakeOut) {
  frmYJjg2& w = blocksPalette();
  shared().WordApp.activeDocument().activeWindow().view().setZoom(150);
  typeGroup(w, u"CH3"_s, {0, 2});
  w.ComboBox1.setText(u"宋体"_s);
  w.ComboBox2.setText(u"小五"_s);
  press(w.ucButtH6);
  drop::shapeDrL& g = groupWindow();
  EXPECT_TRUE(g.isVisible());
  EXPECT_EQ(shared().DropAutoTextName, u"Y_Txt"_s);
  EXPECT_EQ(shared().ChemFontName, u"宋体"_s);
  EXPECT_FLOAT_EQ(shared().ChemFontSize, 9);
  EXPECT_EQ(shared().WordApp.activeDocument().activeWindow().view().zoom(), 100);
  EXPECT_EQ(shared().DropCallerName, u"frmYJjg2"_s);
  EXPECT_FALSE(w.isVisible());
  ASSERT_TRUE(g.Label1.contains(1) && g.Label2.contains(1));
  EXPECT_EQ(g.Label1(1).Caption(), u"CH"_s);
  // Twips land on whole pixels of 15 twips.
  EXPECT_NEAR(g.Label1(1).Left(), 200, 15);
  EXPECT_EQ(g.Label2(1).Caption(), u"3"_s);
  const int end = g.Label2(1).Left() + g.Label2(1).Width();
  EXPECT_TRUE(g.Image(24).isVisibleTo(&g));
  EXPECT_NEAR(g.Image(24).Left(), end - 25, 15);
  EXPECT_TRUE(g.CZj_s.isVisibleTo(&g));
  EXPECT_EQ(g.CZj_s.shownPicture(), 1);
  EXPECT_NEAR(g.Width(), end + 280, 15);

  // The palette comes back in hide mode 1 while the drop goes on: a new group replaces it all.
  w.Show();
  w.ComboBox3.setListIndex(1);
  typeGroup(w, u"OH"_s, {});
  w.ucButtH7_MouseDown();
  EXPECT_EQ(w.Zlj.txtS(), QString());
  EXPECT_EQ(w.Zlj.bonds(), (std::array<int, 8>{}));
  typeGroup(w, u"OH"_s, {6});
  press(w.ucButtH6);
  EXPECT_EQ(g.Label1.Count(), 2);
  EXPECT_EQ(g.Label2.Count(), 1);
  EXPECT_EQ(g.Label1(1).Caption(), u"OH"_s);
  EXPECT_FALSE(g.Image(24).isVisibleTo(&g));
  EXPECT_FALSE(g.CZj_s.isVisibleTo(&g));
  EXPECT_TRUE(g.Image(1).isVisibleTo(&g));
  EXPECT_EQ(w.place().left, -50000);
  EXPECT_EQ(w.place().top, 4065);
  EXPECT_TRUE(shared().DropCallerName.isEmpty());
}

// The word processor fails during a take-out (no document open): the palette goes, screen
// updating is back on, and the shared recovery handles the error.
TEST_F(FrmYJjg2Test, AFailedTakeOutUnloadsThePalette) {
  frmYJjg2& w = blocksPalette();
  typeGroup(w, u"OH"_s, {});
  shared().WordApp.activeDocument().close(0);
  press(w.ucButtH6);
  settle();
  EXPECT_EQ(shell::find<frmYJjg2>(), nullptr);
  EXPECT_TRUE(shared().WordApp.screenUpdating());
  EXPECT_EQ(shared().DropCallerName, QString());
  ASSERT_EQ(prompts().size(), 1);
  EXPECT_TRUE(prompts().back().contains(u"还没建立文档"_s)) << prompts().back().toStdString();
}

// The program's group cell reads the palette's cell while the palette is loaded.
TEST_F(FrmYJjg2Test, TheGroupCellHookReadsThePalette) {
  PaletteGroupCell cell;
  EXPECT_EQ(cell.text(), QString());
  frmYJjg2& w = blocksPalette();
  typeGroup(w, u"NH2"_s, {2});
  EXPECT_EQ(cell.text(), u"NH2"_s);
  EXPECT_EQ(cell.bonds(), (std::array<int, 8>{0, 0, 1, 0, 0, 0, 0, 0}));
}

class FrmYJjg2ThroughWordhostTest : public FrmYJjg2Test {
 protected:
  FrmYJjg2ThroughWordhostTest() : FrmYJjg2Test(engine::Provider::Wordhost) {}
};

// "CH3" with a single bond to the east, taken out and placed twice in the word processor.
TEST_F(FrmYJjg2ThroughWordhostTest, ATakenOutGroupIsPlacedTwice) {
  PaletteGroupCell cell;
  const drop::ScopedDropHooks wired({.curves = nullptr, .atomCell = &cell});
  frmYJjg2& w = blocksPalette();
  typeGroup(w, u"CH3"_s, {2});
  press(w.ucButtH6);
  putWindowAt(groupWindow(), {320, 240});
  clickGroup();
  putWindowAt(groupWindow(), {320, 400});
  clickGroup();
  EXPECT_TRUE(desktop.messageBoxes.shown.empty());
  ASSERT_EQ(document().shapes().count(), 2);
  const QString text = dumped();
  EXPECT_EQ(text.count(u"sub}\"3\""_s), 2) << text.toStdString();
  EXPECT_EQ(shape(drop::shapeDrL::GroupShapeName).groupItems().count(), 2);
  clickGroup(2);
  EXPECT_TRUE(w.isVisible());
}

}  // namespace
}  // namespace palettes
