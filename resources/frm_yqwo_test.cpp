#include "resources/frm_yqwo.h"

#include <QTest>

#include "engine/program_settings.h"
#include "engine/shared_state.h"
#include "platform/desktop/sys_color.h"
#include "platform/word/base/constants.h"
#include "resources/library_constants.h"
#include "resources/resources_fixture.h"
#include "shell/windows.h"

using namespace Qt::StringLiterals;

namespace resources {
namespace {

using engine::shared;

// A length in twips as a window keeps it: whole pixels of 15 twips.
int onScreen(int twips) { return (twips + 7) / 15 * 15; }

class FrmYQWoTest : public LibraryTest {};

TEST_F(FrmYQWoTest, ToolBarAndMenuShowTheLibrary) {
  expectShownByBarAndMenu<frmYQWo>(&shell::Tools::ucButtH17, &shell::hlp::FhoXi);
}

// The shipped database: its categories in the tree and both boxes, the first one's tiles.
TEST_F(FrmYQWoTest, LoadsTheCategoriesAndListsTheFirst) {
  frmYQWo& w = shownLibrary();
  ASSERT_TRUE(w.hasDatabase());
  const forms::TreeNodes& nodes = w.tvwTR.Nodes();
  ASSERT_EQ(nodes.Count(), 9);
  EXPECT_EQ(nodes.Item(1).Key(), u"ID"_s);
  EXPECT_EQ(nodes.Item(1).Text(), u"资源"_s);
  EXPECT_EQ(nodes.Item(2).Key(), u"WZp1"_s);
  EXPECT_EQ(nodes.Item(2).Text(), u"反应条件篇"_s);
  EXPECT_EQ(nodes.Item(8).Key(), u"WZp7"_s);
  EXPECT_EQ(nodes.Item(9).Key(), u"Zdy"_s);
  EXPECT_EQ(nodes.Item(9).Text(), kNewCategory);
  EXPECT_TRUE(nodes.Item(1).Expanded());
  ASSERT_EQ(w.Combo2.ListCount(), 7);
  ASSERT_EQ(w.Combo1.ListCount(), 7);
  EXPECT_EQ(w.Combo2.Text(), u"反应条件篇"_s);
  EXPECT_EQ(w.Combo1.Text(), u"反应条件篇"_s);
  EXPECT_EQ(w.Label1.Caption(), u"反应条件篇"_s);
  EXPECT_EQ(w.Label2.Caption(), u"共有图文符号[14]"_s);
  ASSERT_EQ(w.tileCount(), 14);
  // Small tiles with no setting; each tile shows the resource's drawn icon.
  EXPECT_EQ(w.IconSizeMode, 0);
  EXPECT_TRUE(w.picUserSmall1(1).isVisible());
  EXPECT_FALSE(w.picUser1(1).isVisible());
  EXPECT_FALSE(w.picUserSmall1(0).isVisible());
  EXPECT_EQ(w.picUser1(1).Caption(), u"点燃"_s);
  EXPECT_EQ(w.picUser1(1).Caption2(), u"7"_s);
  EXPECT_EQ(w.tileTag(1), u"True"_s);
  EXPECT_FALSE(w.picUserSmall1(1).Picture().isNull());
  EXPECT_EQ(w.picUserLarge1(14).toolTip(),
            u"名称:【铜加热箭号】\u3000别名:【{cujr}】 创建人:Corvane  创建时间:2024-09-01"_s);
  EXPECT_EQ(w.ComboBox1.Text(), u"取消隐藏"_s);
}

TEST_F(FrmYQWoTest, AnEmptyCategoryShowsNoTiles) {
  frmYQWo& w = shownLibrary();
  w.Combo2.setText(u"图像图表篇"_s);
  EXPECT_EQ(w.tileCount(), 0);
  EXPECT_EQ(w.Label2.Caption(), u"共有图文符号[0]"_s);
  EXPECT_EQ(w.Picture2.Height(), onScreen(7025));
  EXPECT_FALSE(w.ScrollBar1.isEnabled());
}

// The size chosen is kept, and the next load shows it; the canvas follows the size.
TEST_F(FrmYQWoTest, TileSizeIsKeptUnderBigorSmall) {
  std::vector<TestResource> many;
  for (int i = 1; i <= 21; ++i)
    many.push_back({u"r%1"_s.arg(i), u"甲"_s, 7, true, picture(40, 20), {}});
  makeDatabase({{u"甲"_s, 21}}, many);
  frmYQWo& w = shownLibrary();
  EXPECT_FALSE(w.ScrollBar1.isEnabled());
  w.ChosenForDelete = true;
  Q_EMIT w.Command1(1).MouseDown(1, 0, 1, 1);
  EXPECT_EQ(engine::vokText(u"BigorSmall"_s), u"1"_s);
  EXPECT_FALSE(w.ChosenForDelete);
  EXPECT_TRUE(w.picUser1(21).isVisible());
  EXPECT_FALSE(w.picUserSmall1(21).isVisible());
  EXPECT_EQ(w.Picture2.Height(), onScreen(6920 + 1665));
  EXPECT_TRUE(w.ScrollBar1.isEnabled());
  EXPECT_EQ(w.ScrollBar1.Max(), 3225);
  EXPECT_EQ(w.ScrollBar1.SmallChange(), 692);
  w.ScrollBar1.setValue(1005);
  EXPECT_EQ(w.Picture2.Top(), -1005);

  Q_EMIT w.Command1(2).MouseDown(2, 0, 1, 1);
  EXPECT_EQ(engine::vokText(u"BigorSmall"_s), u"2"_s);
  EXPECT_EQ(w.ScrollBar1.Value(), 0);
  EXPECT_EQ(w.Picture2.Top(), 0);
  w.Unload();
  settle();
  frmYQWo& again = shownLibrary();
  EXPECT_EQ(again.IconSizeMode, 2);
  EXPECT_TRUE(again.picUserLarge1(1).isVisible());
  EXPECT_FALSE(again.picUser1(1).isVisible());
}

TEST_F(FrmYQWoTest, HoverMarksOneTileUnlessOneIsChosen) {
  frmYQWo& w = shownLibrary();
  w.picUser1_MouseMove(2, 0);
  EXPECT_EQ(w.picUserSmall1(2).BackColor(), 255u);
  EXPECT_EQ(w.picUser1(2).BackColor(), 0x808080u);
  EXPECT_EQ(w.picUser1(2).ForeColor(), 0xFF0000u);
  EXPECT_EQ(w.picUserLarge1(1).BackColor(), desktop::kSysButtonFace);
  pressTile(2, 2);
  ASSERT_TRUE(w.ChosenForDelete);
  w.picUser1_MouseMove(3, 0);
  w.hoverReset();
  EXPECT_EQ(w.picUserSmall1(2).BackColor(), 255u);
  EXPECT_EQ(w.picUserSmall1(3).BackColor(), desktop::kSysButtonFace);
  pressTile(2, 2);
  w.hoverReset();
  EXPECT_EQ(w.picUserSmall1(2).BackColor(), desktop::kSysButtonFace);
  EXPECT_EQ(w.picUser1(2).ForeColor(), desktop::kBlack);
}

TEST_F(FrmYQWoTest, TreeClicksChooseTheCategoryOrOpenTheCategoryPanel) {
  frmYQWo& w = shownLibrary();
  w.tvwTR_NodeClick(&w.tvwTR.Nodes().Item(1));
  EXPECT_EQ(w.Label1.Caption(), u"资源"_s);
  EXPECT_EQ(w.tileCount(), 14);
  w.tvwTR_NodeClick(&w.tvwTR.Nodes().Item(3));
  EXPECT_EQ(w.Combo2.Text(), u"化学仪器篇"_s);
  EXPECT_EQ(w.Combo1.Text(), u"化学仪器篇"_s);
  EXPECT_EQ(w.tileCount(), 0);
  w.tvwTR_NodeClick(&w.tvwTR.Nodes().Item(9));
  EXPECT_TRUE(w.Frame5.isVisible());
  EXPECT_TRUE(w.Frame2.isVisible());
  EXPECT_FALSE(w.Frame4.isVisible());
  Q_EMIT w.ucButtH5.MouseDown(1, 0, 1, 1);
  EXPECT_FALSE(w.Frame5.isVisible());
}

// An inline resource goes in at the cursor, and the line's baseline alignment follows its
// centre flag.
TEST_F(FrmYQWoTest, InlinePressInsertsTheEntryAndTogglesTheAlignment) {
  const struct {
    int before;
    bool centred;
    int after;
  } cases[] = {{4, true, 1}, {1, true, 3}, {4, false, 3}, {1, false, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.before << (c.centred ? " centred" : " not centred"));
    makeDatabase({{u"反应条件篇"_s, 1}},
                 {{u"点燃"_s, u"反应条件篇"_s, 7, c.centred, picture(48, 20), {}}});
    frmYQWo& w = shownLibrary();
    const word::Document doc = shared().WordApp.documents().add();
    shared().WordApp.selection().paragraphs().setBaseLineAlignment(c.before);
    pressTile(1, 1);
    EXPECT_EQ(shared().WordApp.selection().paragraphs().baseLineAlignment(), c.after);
    EXPECT_EQ(doc.inlineShapes().count() + doc.shapes().count(), 1);
    EXPECT_TRUE(dumped().contains(u"点燃"_s)) << dumped().toStdString();
    EXPECT_EQ(shared().DropAutoTextName, u"点燃"_s);
    EXPECT_EQ(shared().ResourceWrapType, 7);
    // Mode "取消隐藏": hidden, to come back when shown again.
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(shared().DropCallerName, u"frmYQWo"_s);
    w.Unload();
    settle();
  }
}

// A floating resource goes to the drop window, showing its picture at the document's zoom.
TEST_F(FrmYQWoTest, FloatingPressShowsThePictureAtTheZoom) {
  for (const int zoom : {200, 75}) {
    SCOPED_TRACE(zoom);
    makeDatabase({{u"甲"_s, 1}},
                 {{u"点燃"_s, u"甲"_s, 3, false, picture(40, 20), picture(120, 60)}});
    frmYQWo& w = shownLibrary();
    shared().WordApp.activeWindow().view().setZoom(zoom);
    pressTile(1, 1);
    EXPECT_EQ(dropWindow().Width(), 120 * 15 * zoom / 100);
    EXPECT_EQ(dropWindow().Height(), 60 * 15 * zoom / 100);
    EXPECT_TRUE(dropWindow().isVisible());
    EXPECT_NE(shared().DropUseUserTemplate, 0);
    EXPECT_FALSE(dropWindow().WrapsSquare);  // the wrap it was captured with
    EXPECT_EQ(shared().DropAutoTextName, u"点燃"_s);
    EXPECT_EQ(shared().DropCallerName, u"frmYQWo"_s);
    EXPECT_FALSE(w.isVisible());
    dropWindow().Unload();
    w.Unload();
    settle();
  }
}

// Parked by the hide mode after a press: left or top, centred along the other edge.
TEST_F(FrmYQWoTest, PressStepsAsideByTheHideMode) {
  for (const int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    frmYQWo& w = shownLibrary();
    w.ComboBox1.setListIndex(mode);
    const word::Document doc = shared().WordApp.documents().add();
    pressTile(1, 1);
    const palettes::WindowTwips at = w.place();
    const desktop::ScreenMetrics& screen = desktop::screen();
    if (mode == 1) {
      EXPECT_EQ(at.left, palettes::kParkTwips);
      EXPECT_EQ(at.top, (screen.screenHeightTwips() - at.height) / 2);
    } else {
      EXPECT_EQ(at.top, palettes::kParkTwips);
      EXPECT_EQ(at.left, (screen.screenWidthTwips() - at.width) / 2);
    }
    EXPECT_TRUE(shared().DropCallerName.isEmpty());
    w.Unload();
    settle();
  }
}

TEST_F(FrmYQWoTest, RightPressChoosesAndInsertsNothing) {
  frmYQWo& w = shownLibrary();
  const word::Document doc = shared().WordApp.documents().add();
  pressTile(3, 2);
  EXPECT_TRUE(w.ChosenForDelete);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(doc.inlineShapes().count() + doc.shapes().count(), 0);
  pressTile(4, 2);
  EXPECT_FALSE(w.ChosenForDelete);
  pressTile(4, 2);
  EXPECT_TRUE(w.ChosenForDelete);
  pressTile(4, 1);
  EXPECT_FALSE(w.ChosenForDelete);
}

// A resource whose entry the template lacks: the library goes and the recovery explains.
TEST_F(FrmYQWoTest, FailedPressUnloadsTheLibrary) {
  makeDatabase({{u"甲"_s, 1}}, {{u"无此词条"_s, u"甲"_s, 7, true, picture(40, 20), {}}});
  shownLibrary();
  shared().WordApp.documents().add();
  pressTile(1, 1);
  settle();
  EXPECT_EQ(forms.registry().find(u"frmYQWo"_s), nullptr);
  EXPECT_FALSE(prompts().isEmpty());
}

TEST_F(FrmYQWoTest, MissingDatabaseIsToldAndEveryActionSaysSo) {
  QFile::remove(inFolder(u"user.VOK"_s));
  frmYQWo& w = shownLibrary();
  ASSERT_EQ(prompts().size(), 1);
  EXPECT_EQ(prompts().last(), u"题库文件不存,请与作者联系取得此文件!"_s);
  EXPECT_FALSE(w.hasDatabase());
  w.Text1.setText(u"新类"_s);
  Q_EMIT w.ucButtH4.MouseDown(1, 0, 1, 1);
  EXPECT_EQ(prompts().last(), kNoDatabase);
  w.ChosenForDelete = true;
  Q_EMIT w.ucButtons_H1.MouseDown(1, 0, 1, 1);
  EXPECT_EQ(prompts().last(), kNoDatabase);
  Q_EMIT w.Command1(1).MouseDown(1, 0, 1, 1);
  EXPECT_EQ(w.tileCount(), 0);
}

TEST_F(FrmYQWoTest, HelpAndTreePanels) {
  frmYQWo& w = shownLibrary();
  EXPECT_FALSE(w.Frame6.isVisible());
  EXPECT_FALSE(w.Picture1.isVisible());
  Q_EMIT w.ucButtons_H2.MouseDown(1, 0, 1, 1);
  EXPECT_TRUE(w.Frame6.isVisible());
  EXPECT_TRUE(w.Label8.Caption().startsWith(u"该模块的功能：\r     是将"_s));
  EXPECT_EQ(w.Label8.Caption().count(u'\r'), 3);
  Q_EMIT w.ucButtons_H2.MouseDown(1, 0, 1, 1);
  EXPECT_FALSE(w.Frame6.isVisible());
  Q_EMIT w.ucButtons_H2.MouseDown(1, 0, 1, 1);
  Q_EMIT w.ucButtH3.MouseDown(1, 0, 1, 1);
  EXPECT_FALSE(w.Frame6.isVisible());
  EXPECT_TRUE(w.Picture1.isVisible());
  EXPECT_EQ(w.Width(), onScreen(14215));
  EXPECT_EQ(w.Frame00.Left(), 3150);
  EXPECT_EQ(w.Frame3.Width(), onScreen(14230));
  Q_EMIT w.ucButtH3.MouseDown(1, 0, 1, 1);
  EXPECT_FALSE(w.Picture1.isVisible());
  EXPECT_EQ(w.Width(), onScreen(11265));
  EXPECT_EQ(w.Frame00.Left(), 210);
  Q_EMIT w.ucButtons_H3.MouseDown(1, 0, 1, 1);
  EXPECT_FALSE(w.isVisible());
  EXPECT_NE(forms.registry().find(u"frmYQWo"_s), nullptr);
  // The editor's button is open.
  EXPECT_TRUE(w.ucButtH1.isEnabled());
}

// The edge timer, by the library's own hide mode, brings the window back 20 twips from the
// edge the cursor touches and parks it when the cursor goes away; each step follows the last.
TEST_F(FrmYQWoTest, EdgeTimerByMode) {
  constexpr int kPark = palettes::kParkTwips;
  const struct {
    int mode;
    QPoint cursor;
    int left, top;
  } steps[] = {
      // At the left edge, 6090 twips (406 pixels) high from the top.
      {1, {800, 100}, kPark, 0},  // right of its width
      {1, {0, 100}, 20, 0},       // touching the edge beside it
      {1, {100, 440}, 20, 0},     // within 50 pixels below it
      {1, {0, 500}, kPark, 0},    // touching the edge far below: back and away again
      {1, {0, 0}, 20, 0},
      // At the top edge, from 300 twips (20 pixels) from the left.
      {2, {100, 460}, 300, kPark},  // more than 50 pixels below it
      {2, {100, 0}, 300, 20},       // touching the top edge
      {2, {0, 100}, 300, 20},       // left of it
      {2, {830, 100}, 300, kPark},  // more than 50 pixels right of it
      {0, {0, 0}, 300, kPark},      // never moves
  };
  frmYQWo& w = shownLibrary();
  int mode = -1;
  for (const auto& s : steps) {
    SCOPED_TRACE(testing::Message()
                 << "mode " << s.mode << " at " << s.cursor.x() << "," << s.cursor.y());
    if (s.mode != mode) {
      mode = s.mode;
      w.ComboBox1.setListIndex(mode);
      if (mode == 1) w.Move(20, 0);
      if (mode == 2) w.Move(300, 20);
    }
    desktop.cursor.setPos(s.cursor);
    w.Timer1_Timer();
    EXPECT_EQ(w.place().left, s.left == kPark ? kPark : onScreen(s.left));
    EXPECT_EQ(w.place().top, s.top == kPark ? kPark : onScreen(s.top));
  }
  EXPECT_EQ(engine::vokText(u"YQhid"_s), u"取消隐藏"_s);
  w.ComboBox1.setText(u"隐藏至左侧"_s);
  EXPECT_EQ(engine::vokText(u"YQhid"_s), u"隐藏至左侧"_s);
}

}  // namespace
}  // namespace resources
